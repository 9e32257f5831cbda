#include "platform/db/DbConnection.h"
#include "platform/db/DbFileDamage.h"
#include "platform/RegularFile.h"

#include "platform/db/DbCheckedFiles.h"
#include "platform/db/DbCompanions.h"
#include "platform/db/DbLockDown.h"
#include "platform/db/DbCountAhead.h"
#include "platform/db/DbCursor.h"
#include "platform/db/DbDdl.h"
#include "platform/db/DbError.h"
#include "platform/db/DbFileForm.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbReadAhead.h"
#include "platform/db/DbSchema.h"
#include "platform/db/DbStepBound.h"
#include "platform/db/DbValueMap.h"
#include "platform/db/DbWorkFiles.h"
#include "platform/RunTimeError.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<std::weak_ptr<DbConnection>>& Registry() {
    static std::vector<std::weak_ptr<DbConnection>> connections;
    return connections;
}

void Unlist(const DbConnection* c) {
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(),
                           [c](const std::weak_ptr<DbConnection>& w) {
                               auto s = w.lock();
                               return !s || s.get() == c;
                           }),
            r.end());
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// The page cache of a pass over a whole file (pages; a few of the blocks it is read in).
constexpr int kPassCachePages = 64;

// The bound of the check of a file's structure: a whole file of the engine's form
// takes at most about four steps per byte (a table of 255 short fields, each with its
// size check, every row checked), a small one some thousand steps besides.
constexpr int64_t kCheckStepsPerByte = 32;
constexpr int64_t kCheckFixedSteps = 1000000;

// Below this size a count takes about a millisecond: not worth a thread of its own.
constexpr qint64 kCountAheadBytes = 1 << 20;

// The SQLite header of the file carries the engine's application id (bytes 68 to 71,
// big-endian): only files of the engine are ever repaired by it.
bool HasEngineHeader(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(100);
    if (head.size() < 100 || !head.startsWith(QByteArrayLiteral("SQLite format 3"))) return false;
    const auto b = [&](int i) { return uint32_t(uint8_t(head[i])); };
    return int32_t(b(68) << 24 | b(69) << 16 | b(70) << 8 | b(71)) == kDbApplicationId;
}

// The header of a file that a writer left in write-ahead-log mode (bytes 18 and 19 are
// 2), while no log lies beside it: everything it holds is in the file. SQLite would
// make an empty log beside it even for a read-only open (and fail in a folder without
// write access), and the next open would turn the file back: a read-only open reads
// such a file as it stands instead. Writers of the engine hold the file's lock, so the
// file does not change meanwhile.
bool InLogModeWithoutLog(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(20);
    return head.size() == 20 && head.startsWith(QByteArrayLiteral("SQLite format 3")) && head[18] == 2 &&
           head[19] == 2 && !QFileInfo::exists(path + QStringLiteral("-wal"));
}

// The name under which SQLite opens a file as unchanging.
QByteArray ImmutableUri(const QString& path) {
    return "file:" + Native(QFileInfo(path).absoluteFilePath()).toPercentEncoding("/") + "?immutable=1";
}

// A file that may be opened: a regular file (a pipe or device would block or mislead).
void CheckRegularFile(const QString& path) {
    if (!IsRegularFile(path)) RaiseError(errDbCannotOpen, path);
}

// Nothing but regular files of their own beside it: checked before SQLite opens
// anything, since SQLite reads a journal it finds (and waits on a pipe) at its first
// read, and a failed open must leave the file as it was.
void CheckCompanions(const QString& path) {
    const QString stray = DbStrayCompanion(path);
    if (!stray.isEmpty()) RaiseError(errDbCannotOpen, DbStrayCompanionDetail(stray));
}

