// The cost of the main window's presentation jobs, which run all the time: one 50 ms tick
// (the running line moving, plus its rebuild every tenth tick; the question typing; a filling
// lifeline panel), one 333 ms tick (the host's picture, the clock labels, the title
// marquee, the credits), one 1000 ms tick (the answer clock) and one 150 ms tick (the button
// animations), each with the window brought up to date and repainted (offscreen, or on the X
// server that QT_QPA_PLATFORM=xcb names). Target: under 1 ms each.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <filesystem>

#include "core/Program.h"
#include "core/QuietServices.h"
#include "data/Folder.h"
#include "ui/Form1.h"
#include "ui/Style.h"
#include "ui/Windows.h"

namespace {

using core::NoDesktop;
using core::NoPrompt;
using core::SilentPlayer;

// The whole program with its main window shown, as after the splash.
struct Game {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("viktorinus-bench-" + std::to_string(::getpid()));
    data::Folder folder{(std::filesystem::create_directories(dir), dir)};
    core::SystemClock clock;
    core::SystemRandom random{clock};
    SilentPlayer player;
    NoPrompt prompt;
    NoDesktop desktop;
    ui::FontMeter meter;
    core::Program program{{folder, random, clock, player, prompt, meter, desktop}};
    std::unique_ptr<ui::Windows> windows;

    Game() {
        program.form1.Form_Load();
        windows = std::make_unique<ui::Windows>(program, nullptr, /*timers=*/false);
        program.loadForm10().ExitToGame();
        windows->afterEvent();
        QApplication::processEvents();
        // A question being typed and the audience bars filling, as in a game.
        program.form1.Vopros = std::string(200, 'x');
        program.form1.VoprNab = program.form1.Timer5Play = true;
        program.form1.Zal = program.form1.Timer6Play = true;
        program.form1.ColZriteley = 1000;
    }
    ~Game() {
        windows.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

std::unique_ptr<Game> theGame;

Game& game() {
    if (!theGame)
        theGame = std::make_unique<Game>();
    return *theGame;
}

void BM_Tick50ms(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state) {
        g.windows->main().tick5();
        QApplication::processEvents();  // the repaint of what moved
        // Keep the typing and the panel going.
        if (!g.program.form1.Timer5Play) {
            g.program.form1.ColBuk = 0;
            g.program.form1.Timer5Play = true;
        }
        if (!g.program.form1.Timer6Play) {
            g.program.form1.ColBuk2 = 0;
            g.program.form1.Timer6Play = true;
        }
    }
}

// The running line alone, as it runs between games.
void BM_Tick50msRunningLineOnly(benchmark::State& state) {
    Game& g = game();
    g.program.form1.Timer5Play = g.program.form1.Timer6Play = false;
    for (auto _ : state) {
        g.windows->main().tick5();
        QApplication::processEvents();
    }
}

void BM_Tick333ms(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state) {
        g.windows->main().tick2();
        QApplication::processEvents();
    }
}

// The answer clock counting a second (kept short of its end).
void BM_Tick1000ms(benchmark::State& state) {
    Game& g = game();
    core::Form1& f = g.program.form1;
    f.GameTimer = true;
    for (auto _ : state) {
        if (f.Vrema >= 50)
            f.Vrema = 0;
        g.windows->main().tick1();
        QApplication::processEvents();
    }
    f.GameTimer = false;
}

// The animations of the exit and take-the-money buttons.
void BM_Tick150ms(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state) {
        g.windows->main().tick7();
        QApplication::processEvents();
    }
}

}  // namespace

BENCHMARK(BM_Tick50ms)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick50msRunningLineOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick333ms)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick1000ms)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick150ms)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ui::installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theGame.reset();  // before the application goes
    return 0;
}
