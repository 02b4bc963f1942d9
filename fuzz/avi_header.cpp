// The main header of an AVI file, read for the intro video's length in frames.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Check.h"
#include "media/AviInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const long frames =
        media::aviFrameCount(std::string_view(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(frames >= 0);
    return 0;
}
