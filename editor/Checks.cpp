#include "editor/Checks.h"

#include <cstdio>

#include "data/Cp1251.h"

namespace editor {
namespace {

using Rule = qsource::RuleBreak::Rule;

const char* const kRecheck = " Проверьте её и исправьте или удалите.";

std::string damageText(const Damage& d) {
    if (d.bytes < data::kQuestionRecordSize) {
        return "Запись обрезана: в файле только " + counted(d.bytes, "байт", "байта", "байт") +
               " из " + std::to_string(data::kQuestionRecordSize) + "." + kRecheck;
    }
    return std::string("Запись повреждена: текст выходит за конец записи.") + kRecheck;
}

std::string fieldName(qsource::Kind kind, int field) {
    if (field == 0)
        return "Вопрос";
    return (kind == qsource::Kind::Main ? "Вариант " : "Элемент ") + letterOf(field);
}

std::string outsideText(const std::string& field, const std::vector<std::string>& characters) {
    std::string list;
    for (const std::string& c : characters)
        list += (list.empty() ? "«" : ", «") + c + "»";
    const bool one = characters.size() == 1;
    return field + (one ? ": знак " : ": знаки ") + list +
           (one ? " не записывается" : " не записываются") + " в кодировке Windows-1251";
}

std::string storedNumber(int n) {
    return n == 0 ? std::string() : " (в записи число " + std::to_string(n) + ")";
}

std::string ruleText(qsource::Kind kind, const Question& q, const qsource::RuleBreak& b) {
    const bool main = kind == qsource::Kind::Main;
    switch (b.rule) {
        case Rule::EmptyQuestion:
            return "Текст вопроса пуст";
        case Rule::EmptyVariant:
            return fieldName(kind, b.first) + " пуст";
        case Rule::SameVariants:
            return (main ? "Варианты " : "Элементы ") + letterOf(b.first) + " и " +
                   letterOf(b.second) + " совпадают";
        case Rule::RightOutOfRange:
            return (main ? "Верный ответ не выбран" : "Не выбран первый элемент порядка") +
                   storedNumber(b.first);
        case Rule::NotADigit: {
            const std::string& stored = b.first == 1 ? q.fifty1 : q.fifty2;
            const std::string which =
                b.first == 1 ? (main ? "первый" : "второй") : (main ? "второй" : "третий");
            return (main ? "Не выбран " + which + " вариант, который убирает 50:50"
                         : "Не выбран " + which + " элемент порядка") +
                   (stored.empty() ? std::string() : " (в записи «" + stored + "»)");
        }
        case Rule::FiftyTwice:
            return "50:50 убирает вариант " + letterOf(b.first) +
                   " дважды: нужны два разных неверных варианта";
        case Rule::FiftyRemovesRight:
            return "50:50 убирает верный вариант " + letterOf(b.first) +
                   ": нужны два неверных варианта";
        case Rule::OrderTwice:
            return "Порядок называет элемент " + letterOf(b.first) + " дважды";
    }
    return {};
}

Place placeOf(const qsource::RuleBreak& b) {
    switch (b.rule) {
        case Rule::EmptyQuestion:
            return Place::Question;
        case Rule::EmptyVariant:
            return variantPlace(b.first);
        case Rule::SameVariants:
            return variantPlace(b.second);
        default:
            return Place::Answer;
    }
}

std::string percent(std::size_t part, std::size_t whole) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", 100.0 * static_cast<double>(part) / whole);
    std::string out = buf;
    for (char& c : out) {
        if (c == '.')
            c = ',';  // the Russian decimal sign
    }
    return out + " %";
}

}  // namespace

Place variantPlace(int n) {
    return static_cast<Place>(static_cast<int>(Place::VariantA) + n - 1);
}

std::string letterOf(int n) {
    return std::string(1, static_cast<char>('A' + n - 1));
}

std::string counted(std::size_t n, const char* one, const char* few, const char* many) {
    const std::size_t tens = n % 100;
    const std::size_t units = n % 10;
    const char* noun = many;
    if (units == 1 && tens != 11) {
        noun = one;
    } else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) {
        noun = few;
    }
    return std::to_string(n) + " " + noun;
}

std::vector<Finding> findingsOf(qsource::Kind kind, const Entry& entry) {
    std::vector<Finding> out;
    if (entry.damage)
        out.push_back({Place::Record, damageText(*entry.damage)});
    const Question& q = entry.question;
    const data::VoprosRec record = toRecord(q);
    const std::ptrdiff_t left = data::questionBytesLeft(record);
    if (left < 0) {
        out.push_back(
            {Place::Record, "Запись не помещается в " + std::to_string(data::kQuestionRecordSize) +
                                " байт: лишних " +
                                counted(static_cast<std::size_t>(-left), "байт", "байта", "байт") +
                                ", сократите тексты"});
    }
    for (int field = 0; field <= 4; ++field) {
        const std::string& text = field == 0 ? q.text : q.variants[field - 1];
        const auto outside = data::outsideCp1251(text);
        if (!outside.empty()) {
            out.push_back({field == 0 ? Place::Question : variantPlace(field),
                           outsideText(fieldName(kind, field), outside)});
        }
    }
    for (const qsource::RuleBreak& b : qsource::brokenRules(kind, record)) {
        // Characters the code page lacks all become '?', so texts that differ may look alike.
        if (b.rule == Rule::SameVariants && q.variants[b.first - 1] != q.variants[b.second - 1])
            continue;
        out.push_back({placeOf(b), ruleText(kind, q, b)});
    }
    return out;
}

std::string bytesText(const Question& question) {
    const data::VoprosRec record = toRecord(question);
    const std::size_t used = data::encodedQuestionSize(record);
    const std::ptrdiff_t left = data::questionBytesLeft(record);
    std::string out = "Занято " + counted(used, "байт", "байта", "байт") + " из " +
                      std::to_string(data::kQuestionRecordSize);
    if (left >= 0)
        return out + ", свободно " + std::to_string(left);
    return out + ": лишних " + std::to_string(-left);
}

std::string spreadText(qsource::Kind kind, const std::vector<data::VoprosRec>& records) {
    const qsource::AnswerCounts counts = qsource::countAnswers(records);
    std::string out = counted(counts.records, "запись", "записи", "записей");
    if (counts.records == 0)
        return out;
    out += kind == qsource::Kind::Main ? "; верный ответ" : "; первый элемент";
    for (int n = 1; n <= 4; ++n) {
        out += (n == 1 ? " " : ", ") + letterOf(n) + ": " + std::to_string(counts.letters[n - 1]) +
               " (" + percent(counts.letters[n - 1], counts.records) + ")";
    }
    if (counts.other) {
        out += ", не выбран: " + std::to_string(counts.other) + " (" +
               percent(counts.other, counts.records) + ")";
    }
    return out;
}

}  // namespace editor
