#pragma once
// The Tutorium record between memory (the course's record, the tutor system in the lesson's UnitSys[1]) and
// option group 1, the user's personal settings of the open file.
#include <QString>
#include <cstdint>

struct Lesson;
struct OpenVocFile;
struct SysChartState;
struct TutCourse;

// Number of tutor characters whose trait flags the record keeps.
constexpr int16_t kTutorCharCount = 22;

// Group 1 to the course's record and the tutor system to the lesson's UnitSys[1];
// then CountTutBoxes (over the file's entries, clearing the chart's tutor cards)
// and CalcTutProgress. The whole course is checked before the record takes it. A
// failure (a plan longer than the day tables, a number out of range) is reported
// as "modMain.LoadTutorium", empties the record and sets the course's LoadFailed.
// Returns false on failure.
bool LoadTutorium(TutCourse& course, Lesson& lesson, OpenVocFile& file, SysChartState& chart);
// Derives the due days from today (TodayDayNumber) and the progress, writes the
// record, the lesson's tutor box counts and tutor system into group 1 and saves
// the personal data (SaveFi). A failure is reported as "modMain.SaveTutorium" with
// the file's settings path, and SaveFi is skipped. Does nothing and returns false
// while the course's LoadFailed is set.
bool SaveTutorium(TutCourse& course, const Lesson& lesson, OpenVocFile& file);
// The same with a given day number as today (for the check and the tests).
bool SaveTutoriumOn(TutCourse& course, const Lesson& lesson, OpenVocFile& file, int32_t today);

// A 5-character day field of the stored day lists: the value minus 1, right-aligned.
QString TutDayField(int32_t value);
// The value of plan day i (1 ..) of a stored day list; a missing field reads as 1.
int32_t TutDayFieldValue(const QString& list, int32_t day);
// The plain number-to-text form: a leading blank before a value that is not negative.
QString PlainNumText(int64_t value);
