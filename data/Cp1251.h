#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace data {

// Windows-1251 <-> UTF-8, the one place where on-disk text meets in-memory text.
// Every one of the 256 codes has a character (0x98, unassigned in the code page, maps to
// U+0098), so any byte string survives toUtf8 followed by toCp1251.

// The UTF-8 text of a Windows-1251 byte string.
std::string toUtf8(std::string_view cp1251);

// The Windows-1251 bytes of a UTF-8 text. A character without a code, and every byte of a
// malformed UTF-8 sequence, becomes '?'.
std::string toCp1251(std::string_view utf8);

// True when every character of the UTF-8 text has a Windows-1251 code.
bool fitsCp1251(std::string_view utf8);

// The characters of the UTF-8 text that have a Windows-1251 code, in order; the others (and
// malformed bytes) are left out.
std::string keepCp1251(std::string_view utf8);

// The characters of the UTF-8 text that have no Windows-1251 code, each once, in the order
// they first appear; a malformed byte is listed as itself.
std::vector<std::string> outsideCp1251(std::string_view utf8);

}  // namespace data
