#include "training/query/QueryJudge.h"

#include "core/settings/OptTable.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"
#include "render/AnswerCanon.h"
#include "render/RunRec.h"
#include "render/composer/SpellCheck.h"
#include "training/services/GapFields.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kOptRateLimitUse = 71025;  // Boolean: the rate limit is used
constexpr int32_t kOptRateLimit = 72041;     // Integer: least grade of a right answer

// The gaps of the entry on display.
int32_t FirstGap(const GapTable& gaps) { return gaps.Base + 1; }
int32_t LastGap(const GapTable& gaps) {
    return std::min<int32_t>(gaps.Base + gaps.Count, int32_t(gaps.Recs.size()) - 1);
}

// Writes the solution into a judged gap: in self-judged mode the grade follows
// the judgement, and the gap shows its solution unless an answer field is used.
void WriteSolution(const QueryLesson& q, GapRec& g, int16_t judgement, bool textToo) {
    if (q.SelfJudged() && judgement != 0) GapFirstGrade(g) = judgement < 0 ? 0 : 100;
    if (textToo && !q.PartsRebuilt) GapTypedText(g) = GapSolutionText(g);
}

QChar FateLetter(int32_t j, bool blankUnjudged) {
    switch (j) {
        case 1: return QLatin1Char('r');
        case 2: return QLatin1Char('l');
        case 0: return blankUnjudged ? QLatin1Char(' ') : QLatin1Char('w');
        default: return QLatin1Char('w');
    }
}

}  // namespace

bool IsGradeAccepted(const OptTable& sessionOpts, int32_t grade) {
    const int32_t limit = sessionOpts.Bool(kOptRateLimitUse) ? sessionOpts.Int(kOptRateLimit) : 80;
    return grade != 101 && grade >= limit;
}

