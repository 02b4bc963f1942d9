/*
 * Pins what the editor reports about a question: the field and Russian text of a finding, the byte
 * count, the summary of right answers and the choosing of places in an ordering question. The
 * question cases start from good(), which both kinds accept, so a finding can come only from the
 * change a case makes. findingsOf takes a kind and an Entry and returns findings that pair a Place
 * with a text. In a Main question the last three fields are the right answer and the two variants
 * 50:50 removes; in an Order question they hold the first three places.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/Checks.h"
#include "editor/Record.h"

using namespace editor;
using qsource::Kind;

namespace {

// 27 bytes stored: 223 of the 250 left.
Question good() {
    // Main reads the last three values as answer A with 50:50 removing B and C. Order reads them
    // as A, B, C, which leaves D for the fourth place.
    return {"Вопрос", {"a", "b", "c", "d"}, 1, "2", "3"};
}

// Puts one finding on a line, so that a failed count shows which findings came instead.
std::string joined(const std::vector<Finding>& findings) {
    std::string out;
    for (const Finding& f : findings)
        out += f.text + "\n";
    return out;
}

}  // namespace

TEST(EditorChecks, EachRuleIsFoundAtItsField) {
    // The table below relies on this: if good() had a finding of its own, every count of one would
    // be off.
    EXPECT_TRUE(findingsOf(Kind::Main, {0, good(), {}}).empty());
    EXPECT_TRUE(findingsOf(Kind::Order, {0, good(), {}}).empty());

    struct Case {
        Kind kind;
        // Changes a fresh copy of good() in place and must break a single rule, because the loop
        // demands exactly one finding.
        std::function<void(Question&)> change;
        Place place;
        // A part of the expected text is enough, as the loop searches for it inside the finding.
        std::string says;
    };
    // The sizes follow from the 27 bytes of good(): 230 letters replace 6, giving 27 - 6 + 230 =
    // 251, and a variant of 225 letters replaces 1, giving 27 - 1 + 225 = 251. In the list of
    // foreign characters «ü» is named once although the text has it twice.
    const Case cases[] = {
        // 230 letters: one byte over. Cyrillic counts one byte each, as Windows-1251 stores it.
        {Kind::Main, [](Question& q) { q.text = std::string(230, 'q'); }, Place::Record,
         "лишних 1 байт"},
        {Kind::Main, [](Question& q) { q.variants[3] = std::string(225, 'd'); }, Place::Record,
         "лишних 1 байт"},
        {Kind::Main, [](Question& q) { q.variants[1] = "über"; }, Place::VariantB,
         "Вариант B: знак «ü» не записывается в кодировке Windows-1251"},
        {Kind::Main, [](Question& q) { q.text = "Grüße 😀 ü"; }, Place::Question,
         "Вопрос: знаки «ü», «ß», «😀» не записываются"},
        {Kind::Order, [](Question& q) { q.variants[2] = "日"; }, Place::VariantC,
         "Элемент C: знак"},
        {Kind::Main, [](Question& q) { q.text.clear(); }, Place::Question, "Текст вопроса пуст"},
        {Kind::Main, [](Question& q) { q.variants[2].clear(); }, Place::VariantC, "Вариант C пуст"},
        {Kind::Order, [](Question& q) { q.variants[0].clear(); }, Place::VariantA,
         "Элемент A пуст"},
        {Kind::Main, [](Question& q) { q.variants[3] = "b"; }, Place::VariantD,
         "Варианты B и D совпадают"},
        {Kind::Main, [](Question& q) { q.right = 0; }, Place::Answer, "Верный ответ не выбран"},
        {Kind::Main, [](Question& q) { q.right = 7; }, Place::Answer, "(в записи число 7)"},
        {Kind::Main, [](Question& q) { q.fifty2 = "2"; }, Place::Answer,
         "50:50 убирает вариант B дважды"},
        {Kind::Main, [](Question& q) { q.fifty1 = "1"; }, Place::Answer,
         "50:50 убирает верный вариант A"},
        {Kind::Main, [](Question& q) { q.fifty1.clear(); }, Place::Answer,
         "Не выбран первый вариант, который убирает 50:50"},
        {Kind::Main, [](Question& q) { q.fifty2 = "x"; }, Place::Answer, "(в записи «x»)"},
        {Kind::Order, [](Question& q) { q.fifty2 = "1"; }, Place::Answer,
         "Порядок называет элемент A дважды"},
        {Kind::Order, [](Question& q) { q.fifty1 = "5"; }, Place::Answer,
         "Не выбран второй элемент порядка"},
        {Kind::Order, [](Question& q) { q.right = 0; }, Place::Answer,
         "Не выбран первый элемент порядка"},
    };
    for (const Case& c : cases) {
        // Built anew for each case so that changes do not add up.
        Entry e{0, good(), {}};
        c.change(e.question);
        const auto findings = findingsOf(c.kind, e);
        // Stops the test on a wrong count, since the next lines read findings[0].
        ASSERT_EQ(findings.size(), 1u) << c.says << "\n" << joined(findings);
        EXPECT_EQ(findings[0].place, c.place) << c.says;
        EXPECT_NE(findings[0].text.find(c.says), std::string::npos) << findings[0].text;
    }
}

TEST(EditorChecks, BytesAreCountedInWindows1251) {
    Question q = good();
    EXPECT_EQ(bytesText(q), "Занято 27 байт из 250, свободно 223");
    // 229 Cyrillic letters are 458 bytes of UTF-8 but exactly fill the record.
    q.text.clear();
    // 229 letters in place of the 6 in good() make 27 - 6 + 229 = 250.
    for (int i = 0; i < 229; ++i)
        q.text += "ж";
    EXPECT_EQ(bytesText(q), "Занято 250 байт из 250, свободно 0");
    EXPECT_TRUE(findingsOf(Kind::Main, {0, q, {}}).empty());
    // Two more bytes give 252, and the wording turns from free bytes to surplus ones. The noun
    // changes as well: 250 takes «байт», 252 takes «байта».
    q.text += "ж!";
    EXPECT_EQ(bytesText(q), "Занято 252 байта из 250: лишних 2");
    // Characters the code page has, however rare, are no problem: «», №, €, ё.
    q.text = "«Ёж» № 5 стоит 3 € — ё";
    EXPECT_TRUE(findingsOf(Kind::Main, {0, q, {}}).empty());
}

TEST(EditorChecks, TextsThatDifferOnlyOutsideTheCodePageAreNotCalledTheSame) {
    // Both become "?" when stored, but the writer sees two different variants and is told
    // about the characters, not about a repeat.
    Question q = good();
    q.variants[0] = "ü";
    q.variants[1] = "ö";
    const auto findings = findingsOf(Kind::Main, {0, q, {}});
    // Two findings, one for each foreign character; a third would mean that the variants were
    // compared in their stored form.
    ASSERT_EQ(findings.size(), 2u) << joined(findings);
    EXPECT_EQ(findings[0].place, Place::VariantA);
    EXPECT_EQ(findings[1].place, Place::VariantB);
}

TEST(EditorChecks, DamageKeepsARecordFromBeingSavedUntilEdited) {
    // The first number is how many bytes of the record the file held, and the flag tells content
    // that runs past the record's end from a record cut short. The question itself is faultless,
    // so the one finding comes from the damage alone.
    const Entry cut{0, good(), Damage{40, false}};
    const auto findings = findingsOf(Kind::Main, cut);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].place, Place::Record);
    EXPECT_NE(findings[0].text.find("обрезана: в файле только 40 байт из 250"), std::string::npos);
    const Entry overrun{0, good(), Damage{250, true}};
    EXPECT_NE(findingsOf(Kind::Main, overrun)[0].text.find("выходит за конец"), std::string::npos);
}

TEST(EditorChecks, RussianCountsAndTheAnswerSpread) {
    // The last digit picks the form, except that 11 to 14 take the third one. So 21 goes with 1
    // and 122 with 2, but 112 ends in 12 and goes with 11 and 14.
    const std::pair<std::size_t, std::string> forms[] = {
        {0, "0 записей"},  {1, "1 запись"},      {3, "3 записи"},
        {5, "5 записей"},  {11, "11 записей"},   {14, "14 записей"},
        {21, "21 запись"}, {112, "112 записей"}, {122, "122 записи"},
    };
    for (const auto& [n, text] : forms)
        EXPECT_EQ(counted(n, "запись", "записи", "записей"), text);

    Question other = good();
    other.right = 0;
    Question third = good();
    third.right = 3;
    // Right answers A, A, C and none: of four records that is 50, 0, 25 and 0 percent, with 25
    // percent not chosen.
    const std::vector<data::VoprosRec> records = {toRecord(good()), toRecord(good()),
                                                  toRecord(third), toRecord(other)};
    EXPECT_EQ(spreadText(Kind::Main, records),
              "4 записи; верный ответ A: 2 (50,0 %), B: 0 (0,0 %), C: 1 (25,0 %), D: 0 (0,0 %), "
              "не выбран: 1 (25,0 %)");
    // The part about records without a choice appears above, where there is one, and is absent
    // here, where there is none.
    EXPECT_EQ(spreadText(Kind::Order, {records[2]}),
              "1 запись; первый элемент A: 0 (0,0 %), B: 0 (0,0 %), C: 1 (100,0 %), D: 0 (0,0 %)");
    // With no records the text ends at the count, as there is nothing to take a share of.
    EXPECT_EQ(spreadText(Kind::Main, {}), "0 записей");
}

TEST(EditorOrder, ChoosingAPlaceSwapsTheItemsSoTheOrderStaysAnOrder) {
    const Question abcd = good();  // A B C D
    // Writes the four places as letters, with "-" where orderPlaces gives 0 for a place that is
    // not known.
    auto order = [](const Question& q) {
        std::string out;
        for (int item : orderPlaces(q))
            out += item ? letterOf(item) : "-";
        return out;
    };
    EXPECT_EQ(order(abcd), "ABCD");
    // D goes to the first place and A, which stood there, takes the fourth place that D left.
    EXPECT_EQ(order(withOrderPlace(abcd, 1, 4)), "DBCA");
    EXPECT_EQ(order(withOrderPlace(abcd, 4, 2)), "ADCB");
    EXPECT_EQ(order(withOrderPlace(abcd, 2, 3)), "ACBD");
    const Question dbca = withOrderPlace(abcd, 1, 4);
    // Only three places are stored: D, B, C as 4, "2", "3". The A in the fourth place follows from
    // them.
    EXPECT_EQ(dbca.right, 4);
    EXPECT_EQ(dbca.fifty1, "2");
    EXPECT_EQ(dbca.fifty2, "3");

    // A broken order (A twice): the fourth place is unknown until the first three differ.
    Question broken = abcd;
    broken.fifty2 = "1";
    EXPECT_EQ(order(broken), "ABA-");
    // Choosing the fourth place works by swapping, and here there is no known item to swap, so the
    // question comes back unchanged.
    EXPECT_EQ(withOrderPlace(broken, 4, 3), broken);
    EXPECT_EQ(order(withOrderPlace(broken, 3, 3)), "ABCD");
    // A stored value that names nothing stays until its own place is chosen.
    Question raw = abcd;
    raw.right = 200;
    raw.fifty1 = "x";
    // 200 and "x" name no item, and with two places unknown the fourth cannot be worked out
    // either.
    EXPECT_EQ(order(raw), "--C-");
    const Question chosen = withOrderPlace(raw, 2, 2);
    EXPECT_EQ(chosen.right, 200);
    EXPECT_EQ(chosen.fifty1, "2");
}