// Writing needs the file to be writable and not write-protected (no write permission
// bit at all, which holds even for a privileged user), and the folder to take the
// engine's journal.
void CheckWritableFile(const QString& path) {
    struct stat st {};
    const QByteArray name = Native(path);
    if (::stat(name.constData(), &st) != 0) RaiseError(errDbCannotOpen, path);
    if (::access(name.constData(), W_OK) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        RaiseError(errDbExclusiveLocked, QStringLiteral("write-protected: ") + path);
    const QByteArray folder = Native(QFileInfo(path).absolutePath());
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        RaiseError(errDbExclusiveLocked, QStringLiteral("folder not writable: ") + path);
}

// A writer that ended without closing (a crash) leaves its log or journal beside the
// file. While nobody else has the file open, a short writable connection takes the
// log back into the file (or rolls an unfinished change back), so that the file opens
// in every mode again, read-only ones included. Without the right to write, the file
// is left as it is.
void RecoverCrashRemnants(const QString& path, DbFileLock& lock, bool exclusive) {
    const QString wal = path + QStringLiteral("-wal"), journal = path + QStringLiteral("-journal");
    if (!QFileInfo::exists(wal) && !(QFileInfo::exists(journal) && QFileInfo(journal).size() > 0)) return;
    const QByteArray name = Native(path);
    struct stat st {};
    const bool mayWrite = ::stat(name.constData(), &st) == 0 && ::access(name.constData(), W_OK) == 0 &&
                          (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
                          ::access(Native(QFileInfo(path).absolutePath()).constData(), W_OK | X_OK) == 0;
    if (!HasEngineHeader(path)) return;
    // Without the right to write, the log can neither be taken back nor read through
    // (SQLite would need to write beside the file): the user lacks the permission.
    if (!mayWrite) {
        if (QFileInfo::exists(wal))
            RaiseError(errDbExclusiveLocked, QStringLiteral("log of an unfinished write, no write access: ") + path);
        return;
    }
    if (!exclusive && !lock.TryExclusive()) return;  // another open keeps its log in use
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, DbReadAheadVfs()) ==
        SQLITE_OK) {
        sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
    if (!QFileInfo::exists(wal)) QFile::remove(path + QStringLiteral("-shm"));
    if (!exclusive) lock.BackToShared();
}

// length(x) of the connection: the characters of the whole text. SQLite's own stops
// at the first NUL character, so a check of a text field's size would let a longer
// text with a NUL in it pass. Blobs count their bytes, other values their text.
void FullLength(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value* v = argv[0];
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: sqlite3_result_null(ctx); return;
        case SQLITE_BLOB: sqlite3_result_int64(ctx, sqlite3_value_bytes(v)); return;
        default: break;
    }
    const auto* p = sqlite3_value_text(v);
    const int n = sqlite3_value_bytes(v);
    int64_t chars = 0;
    for (int i = 0; i < n; ++i)
        if ((p[i] & 0xC0) != 0x80) ++chars;  // every byte but the continuation bytes of UTF-8
    sqlite3_result_int64(ctx, chars);
}

}  // namespace

// ---------------------------------------------------------------------------
// Opening and closing.

std::shared_ptr<DbConnection> DbConnection::Open(const QString& path, bool exclusive, bool readOnly) {
    CheckRegularFile(path);
    CheckCompanions(path);
    if (!readOnly) CheckWritableFile(path);
    DbFileLock lock = DbFileLock::Take(path, exclusive);
    RecoverCrashRemnants(path, lock, exclusive);
    // With the file held, no compaction of it runs anywhere: its work files are left
    // over from one that was killed.
    DbClearStaleWorkFiles(path);

    std::shared_ptr<DbConnection> c(new DbConnection);
    c->path_ = path;
    c->readOnly_ = readOnly;
    c->exclusive_ = exclusive;
    c->lock_ = std::move(lock);
    const bool asItStands = readOnly && InLogModeWithoutLog(path);
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX |
                      SQLITE_OPEN_EXRESCODE | (asItStands ? SQLITE_OPEN_URI : 0);
    const QByteArray openName = asItStands ? ImmutableUri(path) : Native(path);
    int rc = sqlite3_open_v2(openName.constData(), &c->db_, flags, DbReadAheadVfs());
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(c->db_);
        c->db_ = nullptr;
        RaiseError(errDbCannotOpen, path);
    }
    try {
        // SQLite quietly falls back to read-only when it cannot write; callers must
        // learn that writing was refused.
        if (!readOnly && sqlite3_db_readonly(c->db_, "main") == 1)
            RaiseError(errDbExclusiveLocked, QStringLiteral("write-protected: ") + path);
        // The check of a file not known whole reads all of it; the tables of a large
        // one are counted beside it, for a reader that asks for a count while the file
        // is open. A failed check ends the counting unheard.
        std::unique_ptr<DbCountAhead> ahead;
        if (readOnly && QFileInfo(path).size() >= kCountAheadBytes && !DbKnownWhole(path)) {
            try {
                ahead = std::make_unique<DbCountAhead>(openName, flags);
            } catch (const std::system_error&) {
                // No thread to be had: the tables are counted when asked for.
            }
        }
        c->Configure(exclusive);
        c->Validate();
        c->MeasureRows();
        c->countAhead_ = std::move(ahead);
        if (!readOnly) c->EnterWriteMode();
    } catch (const RunTimeError& e) {
        c->Close();
        int number = e.number() == errDbLocked ? int(errDbFileInUse) : e.number();
        // A read-only open that SQLite could only make by writing (an unfinished change
        // to take back) lacks the permission.
        if (number == errDbReadOnly) number = errDbExclusiveLocked;
        if (number == errDbNotADatabase && DbDamageOf(path) == DbFileDamage::OldEngine)
            RaiseError(number, QStringLiteral("file of the original Windows database engine: ") + path);
        RaiseError(number, e.detail());
    }
    Registry().push_back(c);
    return c;
}

