#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// The log of asked questions of one base: 16-bit little-endian record numbers, one after
// another, in the order they were drawn. An odd byte at the end counts as one more entry
// (its low byte alone).

// "Num" + the first five characters of the base name + ".bnt".
std::string logNameFor(std::string_view baseName);

// Entries of a log file's bytes.
std::vector<std::int16_t> decodeLog(std::string_view bytes);

// Number of entries in a log of n bytes (n / 2 rounded up).
std::uint64_t logEntryCount(std::uint64_t bytes);

// Entry n (from 1) of a log's bytes; 0 when there is none.
std::int16_t logEntry(std::string_view bytes, std::uint64_t n);

// The log's bytes with one entry written as entry `index` (from 1): the bytes before it are
// kept (a shorter log is padded with zeros), the entry replaces what was there.
std::string withLogEntry(std::string bytes, std::uint64_t index, std::int16_t value);

}  // namespace data
