// The puzzle window offscreen, inside the main window as the lesson start shows
// it: a crossword typed to its end and evaluated, a word search marked by the
// mouse to its end, a crossword kept half-way and continued, and the Back paths.
#include "QueryWindowSetup.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "core/window/FormRegistry.h"
#include "core/settings/UserRec.h"
#include "render/styles/Styles.h"
#include "vocdb/VocSchema.h"
#include "platform/CurrentPrinter.h"
#include "platform/Dialogs.h"
#include "training/puzzle/PuzzlePrintPrefs.h"
#include "training/puzzle/PuzzleBoard.h"
#include "training/puzzle/PuzzleRules.h"
#include "training/puzzle/frmCrossword.h"
#include "training/query/QueryLessonEnd.h"
#include "training/services/LessonRecords.h"
#include "training/services/UnitFile.h"
#include "vocdb/VocFileFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QListWidget>
#include <QMouseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>

namespace {

class PuzzleWindow : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        LoadQueryOptions(prg_);
        SetOptBool(Opt_AutoSaveUnit, false);
        SetOptStr(Opt_SpecialChars1, QString());
        SetOptStr(Opt_SpecialChars2, QString());
        MakeOpenFile();
        WriteEntries(LatinEntries(5));
        Randomize(3);
        DialogSeam::Clear();
        frmCrossword::SearchMillis = 60;
        // The lesson file of a kept puzzle goes into the user's training folder.
        gUser.TrainingPath = prg_.file("Training/");
        QDir().mkpath(gUser.TrainingPath);
        gFiPath = gUser.TrainingPath + "X.tro";
        SetOptStr(Opt_FileId, "X");
        RegisterProgramForms();
        keptEvaluation_ = gShowEvaluation;
        gShowEvaluation = [this] { ++evaluations_; };
    }
    void TearDown() override {
        gShowEvaluation = keptEvaluation_;
        gUnitFileParts.savePuzzle = nullptr;
        gUnitFileParts.loadPuzzle = nullptr;
        if (frmCrossword::Exists()) delete &frmCrossword::Default();
        CloseQueryWindows();
        gUnitFile.clear();
        gFiPath.clear();
        gNavRequest.clear();
        gClosing = false;
        if (gVocRs.IsOpen()) gVocRs.Close();
        VocFileFixture::TearDown();
    }
    // A new puzzle lesson of the five entries shown as the lesson start does.
    frmCrossword& Start(int16_t type, int shape) {
        StartQueryLesson(type, 5);
        const int o = type == 8 ? 1 : 0;
        SetOptInt(82010 + o, int16_t(shape));
        SetOptBool(81027 + o, true);
        SetOptBool(81029 + o, false);
        ShowMainWindow();
        frmCrossword& w = frmCrossword::Default();
        w.hide();
        mdiFrame::Default().ShowWithCmdGen(&w, "frmCrossword");
        QApplication::processEvents();
        return w;
    }
    static QPoint At(frmCrossword& w, int x, int y) { return w.picCrossword->CellCentre(x, y).toPoint(); }
    static void Click(frmCrossword& w, int x, int y) {
        QTest::mouseClick(w.picCrossword, Qt::LeftButton, Qt::NoModifier, At(w, x, y));
    }
    // Types a placed word: a click on its first cell, its direction by F2 to F5, its letters.
    static void TypeWord(frmCrossword& w, int32_t i) {
        const PuzzleWord word = w.S().Words[size_t(i)];
        Click(w, word.StartX, word.StartY);
        QTest::keyClick(w.picCrossword, Qt::Key(Qt::Key_F2 + word.Direction));
        ASSERT_EQ(w.S().CursorDir, word.Direction);
        QTest::keyClicks(w.picCrossword, word.Letters);
    }
    static void Drag(frmCrossword& w, int x0, int y0, int x1, int y1) {
        QTest::mousePress(w.picCrossword, Qt::LeftButton, Qt::NoModifier, At(w, x0, y0));
        const QPointF to = At(w, x1, y1);
        QMouseEvent move(QEvent::MouseMove, to, w.picCrossword->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w.picCrossword, &move);
        QTest::mouseRelease(w.picCrossword, Qt::LeftButton, Qt::NoModifier, At(w, x1, y1));
    }
    std::function<void()> keptEvaluation_;
    int evaluations_ = 0;
};

}  // namespace

