#pragma once
// Judgement and booking of the matching window's items (the meaning of the item
// and link fields is in ConnectRounds.h). Each action of the learner — a link
// (type 4), a pick (type 6), a mark (type 1) or "Vorsagen" — may give an item its
// judgement; the first judgement of an item on its screen counts. Outside an exam
// it books the item's lesson row at once by the box rules of the learning system
// (the query window's booking: right to the right target, wrong to the wrong
// target, the row queued again after the box's delay, points and errors as for
// a choice answer); in an exam only the item's score is kept until the
// evaluation.
#include "training/query/QueryBooking.h"

#include <cstdint>
#include <vector>

struct Lesson;

struct ConJudgeResult {
    bool accepted = false;   // the action changed something
    bool right = false;      // the link or pick was right
    int32_t item = 0;        // the item concerned (0: a field without partner)
    bool judgedNow = false;  // the item got its judgement with this action
    BookingResult booking;   // the card moves when it was booked
};

// Starts the time of the screen's next action on the lesson's clock: each item's
// row gets the time from the screen's showing or its previous action to each
// action on the item (every try counts), as its answer time (its exam time in an
// exam).
void StartConItemClock(Lesson& lesson);

// Type 4: joins the left field at leftPlace to the right field at rightPlace of the
// screen. A link to a field already linked right is not accepted; a wrong link
// is kept as wrong ("w") and counted.
ConJudgeResult LinkFields(Lesson& lesson, const SysChangeFactors& change, const OptTable& sessionOpts, int16_t screen,
                          int32_t leftPlace, int32_t rightPlace);
// Type 6: the learner picks the alternative at place of the screen.
ConJudgeResult PickAlternative(Lesson& lesson, const SysChangeFactors& change, const OptTable& sessionOpts,
                               int16_t screen, int32_t place);
// Type 1: the learner marks the pair as known or not known.
ConJudgeResult MarkViewed(Lesson& lesson, const SysChangeFactors& change, const OptTable& sessionOpts, int32_t item,
                          bool known);
// "Vorsagen": links the item (type 4) or shows its right answer (type 6); an item
// not judged before counts as wrong.
ConJudgeResult TellItem(Lesson& lesson, const SysChangeFactors& change, const OptTable& sessionOpts, int32_t item);
// Type 1: reveals a side (1 left, 2 right) of an item.
void RevealSide(Lesson& lesson, int32_t item, int16_t side);

// Every item of the screen is linked (type 4), picked right or told (type 6),
// marked (type 1).
bool ScreenDone(const Lesson& lesson, int16_t screen);
// The first item of the screen still to be done, 0 none.
int32_t FirstOpenItem(const Lesson& lesson, int16_t screen);
// Wrong links (or picks) made on the screen.
int32_t WrongLinkCount(const Lesson& lesson, int16_t screen);

// Books item's row of the lesson: right or wrong, with change adapting the
// lesson's learning system as the query window's booking does. In an exam
// nothing is booked.
BookingResult BookConItem(Lesson& lesson, const SysChangeFactors& change, const OptTable& sessionOpts, int32_t item,
                          bool right);

// Exam evaluation: each row takes its item's result (passed when right at the
// first try; an item never linked counts as wrong); the lesson's ExamPercent becomes the
// share of right items and the points 10 per right item; the lesson is no longer
// an open test.
void EvaluateConExam(Lesson& lesson);

// Every item of the lesson is done: all rows learned (learning lesson of types 4
// and 6) or every item judged (viewing, exam).
bool ConLessonDone(const Lesson& lesson);
