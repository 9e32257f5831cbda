#pragma once
// Every run of a statement (from its first step until it is done or reset) is held to
// a number of steps of SQLite's machine that follows the size of the file: a whole
// pass over a file of the engine's form takes a few steps per byte. A file that
// another program damages in place after the check of the open (inner pages that lead
// a walk over the same pages again and again) would otherwise keep a full read going
// without end. Steps are counted, not time, so a file gets the same answer on every
// machine.
#include <cstdint>

struct sqlite3;

// What a run may still take, counted in calls of the progress handler.
struct DbStepBudget {
    int64_t callsLeft = 0;
    bool hit = false;
};

// Installs on a connection the progress handler that charges the running statement.
void DbBoundSteps(sqlite3* db);

// The budget of one statement run on the connection's file: its size (the file and
// its write-ahead log) decides it, with a fixed part for small files.
DbStepBudget DbStatementBudget(sqlite3* db);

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

// While alive, statement runs that start take at most this many steps (a pass whose
// bound is tighter than a statement's, as the check of a file's structure).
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
