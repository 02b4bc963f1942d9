#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace data {

// The sound of a WAV file: `frames` samples per channel, interleaved, each from -1 to 1.
struct Wave {
    int rate = 0;      // frames per second
    int channels = 0;  // 1 or more
    std::vector<float> samples;
    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

// Longest sound the game keeps of a file, in seconds; the rest of a longer one is left out.
inline constexpr int kLongestSound = 60;

// Decodes a RIFF WAVE file of linear PCM (8, 16, 24 or 32 bits) or IEEE float (32 or 64 bits),
// also in the extensible form. Any other bytes give nullopt: an unknown coding, a missing fmt
// or data chunk, a rate or channel count of 0. A data chunk cut short gives what is there.
std::optional<Wave> decodeWave(std::string_view file);

// The sound as 16-bit stereo at `rate` frames per second: one channel is played on both sides,
// more than two are mixed down (odd ones to the left, even ones to the right), the rate is
// converted by linear interpolation.
std::vector<std::int16_t> toStereo16(const Wave& wave, int rate);

}  // namespace data
