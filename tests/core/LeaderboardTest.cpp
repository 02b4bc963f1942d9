#include <gtest/gtest.h>

#include "data/LeaderRecord.h"
#include "support/ProgramFixture.h"

using namespace core;
using testing_support::ProgramFixture;

namespace {

data::LiderRec slot(const std::string& file, int place) {
    return data::decodeLeader(file.substr(static_cast<std::size_t>(place - 1) * 65, 65));
}

// A table whose place n holds the name "P<n>" and a score falling with n.
std::string numberedTable(int records) {
    std::string file;
    for (int n = 1; n <= records; ++n) {
        file += data::encodeLeader(
            {data::Shifr("P" + std::to_string(n)), 10000 - n * 100, data::Shifr(" 9:05 19.05.01")});
    }
    return file;
}

}  // namespace

TEST(Leaderboard, MissingOrShortFileIsReplacedByTheDefaultTable) {
    for (const std::string& before : {std::string("none"), std::string(), std::string(650, 'x')}) {
        ProgramFixture t;
        if (before != "none")
            t.dir.write("HiScores.bst", before);
        t.m1.ProverkaTabl();
        EXPECT_EQ(t.m1.ColZapisey, 50);
        EXPECT_EQ(t.dir.read("HiScores.bst"), data::defaultLeaderFile());
        // The old bytes of a damaged table are kept beside it; nothing is kept of no bytes.
        EXPECT_EQ(t.dir.exists("HiScores.bst.bad"), !before.empty() && before != "none");
        if (t.dir.exists("HiScores.bst.bad")) {
            EXPECT_EQ(t.dir.read("HiScores.bst.bad"), before);
        }
    }
}

TEST(Leaderboard, OnlyTheLastDamagedTableIsKept) {
    ProgramFixture t;
    t.dir.write("HiScores.bst", numberedTable(3));
    t.m1.ProverkaTabl();
    t.dir.write("HiScores.bst", numberedTable(7));
    t.m1.ProverkaTabl();
    EXPECT_EQ(t.dir.read("HiScores.bst.bad"), numberedTable(7));
    // A whole table is left alone and keeps the copy as it was.
    t.m1.ProverkaTabl();
    EXPECT_EQ(t.dir.read("HiScores.bst"), data::defaultLeaderFile());
    EXPECT_EQ(t.dir.read("HiScores.bst.bad"), numberedTable(7));
}

TEST(Leaderboard, LeaderLine) {
    ProgramFixture t;
    t.m1.Lider();
    EXPECT_EQ(t.f1.Pristavka, "VEGO Inc с 1000000 рублей. ");
}

TEST(Leaderboard, ResultEntersAboveEqualScoresAndShiftsTheRestDown) {
    ProgramFixture t;
    t.f1.Dengi = 1000;
    t.f1.Krutost = "не ";
    t.m1.ProverkaRekorda();
    EXPECT_EQ(t.m1.Mesto, 23);
    const std::string file = t.dir.read("HiScores.bst");
    ASSERT_EQ(file.size(), 3250u);
    // Place 23 still holds its old entry until the name is entered; 24 to 27 hold the 1000s.
    for (int place = 23; place <= 27; ++place)
        EXPECT_EQ(slot(file, place).Ochki, 1000) << place;
    EXPECT_EQ(slot(file, 28).Ochki, 500);
    EXPECT_EQ(slot(file, 31).Ochki, 500);  // the old place 30
    EXPECT_EQ(slot(file, 50).Ochki, 0);    // the old place 49
    EXPECT_EQ(slot(file, 22).Ochki, 2000);
    ASSERT_TRUE(t.program.form4);
    EXPECT_EQ(t.program.form4->kind, Form4::Kind::Entry);
    EXPECT_EQ(t.program.form4->Label1.caption,
              "Твой выигрыш составляет 1000 рублей и это не круто.");
}

