// The game's saving steps (save-loop, see SaveCycle.h) killed with SIGKILL at random moments,
// hundreds of times: every file must then hold what it held before the step under way or what
// the step writes, never anything else, and the game must start again on the folder, whatever
// temporary files the kill left behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "SaveCycle.h"
#include "data/LeaderRecord.h"
#include "data/SettingsRecord.h"
#include "support/Fakes.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using saves::Files;
using saves::StepKind;

// The folder's files before each step: states[k] before step k, states[k + 1] after it.
class Expected {
  public:
    Expected() {
        saves::prepareFolder(dir_.path());
        states_.push_back(saves::snapshot(dir_.path()));
    }
    const Files& before(std::size_t step) {
        while (states_.size() <= step + 1) {
            cycle_.run(states_.size() - 1);
            states_.push_back(saves::snapshot(dir_.path()));
        }
        return states_[step];
    }
    const Files& after(std::size_t step) {
        before(step);
        return states_[step + 1];
    }

  private:
    testing_support::TempDir dir_;
    saves::SaveCycle cycle_{dir_.path()};
    std::vector<Files> states_;
};

// Starts save-loop on the folder, kills it after `delay` and returns the number of the step
// it had begun (-1: none yet).
long killDuringSteps(const fs::path& dir, std::chrono::microseconds delay) {
    int out[2];
    if (::pipe(out) != 0)
        return -2;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string program = VIKTORINUS_SAVE_LOOP;
    const std::string folder = dir.string();
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(folder.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return -2;
    }
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::string said;
    char chunk[4096];
    for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) > 0;)
        said.append(chunk, static_cast<std::size_t>(n));
    ::close(out[0]);
    if (!WIFSIGNALED(status))
        return -2;  // it ended by itself: it failed
    const std::size_t end = said.rfind('\n');
    if (end == std::string::npos)
        return -1;
    const std::size_t begin = said.rfind('\n', end - 1);
    return std::stol(said.substr(begin == std::string::npos ? 0 : begin + 1));
}

const std::string* find(const Files& files, const std::string& name) {
    const auto it = files.find(name);
    return it == files.end() ? nullptr : &it->second;
}

bool same(const std::string* a, const std::string* b) {
    return a == b || (a && b && *a == *b);
}

enum Outcome { Old, New, Torn };

void copyWithoutTemporaries(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::directory_iterator(from)) {
        if (!entry.path().filename().string().ends_with(".tmp"))
            fs::copy(entry.path(), to / entry.path().filename());
    }
}

}  // namespace

TEST(Kill, EveryFileHoldsTheOldOrTheNewContentAndTheGameStartsAgain) {
    Expected expected;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    // A step takes a few milliseconds (most of it waiting for the disk): the longest delay
    // reaches the second turn of the cycle.
    std::uniform_int_distribution<int> delayUs(0, 90000);
    std::map<StepKind, std::array<int, 3>> outcomes;
    std::map<StepKind, int> killsDuring;
    int kills = 0, stale = 0, restarts = 0;
    long furthest = -1;
    const auto start = std::chrono::steady_clock::now();
    while (kills < 400 && std::chrono::steady_clock::now() - start < std::chrono::seconds(40)) {
        testing_support::TempDir dir;
        saves::prepareFolder(dir.path());
        const long step = killDuringSteps(dir.path(), std::chrono::microseconds(delayUs(random)));
        ASSERT_GE(step, -1) << "save-loop did not run";
        ++kills;
        furthest = std::max(furthest, step);
        const Files now = saves::snapshot(dir.path());
        if (step < 0) {
            EXPECT_EQ(now, expected.before(0)) << "killed before the start-up wrote anything";
            continue;
        }
        const auto s = static_cast<std::size_t>(step);
        const Files& before = expected.before(s);
        const Files& after = expected.after(s);
        const StepKind kind = saves::kindOf(s);
        ++killsDuring[kind];
        std::set<std::string> names;
        for (const Files* files : {&before, &after, &now}) {
            for (const auto& [name, bytes] : *files)
                names.insert(name);
        }
        for (const std::string& name : names) {
            const std::string* was = find(before, name);
            const std::string* will = find(after, name);
            const std::string* is = find(now, name);
            const Outcome o = same(is, was) ? Old : same(is, will) ? New : Torn;
            EXPECT_NE(o, Torn) << name << " torn by a kill during step " << step << " ("
                               << saves::nameOf(kind) << "), seed " << seed;
            if (!same(was, will))
                ++outcomes[kind][o];
        }
        // The game starts again on what the kill left, and a temporary file left behind
        // changes nothing: the same start on a copy without it gives the same files.
        const int temporaries = saves::temporaries(dir.path());
        stale += temporaries;
        if (temporaries > 0 || kills % 10 == 0) {
            testing_support::TempDir clean;
            copyWithoutTemporaries(dir.path(), clean.path());
            saves::SaveCycle(dir.path()).run(0);
            saves::SaveCycle(clean.path()).run(0);
            ++restarts;
            const Files restarted = saves::snapshot(dir.path());
            EXPECT_EQ(restarted, saves::snapshot(clean.path()));
            ASSERT_TRUE(restarted.contains(data::kSettingsFileName));
            EXPECT_TRUE(data::decodeSettings(restarted.at(data::kSettingsFileName)));
            ASSERT_TRUE(restarted.contains(data::kLeaderFileName));
            EXPECT_EQ(data::leaderRecordCount(restarted.at(data::kLeaderFileName).size()),
                      std::uint64_t(data::kLeaderPlaces));
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "%d kills in %.1f s (seed %u), up to step %ld; %d restarts, %d stale "
        "temporary files\n",
        kills, seconds, seed, furthest, restarts, stale);
    std::printf("%-12s %6s %8s %8s %8s  (files the step writes)\n", "killed in", "kills", "old",
                "new", "torn");
    for (const auto& [kind, n] : killsDuring) {
        const auto& o = outcomes[kind];
        std::printf("%-12s %6d %8d %8d %8d\n", saves::nameOf(kind), n, o[Old], o[New], o[Torn]);
    }
    EXPECT_GE(kills, 100);
}