// Each shape: Next generates and plays; every word typed by keys; Back books all
// five words as finished and opens the evaluation without a question.
TEST_F(PuzzleWindow, CrosswordTypedToItsEndAndEvaluated) {
    for (int shape : {0, 1, 2}) {
        SCOPED_TRACE(shape);
        evaluations_ = 0;
        frmCrossword& w = Start(9, shape);
        ASSERT_TRUE(w.f3dCreate->isVisible());
        EXPECT_EQ(w.lblPlease->text(), QStringLiteral("Bitte wählen Sie die Form des Kreuzworträtsels:"));
        mdiFrame::Default().imgGen_Click(1);
        ASSERT_TRUE(w.f3dCrossword->isVisible());
        ASSERT_FALSE(w.f3dCreate->isVisible());
        EXPECT_EQ(w.S().CellShape, shape == 0 ? 4 : shape == 1 ? 6 : 8);
        ASSERT_EQ(gPuzzleUnplaced, 0);
        for (int32_t i = 1; i <= 5; ++i) TypeWord(w, i);
        EXPECT_FALSE(CrosswordUnfinished(w.S()));
        for (int32_t i = 1; i <= 5; ++i) EXPECT_TRUE(WordIsCorrect(w.S(), i, 9)) << i;
        w.mnuCancel_Click();
        EXPECT_EQ(DialogSeam::Shown().size(), 0u);
        EXPECT_EQ(evaluations_, 1);
        EXPECT_EQ(GetOptLong(Opt_UnitLearned), 5);
        EXPECT_GT(GetOptLong(Opt_UnitPoints), 0);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(gUnitList[size_t(i)].Box, 4);
        EXPECT_FALSE(w.isVisible());
    }
}

// A typed key that is no letter is refused; Backspace clears the cell before the
// cursor; the letter help fills the cursor cell and counts an error.
TEST_F(PuzzleWindow, TypingBackspaceAndLetterHelp) {
    frmCrossword& w = Start(9, 0);
    w.cmdCalcIt_Click();
    const PuzzleWord first = w.S().Words[5];
    Click(w, first.StartX, first.StartY);
    QTest::keyClick(w.picCrossword, Qt::Key(Qt::Key_F2 + first.Direction));
    // A character the cell's font has no code for is refused.
    QTest::sendKeyEvent(QTest::Click, w.picCrossword, Qt::Key_unknown, QString(QChar(0x05D0)), Qt::NoModifier);
    EXPECT_EQ(w.S().Cell(1, first.StartY, first.StartX), kCellBlank);
    QTest::keyClicks(w.picCrossword, first.Letters.left(1));
    EXPECT_EQ(w.S().CursorX, first.StartX + first.StepX);
    QTest::keyClick(w.picCrossword, Qt::Key_Backspace);
    EXPECT_EQ(w.S().Cell(1, first.StartY, first.StartX), kCellBlank);
    mdiFrame::Default().imgGen_Click(4);
    EXPECT_EQ(w.S().Cell(1, first.StartY, first.StartX), first.Letters[0].unicode());
    EXPECT_EQ(w.S().Words[5].Errors, 1);
    mdiFrame::Default().imgGen_Click(5);
    EXPECT_TRUE(WordIsCorrect(w.S(), 5, 9));
    // Unfinished: Back asks; Cancel goes on with the puzzle.
    DialogSeam::QueueButton(vbCancel);
    w.mnuCancel_Click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(evaluations_, 0);
}

