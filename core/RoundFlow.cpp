// One game from the new-game command to its end: levels, answers, the reveal sequence, the
// three ends, and the answer clock.

#include <cmath>

#include "core/NumberText.h"
#include "core/Program.h"
#include "data/Utf8.h"

namespace core {

void Form1::mnuGameNew_Click() {
    // A reveal still running would go on to act on the new game: end it first.
    Timer4Play = false;
    PovPok = 0;
    Pokaz = false;

    Enabled = false;
    ConverNew();
    WavePlay("NewGame.WAV");
    GamePlay = false;
    Form6& q = program_.loadForm6();
    q.Visible = true;
    q.MousePointer = Cursor::Hourglass;
    q.Text1.caption = kWaitingText;
    FiftyDaNet = ZvonokMCS = MnenieDaNet = true;
    Ochistka4();
    Nagatie = true;
    Ochistka1();
    Ochistka2();
    Ochistka5();
    q.Vrema = 0;
    q.Timer1Enabled = true;
    GameTimer = false;
    Raund = 1;
    Vop = false;
    Otb = true;
    Kn = 0;
    Timer3Play = true;
    q.Otbor();
    for (int n = 1; n <= 4; ++n)
        q.itemButton(n).visible = q.Mark[n - 1].visible = false;
}

void Form1::Game() {
    VremFifty = false;
    PovPok = 0;
    Ochistka1();
    LevelDisplayRow();
    if (Raund == 1) {
        NameBase = "Base1.bdt";
    } else if (Raund == 6) {
        ConverNesgor();
        NameBase = "Base2.bdt";
    } else if (Raund == 11) {
        ConverNesgor();
        NameBase = "Base3.bdt";
    }
    LevelDisplayMoney();
    program_.module1.NewVopros();
}

void Form1::AnswerClick(std::uint8_t n) {
    if (n < 1 || n > 4 || !answerButton(n).enabled || !Label3[n - 1].enabled)
        return;
    AnswerKey(n);
}

void Form1::AnswerKey(std::uint8_t n) {
    Pokaz = true;
    Proverka(n);
}

void Form1::Proverka(std::uint8_t KnOtveta) {
    if (Nagatie)
        return;
    ConverPreobraz(KnOtveta);
    ConverOtv();
    if (Pokaz)
        Timer4Play = true;
    KnOtv = KnOtveta;
    GameTimer = false;
    WavePlay("Click.WAV");
    Nagatie = true;
}

void Form1::Podsvetka(std::uint8_t Pod, Color Cvet) {
    if (Pod < 1 || Pod > 4)
        return;
    answerButton(Pod).back = Cvet;
    Label3[Pod - 1].fore = Cvet == kGrey ? kBlack : Cvet;
}

void Form1::revealStep() {
    ++PovPok;
    const std::uint8_t right = program_.module1.TekVopros.PravOtvet;
    switch (PovPok) {
        case 1:
            Podsvetka(KnOtv, kOrange);
            break;
        case 8:
            if (KnOtv == right) {
                ConverPrav();
            } else {
                ConverNoPrav();
            }
            Podsvetka(KnOtv, kRed);
            Podsvetka(right, kGreen);
            break;
        case 10:
        case 12:
        case 14:
        case 16:
            Podsvetka(right, kGrey);
            break;
        case 11:
        case 13:
        case 15:
        case 17:
            Podsvetka(right, kGreen);
            break;
        case 18:
            if (KnOtv == right) {
                Text1.caption = kWaitingText;
                MousePointer = Cursor::Hourglass;
            }
            Podsvetka(right, kGrey);
            break;
        case 19:
            Podsvetka(right, kGreen);
            Pokaz = false;
            Timer4Play = false;
            if (KnOtv == right) {
                ConverNext();
                Vrema = 0;
                Kn = 0;
                ++Raund;
                if (Raund == 16) {
                    ConverNesgor();
                    Million();
                } else {
                    Game();
                }
            } else {
                Proigrish();
            }
            break;
        default:
            break;
    }
}

void Form1::Proigrish() {
    const Outcome o = outcomeOf(GameEnd::Loss, Raund);
    Dengi = o.dengi;
    Krutost = o.krutost;
    WavePlay(o.sound);
    program_.module1.ProverkaRekorda();
    Raund = 0;
    Ochistka1();
    Ochistka2();
    Ochistka3();
    Ochistka5();
    Otbor = false;
    VoprNab = false;
}

void Form1::Million() {
    WavePlay("Yahooo.WAV");
    Krutost = "офигенно ";
    Dengi = kLadder[15];
    program_.module1.ProverkaRekorda();
    GamePlay = false;
}

void Form1::Command6_Click() {
    if (!GamePlay || Nagatie)
        return;
    ConverMoney();
    PerevodDeneg(static_cast<float>(Raund - 1));
    const Outcome o = outcomeOf(GameEnd::TookMoney, Raund);
    Krutost = o.krutost;
    WavePlay(o.sound);
    Text1.caption = Text1.tip = kStartPrompt;
    Raund = 0;
    GameTimer = false;
    Ochistka1();
    Ochistka2();
    Ochistka3();
    program_.module1.ProverkaRekorda();
}

Color clockColor(int w) {
    if (w >= 1 && w <= 30)
        return rgb(static_cast<int>(roundHalfEven(w * 255.0 / 30)), 255, 0);
    if (w == 31)
        return kYellow;
    if (w >= 32)
        return rgb(255, static_cast<int>(roundHalfEven(255 - (w - 32) * 255.0 / 32)), 0);
    return kGreen;
}

void Form1::clockStep() {
    const int v = Vrema;
    ProgressBar1.tip = "Прошло " + std::to_string(v) + " секунд";
    lblTime.tip = "Осталось " + std::to_string(60 - v) + " секунд";
    if (v == 60) {
        Proigrish();
        GameTimer = false;
    }
    ProgressBar1.value = v;
    lblTime.caption = std::to_string(60 - v);
    Vrema = static_cast<std::uint8_t>(v + 1);
    lblTime.back = clockColor(Vrema);
}

void Form1::Timer1_Tick() {
    if (Timer3Play) {
        ++Kn;
        if (Vop && Kn >= 1 && Kn <= 4) {
            answerButton(Kn).visible = true;
            Label3[Kn - 1].visible = true;
            if (Kn == 4) {
                Timer3Play = false;
                Nagatie = false;
            }
        }
        if (Otb && program_.form6)
            program_.form6->Reveal(Kn);
    }
    if (GameTimer)
        clockStep();
}

void Form1::Timer2_Tick() {
    if (Timer4Play)
        revealStep();
    if (Timer2Play) {
        // The host's picture: frames 1, 0, 1, 0 ...
        ++AnimationKadr3;
        Image8.value = AnimationKadr3;
        if (AnimationKadr3 >= 1)
            AnimationKadr3 = -1;
    }
}

void Form1::typeInto(Control& box) {
    box.layoutText = Vopros;
    box.caption = data::utf8Prefix(Vopros, static_cast<std::size_t>(ColBuk));
    box.tip = "Вопрос: " + box.caption;
    if (box.caption.size() == Vopros.size())
        Timer5Play = false;
}

void Form1::Timer5_Tick() {
    if (Timer5Play) {
        ++ColBuk;
        if (Otbor && program_.form6)
            typeInto(program_.form6->Text1);
        if (VoprNab)
            typeInto(Text1);
    }
    if (Timer6Play && Zal)
        audienceStep();
    if (Timer6Play && MCS)
        friendStep();
}

void Form1::Timer7_Tick() {
    // The exit button's 5 frames and the take-the-money button's 11, back and forth.
    auto step = [](std::int16_t& frame, std::int16_t& direction, int frames, Control& button) {
        frame = static_cast<std::int16_t>(frame + direction);
        button.value = frame;
        if (frame >= frames - 1)
            direction = -1;
        if (frame <= 0)
            direction = 1;
    };
    step(AnimationKadr, AnKa, 5, Command5);
    step(AnimationKadr2, AnKa2, 11, Command6);
}

}  // namespace core
