#pragma once

#include <string_view>

namespace media {

// Total frames stated in an AVI file's main header ('avih'), read without decoding anything;
// 0 for anything that is not an AVI with such a header.
long aviFrameCount(std::string_view fileStart);

}  // namespace media
