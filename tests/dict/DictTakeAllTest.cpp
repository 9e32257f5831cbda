// The take-over of all words of the text source: the word scan and the result
// message without a window, then the window driven by real events: a text of 200
// words pasted into the text source, "Alle übern.." with its question and result
// message, Stop pressed midway, and the suggestion list switched off. What the run
// wrote is read back with plain SQL.
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "dict/DictCatalogue.h"
#include "dict/DictIndexFixture.h"
#include "support/UserInput.h"
#include "dict/DictOptions.h"
#include "dict/DictTakeOverPanel.h"
#include "dict/TakeAllStats.h"
#include "dict/frmDict.h"

#include "core/settings/OptKeys.h"
#include "platform/Dialogs.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbRecordset.h"
#include "platform/richtext/RichTextBox.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

// Longer than the run waits between two event breaks (50 ms).
constexpr unsigned long kTakeOverAtLeastMs = 60;

TEST(TakeAllWords, NextWordSkipsSeparatorsAndEndsAtTheText) {
    const auto sep = [](QChar c) { return c == ' ' || c == '.' || c == ','; };
    struct Case {
        const char* text;
        int32_t from, start, length;
        bool found;
    } cases[] = {
        {"", 0, 0, 0, false},
        {" ., ", 0, 4, 0, false},
        {"amo, amas.", 0, 0, 3, true},
        {"amo, amas.", 3, 5, 4, true},
        {"amo, amas.", 9, 10, 0, false},
        {"amo", 99, 3, 0, false},  // beyond the text: nothing, no fault
        {"  x", -5, 2, 1, true},
    };
    for (const Case& c : cases) {
        int32_t start = -1, length = -1;
        EXPECT_EQ(NextSourceWord(QString::fromUtf8(c.text), c.from, sep, start, length), c.found) << c.text;
        EXPECT_EQ(start, c.start) << c.text << " from " << c.from;
        EXPECT_EQ(length, c.length) << c.text << " from " << c.from;
    }
}

TEST(TakeAllWords, ResultMessageCountsAndTime) {
    TakeAllCounts none;
    EXPECT_EQ(TakeAllMessage(none, 0),
              "Lesezeit insgesamt (hh:mm:ss): 00:00:00\r\nAnzahl der Wörter in diesem Text: 0\r\n"
              "Anzahl der unterschiedlichen Wörter: 0\r\nDavon im Wörterbuch gefunden: 0\r\n"
              "Bereits in der Vokabeldatei vorhanden: 0\r\nNeu in die Vokabeldatei eingetragen: 0");
    TakeAllCounts some{200, 25, 12, 7, 0};
    const QString m = TakeAllMessage(some, 3725.4);
    EXPECT_TRUE(m.startsWith("Lesezeit insgesamt (hh:mm:ss): 01:02:05\r\n")) << m.toStdString();
    EXPECT_TRUE(m.contains("vorhanden: 5\r\n")) << m.toStdString();
    EXPECT_FALSE(m.contains("Nicht übernommen"));
    // Found words the list did not offer are not "present in the file already".
    TakeAllCounts off{200, 25, 12, 0, 12};
    const QString o = TakeAllMessage(off, 1);
    EXPECT_TRUE(o.contains("vorhanden: 0\r\n")) << o.toStdString();
    EXPECT_TRUE(o.endsWith("eingetragen: 0\r\nNicht übernommen (Auswahl zur Vokabelübernahme ausgeschaltet): 12"))
        << o.toStdString();
}

// 12 Latin words the dictionary file knows, each with a German word of its own.
const char* const kKnown[][2] = {{"amicus", "Freund"}, {"domus", "Haus"},   {"villa", "Landhaus"},
                                 {"porta", "Tor"},     {"aqua", "Wasser"},  {"terra", "Erde"},
                                 {"via", "Weg"},       {"silva", "Wald"},   {"rosa", "Rose"},
                                 {"nauta", "Seemann"}, {"insula", "Insel"}, {"stella", "Stern"}};
const char* const kUnknown[] = {"Cicero", "et",     "in",   "est", "sed",  "non", "cum",
                                "ad",     "nostra", "quod", "ubi", "nunc", "tum"};

