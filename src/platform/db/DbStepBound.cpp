#include "platform/db/DbStepBound.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

// A whole pass over a file of the engine's form takes at most a few steps per byte
// (the check of the structure about four, a full read of a table fewer); a
// statement gets many times that, and a fixed part that no statement on a small
// file comes near (some tenths of a second of work).
constexpr int64_t kStatementStepsPerByte = 64;
constexpr int64_t kStatementFixedSteps = 20000000;
// The handler is called after this many steps, so that counting costs nothing.
constexpr int kStepsPerCall = 1000;

thread_local DbStepBudget* tCharged = nullptr;
thread_local DbStepCap* tCap = nullptr;

int ChargeSteps(void*) {
    DbStepBudget* b = tCharged;
    if (!b || --b->callsLeft >= 0) return 0;
    b->hit = true;
    return 1;  // stops the statement with SQLITE_INTERRUPT
}

// The size of one of the connection's files as SQLite sees it; 0 when it is not open.
int64_t FileBytes(sqlite3* db, int op) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", op, &file) != SQLITE_OK || !file || !file->pMethods) return 0;
    sqlite3_int64 size = 0;
    return file->pMethods->xFileSize(file, &size) == SQLITE_OK ? std::max<int64_t>(size, 0) : 0;
}

}  // namespace

void DbBoundSteps(sqlite3* db) { sqlite3_progress_handler(db, kStepsPerCall, &ChargeSteps, nullptr); }

DbStepBudget DbStatementBudget(sqlite3* db) {
    // The log of a writer holds pages that are not in the file yet.
    const int64_t bytes = FileBytes(db, SQLITE_FCNTL_FILE_POINTER) + FileBytes(db, SQLITE_FCNTL_JOURNAL_POINTER);
    int64_t steps = kStatementFixedSteps + kStatementStepsPerByte * bytes;
    if (tCap) steps = std::min(steps, tCap->Steps());
    return DbStepBudget{steps / kStepsPerCall, false};
}

DbStepCharge::DbStepCharge(DbStepBudget& budget) : previous_(tCharged) { tCharged = &budget; }
DbStepCharge::~DbStepCharge() { tCharged = previous_; }

DbStepCap::DbStepCap(int64_t steps) : steps_(tCap ? std::min(steps, tCap->Steps()) : steps), previous_(tCap) {
    tCap = this;
}
DbStepCap::~DbStepCap() { tCap = previous_; }

void DbNoteStepBoundHit() {
    if (tCap) tCap->hit_ = true;
}
