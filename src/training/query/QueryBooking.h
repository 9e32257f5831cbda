#pragma once
// Booking of the entry on display: the judgement moves it through the boxes of
// the lesson's learning system (stock 0, query boxes 1..n, learned n + 1), queues
// it again after the box's delay, optionally splits an entry with mixed results,
// adapts the system's delays, and adds errors, answer count and points. The
// window calls ToDo and then draws what the result says; the steps that belong to
// the queue (queueing, splitting) and the relaxation break are the window's and
// come in through the hooks.
#include "training/query/QueryJudge.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class RelaxBreak;
struct Lesson;
struct OptTable;
struct SysChangeFactors;

struct BookingHooks {
    // Puts list row pos back into the queue about delay slots ahead (QueueEntry).
    std::function<void(int32_t delay, int32_t pos)> queueEntry;
    // Appends a lesson row for the lines of one result letter of row pos and
    // returns its position, the new Opt_UnitCount (RequeueEntry).
    std::function<int32_t(int32_t pos, const QString& words, const QString& sentences, QChar letter)> requeueEntry;
    // The window's relaxation break; none: no break is proposed.
    RelaxBreak* relax = nullptr;
};

// One card move on the box chart, in the order they are to be animated.
struct BoxMove {
    int16_t from = 0;
    int16_t to = 0;
};

struct BookingResult {
    bool breakStarted = false;   // a break holds the booking back; nothing was booked
    int16_t fromBox = 0;         // the box the entry was in (to be released on the chart)
    std::vector<BoxMove> moves;  // animate unless the booking was silent
};

// The stock of the lesson as the box chart shows it: rows put back plus rows not
// drawn yet.
int32_t StockShown(const Lesson& lesson);

// Books the lesson's CurEntry (its row is slot 1 of the queue) by its gap records
// in gaps; with the training option set (sessionOpts: the session's training
// options), change adapts the lesson's learning system. target: -1 take it from the entry judgement, 0 .. n + 1 this
// box. silent: booked as learned without points (an entry deleted from the file). resumed: a break ended, the answer
// time and the break check are skipped. After the booking the queue has moved on by one slot; the window redraws the
// chart and the points, clears the entry and asks the next one (not in Superlearning).
BookingResult ToDo(Lesson& lesson, QueryLesson& q, GapTable& gaps, const SysChangeFactors& change,
                   const OptTable& sessionOpts, int32_t target, bool silent, bool resumed, const BookingHooks& hooks);

// A click on box `box` of the chart (or Shift with a digit): every gap gets the
// judgement of that box (learned for n + 1, right above the entry's box, else
// wrong; unjudged for the stock) and the entry is booked into it.
BookingResult PutIntoBox(Lesson& lesson, QueryLesson& q, GapTable& gaps, const SysChangeFactors& change,
                         const OptTable& sessionOpts, int32_t box, const BookingHooks& hooks);
