#pragma once
// The model of a category grid on the editor's table page: the rows of one
// category table, its key column locked, every other column written back to the
// table (values bound), a last empty row that adds a row when it is written.
#include "platform/db/DbValue.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class DbDatabase;

class CatTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // db: the open file whose category tables the grid shows.
    explicit CatTableModel(DbDatabase& db, QObject* parent = nullptr) : QAbstractTableModel(parent), db_(db) {}
    // Reads the rows of table (a name of the open file); an empty name shows nothing.
    void Load(const QString& table, int16_t type);
    const QString& Table() const { return table_; }
    int16_t Type() const { return type_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // Deletes the row with its key (one statement).
    bool DeleteRow(int row);

    // Characters a category value may not hold (they are wildcards of the selection).
    static bool IsRefusedChar(QChar c);

signals:
    // A row was written: the entry grid shows texts of type-11 tables.
    void RowWritten();

private:
    // Type 14: row `row` without an alias gets its text as the alias.
    void FillEmptyAlias(int row);
    DbDatabase& db_;
    QString table_;
    int16_t type_ = 0;
    QStringList fields_;
    int keyCol_ = -1;
    std::vector<std::vector<DbValue>> rows_;
};
