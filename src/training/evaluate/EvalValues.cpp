#include "training/evaluate/EvalValues.h"

#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "core/text/NumberRules.h"
#include "platform/RunTimeError.h"
#include "training/services/Lesson.h"
#include "users/UserFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Halves to the even neighbour.
int64_t Round(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

// A Long that grows past its range is an overflow, as it would be in the user file.
void AddChecked(int32_t& to, int64_t amount) {
    const int64_t sum = int64_t(to) + amount;
    if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min()) RaiseError(errOverflow);
    to = int32_t(sum);
}

bool IsGameType(int type) { return type == 7 || type == 8 || type == 9; }
}  // namespace

int32_t EvalMisTimeKey(int type) { return type >= 1 && type <= 11 ? 82050 + type : 0; }
int32_t EvalThisPrevKey(int type) { return type >= 1 && type <= 10 ? 82071 + type : 0; }
int32_t EvalRatingKey(int type) { return type >= 1 && type <= 9 ? 82092 + type : 0; }

int32_t EvalRatingValue(const OptTable& userOpts, int type) {
    const int32_t key = EvalRatingKey(type);
    return key ? std::clamp<int32_t>(userOpts.Int(key), 0, 255) : 0;
}

int EvalTimeShareOf(const OptTable& userOpts, int type) {
    const int32_t key = EvalMisTimeKey(type);
    return key ? std::clamp(100 - userOpts.Int(key), 0, 100) : kEvalTimeShareDesign;
}

int EvalPrevShareOf(const OptTable& userOpts, int type) {
    const int32_t key = EvalThisPrevKey(type);
    return key ? std::clamp(100 - userOpts.Int(key), 0, 100) : kEvalPrevShareDesign;
}

void StoreEvalShares(OptTable& userOpts, int type, int timeShare, int prevShare) {
    if (const int32_t key = EvalMisTimeKey(type)) userOpts.SetInt(key, int16_t(100 - timeShare));
    if (const int32_t key = EvalThisPrevKey(type)) userOpts.SetInt(key, int16_t(100 - prevShare));
}

std::array<bool, 2> EvalDiaShownOf(int type) {
    if (type == 1) return {false, true};
    if (IsGameType(type)) return {true, false};
    return {true, true};
}

int32_t EvalQueryBoxes(const Lesson& lesson) { return lesson.UnitSys[0].BoxCount; }

bool EvalFinished(const Lesson& lesson, int32_t row) {
    return row >= 1 && row <= lesson.ResultCount && row < int32_t(lesson.Results.size()) &&
           lesson.Results[size_t(row)].Box > EvalQueryBoxes(lesson);
}

