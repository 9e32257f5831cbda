#include "training/query/QueryBooking.h"

#include "core/settings/OptTable.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"
#include "render/RunRec.h"
#include "training/query/QueryTiming.h"
#include "training/query/RelaxBreak.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kOptSplitFate = 71028;      // Boolean: split an entry with mixed results
constexpr int32_t kOptSysChange = 71042;      // Boolean: adapt the learning system's delays
constexpr int32_t kOptMisThrowBack = 71045;   // Boolean: a wrong answer falls as far as the arrows go
constexpr int32_t kOptAbfMisMode = 72120;     // Integer: how a typed grade becomes a percent
constexpr int32_t kOptMisCountFirst = 72150;  // Integer: first wrong answer 0 free, 1 full, 2 half

// Whole number, halves to the even neighbour.
int32_t Round(double v) { return int32_t(std::nearbyint(v)); }

struct Booking {
    Booking(Lesson& unit, QueryLesson& judging, GapTable& table, const SysChangeFactors& factors,
            const OptTable& training, const BookingHooks& h)
        : lesson(unit), q(judging), gaps(table), change(factors), sessionOpts(training), hooks(h) {}
    Lesson& lesson;
    QueryLesson& q;
    GapTable& gaps;  // the gap records of the entry
    const SysChangeFactors& change;
    const OptTable& sessionOpts;  // the session's training options
    const BookingHooks& hooks;
    SysRec& sys = lesson.UnitSys[0];
    int32_t n = 0;       // query boxes
    int32_t f = 0;       // the entry's box
    int32_t t = -1;      // target box
    int32_t d = 0;       // repeat delay
    bool first = false;  // first query of the row
    bool silent = false;
    float b = 0;  // point bonus of the box
    float R = 0, W = 0, L = 0;
    QString all, words, sentences;
    BookingResult result;

    int32_t WrongBox() const {
        return sessionOpts.Bool(kOptMisThrowBack) ? GetSysFallBox(sys, f) : sys.WrongTarget[size_t(f)];
    }
    void AddPoints(float delta) {
        lesson.Opts().SetLong(Opt_UnitPoints, Round(double(lesson.Opts().Long(Opt_UnitPoints)) + double(delta)));
    }
    // The delays of the arrows that lead into box f grow or shrink by the factor.
    void Adapt(float factor) {
        if (!sessionOpts.Bool(kOptSysChange)) return;
        const float lo = kSysDelayMin[0], hi = kSysDelayMax[0];
        for (int32_t k = 1; k <= n; ++k) {
            const size_t i = size_t(k);
            if (sys.RightTarget[i] == f) sys.RightDelay[i] = std::clamp(sys.RightDelay[i] * factor, lo, hi);
            if (sys.WrongTarget[i] == f) sys.WrongDelay[i] = std::clamp(sys.WrongDelay[i] * factor, lo, hi);
        }
    }

    void ExplicitDelay() {
        if (t < 0) d = -1;
        else if (t == 0 || t == n + 1) d = 0;
        else if (t == sys.RightTarget[size_t(f)]) d = Round(sys.RightDelay[size_t(f)]);
        else if (t == sys.WrongTarget[size_t(f)]) d = Round(sys.WrongDelay[size_t(f)]);
        else if (t > f) d = int32_t(std::floor(GetSysDelayRight(sys, t)));
        else d = int32_t(std::floor(GetSysDelayWrong(sys, t)));
    }

    void TargetFromJudgement() {
        switch (q.EntryJudgement) {
            case 2:
                t = n + 1;
                d = 0;
                break;
            case 1:
                t = std::clamp<int32_t>(sys.RightTarget[size_t(f)], 1, n + 1);
                d = t <= n ? Round(sys.RightDelay[size_t(f)]) : 0;
                break;
            default:
                t = std::clamp<int32_t>(WrongBox(), 1, n + 1);
                d = t <= n ? Round(sys.WrongDelay[size_t(f)]) : 0;
                break;
        }
    }