class TakeAllWindow : public DictIndexFixture {
protected:
    void SetUp() override {
        DictIndexFixture::SetUp();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        WriteDictCatalogue(Program().Paths.Cfg + "DicNames.dat", {});
        MakeOpenFile(QStringLiteral("Lexikon Latein-Deutsch.vt2"));
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        CurrentVocFile().Db.BeginTrans();
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        for (const auto& k : kKnown) {
            rs.AddNew();
            rs.SetValue(cols[0], DbValue(Half({QString::fromUtf8(k[0])})));
            rs.SetValue(cols[1], DbValue(Half({QString::fromUtf8(k[1])})));
            rs.Update();
        }
        rs.Close();
        CurrentVocFile().Db.CommitTrans();
        CurrentVocFile().Opts().SetLong(Opt_ChangeDate, 39000);
        CurrentVocFile().Opts().SetLong(Opt_ChangeTime, 3600);
        SaveProp(CurrentVocFile());
        CloseVocDB(true, CurrentVocFile());
        target_ = MakeFile(QStringLiteral("Ziel.vt2"));
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), target_, false, CurrentSelection()), kOpenOk);
        file_.Mode = 1;  // from the main window: open read-only
        file_.File.Folder = folder_;
        file_.File.Name = QStringLiteral("Ziel");
        file_.File.LangFolder = QStringLiteral("Latein");
        CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Latein"));
        CurrentVocFile().Opts().SetStr(Opt_LangName2, QStringLiteral("Deutsch"));
        CurrentSession().Opts.SetBool(Opt_DictShowEnterToVoc, true);
        CurrentSession().Opts.SetBool(Opt_DictMeanSent0, true);  // keywords preselected
        CurrentSession().Opts.SetInt(Opt_DictTotal0, 1);         // at most one per half
        CurrentSession().Opts.SetBool(Opt_DictNoTwins, true);    // no entry twice
    }
    void TearDown() override {
        if (frmDict::Exists()) delete &frmDict::Default();
        DictIndexFixture::TearDown();
    }
    // The window with the text source holding 200 words: the 25 words of both lists
    // in a fixed order, each 8 times.
    frmDict& OpenWithText() {
        QStringList pool;
        for (const auto& k : kKnown) pool << QString::fromUtf8(k[0]);
        for (const char* u : kUnknown) pool << QString::fromUtf8(u);
        QStringList words;
        for (int i = 0; i < 200; ++i) words << pool[(i * 7) % pool.size()];
        frmDict& w = OpenWithText(words.join(", ") + ".");
        EXPECT_EQ(w.TextSourceWords().size(), 200);
        return w;
    }
    // The window with the text pasted into the text source.
    frmDict& OpenWithText(const QString& text) {
        frmDict& w = frmDict::Default();
        w.show();
        QApplication::setActiveWindow(&w);
        ClickTab(w.tabDict, 2);
        QTest::mouseClick(w.chkTextSource, Qt::LeftButton, {}, QPoint(6, 11));
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(w.cmdTextClear, Qt::LeftButton);
        QTest::mouseClick(w.cmdClipText, Qt::LeftButton);
        return w;
    }
    // Answers the question with Yes, clicks "Alle übern.." and returns the result message.
    static QString RunAll(frmDict& w) {
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbYes);
        DialogSeam::QueueButton(vbOK);
        EXPECT_TRUE(w.TakeOver->cmdEnterToVocAll->isVisible());
        QTest::mouseClick(w.TakeOver->cmdEnterToVocAll, Qt::LeftButton);
        EXPECT_FALSE(w.TakeAllRunning);
        EXPECT_TRUE(w.TakeOver->cmdEnterToVocAll->isVisible());
        EXPECT_FALSE(w.TakeOver->cmdEnterToVocAllCancel->isVisible());
        const QList<ShownDialog>& shown = DialogSeam::Shown();
        if (shown.size() != 2) return {};
        EXPECT_EQ(shown[0].title, "Alle übernehmen");
        EXPECT_EQ(shown[0].defaultButton, 3);
        EXPECT_EQ(shown[1].title, "Ergebnis der Vokabelübernahme aus der Textquelle");
        return shown[1].text;
    }
    // The rows of the file as (Latin key text, German key text), read with plain SQL;
    // whole: each half its key text, a line break and its markup.
    QList<QPair<QString, QString>> Rows() {
        QList<QPair<QString, QString>> rows;
        DbRecordset rs =
            CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT Latein, Deutsch FROM Voc ORDER BY Nr"));
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString la = rs.Value(0).asText(), de = rs.Value(1).asText();
            const QString laKey = la.section(QStringLiteral("\r\n"), 0, 0),
                          deKey = de.section(QStringLiteral("\r\n"), 0, 0);
            EXPECT_EQ(la, laKey + "\r\n<ent>\r\n <wrd>\r\n  <lin>" + laKey + "</lin>\r\n </wrd>\r\n</ent>");
            EXPECT_EQ(de, deKey + "\r\n<ent>\r\n <wrd>\r\n  <lin>" + deKey + "</lin>\r\n </wrd>\r\n</ent>");
            rows << qMakePair(laKey, deKey);
        }
        rs.Close();
        return rows;
    }
    static QString Count(const QString& message, const QString& label) {
        const qsizetype at = message.indexOf(label + ": ");
        return at < 0 ? QString() : message.mid(at + label.size() + 2).section(QStringLiteral("\r\n"), 0, 0);
    }
    QString target_;
};