std::shared_ptr<DbConnection> DbConnection::Create(const QString& path) {
    struct stat st {};
    if (::lstat(Native(path).constData(), &st) == 0) RaiseError(errDbDatabaseExists, path);
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) RaiseError(errDbInvalidPath, path);
    CheckCompanions(path);

    std::shared_ptr<DbConnection> c(new DbConnection);
    c->path_ = path;
    c->readOnly_ = false;
    c->exclusive_ = true;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    const int rc = sqlite3_open_v2(Native(path).constData(), &c->db_, flags, DbReadAheadVfs());
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(c->db_);
        c->db_ = nullptr;
        QFile::remove(path);
        RaiseError(rc == SQLITE_CANTOPEN ? errDbInvalidPath : DbErrorNumber(rc, QString()), path);
    }
    try {
        c->lock_ = DbFileLock::Take(path, true);
        c->Configure(true);
        c->EnterWriteMode();
        Internal in(*c);
        Savepoint sp(*c);
        c->Exec(QStringLiteral("PRAGMA application_id = %1").arg(kDbApplicationId));
        c->Exec(QStringLiteral("PRAGMA user_version = %1").arg(kDbFormatVersion));
        c->Exec(DbPropertiesTableSql());
        sp.Commit();
        c->MeasureRows();
        c->whole_ = true;
    } catch (...) {
        c->Close();
        QFile::remove(path);
        throw;
    }
    Registry().push_back(c);
    return c;
}

void DbConnection::Configure(bool exclusiveLocking) {
    sqlite3_extended_result_codes(db_, 1);
    DbLockDown(db_);
    steps_ = std::make_unique<DbStepBound>(db_);
    sqlite3_create_function(db_, "length", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                            &FullLength, nullptr, nullptr);
    DbRegisterValueMap(db_);
    sqlite3_set_authorizer(db_, &DbConnection::Authorize, this);
    // An exclusive open keeps its locks for as long as it is open; a shared one waits
    // a moment for a writer of another program.
    sqlite3_busy_timeout(db_, exclusiveLocking ? 0 : 2000);
    Internal in(*this);
    if (exclusiveLocking) Exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
}

