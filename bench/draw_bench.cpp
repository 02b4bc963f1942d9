// The question draw on a nearly used-up base: 32 767 records, 32 766 of them logged, so a draw
// needs about 32 767 attempts on average before it finds the one record left.
//
// BM_NewVopros is the game's loader with the system random source (target: under 5 ms).
// BM_DrawReadOnce and BM_DrawEntryByEntry compare the game's draw with a draw that reads the
// log entry by entry, opening the file for every entry, on the same short scripted sequence
// (one logged number from the middle of the log, then the free one); the second would take
// hours with the real random source. The ratio of the two is printed at the end.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/Program.h"
#include "core/QuietServices.h"
#include "data/QuestionRecord.h"

namespace {

constexpr int kRecords = 32767;
constexpr int kFree = 20000;          // the one record not in the log
constexpr int kMiddleLogged = 16384;  // found halfway through the log

namespace fs = std::filesystem;

using core::NoDesktop;
using core::NoPrompt;
using core::SilentPlayer;
SilentPlayer player;
NoPrompt prompt;
NoDesktop desktop;

// The r values of the scripted draws, in turn and round again.
class CyclicRandom final : public core::Random {
  public:
    explicit CyclicRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override { return values_[at_++ % values_.size()]; }
    void reseed() override {}

  private:
    std::vector<double> values_;
    std::size_t at_ = 0;
};

double pick(int n) {
    return (n - 0.5) / kRecords;
}

struct GameFolder {
    fs::path dir;
    std::string log;

    GameFolder() {
        char tmpl[] = "/tmp/viktorinus-bench-XXXXXX";
        dir = ::mkdtemp(tmpl);
        data::VoprosRec r;
        r.TextVoprosa = data::Shifr("Вопрос для замера?");
        r.OtvetA = data::Shifr("Первый");
        r.OtvetB = data::Shifr("Второй");
        r.OtvetC = data::Shifr("Третий");
        r.OtvetD = data::Shifr("Четвёртый");
        r.PravOtvet = 2;
        const std::string record = *data::encodeQuestion(r);
        std::ofstream base(dir / "Base3.bdt", std::ios::binary);
        for (int i = 0; i < kRecords; ++i)
            base << record;
        for (int n = 1; n <= kRecords; ++n) {
            if (n == kFree)
                continue;
            log += static_cast<char>(n & 0xFF);
            log += static_cast<char>(n >> 8);
        }
    }
    ~GameFolder() { fs::remove_all(dir); }
    void resetLog() const {
        std::ofstream(dir / "NumBase3.bnt", std::ios::binary | std::ios::trunc) << log;
    }
};

GameFolder& folder() {
    static GameFolder f;
    return f;
}

// Runs NewVopros on the nearly used-up base with a fresh log each time; `check` looks at each draw.
template <class Check>
void drawEachTime(benchmark::State& state, core::Random& random, Check check) {
    data::Folder files(folder().dir);
    core::SystemClock clock;
    core::FixedTextMeter meter;
    core::Program program({files, random, clock, player, prompt, meter, desktop});
    program.form1.NameBase = "Base3.bdt";
    for (auto _ : state) {
        state.PauseTiming();
        folder().resetLog();
        state.ResumeTiming();
        program.module1.NewVopros();
        check(state, program.module1.NomerVoprosa);
    }
}

void BM_NewVopros(benchmark::State& state) {
    core::SystemClock clock;
    core::SystemRandom random(clock);
    drawEachTime(state, random, [](benchmark::State& s, int drawn) {
        if (drawn != kFree)
            s.SkipWithError("drew a logged record");
    });
}

void BM_DrawReadOnce(benchmark::State& state) {
    CyclicRandom random({pick(kMiddleLogged), pick(kFree)});
    drawEachTime(state, random, [](benchmark::State&, int) {});
}

// The draw that re-reads the log for every entry of every attempt.
void BM_DrawEntryByEntry(benchmark::State& state) {
    data::Folder files(folder().dir);
    core::SystemClock clock;
    CyclicRandom random({pick(kMiddleLogged), pick(kFree)});
    core::FixedTextMeter meter;
    core::Program program({files, random, clock, player, prompt, meter, desktop});
    core::Module1& m = program.module1;
    program.form1.NameBase = "Base3.bdt";
    for (auto _ : state) {
        state.PauseTiming();
        folder().resetLog();
        state.ResumeTiming();
        m.ColVoprosov();
        m.ColVypalo();
        for (bool again = true; again;) {
            random.reseed();
            m.NomerVoprosa =
                static_cast<std::int16_t>(core::chooseAmong(random.next(), m.VsegoVoprosov));
            again = false;
            for (std::int64_t k = 1; k <= m.ColNum && !again; ++k)
                again = m.ChtenieNum(k) == m.NomerVoprosa;
        }
        m.ZapisNum();
        m.readRecord(m.NomerVoprosa);
    }
}

BENCHMARK(BM_NewVopros)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DrawReadOnce)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DrawEntryByEntry)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeps the mean time per iteration of each benchmark for the closing figures.
class Recorder : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred)
                ms[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    const auto get = [&](const char* prefix) {
        for (const auto& [name, value] : recorder.ms) {
            if (name.rfind(prefix, 0) == 0)
                return value;
        }
        return 0.0;
    };
    const double game = get("BM_NewVopros");
    const double once = get("BM_DrawReadOnce");
    const double naive = get("BM_DrawEntryByEntry");
    std::printf("\nNewVopros, 32766 of 32767 logged, system random: %.3f ms (target < 5 ms)\n",
                game);
    if (once > 0 && naive > 0) {
        std::printf(
            "Same scripted draw: log read once %.3f ms, entry by entry %.1f ms, ratio %.0fx\n",
            once, naive, naive / once);
    }
    benchmark::Shutdown();
    return game > 0 ? 0 : 1;
}