TEST_F(TakeAllWindow, AllKnownWordsAreTakenOverOnceAndCounted) {
    frmDict& w = OpenWithText();
    w.cboSearch->insertItem(0, QStringLiteral("vorher"));
    const QString m = RunAll(w);
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(Count(m, "Anzahl der Wörter in diesem Text"), "200");
    EXPECT_EQ(Count(m, "Anzahl der unterschiedlichen Wörter"), "25");
    EXPECT_EQ(Count(m, "Davon im Wörterbuch gefunden"), "12");
    EXPECT_EQ(Count(m, "Bereits in der Vokabeldatei vorhanden"), "0");
    EXPECT_EQ(Count(m, "Neu in die Vokabeldatei eingetragen"), "12");
    EXPECT_EQ(CurrentVocFile().Mode, 1);  // read-only again
    QList<QPair<QString, QString>> rows = Rows();
    ASSERT_EQ(rows.size(), 12);
    // The file's count, the results of the last search and the suggestions of the
    // last word found are on the screen after the run.
    EXPECT_EQ(CurrentVocFile().Count, 12);
    EXPECT_EQ(w.lstResult->count(), int(w.Results().size()));
    EXPECT_GT(w.TakeOver->lstChoice->count(), 0);
    const int lastNr =
        CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT MAX(Nr) FROM Voc")).Value(0).asInteger();
    EXPECT_TRUE(w.TakeOver->lblChoice->text().endsWith(QStringLiteral("Nr. %1").arg(lastNr)))
        << w.TakeOver->lblChoice->text().toStdString();
    // The search field and its history as the searches left them: each different
    // word once, the last searched first and in the field, the older term after them.
    QStringList searched;
    for (const QString& word : w.TextSourceWords())
        if (!searched.contains(word)) searched.prepend(word);
    searched << QStringLiteral("vorher");
    QStringList history;
    for (int i = 0; i < w.cboSearch->count(); ++i) history << w.cboSearch->itemText(i);
    EXPECT_EQ(history, searched);
    EXPECT_EQ(w.cboSearch->currentText(), searched.first());
    for (const auto& k : kKnown)
        EXPECT_TRUE(rows.contains(qMakePair(QString::fromUtf8(k[0]), QString::fromUtf8(k[1])))) << k[0];
    // The last occurrence of a found word is green, of a word not found uncoloured.
    RichTextBox* box = w.rtfText[3];
    const QString text = box->Text();
    for (const char* word : {"domus", "Cicero"}) {
        box->setSelStart(int32_t(text.lastIndexOf(QString::fromUtf8(word))));
        box->setSelLength(int32_t(strlen(word)));
        EXPECT_EQ(box->SelColor().value_or(-1) == w.FoundColor, QString(word) == "domus") << word;
    }
    // A second run finds every entry there already and writes nothing.
    const QString again = RunAll(w);
    EXPECT_EQ(Count(again, "Bereits in der Vokabeldatei vorhanden"), "12");
    EXPECT_EQ(Count(again, "Neu in die Vokabeldatei eingetragen"), "0");
    EXPECT_EQ(Rows().size(), 12);
}

