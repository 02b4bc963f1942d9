#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "data/Wave.h"

using data::decodeWave;
using data::toStereo16;

namespace {

std::string le(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

std::string chunk(const std::string& id, const std::string& body) {
    std::string s = id + le(static_cast<std::uint32_t>(body.size()), 4) + body;
    if (body.size() % 2)
        s += '\0';
    return s;
}

std::string fmt(int coding, int channels, int rate, int bits) {
    const int block = channels * bits / 8;
    return chunk("fmt ", le(coding, 2) + le(channels, 2) + le(rate, 4) + le(rate * block, 4) +
                             le(block, 2) + le(bits, 2));
}

std::string wav(const std::string& chunks) {
    return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

}  // namespace

TEST(Wave, DecodesTheCodingsOfPlayableFiles) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<float> samples;
    };
    const std::string float32 = [] {
        std::string s;
        for (float v : {0.5f, -0.25f}) {
            std::uint32_t u;
            std::memcpy(&u, &v, 4);
            s += le(u, 4);
        }
        return s;
    }();
    const Case cases[] = {
        {"16-bit",
         wav(fmt(1, 1, 22050, 16) + chunk("data", le(0x4000, 2) + le(0x8000, 2))),
         {0.5f, -1.0f}},
        {"8-bit, unsigned",
         wav(fmt(1, 1, 8000, 8) + chunk("data", std::string("\x80\xC0\x00", 3))),
         {0.0f, 0.5f, -1.0f}},
        {"24-bit",
         wav(fmt(1, 1, 8000, 24) + chunk("data", le(0x400000, 3) + le(0xC00000, 3))),
         {0.5f, -0.5f}},
        {"32-bit", wav(fmt(1, 1, 8000, 32) + chunk("data", le(0x40000000, 4))), {0.5f}},
        {"32-bit float", wav(fmt(3, 1, 8000, 32) + chunk("data", float32)), {0.5f, -0.25f}},
        {"extensible PCM",
         wav(chunk("fmt ", le(0xFFFE, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) + le(2, 2) +
                               le(16, 2) + le(22, 2) + le(16, 2) + le(4, 4) + le(1, 2) +
                               std::string(14, '\x01')) +
             chunk("data", le(0x4000, 2))),
         {0.5f}},
        {"other chunks first, an odd one padded",
         wav(chunk("LIST", "abc") + fmt(1, 1, 8000, 16) + chunk("data", le(0x4000, 2))),
         {0.5f}},
        {"data cut short: what is there",
         wav(fmt(1, 1, 8000, 16)) + "data" + le(100, 4) + std::string("\x00\x40\x00", 3),
         {0.5f}},
    };
    for (const Case& c : cases) {
        const auto w = decodeWave(c.file);
        ASSERT_TRUE(w) << c.what;
        ASSERT_EQ(w->samples.size(), c.samples.size()) << c.what;
        for (std::size_t i = 0; i < c.samples.size(); ++i)
            EXPECT_NEAR(w->samples[i], c.samples[i], 1e-3) << c.what << " sample " << i;
    }
}

TEST(Wave, AnythingElseIsNoSound) {
    const std::string data = chunk("data", le(0x4000, 2));
    const std::string cases[] = {
        "",
        "RIFF",
        "RIFF\xFF\xFF\xFF\xFFWAVE",
        wav(fmt(1, 1, 8000, 16)),                                       // no data
        wav(data + fmt(1, 1, 8000, 16)),                                // data before its format
        wav(fmt(2, 1, 8000, 4) + data),                                 // ADPCM
        wav(fmt(1, 0, 8000, 16) + data),                                // no channels
        wav(fmt(1, 1, 0, 16) + data),                                   // no rate
        wav(fmt(1, 1, 8000, 12) + data),                                // 12-bit
        wav(chunk("fmt ", "\x01\x00") + data),                          // format cut short
        wav("junk" + le(0xFFFFFFF0u, 4) + fmt(1, 1, 8000, 16) + data),  // a size past the end
        "RIFX" + std::string(40, '\0'),
    };
    for (const std::string& bytes : cases)
        EXPECT_FALSE(decodeWave(bytes)) << bytes.size() << " bytes";
}

TEST(Wave, StereoAtTheOutputRate) {
    data::Wave mono{22050, 1, {0.0f, 0.5f, 1.0f, 0.5f}};
    const auto out = toStereo16(mono, 44100);
    ASSERT_EQ(out.size(), 16u);  // twice the frames, two sides each
    const std::int16_t expected[] = {0, 8192, 16384, 24575, 32767, 24575, 16384, 16384};
    for (std::size_t j = 0; j < 8; ++j) {
        EXPECT_NEAR(out[2 * j], expected[j], 1) << j;
        EXPECT_EQ(out[2 * j], out[2 * j + 1]) << j;
    }
    // Four channels: the odd ones on the left, the even ones on the right.
    data::Wave quad{44100, 4, {1.0f, 0.0f, 0.0f, -1.0f}};
    EXPECT_EQ(toStereo16(quad, 44100), (std::vector<std::int16_t>{16384, -16384}));
    EXPECT_TRUE(toStereo16(data::Wave{}, 44100).empty());
}
