// The settings routines of the shared module: the record in Tarvo.ini, loaded and applied to
// the windows, collected from them and saved.

#include <algorithm>

#include "core/Module1.h"
#include "core/NumberText.h"
#include "core/Program.h"

namespace core {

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

void Module1::ZagruzkaIni() {
    ProverkaIni();
    data::Folder& folder = program_.services.folder;
    const auto record = data::decodeSettings(folder.read(data::kSettingsFileName).value_or(""));
    const bool fits = record && usable(*record);
    if (fits)
        Nastroyki = *record;
    if (!fits || !applySettings()) {
        keepDamaged(data::kSettingsFileName);
        // The defaults replace the file in one write, so that it is never missing or empty.
        DefaultIni();
    }
}

namespace {

// Property setters that refuse what a window would: a colour outside 0 to 0xFFFFFF, a font
// size of 0, an empty font name.
// `Target` is where the colour is held: a control's Color, a member's integer or float.
template <class Target>
bool setColor(Target& target, std::int32_t value) {
    if (value < 0 || value > kMaxColor)
        return false;
    target = static_cast<Target>(value);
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
