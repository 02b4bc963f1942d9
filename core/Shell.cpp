// The main window's frame around the game: keys, the highlight under the pointer, closing.

#include "core/Program.h"

namespace core {

void Form1::KeyPress(int code) {
    if (!GamePlay || Nagatie)
        return;
    WavePlay("Click.WAV");
    Ochistka4();
    switch (code) {
        case 13:
            Command6_Click();
            break;
        case 49:
            Picture1_Click();
            break;
        case 50:
            Picture2_Click();
            break;
        case 51:
            Picture3_Click();
            break;
        case 65:
        case 97:
        case 212:
        case 244:
            AnswerKey(1);
            break;
        case 66:
        case 98:
        case 200:
        case 232:
            AnswerKey(2);
            break;
        case 67:
        case 99:
        case 209:
        case 241:
            AnswerKey(3);
            break;
        case 68:
        case 100:
        case 194:
        case 226:
            AnswerKey(4);
            break;
        default:
            break;
    }
}

void Form1::PointerOver(std::uint8_t code) {
    KnNav = code;
    const auto highlight = static_cast<Color>(program_.module1.Nastroyki.CvetKnopki);
    if (code >= 1 && code <= 4) {
        Podsvetka2(code, highlight);
    } else if (code >= 5 && code <= 7) {
        Podsvetka3(static_cast<std::uint8_t>(code - 4), highlight);
    } else if (code == 9) {
        Podsvetka4(2);
    } else if (code == 10) {
        Podsvetka4(1);
    }
}

namespace {

// The common start of the highlight routines: false when the pointer is still over the
// control highlighted last.
bool newHighlight(Form1& f) {
    if (f.KnNav == f.KnNavOld)
        return false;
    f.KnNavOld = f.KnNav;
    f.Ochistka6();
    return true;
}

}  // namespace

void Form1::Podsvetka2(std::uint8_t Pod, Color Cvet) {
    if (!newHighlight(*this) || Nagatie)
        return;
    Ochistka4();
    if (Pod < 1 || Pod > 4)
        return;
    answerButton(Pod).back = Cvet;
    Label3[Pod - 1].fore = Cvet == kGrey ? kBlack : Cvet;
}

void Form1::Podsvetka3(std::uint8_t Pod, Color Cvet) {
    if (!newHighlight(*this) || Nagatie)
        return;
    Ochistka4();
    if (Pod == 1 && FiftyDaNet)
        Picture1.back = Cvet;
    if (Pod == 2 && ZvonokMCS)
        Picture2.back = Cvet;
    if (Pod == 3 && MnenieDaNet)
        Picture3.back = Cvet;
}

void Form1::Podsvetka4(std::uint8_t Pod) {
    if (!newHighlight(*this))
        return;
    const auto color = static_cast<Color>(ColorButton);
    // The exit button lights up even while input is locked.
    if (KnNav == 10)
        Command5.back = color;
    if (Nagatie)
        return;
    Ochistka4();
    (Pod == 1 ? Command5 : Command6).back = color;
}

void Form1::ExitToSystem() {
    if (program_.services.prompt.askYesNo("Подтверждение выхода из игры.",
                                          "Вы уверены, что хотите выйти ???")) {
        program_.unloadSecondaryWindows();
        CancelNo = 0;
        Closed = true;
    } else {
        CancelNo = 1;
    }
}

bool Form1::Form_Unload() {
    ExitToSystem();
    return CancelNo == 1;
}

void Form1::SetEndings(std::uint8_t polMW) {
    const bool female = polMW == 2;
    PolMW = female ? 2 : 1;
    Pol = female ? "а" : "";
    Pol2 = female ? "ь" : "я";
    Pol3 = female ? "лась" : "ся";
    Pol4 = female ? "" : "е";
}

}  // namespace core