TEST(Leaderboard, RankingAtTheEdges) {
    {
        ProgramFixture t;  // 0 roubles enter the default table at place 46
        t.m1.ProverkaRekorda();
        EXPECT_EQ(t.m1.Mesto, 46);
    }
    {
        ProgramFixture t;  // the top prize goes first, above the default 1000000
        t.f1.Dengi = 1000000;
        t.m1.ProverkaRekorda();
        EXPECT_EQ(t.m1.Mesto, 1);
        EXPECT_EQ(slot(t.dir.read("HiScores.bst"), 2).Ochki, 1000000);
        EXPECT_EQ(slot(t.dir.read("HiScores.bst"), 3).Ochki, 500000);
    }
    {
        ProgramFixture t;  // a result that reaches only place 50 replaces it, no shift
        t.dir.write("HiScores.bst", numberedTable(50));
        const std::string before = t.dir.read("HiScores.bst");
        t.f1.Dengi = 10000 - 5000;
        t.m1.ProverkaRekorda();
        EXPECT_EQ(t.m1.Mesto, 50);
        EXPECT_EQ(t.dir.read("HiScores.bst"), before);
        ASSERT_TRUE(t.program.form4);
        EXPECT_EQ(t.program.form4->kind, Form4::Kind::Entry);
    }
    {
        ProgramFixture t;  // below every score: the no-record form, the file unchanged
        t.dir.write("HiScores.bst", numberedTable(50));
        const std::string before = t.dir.read("HiScores.bst");
        t.f1.Dengi = 0;
        t.f1.Krutost = "не ";
        t.m1.ProverkaRekorda();
        EXPECT_EQ(t.dir.read("HiScores.bst"), before);
        ASSERT_TRUE(t.program.form4);
        EXPECT_EQ(t.program.form4->kind, Form4::Kind::NoRecord);
        EXPECT_EQ(t.program.form4->Caption, "Твой выигрыш");
        EXPECT_EQ(t.program.form4->Label1.caption,
                  "Твой выигрыш составляет 0 рублей и это не круто.");
    }
}

TEST(Leaderboard, ShiftOfALongerFileStartsFromItsLastRecord) {
    // A file of more than 50 records is not shortened: the shift moves everything from the
    // place down, the file's last record giving way.
    ProgramFixture t;
    t.dir.write("HiScores.bst", numberedTable(52));
    t.m1.SdvigTabl(49);
    const std::string file = t.dir.read("HiScores.bst");
    EXPECT_EQ(file.size(), 52u * 65);
    EXPECT_EQ(data::DeShifr(slot(file, 52).Imya), "P51");
    EXPECT_EQ(data::DeShifr(slot(file, 51).Imya), "P50");
    EXPECT_EQ(data::DeShifr(slot(file, 50).Imya), "P49");
    EXPECT_EQ(data::DeShifr(slot(file, 49).Imya), "P49");
    EXPECT_EQ(data::DeShifr(slot(file, 48).Imya), "P48");
}

TEST(Leaderboard, ShiftOfAFileBeyond255RecordsKeepsTheRecordsPastThem) {
    // The count stops at 255; a shift moves records up to there and leaves the rest alone.
    ProgramFixture t;
    const std::string before = numberedTable(300);
    t.dir.write("HiScores.bst", before);
    t.m1.SdvigTabl(10);
    const std::string file = t.dir.read("HiScores.bst");
    ASSERT_EQ(file.size(), before.size());
    EXPECT_EQ(file.substr(255 * 65), before.substr(255 * 65));
    EXPECT_EQ(data::DeShifr(slot(file, 255).Imya), "P254");
    EXPECT_EQ(data::DeShifr(slot(file, 11).Imya), "P10");
    EXPECT_EQ(data::DeShifr(slot(file, 10).Imya), "P10");
}

TEST(Leaderboard, WritingARecordKeepsTheOthers) {
    ProgramFixture t;
    t.m1.ProverkaTabl();
    t.m1.TekLider = {data::Shifr("Иван"), 4000, data::Shifr(" 9:05 19.05.01")};
    t.m1.ZapisLider(17);
    t.m1.ChtenieLider(17);
    EXPECT_EQ(data::DeShifr(t.m1.TekLider.Imya), "Иван");
    const std::string file = t.dir.read("HiScores.bst");
    EXPECT_EQ(file.size(), 3250u);
    EXPECT_EQ(file.substr(0, 16 * 65), data::defaultLeaderFile().substr(0, 16 * 65));
    EXPECT_EQ(file.substr(17 * 65), data::defaultLeaderFile().substr(17 * 65));
}

TEST(Leaderboard, UnwritableFolderStillRanksForTheRun) {
    testing_support::TempDir dir;
    data::Folder folder(dir.path() / "gone");
    testing_support::ScriptedRandom random;
    testing_support::FakeClock clock;
    testing_support::RecordingPlayer player;
    testing_support::ScriptedPrompt prompt;
    testing_support::ScriptedDesktop desktop;
    FixedTextMeter meter;
    Program program(Services{folder, random, clock, player, prompt, meter, desktop});
    program.form1.Dengi = 1000;
    program.module1.ProverkaRekorda();
    EXPECT_EQ(program.module1.Mesto, 23);
    program.module1.ChtenieLider(24);
    EXPECT_EQ(program.module1.TekLider.Ochki, 1000);
    program.module1.Lider();
    EXPECT_EQ(program.form1.Pristavka, "VEGO Inc с 1000000 рублей. ");
}
