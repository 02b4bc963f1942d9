#include "editor/RecordList.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <algorithm>

#include "editor/Checks.h"

namespace editor {
namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A question on one line of the list.
QString lineOf(const std::string& text) {
    QString line = qs(text).simplified();
    return line.isEmpty() ? QStringLiteral("(вопрос не написан)") : line;
}

}  // namespace

RecordList::RecordList(QObject* parent) : QAbstractListModel(parent) {}

void RecordList::setDocument(const Document* document) {
    document_ = document;
    refilter();
}

void RecordList::setSearch(const QString& search) {
    search_ = search;
    refilter();
}

bool RecordList::matches(std::size_t record) const {
    if (!document_ || record >= document_->size())
        return false;
    if (search_.isEmpty())
        return true;
    const Question& q = document_->at(record).question;
    auto has = [&](const std::string& text) {
        return qs(text).contains(search_, Qt::CaseInsensitive);
    };
    return has(q.text) || std::any_of(q.variants.begin(), q.variants.end(), has);
}

void RecordList::refilter() {
    beginResetModel();
    rows_.clear();
    const std::size_t n = document_ ? document_->size() : 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (matches(i))
            rows_.push_back(i);
    }
    endResetModel();
}

void RecordList::recordChanged(std::size_t i) {
    if (const auto row = rowOf(i)) {
        const QModelIndex at = index(*row);
        emit dataChanged(at, at);
    }
}

std::optional<int> RecordList::rowOf(std::size_t record) const {
    const auto found = std::lower_bound(rows_.begin(), rows_.end(), record);
    if (found == rows_.end() || *found != record)
        return std::nullopt;
    return static_cast<int>(found - rows_.begin());
}

int RecordList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RecordList::data(const QModelIndex& index, int role) const {
    if (!document_ || !index.isValid() || index.row() >= rowCount())
        return {};
    const std::size_t record = recordAt(index.row());
    const Entry& e = document_->at(record);
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return QString::number(record + 1) + ". " + lineOf(e.question.text);
        case Qt::DecorationRole: {
            if (findingsOf(document_->kind(), e).empty())
                return {};
            return QApplication::style()->standardIcon(e.damage ? QStyle::SP_MessageBoxCritical
                                                                : QStyle::SP_MessageBoxWarning);
        }
        case Qt::ToolTipRole: {
            // The whole question, and what keeps the record from being saved.
            QString tip = qs(e.question.text).toHtmlEscaped().replace('\n', "<br>");
            for (const Finding& f : findingsOf(document_->kind(), e)) {
                tip += QStringLiteral("<br><font color='#b00000'>• ") + qs(f.text).toHtmlEscaped() +
                       QStringLiteral("</font>");
            }
            return tip;
        }
        case Qt::AccessibleDescriptionRole: {
            QStringList said;
            for (const Finding& f : findingsOf(document_->kind(), e))
                said << qs(f.text);
            return said.join(QStringLiteral("; "));
        }
        default:
            return {};
    }
}

}  // namespace editor