// A word search of the five entries: each word dragged along and its list entry
// clicked; "Verhindern" refuses a wrong marking; at the end all five are booked.
TEST_F(PuzzleWindow, WordSearchMarkedToItsEnd) {
    frmCrossword& w = Start(8, 2);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Suchrätsel"));
    w.mnuShowMistakes->setChecked(true);
    w.cmdCalcIt_Click();
    ASSERT_TRUE(w.f3dSearchPuzzle->isVisible());
    ASSERT_EQ(w.lstToFind->count(), 5);
    // A wrong marking is refused while "Verhindern" is ticked.
    {
        const PuzzleWord word = w.S().Words[5];
        Drag(w, word.StartX, word.StartY, word.StartX + word.StepX, word.StartY + word.StepY);
        const auto items = w.lstToFind->findItems(word.ListText, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        w.lstToFind->setCurrentItem(items[0]);
        w.lstToFind_Click();
        EXPECT_EQ(w.lstToFind->count(), 5);
    }
    for (int32_t i = 1; i <= 5; ++i) {
        const PuzzleWord word = w.S().Words[size_t(i)];
        Drag(w, word.StartX, word.StartY, word.StartX + (word.Length - 1) * word.StepX,
             word.StartY + (word.Length - 1) * word.StepY);
        const auto items = w.lstToFind->findItems(word.ListText, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        w.lstToFind->setCurrentItem(items[0]);
        w.lstToFind_Click();
        EXPECT_TRUE(WordIsCorrect(w.S(), i, 8)) << i;
    }
    EXPECT_EQ(w.lstToFind->count(), 0);
    EXPECT_EQ(w.lblFound->text(), QStringLiteral("Gefunden: 5"));
    w.mnuCancel_Click();
    EXPECT_EQ(evaluations_, 1);
    EXPECT_EQ(GetOptLong(Opt_UnitLearned), 5);
    EXPECT_EQ(GetOptLong(Opt_UnitPoints), 125);
}

// "Vorsagen" marks the selected word with all its letters counted as helped; the
// take-back puts a found word back into the list.
TEST_F(PuzzleWindow, PromptAndTakeBack) {
    frmCrossword& w = Start(8, 0);
    w.cmdCalcIt_Click();
    w.lstToFind->setCurrentRow(0);
    const QString text = w.lstToFind->item(0)->text();
    w.cmdAutoFind_Click();
    EXPECT_EQ(w.lstFound->count(), 1);
    EXPECT_FALSE(w.cmdAutoFind->isVisible());
    const int32_t word = FindListedWord(w.S(), text);
    EXPECT_EQ(w.S().Words[size_t(word)].Errors, w.S().Words[size_t(word)].Length);
    w.lstFound->setCurrentRow(0);
    w.lstFound_Click();
    EXPECT_TRUE(w.cmdBackToSearch->isVisible());
    w.cmdBackToSearch_Click();
    EXPECT_EQ(w.lstFound->count(), 0);
    EXPECT_EQ(w.lstToFind->count(), 5);
    EXPECT_EQ(w.S().Words[size_t(word)].MarkX, 0);
}

// Kept half-way: the lesson file holds the puzzle; loaded into a new window it
// goes on with the letters typed so far and is finished there.
TEST_F(PuzzleWindow, CrosswordKeptHalfWayAndContinued) {
    frmCrossword& w = Start(9, 1);
    w.cmdCalcIt_Click();
    TypeWord(w, 5);
    TypeWord(w, 4);
    const std::vector<PuzzleWord> words(w.S().Words.begin(), w.S().Words.begin() + 6);
    DialogSeam::QueueButton(vbYes);
    w.mnuCancel_Click();
    EXPECT_EQ(evaluations_, 0);
    ASSERT_FALSE(gUnitFile.isEmpty());
    const QString path = gUnitFile;
    delete &frmCrossword::Default();
    ASSERT_FALSE(frmCrossword::Exists());

    const QFileInfo file(path);
    ASSERT_TRUE(LoadUnit(file.absolutePath() + "/", file.fileName()));
    gUnitNew = false;
    gUnitResumed = true;
    frmCrossword& again = frmCrossword::Default();
    again.hide();
    mdiFrame::Default().ShowWithCmdGen(&again, "frmCrossword");
    QApplication::processEvents();
    ASSERT_TRUE(again.f3dCrossword->isVisible());
    EXPECT_EQ(again.S().CellShape, 6);
    for (int i = 4; i <= 5; ++i) EXPECT_TRUE(WordIsCorrect(again.S(), i, 9)) << i;
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(again.S().Words[size_t(i)].Letters, words[size_t(i)].Letters);
    for (int32_t i = 1; i <= 3; ++i) TypeWord(again, i);
    again.mnuCancel_Click();
    EXPECT_EQ(evaluations_, 1);
    EXPECT_EQ(GetOptLong(Opt_UnitLearned), 5);
}

// Back on the creation panel leaves the window for the lesson settings; Back while
// the layouts are searched returns to the creation panel.
TEST_F(PuzzleWindow, BackOnTheCreationPanel) {
    frmCrossword& w = Start(9, 0);
    frmCrossword::SearchMillis = 60000;
    QTimer::singleShot(50, [] { mdiFrame::Default().imgGen_Click(10); });
    w.cmdCalcIt_Click();
    EXPECT_TRUE(w.f3dCreate->isVisible());
    EXPECT_FALSE(w.f3dCrossword->isVisible());
    QTimer::singleShot(50, [] { mdiFrame::Default().imgGen_Click(1); });
    w.cmdCalcIt_Click();
    EXPECT_TRUE(w.f3dCrossword->isVisible());
}

// Stored values outside their ranges come back limited; each type keeps its own;
// the hint about very many entries shows from 76 entries with "use all" only.
TEST_F(PuzzleWindow, WindowOptionsAndTheHintAboutManyEntries) {
    StartQueryLesson(9, 5);
    SetOptInt(82010, 7);   // crossword shape
    SetOptInt(82016, -2);  // crossword strip position
    SetOptInt(82017, 3);   // word search strip position
    SetOptInt(82018, 4);   // crossword strip size
    SetOptBool(81027, true);
    SetOptBool(81029, false);
    ShowMainWindow();
    frmCrossword& w = frmCrossword::Default();
    w.hide();
    mdiFrame::Default().ShowWithCmdGen(&w, "frmCrossword");
    QApplication::processEvents();
    EXPECT_TRUE(w.optType[2]->isChecked());
    EXPECT_EQ(w.ShapeChoice, 3);
    EXPECT_TRUE(w.mnuTextPos[0]->isChecked());
    EXPECT_TRUE(w.mnuTextSize[4]->isChecked());
    EXPECT_EQ(w.mnuShowMistakes->text(), QStringLiteral("&Anzeigen"));
    for (const auto& c : {std::pair{75, false}, std::pair{76, true}}) {
        SetOptLong(Opt_UnitCount, c.first);
        w.ShowManyWordsWarning();
        EXPECT_EQ(w.lblWarning->isVisible(), c.second) << c.first;
    }
    w.optFillField->setChecked(true);
    EXPECT_FALSE(w.lblWarning->isVisible());
    SetOptLong(Opt_UnitCount, 5);
    // The crossword keeps "left" when the window options are saved; the word search its own.
    w.SaveCrwdOptions();
    EXPECT_EQ(GetOptInt(82016), 0);
    EXPECT_EQ(GetOptInt(82010), 2);
    SetOptInt(Opt_TrainingType, 8);
    w.LoadCrwdOptions();
    EXPECT_TRUE(w.mnuTextPos[3]->isChecked());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Suchrätsel"));
    EXPECT_EQ(w.mnuShowMistakes->text(), QStringLiteral("&Verhindern"));
}

// A kept puzzle that cannot be written (no lesson file name) is told to the learner
// and goes on: nothing of it is lost.
TEST_F(PuzzleWindow, AKeptPuzzleThatCannotBeWrittenGoesOn) {
    frmCrossword& w = Start(9, 0);
    w.cmdCalcIt_Click();
    TypeWord(w, 5);
    gFiPath.clear();
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbYes);
    DialogSeam::QueueButton(vbOK);
    w.mnuCancel_Click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.f3dCrossword->isVisible());
    EXPECT_TRUE(WordIsCorrect(w.S(), 5, 9));
    ASSERT_EQ(DialogSeam::Shown().size(), 2u);
    EXPECT_TRUE(DialogSeam::Shown()[1].text.startsWith(QStringLiteral("Diese Lektion kann nicht gespeichert werden.")));
    EXPECT_EQ(evaluations_, 0);
}

