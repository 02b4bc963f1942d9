#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/QuestionRecord.h"

// The text form of question bases that question writers edit, and the checks a base must pass.
namespace qsource {

// A main base (levels 1-15: one right variant, fifty-fifty digits) or the qualifying base
// (four items to put in order).
enum class Kind { Main, Order };

std::string_view kindName(Kind kind);
std::optional<Kind> kindFromName(std::string_view name);

struct Problem {
    int line = 0;
    std::string message;
};

struct SourceRecord {
    data::VoprosRec record;
    int line = 0;  // the record's first line
};

struct Source {
    std::optional<Kind> kind;  // empty when the kind line is missing or wrong
    int kindLine = 0;
    std::vector<SourceRecord> records;  // only the records that parsed without error
    std::vector<Problem> errors;
};

Source parseSource(std::string_view text);

// Source text for the records: friendly forms wherever the stored values allow them, raw forms
// otherwise, so that parsing the text gives the same records back.
std::string formatSource(Kind kind, const std::vector<data::VoprosRec>& records);

// What is wrong with a record that encodes (empty texts, right answer and fifty-fifty or order
// digits, repeated variants); empty when the record is fine.
std::vector<std::string> checkRecord(Kind kind, const data::VoprosRec& record);

// One record of a compiled base.
struct BaseRecord {
    data::VoprosRec record;
    bool damaged = false;      // a text count runs past the record's bytes
    std::size_t size = 0;      // bytes the file holds of it: below kQuestionRecordSize when cut
    bool dirtyFiller = false;  // non-zero bytes after the fields (lost on a round trip)
};

std::vector<BaseRecord> splitBase(std::string_view bytes);

// What makes a record unreadable (cut short at the end of the file, or a text count running past
// its end), or nothing.
std::optional<std::string> damageOf(const BaseRecord& record);

// Damage, or else the problems checkRecord finds.
std::vector<std::string> checkBaseRecord(Kind kind, const BaseRecord& record);

// "N records; right answer A: n (p%), ..." (for order bases the spread of the first item).
std::string answerSpread(Kind kind, const std::vector<data::VoprosRec>& records);

}  // namespace qsource
