#include <gtest/gtest.h>

#include "data/SettingsRecord.h"
#include "support/ProgramFixture.h"

using namespace core;
using testing_support::ProgramFixture;

TEST(Settings, FirstStartCreatesTheDefaultFileAndAppliesIt) {
    ProgramFixture t;
    t.m1.ZagruzkaIni();
    const std::string file = t.dir.read("Tarvo.ini");
    ASSERT_EQ(file.size(), 1024u);
    EXPECT_EQ(file, data::encodeSettings(data::IniRec{}));
    const Form1& f = t.f1;
    EXPECT_TRUE(f.SoundDaNet);
    EXPECT_EQ(f.ColZriteley, 1000);
    EXPECT_EQ(f.SdvigBegStroki, -4);
    EXPECT_EQ(f.Editor, "TarvoEdit.exe");
    EXPECT_EQ(f.Text1.back, rgb(0, 255, 255));
    EXPECT_EQ(f.Text1.fore, rgb(0, 0, 255));
    EXPECT_EQ(f.Text1.font, (Font{"MS Sans Serif", 10, false, false}));
    EXPECT_EQ(f.Label44.fore, rgb(0xD5, 0, 0xD5));
    EXPECT_EQ(f.ColorButton, static_cast<float>(0xFF8080));
    EXPECT_EQ(f.OtgadanniyVopros, 0x00FF00);
    EXPECT_EQ(f.OtgadanniyNesgorVopros, 0x0000FF);
    EXPECT_EQ(f.Picture5.back, kBlack);
    EXPECT_EQ(f.Label13.fore, kWhite);
    // The qualifying window's box has the main box's look.
    ASSERT_TRUE(t.program.form6);
    EXPECT_FALSE(t.program.form6->Visible);
    EXPECT_EQ(t.program.form6->Text1.font, f.Text1.font);
    EXPECT_EQ(t.program.form6->Text1.back, f.Text1.back);
    EXPECT_EQ(t.program.form6->Text1.fore, f.Text1.fore);
}

TEST(Settings, StoredRecordIsAppliedFieldByField) {
    ProgramFixture t;
    data::IniRec r;
    r.DopTekst = "Удачи!";
    r.Sdvig = 7;
    r.FonVoprosa = 0x102030;
    r.RazmerShrifta = 14;
    r.Zhirniy = 1;
    r.Kursiv = 3;  // anything but 1 is no
    r.NameShrifta = "Times New Roman";
    r.Zriteli = 2500;
    r.Zvuk = 0;
    t.dir.write("Tarvo.ini", data::encodeSettings(r));
    t.m1.ZagruzkaIni();
    const Form1& f = t.f1;
    EXPECT_EQ(f.TextBegStroki, "Удачи!");
    EXPECT_EQ(f.SdvigBegStroki, 7);
    EXPECT_EQ(f.Text1.back, 0x102030u);
    EXPECT_EQ(f.Text1.font, (Font{"Times New Roman", 14, true, false}));
    EXPECT_EQ(t.program.form6->Text1.font, f.Text1.font);
    EXPECT_EQ(f.ColZriteley, 2500);
    EXPECT_FALSE(f.SoundDaNet);
    EXPECT_EQ(t.m1.Nastroyki, r);
    // A file of non-zero length is never overwritten by the check.
    EXPECT_EQ(t.dir.read("Tarvo.ini"), data::encodeSettings(r));
}

TEST(Settings, UnreadableRecordIsReplacedAndNothingApplied) {
    ProgramFixture t;
    std::string bad = data::encodeSettings(data::IniRec{});
    bad[0] = static_cast<char>(0xFF);  // the extra text would run past the record
    bad[1] = static_cast<char>(0x03);
    t.dir.write("Tarvo.ini", bad);
    const Control before = t.f1.Text1;
    t.f1.SoundDaNet = false;
    t.m1.ZagruzkaIni();
    EXPECT_EQ(t.dir.read("Tarvo.ini"), data::encodeSettings(data::IniRec{}));
    EXPECT_EQ(t.dir.read("Tarvo.ini.bad"), bad);  // the player's bytes are kept
    EXPECT_EQ(t.m1.Nastroyki, data::IniRec{});
    EXPECT_EQ(t.f1.Text1, before);
    EXPECT_FALSE(t.f1.SoundDaNet);
    EXPECT_EQ(t.f1.ColZriteley, 0);
}