// Refuses a file that is not a vocabulary database: random bytes, an empty file, a
// file of another program (SQLite or not), a file of a later layout, a file of the
// engine changed outside it or cut short.
void DbConnection::Validate() {
    DbCheckWholePages(path_);
    Internal in(*this);
    const DbValue appId = Scalar(QStringLiteral("PRAGMA application_id"));
    if (!appId.isInteger() || appId.asInteger() != kDbApplicationId)
        RaiseError(errDbNotADatabase, QStringLiteral("not a vocabulary database: ") + path_);
    const DbValue version = Scalar(QStringLiteral("PRAGMA user_version"));
    if (!version.isInteger() || version.asInteger() < 1 || version.asInteger() > kDbFormatVersion)
        RaiseError(errDbNotADatabase, QStringLiteral("unknown layout version: ") + path_);
    // A damaged page structure (a page reached twice, a cell out of its page) would
    // make reads fail late, or walk the same pages over and over for ever. The check
    // of the structure is a pass over the whole file; a file this process checked or
    // closed cleanly, unchanged since, is not checked again.
    const bool known = DbKnownWhole(path_);
    // The file checked is the one held open: stamped from its handle, so that a file
    // put in its place during the check is not taken for it.
    const DbHandleStamp before = CheckedFileStamp();
    if (!known) {
        const DbValue check = BoundedCheck();
        if (!check.isText() || check.asText() != QLatin1String("ok"))
            RaiseError(errDbCorrupt, QStringLiteral("damaged: ") + path_);
    }
    // Nor is its form checked again when it passed in this run and the file held open
    // is the one at the path, unchanged since (a reload of a file just closed).
    if (!known || !before.valid || !DbKnownForm(path_)) DbCheckFileForm(*this);
    if (!readOnly_) {
        DbForgetWhole(path_);  // until the writer closes cleanly
    } else {
        if (!known) DbRememberChecked(lock_.Handle(), before);
        DbRememberForm(path_);
    }
    whole_ = true;
    openDataVersion_ = Scalar(QStringLiteral("PRAGMA data_version")).asInteger();
}

// The rows the checked file holds at most, which bound every later run of a statement
// on it (DbStepBound.h).
void DbConnection::MeasureRows() {
    Internal in(*this);
    steps_->MeasureRows();
}

int64_t DbConnection::RowBound() const { return steps_ ? steps_->RowsNow() : -1; }

// The check of the structure, stopped when it runs longer than any whole file of its
// size needs: a file changed in place while it is checked (by another program, a
// copy over it) can lead the check round and round its pages without end. The steps
// of SQLite's machine are counted, not the time, so that a file gets the same answer
// on every machine; a check stopped so refuses the file as damaged.
DbValue DbConnection::BoundedCheck() {
    Internal in(*this);
    const int64_t bytes = Scalar(QStringLiteral("PRAGMA page_count")).asInteger() *
                          Scalar(QStringLiteral("PRAGMA page_size")).asInteger();
    DbStepCap cap(kCheckFixedSteps + kCheckStepsPerByte * std::max<int64_t>(bytes, 0));
    try {
        return PassScalar(QStringLiteral("PRAGMA quick_check(1)"));
    } catch (const RunTimeError&) {
        if (cap.Hit()) RaiseError(errDbCorrupt, QStringLiteral("damaged or changed while it was checked: ") + path_);
        throw;
    }
}

// The stamp of the locked file when it is the one SQLite reads: the lock's handle
// and SQLite's were opened by name one after the other, so both must still be the
// file at the path. Not valid otherwise.
DbHandleStamp DbConnection::CheckedFileStamp() {
    const DbHandleStamp lock = DbStampOfHandle(lock_.Handle());
    struct stat st {};
    int moved = 1;
    if (!lock.valid || ::stat(Native(path_).constData(), &st) != 0 || uint64_t(st.st_dev) != lock.dev ||
        uint64_t(st.st_ino) != lock.ino ||
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved != 0)
        return {};
    return lock;
}

bool DbConnection::UnchangedSinceOpen() {
    if (!db_ || !readOnly_ || !whole_) return false;
    Internal in(*this);
    return Scalar(QStringLiteral("PRAGMA data_version")).asInteger() == openDataVersion_;
}

// Writing uses a write-ahead log with the lock held for the whole open: each change
// is safe against a crash of the program without waiting for the disk each time. An
// exclusive open takes the file's write lock at once, so a second open fails now.
void DbConnection::EnterWriteMode() {
    Internal in(*this);
    if (exclusive_) {
        const DbValue mode = Scalar(QStringLiteral("PRAGMA journal_mode = WAL"));
        walMode_ = mode.isText() && mode.asText().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
        // With the log, a commit need not wait for the disk; without one (a file system
        // that cannot keep it) every commit does.
        Exec(walMode_ ? QStringLiteral("PRAGMA synchronous = NORMAL") : QStringLiteral("PRAGMA synchronous = FULL"));
        Exec(QStringLiteral("BEGIN EXCLUSIVE"));
        Exec(QStringLiteral("COMMIT"));
    }
}

