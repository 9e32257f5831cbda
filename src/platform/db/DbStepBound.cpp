#include "platform/db/DbStepBound.h"

#include <sqlite3.h>

#include <QByteArray>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The fixed part of every run, which no statement on a small file comes near (some
// tenths of a second of work).
constexpr int64_t kStatementFixedSteps = 20000000;
// Where the rows are not known: a whole pass over a file of the engine's form takes
// at most a few steps per byte (the check of the structure about four, a full read of
// a table fewer); a statement gets many times that.
constexpr int64_t kStatementStepsPerByte = 64;
// A statement of the engine and its callers takes some tens of steps for each row it
// passes over (a column each, the conditions, the sorting, a joined row by its key),
// once for the table and once for an index; each row of the file may take this many.
constexpr int64_t kStatementStepsPerRow = 1000;
// A row handed back to the caller counts as this many steps: a run can hand back
// about twice the rows of the file, besides the rows of its fixed part.
constexpr int64_t kStepsPerRowHandedBack = kStatementStepsPerRow / 2;
// The handler is called after this many steps, so that counting costs nothing.
constexpr int kStepsPerCall = 1000;
// Row counts beyond this are taken as unknown (a key far off in a changed file).
constexpr double kMostRows = 1e15;

thread_local DbStepBudget* tCharged = nullptr;
thread_local DbStepCap* tCap = nullptr;

// The size of one of the connection's files as SQLite sees it; 0 when it is not open.
int64_t SizeOf(sqlite3* db, int op) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", op, &file) != SQLITE_OK || !file || !file->pMethods) return 0;
    sqlite3_int64 size = 0;
    return file->pMethods->xFileSize(file, &size) == SQLITE_OK ? std::max<int64_t>(size, 0) : 0;
}

// Runs one statement of the measuring, each of its rows handed to take; false when it
// fails (the bound of its fixed part included).
template <class Take>
bool RunMeasure(sqlite3* db, const QByteArray& sql, Take&& take) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return false;
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, sqlite3_finalize);
    DbStepBudget budget;
    budget.limit = kStatementFixedSteps;
    const DbStepCharge charge(budget);
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) take(st.get());
    return rc == SQLITE_DONE;
}

// The name quoted as an SQL identifier.
QByteArray Quoted(const QByteArray& name) { return '"' + QByteArray(name).replace('"', "\"\"") + '"'; }

}  // namespace

DbStepBound::DbStepBound(sqlite3* db) : db_(db) {
    sqlite3_progress_handler(db, kStepsPerCall, &DbStepBound::Charge, this);
}

// The connection is closed before its bound goes: nothing is left to remove.
DbStepBound::~DbStepBound() = default;

void DbStepBound::MeasureRows() {
    rows_ = -1;
    std::vector<QByteArray> tables;
    if (!RunMeasure(db_, "SELECT name FROM sqlite_master WHERE type = 'table'", [&](sqlite3_stmt* st) {
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }))
        return;
    // The highest and lowest row id of each table (one lookup each) in one statement:
    // a table holds no more rows than the ids between them.
    QByteArray sql = "SELECT 0";
    for (const QByteArray& t : tables)
        sql += ", (SELECT max(rowid) FROM " + Quoted(t) + "), (SELECT min(rowid) FROM " + Quoted(t) + ")";
    double rows = double(tables.size());  // the table list itself
    bool ok = RunMeasure(db_, sql, [&](sqlite3_stmt* st) {
        for (int i = 1; i + 1 < sqlite3_column_count(st); i += 2) {
            if (sqlite3_column_type(st, i) == SQLITE_NULL) continue;  // an empty table
            rows += double(sqlite3_column_int64(st, i)) - double(sqlite3_column_int64(st, i + 1)) + 1;
        }
    });
    if (!ok || rows > kMostRows) return;
    rows_ = int64_t(rows);
    rowsChanges_ = sqlite3_total_changes64(db_);
    rowsBytes_ = FileBytes();
}

int64_t DbStepBound::FileBytes() const {
    // The log of a writer holds pages that are not in the file yet.
    return SizeOf(db_, SQLITE_FCNTL_FILE_POINTER) + SizeOf(db_, SQLITE_FCNTL_JOURNAL_POINTER);
}

int64_t DbStepBound::RowsNow() const {
    if (rows_ < 0) return -1;
    // Each change of the connection adds at most one row; a file grown by another
    // writer holds more rows in the measure of its growth.
    double rows = double(rows_ + sqlite3_total_changes64(db_) - rowsChanges_);
    const int64_t bytes = FileBytes();
    if (rowsBytes_ > 0 && bytes > rowsBytes_) rows *= double(bytes) / double(rowsBytes_);
    return rows > kMostRows ? -1 : int64_t(rows);
}

int64_t DbStepBound::RunSteps() {
    // The size is asked anew only when the file may have changed: a commit here or
    // elsewhere moves the data version, a change in an open transaction the count of
    // changes.
    unsigned version = 0;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_DATA_VERSION, &version);
    const int64_t changes = sqlite3_total_changes64(db_);
    if (version != pricedVersion_ || changes != pricedChanges_) {
        bytes_ = FileBytes();
        pricedVersion_ = version;
        pricedChanges_ = changes;
    }
    int64_t steps = kStatementFixedSteps + kStatementStepsPerByte * bytes_;
    if (rows_ >= 0) {
        double rows = double(rows_ + changes - rowsChanges_);
        if (rowsBytes_ > 0 && bytes_ > rowsBytes_) rows *= double(bytes_) / double(rowsBytes_);
        if (rows <= kMostRows) steps = std::min(steps, kStatementFixedSteps + int64_t(rows) * kStatementStepsPerRow);
    }
    if (tCap) steps = std::min(steps, tCap->Steps());
    return steps;
}

int DbStepBound::Charge(void* self) {
    DbStepBudget* b = tCharged;
    if (!b) return 0;
    b->spent += kStepsPerCall;
    if (b->limit < 0) b->limit = static_cast<DbStepBound*>(self)->RunSteps();
    if (b->spent <= b->limit) return 0;
    b->hit = true;
    return 1;  // stops the statement with SQLITE_INTERRUPT
}

void DbStepBound::ChargeRow(DbStepBudget& budget) { budget.spent += kStepsPerRowHandedBack; }

DbStepCharge::DbStepCharge(DbStepBudget& budget) : previous_(tCharged) { tCharged = &budget; }
DbStepCharge::~DbStepCharge() { tCharged = previous_; }

DbStepCap::DbStepCap(int64_t steps) : steps_(tCap ? std::min(steps, tCap->Steps()) : steps), previous_(tCap) {
    tCap = this;
}
DbStepCap::~DbStepCap() { tCap = previous_; }

void DbNoteStepBoundHit() {
    if (tCap) tCap->hit_ = true;
}
