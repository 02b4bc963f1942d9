#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace media {

// Total frames stated in an AVI file's main header ('avih'), read without decoding anything;
// 0 for anything that is not an AVI with such a header.
long aviFrameCount(std::string_view fileStart);

// The video frames of an AVI file as they lie in it: each frame's bytes (a JPEG image in an
// MJPEG file), in playing order, and the time between frames from the main header.
struct AviFrames {
    long microsecondsPerFrame = 0;                            // 0 without a main header
    std::vector<std::pair<std::size_t, std::size_t>> frames;  // offset and size in the file
};

// Reads the frame index of a whole AVI file; no frames for anything that is not one. A chunk
// that runs past the end of the file ends the list.
AviFrames aviFrames(std::string_view file);

}  // namespace media
