#pragma once
// The plan of a Tutorium worked out apart from the calendar window: the length
// estimated from the entries in the boxes, and the cumulative daily targets from
// the study days, their intensities and the amount curve.
#include <cstdint>

struct Lesson;
struct TutRec;

// The plan length for the Tutorium's box counts (row 1 of the lesson's BoxCount)
// and its tutor system (the lesson's UnitSys[1]): 2 to 1097 days, about 25 box
// moves a day.
int32_t EstimateTutPlanDays(const Lesson& lesson);
// The targets of the days after past (the days 1 .. past keep theirs) up to
// the record's PlanDays, from the day marks, the curve and the progress now; false,
// and nothing changed, when no future day is a study day.
bool CalcTutDayTargets(TutRec& t, int32_t past);
