#include "tutorium/TutCompose.h"

#include "core/hooks/StatusLine.h"
#include "core/settings/OptStore.h"
#include "core/settings/OptKeys.h"
#include "core/settings/SysRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/Random.h"
#include "core/text/TextHelpers.h"
#include "core/text/ValueHelpers.h"
#include "training/services/Lesson.h"
#include "lesson/UnitSettings.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutStates.h"
#include "tutorium/TutStore.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocListStore.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

const QChar kNbsp(0xA0);
const QString kCrLf = QStringLiteral("\r\n");

struct StockCand {
    int32_t Nr = 0;
    int32_t Rank = 0;
};

// Keeps the UnitSize stock entries of lowest rank, replacing the one of greatest rank.
class StockCands {
public:
    explicit StockCands(int32_t size) : size_(size) { rows_.reserve(size_t(size)); }
    void Offer(int32_t nr, int32_t rank) {
        if (int32_t(rows_.size()) < size_) {
            rows_.push_back({nr, rank});
            top_ = -1;
            return;
        }
        if (top_ < 0) FindTop();
        if (rank < rows_[size_t(top_)].Rank) {
            rows_[size_t(top_)] = {nr, rank};
            top_ = -1;
        }
    }
    bool Empty() const { return rows_.empty(); }
    // Takes the candidate of lowest rank (the first among equal ranks).
    StockCand TakeLowest() {
        size_t low = 0;
        for (size_t i = 1; i < rows_.size(); ++i)
            if (rows_[i].Rank < rows_[low].Rank) low = i;
        const StockCand c = rows_[low];
        rows_[low] = rows_.back();
        rows_.pop_back();
        top_ = -1;
        return c;
    }

private:
    void FindTop() {
        top_ = 0;
        for (int32_t i = int32_t(rows_.size()) - 1; i >= 0; --i)
            if (rows_[size_t(i)].Rank > rows_[size_t(top_)].Rank) top_ = i;
    }
    int32_t size_;
    int32_t top_ = -1;
    std::vector<StockCand> rows_;
};

// Entries new to the file join the stock with their entry numbers as ranks.
bool TakeInNewEntries(TutCourse& course, Lesson& lesson, OpenVocFile& file, SysChartState& chart) {
    std::vector<int32_t> fresh;
    if (file.MaxVocNr > file.List.Size()) file.List.Grow(file.MaxVocNr);
    file.List.Records().ForEachPiece(1, file.MaxVocNr, [&](const VocListStore::Piece& piece) {
        for (int32_t nr = piece.first; nr <= piece.last; ++nr)
            if ((piece.records ? piece.records[nr - piece.first] : *piece.fill).SysPos == -1) fresh.push_back(nr);
    });
    for (int32_t nr : fresh) file.List.SetSysPos(nr, nr);
    const bool joined = !fresh.empty();
    if (joined) {
        CountTutBoxes(course, lesson, file, chart);
        CalcTutProgress(course, lesson);
    }
    return joined;
}

// Marks the window rows of used positions; drops the positions outside the window.
void MarkUsedPositions(TutCourse& course) {
    TutRec& t = course.Rec;
    int32_t i = 1;
    while (i <= t.UsedCount) {
        const int64_t v = int64_t(t.UsedPos[size_t(i)]) - t.BasePos;
        if (v >= 1 && v <= t.UnitSize) {
            course.Pos[size_t(v)] = {TUT_USED, 0};
            ++i;
        } else {
            t.UsedPos[size_t(i)] = t.UsedPos[size_t(t.UsedCount)];
            --t.UsedCount;
        }
    }
}

