#pragma once

#include "support/GameFixture.h"
#include "ui/Form1.h"
#include "ui/Windows.h"

// A game waiting for the answer at level 1 in the real windows.
struct Board {
    testing_support::GameFixture t;
    ui::Windows windows{t.program, nullptr, false};
    ui::Form1& w = windows.main();
    Board() {
        w.show();
        t.passQualifying();
        windows.afterEvent();
    }
    void ticks5(int n) {
        for (int i = 0; i < n; ++i)
            w.tick5();
    }
};
