#pragma once
// One open database file: the SQLite connection with the engine's settings, the lock
// that says the file is open, the prepared statements the engine reuses, the open
// recordsets, transactions and the cache of table definitions. Used by the engine's
// own classes; callers use DbDatabase.
#include "platform/db/DbFileLock.h"
#include "platform/db/DbStatement.h"
#include "platform/db/DbTypes.h"
#include "platform/db/DbValue.h"

#include <QString>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct DbHandleStamp;
class DbCountAhead;
class DbCursor;

// Marks of a vocabulary file: the application id in the SQLite header and the
// version of the engine's layout (the properties table).
constexpr int32_t kDbApplicationId = 0x56543230;
constexpr int32_t kDbFormatVersion = 1;

class DbConnection : public std::enable_shared_from_this<DbConnection> {
public:
    // Opens an existing file. Raises the engine's open failures.
    static std::shared_ptr<DbConnection> Open(const QString& path, bool exclusive, bool readOnly);
    // Makes a new file with the engine's marks; it is open exclusive and writable.
    static std::shared_ptr<DbConnection> Create(const QString& path);
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    // Closes the recordsets, rolls back what is not committed, closes the file. Never raises.
    void Close();
    // Closes, but hands the file lock over instead of releasing it.
    DbFileLock CloseKeepingLock();
    bool IsOpen() const { return db_ != nullptr; }
    // Raises errDbObjectInvalid when closed.
    void CheckOpen() const;
    // Raises errDbReadOnly when opened read-only.
    void CheckWritable() const;

    sqlite3* Handle() const { return db_; }
    const QString& Path() const { return path_; }
    bool ReadOnly() const { return readOnly_; }
    // A read-only connection whose file no other connection has changed since the open.
    bool UnchangedSinceOpen();
    bool Exclusive() const { return exclusive_; }
    // The rows the file's tables may hold now, as the bound of a run of a statement
    // counts them; -1 when not known.
    int64_t RowBound() const;

    // Statements of the engine itself may reach the engine's tables and pragmas; the
    // statements of callers may not. Hold an Internal while preparing and stepping them.
    class Internal {
    public:
        explicit Internal(const DbConnection& c) : c_(c) { ++c_.internal_; }
        ~Internal() { --c_.internal_; }

    private:
        const DbConnection& c_;
    };

    // A reused prepared statement of the engine, reset when the use ends.
    class Cached {
    public:
        Cached(DbConnection& c, const QString& sql);
        ~Cached();
        DbStatement& operator*() { return *st_; }
        DbStatement* operator->() { return st_; }

    private:
        DbStatement* st_;
        bool* busy_ = nullptr;
        DbStatement own_;  // when the reused one is busy
    };

    // The prepared statement of a caller's DbCommand (DbDatabase::Prepare): the
    // connection keeps the last few until it closes, so that a command prepared anew
    // for the same text (the highest entry number after each change) is not prepared
    // again. Commands of the same text share the statement; each run of one resets,
    // binds and ends it. Table statements raise errDbNotSupported.
    std::shared_ptr<DbStatement> CommandStatement(const QString& sql);

    // Runs one statement of the engine to its end.
    void Exec(const QString& sql, const std::vector<DbValue>& params = {});
    // The first column of the first row, or Null.
    DbValue Scalar(const QString& sql, const std::vector<DbValue>& params = {});
    // The same for a statement that passes over every page of the file or of a table
    // (the check of the structure, a count). Such a pass reuses no page: the file is
    // read in blocks (DbReadAhead.h), and outside a transaction only a small page
    // cache is kept for it, as the memory of the usual one, taken anew at each open,
    // would cost more than the reading.
    DbValue PassScalar(const QString& sql);
    // The row count of a table as counted beside the check of the open (a large file
    // opened read-only and checked in full): waits for the counting to get to the
    // table. False when there is none; the caller counts the table itself.
    bool CountedAhead(const QString& table, int64_t& count);