int32_t CollectEvalResults(Lesson& lesson) {
    if (lesson.Opts().Long(Opt_UnitLearned) < 1) lesson.Opts().SetLong(Opt_UnitGameValue, 0);
    const int32_t units = std::clamp<int32_t>(lesson.Opts().Long(Opt_UnitCount), 0, UnitListCapacity(lesson));
    int32_t count = 0;
    for (int32_t i = 1; i <= units; ++i) count = std::max(count, lesson.UnitList[size_t(i)].SelRow);
    lesson.ResultCount = count;
    if (ResultsCapacity(lesson) < count) GrowUnitVocs(lesson, count);
    for (int32_t r = 1; r <= count; ++r) lesson.Results[size_t(r)] = gEmptyResult;

    const int32_t n = EvalQueryBoxes(lesson);
    // Sums in 64 bits: a long lesson of long answers must not wrap before the division.
    std::vector<int64_t> time(size_t(count) + 1, 0), err(size_t(count) + 1, 0), asks(size_t(count) + 1, 0);
    for (int32_t i = 1; i <= units; ++i) {
        const UnitEntry& e = lesson.UnitList[size_t(i)];
        if (e.SelRow < 1) continue;
        ResultRec& r = lesson.Results[size_t(e.SelRow)];
        r.VocNr = e.VocNr;
        if (e.Box > n) {
            r.Box = int16_t(n + 1);
            err[size_t(e.SelRow)] += e.ErrSum;
            asks[size_t(e.SelRow)] += e.AskCount;
            time[size_t(e.SelRow)] += e.TimeSum;
            ++r.RowCount;
        }
    }
    const int type = lesson.Opts().Int(Opt_TrainingType);
    const bool perAnswer = type >= kTrainingQuery && type <= kTrainingChoice;
    int32_t learned = 0;
    for (int32_t k = 1; k <= count; ++k) {
        ResultRec& r = lesson.Results[size_t(k)];
        const int64_t a = asks[size_t(k)];
        r.AskCount = int32_t(std::min<int64_t>(a, std::numeric_limits<int32_t>::max()));
        double t = double(time[size_t(k)]);
        // Per answer for the query types: the summed time over the summed answers,
        // whatever number of rows they came from.
        if (perAnswer && a > 1) t = double(Round(t / double(a)));
        else if (r.RowCount > 0) t = std::floor(t / r.RowCount + 0.5);
        r.Time = int32_t(std::clamp<double>(t, 0, std::numeric_limits<int32_t>::max()));
        if (a < 1) r.ErrQuot = 0;
        else
            r.ErrQuot =
                int32_t(std::clamp<int64_t>(a > 1 ? Round(double(err[size_t(k)]) / double(a)) : err[size_t(k)],
                                            std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
        if (r.Box > n) ++learned;
    }
    lesson.Opts().SetLong(Opt_UnitLearned, std::max(learned, 1));
    return learned;
}

EvalStats CalcLessonStats(const Lesson& lesson, int type) {
    EvalStats s;
    s.DiaShown = EvalDiaShownOf(type);
    const double n = std::max<int32_t>(1, lesson.Opts().Long(Opt_UnitLearned));
    float sumErr = 0, sumTime = 0;
    double s1 = 0, s2 = 0;
    for (int32_t k = 1; k <= lesson.ResultCount; ++k) {
        if (!EvalFinished(lesson, k)) continue;
        const ResultRec& r = lesson.Results[size_t(k)];
        ++s.Learned;
        sumErr += float(r.ErrQuot);
        sumTime += float(r.Time);
        s1 += r.Time;
        s2 += double(r.Time) * r.Time;
    }
    s.TimeSpread = 1.2 * std::sqrt(std::max(0.0, (n * s2 - s1 * s1) / (n * n)));
    if (IsGameType(type)) sumTime = float(lesson.Opts().Long(Opt_UnitGameValue));
    s.MeanErr = float(sumErr / n);
    s.MeanTime = float(sumTime / n);
    s.ShownErr = s.MeanErr;
    s.ShownTime = s.MeanTime;
    return s;
}

void LimitEvalToAxes(Lesson& lesson, EvalStats& stats, float errMax, float timeMax) {
    stats.MeanErr = std::min(stats.MeanErr, errMax);
    stats.MeanTime = std::min(stats.MeanTime, timeMax);
    for (int32_t k = 1; k <= lesson.ResultCount; ++k) {
        if (!EvalFinished(lesson, k)) continue;
        ResultRec& r = lesson.Results[size_t(k)];
        r.ErrQuot = std::min(r.ErrQuot, 105);
        if (r.Time > timeMax) r.Time = int32_t(std::floor(timeMax));
    }
}

void CalcLessonValues(Lesson& lesson, int timeShare, const EvalStats& stats) {
    const double v = std::clamp(timeShare, 0, 100);
    const double w = stats.DiaShown[0] ? v : v / 2;
    for (int32_t k = 1; k <= lesson.ResultCount; ++k) {
        ResultRec& r = lesson.Results[size_t(k)];
        if (!EvalFinished(lesson, k)) {
            r.LessonValue = -1;
            continue;
        }
        double t = 0.5;
        if (stats.TimeSpread != 0) t = std::clamp((r.Time - double(stats.MeanTime)) / stats.TimeSpread + 0.5, 0.0, 1.0);
        const double value = double(Round(100 - ((100 - v) / 100 * r.ErrQuot + w * t)));
        r.LessonValue = int16_t(std::clamp(value, 0.0, 100.0));
    }
}

int32_t EvalNewValue(int32_t oldValue, int32_t lessonValue, float s) {
    if (oldValue == 0) return std::clamp(lessonValue, 1, 100);
    const double v = double(Round(double(s) * oldValue + double(1.0f - s) * lessonValue));
    return int32_t(std::clamp(v, 1.0, 100.0));
}

void AddTrainStats(UserRec& user, int32_t lessons, int32_t time, int32_t vocs, int32_t values, int32_t points,
                   bool allFlag, bool formsFlag, bool examFlag, bool phoFlag, bool tutFlag, int16_t trainType) {
    if (trainType == kTrainingView || trainType == kTrainingSuper || IsGameType(trainType)) examFlag = false;
    const std::array<bool, 5> flags = {allFlag, formsFlag, examFlag, phoFlag, tutFlag};
    auto add = [&](int c) {
        if (c < 0 || c >= kStatCategories) return;
        AddChecked(user.StatLessons[size_t(c)], lessons);
        AddChecked(user.StatTime[size_t(c)], time);
        AddChecked(user.StatEntries[size_t(c)], vocs);
        AddChecked(user.StatRating[size_t(c)], values);
        AddChecked(user.StatPoints[size_t(c)], points);
    };
    for (int k = 0; k < 5; ++k)
        if (flags[size_t(k)]) add(k);
    if (trainType > 0) add(trainType + 4);
}

std::function<void()> gTutPreviewHook;
std::function<void(bool repeat)> gTutBookHook;

void BookEvaluation(Lesson& lesson, Selection& selection, Session& session, OpenVocFile& file, int timeShare,
                    int prevShare, const EvalStats& stats) {
    if (lesson.ResultCount == 0) return;
    CalcLessonValues(lesson, timeShare, stats);
    int32_t c = 0, V = 0;
    for (int32_t k = 1; k <= lesson.ResultCount; ++k)
        if (lesson.Results[size_t(k)].LessonValue >= 0) {
            ++c;
            AddChecked(V, lesson.Results[size_t(k)].LessonValue);
        }
    const int16_t type = lesson.Opts().Int(Opt_TrainingType);
    const bool isForms = lesson.Opts().Bool(Opt_UnitIsForms), isExam = lesson.Opts().Int(Opt_UnitMode) == 1,
               showPho = lesson.Opts().Bool(Opt_UnitShowPho), isTut = lesson.Opts().Bool(Opt_UnitIsTut);
    if (type == kTrainingMemo) AddTrainStats(session.User, 0, 0, 0, V, 0, true, isForms, isExam, showPho, isTut, 7);
    else
        AddTrainStats(session.User, 1, lesson.Opts().Long(Opt_UnitGameValue), c, V, lesson.Opts().Long(Opt_UnitPoints),
                      true, isForms, isExam, showPho, isTut, type);
    // Sessions counts the sign-ins in which a lesson was evaluated: once per sign-in.
    if (session.User.Sessions == session.StartCount) AddChecked(session.User.Sessions, 1);

    const float s = float(std::clamp(prevShare, 0, 100)) / 100.0f;
    const int32_t X = EvalRatingValue(session.Opts, type);
    const int32_t today = int32_t(std::floor(TodayDayNumber())) * 8640;
    for (int32_t k = 1; k <= lesson.ResultCount; ++k) {
        if (!EvalFinished(lesson, k)) continue;
        const ResultRec& r = lesson.Results[size_t(k)];
        const int32_t N = r.VocNr;
        file.List.SetLastLearn(N, today);
        const int32_t old = file.List.Value(N);
        if (old == 0) AddChecked(session.User.LearnedCount, 1);
        file.List.SetValue(N, EvalNewValue(old, r.LessonValue, s));
        const int32_t count = file.List.RateCount(N), mean = file.List.Rating(N);
        file.List.SetRating(N, int32_t(std::clamp<int64_t>(Round(double(mean * count + X) / double(count + 1)), 0, 255)));
        file.List.SetRateCount(N, std::min(255, count + 1));
    }
    SaveFi(file);
    SaveUser(session.User, &session);
    selection.dirReady = false;
}
