#pragma once

#include <cstdint>

namespace core {

// A 24-bit colour as 0x00BBGGRR (red in the low byte), the game's own storage form.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Color c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

inline constexpr Color kOrange = rgb(255, 128, 0);
inline constexpr Color kGrey = rgb(192, 192, 192);
inline constexpr Color kGreen = rgb(0, 255, 0);
inline constexpr Color kRed = rgb(255, 0, 0);
inline constexpr Color kBlack = rgb(0, 0, 0);
inline constexpr Color kWhite = rgb(255, 255, 255);
inline constexpr Color kYellow = rgb(255, 255, 0);
inline constexpr Color kBlue = rgb(0, 0, 255);
inline constexpr Color kCyan = rgb(0, 255, 255);
inline constexpr Color kLightGrey = rgb(212, 208, 200);  // the dialog face colour
inline constexpr Color kTipText = rgb(0, 0, 0);
inline constexpr Color kTipBack = rgb(255, 255, 225);

// Largest value a colour property accepts.
inline constexpr std::int64_t kMaxColor = 0xFFFFFF;

}  // namespace core
