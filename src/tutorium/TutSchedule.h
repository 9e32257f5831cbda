#pragma once
// What the Tutorium lesson window says about the schedule, worked out apart from
// the window: the progress as a percent text, today's and the next target, the
// message on being behind or ahead, the caption of the next target's day, and the
// short day texts.
#include <QString>
#include <cstdint>

struct Lesson;
struct TutRec;

// A value in 1/100000 as percent with two decimals and a German comma: 27500 gives "27,50 %".
QString TutPercentText(int32_t value);
// Day of month, ".", a no-break space, month, ".": 5 March gives "5. 3.".
QString DayMonthText(int32_t day);

struct TutScheduleView {
    bool HasPlan = false;
    int32_t TodayTarget = 0;  // b
    int32_t NextTarget = 0;   // a
    int32_t NextPlanDay = 0;  // x
    bool Behind = false;      // the progress is below today's target
    QString Message;          // M
};

// The schedule of the record on the given day (a day number); the entries still
// to train count the boxes of the lesson's tutor system.
TutScheduleView CalcTutSchedule(const TutRec& r, const Lesson& lesson, int32_t today);
// The caption of the next target by the days from today to it: "Soll für heute:",
// "... morgen:", "... übermorgen:", the weekday within a week, else the date.
QString TutDoNextCaption(int32_t today, int32_t targetDay);
