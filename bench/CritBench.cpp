// A listing pass of the selection window's criteria (rating «20 - 60» and a pattern
// on language 1) with FilterRead and EvalCriteria, the file open read-only as the user
// opens it, beside the plainest way to do the same work: one SQL query of the key and
// the language column in key order on a bare SQLite connection that reads both
// columns of every row, the rating from the personal list, the tags cut out and the
// same pattern matched in plain code, the numbers collected. The two are timed in turns; the median ratio and the time
// per entry are printed for files of 10,000, 50,000 and 100,000 entries, and the two results are compared once.
#include "VocBenchFile.h"

#include "core/text/PatternMatch.h"
#include "selection/CritEval.h"
#include "selection/CritLanguage.h"
#include "vocdb/SelectionGlobals.h"

#include "RatioReporter.h"
#include "render/styles/Styles.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>

#include <vector>

namespace {

const QString kPattern = QStringLiteral("*a*i*");

CritState Panel(const QString& lang1) {
    CritState st;
    st.AddRow(kCritValue, QStringLiteral("Bewertung"), QStringLiteral("20-60"));
    st.AddRow(kCritLang, lang1, kPattern);
    return st;
}

std::vector<int32_t> RunEval(CritState& st) {
    FilterRead(st);
    Selection sel;
    if (!EvalCriteria(ProgramStyles(), CurrentVocFile(), sel, st, true)) bench::Fail("the criteria pass failed");
    std::vector<int32_t> out(static_cast<size_t>(sel.count));
    for (int32_t i = 1; i <= sel.count; ++i) out[size_t(i - 1)] = sel.list[i];
    return out;
}

// The text without its tags, as the criteria test it.
QString WithoutTags(const QString& s) {
    QString out;
    out.reserve(s.size());
    bool inTag = false;
    for (QChar c : s) {
        if (c == QLatin1Char('<')) inTag = true;
        else if (c == QLatin1Char('>') && inTag) inTag = false;
        else if (!inTag) out += c;
    }
    return out;
}

std::vector<int32_t> Baseline(sqlite3* db, const QString& lang1) {
    const QByteArray sql = "SELECT Nr, \"" + lang1.toUtf8() + "\" FROM Voc ORDER BY Nr";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) bench::Fail(sqlite3_errmsg(db));
    std::vector<int32_t> hits;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int32_t nr = sqlite3_column_int(st, 0);
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        const QString text = p ? QString::fromUtf8(p, sqlite3_column_bytes(st, 1)) : QString();
        const int v = CurrentVocFile().List.Value(nr);
        if (v < 20 || v > 60) continue;
        if (MatchPattern(WithoutTags(text), kPattern)) hits.push_back(nr);
    }
    sqlite3_finalize(st);
    return hits;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("CritBench");
    for (const int entries : bench::EntryCounts(argc, argv)) {
        const bench::File& f = bench::BenchFile(entries);
        bench::OpenAsTheUserDoes(f);
        const QString lang1 = CurrentVocFile().Db.FieldNames(kVocTable)[0];
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(f.path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            bench::Fail("open");
        CritState st = Panel(lang1);
        const std::vector<int32_t> mine = RunEval(st);
        if (mine.empty() || mine != Baseline(db, lang1)) bench::Fail("the two selections differ");
        const bench::RatioResult r = bench::Interleave([&] { benchmark::DoNotOptimize(RunEval(st)); },
                                                       [&] { benchmark::DoNotOptimize(Baseline(db, lang1)); });
        bench::PrintRatio("EvalCriteria, rating + pattern", "query + plain tests", entries, "entries", "entry", r);
        sqlite3_close(db);
        CloseVocFile(CurrentVocFile(), CurrentSelection());
    }
    return 0;
}
