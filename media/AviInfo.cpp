#include "AviInfo.h"

#include <cstdint>

#include "data/Bytes.h"

namespace media {
namespace {

std::uint32_t le32(std::string_view s, std::size_t at) {
    return data::ByteReader(s.substr(at)).u32();
}

}  // namespace

long aviFrameCount(std::string_view s) {
    // RIFF <size> AVI  LIST <size> hdrl  avih <size> <56-byte MainAVIHeader>
    if (s.size() < 12 || s.substr(0, 4) != "RIFF" || s.substr(8, 4) != "AVI ")
        return 0;
    std::size_t at = 12;
    while (at + 8 <= s.size()) {
        const std::string_view id = s.substr(at, 4);
        const std::uint32_t size = le32(s, at + 4);
        if (id == "LIST" && at + 12 <= s.size() && s.substr(at + 8, 4) == "hdrl") {
            at += 12;  // into the list
            continue;
        }
        if (id == "avih") {
            // dwMicroSecPerFrame, dwMaxBytesPerSec, dwPaddingGranularity, dwFlags, dwTotalFrames
            if (size < 20 || at + 8 + 20 > s.size())
                return 0;
            return static_cast<long>(le32(s, at + 8 + 16));
        }
        // In 64 bits: a chunk size near 4 GiB would wrap to a step of 0 in 32 and never end.
        at += 8 + static_cast<std::size_t>(size) + (size & 1);
    }
    return 0;
}

}  // namespace media