TEST(Settings, RecordThatWouldHideTheGameIsRefusedBeforeAnythingIsApplied) {
    struct Case {
        const char* what;
        void (*spoil)(data::IniRec&);
    };
    const Case cases[] = {
        {"font size 0", [](data::IniRec& r) { r.RazmerShrifta = 0; }},
        {"no font name", [](data::IniRec& r) { r.NameShrifta.clear(); }},
        {"no voters", [](data::IniRec& r) { r.Zriteli = 0; }},
        {"negative voters", [](data::IniRec& r) { r.Zriteli = -5; }},
        {"question text on its background", [](data::IniRec& r) { r.CvetVoprosa = r.FonVoprosa; }},
        {"money text on its background", [](data::IniRec& r) { r.CvetDeneg = r.FonDeneg; }},
        {"running line on its background", [](data::IniRec& r) { r.CvetStroki = r.FonStroki; }},
        {"won sums black on the ladder", [](data::IniRec& r) { r.CvetSummy = 0; }},
        {"won safe sums black on the ladder", [](data::IniRec& r) { r.CvetNesgorSummy = 0; }},
        {"black highlight under black captions", [](data::IniRec& r) { r.CvetKnopki = 0; }},
    };
    for (const Case& c : cases) {
        ProgramFixture t;
        data::IniRec r;
        r.Zriteli = 700;  // the first field applied: it must stay unapplied
        c.spoil(r);
        const std::string file = data::encodeSettings(r);
        t.dir.write("Tarvo.ini", file);
        t.m1.ZagruzkaIni();
        EXPECT_EQ(t.f1.ColZriteley, 0) << c.what;
        EXPECT_EQ(t.f1.Editor, "") << c.what;
        EXPECT_EQ(t.dir.read("Tarvo.ini"), data::encodeSettings(data::IniRec{})) << c.what;
        EXPECT_EQ(t.dir.read("Tarvo.ini.bad"), file) << c.what;
    }
    // A file of zeros decodes (every text empty, every number 0) and is refused the same way.
    ProgramFixture t;
    t.dir.write("Tarvo.ini", std::string(1024, '\0'));
    t.m1.ZagruzkaIni();
    EXPECT_EQ(t.f1.Text1.font.size, 10);
    EXPECT_EQ(t.dir.read("Tarvo.ini"), data::encodeSettings(data::IniRec{}));
    EXPECT_EQ(t.dir.read("Tarvo.ini.bad"), std::string(1024, '\0'));
}

TEST(Settings, RefusedValueStopsApplyingThere) {
    ProgramFixture t;
    data::IniRec r;
    r.Zriteli = 700;
    r.FonDeneg = 0x1000000;  // not a colour
    r.CvetKnopki = 0x123456;
    r.Zvuk = 2;
    t.dir.write("Tarvo.ini", data::encodeSettings(r));
    t.f1.SoundDaNet = true;
    t.m1.ZagruzkaIni();
    EXPECT_EQ(t.f1.ColZriteley, 700);     // before the refusal: applied
    EXPECT_EQ(t.f1.Text1.font.size, 10);  // also before it
    EXPECT_EQ(t.f1.ColorButton, 0);       // after it: not applied
    EXPECT_TRUE(t.f1.SoundDaNet);
    EXPECT_EQ(t.dir.read("Tarvo.ini"),
              data::encodeSettings(data::IniRec{}));  // next start: defaults
    EXPECT_EQ(t.m1.Nastroyki, data::IniRec{});
}

TEST(Settings, EmptyFileIsFilledWithTheDefaults) {
    ProgramFixture t;
    t.dir.write("Tarvo.ini", "");
    t.m1.ProverkaIni();
    EXPECT_EQ(t.dir.read("Tarvo.ini"), data::encodeSettings(data::IniRec{}));
    t.dir.write("Tarvo.ini", "x");
    t.m1.ProverkaIni();
    EXPECT_EQ(t.dir.read("Tarvo.ini"), "x");
}

TEST(Settings, SaveCollectsTheWindowsValues) {
    ProgramFixture t;
    t.m1.ZagruzkaIni();
    Form1& f = t.f1;
    f.ColZriteley = 4000;
    f.SdvigBegStroki = 3;
    f.TextBegStroki = "Текст";
    f.Picture5.back = 0x00AA00;
    f.Label11.fore = 0x0000AA;
    f.Editor = "/usr/bin/editor";
    f.Text1.font.bold = true;
    f.SoundDaNet = false;
    SettingsSwatches w;
    w.questionBack = 0x111111;
    w.questionText = 0x222222;
    w.moneyText = 0x333333;
    w.moneyBack = 0x444444;
    w.highlight = 0x555555;
    w.wonSum = 0x666666;
    w.wonSafeSum = 0x777777;
    w.sampleFontName = "Comic Sans MS";
    const std::pair<double, int> sizes[] = {{20.25, 20}, {10.5, 10}, {11.5, 12}, {300, 255}};
    for (auto [size, stored] : sizes) {
        w.sampleFontSize = size;
        t.m1.SohranenieIni(w);
        const auto r = data::decodeSettings(t.dir.read("Tarvo.ini"));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->RazmerShrifta, stored) << size;
        EXPECT_EQ(r->Zriteli, 4000);
        EXPECT_EQ(r->Sdvig, 3);
        EXPECT_EQ(r->DopTekst, "Текст");
        EXPECT_EQ(r->FonStroki, 0x00AA00);
        EXPECT_EQ(r->CvetStroki, 0x0000AA);
        EXPECT_EQ(r->Redaktor, "/usr/bin/editor");
        EXPECT_EQ(r->FonVoprosa, 0x111111);
        EXPECT_EQ(r->CvetVoprosa, 0x222222);
        EXPECT_EQ(r->CvetDeneg, 0x333333);
        EXPECT_EQ(r->FonDeneg, 0x444444);
        EXPECT_EQ(r->CvetKnopki, 0x555555);
        EXPECT_EQ(r->CvetSummy, 0x666666);
        EXPECT_EQ(r->CvetNesgorSummy, 0x777777);
        EXPECT_EQ(r->NameShrifta, "Comic Sans MS");
        EXPECT_EQ(r->Zhirniy, 1);
        EXPECT_EQ(r->Kursiv, 2);
        EXPECT_EQ(r->Zvuk, 2);
    }
}
