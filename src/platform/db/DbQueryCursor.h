#pragma once
// A recordset on a SQL query (SELECT with joins, WHERE, ORDER BY). Rows are read as the
// recordset moves forward and kept, so moving back costs nothing and RecordCount counts
// the rows reached (all of them after MoveLast), as with the original engine's
// dynasets. Fields of a table whose key field is among the selected columns can be
// edited; rows can be added and deleted when all columns come from one table.
#include "platform/db/DbCursor.h"
#include "platform/db/DbStatement.h"

class DbQueryCursor : public DbCursor {
public:
    DbQueryCursor(std::shared_ptr<DbConnection> conn, const QString& sql, const std::vector<DbValue>& params);

    void Invalidate() override;
    void Detach() override;

    bool MoveFirst() override;
    bool MoveLast() override;
    bool MoveNext() override;
    bool MovePrevious() override;
    const std::vector<DbValue>& CurrentRow() override { return rows_[size_t(at_)]; }
    int64_t RecordCount() override { return int64_t(rows_.size()) - deletedCount_; }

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
    bool GoTo(qsizetype at, int step);  // first undeleted row from at in direction step
    const Source* SourceOf(int field) const;

    DbStatement st_;
    bool done_ = false;
    std::vector<std::vector<DbValue>> rows_;
    std::vector<char> deleted_;
    int64_t deletedCount_ = 0;
    qsizetype at_ = -1;
    std::vector<Source> sources_;
    std::vector<int> fieldSource_;  // per field: index into sources_, -1 for computed columns
};