// Hebrew answers in a right-to-left legacy font: the styles are kept (forced), the
// words read from right to left across and downwards when they run down, and each
// word typed in reading order lands letter by letter in its cells.
TEST_F(PuzzleWindow, HebrewWordsTypedInReadingOrder) {
    ASSERT_GE(gStyleCount, 2);
    const auto keptStyles = gStyles;
    gStyles[2].FontName = QStringLiteral("bwhebb");
    gStyles[2].Backwards = true;
    const QString tag = QStringLiteral("<sty ") + gStyles[2].Shortcut + QStringLiteral(">");
    const char* const hebrew[5] = {"dbr", "ywm", "lbb", "mlk", "Sm"};
    DbRecordset rs = gVocDb.OpenTable(kVocTable);
    rs.SetIndex(gKeyField);
    const QStringList cols = gVocDb.FieldNames(kVocTable);
    for (int i = 0; i < 5; ++i) {
        rs.Seek(QStringLiteral("="), DbValue(int64_t(i + 1)));
        ASSERT_FALSE(rs.NoMatch());
        rs.Edit();
        rs.SetValue(cols[0], DbValue(WordSide(tag + QString::fromLatin1(hebrew[i]))));
        rs.Update();
    }
    rs.Close();
    StartQueryLesson(9, 5);
    for (int i = 1; i <= 5; ++i) gUnitList[size_t(i)].Direction = 1;  // the Hebrew half is the answer
    SetOptInt(82010, 2);
    SetOptBool(81027, true);
    SetOptBool(81035, false);
    // One attempt from a fixed seed: a search for better layouts bounded by the clock
    // would make the layout depend on the machine's load.
    frmCrossword::SearchMillis = 0;
    Randomize(3);
    ShowMainWindow();
    frmCrossword& w = frmCrossword::Default();
    w.hide();
    mdiFrame::Default().ShowWithCmdGen(&w, "frmCrossword");
    QApplication::processEvents();
    w.cmdCalcIt_Click();
    ASSERT_TRUE(w.f3dCrossword->isVisible());
    EXPECT_TRUE(w.SpecialFontWords);
    EXPECT_TRUE(w.chkStyleSens->isChecked());
    ASSERT_EQ(gPuzzleUnplaced, 0);
    int across = 0, down = 0;
    for (int32_t i = 1; i <= 5; ++i) {
        const PuzzleWord word = w.S().Words[size_t(i)];
        if (word.StepX != 0) {
            EXPECT_EQ(word.StepX, -1) << i;
            ++across;
        } else {
            EXPECT_EQ(word.StepY, 1) << i;
            ++down;
        }
        TypeWord(w, i);
        EXPECT_TRUE(WordIsCorrect(w.S(), i, 9)) << i;
    }
    EXPECT_GT(across, 0);
    EXPECT_GT(down, 0);
    gStyles = keptStyles;
}

