// The take-over of all words of the text source: each different word is looked
// up as a double click would look it up, a found one is coloured and its
// preselected suggestions are taken over; repeats are coloured without a
// search. The run works on the window thread and lets events run between two
// words only, so each entry is written whole before Stop or closing the window
// is seen.
#include "dict/SourceMarks.h"
#include "dict/TakeAllStats.h"
#include "dict/frmDict.h"

#include "core/text/LocText.h"
#include "core/text/TimeStamps.h"
#include "platform/Dialogs.h"
#include "platform/richtext/RichTextBox.h"
#include "vocdb/VocDb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>

#include <algorithm>

namespace {

// How often the run brings the colours of the text source, the entry found last
// and the progress on the screen up to date: twice a second, and, since each
// time lays the whole text source out again, never sooner than ten times what
// the last time cost, so that a long text is not laid out more than it is searched.
constexpr qint64 kShowEveryMs = 500;
constexpr qint64 kShowCostTimes = 10;
// Events (Stop, closing, painting) are handled this often between words: often
// enough for a prompt Stop, seldom enough that painting does not cost more than
// the words.
constexpr qint64 kEventsEveryMs = 50;

}  // namespace

void frmDict::cmdEnterToVocAll_Click() {
    if (TakeAllRunning) return;
    if (file_.File.Name.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Bitte öffnen Sie zuerst eine Vokabeldatei!§di1008§")), vbOKOnly);
        return;
    }
    const int answer =
        MsgBox(LocText(QStringLiteral("Sind Sie sicher, dass Sie alle Wörter aus der Textquelle, die in den "
                                      "eingestellten Wörterbüchern gefunden werden können, in die Vokabeldatei "
                                      "übernehmen möchten?§di100A§")),
               vbYesNoCancel | vbQuestion | vbDefaultButton3, LocText(QStringLiteral("Alle übernehmen§di100B§")));
    if (answer != vbYes) return;

    const auto setRunning = [this](bool on) {
        TakeAllRunning = on;
        TakeAllStop = false;
        TakeOver->Quiet = on;
        if (!on) TakeOver->ShowList();
        for (QWidget* b : {static_cast<QWidget*>(cmdTextClear), static_cast<QWidget*>(cmdClipText),
                           static_cast<QWidget*>(cmdClipRTF), static_cast<QWidget*>(TakeOver->cmdEnterToVoc)})
            b->setEnabled(!on);
        UpdatePanels();
    };
    // The file is opened for writing once for the whole run, not for each word, and
    // goes back to its mode when the run ends, is stopped or fails.
    TakeOver->BeginRun();
    setRunning(true);
    QCoreApplication::processEvents();
    int32_t startDay = 0, endDay = 0;
    float startSec = 0, endSec = 0;
    GetStampNow(startDay, startSec);

    RichTextBox* box = rtfText[3];
    // The box is read-only and its paste buttons are off: the text stays as it is.
    const QString text = box->Text();
    const auto isSep = [this](QChar c) { return CharIsSep(c); };
    // The words of the text read once: counted here, walked below.
    int32_t total = 0;
    for (int32_t at = 0, start = 0, length = 0; NextSourceWord(text, at, isSep, start, length); at = start + length)
        ++total;
    TakeAllCounts counts;
    QSet<QString> found, notFound;
    SourceMarks marks(*box);
    marks.Select(0, 0);
    // The colours, the entry found last and the progress are brought up to date
    // every so often, not for each word: so each word costs its own work, not
    // a layout of the whole text.
    lblMsg->setText(TakeAllProgress(0, total));
    QElapsedTimer sinceShown, sinceEvents;
    sinceShown.start();
    sinceEvents.start();
    qint64 showWaitMs = kShowEveryMs;
    const auto showProgress = [&] {
        QElapsedTimer cost;
        cost.start();
        marks.Flush();
        ShowResultList();
        ShowPendingEntry();
        ShowPendingSearch();
        TakeOver->ShowList();
        lblMsg->setText(TakeAllProgress(counts.Words, total));
        showWaitMs = std::max(kShowEveryMs, kShowCostTimes * cost.elapsed());
        sinceShown.restart();
    };
    int32_t from = 0;
    try {
        while (true) {
            int32_t start = 0, length = 0;
            if (!NextSourceWord(text, from, isSep, start, length)) {
                marks.Select(int32_t(text.size()), 0);
                break;
            }
            from = start + length;
            marks.Pass(start, length);
            const QString w = text.mid(start, length);
            ++counts.Words;
            if (found.contains(w)) {
                marks.Colour(start, length, FoundColor);
            } else if (!notFound.contains(w)) {
                ++counts.Distinct;
                const bool any = LookUpWordFrom(3, w, marks.CharsetOf(start, length));
                const int row = CurrentResultRow();
                const bool exact = any && size_t(row) < DictResults.size() && DictResults[size_t(row)].Exact;
                marks.Pass(start, length);
                if (!exact) {
                    // An approximation is shown but the word counts as not found.
                    if (any) marks.Colour(start, length, 0);
                    notFound.insert(w);
                } else {
                    marks.Colour(start, length, FoundColor);
                    found.insert(w);
                    ++counts.Found;
                    if (TakeOver->ListWanted()) {
                        TakeOver->VocEntered = false;
                        TakeOver->cmdEnterToVoc_Click();
                        if (TakeOver->VocEntered) ++counts.Entered;
                        else if (TakeOver->LastOutcome == DictTakeOverPanel::Outcome::NothingChosen) ++counts.Unchosen;
                    } else {
                        // Without the suggestion list nothing is chosen, so nothing is taken over.
                        ++counts.Unchecked;
                    }
                }
            }
            if (sinceShown.elapsed() >= showWaitMs) showProgress();
            if (sinceEvents.elapsed() >= kEventsEveryMs) {
                QCoreApplication::processEvents();
                sinceEvents.restart();
            }
            if (!isVisible() || TakeAllStop) break;
        }
    } catch (...) {
        // The buttons come back before the failure goes on to be reported; what
        // was coloured stays.
        TakeOver->EndRun();
        marks.Flush();
        ShowResultList();
        ShowPendingSearch();
        setRunning(false);
        lblMsg->clear();
        throw;
    }
    TakeOver->EndRun();
    showProgress();

    setRunning(false);
    GetStampNow(endDay, endSec);
    lblMsg->clear();
    MsgBox(TakeAllMessage(counts, CalcStampDiff(endDay, endSec, startDay, startSec)), vbOKOnly | vbInformation,
           LocText(QStringLiteral("Ergebnis der Vokabelübernahme aus der Textquelle§di100E§")));
}