    // The fate letters of the asked lines, cut into the words part and the
    // sentence part of the row's masks.
    void SplitLetters() {
        int32_t s = 0;
        QString letters;
        for (int32_t j = 1; j <= q.LineCount; ++j) {
            if (s == 0 && j > q.WordLineCount) s = j;
            const int16_t kind = size_t(j) < q.LineKinds.size() ? q.LineKinds[size_t(j)] : int16_t(0);
            if (kind != 1 && kind != 2) letters += j <= q.Fate.size() ? q.Fate.at(j - 1) : QChar(u' ');
        }
        words = s > 1 ? letters.left(s - 1) : s == 1 ? QString() : letters;
        sentences = s > 0 ? letters.mid(s - 1) : QString();
        auto fit = [](QString part, const QString& mask) {
            part = part.leftJustified(mask.size(), QLatin1Char(' '), true);
            for (qsizetype i = 0; i < part.size(); ++i)
                if (mask[i] != QLatin1Char('3')) part[i] = QLatin1Char(' ');
            return part;
        };
        words = fit(words, lesson.CurEntry.QuWordMask);
        sentences = fit(sentences, lesson.CurEntry.QuSentMask);
        auto replace = [this](QChar from) {
            words.replace(from, QLatin1Char('l'));
            sentences.replace(from, QLatin1Char('l'));
        };
        if (sys.RightTarget[size_t(f)] == n + 1) replace(QLatin1Char('r'));
        if (sys.WrongTarget[size_t(f)] == n + 1) replace(QLatin1Char('w'));
        all = words + sentences;
    }

    // Errors and points of every judged gap.
    void CountGaps() {
        int32_t active = 0;
        for (int32_t i = gaps.Base + 1; i <= gaps.Base + gaps.Count && size_t(i) < gaps.Recs.size(); ++i)
            if (GapKind(gaps.Recs[size_t(i)]) > 0) ++active;
        if (silent || active == 0) {
            lesson.CurEntry.AskCount += 1;
            return;
        }
        const int16_t mode = sessionOpts.Int(kOptAbfMisMode);
        const int16_t countFirst = sessionOpts.Int(kOptMisCountFirst);
        for (int32_t i = gaps.Base + 1; i <= gaps.Base + gaps.Count && size_t(i) < gaps.Recs.size(); ++i) {
            GapRec& g = gaps.Recs[size_t(i)];
            if (GapKind(g) <= 0) continue;
            lesson.CurEntry.AskCount += 1;
            const bool typed = (GapKind(g) == 1 || GapKind(g) == 4) && q.TypedMode();
            const int32_t grade = GapFirstGrade(g) < 0 ? 101 : GapFirstGrade(g);
            const int32_t limited = std::clamp(grade, 0, 100);
            const float pGood = mode == 1 ? 100.0f : grade == 101 ? (mode == 0 ? 100.0f : 0.0f) : float(limited);
            const float pBad = mode == 1 ? 0.0f : grade == 101 ? 0.0f : float(limited);
            switch (GapResult(g)) {
                case 2:
                    if (typed) {
                        L += pGood / 100.0f * (10.0f + b);
                        lesson.CurEntry.ErrSum += 100 - Round(pGood);
                    } else {
                        L += 10.0f + b;
                    }
                    break;
                case 1:
                    Adapt(change.Up);
                    if (typed) {
                        R += pGood / 100.0f * (10.0f + b);
                        lesson.CurEntry.ErrSum += 100 - Round(pGood);
                    } else {
                        R += 7.0f + b;
                    }
                    if (f == n) R += 3.0f;
                    break;
                case -1: {
                    if (first && countFirst == 0) break;
                    Adapt(first && countFirst == 2 ? std::sqrt(change.Down) : change.Down);
                    float w;
                    int32_t e;
                    if (typed) {
                        w = (100.0f - pBad) / 100.0f * 5.0f;
                        e = 100 - Round(pBad);
                    } else {
                        w = 5.0f;
                        // 100 per box fallen; a split entry's wrong lines fall to the
                        // box they are booked into.
                        const int32_t to = t >= 0 ? t : WrongBox();
                        e = to < f ? (f - to) * 100 : 100;
                    }
                    if (f > 1 && sessionOpts.Bool(Opt_MisExtra)) e += 100;
                    if (first && countFirst == 2) {
                        w /= 2.0f;
                        e = Round(e / 2.0);
                    }
                    W += w;
                    lesson.CurEntry.ErrSum += e;
                    break;
                }
                default: break;
            }
        }
    }

