#include "ProgramFixture.h"

#include "data/QuestionRecord.h"

namespace testing_support {

data::VoprosRec question(const std::string& text, const std::string& a, const std::string& b,
                         const std::string& c, const std::string& d, int right,
                         const std::string& fifty1, const std::string& fifty2) {
    data::VoprosRec r;
    r.TextVoprosa = data::Shifr(text);
    r.OtvetA = data::Shifr(a);
    r.OtvetB = data::Shifr(b);
    r.OtvetC = data::Shifr(c);
    r.OtvetD = data::Shifr(d);
    r.PravOtvet = static_cast<std::uint8_t>(right);
    r.Fifty1 = fifty1;
    r.Fifty2 = fifty2;
    return r;
}

std::string baseFile(const std::vector<data::VoprosRec>& records) {
    std::string out;
    for (const auto& r : records)
        out += *data::encodeQuestion(r);
    return out;
}

std::string numberedBase(int n) {
    std::vector<data::VoprosRec> records;
    for (int i = 1; i <= n; ++i) {
        const std::string k = std::to_string(i);
        records.push_back(question("Вопрос " + k, "a" + k, "b" + k, "c" + k, "d" + k, 1, "2", "3"));
    }
    return baseFile(records);
}

}  // namespace testing_support
