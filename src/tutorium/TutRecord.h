#pragma once
// The Tutorium of the open vocabulary file: its record (settings, schedule, the
// position model and the points), the position table that composing and booking
// work on, the list of used positions, and the counting of the entries per box,
// held together in one course object (TutCourse).
//
// The Tutorium state of an entry lives in the personal list (VocList::SysPos):
// -1 new to the file, 0 not in the Tutorium, 1 .. 99999999 in the stock with that
// rank, box * 100000000 + absolute position for the query boxes 1 .. n and the
// learned box n + 1 of the Tutorium's tutor system (the lesson's UnitSys[1]).
#include "lesson/TutLessonLink.h"
#include "tutorium/TutCheck.h"

#include <QString>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

struct Lesson;
struct OpenVocFile;
struct SysChartState;

// Option group 1: the Tutorium's keys.
constexpr int32_t Opt_TutVocCount = 13001;      // Long: entries in the Tutorium
constexpr int32_t Opt_TutDays = 12002;          // Integer: plan days, 0 no plan
constexpr int32_t Opt_TutDue1 = 13002;          // Long: next study day
constexpr int32_t Opt_TutDue2 = 13003;          // Long: next target day
constexpr int32_t Opt_TutTargetNext = 13004;    // Long: target of the next target day
constexpr int32_t Opt_TutStartDate = 13005;     // Long: plan day 1
constexpr int32_t Opt_TutEndDate = 13006;       // Long: last plan day
constexpr int32_t Opt_TutListCount = 12003;     // Integer: stored trait flags
constexpr int32_t Opt_TutState1 = 13007;        // Long: day of the last save
constexpr int32_t Opt_TutProgressBase = 13008;  // Long: progress at the last save
constexpr int32_t Opt_TutTargetToday = 13009;   // Long: target of the day of the last save
constexpr int32_t Opt_TutList = 15021;          // String: trait flags
constexpr int32_t Opt_TutPic = 15028;           // String: the tutor's picture
constexpr int32_t Opt_TutSng1 = 14001;          // Single: amount curve at the start
constexpr int32_t Opt_TutSng2 = 14002;          // Single: ... in the middle
constexpr int32_t Opt_TutSng3 = 14003;          // Single: ... at the end
constexpr int32_t Opt_TutDayMarks = 15022;      // String: study-day marks
constexpr int32_t Opt_TutDayTargets = 15023;    // String: cumulative targets, 5 characters a day
constexpr int32_t Opt_TutDayTargets2 = 15024;   // String: progress reached per day
constexpr int32_t Opt_TutUnitSizeSel = 12004;   // Integer: lesson-size choice
constexpr int32_t Opt_TutStrict = 12005;        // Integer: strictness level
constexpr int32_t Opt_TutAccept = 12006;        // Integer: rating limit in percent
constexpr int32_t Opt_TutPairA1 = 12007;        // Integer: lower set-back share, stock entries
constexpr int32_t Opt_TutPairA2 = 12008;        // Integer: lower set-back share, box entries
constexpr int32_t Opt_TutPairB1 = 12009;        // Integer: upper set-back share, stock entries
constexpr int32_t Opt_TutPairB2 = 12010;        // Integer: upper set-back share, box entries
constexpr int32_t Opt_TutPosDone = 13010;       // Long: position before the current window
constexpr int32_t Opt_TutUnitSize = 13011;      // Long: positions per lesson
constexpr int32_t Opt_TutUnitNr = 13012;        // Long: number of the current lesson
constexpr int32_t Opt_TutPoints = 13013;        // Long: points gathered
constexpr int32_t Opt_TutRemarkSignIn = 13014;  // Long: sign-in at which the remark was last shown
constexpr int32_t Opt_TutBoxCounts = 15027;     // String: entries per box 0 .. 17 (written only)
constexpr int32_t Opt_TutPosList = 15029;       // String: used positions
constexpr int32_t Opt_TutIncludeNew = 71048;    // Boolean: entries new to the file join the stock

// Tutorium states.
constexpr int32_t kTutBoxFactor = 100000000;
// Progress scale: 100000 is the whole course.
constexpr int32_t kTutProgressFull = 100000;