    void Move(int16_t from, int16_t to) {
        if (!silent) result.moves.push_back({from, to});
    }

    void BookWhole(int32_t pos) {
        Move(int16_t(f), int16_t(t));
        lesson.BoxCount[0][size_t(f)] -= 1;
        if (t == 0) {
            lesson.Opts().SetStr(Opt_UnitAddedList, lesson.Opts().Str(Opt_UnitAddedList) + QLatin1Char(' ') +
                                                        QString::number(pos) + QStringLiteral(" /"));
            lesson.Opts().SetLong(Opt_UnitAdded, lesson.Opts().Long(Opt_UnitAdded) + 1);
        } else if (t == n + 1) {
            lesson.Opts().SetLong(Opt_UnitLearned, lesson.Opts().Long(Opt_UnitLearned) + 1);
        } else {
            lesson.BoxCount[0][size_t(t)] += 1;
        }
        if (lesson.Opts().Int(Opt_TrainingType) != kTrainingSuper) AddPoints(R + L - W);
        if (d > 0 && hooks.queueEntry) hooks.queueEntry(d, pos);
        lesson.UnitList[size_t(pos)].Box = int16_t(t);
    }

    void BookSplit(int32_t pos) {
        const bool hasWrong = all.contains(QLatin1Char('w'));
        const bool hasRight = all.contains(QLatin1Char('r'));
        const bool hasLearned = all.contains(QLatin1Char('l'));
        auto newRow = [&](QChar letter) {
            return hooks.requeueEntry ? hooks.requeueEntry(pos, words, sentences, letter) : pos;
        };
        struct Part {
            bool present;
            int32_t to;
            float points;
        };
        // Right or wrong lines whose arrow leads to the learned box were turned into
        // learned lines: their points go with the learned part, or a right answer
        // into the learned box would earn nothing.
        float learnedPoints = L;
        if (sys.RightTarget[size_t(f)] == n + 1) learnedPoints += R;
        if (sys.WrongTarget[size_t(f)] == n + 1) learnedPoints -= W;
        Part wrong{false, f, -W}, right{false, f, R}, learned{false, f, learnedPoints};
        if (hasWrong) {
            const int32_t row = !hasRight && !hasLearned ? pos : newRow(QLatin1Char('w'));
            UnitEntry& e = lesson.UnitList[size_t(row)];
            if (!IsSysBoxFinal(sys, f) && f > 1) e.Box = int16_t(WrongBox());
            const float delay = sys.WrongDelay[size_t(f)];
            if (hooks.queueEntry) hooks.queueEntry(int32_t(std::floor(delay)), row);
            wrong = {true, delay > 0 ? int32_t(e.Box) : f, -W};
        }
        if (hasRight) {
            const int32_t row = !hasLearned ? pos : newRow(QLatin1Char('r'));
            lesson.UnitList[size_t(row)].Box = sys.RightTarget[size_t(f)];
            if (hooks.queueEntry) hooks.queueEntry(int32_t(std::floor(sys.RightDelay[size_t(f)])), row);
            right = {true, sys.RightTarget[size_t(f)], R};
        }
        if (hasLearned) {
            lesson.UnitList[size_t(pos)].Box = int16_t(n + 1);
            lesson.Opts().SetLong(Opt_UnitLearned, lesson.Opts().Long(Opt_UnitLearned) + 1);
            learned = {true, n + 1, learnedPoints};
        }
        bool fReached = false;
        for (const Part* p : {&wrong, &right, &learned}) {
            if (!p->present) continue;
            if (f > 0 && p->to != f) {
                Move(int16_t(f), int16_t(p->to));
                lesson.BoxCount[0][size_t(p->to)] += 1;
            }
            if (p->to == f) fReached = true;
            AddPoints(p->points);
        }
        if (!fReached) lesson.BoxCount[0][size_t(f)] -= 1;
    }

    void SetChartEnds() {
        lesson.BoxCount[0][0] = StockShown(lesson);
        lesson.BoxCount[0][size_t(n) + 1] = lesson.Opts().Long(Opt_UnitLearned);
    }

