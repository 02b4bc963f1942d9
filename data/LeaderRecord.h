#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Scramble.h"

namespace data {

// One leaderboard entry as stored in a 65-byte slot of "HiScores.bst".
struct LiderRec {
    Scrambled Imya;
    std::int32_t Ochki = 0;
    Scrambled VremaData;
    bool operator==(const LiderRec&) const = default;
};

inline constexpr std::size_t kLeaderSlotSize = 65;
inline constexpr int kLeaderPlaces = 50;
inline constexpr const char* kLeaderFileName = "HiScores.bst";

// Decodes a slot (at most 65 bytes looked at). Total: texts whose lengths run past the slot
// yield what fits.
LiderRec decodeLeader(std::string_view slot);

// The 65 bytes of a slot (filler zero). Texts that would not fit are cut: the time-and-date
// text is kept whole where it can be and the name gives way.
std::string encodeLeader(const LiderRec& record);

// Number of records in a file of n bytes (n / 65 rounded up).
std::uint64_t leaderRecordCount(std::uint64_t bytes);

// The default entry of place n (1 to 50).
LiderRec defaultLeader(int place);

// The 50 default entries as the bytes of a whole file (3250 bytes).
std::string defaultLeaderFile();

}  // namespace data
