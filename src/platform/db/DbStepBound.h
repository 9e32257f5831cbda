#pragma once
// Every run of a statement (from its first step until it is done or reset) is held to
// a number of steps of SQLite's machine. A file that another program damages in place
// after the check of the open (inner pages that lead a walk over the same pages again
// and again) would otherwise keep a full read going without end. Steps are counted,
// not time, so a file gets the same answer on every machine.
//
// A whole pass over a table takes some steps per row it holds, so a run may take a
// fixed part plus a number of steps for each row that the file's tables can hold: the
// rows are measured once per connection (the span of each table's row ids, two short
// lookups a table) and followed by the connection's own changes and by the growth of
// the file. Where the rows are not known, the size of the file decides, at a few steps
// per byte. Each row a run hands back is charged too, since a caller works on it: a
// read that the damage leads round and round ends after about as many rows as the
// file holds, not after as many as the steps allow.
//
// A run is priced only when it reaches the first thousand steps; the size of the file
// is asked once for each state of the file, not once for each statement.
#include <cstdint>

struct sqlite3;

// What a run has taken and may take.
struct DbStepBudget {
    int64_t spent = 0;   // steps counted so far, rows handed back included
    int64_t limit = -1;  // -1 until the run is priced
    bool hit = false;
};

// The bound of the runs of one connection: installs the progress handler that charges
// the running statement. Lives as long as the connection and no longer.
class DbStepBound {
public:
    explicit DbStepBound(sqlite3* db);
    ~DbStepBound();
    DbStepBound(const DbStepBound&) = delete;
    DbStepBound& operator=(const DbStepBound&) = delete;

    // Measures the rows that the file's tables hold at most (the file must be readable
    // without restriction: call it as the engine, outside any run). A file whose rows
    // cannot be measured is bounded by its size.
    void MeasureRows();
    // The rows the tables may hold now, -1 when not known (tests).
    int64_t RowsNow() const;

    // A row that a run hands back: charged to the run.
    static void ChargeRow(DbStepBudget& budget);

private:
    static int Charge(void* self);
    int64_t RunSteps();
    int64_t FileBytes() const;

    sqlite3* db_;
    int64_t rows_ = -1;         // measured
    int64_t rowsChanges_ = 0;   // the connection's changes when measured
    int64_t rowsBytes_ = 0;     // the file's size when measured
    unsigned pricedVersion_ = 0;
    int64_t pricedChanges_ = -1;
    int64_t bytes_ = 0;  // of the file and its log, for the state priced
};

// While alive, steps of the connection's statements are charged to the budget; scopes
// nest (the one inside charges until it ends).
class DbStepCharge {
public:
    explicit DbStepCharge(DbStepBudget& budget);
    ~DbStepCharge();
    DbStepCharge(const DbStepCharge&) = delete;
    DbStepCharge& operator=(const DbStepCharge&) = delete;

private:
    DbStepBudget* previous_;
};

// While alive, statement runs that are priced take at most this many steps (a pass
// whose bound is tighter than a statement's, as the check of a file's structure).
class DbStepCap {
public:
    explicit DbStepCap(int64_t steps);
    ~DbStepCap();
    DbStepCap(const DbStepCap&) = delete;
    DbStepCap& operator=(const DbStepCap&) = delete;
    // A run under this cap was stopped at its bound.
    bool Hit() const { return hit_; }
    int64_t Steps() const { return steps_; }

private:
    friend void DbNoteStepBoundHit();
    int64_t steps_;
    bool hit_ = false;
    DbStepCap* previous_;
};

// Called when a run was stopped at its bound: the innermost cap learns of it.
void DbNoteStepBoundHit();
