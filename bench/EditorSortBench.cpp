// The editor's sort of all entries by the German column, as the sort dialog's OK
// starts it, on files of 10,000, 50,000 and 100,000 entries in the real window
// offscreen: the entries sorted, their positions stored in column Sort and the
// list read again in that order and shown; each run sorts the other way (German,
// then Nr descending), so that every entry's position changes. Beside it,
// interleaved, the bare SQLite work of the same result on a copy: the order by one
// query, the positions stored by one UPDATE per entry in one transaction, the list
// read whole by ORDER BY Sort. Printed: the median ratio and the wall-clock ms of
// the window's sort. Storing the positions rewrites every row of the file and
// takes most of the time on both sides.
#include "RatioReporter.h"
#include "VocBenchFile.h"
#include "support/EditorOnFile.h"
#include "support/PlainRows.h"

#include "core/settings/OptKeys.h"
#include "editor/EntryListQuery.h"
#include "editor/frmDBEdit.h"
#include "platform/db/DbCollation.h"
#include "platform/db/DbNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/FieldNames.h"

#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

void Run(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) bench::Fail(sqlite3_errmsg(db));
}

// The same work on a bare connection: the order of the entries by one query (the
// German column's first characters in the files' text order, or Nr descending),
// each entry's position stored in its column Sort in one transaction where it
// changed, and the list's rows read whole in that order.
int64_t PlainSortedList(sqlite3* db, bool german) {
    const QByteArray order =
        (german ? QStringLiteral("SELECT Nr, Sort FROM Voc ORDER BY substr(%1, 1, 25) COLLATE %2, Nr")
                      .arg(DbQuoteName(CurrentVocFile().Opts().Str(Opt_LangName2)), QString::fromLatin1(kDbCollation))
                : QStringLiteral("SELECT Nr, Sort FROM Voc ORDER BY Nr DESC"))
            .toUtf8();
    std::vector<std::pair<int32_t, int64_t>> rows;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, order.constData(), -1, &st, nullptr) != SQLITE_OK) bench::Fail(sqlite3_errmsg(db));
    while (sqlite3_step(st) == SQLITE_ROW) rows.emplace_back(sqlite3_column_int(st, 0), sqlite3_column_int64(st, 1));
    sqlite3_finalize(st);
    Run(db, "BEGIN");
    if (sqlite3_prepare_v2(db, "UPDATE Voc SET Sort = ? WHERE Nr = ?", -1, &st, nullptr) != SQLITE_OK)
        bench::Fail(sqlite3_errmsg(db));
    for (size_t p = 0; p < rows.size(); ++p) {
        if (rows[p].second == int64_t(p + 1)) continue;
        sqlite3_bind_int64(st, 1, int64_t(p + 1));
        sqlite3_bind_int(st, 2, rows[p].first);
        if (sqlite3_step(st) != SQLITE_DONE) bench::Fail(sqlite3_errmsg(db));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    Run(db, "COMMIT");
    if (sqlite3_prepare_v2(db, "SELECT * FROM Voc ORDER BY Sort", -1, &st, nullptr) != SQLITE_OK)
        bench::Fail(sqlite3_errmsg(db));
    return bench::ReadWhole(st);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::QuietDialogs("EditorSortBench");
    for (int entries : bench::EntryCounts(argc, argv)) {
        const bench::File& f = bench::BenchFile(entries);
        const QString copy = bench::BaselineCopy(f);
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(copy).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            bench::Fail("open");
        DbRegisterCollation(db);
        frmDBEdit& w = bench::ShowEditorOn(f);
        // Two orders in turn, so that every sort moves every entry.
        const QString german = QStringLiteral("{Voc.[%1]}").arg(CurrentVocFile().Opts().Str(Opt_LangName2));
        const QString byNr = QStringLiteral("{Voc.[Nr] DESC}");
        bool toGerman = true, plainGerman = true;
        std::vector<double> ms;
        const bench::RatioResult r = bench::Interleave(
            [&] {
                CurrentVocFile().Opts().SetStr(Opt_FiSort, toGerman ? german : byNr);
                QElapsedTimer t;
                t.start();
                w.SortAndShow();
                w.repaint();
                QApplication::processEvents();
                ms.push_back(double(t.nsecsElapsed()) / 1e6);
                toGerman = !toGerman;
            },
            [&] {
                benchmark::DoNotOptimize(PlainSortedList(db, plainGerman));
                plainGerman = !plainGerman;
            },
            5);
        bench::PrintRatio("editor sort by a column", "SQLite ORDER BY", entries, "entries", "entry", r);
        std::printf("%-32s %7d entries  median %8.1f ms, wall clock\n", "editor sort wait", entries, bench::Median(ms));
        std::fflush(stdout);
        sqlite3_close(db);
        w.cmdOK_Click();
        delete &frmDBEdit::Default();
        CloseVocDB(true, CurrentVocFile());
        QFile::remove(copy);
    }
    return 0;
}
