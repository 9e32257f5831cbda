#pragma once
// The time-limit clock of the training windows: the remaining time of a
// time-limited lesson (or the estimated remaining time of a Superlearning lesson)
// and the work tempo in the window's info panel.
class QWidget;
class QString;
struct Lesson;
struct OptTable;
#include <cstdint>

// Rows of the info panel (labels "lblInfo(k)") that the training window assigns
// when it sets up its panel: "Restzeit" and "Arbeitstempo" (0 = not shown), and
// the row that shows "Stop!" (0 = none). Each training window holds its own.
struct ExamClockRows {
    int16_t rest = 0;
    int16_t tempo = 0;
    int16_t stop = 0;
};

// Called by the window's exam timer ("tmrExam") every tick. True only when the
// time limit of an exam has run out at this call. Superlearning's remaining time
// is estimated from the lesson's rows. The rows' background follows the training
// options (userOpts, see GetTrainBackColor).
bool ShowExamClock(Lesson& lesson, const OptTable& userOpts, QWidget* window, ExamClockRows& rows);

// The remaining-time text: hours without a leading zero, minutes and seconds with
// two digits ("1:02:05").
QString ExamClockText(int32_t seconds);