void FillInFate(const StyleTable& styles, const OptTable& fileOpts, const OptTable& sessionOpts, GapTable& gaps,
                ChoiceTables& choices, int32_t i, bool rawScore) {
    try {
        if (i < 1 || size_t(i) >= gaps.Recs.size()) RaiseError(errSubscriptOutOfRange);
        GapRec& g = gaps.Recs[size_t(i)];
        const int16_t kind = GapKind(g);
        if (kind == 2 || kind == 3) {
            int16_t grade;
            if (GapChosenItem(g) > 0)
                grade = CanonicalMarkup(styles, GapTypedText(g).trimmed()) ==
                                CanonicalMarkup(styles, GapSolutionText(g).trimmed())
                            ? 100
                            : 0;
            else grade = rawScore ? -1 : 101;
            // A placed term can be changed until the gap is finished: the grade
            // follows the term standing in the gap now.
            GapFirstGrade(g) = grade;
            GapGraded(g) = 0;
            if (GapFinished(g)) GapResult(g) = (grade < 1 || grade == 101) ? -1 : 1;
        } else if (kind == 1 || kind == 4) {
            if (GapFirstGrade(g) < 0) {
                const float score =
                    SpellCheck(styles, fileOpts, sessionOpts, gaps, choices, GapTypedText(g), i, GapSide(g)).score;
                int16_t grade;
                if (rawScore) grade = score < 0 ? int16_t(-1) : int16_t(std::nearbyint(score));
                else grade = score < 0 ? int16_t(101) : int16_t(std::floor(score + 0.5f));
                GapFirstGrade(g) = grade;
                GapGraded(g) = 0;
            }
            const int16_t grade = GapFirstGrade(g);
            GapResult(g) = grade >= 0 && IsGradeAccepted(sessionOpts, grade) ? 1 : -1;
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.FillInFate"), QString());
    }
}

void CountUnSolved(QueryLesson& q, const GapTable& gaps) {
    q.OpenGaps = 0;
    q.UnjudgedGaps = 0;
    for (int32_t i = FirstGap(gaps); i <= LastGap(gaps); ++i) {
        const GapRec& g = gaps.Recs[size_t(i)];
        if (GapKind(g) <= 0) continue;
        if (!GapFinished(g)) ++q.OpenGaps;
        if (GapResult(g) == 0) ++q.UnjudgedGaps;
    }
}

int32_t MakeFate(QueryLesson& q, GapTable& gaps, int16_t judgement, bool allGaps, int32_t gapIndex) {
    try {
        if (allGaps) {
            for (int32_t i = FirstGap(gaps); i <= LastGap(gaps); ++i) {
                GapRec& g = gaps.Recs[size_t(i)];
                GapFinished(g) = true;
                GapResult(g) = judgement;
                WriteSolution(q, g, judgement, true);
            }
            CountUnSolved(q, gaps);
            return 0;
        }
        if (gapIndex < 1) {
            CountUnSolved(q, gaps);
            return gapIndex;
        }
        if (gapIndex < FirstGap(gaps) || gapIndex > LastGap(gaps)) RaiseError(errSubscriptOutOfRange);
        GapRec& chosen = gaps.Recs[size_t(gapIndex)];
        GapFinished(chosen) = true;
        if (!q.PartsRebuilt) GapTypedText(chosen) = GapSolutionText(chosen);
        const int16_t line = GapPart(chosen);
        for (int32_t i = FirstGap(gaps); i <= LastGap(gaps); ++i) {
            GapRec& g = gaps.Recs[size_t(i)];
            if (!GapFinished(g) || GapPart(g) != line) continue;
            GapResult(g) = judgement;
            WriteSolution(q, g, judgement, false);
        }
        CountUnSolved(q, gaps);
        if (q.OpenGaps == 0 && q.UnjudgedGaps == 0) return 0;
        // The next gap to answer after this one, wrapping round to the first.
        const int32_t count = LastGap(gaps) - FirstGap(gaps) + 1;
        for (int32_t step = 1; step < count; ++step) {
            const int32_t i = FirstGap(gaps) + (gapIndex - FirstGap(gaps) + step) % count;
            if (GapKind(gaps.Recs[size_t(i)]) >= 1) return i;
        }
        return gapIndex;
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.MakeFate"), QString());
        return 0;
    }
}

void CalcTMFate(const OptTable& sessionOpts, QueryLesson& q, GapTable& gaps, bool blankUnjudged) {
    const int32_t lines = std::max<int32_t>(q.LineCount, 0);
    q.Fate = QString(lines, QLatin1Char(' '));
    int64_t sum = 0;
    int32_t active = 0;
    for (int32_t i = FirstGap(gaps); i <= LastGap(gaps); ++i) {
        GapRec& g = gaps.Recs[size_t(i)];
        if (GapKind(g) <= 0) continue;
        int32_t j = std::clamp<int32_t>(GapResult(g), -1, 2);
        if (q.SelfJudged()) {
            if (j == 0) j = 1;
            if (j > 0) sum += 100;
        } else {
            sum += GapFirstGrade(g) == 101 ? 0 : GapFirstGrade(g);
        }
        ++active;
        const QChar letter = FateLetter(j, blankUnjudged);
        if (GapPart(g) < 1) {
            q.Fate.fill(letter);
            break;
        }
        if (lines > 0) q.Fate[std::clamp<int32_t>(GapPart(g), 1, lines) - 1] = letter;
    }
    const auto w = q.Fate.count(QLatin1Char('w'));
    const auto r = q.Fate.count(QLatin1Char('r'));
    const auto l = q.Fate.count(QLatin1Char('l'));
    if (r + l < w) q.EntryJudgement = -1;
    else if (r + l > w) q.EntryJudgement = 1;
    else if (active == 0) q.EntryJudgement = 1;
    else q.EntryJudgement = IsGradeAccepted(sessionOpts, int32_t(sum / active)) ? 1 : -1;
    if (q.EntryJudgement == 1 && l > r) q.EntryJudgement = 2;
}
