#include <gtest/gtest.h>

#include "core/NumberText.h"
#include "core/Random.h"

using namespace core;

TEST(NumberText, TheGamesNumberRule) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {0, 7, " 0"},
        {0.5, 7, " .5"},
        {12.06, 7, " 12.06"},
        {50, 7, " 50"},
        {-3, 7, "-3"},
        {-0.25, 7, "-.25"},
        {122.0703125, 7, " 122.0703"},
        {1000000, 7, " 1000000"},
        {12345678, 7, " 1.234568E+07"},
        {0.0001, 7, " .0001"},
        {1.0 / 3, 15, " .333333333333333"},
        {100.0 / 3, 7, " 33.33333"},
        {static_cast<float>(0.1), 7, " .1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberText(c.value, c.digits), c.text) << c.value;
    EXPECT_EQ(plainNumber(32000), "32000");
    EXPECT_EQ(plainNumber(0), "0");
}

TEST(NumberText, RoundingTakesHalvesToEven) {
    const std::pair<double, double> whole[] = {{2.5, 2},     {3.5, 4},  {-2.5, -2}, {25.5, 26},
                                               {127.5, 128}, {0.49, 0}, {7.51, 8}};
    for (auto [in, out] : whole)
        EXPECT_EQ(roundHalfEven(in), out) << in;
    EXPECT_DOUBLE_EQ(roundPlaces(122.0703125, 2), 122.07);
    EXPECT_DOUBLE_EQ(roundPlaces(0.5, 2), 0.5);
    EXPECT_DOUBLE_EQ(roundPlaces(20.25, 0), 20);
}

TEST(Random, ChoiceAmongKStaysInRange) {
    EXPECT_EQ(chooseAmong(0.0, 4), 1);
    EXPECT_EQ(chooseAmong(0.2499, 4), 1);
    EXPECT_EQ(chooseAmong(0.25, 4), 2);
    EXPECT_EQ(chooseAmong(0.9999999999999999, 32767), 32767);
    EXPECT_EQ(chooseAmong(0.5, 1), 1);
}

TEST(Random, ReseedingWithinOneClockTickStillGivesNewDraws) {
    struct StoppedClock : Clock {
        LocalTime now() const override { return {}; }
        std::int64_t ticks() const override { return 42; }
    } clock;
    SystemRandom random(clock);
    random.reseed();
    const double a = random.next();
    random.reseed();
    const double b = random.next();
    EXPECT_NE(a, b);
    for (int i = 0; i < 1000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}
