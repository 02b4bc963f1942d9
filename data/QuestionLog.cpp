#include "QuestionLog.h"

#include "Utf8.h"

namespace data {

std::string logNameFor(std::string_view baseName) {
    return "Num" + utf8Prefix(baseName, 5) + ".bnt";
}

std::uint64_t logEntryCount(std::uint64_t bytes) {
    return (bytes + 1) / 2;
}

std::int16_t logEntry(std::string_view bytes, std::uint64_t n) {
    if (n < 1 || n > logEntryCount(bytes.size()))
        return 0;
    const std::size_t at = static_cast<std::size_t>(n - 1) * 2;
    const auto lo = static_cast<unsigned char>(bytes[at]);
    const auto hi = at + 1 < bytes.size() ? static_cast<unsigned char>(bytes[at + 1]) : 0u;
    return static_cast<std::int16_t>(lo | (hi << 8));
}

std::vector<std::int16_t> decodeLog(std::string_view bytes) {
    const std::uint64_t n = logEntryCount(bytes.size());
    std::vector<std::int16_t> out;
    out.reserve(static_cast<std::size_t>(n));
    for (std::uint64_t k = 1; k <= n; ++k)
        out.push_back(logEntry(bytes, k));
    return out;
}

std::string withLogEntry(std::string bytes, std::uint64_t index, std::int16_t value) {
    const std::size_t at = static_cast<std::size_t>(index - 1) * 2;
    if (bytes.size() < at + 2)
        bytes.resize(at + 2, '\0');
    const auto u = static_cast<std::uint16_t>(value);
    bytes[at] = static_cast<char>(u & 0xFF);
    bytes[at + 1] = static_cast<char>(u >> 8);
    return bytes;
}

}  // namespace data
