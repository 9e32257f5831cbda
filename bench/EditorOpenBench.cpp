// Opening and closing the editor on files of 10,000, 50,000 and 100,000 entries, in
// the real window offscreen, with the steps the main window takes: the file closed,
// the file opened for writing with the user's personal table prepared (built when
// the list first shows a personal column), the window shown and activated (the
// list read and the first entry loaded) and painted; then its close (OK), which
// drops the personal table, saves the options and closes the file. Beside each, interleaved, the bare SQLite work of what grows with the file:
// the list's rows read whole in number order on a copy. Printed: the median ratios
// and the wall-clock ms of opening and closing.
#include "RatioReporter.h"
#include "VocBenchFile.h"
#include "support/EditorOnFile.h"
#include "support/PlainRows.h"

#include "editor/frmDBEdit.h"
#include "vocdb/FieldNames.h"
#include "vocdb/PersonalData.h"
#include "vocdb/SelectionGlobals.h"

#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

int64_t PlainList(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT * FROM Voc ORDER BY Nr", -1, &st, nullptr) != SQLITE_OK)
        bench::Fail(sqlite3_errmsg(db));
    return bench::ReadWhole(st);
}

// The main window's steps before the editor shows (PrepareEditorFile), then the
// window shown and painted.
void OpenEditor(const bench::File& f) {
    LoadMaxVocNr(CurrentVocFile());
    CloseVocDB(true, CurrentVocFile());
    if (OpenVocDB(CurrentVocFile(), f.path, true, CurrentSelection()) != kOpenOk)
        bench::Fail("the file does not open for writing");
    PrepareUserDataTable(CurrentVocFile());
    frmDBEdit& w = frmDBEdit::Default();
    w.resize(1024, 768);
    w.show();
    QApplication::setActiveWindow(&w);
    if (!QTest::qWaitForWindowExposed(&w)) bench::Fail("the editor is not shown");
    QApplication::processEvents();  // the activation runs once the window stands
    w.repaint();
    QApplication::processEvents();
}

template <class F>
double WallMs(F&& step) {
    QElapsedTimer t;
    t.start();
    step();
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::QuietDialogs("EditorOpenBench");
    for (int entries : bench::EntryCounts(argc, argv)) {
        const bench::File& f = bench::BenchFile(entries);
        const QString copy = bench::BaselineCopy(f);
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(copy).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            bench::Fail("open");
        bench::OpenAsTheUserDoes(f);
        std::vector<double> openMs, closeMs;
        bool open = false;
        // Each run of the window's side opens or closes in turn; the two are printed apart.
        const bench::RatioResult r = bench::Interleave(
            [&] {
                if (!open) openMs.push_back(WallMs([&] { OpenEditor(f); }));
                else closeMs.push_back(WallMs([&] { frmDBEdit::Default().cmdOK_Click(); }));
                open = !open;
            },
            [&] { benchmark::DoNotOptimize(PlainList(db)); }, 6);
        if (open) frmDBEdit::Default().cmdOK_Click();
        bench::PrintRatio("editor open or close", "SQLite list read", entries, "entries", "entry", r);
        std::printf("%-32s %7d entries  median %8.1f ms open, %8.1f ms close, wall clock\n", "editor open/close wait",
                    entries, bench::Median(openMs), bench::Median(closeMs));
        std::fflush(stdout);
        sqlite3_close(db);
        delete &frmDBEdit::Default();
        CloseVocDB(true, CurrentVocFile());
        QFile::remove(copy);
    }
    return 0;
}
