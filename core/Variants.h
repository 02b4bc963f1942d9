#pragma once

#include <array>
#include <string>

namespace core {

// Variants are numbered 1 to 4 and shown as the letters A to D.
inline constexpr std::array<const char*, 4> kVariantLetters = {"A", "B", "C", "D"};

// The letter of variant n (1 to 4).
inline std::string variantLetter(int n) {
    return kVariantLetters[static_cast<std::size_t>(n - 1)];
}

// The tip of an answer button or item: "Вариант A: " and the text.
inline std::string variantTip(int n, const std::string& text) {
    return "Вариант " + variantLetter(n) + ": " + text;
}

}  // namespace core
