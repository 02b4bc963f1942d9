// The question bases the game ships, read through the game's own reader.

#include <gtest/gtest.h>

#include <set>

#include "support/ProgramFixture.h"

using namespace core;

namespace {

struct Base {
    const char* name;
    int least;
    bool ordering;
};

}  // namespace

TEST(ShippedBases, CountsSpreadAndLifelineFields) {
    data::Folder folder(VIKTORINUS_GAME_DATA_DIR);
    testing_support::ScriptedRandom random;
    testing_support::FakeClock clock;
    testing_support::RecordingPlayer player;
    testing_support::ScriptedPrompt prompt;
    testing_support::ScriptedDesktop desktop;
    FixedTextMeter meter;
    Program program(Services{folder, random, clock, player, prompt, meter, desktop});
    std::set<std::string> questions;
    for (const Base& base : {Base{"Base1.bdt", 150, false}, Base{"Base2.bdt", 150, false},
                             Base{"Base3.bdt", 150, false}, Base{"Base4.bdt", 50, true}}) {
        program.form1.NameBase = base.name;
        program.module1.ColVoprosov();
        const int count = program.module1.VsegoVoprosov;
        EXPECT_GE(count, base.least) << base.name;
        EXPECT_EQ(program.module1.RazmerBase, count * 250) << base.name;
        int spread[5] = {};
        for (int n = 1; n <= count; ++n) {
            program.module1.readRecord(n);
            const data::VoprosRec& q = program.module1.TekVopros;
            const std::string where = std::string(base.name) + " record " + std::to_string(n);
            const int right = q.PravOtvet;
            ASSERT_TRUE(right >= 1 && right <= 4) << where;
            ++spread[right];
            const std::string text = data::DeShifr(q.TextVoprosa);
            EXPECT_FALSE(text.empty()) << where;
            EXPECT_TRUE(questions.insert(text).second) << where << ": asked twice: " << text;
            for (const data::Scrambled* v : {&q.OtvetA, &q.OtvetB, &q.OtvetC, &q.OtvetD}) {
                EXPECT_FALSE(v->bytes.empty()) << where;
            }
            ASSERT_EQ(q.Fifty1.size(), 1u) << where;
            ASSERT_EQ(q.Fifty2.size(), 1u) << where;
            const int a = q.Fifty1[0] - '0', b = q.Fifty2[0] - '0';
            EXPECT_TRUE(a >= 1 && a <= 4 && b >= 1 && b <= 4) << where;
            EXPECT_NE(a, b) << where;
            // In a main base these are the wrong variants fifty-fifty removes; in the
            // qualifying base the items that come second and third.
            EXPECT_NE(a, right) << where;
            EXPECT_NE(b, right) << where;
            if (!base.ordering) {
                EXPECT_EQ(program.form1.removedVariants(), (std::array<int, 2>{a, b})) << where;
            }
        }
        for (int letter = 1; letter <= 4; ++letter) {
            EXPECT_GE(spread[letter] * 100, count * 20) << base.name << " letter " << letter;
            EXPECT_LE(spread[letter] * 100, count * 30) << base.name << " letter " << letter;
        }
    }
}