// After a run the suggestion list shows the lines of the last word found, with the
// ticks the run took over, as a search for that word shows them: the run makes the
// lines' texts only when it shows the list, from the suggestions it took over last.
TEST_F(TakeAllWindow, TheListAfterTheRunIsThatOfTheLastWordFound) {
    frmDict& w = OpenWithText();
    const auto listLines = [&w] {
        QStringList lines;
        for (int i = 0; i < w.TakeOver->lstChoice->count(); ++i) {
            const QListWidgetItem* item = w.TakeOver->lstChoice->item(i);
            const bool checkable = item->flags().testFlag(Qt::ItemIsUserCheckable);
            lines << item->text() + (checkable ? (item->checkState() == Qt::Checked ? " [x]" : " [ ]") : "");
        }
        return lines;
    };
    ASSERT_FALSE(RunAll(w).isEmpty());
    const QStringList afterRun = listLines();
    QString lastFound;
    const QStringList words = w.TextSourceWords();
    for (qsizetype i = words.size() - 1; i >= 0 && lastFound.isEmpty(); --i)
        for (const auto& k : kKnown)
            if (words[i] == QString::fromUtf8(k[0])) lastFound = words[i];
    ASSERT_FALSE(lastFound.isEmpty());
    EXPECT_TRUE(afterRun.contains(lastFound + " [x]")) << afterRun.join(" | ").toStdString();
    TypeOver(w.cboSearch->lineEdit(), lastFound);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(listLines(), afterRun);
}

// Stop pressed while the run goes on: the word in work is finished and the file
// holds whole entries only, as many as the message names; a second start while it
// runs does nothing.
TEST_F(TakeAllWindow, StopMidwayLeavesWholeEntriesOnly) {
    frmDict& w = OpenWithText();
    // Each take-over lasts longer than the run's wait between two event breaks, so
    // the watch sees the run between words however fast the machine writes.
    const std::function<void()> after = w.TakeOver->AfterTakeOver;
    w.TakeOver->AfterTakeOver = [after] {
        QThread::msleep(kTakeOverAtLeastMs);
        if (after) after();
    };
    bool sawRunning = false, secondStartRefused = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &w, [&] {
        if (!w.TakeAllRunning || sawRunning) return;
        const int rows =
            CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Voc")).Value(0).asInteger();
        if (rows < 5) return;
        sawRunning = true;
        // Between words the status line shows the progress, not the last search's note.
        const QString status = w.lblMsg->text();
        EXPECT_TRUE(status.startsWith(QStringLiteral("Alle übernehmen: Wort ")) &&
                    status.contains(QStringLiteral(" von 200 (")))
            << status.toStdString();
        const qsizetype dialogs = DialogSeam::Shown().size();
        EXPECT_FALSE(w.TakeOver->cmdEnterToVocAll->isVisible());
        EXPECT_FALSE(w.cmdClipText->isEnabled());
        w.cmdEnterToVocAll_Click();
        secondStartRefused = DialogSeam::Shown().size() == dialogs && w.TakeAllRunning;
        QPushButton* stop = w.TakeOver->cmdEnterToVocAllCancel;
        ASSERT_TRUE(stop->isVisible());
        QTest::mousePress(stop, Qt::LeftButton);
        QTest::mouseRelease(stop, Qt::LeftButton);
    });
    watch.start(0);
    const QString m = RunAll(w);
    watch.stop();
    ASSERT_TRUE(sawRunning);
    EXPECT_TRUE(secondStartRefused);
    ASSERT_FALSE(m.isEmpty());
    const int entered = Count(m, "Neu in die Vokabeldatei eingetragen").toInt();
    EXPECT_GE(entered, 5);
    EXPECT_LT(entered, 12);
    EXPECT_LT(Count(m, "Anzahl der Wörter in diesem Text").toInt(), 200);
    const QList<QPair<QString, QString>> rows = Rows();
    EXPECT_EQ(rows.size(), entered);
    for (const auto& r : rows) {
        bool known = false;
        for (const auto& k : kKnown) known = known || (r.first == k[0] && r.second == QString::fromUtf8(k[1]));
        EXPECT_TRUE(known) << r.first.toStdString();
    }
    EXPECT_TRUE(w.cmdClipText->isEnabled());
    EXPECT_TRUE(w.lblMsg->text().isEmpty());
    EXPECT_EQ(CurrentVocFile().Mode, 1);  // read-only again
    EXPECT_TRUE(CurrentVocFile().Db.ReadOnly());
}

