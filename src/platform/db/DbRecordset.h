#pragma once
// A recordset: a table in the order of an index (DbDatabase::OpenTable) or the rows of
// a query (DbDatabase::OpenRecordset), with a current row, moves, BOF and EOF, the
// record count, field values by name or position (Null as a Null DbValue), and
// AddNew, Edit, Update, CancelUpdate and Delete. It behaves as the original engine's
// recordsets did: it opens on its first row; MoveFirst and MoveLast on an empty
// recordset, MoveNext at EOF and MovePrevious at BOF raise errDbNoCurrentRecord; a
// value without a current row raises errDbNoCurrentRecord, of a deleted row
// errDbRecordDeleted; setting a value outside AddNew or Edit raises
// errDbUpdateWithoutEdit; moving abandons an edit. After AddNew and Update the
// recordset stays where it was. Copies of a recordset are the same recordset.
#include "platform/db/DbConvert.h"
#include "platform/db/DbTypes.h"
#include "platform/db/DbValue.h"

#include <QString>
#include <memory>
#include <vector>

class DbConnection;
class DbCursor;
class DbTableCursor;

enum DbEditMode { dbEditNone = 0, dbEditInProgress = 1, dbEditAdd = 2 };
enum DbRecordsetType { dbOpenTable = 1, dbOpenDynaset = 2 };

class DbRecordset {
public:
    DbRecordset() = default;  // not open

    bool IsOpen() const;
    void Close();  // ends an edit in progress without storing it
    DbRecordsetType Type() const;

    // Position.
    bool Bof() const;
    bool Eof() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // Table recordsets: the number of rows of the table. Query recordsets: the rows
    // reached so far, all of them after MoveLast.
    int64_t RecordCount() const;

    // Table recordsets only (errDbNotSupported on a query): the current index by name,
    // "" for the order of the row key; setting it moves to the first row.
    void SetIndex(const QString& name);
    QString Index() const;
    // Finds the first row whose index key compares as asked ("=", "<", "<=", ">",
    // ">="). NoMatch tells the outcome; without a match there is no current row and
    // EOF is set.
    void Seek(const QString& comparison, const DbValue& key);
    void Seek(const QString& comparison, const std::vector<DbValue>& key);
    bool NoMatch() const;

    // Fields. A name that is not a field raises errDbItemNotFound.
    int FieldCount() const;
    int FieldIndex(const QString& name) const;  // -1 when missing
    const DbFieldDef& Field(int index) const;   // name, kind, size, attributes
    const DbFieldDef& Field(const QString& name) const;
    DbValue Value(int index) const;
    DbValue Value(const QString& name) const;
    // Sets a field of the row being added or edited; the value is converted to the
    // field's kind (errors as DbToFieldValue). A Text too long for its field is refused
    // unless DbFit::Cut is given. Counters and fields of queries that cannot be
    // changed raise errDbFieldNotUpdatable.
    void SetValue(int index, const DbValue& value, DbFit fit = DbFit::Refuse);
    void SetValue(const QString& name, const DbValue& value, DbFit fit = DbFit::Refuse);

    // Editing.
    DbEditMode EditMode() const;
    void AddNew();  // the counter field shows its new number at once
    void Edit();
    void Update();  // errDbUpdateWithoutEdit without AddNew or Edit; a failure keeps the edit
    void CancelUpdate();
    void Delete();  // the deleted row stays current until the next move

private:
    friend class DbDatabase;
    struct Impl;
    explicit DbRecordset(std::shared_ptr<Impl> d) : d_(std::move(d)) {}
    static DbRecordset OpenTable(std::shared_ptr<DbConnection> c, const QString& table);
    static DbRecordset OpenQuery(std::shared_ptr<DbConnection> c, const QString& sql,
                                 const std::vector<DbValue>& params);
    Impl& D() const;
    DbTableCursor& Table() const;
    void RequireRow() const;
    std::shared_ptr<Impl> d_;
};