    // The queue moves on by one slot; the filled slots are counted for the next
    // break check.
    void MoveQueueOn() {
        const int32_t len = std::max<int32_t>(lesson.Opts().Long(Opt_UnitQueueLen), 0);
        GrowUnitQueue(lesson, len + 1);
        q.FilledSlots = 0;
        for (int32_t i = 1; i <= len; ++i) {
            lesson.UnitQueue[size_t(i)] = lesson.UnitQueue[size_t(i) + 1];
            if (lesson.UnitQueue[size_t(i)] != 0) ++q.FilledSlots;
        }
        lesson.UnitQueue[size_t(len) + 1] = 0;
        lesson.Opts().SetLong(Opt_UnitQueueLen, std::max<int32_t>(len - 1, 0));
    }

    void Run(int32_t target, bool isSilent, bool resumed) {
        silent = isSilent;
        t = target;
        if (!resumed) {
            TimeAdd(lesson, q.Keys.time);
            const bool workLeft = StockShown(lesson) > 0 || q.FilledSlots > 5;
            if (hooks.relax && hooks.relax->IsDue(q.WindowMode == 2, silent, workLeft)) {
                hooks.relax->Start(int16_t(t), silent);
                result.breakStarted = true;
                return;
            }
        }
        n = std::clamp<int32_t>(sys.BoxCount, 1, kSysMaxBoxes);
        first = lesson.CurEntry.Box < 0;
        lesson.CurEntry.Box = int16_t(std::abs(lesson.CurEntry.Box));
        f = std::clamp<int32_t>(lesson.CurEntry.Box, 1, n);
        result.fromBox = int16_t(f);
        b = std::clamp(GetSysDelayRight(sys, f) / 5.0f, 0.0f, 5.0f);
        if (silent) {
            t = n + 1;
            d = 0;
        } else {
            ExplicitDelay();
        }
        CalcTMFate(sessionOpts, q, gaps, t == 0);
        if (!sessionOpts.Bool(kOptSplitFate) && t < 0) TargetFromJudgement();
        if (t < 0) SplitLetters();
        CountGaps();
        const int32_t pos = lesson.UnitQueue.size() > 1 ? lesson.UnitQueue[1] : 0;
        if (pos < 1 || size_t(pos) >= lesson.UnitList.size()) RaiseError(errSubscriptOutOfRange, "queue");
        lesson.UnitList[size_t(pos)] = lesson.CurEntry;
        SetChartEnds();
        if (t >= 0) BookWhole(pos);
        else BookSplit(pos);
        SetChartEnds();
        q.EntryJudgement = 0;
        q.Fate.clear();
        MoveQueueOn();
    }
};

}  // namespace

int32_t StockShown(const Lesson& lesson) {
    return lesson.Opts().Long(Opt_UnitAdded) + lesson.Opts().Long(Opt_UnitCount) - lesson.Opts().Long(Opt_UnitDrawn) -
           lesson.Opts().Long(Opt_UnitRemoved);
}

BookingResult ToDo(Lesson& lesson, QueryLesson& q, GapTable& gaps, const SysChangeFactors& change,
                   const OptTable& sessionOpts, int32_t target, bool silent, bool resumed, const BookingHooks& hooks) {
    Booking booking(lesson, q, gaps, change, sessionOpts, hooks);
    try {
        booking.Run(target, silent, resumed);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.ToDo"), QString());
    }
    return booking.result;
}

BookingResult PutIntoBox(Lesson& lesson, QueryLesson& q, GapTable& gaps, const SysChangeFactors& change,
                         const OptTable& sessionOpts, int32_t box, const BookingHooks& hooks) {
    try {
        const int32_t n = lesson.UnitSys[0].BoxCount;
        if (box < 0 || box > n + 1) RaiseError(errSubscriptOutOfRange);
        const int16_t judgement = box == n + 1 ? 2 : box > std::abs(lesson.CurEntry.Box) ? 1 : -1;
        for (int32_t i = gaps.Base + 1; i <= gaps.Base + gaps.Count && size_t(i) < gaps.Recs.size(); ++i) {
            GapFinished(gaps.Recs[size_t(i)]) = true;
            GapResult(gaps.Recs[size_t(i)]) = box == 0 ? int16_t(0) : judgement;
        }
        CountUnSolved(q, gaps);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.PutIntoBox"), QString());
        return {};
    }
    return ToDo(lesson, q, gaps, change, sessionOpts, box, false, false, hooks);
}