// From the main window the file is open read-only: a run opens it for writing once
// for all its words and read-only again at its end, not once for each word. After
// each word's take-over the test keeps a copy of the open database; reopening the
// file closes it.
TEST_F(TakeAllWindow, TheFileIsOpenedForWritingOncePerRun) {
    frmDict& w = OpenWithText();
    ASSERT_TRUE(CurrentVocFile().Db.ReadOnly());
    DbDatabase seen;
    int takeOvers = 0, opened = 0, readOnly = 0;
    const std::function<void()> after = w.TakeOver->AfterTakeOver;
    w.TakeOver->AfterTakeOver = [&] {
        ++takeOvers;
        if (CurrentVocFile().Db.ReadOnly() || CurrentVocFile().Mode != 2) ++readOnly;
        if (!seen.IsOpen()) {
            ++opened;
            seen = CurrentVocFile().Db;
        }
        if (after) after();
    };
    const QString m = RunAll(w);
    EXPECT_EQ(takeOvers, 12);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(readOnly, 0);
    EXPECT_FALSE(seen.IsOpen());  // closed at the end of the run
    EXPECT_EQ(CurrentVocFile().Mode, 1);
    EXPECT_TRUE(CurrentVocFile().Db.ReadOnly());
    EXPECT_EQ(Count(m, "Neu in die Vokabeldatei eingetragen"), "12");
    EXPECT_EQ(Rows().size(), 12);
}

// Words of the file's German half are taken over into the German column; the
// Latin words of the same entries then find them there.
TEST_F(TakeAllWindow, WordsOfEitherHalfGoIntoTheirOwnColumnsAndFindTheirTwins) {
    frmDict& w = OpenWithText(QStringLiteral("Freund, Haus, amicus, domus."));
    const QString m = RunAll(w);
    EXPECT_EQ(Count(m, "Davon im Wörterbuch gefunden"), "4");
    EXPECT_EQ(Count(m, "Neu in die Vokabeldatei eingetragen"), "2");
    EXPECT_EQ(Count(m, "Bereits in der Vokabeldatei vorhanden"), "2");
    EXPECT_EQ(Rows(), (QList<QPair<QString, QString>>{{"amicus", "Freund"}, {"domus", "Haus"}}));
}

// Found words of which no line of one language is preselected are not taken over
// and are counted apart, not as present in the file.
TEST_F(TakeAllWindow, WordsWithNothingPreselectedAreCountedApart) {
    CurrentSession().Opts.SetBool(Opt_DictMeanSent0, false);  // keywords not preselected
    frmDict& w = OpenWithText(QStringLiteral("amicus, domus, Cicero."));
    const QString m = RunAll(w);
    EXPECT_EQ(Count(m, "Davon im Wörterbuch gefunden"), "2");
    EXPECT_EQ(Count(m, "Bereits in der Vokabeldatei vorhanden"), "0");
    EXPECT_EQ(Count(m, "Neu in die Vokabeldatei eingetragen"), "0");
    EXPECT_EQ(Count(m, "Nicht übernommen (keine Zeile in beiden Sprachen ausgewählt)"), "2");
    EXPECT_TRUE(Rows().isEmpty());
}

// Without the suggestion list the found words are coloured but nothing is taken
// over; they are counted on a line of their own, not as present in the file.
TEST_F(TakeAllWindow, WithoutTheSuggestionListNothingIsTakenOver) {
    CurrentSession().Opts.SetBool(Opt_DictShowEnterToVoc, false);
    frmDict& w = OpenWithText();
    ASSERT_FALSE(w.TakeOver->chkShowEnterToVoc->isChecked());
    const QString m = RunAll(w);
    EXPECT_EQ(Count(m, "Davon im Wörterbuch gefunden"), "12");
    EXPECT_EQ(Count(m, "Bereits in der Vokabeldatei vorhanden"), "0");
    EXPECT_EQ(Count(m, "Neu in die Vokabeldatei eingetragen"), "0");
    EXPECT_EQ(Count(m, "Nicht übernommen (Auswahl zur Vokabelübernahme ausgeschaltet)"), "12");
    EXPECT_TRUE(Rows().isEmpty());
}

}  // namespace
