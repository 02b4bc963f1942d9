#pragma once

// The game's own saving operations in a fixed, endless order over a real game folder: the
// start-up (settings and leaderboard checked and repaired), the settings saved and reset,
// a result ranked, named and the table cleared, questions drawn from two bases and logged.
// Everything is deterministic (a fixed clock, a fixed random sequence), so the same steps
// from the same folder always give the same files.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace saves {

// Puts the folder the cycle starts from: small bases, a settings file that does not decode
// and a leaderboard that is too short, so that the start-up repairs both.
void prepareFolder(const std::filesystem::path& dir);

// The kind of each step, for the tally: the file it writes.
enum class StepKind { StartUp, Settings, Leaderboard, Log };
StepKind kindOf(std::size_t step);
const char* nameOf(StepKind kind);

// Runs the steps one after another on the folder.
class SaveCycle {
  public:
    explicit SaveCycle(const std::filesystem::path& dir);
    ~SaveCycle();
    SaveCycle(const SaveCycle&) = delete;
    SaveCycle& operator=(const SaveCycle&) = delete;

    // Step 0 is the start-up; then the cycle repeats.
    void run(std::size_t step);

  private:
    struct Game;
    std::unique_ptr<Game> game_;
};

// The folder's files by name, without the temporary files a write leaves when it is killed.
// A missing file and an empty one are the same to the game (opening a file creates it
// empty), so empty files are left out too.
using Files = std::map<std::string, std::string>;
Files snapshot(const std::filesystem::path& dir);
// The temporary files in the folder.
int temporaries(const std::filesystem::path& dir);

}  // namespace saves
