#pragma once
// The inside of a recordset: where it stands, its fields, and how rows are read and
// written. DbTableCursor (a table in the order of an index, with Seek) and
// DbQueryCursor (the rows of a SQL query) implement it; DbRecordset holds one and
// adds the edit buffer.
#include "platform/db/DbTypes.h"
#include "platform/db/DbValue.h"

#include <QString>
#include <memory>
#include <vector>

class DbConnection;

// A field of a recordset: its definition and where it comes from.
struct DbRsField {
    DbFieldDef def;  // dbNone for computed columns of a query
    QString table;   // the table of the column, empty for computed columns
    QString column;  // the column's name in that table
    bool updatable = false;
};

class DbCursor {
public:
    explicit DbCursor(std::shared_ptr<DbConnection> conn);
    virtual ~DbCursor();
    DbCursor(const DbCursor&) = delete;
    DbCursor& operator=(const DbCursor&) = delete;

    bool IsOpen() const { return open_; }
    // Ends the cursor's statements; the connection calls it when it closes.
    virtual void Invalidate();
    // The connection is about to write: stop reading from a running statement.
    virtual void Detach() {}
    DbConnection& Conn() const { return *conn_; }

    const std::vector<DbRsField>& Fields() const { return fields_; }
    // Field position by name (ASCII case ignored; "table.field" also); -1 when missing.
    int FieldIndex(const QString& name) const;

    // Position. On a row, CurrentRow() gives its values (converted to the field kinds).
    enum class Pos { BeforeFirst, OnRow, AfterLast, Deleted };
    Pos Position() const { return pos_; }
    virtual bool MoveFirst() = 0;  // false when there is no row
    virtual bool MoveLast() = 0;
    virtual bool MoveNext() = 0;  // false: moved after the last row
    virtual bool MovePrevious() = 0;
    virtual const std::vector<DbValue>& CurrentRow() = 0;
    virtual int64_t RecordCount() = 0;

    // Writing. The buffer holds one value per field; changed marks the fields set.
    virtual DbValue NewRowValue(int field) { return DbValue(); }  // at AddNew (counters)
    virtual void Insert(const std::vector<DbValue>& buffer, const std::vector<bool>& changed) = 0;
    virtual void UpdateCurrent(const std::vector<DbValue>& buffer, const std::vector<bool>& changed) = 0;
    virtual void DeleteCurrent() = 0;
    // Raises errDbReadOnly (or similar) when the recordset cannot add, edit or delete rows.
    virtual void CheckCanAdd() const = 0;
    virtual void CheckCanEdit() const = 0;

protected:
    void BuildFieldNames();
    std::shared_ptr<DbConnection> conn_;
    std::vector<DbRsField> fields_;
    std::vector<QString> lowerNames_;
    std::vector<QString> lowerQualified_;
    Pos pos_ = Pos::BeforeFirst;
    bool open_ = true;
};