// One pass of steps 2 to 9; true when the window holds an entry afterwards.
// leftToAsk: something was found in the stock or the queue.
bool FillWindow(TutCourse& course, Lesson& lesson, const OptTable& userOpts, OpenVocFile& file, SysChartState& chart,
                bool& leftToAsk, bool& joined) {
    TutRec& t = course.Rec;
    const int32_t n = TutBoxCount(lesson);
    if (course.PosMax < t.UnitSize) GrowTutPosTable(course, t.UnitSize);
    for (auto& row : course.Pos) row = {};
    int32_t end = t.UnitSize;
    if (userOpts.Bool(Opt_TutIncludeNew) && TakeInNewEntries(course, lesson, file, chart)) joined = true;
    MarkUsedPositions(course);

    StockCands cands(t.UnitSize);
    const int32_t limit = TutPosRowLimit(course);
    std::vector<int32_t> far;
    // Built into the pass over every entry, with the window's values in locals.
    bool found = false;
    const int64_t base = t.BasePos;
    ForEachTutState(
        file, [&](int32_t nr, int32_t s) __attribute__((always_inline)) {
            const int32_t b = s / kTutBoxFactor;
            if (b == 0) {
                cands.Offer(nr, s);
                found = true;
            } else if (b <= n) {
                const int64_t d = int64_t(s % kTutBoxFactor) - base;
                if (d <= 0) return;
                const int32_t row = int32_t(std::min<int64_t>(d, limit));
                if (d > limit) far.push_back(nr);
                if (row > course.PosMax) GrowTutPosTable(course, row + 200);
                course.Pos[size_t(row)] = {nr, int16_t(b)};
                end = std::max(end, row);
                found = true;
            }
        });
    leftToAsk = found;
    // A position far beyond anything a tutor system gives (a damaged state) is
    // brought to the farthest one, so that the window reaches it in at most that
    // many steps.
    for (int32_t nr : far) {
        const int32_t b = file.List.SysPos(nr) / kTutBoxFactor;
        file.List.SetSysPos(nr, b * kTutBoxFactor + int32_t(std::min<int64_t>(t.BasePos + int64_t(limit), kTutBoxFactor - 1)));
    }
    if (!leftToAsk) return false;

    bool unfilled = false;
    for (int32_t r = 1; r <= t.UnitSize; ++r) {
        if (course.Pos[size_t(r)].Nr != 0) continue;
        if (cands.Empty()) {
            unfilled = true;
            continue;
        }
        course.Pos[size_t(r)] = {cands.TakeLowest().Nr, 0};
    }
    if (unfilled) {
        if (userOpts.Bool(Opt_TutFillLearned)) {
            std::vector<int32_t> learned;
            ForEachTutState(file, [&](int32_t nr, int32_t s) {
                if (s / kTutBoxFactor > n) learned.push_back(nr);
            });
            Randomize();
            for (int32_t r = 1; r <= t.UnitSize && !learned.empty(); ++r) {
                if (course.Pos[size_t(r)].Nr != 0) continue;
                const int32_t k = int32_t(learned.size());
                const int32_t pick = ClampLong(int32_t(Rnd() * float(k)) + 1, 1, k);
                course.Pos[size_t(r)] = {learned[size_t(pick - 1)], int16_t(n + 1)};
                learned[size_t(pick - 1)] = learned.back();
                learned.pop_back();
            }
        } else {
            int32_t q = t.UnitSize;
            for (int32_t r = 1; r <= t.UnitSize && q <= end; ++r) {
                if (course.Pos[size_t(r)].Nr != 0) continue;
                while (q <= end && course.Pos[size_t(q)].Nr <= 0) ++q;
                if (q > end) break;
                course.Pos[size_t(r)] = course.Pos[size_t(q)];
                course.Pos[size_t(q)] = {};
                const TutPosRow& row = course.Pos[size_t(r)];
                file.List.SetSysPos(row.Nr, row.Box * kTutBoxFactor +
                                         int32_t(std::min<int64_t>(int64_t(t.BasePos) + r, kTutBoxFactor - 1)));
            }
        }
    }
    bool holds = false;
    for (int32_t r = 1; r <= t.UnitSize; ++r) {
        if (course.Pos[size_t(r)].Nr == TUT_USED) course.Pos[size_t(r)] = {};
        if (course.Pos[size_t(r)].Nr > 0) holds = true;
    }
    return holds;
}

std::array<int32_t, 18> WindowBoxCounts(const TutCourse& course) {
    std::array<int32_t, 18> counts{};
    for (int32_t r = 1; r <= course.Rec.UnitSize; ++r) {
        const TutPosRow& row = course.Pos[size_t(r)];
        if (row.Nr != 0) ++counts[size_t(std::clamp<int32_t>(row.Box, 0, 17))];
    }
    return counts;
}

QString SubLabel(int16_t mode, int32_t box) {
    switch (mode) {
        case kTutSubStock: return box == 0 ? QStringLiteral("(A)") : QStringLiteral("(B)");
        case kTutSubStockBox1: return box < 2 ? QStringLiteral("(A)") : QStringLiteral("(B)");
        case kTutSubEachBox: return QStringLiteral("(") + QChar(65 + box) + QStringLiteral(")");
        default: return QString();
    }
}

QString BoxName(int32_t box, int32_t n) {
    QString name;
    if (box == 0) name = LocText(QStringLiteral("vom_Vorrat"));
    else if (box == n + 1) name = LocText(QStringLiteral("von _Fläche 'Gelernt'"));
    else name = FormatMsg(LocText(QStringLiteral("von_Fläche_~1")), {box});
    name.replace(QLatin1Char('_'), kNbsp);
    return name;
}

}  // namespace

QString TutVocCountText(int32_t k) {
    return LongToText(k) + kNbsp + LocText(k == 1 || k == -1 ? QStringLiteral("Vokabel") : QStringLiteral("Vokabeln"));
}

