#include "Module1.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/NumberText.h"
#include "core/Program.h"
#include "data/QuestionLog.h"

namespace core {
namespace {

// A log entry is a 16-bit number, so records past this one can never be logged; the draw
// keeps to the records the log can name.
constexpr std::int64_t kMaxDrawable = 32767;

const char* const kVariantTips[4] = {"Вариант A: ", "Вариант B: ", "Вариант C: ", "Вариант D: "};

}  // namespace

Module1::Module1(Program& program) : program_(program) {}

std::string Module1::logName() const {
    return data::logNameFor(program_.form1.NameBase);
}

// ---------------------------------------------------------------- question bases

void Module1::ColVoprosov() {
    data::Folder& folder = program_.services.folder;
    const std::string& base = program_.form1.NameBase;
    folder.touch(base);
    RazmerBase = static_cast<std::int64_t>(folder.size(base));
    const std::int64_t records =
        (RazmerBase + data::kQuestionRecordSize - 1) / data::kQuestionRecordSize;
    VsegoVoprosov = static_cast<std::int32_t>(std::min<std::int64_t>(records, INT32_MAX));
}

void Module1::ColVypalo() {
    ColVoprosov();
    data::Folder& folder = program_.services.folder;
    const std::string log = logName();
    folder.touch(log);
    ColNum = static_cast<std::int64_t>(data::logEntryCount(folder.size(log)));
    if (ColNum > 0 && ColNum >= VsegoVoprosov) {
        folder.remove(log);
        ColNum = 0;
    }
}

std::int16_t Module1::ChtenieNum(std::int64_t n) const {
    if (n < 1)
        return 0;
    const std::string bytes =
        program_.services.folder.readAt(logName(), static_cast<std::uint64_t>(n - 1) * 2, 2);
    return data::logEntry(bytes, 1);
}

void Module1::writeLogEntry(std::string logBytes) {
    program_.services.folder.replace(
        logName(), data::withLogEntry(std::move(logBytes), static_cast<std::uint64_t>(ColNum) + 1,
                                      NomerVoprosa));
}

void Module1::ZapisNum() {
    writeLogEntry(program_.services.folder.read(logName()).value_or(std::string()));
}

void Module1::Draw() {
    data::Folder& folder = program_.services.folder;
    Random& random = program_.services.random;
    const std::int64_t drawable = std::clamp<std::int64_t>(VsegoVoprosov, 0, kMaxDrawable);

    // The log is read once; the attempts look numbers up in memory.
    std::string logBytes = folder.read(logName()).value_or(std::string());
    logBytes.resize(std::min<std::size_t>(logBytes.size(), static_cast<std::size_t>(ColNum) * 2));
    std::vector<bool> logged(static_cast<std::size_t>(drawable) + 1, false);
    std::int64_t unlogged = drawable;
    for (std::int64_t k = 1; k <= ColNum; ++k) {
        const std::int16_t entry = data::logEntry(logBytes, static_cast<std::uint64_t>(k));
        if (entry >= 1 && entry <= drawable && !logged[entry]) {
            logged[entry] = true;
            --unlogged;
        }
    }
    if (ColNum > 0 && unlogged <= 0) {
        // Only possible for a base larger than a log can name: start the log over.
        folder.remove(logName());
        logBytes.clear();
        ColNum = 0;
    }
    // Draw among all records and try again on a logged one; on a nearly used-up base, after a
    // few attempts, choose directly among the free records instead. Either way every free
    // record has the same chance, and the time a draw takes stays bounded.
    constexpr int kAttempts = 64;
    bool found = false;
    for (int attempt = 0; attempt < kAttempts && !found; ++attempt) {
        random.reseed();
        const double r = random.next();
        NomerVoprosa = static_cast<std::int16_t>(
            drawable == 0 ? 1 : chooseAmong(r, static_cast<int>(drawable)));
        found = ColNum == 0 || !logged[NomerVoprosa];
    }
    if (!found) {
        random.reseed();
        std::int64_t k = chooseAmong(random.next(), static_cast<int>(unlogged));
        for (std::int64_t n = 1; n <= drawable; ++n) {
            if (!logged[n] && --k == 0) {
                NomerVoprosa = static_cast<std::int16_t>(n);
                break;
            }
        }
    }
    writeLogEntry(std::move(logBytes));
}

void Module1::ReadRecord(std::int64_t n) {
    TekVopros = data::VoprosRec{};
    if (n < 1)
        return;
    const std::string bytes = program_.services.folder.readAt(
        program_.form1.NameBase, static_cast<std::uint64_t>(n - 1) * data::kQuestionRecordSize,
        data::kQuestionRecordSize);
    TekVopros = data::decodeQuestion(bytes).record;
}

void Module1::NewVopros() {
    Form1& f = program_.form1;
    ColVoprosov();
    ColVypalo();
    Draw();
    ReadRecord(NomerVoprosa);
    f.Kn = 0;
    const data::Scrambled* variants[4] = {&TekVopros.OtvetA, &TekVopros.OtvetB, &TekVopros.OtvetC,
                                          &TekVopros.OtvetD};
    for (int n = 1; n <= 4; ++n)
        f.answerButton(n).caption = data::DeShifr(*variants[n - 1]);
    f.Vopros = data::DeShifr(TekVopros.TextVoprosa);
    for (int n = 1; n <= 4; ++n) {
        f.answerButton(n).tip = kVariantTips[n - 1] + f.answerButton(n).caption;
    }
    f.MousePointer = Cursor::Arrow;
    f.ColBuk = 0;
    f.VoprNab = true;
    f.Otb = false;
    f.Vop = true;
    f.Timer5Play = true;
    f.Timer3Play = true;
    f.GameTimer = true;
}

void Module1::NewVoprosOtbor() {
    Form1& f = program_.form1;
    Form6& q = program_.loadForm6();
    f.NameBase = "Base4.bdt";
    ColVypalo();
    Draw();
    ReadRecord(NomerVoprosa);
    const data::Scrambled* items[4] = {&TekVopros.OtvetA, &TekVopros.OtvetB, &TekVopros.OtvetC,
                                       &TekVopros.OtvetD};
    for (int n = 1; n <= 4; ++n) {
        Control& item = q.itemButton(n);
        item.caption = data::DeShifr(*items[n - 1]);
        item.tip = kVariantTips[n - 1] + item.caption;
    }
    f.Vopros = data::DeShifr(TekVopros.TextVoprosa);
    q.MousePointer = Cursor::Arrow;
    f.Otbor = true;
    f.VoprNab = false;
    f.MCS = false;
    f.ColBuk = 0;
    f.ColBuk2 = 0;
    f.Timer5Play = true;
    if (f.PolMW == 2) {
        q.Option2_Click();
    } else {
        q.Option1_Click();
    }
}

// ---------------------------------------------------------------- settings

void Module1::DefaultIni() {
    Nastroyki = data::IniRec{};
    program_.services.folder.replace(data::kSettingsFileName, data::encodeSettings(Nastroyki));
}

void Module1::ProverkaIni() {
    data::Folder& folder = program_.services.folder;
    folder.touch(data::kSettingsFileName);
    if (folder.size(data::kSettingsFileName) == 0)
        DefaultIni();
}

namespace {

// A record that decodes but would leave the game unplayable: a font of no size or no name,
// an audience of nobody, or a text drawn in the colour of its own background (the question,
// the money, the running line, the won sums on the black ladder, a caption on the highlight).
bool usable(const data::IniRec& s) {
    constexpr std::int32_t kLadderBack = kBlack;
    constexpr std::int32_t kHighlightText = kBlack;
    return s.RazmerShrifta != 0 && !s.NameShrifta.empty() && s.Zriteli >= 1 &&
           s.CvetVoprosa != s.FonVoprosa && s.CvetDeneg != s.FonDeneg &&
           s.CvetStroki != s.FonStroki && s.CvetSummy != kLadderBack &&
           s.CvetNesgorSummy != kLadderBack && s.CvetKnopki != kHighlightText;
}

}  // namespace

void Module1::keepDamaged(std::string_view name) {
    data::Folder& folder = program_.services.folder;
    const std::optional<std::string> bytes = folder.read(name);
    if (bytes && !bytes->empty())
        folder.replace(std::string(name) + ".bad", *bytes);
}

void Module1::ZagruzkaIni() {
    ProverkaIni();
    data::Folder& folder = program_.services.folder;
    const auto record = data::decodeSettings(folder.read(data::kSettingsFileName).value_or(""));
    const bool fits = record && usable(*record);
    if (fits)
        Nastroyki = *record;
    if (!fits || !applySettings()) {
        keepDamaged(data::kSettingsFileName);
        folder.remove(data::kSettingsFileName);
        ProverkaIni();
    }
}

namespace {

// Property setters that refuse what a window would: a colour outside 0 to 0xFFFFFF, a font
// size of 0, an empty font name.
bool setColor(Color& target, std::int32_t value) {
    if (value < 0 || value > kMaxColor)
        return false;
    target = static_cast<Color>(value);
    return true;
}
bool setColor(std::int32_t& target, std::int32_t value) {
    if (value < 0 || value > kMaxColor)
        return false;
    target = value;
    return true;
}
bool setColor(float& target, std::int32_t value) {
    if (value < 0 || value > kMaxColor)
        return false;
    target = static_cast<float>(value);
    return true;
}
bool setFontSize(Font& font, std::uint8_t size) {
    if (size == 0)
        return false;
    font.size = size;
    return true;
}
bool setFontName(Font& font, const std::string& name) {
    if (name.empty())
        return false;
    font.name = name;
    return true;
}

}  // namespace

bool Module1::applySettings() {
    const data::IniRec& s = Nastroyki;
    Form1& f = program_.form1;
    f.ColZriteley = s.Zriteli;
    f.Editor = s.Redaktor;
    if (!setColor(f.OtgadanniyVopros, s.CvetSummy))
        return false;
    if (!setColor(f.OtgadanniyNesgorVopros, s.CvetNesgorSummy))
        return false;
    if (!setColor(f.Text1.back, s.FonVoprosa))
        return false;
    if (!setColor(f.Text1.fore, s.CvetVoprosa))
        return false;
    f.SdvigBegStroki = s.Sdvig;
    f.TextBegStroki = s.DopTekst;
    if (!setColor(f.Picture5.back, s.FonStroki) || !setColor(f.Picture6.back, s.FonStroki)) {
        return false;
    }
    for (Control* label : {&f.Label11, &f.Label12, &f.Label13}) {
        if (!setColor(label->fore, s.CvetStroki))
            return false;
    }
    if (!setFontSize(f.Text1.font, s.RazmerShrifta))
        return false;
    if (!setColor(f.Label44.back, s.FonDeneg))
        return false;
    if (!setColor(f.Label44.fore, s.CvetDeneg))
        return false;
    if (!setFontName(f.Text1.font, s.NameShrifta))
        return false;
    if (!setColor(f.ColorButton, s.CvetKnopki))
        return false;

    Control& q = program_.loadForm6().Text1;
    if (!setColor(q.back, s.FonVoprosa))
        return false;
    if (!setColor(q.fore, s.CvetVoprosa))
        return false;
    if (!setFontSize(q.font, s.RazmerShrifta))
        return false;
    if (!setFontName(q.font, s.NameShrifta))
        return false;

    f.Text1.font.bold = s.Zhirniy == 1;
    f.Text1.font.italic = s.Kursiv == 1;
    q.font.bold = f.Text1.font.bold;
    q.font.italic = f.Text1.font.italic;
    f.SoundDaNet = s.Zvuk == 1;
    return true;
}

void Module1::SohranenieIni(const SettingsSwatches& w) {
    const Form1& f = program_.form1;
    data::IniRec& s = Nastroyki;
    s.Zriteli = f.ColZriteley;
    s.Sdvig = f.SdvigBegStroki;
    s.DopTekst = f.TextBegStroki;
    s.FonStroki = static_cast<std::int32_t>(f.Picture5.back);
    s.CvetStroki = static_cast<std::int32_t>(f.Label11.fore);
    s.Redaktor = f.Editor;
    s.CvetSummy = w.wonSum;
    s.CvetNesgorSummy = w.wonSafeSum;
    s.FonVoprosa = w.questionBack;
    s.CvetVoprosa = w.questionText;
    s.FonDeneg = w.moneyBack;
    s.CvetDeneg = w.moneyText;
    // The field is a byte: sizes above 255 points are stored as 255.
    s.RazmerShrifta =
        static_cast<std::uint8_t>(std::clamp(roundHalfEven(w.sampleFontSize), 0.0, 255.0));
    s.NameShrifta = w.sampleFontName;
    s.CvetKnopki = w.highlight;
    s.Zhirniy = f.Text1.font.bold ? 1 : 2;
    s.Kursiv = f.Text1.font.italic ? 1 : 2;
    s.Zvuk = f.SoundDaNet ? 1 : 2;
    program_.services.folder.replace(data::kSettingsFileName, data::encodeSettings(s));
}

}  // namespace core
