// Sorting all entries of a vocabulary file by three keys (a category's text, the
// input date descending, language 1) with SortVocs, the file open read-only as the
// user opens it, beside the plainest way to do the same work: one SQL query of the
// same three key values on a bare SQLite connection, then std::stable_sort with the
// same text order and the same order of equal keys. The two are timed in turns; the
// median ratio is printed for files of 10,000, 50,000 and 100,000 entries, and the
// two orders are compared once.
#include "VocBenchFile.h"

#include "platform/db/DbCollation.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/SortEngine.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

const QString kSort = QStringLiteral("{Wortart.[Wortart]}{Voc.[Edited] DESC}{Voc.[1]}");

std::vector<int32_t> RunSortVocs(Selection& sel, int entries) {
    sel.list.Recreate(entries);
    for (int32_t i = 1; i <= entries; ++i) sel.list[i] = i;
    sel.count = entries;
    SortVocs(CurrentVocFile(), sel, kSort, false);
    std::vector<int32_t> out(static_cast<size_t>(sel.count));
    for (int32_t i = 1; i <= sel.count; ++i) out[size_t(i - 1)] = sel.list[i];
    return out;
}

struct Row {
    int32_t nr;
    std::string category;  // UTF-8, as SQLite gives it
    float edited;
    std::string word;
};

int Compare(const std::string& a, const std::string& b) {
    return DbCollationCompare(a.data(), int(a.size()), b.data(), int(b.size()));
}

// The query of the three key values and the stable sort by them.
std::vector<Row> Baseline(sqlite3* db) {
    static const char* sql =
        "SELECT Voc.Nr, Wortart.Wortart, Voc.Edited, substr(Voc.Latein, 1, 25) FROM Voc "
        "LEFT JOIN Wortart ON Wortart.Nr = Voc.Wortart_Nr ORDER BY Voc.Nr";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) bench::Fail(sqlite3_errmsg(db));
    std::vector<Row> rows;
    auto text = [&](int c) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        return p ? std::string(p, size_t(sqlite3_column_bytes(st, c))) : std::string();
    };
    while (sqlite3_step(st) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int(st, 0), text(1), float(sqlite3_column_double(st, 2)), text(3)});
    sqlite3_finalize(st);
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (const int c = Compare(a.category, b.category)) return c < 0;
        if (a.edited != b.edited) return a.edited > b.edited;
        return Compare(a.word, b.word) < 0;
    });
    return rows;
}

// True when both orders put entries with the same three key values at every place.
bool SameKeyOrder(const std::vector<int32_t>& mine, const std::vector<Row>& plain) {
    if (mine.size() != plain.size()) return false;
    std::vector<const Row*> byNr(plain.size() + 1, nullptr);
    for (const Row& r : plain)
        if (r.nr >= 1 && size_t(r.nr) < byNr.size()) byNr[size_t(r.nr)] = &r;
    for (size_t i = 0; i < mine.size(); ++i) {
        const Row* a = mine[i] >= 1 && size_t(mine[i]) < byNr.size() ? byNr[size_t(mine[i])] : nullptr;
        const Row& b = plain[i];
        if (!a || Compare(a->category, b.category) != 0 || a->edited != b.edited || Compare(a->word, b.word) != 0)
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("SortBench");
    for (const int entries : bench::EntryCounts(argc, argv)) {
        const bench::File& f = bench::BenchFile(entries);
        bench::OpenAsTheUserDoes(f);
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(f.path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            bench::Fail("open");
        DbRegisterCollation(db);
        Selection sel;
        // The network orders equal keys its own way; the key values must match place
        // by place, which the stable order of equal keys shows for the numbers too
        // wherever no two entries share all three keys.
        if (!SameKeyOrder(RunSortVocs(sel, entries), Baseline(db))) bench::Fail("the two sorts differ");
        const bench::RatioResult r = bench::Interleave([&] { benchmark::DoNotOptimize(RunSortVocs(sel, entries)); },
                                                       [&] { benchmark::DoNotOptimize(Baseline(db)); });
        bench::PrintRatio("SortVocs, three keys", "query + stable_sort", entries, "entries", "entry", r);
        sqlite3_close(db);
        CloseVocFile(CurrentVocFile(), CurrentSelection());
    }
    return 0;
}
