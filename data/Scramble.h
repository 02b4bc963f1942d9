#pragma once

#include <string>
#include <string_view>

namespace data {

// A scrambled text: Windows-1251 bytes shifted by kScrambleOffset. A type of its own so that
// a scrambled text can never be shown or compared with plain text by mistake.
struct Scrambled {
    std::string bytes;
    bool operator==(const Scrambled&) const = default;
};

// The shift of every scrambled text of the game, the same for question bases and the
// leaderboard. Scrambling wraps modulo 256, so every byte round-trips.
inline constexpr int kScrambleOffset = 37;

// The scrambled form of a UTF-8 text (characters without a Windows-1251 code become '?').
Scrambled Shifr(std::string_view text);

// The plain UTF-8 text of a scrambled one.
std::string DeShifr(const Scrambled& text);

}  // namespace data
