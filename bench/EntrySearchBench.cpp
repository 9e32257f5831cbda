// The editor's entry search over a whole file, beside the plainest way to do the
// same work: one SQLite pass over table Voc in key order that reads both language
// columns and looks for the text with the tags stepped over in plain code. Two
// searches, timed in turns with the baseline for files of 10,000, 50,000 and
// 100,000 entries: a pattern that occurs only in the last entry, and one that occurs
// nowhere. The median ratio and the time per entry are printed.
#include "VocBenchFile.h"

#include "core/settings/OptKeys.h"
#include "editor/model/EntrySearch.h"
#include "platform/db/DbEngine.h"
#include "platform/db/DbNames.h"
#include "vocdb/FieldNames.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>

namespace {

const QString kLastOnly = QStringLiteral("Quixzqj");
const QString kNowhere = QStringLiteral("Quixzqk");

// The visible text of a markup text holds the pattern (case folded), with the tags
// stepped over.
bool PlainFind(const QString& text, const QString& pattern) {
    const qsizetype n = text.size(), m = pattern.size();
    const QChar* t = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        qsizetype k = 0, j = i;
        while (k < m && j < n) {
            if (t[j] == QLatin1Char('<')) {
                while (j < n && t[j] != QLatin1Char('>')) ++j;
                ++j;
                continue;
            }
            if (t[j].toLower() != pattern[k].toLower()) break;
            ++k;
            ++j;
        }
        if (k == m) return true;
    }
    return false;
}

int32_t Baseline(const bench::File& f, const QString& pattern) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(f.path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        bench::Fail("open");
    const QByteArray sql = QStringLiteral("SELECT Nr, %1, %2 FROM Voc ORDER BY Nr")
                               .arg(DbQuoteName(GetOptStr(Opt_LangName1)), DbQuoteName(GetOptStr(Opt_LangName2)))
                               .toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) bench::Fail(sqlite3_errmsg(db));
    int32_t found = 0;
    while (found == 0 && sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 1; c <= 2 && found == 0; ++c) {
            const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                   sqlite3_column_bytes(st, c));
            if (PlainFind(text, pattern)) found = sqlite3_column_int(st, 0);
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return found;
}

int32_t Search(const QString& pattern, int32_t first) {
    SearchRequest q;
    q.Pattern = pattern;
    q.StartNr = first;
    q.Context.LastPart = 1;
    q.Context.Line = 1;
    const SearchResult r = RunEntrySearch(q);
    return r.Status == SearchStatus::Found ? r.Nr : 0;
}

// Puts the pattern into the first line of the last entry's language 1.
void MarkLastEntry(const bench::File& f) {
    DbDatabase db = DbOpenDatabase(f.path, true, false);
    const QString col = db.FieldNames(kVocTable)[0];
    DbRecordset rs = db.OpenRecordset(QStringLiteral("SELECT Nr, %1 FROM Voc ORDER BY Nr DESC").arg(DbQuoteName(col)));
    const int64_t nr = rs.Value(0).asInteger();
    QString text = rs.Value(1).asText();
    rs.Close();
    text.replace(text.indexOf(QStringLiteral("</lin>")), 0, QStringLiteral(" ") + kLastOnly);
    db.Execute(QStringLiteral("UPDATE Voc SET %1 = ? WHERE Nr = ?").arg(DbQuoteName(col)),
               {DbValue(text), DbValue(nr)});
    db.Close();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("EntrySearchBench");
    InitEntryModel();
    for (const int entries : bench::EntryCounts(argc, argv)) {
        const bench::File& f = bench::BenchFile(entries);
        MarkLastEntry(f);
        bench::OpenAsTheUserDoes(f);
        if (Search(kLastOnly, 1) != entries || Baseline(f, kLastOnly) != entries)
            bench::Fail("the last entry is not found");
        if (Search(kNowhere, 1) != 0 || Baseline(f, kNowhere) != 0) bench::Fail("a pattern found that is nowhere");
        const bench::RatioResult last =
            bench::Interleave([&] { Search(kLastOnly, 1); }, [&] { Baseline(f, kLastOnly); }, 5);
        bench::PrintRatio("entry search, hit in last entry", "SQLite scan", entries, "entries", "entry", last);
        const bench::RatioResult none =
            bench::Interleave([&] { Search(kNowhere, 1); }, [&] { Baseline(f, kNowhere); }, 5);
        bench::PrintRatio("entry search, no hit", "SQLite scan", entries, "entries", "entry", none);
        CloseVocFile();
    }
    return 0;
}
