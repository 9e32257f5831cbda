#pragma once
// Time keeping of the query lesson: the answer time booked per entry, the pause
// that stops the window's timers and shifts its running stamps by the paused
// time, and the automatic save of the lesson every few minutes.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QTimer;
struct LearnClock;
struct Lesson;
class RelaxBreak;
struct UnitFileState;

// Typing time of the current entry in seconds (each key adds the gap since the
// previous one, at most 0.6 s) and the stamp of the last key (seconds -1: no key
// yet); reset with each entry.
struct KeyClock {
    float time = 0;
    int32_t lastDay = 0;
    float lastSeconds = -1;
};

// Adds the time spent on the current entry (learning time less the typing time
// keyTime, 0 to 60 s) to the lesson's answer time and to its CurEntry, in hundredths.
void TimeAdd(Lesson& lesson, float keyTime);

// A running stamp of the window that a pause moves on: day and seconds.
struct StampRef {
    int32_t* day;
    float* seconds;
};

// What a pause keeps: the window's timers (tmrBreak, tmrExam, tmrSuper) and their
// Enabled states, whether the learning clock was paused already, and when the
// pause began.
struct QueryPause {
    std::array<QTimer*, 3> timers{};
    std::array<bool, 3> wasEnabled{};
    bool clockWasPaused = false;
    int32_t pauseDay = 0;
    float pauseSeconds = 0;
};

// Stops the timers and the lesson's learning clock and notes the start of the pause.
void PauseTimers(QueryPause& p, LearnClock& clock);
// Shifts the running stamps later by the paused time when the pause began today
// or yesterday (a longer pause shifts nothing): the last break, the last key (of
// keys, when given), the start of the time limit and the stamps given
// (Superlearning's). Then restores the timers and the lesson's learning clock (the
// one PauseTimers was given). The stamp of the last autosave stays.
void ResumeTimers(QueryPause& p, Lesson& lesson, RelaxBreak* relax, KeyClock* keys,
                  const std::vector<StampRef>& stamps);

// The Tutorium's saver, once the Tutorium exists; none: nothing to save.
extern std::function<void()> gSaveTutoriumHook;

// Saves the lesson now to UnitFile with what state names (nothing when the lesson
// has no file name), the Tutorium for a Tutorium lesson, and the per-file data;
// the autosave stamp becomes now. True when the lesson file was written.
bool AutoSave(Lesson& lesson, const UnitFileState& state);
// Called after every new entry: saves when automatic saving is on and
// Opt_AutoSaveUnitMin minutes (1 to 546) have passed since the last save.
void CheckAutoSave(Lesson& lesson, const UnitFileState& state);
