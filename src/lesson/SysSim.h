#pragma once
// The simulation of a learning or tutor system: a long run of queries with the
// system in use and a fixed share of wrong answers, which gives per
// box how many entries wait in it on average once the run has settled. The box
// chart draws these numbers as card stacks.
#include "core/settings/SysRec.h"

#include <array>
#include <cstdint>
#include <vector>

class PictureBox;

// What a run gives: the mean number of entries waiting in each box (1 .. n) and
// the number of queries.
struct SysSimResult {
    std::array<float, 17> boxAvg{};
    int32_t steps = 0;
};

// Runs the simulation for sys, a system of the kind, with share percent wrong
// answers; for a tutor system (kind 1) a delay counts lessons of lessonSize
// queries. The same system and share give the same result again: the random
// tables are made anew only for another share. Another kind than 0 or 1 gives an
// empty result.
SysSimResult SimulateSys(const SysRec& sys, int kind, float share, float lessonSize);

// Sets the picture's tooltip to what the simulated chart shows.
void ShowSimTip(int kind, PictureBox* pic, float share, float lessonSize);

// --- Parts of the run, open for tests ---

// The answer table of the last share: element i (1 .. 100) is true for a right answer.
const std::array<bool, 101>& SimAnswerTable();

// The schedule of a run: cell p (from 1) holds the box of the entry due at query
// position p, 0 for none; positions after Last count as empty.
struct SimSchedule {
    std::vector<int32_t> Cells = std::vector<int32_t>(1);  // index 0 unused
    int32_t Last = 0;                                      // E, the last used position
};
// Schedules an entry of box b that waits d queries (d > 0) from position p, with a
// jitter draw in [0, 1) and its direction (later when true). Returns the position.
int32_t SimScheduleEntry(SimSchedule& schedule, int32_t p, int32_t d, float jitter, bool later, int32_t b);