QString TutUnitDescription(const TutCourse& course, const Lesson& lesson, int16_t mode, const QString& letter) {
    const TutRec& t = course.Rec;
    const int32_t n = TutBoxCount(lesson);
    const std::array<int32_t, 18> counts = WindowBoxCounts(course);
    int32_t total = 0;
    for (int32_t c : counts) total += c;
    QString J = QStringLiteral(" ") + TutVocCountText(total) + QStringLiteral(": ") + kCrLf;
    bool first = true;
    for (int32_t K = 0; K < 18; ++K) {
        const int32_t m = counts[size_t(K)];
        if (m <= 0) continue;
        const QString name = BoxName(K, n), label = SubLabel(mode, K);
        if (!first) J += QStringLiteral(",") + kCrLf;
        first = false;
        if (m == total) J = label + kNbsp + TutVocCountText(m) + kNbsp + name;
        else J += label + kNbsp + LongToText(m) + kNbsp + name;
    }
    J += QStringLiteral(".");
    if (!letter.isEmpty())
        J += kCrLf + FormatMsg(LocText(QStringLiteral("Unterlektion ~1:")), {letter}) + QStringLiteral(" ") +
             TutVocCountText(course.UnitCount) + QStringLiteral(".");
    return LocText(QStringLiteral("Lernstoff für diese Lektion:")) + QStringLiteral(" ") + J + kCrLf + kCrLf +
           FormatMsg(LocText(QStringLiteral(
                         "Insgesamt werden in diesem Tutorium ~1 Vokabeln mit dem Tutorsystem '~2' behandelt.")),
                     {FormatThousands(t.EntryCount), lesson.UnitSys[1].Name}) +
           QStringLiteral(" ") +
           FormatMsg(LocText(QStringLiteral("Sie haben bisher ~1 Punkte gesammelt.")), {FormatThousands(t.Points)});
}

TutUnitView ComposeTutUnit(TutCourse& course, Lesson& lesson, Selection& selection, const SysTables& systems,
                           const OptTable& userOpts, OpenVocFile& file, SysChartState& chart, int16_t mode) {
    TutUnitView view;
    if (!LoadTutorium(course, lesson, file, chart)) {
        view.Failed = true;
        return view;
    }
    TutRec& t = course.Rec;
    // A lesson size from a settings file outside the creation window's range
    // could never move the window on.
    t.UnitSize = std::clamp<int32_t>(t.UnitSize, 5, 250);
    const int32_t n = TutBoxCount(lesson);
    for (;;) {
        bool left = false;
        if (FillWindow(course, lesson, userOpts, file, chart, left, view.StockJoined)) break;
        if (!left) {
            view.Finished = true;
            return view;
        }
        // The window never moves past the last position a state can hold.
        if (int64_t(t.BasePos) + t.UnitSize + TutPosRowLimit(course) >= kTutBoxFactor) {
            view.Finished = true;
            return view;
        }
        t.BasePos += t.UnitSize;
        ++t.UnitNo;
        SaveTutorium(course, lesson, file);
    }

    std::array<int32_t, 18> counts = WindowBoxCounts(course);
    int32_t D = 17, C = -1;
    for (int32_t b = 0; b < 18; ++b)
        if (counts[size_t(b)] > 0) {
            D = std::min(D, b);
            C = std::max(C, b);
        }
    switch (mode) {
        case kTutSubStock:
            if (D == 0) view.Letter = QStringLiteral("A"), C = 0;
            else view.Letter = QStringLiteral("B");
            break;
        case kTutSubStockBox1:
            if (D <= 1) view.Letter = QStringLiteral("A"), C = 1;
            else view.Letter = QStringLiteral("B");
            break;
        case kTutSubEachBox:
            view.Letter = QString(QChar(65 + D));
            C = D;
            break;
        default: break;
    }
    view.ChangeTutVisible = view.Letter.isEmpty() || view.Letter == QLatin1String("A");
    view.Title = LocText(QStringLiteral("Tutoriums-Lektion")) + PlainNumText(t.UnitNo) + view.Letter.toLower();
    course.UnitCount = 0;
    for (int32_t r = 1; r <= t.UnitSize; ++r) {
        TutPosRow& row = course.Pos[size_t(r)];
        if (row.Nr == 0) continue;
        ++view.WindowCount;
        const int32_t box = std::clamp<int32_t>(row.Box, 0, 17);
        if (box >= D && box <= C) {
            row.Nr = std::abs(row.Nr);
            ++course.UnitCount;
        } else {
            row.Nr = -std::abs(row.Nr);
        }
    }

    int32_t c = D;
    for (int32_t b = C; b >= D; --b)
        if (counts[size_t(b)] > counts[size_t(c)]) c = b;
    lesson.TutLessonSys =
        ClampLong(lesson.UnitSys[1].LessonSys[size_t(ClampLong(c, 1, n))], 1, std::max<int32_t>(systems.Count[0], 1));
    if (size_t(lesson.TutLessonSys) < systems.Rows[0].size())
        lesson.UnitSys[0] = systems.Rows[0][size_t(lesson.TutLessonSys)];
    for (int32_t b = 1; b < kBoxCountBoxes; ++b) lesson.BoxCount[0][size_t(b)] = 0;

    view.Description = TutUnitDescription(course, lesson, mode, view.Letter);
    ClearTutSelection(file);
    for (int32_t r = 1; r <= t.UnitSize; ++r)
        if (course.Pos[size_t(r)].Nr > 0) file.List.SetSel(course.Pos[size_t(r)].Nr, 1);
    file.Opts().SetLong(Opt_SelCount, course.UnitCount);
    selection.made = true;
    selection.shownCount = course.UnitCount;
    UpdateStatusLine();
    return view;
}
