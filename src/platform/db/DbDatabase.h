#pragma once
// An open database (a ".vt2" file): statements, recordsets, table definitions,
// properties and transactions. Made by DbCreateDatabase and DbOpenDatabase
// (DbEngine.h). Copies of a DbDatabase are the same open database; it is closed by
// Close, by DbCloseWorkspace, or when the last copy and the last of its recordsets
// are gone. Closing it closes its recordsets. Every failure raises RunTimeError with
// the original engine's numbers.
//
// SQL is SQLite's dialect. Values are always bound to "?" parameters, never pasted
// into the text; names from files or the user are checked against the tables
// (TableNames, TableDef) and quoted with DbQuoteName (DbNames.h). Table statements may
// use the original engine's words (CREATE TABLE ... MEMO, TEXT(n), BYTE, BIT, SINGLE,
// DATETIME, COUNTER, CONSTRAINT name PRIMARY KEY; ALTER TABLE ... ADD COLUMN; CREATE
// INDEX ... WITH PRIMARY); they are turned into the engine's stored form.
#include "platform/db/DbProperties.h"
#include "platform/db/DbRecordset.h"
#include "platform/db/DbTypes.h"
#include "platform/db/DbValue.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class DbCommand;
class DbConnection;
class DbStatement;
class DbRowView;

// What a reader keeps to know later that the file holds the rows it read: the
// connection itself, the rows it changed, and the versions of the file's data and
// table definitions (which change with the commits of other connections too).
struct DbChangeStamp {
    std::weak_ptr<const DbConnection> conn;
    int64_t changes = -1;
    int64_t dataVersion = -1;
    int64_t schemaVersion = -1;
    // True when both stamps were taken on the same open connection with nothing
    // changed in between (a stamp of a closed connection is never the same).
    bool Same(const DbChangeStamp& o) const;
};

class DbDatabase {
public:
    DbDatabase() = default;  // not open

    bool IsOpen() const;
    // Closes the database and its recordsets; what a transaction left open is rolled
    // back. Never raises; closing a closed database does nothing.
    void Close();
    // The path of the file.
    QString Name() const;
    bool ReadOnly() const;
    bool Exclusive() const;

    // Runs one statement that returns no rows (errDbNotSupported for a query).
    void Execute(const QString& sql, const std::vector<DbValue>& params = {});
    // Rows changed by the last Execute.
    int64_t RecordsAffected() const;
    // One statement (no table statement) prepared once for many runs with new values,
    // such as a change of one entry after another (DbCommand below).
    DbCommand Prepare(const QString& sql);

    // A table-type recordset (errDbTableNotFound when there is no such table).
    DbRecordset OpenTable(const QString& table);
    // A recordset on a query.
    DbRecordset OpenRecordset(const QString& sql, const std::vector<DbValue>& params = {});
    // Reads the rows of a query forward only, without keeping them: visit gets each
    // row's values (of the kinds a recordset gives) in a buffer that the next row
    // overwrites. For one pass over many rows; raises as OpenRecordset does.
    void ReadRows(const QString& sql, const std::vector<DbValue>& params,
                  const std::function<void(const std::vector<DbValue>& row)>& visit);
    // The same, but visit reads only the columns it needs from the row (DbRowView.h),
    // which is valid during the call only.
    void ScanRows(const QString& sql, const std::vector<DbValue>& params,
                  const std::function<void(const DbRowView& row)>& visit);

    // The tables of callers (never the engine's own), alphabetically.
    QStringList TableNames() const;
    // The same in the order the tables were made.
    QStringList TableNamesByCreation() const;
    // True when a table of exactly that name (same case) exists.
    bool TableExists(const QString& name) const;
    // The definition of a table: fields in order with kind and size, indexes
    // (errDbItemNotFound when missing; names compare without regard to ASCII case).
    DbTableDef TableDef(const QString& name) const;
    QStringList FieldNames(const QString& table) const;
    // True when the table has the field (names compare without regard to ASCII case, as in SQL).
    bool HasField(const QString& table, const QString& field) const;
    // The number a recordset's AddNew would give the table's counter field next, for a
    // row added with a plain INSERT that names its counter (errDbNumericOverflow past
    // the last Long).
    int64_t NextCounter(const QString& table) const;

    // Table definitions.
    void CreateTable(const DbTableDef& def);
    void AppendField(const QString& table, const DbFieldDef& field);
    void CreateIndex(const QString& table, const DbIndexDef& index);
    void DeleteTable(const QString& table);
    // Renames a field with its properties; indexes follow the new name.
    void RenameField(const QString& table, const QString& field, const QString& newName);

    // User-defined properties of the database, and of a field of a table
    // (errDbItemNotFound when the table or field does not exist).
    DbProperties Properties() const;
    DbProperties FieldProperties(const QString& table, const QString& field) const;

    // Transactions, nested; closing the database rolls back what is still open.
    // Many changes in one transaction are much faster than each on its own.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    // For one long run of writes in a transaction (see DbConnection::SetDirectWrites):
    // set before BeginTrans, cleared after the commit or rollback. True when the mode
    // is as asked; a file that cannot switch simply keeps its log.
    bool SetDirectWrites(bool on);
    // For filling a new file under its work name (see DbConnection::SetWorkFileWrites).
    bool SetWorkFileWrites();
    // Unused pages of the file (DbConnection::FreePages).
    int64_t FreePages() const;
    // The file as it stands now (DbChangeStamp).
    DbChangeStamp ChangeStamp() const;

    // For the engine: the database of an open connection.
    explicit DbDatabase(std::shared_ptr<DbConnection> c) : c_(std::move(c)) {}

private:
    friend class DbReadScope;
    DbConnection& Conn() const;
    std::shared_ptr<DbConnection> c_;
};

// A caller's statement prepared once (DbDatabase::Prepare). Each Run binds the values
// to its "?" in order: a query steps to its first row, which Column reads until the
// next Run (false when there is none), and the statement ends at once; any other statement runs to its end. It must
// not outlive the Close of its database. Failures raise as Execute does.
class DbCommand {
public:
    DbCommand() = default;
    bool Run(const std::vector<DbValue>& params);
    // The same for a statement that returns no rows, where a parameter whose entry
    // in utf8 is not null gets that ready UTF-8 text (DbRowView::TextUtf8) instead of
    // its value: a long text copied from another file is not converted twice.
    void Run(const std::vector<DbValue>& params, const std::vector<const QByteArray*>& utf8);
    DbValue Column(int index) const;  // 0-based, as stored
    // Rows changed by the last Run.
    int64_t RecordsAffected() const { return changed_; }

private:
    friend class DbDatabase;
    std::shared_ptr<DbConnection> c_;
    std::shared_ptr<DbStatement> st_;
    bool query_ = false;
    std::vector<DbValue> row_;
    int64_t changed_ = 0;
};

// Many small reads in a row (a seek for each entry) under one read lock: the file is
// locked and checked for changes once, not again at every statement. The lock ends
// with the scope; what was written meanwhile stays written. A closed database makes
// the scope do nothing.
class DbReadScope {
public:
    explicit DbReadScope(const DbDatabase& db);
    ~DbReadScope();
    DbReadScope(const DbReadScope&) = delete;
    DbReadScope& operator=(const DbReadScope&) = delete;

private:
    std::shared_ptr<DbConnection> c_;
    QString name_;
};
