#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Program.h"
#include "core/QuietServices.h"
#include "core/TextMeter.h"
#include "data/Folder.h"

namespace fuzzing {

// A random source that plays back the given bytes as r values, round and round (r = 0 when
// there are none): the draws of a game become part of the fuzzer's input.
class BytesRandom final : public core::Random {
  public:
    explicit BytesRandom(std::string_view bytes) : bytes_(bytes) {}
    double next() override {
        if (bytes_.empty())
            return 0;
        const auto b = static_cast<unsigned char>(bytes_[at_++ % bytes_.size()]);
        return b / 256.0;
    }
    void reseed() override {}

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

class FixedClock final : public core::Clock {
  public:
    core::LocalTime now() const override { return {2001, 5, 19, 15, 45, 0}; }
    std::int64_t ticks() const override { return 1; }
};

// The whole game over a folder held in memory. The folder's directory can never exist (it
// lies below a file), so every file the target puts there, and every file the game writes, is
// kept by the folder in memory: no disk is touched and an execution stays fast. The game's
// routines see the same files, found by the same rules, as in a real folder.
struct GameHarness {
    explicit GameHarness(std::string_view randomBytes) : random(randomBytes) {}

    // Puts a file into the folder.
    void put(std::string_view name, std::string_view bytes) { folder.replace(name, bytes); }

    data::Folder folder{"/dev/null/game"};
    BytesRandom random;
    FixedClock clock;
    core::SilentPlayer player;
    core::NoPrompt prompt;
    core::NoDesktop desktop;
    core::FixedTextMeter meter;
    core::Program program{core::Services{folder, random, clock, player, prompt, meter, desktop}};
};

}  // namespace fuzzing
