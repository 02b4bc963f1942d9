#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace data {

// Text in memory is UTF-8; where the game counts characters (name limits, typing a question
// letter by letter, the first five characters of a base name) it counts through these.
// A malformed byte counts as one character.

// Decodes the character at s[i] and advances i past it; -1 for a malformed byte. At the end
// of s there is no character: -1, and i stays.
long nextCodePoint(std::string_view s, std::size_t& i);

std::size_t utf8Length(std::string_view s);

// The first n characters of s (all of s when it is shorter).
std::string utf8Prefix(std::string_view s, std::size_t n);

}  // namespace data
