#include "editor/Document.h"

#include <algorithm>

namespace editor {

Document::Document(qsource::Kind kind, std::vector<Entry> entries)
    : kind_(kind), entries_(std::move(entries)) {
    for (Entry& e : entries_) {
        e.id = nextId_++;
        fileLayout_.push_back(e.id);
    }
}

std::vector<data::VoprosRec> Document::records() const {
    std::vector<data::VoprosRec> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_)
        out.push_back(toRecord(e.question));
    return out;
}

Entry Document::fresh(const Question& question) {
    return Entry{nextId_++, question, std::nullopt};
}

void Document::splice(std::size_t at, std::size_t count, const std::vector<Entry>& with) {
    const auto first = entries_.begin() + static_cast<std::ptrdiff_t>(at);
    entries_.erase(first, first + static_cast<std::ptrdiff_t>(count));
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), with.begin(), with.end());
}

bool Document::rows(const Step& step) {
    return step.before.size() != 1 || step.after.size() != 1;
}

Document::Change Document::push(Step step) {
    splice(step.at, step.before.size(), step.after);
    const Change change{step.selectAfter, rows(step)};
    steps_.resize(done_);  // what was undone can no longer be redone
    if (savedAt_ && *savedAt_ > done_)
        savedAt_.reset();
    steps_.push_back(std::move(step));
    ++done_;
    typingOpen_ = steps_.back().typing != 0;
    return change;
}

Document::Change Document::edit(std::size_t i, const Question& question, int typing) {
    if (i >= entries_.size())
        return {i, false};
    const Entry& now = entries_[i];
    if (now.question == question)
        return {i, false};
    Entry after{now.id, question, std::nullopt};
    // Keystrokes in the same field extend the last step, unless it is what the file holds.
    if (typing != 0 && typingOpen_ && done_ > 0 && savedAt_ != done_) {
        Step& last = steps_[done_ - 1];
        if (last.typing == typing && last.at == i && !rows(last) && done_ == steps_.size()) {
            last.after = {after};
            entries_[i] = std::move(after);
            return {i, false};
        }
    }
    return push({i, {now}, {std::move(after)}, i, i, typing});
}

Document::Change Document::add(std::size_t at) {
    at = std::min(at, entries_.size());
    return push({at, {}, {fresh(Question{})}, at, at, 0});
}

Document::Change Document::duplicate(std::size_t i) {
    if (i >= entries_.size())
        return {i, false};
    return push({i + 1, {}, {fresh(entries_[i].question)}, i, i + 1, 0});
}

Document::Change Document::remove(std::size_t i) {
    if (i >= entries_.size())
        return {i, false};
    const std::size_t next = i + 1 < entries_.size() ? i : (i == 0 ? 0 : i - 1);
    return push({i, {entries_[i]}, {}, i, next, 0});
}

Document::Change Document::move(std::size_t i, std::size_t to) {
    if (i >= entries_.size() || to >= entries_.size() || i == to)
        return {i, false};
    const std::size_t from = std::min(i, to);
    const std::size_t last = std::max(i, to);
    std::vector<Entry> before(entries_.begin() + static_cast<std::ptrdiff_t>(from),
                              entries_.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    std::vector<Entry> after = before;
    if (i < to) {
        std::rotate(after.begin(), after.begin() + 1, after.end());
    } else {
        std::rotate(after.rbegin(), after.rbegin() + 1, after.rend());
    }
    return push({from, std::move(before), std::move(after), i, to, 0});
}

Document::Change Document::append(const std::vector<Question>& questions) {
    if (questions.empty())
        return {0, false};
    std::vector<Entry> added;
    for (const Question& q : questions)
        added.push_back(fresh(q));
    const std::size_t at = entries_.size();
    return push({at, {}, std::move(added), at == 0 ? 0 : at - 1, at, 0});
}

std::optional<Document::Change> Document::undo() {
    if (!canUndo())
        return std::nullopt;
    const Step& step = steps_[--done_];
    splice(step.at, step.after.size(), step.before);
    typingOpen_ = false;
    return Change{step.selectBefore, rows(step)};
}

std::optional<Document::Change> Document::redo() {
    if (!canRedo())
        return std::nullopt;
    const Step& step = steps_[done_++];
    splice(step.at, step.before.size(), step.after);
    typingOpen_ = false;
    return Change{step.selectAfter, rows(step)};
}

void Document::markSaved() {
    savedAt_ = done_;
    typingOpen_ = false;
    fileLayout_.clear();
    for (const Entry& e : entries_)
        fileLayout_.push_back(e.id);
}

}  // namespace editor
