// The editor's "+" on files of 10,000, 50,000 and 100,000 entries, in the real
// window offscreen: a word typed into the first line box, then a click on "+",
// which stores the word, appends an entry, lists it and shows it empty with the
// caret in its first box; timed until the window has painted. Beside it,
// interleaved, the baseline: the same word typed and the window moving on to the
// next entry of the list (the same store, load and paint, without the new entry).
// Printed: the ratio of the medians and the wall-clock ms per "+" against the
// 50 ms a learner may wait before typing the next word.
#include "RatioReporter.h"
#include "VocBenchFile.h"
#include "support/EditorOnFile.h"

#include "editor/EditInputPage.h"
#include "editor/frmDBEdit.h"
#include "platform/richtext/RichTextBox.h"
#include "vocdb/FieldNames.h"
#include "vocdb/PersonalData.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

int gWord = 0;

// Types a new word at the end of the first line box, as a learner does.
void TypeWord(frmDBEdit& w) {
    auto& page = *static_cast<EditInputPage*>(w.InputPage());
    RichTextBox* box = page.panels[1].rtfVok[0];
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral("verbum%1").arg(++gWord % 1000));
}

// Runs one step and waits until the window has painted it; its wall-clock ms.
template <class F>
double Painted(frmDBEdit& w, F&& step) {
    QElapsedTimer t;
    t.start();
    step();
    w.repaint();
    QApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::QuietDialogs("EditorAddBench");
    for (int entries : bench::EntryCounts(argc, argv)) {
        const bench::File& f = bench::BenchFile(entries);
        frmDBEdit& w = bench::ShowEditorOn(f);
        w.ShowVocNr(1);
        std::vector<double> plusMs;
        const bench::RatioResult r = bench::Interleave(
            [&] {
                TypeWord(w);
                plusMs.push_back(Painted(w, [&] { QTest::mouseClick(w.cmdAddEntry, Qt::LeftButton); }));
            },
            [&] {
                TypeWord(w);
                // The next entry of the list, or the first again at its end.
                const int32_t next = w.List.Pos() + 1 < w.List.Count() ? w.List.NrAt(w.List.Pos() + 1) : w.List.NrAt(0);
                Painted(w, [&] { w.ShowVocNr(next); });
            },
            7, 0.2);
        bench::PrintRatio("\"+\" (new entry shown)", "next entry shown", entries, "entries", "entry", r);
        std::printf("%-32s %7d entries  median %7.2f ms per \"+\" (wall clock), target 50 ms\n", "\"+\" wait", entries,
                    bench::Median(plusMs));
        std::fflush(stdout);
        w.cmdOK_Click();
        delete &frmDBEdit::Default();
        CloseVocDB(true, CurrentVocFile());
    }
    return 0;
}
