#pragma once
// A table-type recordset: the rows of one table, live, in the order of its current
// index (the row key when none is set), with Seek on the index. On the row key every
// move is one indexed lookup, so tables of many thousand rows are walked and searched
// without reading them whole; on another index the order is kept as a list of row ids,
// made again when the table changed.
#include "platform/db/DbCursor.h"

#include <unordered_map>

class DbTableCursor : public DbCursor {
public:
    DbTableCursor(std::shared_ptr<DbConnection> conn, const QString& table);

    // Sets the current index by name; "" for the row order. errDbItemNotFound when the
    // table has no such index.
    void SetIndex(const QString& name);
    const QString& Index() const { return index_; }
    bool HasIndex() const { return !index_.isEmpty(); }
    // Seeks the first row whose key compares with the values as asked ("=", "<", "<=",
    // ">", ">="; fewer values than index fields compare the leading fields). True when
    // found; the cursor then stands on it.
    bool Seek(const QString& comparison, const std::vector<DbValue>& key);

    bool MoveFirst() override;
    bool MoveLast() override;
    bool MoveNext() override;
    bool MovePrevious() override;
    const std::vector<DbValue>& CurrentRow() override { return row_; }
    int64_t RecordCount() override;

    DbValue NewRowValue(int field) override;
    void Insert(const std::vector<DbValue>& buffer, const std::vector<bool>& changed) override;
    void UpdateCurrent(const std::vector<DbValue>& buffer, const std::vector<bool>& changed) override;
    void DeleteCurrent() override;
    void CheckCanAdd() const override;
    void CheckCanEdit() const override;

private:
    bool LoadById(int64_t id);
    // step 1 or -1: the row must come after or before the current one in key order.
    bool LoadFrom(const QString& tail, const std::vector<DbValue>& params, int step = 0);
    void TakeRow(class DbStatement& st);
    // Index order (not the row key).
    void RefreshOrder();
    bool LoadAt(qsizetype at);
    qsizetype FindInOrder(int64_t id);

    DbTableDef def_;
    QString rowId_;
    QString select_;  // SELECT rowid, fields FROM table
    QString index_;
    QStringList indexCols_;  // quoted
    bool byRowId_ = true;
    int64_t cur_ = 0;  // row id of the current (or just deleted) row
    std::vector<DbValue> row_;
    // The order of a secondary index.
    std::vector<int64_t> order_;
    std::unordered_map<int64_t, qsizetype> at_;
    bool atValid_ = false;
    int64_t orderStamp_ = -1;  // total changes of the connection when the order was made
    qsizetype orderPos_ = -1;  // place of the current row in order_
    // The statement text of the last Insert and the fields it writes.
    QString insertSql_;
    std::vector<bool> insertFields_;
};
