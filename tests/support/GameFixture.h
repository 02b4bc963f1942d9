#pragma once

#include <filesystem>
#include <functional>

#include "support/ProgramFixture.h"

namespace testing_support {

// A program whose folder holds small bases: each main base has records whose right answer is
// the variant named in the question ("Правильный ответ B" has B right); the qualifying base has
// one task whose right order is C, A, D, B.
// A main base of `records` questions whose text names the right variant, as the fixture's.
std::string mainBase(int records);

struct GameFixture : ProgramFixture {
    // `prepare` may change the game folder after the bases are written, before the start.
    explicit GameFixture(const std::function<void(const std::filesystem::path&)>& prepare = {});

    // Ticks of the main window's timers.
    void tick1(int n = 1);
    void tick2(int n = 1);
    void tick5(int n = 1);
    // The qualifying window's clock.
    void tickQualifying(int n = 1);

    // Menu "Новая", the four items revealed, marked C, A, D, B and confirmed: level 1 is on screen
    // with its four answers revealed. Draws with `pickQuestion` (see below).
    void passQualifying();
    // Answers (a click on the button) and runs the 19 reveal ticks.
    void answer(int n);
    // The variant that is right on the current question.
    int right() const { return m1.TekVopros.PravOtvet; }
    // Reveals the answer buttons of the question on screen (4 ticks).
    void revealAnswers() { tick1(4); }

    // The random source goes round a fixed list of values, for draws and phrases alike.
    void stock(int n = 0);
};

}  // namespace testing_support