// The command bar's Print opens the print panel of the puzzle's type with the
// stored preferences; "&Rätsel drucken" prints the page through the preview and
// stores the preferences; "&Zurück zum Rätsel" returns to play.
TEST_F(PuzzleWindow, PrintPanelOfEachTypePrintsThePage) {
    QPrinter& printer = CurrentPrinter();
    const QString keptFile = printer.outputFileName();
    const QPrinter::OutputFormat keptFormat = printer.outputFormat();
    printer.setOutputFormat(QPrinter::PdfFormat);
    for (int16_t type : {int16_t(9), int16_t(8)}) {
        SCOPED_TRACE(type);
        frmCrossword& w = Start(type, 1);
        mdiFrame::Default().imgGen_Click(1);
        ASSERT_TRUE(w.picCrossword->isVisible());
        SetOptStr(Opt_CrossPrintPrefs, QStringLiteral("0/1/2/4/3/0/0/12/15/8/3/1/2/12/1/.2/1/0/3/2/2/2/"));
        mdiFrame::Default().imgGen_Click(6);
        ASSERT_TRUE(w.f3dPrint->isVisible());
        EXPECT_EQ(w.cboContent->isVisible(), type == 9);
        EXPECT_EQ(w.cboSearchLetters->isVisible(), type == 8);
        EXPECT_EQ(w.cboNumFields->currentIndex(), 2);
        EXPECT_EQ(w.cboBorderSolid->currentText(), QStringLiteral("8 (dick)"));
        EXPECT_EQ(w.cboBorderSoft->currentText(), QStringLiteral("3"));
        EXPECT_EQ(w.txtWidth->text(), QStringLiteral(" 12"));
        // Landscape turns the margins with the page.
        w.optLandscape->click();
        EXPECT_EQ(w.txtBrdLeft->text(), QStringLiteral(" 2"));
        EXPECT_EQ(w.txtBrdUp->text(), QStringLiteral(" 3"));
        EXPECT_GT(w.PageW, w.PageH);
        // Leaving the font size box keeps a listed size.
        for (const auto& c : {std::pair{"13", "12"}, std::pair{"100", "80"}, std::pair{"x", "12"}}) {
            w.txtFontSize->setText(QString::fromLatin1(c.first));
            emit w.txtFontSize->editingFinished();
            EXPECT_EQ(w.txtFontSize->text(), QString::fromLatin1(c.second)) << c.first;
        }

        const QString pdf = prg_.file(QStringLiteral("puzzle%1.pdf").arg(type));
        printer.setOutputFileName(pdf);
        bool previewShown = false;
        frmCrossword::PreviewAnswer = [&](QWidget* preview) {
            previewShown = preview != nullptr;
            return true;
        };
        QTest::mouseClick(w.cmdPrintCrossword, Qt::LeftButton);
        frmCrossword::PreviewAnswer = nullptr;
        EXPECT_TRUE(previewShown);
        EXPECT_GT(QFileInfo(pdf).size(), 500);
        EXPECT_TRUE(GetOptStr(Opt_CrossPrintPrefs).startsWith(QStringLiteral("0/1/2/4/3/0/1/12/15/8/3/1/2/")))
            << GetOptStr(Opt_CrossPrintPrefs).toStdString();
        EXPECT_FALSE(w.cmdCancelPrint->isVisible());
        EXPECT_TRUE(w.cmdBack->isEnabled());
        QTest::mouseClick(w.cmdBack, Qt::LeftButton);
        EXPECT_FALSE(w.f3dPrint->isVisible());
        delete &frmCrossword::Default();
    }
    printer.setOutputFileName(keptFile);
    printer.setOutputFormat(keptFormat);
}

