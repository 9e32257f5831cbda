#pragma once
// The entry grid's model: the rows of the editor's entry list, with the columns
// that IsColLocked allows written back to table Voc (one statement each, values
// bound) and the bookmark column to the user's personal list.
#include <QAbstractTableModel>
#include <vector>

class DbDatabase;
class EntryList;
struct ListQuery;
struct OpenVocFile;
struct StyleTable;

class EntryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The entries name the styles of the table; file is the open file the list reads
    // (its database) and whose personal list keeps the bookmarks.
    EntryTableModel(EntryList& list, OpenVocFile& file, const StyleTable& styles, QObject* parent = nullptr);
    // Re-reads the shape of the list after it was loaded; locked columns by name.
    void Reset(const std::vector<bool>& locked);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Writes one cell: False (and nothing changed) when the value does not fit the
    // column or the database refuses it.
    bool WriteCell(int row, int col, const QString& text);
    void RemoveListRow(int row);
    // Adds entry nr, newer than every listed one, to the end of the list (see
    // EntryList::NewestRows); false when the list must be loaded again instead.
    bool AppendNewest(DbDatabase& db, const ListQuery& q, int32_t nr);

private:
    EntryList& list_;
    OpenVocFile& file_;
    DbDatabase& db_;
    const StyleTable& styles_;
    std::vector<bool> locked_;
    std::vector<bool> mirrored_;    // per column: a right-to-left language, aligned right
    std::vector<int> keyCodePage_;  // per column: -1 no language column, 0 Western, else the code page
};
