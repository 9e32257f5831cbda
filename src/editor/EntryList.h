#pragma once
// The editor's entry list: the rows of the list query in the query's order, with a
// current position as a data control has one (before the first row, on a row, past
// the last row). The entry grid shows it and the input page loads and saves its
// current row. The list reads the entry numbers of all its rows at once and the
// columns of a row only when they are first asked for, a block of rows at a time,
// so that a large file's list stands at once and only the rows shown are read.
#include "platform/db/DbValue.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class DbDatabase;
struct ListQuery;

class EntryList {
public:
    // Runs the query of the entry numbers and keeps them; the position goes to the
    // first row. Raises on a database failure (the list is then empty and unbound).
    // The list reads its rows' columns from db until the next Load or Release.
    void Load(DbDatabase& db, const ListQuery& q);
    // The row of entry nr, newer than every listed entry, as a new Load would list
    // it (at the end), read alone through the query into rows (none when the
    // filter keeps it out). In the order of column Sort only when its Sort is above
    // the last listed row's, as a new entry's is (a file sorted by number). False
    // when only a new Load can tell where it goes: another order, other columns,
    // or an entry not newer than the last.
    bool NewestRows(DbDatabase& db, const ListQuery& q, int32_t nr, std::vector<std::vector<DbValue>>& rows) const;
    void AppendRow(const std::vector<DbValue>& row);
    // Forgets the rows: the list is unbound.
    void Release();
    // Release, with the rows freed at the next turn of the event loop (at once
    // without one): freeing those of a large file takes a while, which a window
    // that closes need not wait for.
    void ReleaseLater();
    bool Bound() const { return bound_; }

    int32_t Count() const { return int32_t(nrs_.size()); }
    int ColumnCount() const { return int(fields_.size()); }
    const QStringList& Fields() const { return fields_; }
    const QStringList& Tables() const { return tables_; }
    int KeyColumn() const { return keyCol_; }

    // Position: -1 before the first row, Count() past the last.
    int32_t Pos() const { return pos_; }
    bool Bof() const { return pos_ < 0 || nrs_.empty(); }
    bool Eof() const { return pos_ >= Count() || nrs_.empty(); }
    void MoveTo(int32_t pos);
    void MoveFirst() { MoveTo(0); }
    void MoveLast() { MoveTo(Count() - 1); }
    void MoveNext() { pos_ = std::min(pos_ + 1, Count()); }
    void MovePrevious() { pos_ = std::max(pos_ - 1, -1); }

    // The Nr of a row, or of the current row; -1 when there is none.
    int32_t NrAt(int32_t row) const;
    int32_t CurNr() const { return NrAt(pos_); }
    // The row of entry nr, or -1.
    int32_t RowOf(int32_t nr) const;
    // Moves to entry nr; when the list does not hold it, to the first row. True when found.
    bool FindNr(int32_t nr);

    // A column of a row, read with its block of rows on first use. A read that fails
    // is reported once per Load; its rows then show no values.
    const DbValue& Value(int32_t row, int col) const { return Row(row)[size_t(col)]; }
    void SetValue(int32_t row, int col, const DbValue& v) { Row(row)[size_t(col)] = v; }
    void RemoveRow(int32_t row);

private:
    // The columns of a row; its block is read first when they are not yet.
    std::vector<DbValue>& Row(int32_t row) const;
    void ReadBlock(int32_t first) const;
    bool SortsLast(DbDatabase& db, const ListQuery& q, int32_t nr) const;

    bool bound_ = false;
    QStringList fields_, tables_;
    int keyCol_ = -1;
    DbDatabase* db_ = nullptr;
    QString blockSql_;
    std::vector<int32_t> nrs_;
    // Each row's columns, empty until read.
    mutable std::vector<std::vector<DbValue>> rows_;
    mutable bool readFailed_ = false;
    int32_t pos_ = -1;
};