bool DbConnection::SetDirectWrites(bool on) {
    CheckOpen();
    if (on == directWrites_) return true;
    if (readOnly_ || !exclusive_ || transDepth_ > 0 || !sqlite3_get_autocommit(db_)) return false;
    if (on && !walMode_) return false;  // already without a log
    Internal in(*this);
    auto isMode = [](const DbValue& mode, const char* name) {
        return mode.isText() && mode.asText().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (on) {
        if (!isMode(Scalar(QStringLiteral("PRAGMA journal_mode = DELETE")), "delete")) return false;
        walMode_ = false;
        directWrites_ = true;
        Exec(QStringLiteral("PRAGMA synchronous = FULL"));
        return true;
    }
    walMode_ = isMode(Scalar(QStringLiteral("PRAGMA journal_mode = WAL")), "wal");
    directWrites_ = false;
    Exec(walMode_ ? QStringLiteral("PRAGMA synchronous = NORMAL") : QStringLiteral("PRAGMA synchronous = FULL"));
    return true;
}

bool DbConnection::SetWorkFileWrites() {
    CheckOpen();
    if (readOnly_ || !exclusive_ || transDepth_ > 0 || !sqlite3_get_autocommit(db_)) return false;
    Internal in(*this);
    const DbValue mode = Scalar(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    if (!mode.isText() || mode.asText().compare(QLatin1String("memory"), Qt::CaseInsensitive) != 0) return false;
    walMode_ = false;
    directWrites_ = true;  // no log to go back to before the close
    Exec(QStringLiteral("PRAGMA synchronous = OFF"));
    return true;
}

int64_t DbConnection::FreePages() {
    CheckOpen();
    Internal in(*this);
    const DbValue pages = Scalar(QStringLiteral("PRAGMA freelist_count"));
    return pages.isInteger() ? pages.asInteger() : 0;
}

DbConnection::~DbConnection() { Close(); }

void DbConnection::Close() {
    countAhead_.reset();  // it reads the file: it ends before the lock is given up
    if (!db_) {
        lock_.Release();
        return;
    }
    const std::vector<DbCursor*> cursors = cursors_;
    for (DbCursor* cur : cursors) cur->Invalidate();
    cursors_.clear();
    cache_.clear();
    commands_.clear();
    {
        Internal in(*this);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // Leave one self-contained file behind: the log goes back into the file.
        if (walMode_) sqlite3_exec(db_, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    }
    // A statement a caller still holds is never stepped again: the bound goes with
    // the connection.
    sqlite3_progress_handler(db_, 0, nullptr, nullptr);
    const int rc = sqlite3_close_v2(db_);
    db_ = nullptr;
    steps_.reset();
    transDepth_ = 0;
    directWrites_ = false;
    tables_.clear();
    // A writer that leaves one self-contained file behind leaves it whole.
    if (whole_ && !readOnly_ && rc == SQLITE_OK && !QFileInfo::exists(path_ + QStringLiteral("-wal")) &&
        QFileInfo(path_ + QStringLiteral("-journal")).size() == 0)
        DbRememberClosed(path_);
    lock_.Release();
    Unlist(this);
}

DbFileLock DbConnection::CloseKeepingLock() {
    DbFileLock lock = std::move(lock_);
    Close();
    return lock;
}

void DbConnection::CheckOpen() const {
    if (!db_) RaiseError(errDbObjectInvalid, QStringLiteral("database is closed"));
}

void DbConnection::CheckWritable() const {
    CheckOpen();
    if (readOnly_) RaiseError(errDbReadOnly, path_);
}

std::vector<std::shared_ptr<DbConnection>> DbConnection::OpenConnections() {
    std::vector<std::shared_ptr<DbConnection>> out;
    for (const auto& w : Registry())
        if (auto c = w.lock(); c && c->IsOpen()) out.push_back(c);
    return out;
}

// ---------------------------------------------------------------------------
// The guard of the engine's tables.

int DbConnection::Authorize(void* self, int action, const char* a1, const char* a2, const char*, const char*) {
    auto* c = static_cast<DbConnection*>(self);
    if (c->internal_ > 0) return SQLITE_OK;
    // Callers read and change rows. Tables and indexes change through the engine (which
    // parses the table statements of callers and writes them in its own form), and so
    // do transactions; pragmas, attached files, views and triggers are not for callers.
    switch (action) {
        case SQLITE_SELECT:
        case SQLITE_FUNCTION:
        case SQLITE_RECURSIVE: return SQLITE_OK;
        case SQLITE_READ:
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE: break;
        default: return SQLITE_DENY;
    }
    // The engine's properties and SQLite's own tables (table list, counters: entry
    // numbers must never come back) are out of reach.
    if (!a1) return SQLITE_OK;
    const QString table = QString::fromUtf8(a1);
    if (DbIsReservedTableName(table)) {
        DbNoteDenial(0);
        return SQLITE_DENY;
    }
    // A counter is given by the engine and never changed afterwards.
    if (action == SQLITE_UPDATE && a2) {
        int autoIncrement = 0;
        if (sqlite3_table_column_metadata(c->db_, "main", a1, a2, nullptr, nullptr, nullptr, nullptr, &autoIncrement) ==
                SQLITE_OK &&
            autoIncrement) {
            DbNoteDenial(errDbFieldNotUpdatable);
            return SQLITE_DENY;
        }
    }
    return SQLITE_OK;
}

// ---------------------------------------------------------------------------
// Statements of the engine.

DbConnection::Cached::Cached(DbConnection& c, const QString& sql) {
    c.CheckOpen();
    CacheEntry& e = c.cache_[sql];
    if (!e.st) e.st = std::make_unique<DbStatement>(c.db_, sql, true);
    if (e.busy) {
        own_ = DbStatement(c.db_, sql);
        st_ = &own_;
    } else {
        e.busy = true;
        busy_ = &e.busy;
        st_ = e.st.get();
    }
}

DbConnection::Cached::~Cached() {
    if (st_->IsValid()) st_->Reset();
    if (busy_) *busy_ = false;
}

std::shared_ptr<DbStatement> DbConnection::CommandStatement(const QString& sql) {
    CheckOpen();
    // A statement prepared while the engine reaches its own tables must not serve a
    // caller: it is made for this use only.
    if (internal_ > 0) return std::make_shared<DbStatement>(db_, sql);
    if (const auto it = commands_.find(sql); it != commands_.end()) return it->second;
    // Table statements change the engine's own tables too; they go through Execute.
    if (DbParseDdl(sql).kind != DbDdlStatement::Other) RaiseError(errDbNotSupported, sql);
    auto st = std::make_shared<DbStatement>(db_, sql, true);
    if (commands_.size() >= kKeptCommands) commands_.clear();
    commands_.emplace(sql, st);
    return st;
}

void DbConnection::Exec(const QString& sql, const std::vector<DbValue>& params) {
    CheckOpen();
    DbStatement st(db_, sql);
    st.BindAll(params);
    st.Run();
}

DbValue DbConnection::PassScalar(const QString& sql) {
    // Outside a transaction no changed page waits in the cache: it is made small for
    // the pass and set back after it, also when the pass fails.
    struct CacheSize {
        DbConnection* c = nullptr;
        int64_t pages = 0;
        ~CacheSize() {
            if (!c) return;
            Internal in(*c);
            // Setting the size allocates nothing: it cannot fail on an open connection.
            sqlite3_exec(c->db_, ("PRAGMA cache_size = " + QByteArray::number(qint64(pages))).constData(), nullptr,
                         nullptr, nullptr);
        }
    } restore;
    if (sqlite3_get_autocommit(db_) != 0) {
        Internal in(*this);
        restore.pages = Scalar(QStringLiteral("PRAGMA cache_size")).asInteger();
        Exec(QStringLiteral("PRAGMA cache_size = %1").arg(kPassCachePages));
        restore.c = this;
    }
    DbReadAhead blocks(db_);
    return Scalar(sql);
}

bool DbConnection::CountedAhead(const QString& table, int64_t& count) {
    return countAhead_ && countAhead_->Count(table, count);
}

DbValue DbConnection::Scalar(const QString& sql, const std::vector<DbValue>& params) {
    Cached st(*this, sql);
    st->BindAll(params);
    return st->Step() ? st->Column(0) : DbValue();
}

void DbConnection::BeforeWrite() {
    CheckWritable();
    const std::vector<DbCursor*> cursors = cursors_;
    for (DbCursor* cur : cursors) cur->Detach();
}

// ---------------------------------------------------------------------------
// Transactions.

void DbConnection::BeginTrans() {
    CheckOpen();
    Internal in(*this);
    Exec(QStringLiteral("SAVEPOINT \"trans%1\"").arg(transDepth_ + 1));
    ++transDepth_;
}

void DbConnection::CommitTrans() {
    CheckOpen();
    if (transDepth_ == 0) RaiseError(errDbNoTransaction);
    Internal in(*this);
    Exec(QStringLiteral("RELEASE \"trans%1\"").arg(transDepth_));
    --transDepth_;
}

void DbConnection::Rollback() {
    CheckOpen();
    if (transDepth_ == 0) RaiseError(errDbNoTransaction);
    for (DbCursor* cur : std::vector<DbCursor*>(cursors_)) cur->Detach();
    Internal in(*this);
    Exec(QStringLiteral("ROLLBACK TO \"trans%1\"").arg(transDepth_));
    Exec(QStringLiteral("RELEASE \"trans%1\"").arg(transDepth_));
    --transDepth_;
    ++rollbacks_;
    ForgetSchema();
}

QString DbConnection::BeginReadScope() {
    const QString name = QStringLiteral("\"read%1\"").arg(++savepointSeq_);
    Internal in(*this);
    Exec(QStringLiteral("SAVEPOINT ") + name);
    return name;
}

void DbConnection::EndReadScope(const QString& name) noexcept {
    if (!db_) return;
    Internal in(*this);
    sqlite3_exec(db_, (QStringLiteral("RELEASE ") + name).toUtf8().constData(), nullptr, nullptr, nullptr);
}

DbConnection::Savepoint::Savepoint(DbConnection& c) : c_(c) {
    name_ = QStringLiteral("\"engine%1\"").arg(++c.savepointSeq_);
    Internal in(c_);
    c_.Exec(QStringLiteral("SAVEPOINT ") + name_);
}

void DbConnection::Savepoint::Commit() {
    Internal in(c_);
    c_.Exec(QStringLiteral("RELEASE ") + name_);
    done_ = true;
}

DbConnection::Savepoint::~Savepoint() {
    if (done_ || !c_.IsOpen()) return;
    Internal in(c_);
    for (DbCursor* cur : std::vector<DbCursor*>(c_.cursors_)) cur->Detach();
    const QByteArray rollback =
        (QStringLiteral("ROLLBACK TO ") + name_ + QStringLiteral("; RELEASE ") + name_).toUtf8();
    sqlite3_exec(c_.db_, rollback.constData(), nullptr, nullptr, nullptr);
    ++c_.rollbacks_;
    c_.ForgetSchema();
}

// ---------------------------------------------------------------------------
// Table definitions.

const DbTableDef* DbConnection::FindTableDef(const QString& name) {
    CheckOpen();
    int64_t version;
    {
        Internal in(*this);
        version = Scalar(QStringLiteral("PRAGMA schema_version")).asInteger();
    }
    if (version != schemaVersion_) {
        tables_.clear();
        schemaVersion_ = version;
    }
    const QString key = name.toLower();
    auto it = tables_.find(key);
    if (it == tables_.end()) {
        DbTableDef def;
        if (!DbLoadTableDef(*this, name, def)) return nullptr;
        it = tables_.emplace(key, std::move(def)).first;
    }
    return &it->second;
}

const DbTableDef& DbConnection::TableDef(const QString& name) {
    const DbTableDef* def = FindTableDef(name);
    if (!def) RaiseError(errDbItemNotFound, name);
    return *def;
}

void DbConnection::ForgetSchema() {
    tables_.clear();
    schemaVersion_ = -1;
}

void DbConnection::Register(DbCursor* cursor) { cursors_.push_back(cursor); }

void DbConnection::Unregister(DbCursor* cursor) {
    cursors_.erase(std::remove(cursors_.begin(), cursors_.end(), cursor), cursors_.end());
}
