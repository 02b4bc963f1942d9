#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/Document.h"

using namespace editor;
using qsource::Kind;

namespace {

Question named(const std::string& text) {
    return {text, {"a", "b", "c", "d"}, 1, "2", "3"};
}

Document threeRecords() {
    return Document(Kind::Main,
                    {{0, named("one"), {}}, {0, named("two"), {}}, {0, named("three"), {}}});
}

// The question texts in order, "one two three".
std::string texts(const Document& d) {
    std::string out;
    for (const Entry& e : d.entries())
        out += (out.empty() ? "" : " ") + e.question.text;
    return out;
}

}  // namespace

TEST(EditorDocument, UndoAndRedoWalkBackAndForthOverEveryKindOfEdit) {
    Document d = threeRecords();
    std::vector<std::string> states = {texts(d)};
    auto step = [&](Document::Change change, Document::Change expected) {
        EXPECT_EQ(change, expected) << texts(d);
        states.push_back(texts(d));
    };
    step(d.edit(1, named("TWO")), {1, false});
    step(d.add(3), {3, true});
    step(d.edit(3, named("new")), {3, false});
    step(d.duplicate(0), {1, true});
    step(d.move(4, 0), {0, true});
    step(d.remove(2), {2, true});
    step(d.append({named("x"), named("y")}), {4, true});
    EXPECT_EQ(texts(d), "new one TWO three x y");

    for (std::size_t k = states.size() - 1; k > 0; --k) {
        ASSERT_TRUE(d.undo());
        EXPECT_EQ(texts(d), states[k - 1]);
    }
    EXPECT_FALSE(d.canUndo());
    EXPECT_FALSE(d.undo());
    EXPECT_FALSE(d.modified());
    for (std::size_t k = 1; k < states.size(); ++k) {
        ASSERT_TRUE(d.redo());
        EXPECT_EQ(texts(d), states[k]);
    }
    EXPECT_FALSE(d.redo());

    // An undo selects what it brought back; a new edit drops what could be redone.
    d.undo();
    const auto back = d.undo();
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (Document::Change{2, true}));
    EXPECT_EQ(texts(d), "new one one TWO three");
    d.edit(0, named("NEW"));
    EXPECT_FALSE(d.canRedo());
}

TEST(EditorDocument, RecordsKeepTheirIdentityThroughMovesAndUndo) {
    Document d = threeRecords();
    const std::vector<std::uint64_t> file = d.fileLayout();
    ASSERT_EQ(file.size(), 3u);
    d.remove(0);
    d.duplicate(0);
    d.move(2, 0);
    EXPECT_EQ(d.at(0).id, file[2]);
    EXPECT_EQ(d.at(1).id, file[1]);
    // The copy is a record of its own, not the one the log may name.
    EXPECT_NE(d.at(2).id, file[1]);
    EXPECT_EQ(d.fileLayout(), file);
    while (d.undo()) {
    }
    EXPECT_EQ(d.at(0).id, file[0]);
    EXPECT_EQ(texts(d), "one two three");
}

TEST(EditorDocument, KeystrokesInOneFieldAreOneStep) {
    Document d = threeRecords();
    d.edit(0, named("o"), 1);
    d.edit(0, named("on"), 1);
    d.edit(0, named("onX"), 1);
    d.edit(0, {"onX", {"A", "b", "c", "d"}, 1, "2", "3"}, 2);  // another field
    d.undo();
    EXPECT_EQ(texts(d), "onX two three");
    EXPECT_EQ(d.at(0).question.variants[0], "a");
    d.undo();
    EXPECT_EQ(texts(d), "one two three");
    EXPECT_FALSE(d.canUndo());

    // Typing resumes as a new step after the field was left, and after a save.
    d.edit(1, named("t"), 1);
    d.endTyping();
    d.edit(1, named("tw"), 1);
    d.markSaved();
    d.edit(1, named("twx"), 1);
    EXPECT_TRUE(d.modified());
    d.undo();
    EXPECT_EQ(d.at(1).question.text, "tw");
    EXPECT_FALSE(d.modified());
    d.undo();
    EXPECT_EQ(d.at(1).question.text, "t");
    EXPECT_TRUE(d.modified());
    // An edit that changes nothing is no step.
    d.edit(1, named("t"), 1);
    d.redo();
    EXPECT_FALSE(d.modified());
}

TEST(EditorDocument, AnEditClearsDamageAndUndoBringsItBack) {
    Document d(Kind::Main, {{0, named("cut"), Damage{40, false}}});
    d.edit(0, named("cut!"));
    EXPECT_FALSE(d.at(0).damage);
    d.undo();
    EXPECT_EQ(d.at(0).damage, (Damage{40, false}));
}

TEST(EditorDocument, TheSavedStateIsForgottenWhenItCanNoLongerBeReached) {
    Document d = threeRecords();
    d.remove(0);
    d.undo();
    EXPECT_FALSE(d.modified());
    d.remove(1);
    d.markSaved();
    d.undo();
    d.remove(2);  // the saved state was on the dropped branch
    EXPECT_TRUE(d.modified());
    d.undo();
    EXPECT_TRUE(d.modified());
}

TEST(EditorDocument, MovesAtTheEdgesAndOutOfRangeDoNothing) {
    Document d = threeRecords();
    EXPECT_EQ(d.move(2, 3), (Document::Change{2, false}));
    EXPECT_EQ(d.remove(3), (Document::Change{3, false}));
    EXPECT_EQ(d.duplicate(7), (Document::Change{7, false}));
    EXPECT_FALSE(d.canUndo());
    // Removing the last record selects the one before it, removing the only one selects none.
    EXPECT_EQ(d.remove(2), (Document::Change{1, true}));
    d.remove(0);
    EXPECT_EQ(d.remove(0), (Document::Change{0, true}));
    EXPECT_EQ(d.size(), 0u);
}
