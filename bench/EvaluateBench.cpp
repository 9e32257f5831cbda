// Evaluating and booking a finished lesson of 100 to 1,000 entries in a file of
// 100,000 entries: collecting the results, the lesson statistics and values, the
// per-entry table with its texts read from the file, measured and sorted, the
// preview of the new values, and the booking with SaveFi and SaveUser; beside the
// plainest code doing the same work (the values set in the personal list, the
// rows' two language fields read with one SQL query, their beginnings measured, a
// sort, the personal list and User.dat written once). Timed in turns; median
// ratio and time per entry printed.
//
// Then the window itself at the end of a lesson of 10 and 100 entries: the
// evaluation shown as the lesson end shows it (activated, computed, its table
// drawn, painted), then booked by Enter until the window is gone; beside each the
// bare work it stands for (the rows' texts read with one SQL query and measured;
// the values set, the personal list and User.dat written). Wall clock, since the
// wait is what the learner sees.
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "training/evaluate/EvalDir.h"
#include "core/settings/Session.h"
#include "training/evaluate/EvalValues.h"
#include "training/evaluate/frmEvaluate.h"

#include "core/settings/OptStore.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/db/DbNames.h"
#include "platform/fonts/ProgramFonts.h"
#include "platform/fonts/TextDraw.h"
#include "training/services/Lesson.h"
#include "users/UserFile.h"

#include "RatioReporter.h"
#include "VocBenchFile.h"
#include "render/styles/Styles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int kFileEntries = 100000;

// A lesson of n finished entries spread over the file, with different times and errors.
std::vector<int32_t> MakeLesson(Lesson& lesson, int n) {
    std::vector<int32_t> vocs;
    GroupReset(lesson.Opts(), 2);
    lesson.Opts().SetInt(Opt_TrainingType, 3);
    lesson.Opts().SetLong(Opt_UnitCount, n);
    lesson.Opts().SetLong(Opt_UnitLearned, n);
    lesson.Opts().SetLong(Opt_UnitGameValue, 100 * n);
    StoreEvalShares(CurrentSession().Opts, 3, 10, 60);
    lesson.UnitSys[0].BoxCount = 3;
    GrowUnitList(lesson, n + 1);
    for (int i = 1; i <= n; ++i) {
        UnitEntry& e = lesson.UnitList[size_t(i)];
        e = gEmptyEntry;
        e.VocNr = 1 + int32_t((int64_t(i) * 7919) % kFileEntries);
        e.SelRow = i;
        e.Box = 4;
        e.AskCount = 1 + i % 3;
        e.ErrSum = (i * 37) % 120;
        e.TimeSum = 150 + (i * 131) % 2000;
        vocs.push_back(e.VocNr);
    }
    return vocs;
}

