#pragma once
// A recordset on a SQL query (SELECT with joins, WHERE, ORDER BY). Rows are read as the
// recordset moves forward; RecordCount counts the rows reached (all of them after
// MoveLast), as with the original engine's dynasets. Of a read the last thousand or so
// rows are kept, so that moving back a little costs nothing; moving back further reads
// the query again from its start. Once the file is written while the recordset is
// open, it keeps every row from the first on, so that it goes on showing what it
// showed. Fields of a table whose key field is among the selected columns can be
// edited; rows can be added and deleted when all columns come from one table.
#include "platform/db/DbCursor.h"
#include "platform/db/DbStatement.h"

#include <deque>

class DbQueryCursor : public DbCursor {
public:
    DbQueryCursor(std::shared_ptr<DbConnection> conn, const QString& sql, const std::vector<DbValue>& params);

    void Invalidate() override;
    void Detach() override;

    bool MoveFirst() override;
    bool MoveLast() override;
    bool MoveNext() override;
    bool MovePrevious() override;
    const std::vector<DbValue>& CurrentRow() override { return Row(at_); }
    int64_t RecordCount() override { return int64_t(Reached()) - deletedCount_; }
    // The rows held in memory (tests).
    qsizetype KeptRows() const { return qsizetype(rows_.size()); }

    DbValue NewRowValue(int field) override;
    void Insert(const std::vector<DbValue>& buffer, const std::vector<bool>& changed) override;
    void UpdateCurrent(const std::vector<DbValue>& buffer, const std::vector<bool>& changed) override;
    void DeleteCurrent() override;
    void CheckCanAdd() const override;
    void CheckCanEdit() const override;

private:
    // A table the columns come from, with the column that holds its row key.
    struct Source {
        QString table;
        DbTableDef def;
        int keyColumn = -1;  // result column with the row key, -1 when not selected
    };
    bool Fetch();  // reads one more row; false at the end
    void FetchAll();
    // Drops the oldest rows before row at while more than a window's worth are kept.
    void Trim(qsizetype at);
    // Reads the query again from its start (the kept rows are dropped).
    void Restart();
    bool GoTo(qsizetype at, int step);  // first undeleted row from at in direction step
    qsizetype Reached() const { return base_ + qsizetype(rows_.size()); }
    std::vector<DbValue>& Row(qsizetype at) { return rows_[size_t(at - base_)]; }
    const Source* SourceOf(int field) const;

    DbStatement st_;
    bool done_ = false;
    std::deque<std::vector<DbValue>> rows_;  // rows base_, base_ + 1, ... of the query
    std::deque<char> deleted_;
    qsizetype base_ = 0;
    bool keepAll_ = false;  // the file was written while open: no row is dropped
    int64_t deletedCount_ = 0;
    qsizetype at_ = -1;
    std::vector<Source> sources_;
    std::vector<int> fieldSource_;  // per field: index into sources_, -1 for computed columns
};
