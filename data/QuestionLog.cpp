#include "QuestionLog.h"

#include "Bytes.h"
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
    // A last entry of one byte reads as that byte.
    return ByteReader(bytes.substr(static_cast<std::size_t>(n - 1) * 2)).i16();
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
    ByteWriter entry;
    entry.i16(value);
    bytes.replace(at, 2, entry.bytes());
    return bytes;
}

}  // namespace data
