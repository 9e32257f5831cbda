// The editor's search as the learner runs it, on files of 10,000, 50,000 and
// 100,000 entries, in the real window offscreen: the search text typed into the
// search panel and Enter pressed, which walks every entry from the current one,
// shows the progress line and, on a hit, moves the list to the entry, loads it and
// selects the hit. Timed until the window has painted, beside the bare SQLite scan
// of the same texts (bench/support/PlainSearch.h), interleaved. Two searches: a
// text that only the last entry holds (the list moves to the first entry before
// each search, which is timed with it), and one that no entry holds (the message
// is answered). Printed: the median ratio and the wall-clock
// ms of the window's search.
#include "RatioReporter.h"
#include "VocBenchFile.h"
#include "support/EditorOnFile.h"
#include "support/PlainSearch.h"

#include "editor/EditInputPage.h"
#include "editor/frmDBEdit.h"
#include "vocdb/PersonalData.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

const QString kLastOnly = QStringLiteral("Quixzqj");
const QString kNowhere = QStringLiteral("Quixzqk");
// Nowhere either, but its first letters begin many words: every entry is tried.
const QString kNowhereCommon = QStringLiteral("baqz");

// Types the search text and presses Enter; the wall-clock ms until the window has
// painted what the search shows.
double SearchFor(frmDBEdit& w, const QString& pattern) {
    auto& page = *static_cast<EditInputPage*>(w.InputPage());
    page.txtSearch->setFocus();
    page.txtSearch->selectAll();
    QTest::keyClicks(page.txtSearch, pattern);
    QElapsedTimer t;
    t.start();
    QTest::keyClick(page.txtSearch, Qt::Key_Return);
    w.repaint();
    QApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::QuietDialogs("EditorSearchBench");
    for (int entries : bench::EntryCounts(argc, argv)) {
        const bench::File& f = bench::BenchFile(entries);
        bench::MarkLastEntry(f, kLastOnly);
        const QString copy = bench::BaselineCopy(f);
        frmDBEdit& w = bench::ShowEditorOn(f);
        auto& page = *static_cast<EditInputPage*>(w.InputPage());
        page.chkSearch->setChecked(true);
        page.cmdShow->click();
        if (!page.txtSearch->isVisible()) bench::Fail("the search panel is not shown");
        w.ShowVocNr(1);
        SearchFor(w, kLastOnly);
        if (w.CurVocNr != entries || bench::PlainSearch(copy, kLastOnly) != entries)
            bench::Fail("the last entry is not found");
        std::vector<double> hitMs, noneMs;
        const bench::RatioResult last = bench::Interleave(
            [&] {
                w.ShowVocNr(1);
                hitMs.push_back(SearchFor(w, kLastOnly));
            },
            [&] { bench::PlainSearch(copy, kLastOnly); }, 5);
        if (w.CurVocNr != entries) bench::Fail("the search left the last entry");
        bench::PrintRatio("editor search, hit in last entry", "SQLite scan", entries, "entries", "entry", last);
        const bench::RatioResult none = bench::Interleave(
            [&] {
                DialogSeam::QueueButton(vbOK);
                noneMs.push_back(SearchFor(w, kNowhere));
            },
            [&] { bench::PlainSearch(copy, kNowhere); }, 5);
        bench::PrintRatio("editor search, no hit", "SQLite scan", entries, "entries", "entry", none);
        std::vector<double> commonMs;
        const bench::RatioResult common = bench::Interleave(
            [&] {
                DialogSeam::QueueButton(vbOK);
                commonMs.push_back(SearchFor(w, kNowhereCommon));
            },
            [&] { bench::PlainSearch(copy, kNowhereCommon); }, 5);
        bench::PrintRatio("editor search, no hit, common", "SQLite scan", entries, "entries", "entry", common);
        std::printf("%-32s %7d entries  median %8.1f ms (hit), %8.1f / %8.1f ms (no hit), wall clock\n",
                    "editor search wait", entries, bench::Median(hitMs), bench::Median(noneMs), bench::Median(commonMs));
        std::fflush(stdout);
        w.cmdOK_Click();
        delete &frmDBEdit::Default();
        CloseVocDB(true, CurrentVocFile());
        QFile::remove(copy);
    }
    return 0;
}
