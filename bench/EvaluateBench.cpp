// Evaluating and booking a finished lesson of 100 to 1,000 entries in a file of
// 100,000 entries: collecting the results, the lesson statistics and values, the
// per-entry table with its texts read from the file, measured and sorted, the
// preview of the new values, and the booking with SaveFi and SaveUser; beside the
// plainest code doing the same work (the values set in the personal list, the
// rows' two language fields read with one SQL query, their beginnings measured, a
// sort, the personal list and User.dat written once). Timed in turns; median
// ratio and time per entry printed.
#include "training/evaluate/EvalDir.h"
#include "training/evaluate/EvalValues.h"

#include "core/settings/OptStore.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/db/DbNames.h"
#include "platform/fonts/ProgramFonts.h"
#include "platform/fonts/TextDraw.h"
#include "training/services/LessonRecords.h"
#include "users/UserFile.h"

#include "RatioReporter.h"
#include "VocBenchFile.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFileEntries = 100000;

// A lesson of n finished entries spread over the file, with different times and errors.
std::vector<int32_t> MakeLesson(int n) {
    std::vector<int32_t> vocs;
    GroupReset(2);
    SetOptInt(Opt_TrainingType, 3);
    SetOptLong(Opt_UnitCount, n);
    SetOptLong(Opt_UnitLearned, n);
    SetOptLong(Opt_UnitGameValue, 100 * n);
    StoreEvalShares(3, 10, 60);
    gUnitSys[0].BoxCount = 3;
    GrowUnitList(n + 1);
    for (int i = 1; i <= n; ++i) {
        UnitEntry& e = gUnitList[size_t(i)];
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

FontSpec TableFont() {
    FontSpec f;
    f.Name = QStringLiteral("Arial");
    f.Size = 8;
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("EvaluateBench");
    const bench::File& f = bench::BenchFile(kFileEntries);
    bench::OpenAsTheUserDoes(f);
    const QStringList cols = gVocDb.FieldNames(kVocTable);
    SetOptStr(Opt_LangName1, cols[0]);
    SetOptStr(Opt_LangName2, cols[1]);
    const FontSpec font = TableFont();
    const auto measure = [&](int, const QString& text) { return int32_t(std::lround(TextWidth(font, text))); };

    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--lesson=", 9) == 0) sizes.push_back(std::atoi(argv[i] + 9));
    if (sizes.empty()) sizes = bench::SmokeSizes({100, 300, 1000});

    for (const int n : sizes) {
        const std::vector<int32_t> vocs = MakeLesson(n);
        EvalDirTable table;
        const auto project = [&] {
            CollectEvalResults();
            EvalStats stats = CalcLessonStats(3);
            LimitEvalToAxes(stats, 105, 99950);
            CalcLessonValues(10, stats);
            FillEvalRows(table, &gVocDb, cols[0], cols[1], false, measure);
            for (int32_t i = 1; i <= table.Count; ++i)
                table.Row(i).NewValue = EvalNewValue(table.Row(i).OldValue, gResults[size_t(i)].LessonValue, 0.6f);
            CalcRowOffsets(table);
            SortEvalDir(table, kColNew, 0, 0);
            BookEvaluation(10, 60, stats);
        };

        // The same values into the list, one query for the texts, the same
        // beginnings and widths, one sort, both files written once.
        QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %1 IN (")
                          .arg(DbQuoteName(QStringLiteral("Nr")), DbQuoteName(cols[0]), DbQuoteName(cols[1]),
                               DbQuoteName(kVocTable));
        std::vector<DbValue> params;
        for (int i = 0; i < n; ++i) {
            sql += i ? QStringLiteral(",?") : QStringLiteral("?");
            params.emplace_back(vocs[size_t(i)]);
        }
        sql += ')';
        std::vector<std::pair<int32_t, int32_t>> keys;
        const int32_t today = int32_t(std::floor(TodayDayNumber())) * 8640;
        const auto baseline = [&] {
            for (int i = 0; i < n; ++i) {
                const int32_t N = vocs[size_t(i)];
                SetVocLastLearn(N, today);
                SetVocValue(N, 1 + (GetVocValue(N) + i) % 100);
                SetVocRating(N, 200);
                SetVocRateCount(N, std::min(255, GetVocRateCount(N) + 1));
            }
            keys.clear();
            int64_t widths = 0;
            gVocDb.ReadRows(sql, params, [&](const std::vector<DbValue>& row) {
                const QString a = EvalEntryBeginning(NullToStr(row[1])), b = EvalEntryBeginning(NullToStr(row[2]));
                widths += measure(1, a) + measure(2, b);
                keys.emplace_back(int32_t(row[0].isInteger() ? row[0].asInteger() : 0), int32_t(a.size()));
            });
            std::sort(keys.begin(), keys.end());
            benchmark::DoNotOptimize(widths);
            SaveVocList();
            SaveUser(gUser);
        };
        project();
        baseline();
        if (table.Count != n || int(keys.size()) != n) bench::Fail("the lesson was not read whole");
        bench::PrintRatio("evaluate and book a lesson", "set + query + write", n, "entries", "entry",
                          bench::Interleave(project, baseline, 7, 0.2));
    }
    return 0;
}