// The print settings among the window options: a stored list index the list lacks
// leaves the list; a field size that is no number is stored as 25 and the
// options after it are still saved.
TEST_F(PuzzleWindow, PrintSettingsAmongTheWindowOptions) {
    frmCrossword& w = Start(9, 0);
    SetOptInt(82025, 9);  // no such entry of "Textfelder"
    SetOptInt(82027, 4);
    SetOptSng(84004, -0.5f);
    SetOptStr(85005, QStringLiteral("15 (sehr dick)"));
    w.cboContent->setCurrentIndex(1);
    w.LoadCrwdOptions();
    EXPECT_EQ(w.cboContent->currentIndex(), 1);
    EXPECT_EQ(w.cboNumFields->currentIndex(), 4);
    EXPECT_EQ(w.txtRowDist->text(), QStringLiteral("-.5"));
    EXPECT_EQ(w.cboBorderSolid->currentText(), QStringLiteral("15 (sehr dick)"));

    w.txtFieldSizeX->setText(QStringLiteral("abc"));
    w.txtFieldSizeY->setText(QStringLiteral(" 30"));
    w.cboHatchLines->setCurrentIndex(3);
    w.chkLine->setChecked(true);
    w.SaveCrwdOptions();
    EXPECT_EQ(GetOptInt(82012), 25);
    EXPECT_EQ(GetOptInt(82014), 30);
    EXPECT_EQ(GetOptInt(82030), 3);
    EXPECT_TRUE(GetOptBool(81048));
    EXPECT_FLOAT_EQ(GetOptSng(84004), -0.5f);
}
