#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "data/QuestionRecord.h"

// The records of a question base as the editor holds them while they are written.
namespace editor {

// One record with its texts plain (UTF-8), so that a character Windows-1251 cannot hold stays
// visible until the writer replaces it; the other fields as the base stores them.
struct Question {
    std::string text;
    std::array<std::string, 4> variants;  // A-D: the variants (main) or the items (order)
    std::uint8_t right = 0;               // the right variant (main), the first item (order)
    std::string fifty1;                   // main: the digits of the variants fifty-fifty removes;
    std::string fifty2;                   // order: the digits of the second and the third item
    bool operator==(const Question&) const = default;
};

data::VoprosRec toRecord(const Question& question);
Question fromRecord(const data::VoprosRec& record);

// How a record read from a base file was damaged.
struct Damage {
    std::size_t bytes = 0;  // bytes the file holds of the record: below 250 when cut short
    bool runsPast = false;  // a text count runs past the end of the record
    bool operator==(const Damage&) const = default;
};

// One record of an open base.
struct Entry {
    std::uint64_t id = 0;  // stays with the record through edits and moves (the log needs it)
    Question question;
    std::optional<Damage> damage;  // as read; an edit clears it
    bool operator==(const Entry&) const = default;
};

// The items of an order record at places 1-4 (first to last); 0 where the stored values do
// not say (the fourth is known only when the first three are three different items).
std::array<int, 4> orderPlaces(const Question& question);

// The question with `item` put at `place` (1-4) of its order. The item that stood there takes
// the place the moved one left, so that a valid order stays valid.
Question withOrderPlace(Question question, int place, int item);

}  // namespace editor
