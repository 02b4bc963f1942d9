#pragma once

#include <QAbstractListModel>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "editor/Document.h"

namespace editor {

// The records of the open base as list rows ("12. Вопрос…"), those that match the search only.
// Rows are filtered when the search or the set of records changes, not while a record is
// edited, so that the record being written never slips out of the list.
class RecordList : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit RecordList(QObject* parent = nullptr);

    // The document shown (nullptr for none); the rows are built anew.
    void setDocument(const Document* document);
    // Rows are built anew for the current search.
    void refilter();
    void setSearch(const QString& search);
    const QString& search() const { return search_; }
    // Record i changed in place.
    void recordChanged(std::size_t i);

    // The record a row shows, and the row that shows a record (none when filtered out).
    std::size_t recordAt(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    std::optional<int> rowOf(std::size_t record) const;
    bool matches(std::size_t record) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    const Document* document_ = nullptr;
    QString search_;
    std::vector<std::size_t> rows_;
};

}  // namespace editor
