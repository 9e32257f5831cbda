#pragma once
// The numbers behind the evaluation of a finished lesson: the lesson list
// condensed into one result per entry, the lesson statistics, each entry's lesson
// value under the time share, the preview of its new overall value under the
// earlier share, and the booking into the personal vocabulary list and the user's
// training statistics. No window here: the evaluation window calls these.
#include <array>
#include <cstdint>
#include <functional>

struct Lesson;
struct OpenVocFile;
struct OptTable;
struct Selection;
struct Session;
struct UserRec;

// The lesson statistics that the evaluation window computes at every lesson end.
struct EvalStats {
    int32_t Learned = 0;    // finished entries as counted (may be 0)
    float MeanErr = 0;      // mean error quotient of the finished entries
    float MeanTime = 0;     // mean time in hundredths of a second
    double TimeSpread = 0;  // 1.2 x the standard deviation of the times
    float ShownErr = 0;     // the two means as shown, before they are limited to the axes
    float ShownTime = 0;
    std::array<bool, 2> DiaShown{true, true};  // error histogram, time histogram
};

// Design values of the two share sliders.
constexpr int kEvalTimeShareDesign = 10;
constexpr int kEvalPrevShareDesign = 60;

// Option keys per training type: error share (100 - time share), lesson share
// (100 - earlier share), rating value. 0 for a type that has no such option.
int32_t EvalMisTimeKey(int type);
int32_t EvalThisPrevKey(int type);
int32_t EvalRatingKey(int type);
// The options live in userOpts, the session's option values.
// The rating value of a training type, limited to a byte (0..255).
int32_t EvalRatingValue(const OptTable& userOpts, int type);
// The two shares of a type from its options, each limited to 0..100 (the design
// value for a type without option).
int EvalTimeShareOf(const OptTable& userOpts, int type);
int EvalPrevShareOf(const OptTable& userOpts, int type);
// Stores the two shares into the type's options.
void StoreEvalShares(OptTable& userOpts, int type, int timeShare, int prevShare);

// Which histograms a training type shows: type 1 the time only, 7 to 9 the errors only.
std::array<bool, 2> EvalDiaShownOf(int type);

// The number of query boxes of the lesson's learning system; a result whose Box
// lies beyond it was finished.
int32_t EvalQueryBoxes(const Lesson& lesson);
bool EvalFinished(const Lesson& lesson, int32_t row);

// Collecting step: rebuilds the lesson's Results from its lesson list (one row
// per selected entry) and sets Opt_UnitLearned (stored as at least 1). Returns
// the number of finished entries before it was raised to 1.
int32_t CollectEvalResults(Lesson& lesson);

// Lesson statistics over the finished results (after the collecting step); the
// means are not yet limited to the histogram axes.
EvalStats CalcLessonStats(const Lesson& lesson, int type);

// Limits the means and every finished result's figures to the histogram axes.
void LimitEvalToAxes(Lesson& lesson, EvalStats& stats, float errMax, float timeMax);

// The lesson value of every result under the time share v (0..100).
void CalcLessonValues(Lesson& lesson, int timeShare, const EvalStats& stats);

// The overall value an entry gets: from its old value (0 never rated) and its
// lesson value under the earlier share s = p / 100; limited to 1..100.
int32_t EvalNewValue(int32_t oldValue, int32_t lessonValue, float s);

// Adds one booking to the training statistics of user in every chosen category.
void AddTrainStats(UserRec& user, int32_t lessons, int32_t time, int32_t vocs, int32_t values, int32_t points,
                   bool allFlag, bool formsFlag, bool examFlag, bool phoFlag, bool tutFlag, int16_t trainType);

// Booking on OK, steps after the busy pointer up to the saving: lesson values,
// training statistics, the session count, every finished entry's last-learn time,
// value and rating in file, then SaveFi of file and SaveUser, and the chapter
// directory marked as out of date in the selection. The statistics go to the session's user. Nothing
// when ResultCount is 0. A failure raises RunTimeError; what was booked before it
// stays in memory.
void BookEvaluation(Lesson& lesson, Selection& selection, Session& session, OpenVocFile& file, int timeShare,
                    int prevShare, const EvalStats& stats);

// The Tutorium's part of the evaluation, set by the Tutorium's hooks at start
// (none: a Tutorium lesson moves no entry). The preview fills every result's
// TutBoxNew with the box the entry would reach (100: not booked) and changes
// nothing else; the booking after OK adds the lesson's points, books the lesson
// (repeat: only recounts, the same entries come again) and saves the Tutorium.
extern std::function<void()> gTutPreviewHook;
extern std::function<void(bool repeat)> gTutBookHook;