// The bare query of the rows' numbers and texts, with its parameters.
struct TextQuery {
    QString sql;
    std::vector<DbValue> params;
};
TextQuery LessonTexts(const QStringList& cols, const std::vector<int32_t>& vocs) {
    TextQuery q;
    q.sql =
        QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %1 IN (")
            .arg(DbQuoteName(QStringLiteral("Nr")), DbQuoteName(cols[0]), DbQuoteName(cols[1]), DbQuoteName(kVocTable));
    for (size_t i = 0; i < vocs.size(); ++i) {
        q.sql += i ? QStringLiteral(",?") : QStringLiteral("?");
        q.params.emplace_back(vocs[i]);
    }
    q.sql += ')';
    return q;
}

FontSpec TableFont() {
    FontSpec f;
    f.Name = QStringLiteral("Arial");
    f.Size = 8;
    return f;
}

double WallMs(const std::function<void()>& step) {
    QElapsedTimer t;
    t.start();
    step();
    return double(t.nsecsElapsed()) / 1e6;
}

// The window at the end of lessons of 10 and 100 entries, shown and booked by Enter.
void RunWindow(const QStringList& cols, const std::function<int32_t(int, const QString&)>& measure) {
    // The window evaluates the program's lesson.
    frmEvaluate& w = frmEvaluate::Default();
    w.resize(720, 600);
    for (const int n : bench::SmokeSizes({10, 100})) {
        std::vector<double> shown, booked, showBase, bookBase, showRatio, bookRatio;
        const int samples = bench::SmokeRun() ? 1 : 9;
        for (int i = 0; i < samples + 1; ++i) {
            const std::vector<int32_t> vocs = MakeLesson(CurrentLesson(), n);
            const double s = WallMs([&] {
                ShowEvaluation();
                if (!QTest::qWaitForWindowExposed(&w)) bench::Fail("the evaluation is not shown");
                QApplication::processEvents();
            });
            if (w.Table.Count != n) bench::Fail("the evaluation table does not hold the lesson");
            const double b = WallMs([&] {
                QTest::keyClick(&w, Qt::Key_Return);
                QApplication::processEvents();
            });
            if (w.isVisible()) bench::Fail("the evaluation was not booked");
            // The bare work: the texts read and measured; the values set and the files written.
            const auto [sql, params] = LessonTexts(cols, vocs);
            const double sb = WallMs([&] {
                int64_t widths = 0;
                CurrentVocFile().Db.ReadRows(sql, params, [&](const std::vector<DbValue>& row) {
                    widths += measure(1, EvalEntryBeginning(NullToStr(row[1]))) +
                              measure(2, EvalEntryBeginning(NullToStr(row[2])));
                });
                benchmark::DoNotOptimize(widths);
            });
            const int32_t today = int32_t(std::floor(TodayDayNumber())) * 8640;
            const double bb = WallMs([&] {
                for (size_t k = 0; k < vocs.size(); ++k) {
                    CurrentVocFile().List.SetLastLearn(vocs[k], today);
                    CurrentVocFile().List.SetValue(vocs[k],
                                                   1 + (CurrentVocFile().List.Value(vocs[k]) + int32_t(k)) % 100);
                }
                SaveVocList(CurrentVocFile());
                SaveUser(CurrentSession().User, &CurrentSession());
            });
            if (i == 0) std::printf("  (first showing, window made: %.2f ms; its booking %.2f ms)\n", s, b);
            if (i == 0 && samples > 1) continue;  // the first round warms up
            shown.push_back(s);
            booked.push_back(b);
            showBase.push_back(sb);
            bookBase.push_back(bb);
            showRatio.push_back(sb > 0 ? s / sb : 0);
            bookRatio.push_back(bb > 0 ? b / bb : 0);
        }
        std::printf("evaluation window, lesson of %d entries in %d:\n", n, kFileEntries);
        std::printf("  %-40s %8.2f ms   bare %8.2f ms   ratio %6.2f\n", "shown and painted", bench::Median(shown),
                    bench::Median(showBase), bench::Median(showRatio));
        std::printf("  %-40s %8.2f ms   bare %8.2f ms   ratio %6.2f\n", "Enter: booked, window gone",
                    bench::Median(booked), bench::Median(bookBase), bench::Median(bookRatio));
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("EvaluateBench");
    const bench::File& f = bench::BenchFile(kFileEntries);
    bench::OpenAsTheUserDoes(f);
    const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
    CurrentVocFile().Opts().SetStr(Opt_LangName1, cols[0]);
    CurrentVocFile().Opts().SetStr(Opt_LangName2, cols[1]);
    const FontSpec font = TableFont();
    const auto measure = [&](int, const QString& text) { return int32_t(std::lround(TextWidth(font, text))); };

    // --lesson=300 measures that lesson size; --window the window alone.
    std::vector<int> sizes;
    bool windowOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--lesson=", 9) == 0) sizes.push_back(std::atoi(argv[i] + 9));
        windowOnly = windowOnly || std::strcmp(argv[i], "--window") == 0;
    }
    if (sizes.empty() && !windowOnly) sizes = bench::SmokeSizes({100, 300, 1000});

    for (const int n : sizes) {
        Lesson lesson;
        const std::vector<int32_t> vocs = MakeLesson(lesson, n);
        EvalDirTable table;
        const auto project = [&] {
            CollectEvalResults(lesson);
            EvalStats stats = CalcLessonStats(lesson, 3);
            LimitEvalToAxes(lesson, stats, 105, 99950);
            CalcLessonValues(lesson, 10, stats);
            FillEvalRows(table, lesson, CurrentVocFile(), &CurrentVocFile().Db, cols[0], cols[1], false, measure);
            for (int32_t i = 1; i <= table.Count; ++i)
                table.Row(i).NewValue =
                    EvalNewValue(table.Row(i).OldValue, lesson.Results[size_t(i)].LessonValue, 0.6f);
            CalcRowOffsets(table);
            SortEvalDir(ProgramStyles(), table, kColNew, 0, 0);
            BookEvaluation(lesson, CurrentSelection(), CurrentSession(), CurrentVocFile(), 10, 60, stats);
        };

        // The same values into the list, one query for the texts, the same
        // beginnings and widths, one sort, both files written once.
        const auto [sql, params] = LessonTexts(cols, vocs);
        std::vector<std::pair<int32_t, int32_t>> keys;
        const int32_t today = int32_t(std::floor(TodayDayNumber())) * 8640;
        const auto baseline = [&] {
            for (int i = 0; i < n; ++i) {
                const int32_t N = vocs[size_t(i)];
                CurrentVocFile().List.SetLastLearn(N, today);
                CurrentVocFile().List.SetValue(N, 1 + (CurrentVocFile().List.Value(N) + i) % 100);
                CurrentVocFile().List.SetRating(N, 200);
                CurrentVocFile().List.SetRateCount(N, std::min(255, CurrentVocFile().List.RateCount(N) + 1));
            }
            keys.clear();
            int64_t widths = 0;
            CurrentVocFile().Db.ReadRows(sql, params, [&](const std::vector<DbValue>& row) {
                const QString a = EvalEntryBeginning(NullToStr(row[1])), b = EvalEntryBeginning(NullToStr(row[2]));
                widths += measure(1, a) + measure(2, b);
                keys.emplace_back(int32_t(row[0].isInteger() ? row[0].asInteger() : 0), int32_t(a.size()));
            });
            std::sort(keys.begin(), keys.end());
            benchmark::DoNotOptimize(widths);
            SaveVocList(CurrentVocFile());
            SaveUser(CurrentSession().User, &CurrentSession());
        };
        project();
        baseline();
        if (table.Count != n || int(keys.size()) != n) bench::Fail("the lesson was not read whole");
        bench::PrintRatio("evaluate and book a lesson", "set + query + write", n, "entries", "entry",
                          bench::Interleave(project, baseline, 7, 0.2));
    }
    RunWindow(cols, measure);
    return 0;
}