struct TutRec {
    int32_t EntryCount = 0;
    int16_t PlanDays = 0;
    int32_t StartDay = 0;
    int32_t EndDay = 0;
    // Per plan day 0 .. 1098 (day 0 unused in the stored form).
    std::vector<int16_t> DayMarks;
    std::vector<int32_t> DayTargets;
    std::vector<int32_t> DayProgress;
    std::array<float, 3> Curve{};
    int32_t NextStudyDay = 0;
    int32_t DueDay = 0;
    int32_t DueTarget = 0;
    int32_t LastVisitDay = 0;
    int32_t SavedProgress = 0;
    int32_t SavedTarget = 0;
    int16_t TraitCount = 0;
    std::vector<bool> Traits;  // per tutor character 1 .. count (0 unused)
    QString TutorPic;
    int16_t SizePreset = 0;
    int16_t Strictness = 0;
    int16_t RatingLimit = 0;
    std::array<int32_t, 2> RefuseMin{};
    std::array<int32_t, 2> RefuseMax{};
    int32_t BasePos = 0;
    int32_t UnitSize = 0;
    int32_t UnitNo = 0;
    int32_t Points = 0;
    int32_t SysNo = 0;
    int32_t UsedCount = 0;
    std::vector<int32_t> UsedPos;  // rows 0 .. TutCourse::UsedMax, used from row 1
    int32_t Progress = 0;

    TutRec();
};

// The row of the position table: the entry at BasePos + row and its box.
struct TutPosRow {
    int32_t Nr = 0;
    int16_t Box = 0;
    bool operator==(const TutPosRow&) const = default;
};
constexpr int32_t TUT_USED = -100000000;
constexpr int32_t TUT_RESERVED = -2147483647;

// The Tutorium of the open file as one object: the record, the position table,
// the composed sub-lesson, whether the last load failed, the flags the Tutorium
// windows hand each other while a course is begun or its plan changed, and the
// rows of the check of all the learner's Tutoriums. Code below the windows takes
// the object as a parameter; the windows take it at construction (their makers,
// set at start, hand it), and the hooks of the layers below reach the program's course
// through CurrentTutorium().
struct TutCourse {
    TutRec Rec;
    // Highest row of Rec.UsedPos.
    int32_t UsedMax = int32_t(Rec.UsedPos.size()) - 1;
    // Rows 0 .. PosMax; row r stands for position Rec.BasePos + r.
    std::vector<TutPosRow> Pos = std::vector<TutPosRow>(11);
    int32_t PosMax = 10;
    // The entries of the composed sub-lesson (its learning system: Lesson::TutLessonSys).
    int32_t UnitCount = 0;
    // True after a failed LoadTutorium, until a course loads or a new one is begun:
    // the damaged course in group 1 is never saved over.
    bool LoadFailed = false;
    // The windows' flags: a new course is being set up (not a change of the
    // running one); the course is being begun (start window, then calendar); the
    // calendar fills its controls at its next activation; the calendar changes the
    // plan of a running course.
    bool IsNew = false;
    bool BeingStarted = false;
    bool CalendarInitPending = false;
    bool CalendarChangeMode = false;
    // The lesson window composes the next lesson at its next activation: set when
    // the course's windows, the lesson settings or the evaluation lead back to it.
    bool ComposePending = false;
    // The Tutorium states that the start window's Next changed on a tutor change
    // (entry number, state before): the calendar's Cancel puts them back, so that
    // an abandoned change leaves the course as it was; OK forgets them.
    std::vector<std::pair<int32_t, int32_t>> ChangedStates;
    // The check of all Tutoriums of the learner (CheckTuts).
    TutStatusTable Statuses;
};

// The course of this instance of the program, for the windows' Default() and the hooks.
TutCourse& CurrentTutorium();

// A new course is being set up from the start window on (not a change of the
// running one): the calendar's Cancel then drops it.
void BeginNewTutorium(TutCourse& course);

// The farthest row a tutor system can send an entry to: 1000 lessons of delay
// beyond the window, with room for the search of a free row. A state read from
// the personal list may name any position; rows beyond this are brought to it so
// that the table never grows with outside numbers.
int32_t TutPosRowLimit(const TutCourse& course);

// Makes Pos hold at least rows 0 .. n, keeping its rows; never shrinks.
void GrowTutPosTable(TutCourse& course, int32_t n);
// Makes Rec.UsedPos hold at least rows 0 .. n, keeping its rows; never shrinks.
void GrowTutPosList(TutCourse& course, int32_t n);
// Recounts the course's EntryCount and row 1 of the lesson's BoxCount from the
// states of the file's entries, and clears row 1 of the chart's drawn cards, so
// that the tutor chart draws the new counts; boxes beyond n + 1 count as learned.
void CountTutBoxes(TutCourse& course, Lesson& lesson, OpenVocFile& file, SysChartState& chart);
// Progress from row 1 of the lesson's BoxCount: the weight of box b is b - 1 (the
// stock 0, the learned box n), over EntryCount x n, scaled to 100000, halves to even.
void CalcTutProgress(TutCourse& course, const Lesson& lesson);
// The number of query boxes of the Tutorium's tutor system, the lesson's
// UnitSys[1] (at least 1).
int32_t TutBoxCount(const Lesson& lesson);
