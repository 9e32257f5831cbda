#pragma once
// Judgement of the entry on display in the query window: each gap gets a grade
// and a result (graded, judged by the buttons, or put into a box on the chart),
// and from all gaps the entry gets its fate string (one result letter per line)
// and its judgement. These work on the gap records of the entry (those of the
// table handed in, from Base + 1 to Base + Count) and on the window's judgement state, so
// the window calls them and then draws what changed.
#include "training/query/QueryTiming.h"

#include <QString>
#include <cstdint>
#include <vector>

struct ChoiceTables;
struct GapTable;
struct OptTable;
struct StyleTable;

// The query window's state that judgement and booking read and change.
struct QueryLesson {
    int16_t WindowMode = -1;     // 2 Superlearning, 5 dictation, -1 self-judged, -2 typed answers
    bool SolutionShown = false;  // the solution of the current entry is on display
    int32_t RememberedGap = 0;   // gap number kept beside FocusGap
    bool PartsRebuilt = false;   // the entry is answered in an answer field (PartsRebuilt)
    // Lines of text column 1 of the entry on display: their count, how many of them
    // belong to the words part, and each line's kind (index 1..LineCount) as the
    // composer gives it; kinds 1 and 2 are skipped when an entry is split.
    int32_t LineCount = 0;
    int32_t WordLineCount = 0;
    std::vector<int16_t> LineKinds;
    // Set by CalcTMFate: -1 wrong, 1 right, 2 learned, 0 between entries; and the
    // fate string (one letter per line of text column 1, blank = no result).
    int16_t EntryJudgement = 0;
    QString Fate;
    // Set by CountUnSolved: active gaps not finished, and active gaps not judged.
    int16_t OpenGaps = 0;
    int16_t UnjudgedGaps = 0;
    // Queue slots that held an entry after the previous booking (the break check).
    int32_t FilledSlots = 0;
    KeyClock Keys;  // typing time of the entry, booked by TimeAdd

    bool TypedMode() const { return WindowMode == -2 || WindowMode == 5; }
    bool SelfJudged() const { return WindowMode == -1; }
};

// A grade (0..100, 101 nothing answered) that counts as right: it reaches the
// rate limit (the session's Opt_RateLimit when Opt_RateLimitUse is on, else 80).
bool IsGradeAccepted(const OptTable& sessionOpts, int32_t grade);

// Grades gap i: a placed term is 100 when it is the solution, else 0, graded
// anew at every call; a typed answer is graded by SpellCheck once (its first
// grade never changes) against the accepted answers in the choice tables. rawScore:
// the grade is the rounded score, -1 for an empty answer. Sets the result. The
// answers name the styles of styles; SpellCheck reads the file's and the
// session's options, the rate limit is the session's.
void FillInFate(const StyleTable& styles, const OptTable& fileOpts, const OptTable& sessionOpts, GapTable& gaps,
                ChoiceTables& choices, int32_t i, bool rawScore);

// Counts the active gaps that are open and that are unjudged.
void CountUnSolved(QueryLesson& q, const GapTable& gaps);

// Books a button judgement (-1 wrong, 1 right, 2 learned) into the gaps: all of
// them, or gap gapIndex and every finished gap on its line. Returns the gap that
// gets the focus next (0 none); with a gapIndex below 1 only recounts and keeps it.
int32_t MakeFate(QueryLesson& q, GapTable& gaps, int16_t judgement, bool allGaps, int32_t gapIndex);

// The fate string and the entry judgement from the gaps' results; blankUnjudged
// writes unjudged lines as blanks instead of "w"; the rate limit is the
// session's (sessionOpts).
void CalcTMFate(const OptTable& sessionOpts, QueryLesson& q, GapTable& gaps, bool blankUnjudged);