    // Before anything is written: open queries read their rows to the end, so that
    // they keep what they showed and no statement reads while the file changes.
    void BeforeWrite();

    // Transactions of callers (nested) and of the engine (savepoints).
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    int TransactionDepth() const { return transDepth_; }
    // One long run of writes (many thousand rows in one transaction) goes through a
    // rollback journal instead of the write-ahead log: each new page is written once,
    // into the file, instead of into the log and then again into the file. A crash
    // still rolls the unfinished transaction back. Only an exclusive writer outside a
    // transaction switches; off goes back to the log. True when the mode is as asked.
    bool SetDirectWrites(bool on);
    // For filling a new file that nobody sees yet, built under a work name and given
    // its name only when complete: the rollback journal stays in memory and no write
    // waits for the disk. A crash leaves a broken work file, which is cleared as a
    // stale one, never a broken file under its name; the caller writes the file
    // through to the disk before it gives it its name. Lasts until the
    // file is closed; only an exclusive writer outside a transaction switches. True
    // when set.
    bool SetWorkFileWrites();
    // Pages of the file that hold nothing, which a compaction would give back.
    int64_t FreePages();
    // A read transaction of the engine (DbReadScope): begun and released by name.
    // Releasing never raises.
    QString BeginReadScope();
    void EndReadScope(const QString& name) noexcept;
    class Savepoint {
    public:
        explicit Savepoint(DbConnection& c);
        ~Savepoint();
        void Commit();

    private:
        DbConnection& c_;
        QString name_;
        bool done_ = false;
    };

    // Table definitions read from the file, kept until the schema changes.
    const DbTableDef* FindTableDef(const QString& name);
    const DbTableDef& TableDef(const QString& name);  // errDbItemNotFound when missing
    void ForgetSchema();
    // How often written rows were taken back (a rollback of a transaction or of a
    // savepoint of the engine): what a caller learnt of the rows since may be wrong.
    int64_t Rollbacks() const { return rollbacks_; }

    void Register(DbCursor* cursor);
    void Unregister(DbCursor* cursor);

    // Every open connection of the process (the engine's workspace).
    static std::vector<std::shared_ptr<DbConnection>> OpenConnections();

    // Rows changed by the last statement of a caller.
    int64_t recordsAffected = 0;

private:
    DbConnection() = default;
    void Configure(bool exclusiveLocking);
    void Validate();
    DbValue BoundedCheck();
    DbHandleStamp CheckedFileStamp();
    void EnterWriteMode();
    void MeasureRows();
    static int Authorize(void* self, int action, const char* a1, const char* a2, const char*, const char*);

    sqlite3* db_ = nullptr;
    QString path_;
    bool readOnly_ = true;
    bool exclusive_ = false;
    bool walMode_ = false;
    bool directWrites_ = false;  // the log is left for a rollback journal (SetDirectWrites)
    bool whole_ = false;
    int64_t openDataVersion_ = -1;  // checked at the open (or made new): a clean close leaves it whole
    DbFileLock lock_;
    mutable int internal_ = 0;
    int transDepth_ = 0;
    int savepointSeq_ = 0;
    struct CacheEntry {
        std::unique_ptr<DbStatement> st;
        bool busy = false;
    };
    std::unordered_map<QString, CacheEntry> cache_;
    static constexpr size_t kKeptCommands = 32;
    std::unordered_map<QString, std::shared_ptr<DbStatement>> commands_;
    std::vector<DbCursor*> cursors_;
    int64_t schemaVersion_ = -1;
    int64_t rollbacks_ = 0;
    std::map<QString, DbTableDef> tables_;      // key: name in lower case
    std::unique_ptr<DbCountAhead> countAhead_;
    std::unique_ptr<DbStepBound> steps_;  // the bound of the runs of statements, while open  // the counting beside the check, while the file is open
};
