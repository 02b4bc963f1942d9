// The cost of the main window's presentation jobs, which run all the time: one 50 ms tick
// (the running line moving, plus its rebuild every tenth tick; the question typing; a filling
// lifeline panel), one 333 ms tick (the host's picture, the clock labels, the title
// marquee, the credits), one 1000 ms tick (the answer clock) and one 150 ms tick (the button
// animations), each with the window brought up to date and repainted (offscreen, or on the X
// server that QT_QPA_PLATFORM=xcb names); and the tick of the clock that carries them all, at
// the window's own size and full screen.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QScreen>
#include <QWindow>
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
        // One of the longest questions of the bases: it fits the box, as every shipped one does
        // (a text that did not would bring up the box's scroll bar, which no game shows).
        program.form1.Vopros =
            "Кто в 1877 году доказал, что над полем действительных чисел есть лишь три "
            "конечномерные ассоциативные алгебры с делением: сами эти числа, комплексные и "
            "кватернионы?";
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

// What the tick changed, painted and sent to the screen now: Qt paints a window on its next
// update request, which the platform times to the screen's refresh; a tick measured without
// it would count the painting of only a few of its iterations.
void repaint(Game& g) {
    QApplication::processEvents();
    QEvent request(QEvent::UpdateRequest);
    QApplication::sendEvent(g.windows->main().windowHandle(), &request);
}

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
        repaint(g);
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
        repaint(g);
    }
}

void BM_Tick333ms(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state) {
        g.windows->main().tick2();
        repaint(g);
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
        repaint(g);
    }
    f.GameTimer = false;
}

// The animations of the exit and take-the-money buttons.
void BM_Tick150ms(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state) {
        g.windows->main().tick7();
        repaint(g);
    }
}

// The clock the window really runs: each 50 ms tick, and every third and every seventh the
// 150 ms and 333 ms jobs with it; the figure is the mean over the cycle.
void presentationTicks(benchmark::State& state) {
    Game& g = game();
    g.program.form1.Timer5Play = g.program.form1.Timer6Play = false;
    for (auto _ : state) {
        g.windows->main().presentationTick();
        repaint(g);
    }
}

void BM_PresentationTick(benchmark::State& state) {
    presentationTicks(state);
}

// The same with the window full screen (on the screen the X server has).
void BM_PresentationTickFullScreen(benchmark::State& state) {
    ui::Form1& w = game().windows->main();
    w.showFullScreen();
    // Without a window manager, X leaves the window its size: it is given the screen.
    w.setGeometry(w.screen()->geometry());
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    presentationTicks(state);
    state.counters["width"] = w.width();
    state.counters["height"] = w.height();
    w.showNormal();
    QApplication::processEvents();
}

}  // namespace

BENCHMARK(BM_PresentationTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentationTickFullScreen)->Unit(benchmark::kMicrosecond);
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
