// The puzzle window offscreen, inside the main window as the lesson start shows
// it: a crossword typed to its end and evaluated, a word search marked by the
// mouse to its end, a crossword kept half-way and continued, and the Back paths.
#include "mainwin/MenuStates.h"
#include "core/settings/Session.h"
#include "core/settings/TrainTypes.h"
#include "support/KeptStyleTable.h"
#include "QueryWindowSetup.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "core/window/FormRegistry.h"
#include "core/settings/UserRec.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/Styles.h"
#include "training/puzzle/PuzzleOptions.h"
#include "vocdb/EntryParser.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocSchema.h"
#include "platform/CurrentPrinter.h"
#include "platform/Dialogs.h"
#include "platform/FormProps.h"
#include "platform/ImageControl.h"
#include "platform/fonts/ShowText.h"
#include "training/puzzle/PuzzlePrintPrefs.h"
#include "training/puzzle/PuzzleBoard.h"
#include "training/puzzle/PuzzleRules.h"
#include "training/puzzle/frmCrossword.h"
#include "training/query/QueryLessonEnd.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFile.h"
#include "vocdb/VocFileFixture.h"
#include "support/EditorInk.h"
#include "support/UserInput.h"
#include "support/KeptValue.h"
#include "support/TestLesson.h"
#include "support/TestSession.h"

#include <map>

#include <QDir>
#include <optional>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <QDialogButtonBox>
#include <QAction>
#include <QPrintPreviewDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// Runs f on the modal window of the type once it is up (the events before a modal
// window's loop pass first).
void WhenModal(const char* type, std::function<void(QWidget*)> f, int tries = 50) {
    QTimer::singleShot(0, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->inherits(type)) f(modal);
        else if (tries > 0) WhenModal(type, f, tries - 1);
        else ADD_FAILURE() << "no " << type << " came up";
    });
}

// Prints from the print preview that the next click opens, as a learner without a
// printer does: the preview's print button, the PDF file's name typed into the
// print dialog's file box, OK. looked sees the preview first; beforeOk runs just
// before OK. named tells that the dialog was answered.
void PrintFromPreviewInto(const QString& pdf, bool& named, std::function<void(QWidget*)> looked = {},
                          std::function<void()> beforeOk = {}) {
    named = false;
    WhenModal("QPrintPreviewDialog", [&named, pdf, looked, beforeOk](QWidget* preview) {
        if (looked) looked(preview);
        QToolButton* print = nullptr;
        for (QToolButton* b : preview->findChildren<QToolButton*>())
            if (b->defaultAction() &&
                b->defaultAction()->text().contains(QRegularExpression(QStringLiteral("^(Print|Drucken)"))))
                print = b;
        if (!print) {
            ADD_FAILURE() << "no print button in the preview";
            preview->close();
            return;
        }
        WhenModal("QPrintDialog", [&named, pdf, beforeOk](QWidget* dialog) {
            auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            if (!box || !buttons) {
                ADD_FAILURE() << "no file box or buttons in the print dialog";
                dialog->close();
                return;
            }
            // A machine with a printer opens the dialog on it: the learner picks the
            // PDF file in the list of printers, which opens the file box.
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            if (printers && !box->isEnabled())
                ClickListItem(printers, printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
            TypeOver(box, pdf);
            if (beforeOk) beforeOk();
            ClickVisible(buttons->button(QDialogButtonBox::Ok));
            named = true;
        });
        ClickVisible(print);
    });
}

class PuzzleWindow : public VocFileFixture {
protected:
    TestLesson lesson;
    TestSession session;
    int evaluations_ = 0;
    // The lesson end's evaluation, counted in place of the window during the test.
    KeptValue<std::function<void()>> showEvaluation_{gShowEvaluation};
    void SetUp() override {
        VocFileFixture::SetUp();
        LoadQueryOptions(prg_);
        CurrentSession().Opts.SetBool(Opt_AutoSaveUnit, false);
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QString());
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, QString());
        MakeOpenFile();
        WriteEntries(*lesson, LatinEntries(5));
        Randomize(3);
        DialogSeam::Clear();
        frmCrossword::SearchMillis = 60;
        // The lesson file of a kept puzzle goes into the user's training folder.
        session.User().TrainingPath = prg_.file("Training/");
        QDir().mkpath(session.User().TrainingPath);
        file_.FiPath = session.User().TrainingPath + "X.tro";
        CurrentVocFile().Opts().SetStr(Opt_FileId, "X");
        RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
        *showEvaluation_ = [this] { ++evaluations_; };  // after the window table set its own
        // The print dialog leaves the learner's choice of printer and file on the
        // program's printer; the next test finds it as this one did.
        keptPrinterFile_ = CurrentPrinter().outputFileName();
        keptPrinterFormat_ = CurrentPrinter().outputFormat();
    }
    void TearDown() override {
        CurrentPrinter().setOutputFormat(keptPrinterFormat_);
        CurrentPrinter().setOutputFileName(keptPrinterFile_);
        if (frmCrossword::Exists()) delete &frmCrossword::Default();
        CloseQueryWindows();
        lesson->UnitFile.clear();
        file_.FiPath.clear();
        CurrentMainState().NavRequest.clear();
        if (lesson->VocRs.IsOpen()) lesson->VocRs.Close();
        VocFileFixture::TearDown();
    }
    // A new puzzle lesson of the five entries shown as the lesson start does.
    frmCrossword& Start(int16_t type, int shape) {
        StartQueryLesson(*lesson, type, 5);
        const int o = type == 8 ? 1 : 0;
        CurrentSession().Opts.SetInt(82010 + o, int16_t(shape));
        CurrentSession().Opts.SetBool(81027 + o, true);
        CurrentSession().Opts.SetBool(81029 + o, false);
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
    // Types a placed word: a click on its first cell, its direction by F2 to F5, its
    // letters (or the keys given).
    static void TypeWord(frmCrossword& w, int32_t i, const QString& keys = QString()) {
        const PuzzleWord word = w.S().Words[size_t(i)];
        Click(w, word.StartX, word.StartY);
        QTest::keyClick(w.picCrossword, Qt::Key(Qt::Key_F2 + word.Direction));
        ASSERT_EQ(w.S().CursorDir, word.Direction);
        QTest::keyClicks(w.picCrossword, keys.isEmpty() ? word.Letters : keys);
    }
    static void Drag(frmCrossword& w, int x0, int y0, int x1, int y1) {
        QTest::mousePress(w.picCrossword, Qt::LeftButton, Qt::NoModifier, At(w, x0, y0));
        const QPointF to = At(w, x1, y1);
        QMouseEvent move(QEvent::MouseMove, to, w.picCrossword->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w.picCrossword, &move);
        QTest::mouseRelease(w.picCrossword, Qt::LeftButton, Qt::NoModifier, At(w, x1, y1));
    }
    // A caption shortened to its label's width names its full form in the tooltip.
    static QString FullCaption(const QLabel* label) {
        return label->toolTip().isEmpty() ? label->text() : label->toolTip();
    }
    QString keptPrinterFile_;
    QPrinter::OutputFormat keptPrinterFormat_ = QPrinter::NativeFormat;
};

}  // namespace

// Each shape: Next generates and plays; every word typed by keys, the last one
// showing that all is filled in; Back books all five words as finished and opens the evaluation without a question.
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
        ASSERT_EQ(w.S().Unplaced, 0);
        for (int32_t i = 1; i <= 4; ++i) TypeWord(w, i);
        EXPECT_NE(FullCaption(w.lblWordsLeft[size_t(w.S().Words[5].Direction)]), QStringLiteral("Alles ausgefüllt!"));
        TypeWord(w, 5);
        EXPECT_FALSE(CrosswordUnfinished(w.S()));
        // The finished crossword says so where the words left are counted.
        EXPECT_EQ(FullCaption(w.lblWordsLeft[size_t(w.S().Words[5].Direction)]), QStringLiteral("Alles ausgefüllt!"));
        for (int32_t i = 1; i <= 5; ++i) EXPECT_TRUE(WordIsCorrect(w.S(), i, 9)) << i;
        ClickMenuItem(mdiFrame::Default().menuBar(), w.mnuUnit, w.mnuCancel->text());
        EXPECT_EQ(DialogSeam::Shown().size(), 0u);
        EXPECT_EQ(evaluations_, 1);
        EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), 5);
        EXPECT_GT(CurrentLesson().Opts().Long(Opt_UnitPoints), 0);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(lesson->UnitList[size_t(i)].Box, 4);
        EXPECT_FALSE(w.isVisible());
        // The window is used again: no panel keeps a clue of this lesson.
        for (int d = 0; d < 4; ++d) EXPECT_EQ(w.S().PanelWord[size_t(d)], 0) << d;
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
    ClickMenuItem(mdiFrame::Default().menuBar(), w.mnuUnit, w.mnuCancel->text());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(evaluations_, 0);
    // The main window's menu bar carries the lesson's cancel entry, which asks the
    // same, and the options entry, also after the main window's menu update, which
    // switches only its own entries of the same name.
    UpdateMdiMenus();
    const QList<QAction*> bar = mdiFrame::Default().menuBar()->actions();
    EXPECT_TRUE(bar.contains(w.mnuUnit->menuAction()));
    EXPECT_TRUE(w.mnuUnit->menuAction()->isVisible());
    EXPECT_TRUE(w.mnuOptions->isEnabled());
    const size_t asked = DialogSeam::Shown().size();
    DialogSeam::QueueButton(vbCancel);
    w.mnuCancel->trigger();
    EXPECT_EQ(DialogSeam::Shown().size(), asked + 1);
    EXPECT_TRUE(w.isVisible());
}

// A word search of the five entries: each word dragged along and its list entry
// clicked; "Verhindern" refuses a wrong marking and says so; at the end all five are booked.
TEST_F(PuzzleWindow, WordSearchMarkedToItsEnd) {
    frmCrossword& w = Start(8, 2);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Suchrätsel"));
    w.mnuShowMistakes->setChecked(true);
    w.cmdCalcIt_Click();
    ASSERT_TRUE(w.f3dSearchPuzzle->isVisible());
    ASSERT_EQ(w.lstToFind->count(), 5);
    // Both lists are read in alphabetical order, whatever the order of placing.
    auto alphabetical = [](const QListWidget* list) {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row) texts << list->item(row)->data(Qt::UserRole).toString().toLower();
        QStringList sorted = texts;
        sorted.sort();
        return texts == sorted ? std::string() : texts.join(' ').toStdString();
    };
    EXPECT_EQ(alphabetical(w.lstToFind), "");
    // A wrong marking is refused while "Verhindern" is ticked.
    {
        const PuzzleWord word = w.S().Words[5];
        Drag(w, word.StartX, word.StartY, word.StartX + word.StepX, word.StartY + word.StepY);
        const auto items = w.lstToFind->findItems(word.ListText, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        w.lstToFind->setCurrentItem(items[0]);
        w.lstToFind_Click();
        EXPECT_EQ(w.lstToFind->count(), 5);
        // Not only a sound: the learner reads that the marking was wrong.
        EXPECT_EQ(w.lblToFind->text(), QStringLiteral("Falsch markiert!"));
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
        EXPECT_EQ(alphabetical(w.lstFound), "") << i;
    }
    EXPECT_EQ(w.lstToFind->count(), 0);
    EXPECT_EQ(w.lblFound->text(), QStringLiteral("Gefunden: 5"));
    ClickMenuItem(mdiFrame::Default().menuBar(), w.mnuUnit, w.mnuCancel->text());
    EXPECT_EQ(evaluations_, 1);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), 5);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), 125);
}

// A found word is marked by a band under its letters that shows on the white
// cells: the shipped scheme's light grey is darkened for it, and the letter on
// the band stays black.
TEST_F(PuzzleWindow, AFoundWordShowsAsABandUnderItsLetters) {
    frmCrossword& w = Start(8, 0);
    w.cmdCalcIt_Click();
    ASSERT_TRUE(w.f3dSearchPuzzle->isVisible());
    const PuzzleWord word = w.S().Words[1];
    ASSERT_GE(word.Length, 2);
    const QPointF a = w.picCrossword->CellCentre(word.StartX, word.StartY);
    const QPointF b = w.picCrossword->CellCentre(word.StartX + word.StepX, word.StartY + word.StepY);
    // Between the letters, off the glyphs and the cell walls.
    const QPoint between = (a + (b - a) * 0.4).toPoint();
    auto lightness = [&] {
        PuzzleState& s = w.S();
        s.CursorX = s.CursorY = 0;
        s.MarkEndX = s.MarkEndY = 0;
        w.RefreshBoard();
        return w.picCrossword->grab().toImage().pixelColor(between).lightness();
    };
    EXPECT_GT(lightness(), 245) << "an unmarked cell is white";
    Drag(w, word.StartX, word.StartY, word.StartX + (word.Length - 1) * word.StepX,
         word.StartY + (word.Length - 1) * word.StepY);
    const auto items = w.lstToFind->findItems(word.ListText, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    w.lstToFind->setCurrentItem(items[0]);
    w.lstToFind_Click();
    ASSERT_TRUE(WordIsCorrect(w.S(), 1, 8));
    const int marked = lightness();
    EXPECT_LT(marked, 200) << "the band does not show on white";
    EXPECT_GT(marked, 120) << "the band would hide the black letters";
}

// "Vorsagen" marks the selected word with all its letters counted as helped; the
// take-back puts a found word back into the list.
TEST_F(PuzzleWindow, PromptAndTakeBack) {
    frmCrossword& w = Start(8, 0);
    w.cmdCalcIt_Click();
    w.lstToFind->setCurrentRow(0);
    const QString text = w.lstToFind->item(0)->text();
    ClickVisible(w.cmdAutoFind);
    EXPECT_EQ(w.lstFound->count(), 1);
    EXPECT_FALSE(w.cmdAutoFind->isVisible());
    const int32_t word = FindListedWord(w.S(), text);
    EXPECT_EQ(w.S().Words[size_t(word)].Errors, w.S().Words[size_t(word)].Length);
    w.lstFound->setCurrentRow(0);
    w.lstFound_Click();
    EXPECT_TRUE(w.cmdBackToSearch->isVisible());
    ClickVisible(w.cmdBackToSearch);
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
    ClickMenuItem(mdiFrame::Default().menuBar(), w.mnuUnit, w.mnuCancel->text());
    EXPECT_EQ(evaluations_, 0);
    ASSERT_FALSE(lesson->UnitFile.isEmpty());
    const QString path = lesson->UnitFile;
    delete &frmCrossword::Default();
    ASSERT_FALSE(frmCrossword::Exists());

    const QFileInfo file(path);
    ASSERT_TRUE(LoadUnit(*lesson, file.absolutePath() + "/", file.fileName(),
                         {*session, CurrentSelection(), CurrentVocFile()}));
    lesson->UnitNew = false;
    lesson->UnitResumed = true;
    frmCrossword& again = frmCrossword::Default();
    again.hide();
    mdiFrame::Default().ShowWithCmdGen(&again, "frmCrossword");
    QApplication::processEvents();
    ASSERT_TRUE(again.f3dCrossword->isVisible());
    EXPECT_EQ(again.S().CellShape, 6);
    for (int i = 4; i <= 5; ++i) EXPECT_TRUE(WordIsCorrect(again.S(), i, 9)) << i;
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(again.S().Words[size_t(i)].Letters, words[size_t(i)].Letters);
    for (int32_t i = 1; i <= 3; ++i) TypeWord(again, i);
    ClickMenuItem(mdiFrame::Default().menuBar(), again.mnuUnit, again.mnuCancel->text());
    EXPECT_EQ(evaluations_, 1);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), 5);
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
    StartQueryLesson(*lesson, 9, 5);
    CurrentSession().Opts.SetInt(Opt_CrossShape, 7);     // crossword shape
    CurrentSession().Opts.SetInt(Opt_CrossTextPos, -2);  // crossword strip position
    CurrentSession().Opts.SetInt(82017, 3);              // word search strip position
    CurrentSession().Opts.SetInt(Opt_CrossTextSize, 4);  // crossword strip size
    CurrentSession().Opts.SetBool(Opt_CrossUseAll, true);
    CurrentSession().Opts.SetBool(Opt_CrossFillField, false);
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
        CurrentLesson().Opts().SetLong(Opt_UnitCount, c.first);
        w.ShowManyWordsWarning();
        EXPECT_EQ(w.lblWarning->isVisible(), c.second) << c.first;
    }
    w.optFillField->setChecked(true);
    EXPECT_FALSE(w.lblWarning->isVisible());
    CurrentLesson().Opts().SetLong(Opt_UnitCount, 5);
    // The crossword keeps "left" when the window options are saved; the word search its own.
    w.SaveCrwdOptions();
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_CrossTextPos), 0);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_CrossShape), 2);
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingWordSearch);
    w.LoadCrwdOptions();
    EXPECT_TRUE(w.mnuTextPos[3]->isChecked());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Suchrätsel"));
    EXPECT_EQ(w.mnuShowMistakes->text(), QStringLiteral("&Verhindern"));
}

// At 800x600 the creation panel shows the note about many entries whole: below
// the options, inside the panel, and the panel inside the window.
TEST_F(PuzzleWindow, TheNoteAboutManyEntriesIsWholeAt800x600) {
    mdiFrame::Default().resize(800, 600);
    frmCrossword& w = Start(9, 0);
    for (const QSize size : {QSize(480, 517), QSize(629, 516)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        w.resize(size);
        CurrentLesson().Opts().SetLong(Opt_UnitCount, 80);
        w.ShowManyWordsWarning();
        QApplication::processEvents();
        ASSERT_TRUE(w.lblWarning->isVisible());
        const QLabel* note = w.lblWarning;
        EXPECT_GE(note->height(), note->heightForWidth(note->width()));
        EXPECT_TRUE(w.f3dCreate->rect().contains(note->geometry()));
        EXPECT_FALSE(note->geometry().intersects(w.f3dOptions->geometry()));
        EXPECT_TRUE(w.rect().contains(w.f3dCreate->geometry()));
    }
    CurrentLesson().Opts().SetLong(Opt_UnitCount, 5);
}

// A kept puzzle that cannot be written (no lesson file name) is told to the learner
// and goes on: nothing of it is lost.
TEST_F(PuzzleWindow, AKeptPuzzleThatCannotBeWrittenGoesOn) {
    frmCrossword& w = Start(9, 0);
    w.cmdCalcIt_Click();
    TypeWord(w, 5);
    CurrentVocFile().FiPath.clear();
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbYes);
    DialogSeam::QueueButton(vbOK);
    ClickMenuItem(mdiFrame::Default().menuBar(), w.mnuUnit, w.mnuCancel->text());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.f3dCrossword->isVisible());
    EXPECT_TRUE(WordIsCorrect(w.S(), 5, 9));
    ASSERT_EQ(DialogSeam::Shown().size(), 2u);
    EXPECT_TRUE(DialogSeam::Shown()[1].text.startsWith(QStringLiteral("Diese Lektion kann nicht gespeichert werden.")));
    EXPECT_EQ(evaluations_, 0);
}

// Hebrew answers in a right-to-left legacy font, in each cell shape: the styles
// are kept (forced), the words read from right to left across and downwards when
// they run down, and each word typed in reading order lands letter by letter in
// its cells.
TEST_F(PuzzleWindow, HebrewWordsTypedInReadingOrder) {
    ASSERT_GE(ProgramStyles().Count, 2);
    const KeptStyleTable keep;  // the fixture's styles again after the test, whatever its end
    keep[2].FontName = QStringLiteral("bwhebb");
    keep[2].Backwards = true;
    const QString tag = QStringLiteral("<sty ") + keep[2].Shortcut + QStringLiteral(">");
    const char* const hebrew[5] = {"dbr", "ywm", "lbb", "mlk", "Sm"};
    DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
    rs.SetIndex(gKeyField);
    const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
    for (int i = 0; i < 5; ++i) {
        rs.Seek(QStringLiteral("="), DbValue(int64_t(i + 1)));
        ASSERT_FALSE(rs.NoMatch());
        rs.Edit();
        rs.SetValue(cols[0], DbValue(WordSide(tag + QString::fromLatin1(hebrew[i]))));
        rs.Update();
    }
    rs.Close();
    for (const int shape : {0, 1, 2}) {
        SCOPED_TRACE(shape);
        if (frmCrossword::Exists()) delete &frmCrossword::Default();
        CloseQueryWindows();
        StartQueryLesson(*lesson, 9, 5);
        for (int i = 1; i <= 5; ++i) lesson->UnitList[size_t(i)].Direction = 1;  // the Hebrew half is the answer
        CurrentSession().Opts.SetInt(Opt_CrossShape, int16_t(shape));
        CurrentSession().Opts.SetBool(Opt_CrossUseAll, true);
        CurrentSession().Opts.SetBool(Opt_CrossStyleSens, false);
        // One attempt from a fixed seed: a search for better layouts bounded by the clock
        // would make the layout depend on the machine's load.
        frmCrossword::SearchMillis = 0;
        Randomize(3);
        ShowMainWindow();
        frmCrossword& w = frmCrossword::Default();
        w.hide();
        mdiFrame::Default().ShowWithCmdGen(&w, "frmCrossword");
        QApplication::processEvents();
        // Next on the command bar generates the puzzle.
        QTest::mouseClick(mdiFrame::Default().imgGen[1], Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(w.f3dCrossword->isVisible());
        EXPECT_TRUE(w.SpecialFontWords);
        EXPECT_TRUE(w.chkStyleSens->isChecked());
        ASSERT_EQ(w.S().Unplaced, 0);
        // The words hold their letters in reading order, as the learner types them.
        QStringList typed, expected;
        for (int32_t i = 1; i <= 5; ++i) typed << w.S().Words[size_t(i)].Letters;
        // A cell shows no points: the samekh with dagesh ("S") goes in as the bare one.
        for (const char* word : hebrew)
            expected << QString::fromLatin1(word).replace(QLatin1Char('S'), QLatin1Char('s'));
        typed.sort();
        expected.sort();
        EXPECT_EQ(typed, expected);
        int across = 0, down = 0;
        for (int32_t i = 1; i <= 5; ++i) {
            const PuzzleWord word = w.S().Words[size_t(i)];
            // Across and diagonally right to left (a reversed diagonal climbs);
            // down from top to bottom.
            EXPECT_LE(word.StepX, 0) << i;
            if (word.StepX == 0) {
                EXPECT_EQ(word.StepY, 1) << i;
            }
            if (word.StepX != 0) ++across;
            else ++down;
            // The learner may type the samekh with its dagesh all the same.
            TypeWord(w, i, word.Letters == QLatin1String("sm") ? QStringLiteral("Sm") : QString());
            EXPECT_TRUE(WordIsCorrect(w.S(), i, 9)) << i;
        }
        EXPECT_GT(across, 0);
        EXPECT_GT(down, 0);
    }
}

// Pointed Hebrew clues in the right-to-left glyph font read in the clue panels as
// in the editor: each panel's ink is that of the codes the editor's box holds for
// its entry, not of the word's codes in reading order drawn left to right.
TEST_F(PuzzleWindow, HebrewCluesReadAsInTheEditor) {
    ScriptStyles styles;
    const char* const hebrew[5] = {"שָׁלוֹם", "בַּיִת", "אָדָם", "דָּבָר", "מֶלֶךְ"};
    std::map<int32_t, QString> wordOf;  // entry number -> Hebrew word
    DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
    rs.SetIndex(gKeyField);
    const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
    for (int i = 0; i < 5; ++i) {
        rs.Seek(QStringLiteral("="), DbValue(int64_t(i + 1)));
        ASSERT_FALSE(rs.NoMatch());
        rs.Edit();
        rs.SetValue(cols[0], DbValue(WordSide(styles.Markup(QString::fromUtf8(hebrew[i])))));
        rs.Update();
        wordOf[i + 1] = QString::fromUtf8(hebrew[i]);
    }
    rs.Close();
    StartQueryLesson(*lesson, 9, 5);
    for (int i = 1; i <= 5; ++i) lesson->UnitList[size_t(i)].Direction = 0;  // the Hebrew half is the clue
    CurrentSession().Opts.SetInt(Opt_CrossShape, 2);
    CurrentSession().Opts.SetBool(Opt_CrossUseAll, true);
    CurrentSession().Opts.SetBool(Opt_CrossStyleSens, false);
    frmCrossword::SearchMillis = 0;
    Randomize(3);
    ShowMainWindow();
    frmCrossword& w = frmCrossword::Default();
    w.hide();
    mdiFrame::Default().ShowWithCmdGen(&w, "frmCrossword");
    QApplication::processEvents();
    w.cmdCalcIt_Click();
    ASSERT_TRUE(w.f3dCrossword->isVisible());
    int panels = 0;
    for (int32_t i = 1; i <= 5; ++i) {
        const PuzzleWord word = w.S().Words[size_t(i)];
        Click(w, word.StartX, word.StartY);
        QTest::keyClick(w.picCrossword, Qt::Key(Qt::Key_F2 + word.Direction));
        for (int k = 0; k < 4; ++k) {
            const int32_t shown = w.S().PanelWord[size_t(k)];
            if (shown <= 0 || !w.picText[size_t(k)]->isVisible()) continue;
            const QString text = wordOf[w.S().Words[size_t(shown)].EntryNr];
            SCOPED_TRACE(text.toStdString());
            ASSERT_FALSE(text.isEmpty());
            const QString markup = styles.Markup(text);
            const QImage& picture = w.picText[size_t(k)]->Image();
            const QRect inner = picture.rect().adjusted(2, 2, -2, -2);
            EXPECT_LT(InkMismatch(picture, inner, EditorBoxCodes(markup)), 0.15);
            EXPECT_GT(
                InkMismatch(picture, inner, CodesForUnicode(ScriptStyles::Font(10), text, CodeOrder::Reading).codes),
                0.3);
            ++panels;
        }
    }
    EXPECT_GT(panels, 0);
}

namespace {

// Words of a word search in a script of its own, listed from language half 1.
struct ScriptWordsCase {
    const char* name;
    bool hebrew;  // else Greek
    const char* words[5];
};
void PrintTo(const ScriptWordsCase& c, std::ostream* os) { *os << c.name; }

class PuzzleScriptWords : public PuzzleWindow, public ::testing::WithParamInterface<ScriptWordsCase> {
protected:
    // The case's words as the first halves of the five entries, and a word search
    // of them generated through the command bar.
    frmCrossword& StartSearch() {
        const ScriptWordsCase& c = GetParam();
        styles_.emplace();  // beside the styles of the file the fixture opened
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        rs.SetIndex(gKeyField);
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        for (int i = 0; i < 5; ++i) {
            const QString word = QString::fromUtf8(c.words[i]);
            rs.Seek(QStringLiteral("="), DbValue(int64_t(i + 1)));
            EXPECT_FALSE(rs.NoMatch());
            rs.Edit();
            rs.SetValue(cols[0], DbValue(WordSide(Markup(word))));
            rs.Update();
            wordOf_[i + 1] = word;
        }
        rs.Close();
        StartQueryLesson(*lesson, 8, 5);
        for (int i = 1; i <= 5; ++i) lesson->UnitList[size_t(i)].Direction = 0;  // the first half is listed
        CurrentSession().Opts.SetInt(82011, 2);
        CurrentSession().Opts.SetBool(81028, true);
        CurrentSession().Opts.SetBool(81030, false);
        frmCrossword::SearchMillis = 0;
        Randomize(3);
        ShowMainWindow();
        frmCrossword& w = frmCrossword::Default();
        w.hide();
        mdiFrame::Default().ShowWithCmdGen(&w, "frmCrossword");
        QApplication::processEvents();
        mdiFrame::Default().imgGen_Click(1);
        return w;
    }
    QString Markup(const QString& word) const {
        return GetParam().hebrew ? styles_->Markup(word) : styles_->GreekMarkup(word);
    }
    static FontSpec ScriptFont() {
        if (GetParam().hebrew) return ScriptStyles::Font(10);
        FontSpec f;
        f.Name = QStringLiteral("Bwgrkl");
        return f;
    }
    // Ink of a word as the editor shows it, and how far an area's ink is from it
    // and from the word shown wrongly: Hebrew codes in reading order drawn left to
    // right, Greek codes in the file's main font.
    double MismatchOfEditor(const QImage& picture, const QRect& area, const QString& word) const {
        return InkMismatch(picture, area, EditorBoxCodes(Markup(word)), ScriptFont());
    }
    double MismatchOfWrong(const QImage& picture, const QRect& area, const QString& word) const {
        const QString codes = CodesForUnicode(ScriptFont(), word, CodeOrder::Reading).codes;
        if (GetParam().hebrew) return InkMismatch(picture, area, codes, ScriptFont());
        FontSpec plain;
        plain.Name = ProgramStyles().Styles[1].FontName;
        return InkMismatch(picture, area, codes, plain);
    }
    // Each item of the list of words to find that is not selected shows the ink of
    // its word as the editor does, not as it is shown wrongly.
    void ExpectListReadsAsInTheEditor(frmCrossword& w) {
        ASSERT_TRUE(w.f3dSearchPuzzle->isVisible());
        ASSERT_EQ(w.lstToFind->count(), 5);
        const QImage list = w.lstToFind->viewport()->grab().toImage();
        int checked = 0;
        for (int32_t i = 1; i <= 5; ++i) {
            const PuzzleWord& word = w.S().Words[size_t(i)];
            const auto items = w.lstToFind->findItems(word.ListText, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            if (items[0]->isSelected()) continue;
            const QString text = wordOf_[word.EntryNr];
            SCOPED_TRACE(text.toStdString());
            const QRect item = w.lstToFind->visualItemRect(items[0]);
            EXPECT_LT(MismatchOfEditor(list, item, text), 0.15);
            EXPECT_GT(MismatchOfWrong(list, item, text), 0.3);
            ++checked;
        }
        EXPECT_GE(checked, 4);
    }
    void TearDown() override {
        styles_.reset();
        PuzzleWindow::TearDown();
    }
    std::optional<ScriptStyles> styles_;
    std::map<int32_t, QString> wordOf_;  // entry number -> word
};

const ScriptWordsCase kScriptWords[] = {
    {"Hebrew", true, {"שָׁלוֹם", "בַּיִת", "אָדָם", "דָּבָר", "מֶלֶךְ"}},
    {"Greek", false, {"λόγος", "ἀρχή", "ἄνθρωπος", "θεός", "ὥρα"}},
};

}  // namespace

// The word search's list of words to find shows pointed Hebrew and accented Greek
// as the editor does: each item's ink is that of the codes the editor's box holds
// for its entry, in the entry's own font.
TEST_P(PuzzleScriptWords, WordsToFindReadAsInTheEditor) { ExpectListReadsAsInTheEditor(StartSearch()); }

// A word search kept half-way lists its words as before when it is continued: the
// lesson file keeps their codes, the styles come from their entries again.
TEST_P(PuzzleScriptWords, KeptWordSearchListsItsWordsAsBefore) {
    StartSearch();
    DialogSeam::QueueButton(vbYes);
    mdiFrame::Default().imgGen_Click(10);
    EXPECT_EQ(evaluations_, 0);
    ASSERT_FALSE(lesson->UnitFile.isEmpty());
    const QString path = lesson->UnitFile;
    delete &frmCrossword::Default();
    const QFileInfo file(path);
    ASSERT_TRUE(LoadUnit(*lesson, file.absolutePath() + "/", file.fileName(),
                         {*session, CurrentSelection(), CurrentVocFile()}));
    lesson->UnitNew = false;
    lesson->UnitResumed = true;
    frmCrossword& again = frmCrossword::Default();
    again.hide();
    mdiFrame::Default().ShowWithCmdGen(&again, "frmCrossword");
    QApplication::processEvents();
    ExpectListReadsAsInTheEditor(again);
}

// The printed list of words draws them as the window's list does, through the
// runs of their own fonts: a PDF reader reads each line as the word (a legacy
// glyph font's run carries its Unicode in reading order), never the font's Latin
// codes that a line drawn in the list's one font shows.
TEST_P(PuzzleScriptWords, PrintedWordsReadAsTheWords) {
    const QString pdf = prg_.file(QStringLiteral("words.pdf"));
    frmCrossword& w = StartSearch();
    mdiFrame::Default().imgGen_Click(6);
    ASSERT_TRUE(w.f3dPrint->isVisible());
    // In the preview the learner clicks its print button and types the PDF file's
    // name into the file box of the print dialog that opens.
    bool named = false;
    PrintFromPreviewInto(pdf, named);
    QTest::mouseClick(w.cmdPrintQuestions, Qt::LeftButton);
    ASSERT_TRUE(named);
    EXPECT_EQ(w.lblDataTransfer->text(), QStringLiteral("1 Seiten / 5 Fragen"));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // Letters only, as a reader's search compares words.
    auto letters = [](const QString& s) {
        QString out;
        for (QChar c : s.normalized(QString::NormalizationForm_KD))
            if (c.isLetter()) out += c;
        return out;
    };
    QStringList read, words;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!letters(line).isEmpty()) read << letters(line);
    for (const auto& [entry, word] : wordOf_) words << letters(word);
    read.sort();
    words.sort();
    EXPECT_EQ(read.join(QLatin1Char(' ')).toStdString(), words.join(QLatin1Char(' ')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Scripts, PuzzleScriptWords, ::testing::ValuesIn(kScriptWords),
                         [](const ::testing::TestParamInfo<ScriptWordsCase>& info) { return info.param.name; });

// The command bar's Print opens the print panel of the puzzle's type with the
// stored preferences; "&Rätsel drucken" prints the page through the preview and
// stores the preferences; "&Zurück zum Rätsel" returns to play.
TEST_F(PuzzleWindow, PrintPanelOfEachTypePrintsThePage) {
    for (int16_t type : {int16_t(9), int16_t(8)}) {
        SCOPED_TRACE(type);
        frmCrossword& w = Start(type, 1);
        mdiFrame::Default().imgGen_Click(1);
        ASSERT_TRUE(w.picCrossword->isVisible());
        CurrentVocFile().Opts().SetStr(Opt_CrossPrintPrefs,
                                       QStringLiteral("0/1/2/4/3/0/0/12/15/8/3/1/2/12/1/.2/1/0/3/2/2/2/"));
        mdiFrame::Default().imgGen_Click(6);
        ASSERT_TRUE(w.f3dPrint->isVisible());
        EXPECT_EQ(w.cboContent->isVisible(), type == 9);
        EXPECT_EQ(w.cboSearchLetters->isVisible(), type == 8);
        EXPECT_EQ(w.cboNumFields->currentIndex(), 2);
        EXPECT_EQ(w.cboBorderSolid->currentText(), QStringLiteral("8 (dick)"));
        EXPECT_EQ(w.cboBorderSoft->currentText(), QStringLiteral("3"));
        EXPECT_EQ(w.txtWidth->text(), QStringLiteral(" 12"));
        // Keys typed on the panel and the help commands leave the board behind it alone.
        {
            const std::vector<uint8_t> before = w.S().Grid;
            QCheckBox* box = w.f3dPrint->findChild<QCheckBox*>();
            ASSERT_NE(box, nullptr);
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("zz"));
            w.cmdSolveChar_Click();
            w.cmdSolveWord_Click();
            EXPECT_TRUE(w.S().Grid == before);
            EXPECT_TRUE(w.f3dPrint->isVisible());
        }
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
        bool named = false, previewShown = false, questionsOff = false;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (named && !w.cmdPrintQuestions->isEnabled()) questionsOff = true;
        });
        PrintFromPreviewInto(
            pdf, named,
            [&](QWidget* preview) {
                previewShown = true;
                // The preview's print button is the first of its tool bar, never in its overflow.
                QToolBar* bar = preview->findChild<QToolBar*>();
                EXPECT_TRUE(bar && !bar->actions().isEmpty() &&
                            bar->actions().first()->text().contains(QRegularExpression(QStringLiteral("Print|Druck"))));
            },
            // Looked at while the page prints, once the print dialog is answered: no
            // second print can start meanwhile.
            [&] { watch.start(); });
        QTest::mouseClick(w.cmdPrintCrossword, Qt::LeftButton);
        watch.stop();
        EXPECT_TRUE(named);
        EXPECT_TRUE(previewShown);
        EXPECT_TRUE(questionsOff);
        EXPECT_TRUE(w.cmdPrintQuestions->isEnabled());
        EXPECT_GT(QFileInfo(pdf).size(), 500);
        EXPECT_TRUE(
            CurrentVocFile().Opts().Str(Opt_CrossPrintPrefs).startsWith(QStringLiteral("0/1/2/4/3/0/1/12/15/8/3/1/2/")))
            << CurrentVocFile().Opts().Str(Opt_CrossPrintPrefs).toStdString();
        EXPECT_FALSE(w.cmdCancelPrint->isVisible());
        EXPECT_TRUE(w.cmdBack->isEnabled());
        QTest::mouseClick(w.cmdBack, Qt::LeftButton);
        EXPECT_FALSE(w.f3dPrint->isVisible());
        delete &frmCrossword::Default();
    }
}

// At 800x600 the puzzle window is at most the work area and 480 pixels wide beside
// the side panels. The print panel then needs no scrolling sideways: every control
// lies whole inside the panel (the settings inside the page's width, scrolled up
// and down), every caption shows its whole text, and the commands stand in sight.
TEST_F(PuzzleWindow, PrintPanelFitsTheWorkAreaAt800x600) {
    mdiFrame::Default().resize(800, 600);
    for (int16_t type : {int16_t(9), int16_t(8)}) {
        frmCrossword& w = Start(type, 1);
        mdiFrame::Default().imgGen_Click(1);
        for (const QSize size : {QSize(480, 517), QSize(629, 516)}) {
            SCOPED_TRACE(testing::Message() << type << " " << size.width() << "x" << size.height());
            w.resize(size);
            mdiFrame::Default().imgGen_Click(6);
            ASSERT_TRUE(w.f3dPrint->isVisible());
            QApplication::processEvents();
            auto* scroll = w.f3dPrint->findChild<QScrollArea*>();
            ASSERT_NE(scroll, nullptr);
            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
            const QRect viewport(scroll->viewport()->mapTo(w.f3dPrint, QPoint(0, 0)), scroll->viewport()->size());
            const QWidget* page = scroll->widget();
            int checked = 0;
            for (QWidget* c : w.f3dPrint->findChildren<QWidget*>()) {
                const bool onPage = page->isAncestorOf(c);
                const bool control = qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c) ||
                                     qobject_cast<QComboBox*>(c) || qobject_cast<QLineEdit*>(c);
                if (!control || !c->isVisibleTo(w.f3dPrint) || qobject_cast<QComboBox*>(c->parentWidget())) continue;
                SCOPED_TRACE(c->objectName().toStdString() + " " +
                             (qobject_cast<QLabel*>(c) ? qobject_cast<QLabel*>(c)->text().toStdString() : ""));
                ++checked;
                const QRect r(c->mapTo(w.f3dPrint, QPoint(0, 0)), c->size());
                if (onPage) {
                    // Sideways inside the visible page; up and down inside the page.
                    EXPECT_GE(r.left(), viewport.left());
                    EXPECT_LE(r.right(), viewport.right());
                    const QRect inPage(c->mapTo(page, QPoint(0, 0)), c->size());
                    EXPECT_TRUE(page->rect().contains(inPage));
                } else {
                    EXPECT_TRUE(w.f3dPrint->rect().contains(r));
                    EXPECT_FALSE(viewport.intersects(r));
                }
                if (auto* l = qobject_cast<QLabel*>(c)) {
                    EXPECT_LE(l->fontMetrics().horizontalAdvance(QString(l->text()).remove('&')),
                              l->contentsRect().width());
                }
                if (auto* b = qobject_cast<QAbstractButton*>(c)) {
                    EXPECT_LE(b->sizeHint().width(), b->width());
                }
            }
            EXPECT_GT(checked, 30);
            for (QPushButton* b : {w.cmdPrintCrossword, w.cmdPrintQuestions, w.cmdBack}) {
                ASSERT_TRUE(b->isVisible());
                EXPECT_FALSE(page->isAncestorOf(b));
            }
            QTest::mouseClick(w.cmdBack, Qt::LeftButton);
            EXPECT_FALSE(w.f3dPrint->isVisible());
        }
        delete &frmCrossword::Default();
    }
}

// The print settings among the window options: a stored list index the list lacks
// leaves the list; a field size that is no number is stored as 25 and the
// options after it are still saved.
TEST_F(PuzzleWindow, PrintSettingsAmongTheWindowOptions) {
    frmCrossword& w = Start(9, 0);
    CurrentSession().Opts.SetInt(82025, 9);  // no such entry of "Textfelder"
    CurrentSession().Opts.SetInt(82027, 4);
    CurrentSession().Opts.SetSng(84004, -0.5f);
    CurrentSession().Opts.SetStr(85005, QStringLiteral("15 (sehr dick)"));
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
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_CrossFieldSizeX), 25);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_CrossFieldSizeY), 30);
    EXPECT_EQ(CurrentSession().Opts.Int(82030), 3);
    EXPECT_TRUE(CurrentSession().Opts.Bool(81048));
    EXPECT_FLOAT_EQ(CurrentSession().Opts.Sng(84004), -0.5f);
}

namespace {
// Pixels of the board that are plainly red.
int RedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 80 && c.blue() < 80) ++n;
        }
    return n;
}
}  // namespace

// A wrong letter is drawn in red exactly while "&Anzeigen" is ticked; a right one
// never is. The clue numbers stand in the blocks before the words.
TEST_F(PuzzleWindow, WrongLettersInRedAndNumbersOnTheBoard) {
    frmCrossword& w = Start(9, 0);
    mdiFrame::Default().imgGen_Click(1);
    ASSERT_TRUE(w.picCrossword->isVisible());
    PuzzleState& s = w.S();
    EXPECT_EQ(w.picCrossword->Numbers.size(), ListNumberCells(s).size());
    ASSERT_FALSE(w.picCrossword->Numbers.empty());

    // The number cell shows its number: the board differs there without it.
    const NumberCell first = w.picCrossword->Numbers.front();
    const QPointF c = w.picCrossword->CellCentre(first.X, first.Y);
    const int half = int(w.picCrossword->CellW / 2) - 1;
    const QRect cell(int(c.x()) - half, int(c.y()) - half, 2 * half, 2 * half);
    const QImage withNumbers = w.picCrossword->grab(cell).toImage();
    const auto kept = w.picCrossword->Numbers;
    w.picCrossword->Numbers.clear();
    EXPECT_NE(w.picCrossword->grab(cell).toImage(), withNumbers);
    w.picCrossword->Numbers = kept;

    const PuzzleWord word = s.Words[size_t(s.WordCount())];
    Click(w, word.StartX, word.StartY);
    QTest::keyClick(w.picCrossword, Qt::Key(Qt::Key_F2 + word.Direction));
    const QChar right = word.Letters[0];
    const QChar wrong = right == QLatin1Char('Q') ? QLatin1Char('Z') : QLatin1Char('Q');
    QTest::keyClicks(w.picCrossword, QString(wrong));
    ASSERT_EQ(s.Cell(1, word.StartY, word.StartX), wrong.unicode());
    struct Case {
        bool show;
        QChar letter;
        bool red;
    };
    for (const Case& k : {Case{true, wrong, true}, Case{false, wrong, false}, Case{true, right, false}}) {
        s.Cell(1, word.StartY, word.StartX) = uint8_t(k.letter.unicode());
        w.mnuShowMistakes->setChecked(k.show);
        // The cursor away from the cell, so that only the letter can be red.
        s.CursorX = word.StartX + (word.Length - 1) * word.StepX;
        s.CursorY = word.StartY + (word.Length - 1) * word.StepY;
        w.RefreshBoard();
        EXPECT_EQ(RedPixels(w.picCrossword->grab().toImage()) > 0, k.red) << k.show << " " << k.letter.toLatin1();
    }
}

// The question print: a crossword's questions under their headings into a PDF
// with the page and question counts; a word search with nothing left to seek
// says so and prints nothing.
TEST_F(PuzzleWindow, QuestionPrintOfEachType) {
    {
        frmCrossword& w = Start(9, 1);
        mdiFrame::Default().imgGen_Click(1);
        mdiFrame::Default().imgGen_Click(6);
        ASSERT_TRUE(w.f3dPrint->isVisible());
        ASSERT_TRUE(w.cmdPrintQuestions->isEnabled());
        const std::vector<frmCrossword::QuestionLine> lines = w.QuestionLines();
        int headings = 0, questions = 0;
        for (const auto& l : lines) (l.Heading.isEmpty() ? questions : headings)++;
        EXPECT_EQ(questions, 5);
        EXPECT_GE(headings, 2);
        EXPECT_EQ(lines.front().Heading, QStringLiteral("Waagerecht"));
        const QString pdf = prg_.file(QStringLiteral("questions9.pdf"));
        w.txtCols->setText(QStringLiteral(" 2"));
        w.chkLine->setChecked(true);
        bool named = false;
        PrintFromPreviewInto(pdf, named);
        QTest::mouseClick(w.cmdPrintQuestions, Qt::LeftButton);
        EXPECT_TRUE(named);
        EXPECT_GT(QFileInfo(pdf).size(), 500);
        EXPECT_TRUE(w.lblDataTransfer->isVisibleTo(w.f3dPrint));
        EXPECT_EQ(w.lblDataTransfer->text(), QStringLiteral("1 Seiten / 5 Fragen"));
        EXPECT_TRUE(w.cmdPrintQuestions->isEnabled());
        EXPECT_FALSE(w.cmdCancelPrint->isVisible());
        delete &frmCrossword::Default();
    }
    {
        frmCrossword& w = Start(8, 0);
        mdiFrame::Default().imgGen_Click(1);
        mdiFrame::Default().imgGen_Click(6);
        PuzzleState& s = w.S();
        for (int i = 1; i <= s.WordCount(); ++i) {
            PuzzleWord& word = s.Words[size_t(i)];
            word.MarkX = word.StartX;
            word.MarkY = word.StartY;
            word.MarkStepX = word.StepX;
            word.MarkStepY = word.StepY;
            word.MarkLength = word.Length;
        }
        w.cboSearchText->setCurrentIndex(2);
        const QString pdf = prg_.file(QStringLiteral("questions8.pdf"));
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        QTest::mouseClick(w.cmdPrintQuestions, Qt::LeftButton);
        ASSERT_EQ(DialogSeam::Shown().size(), 1u);
        EXPECT_EQ(DialogSeam::Shown()[0].text, QStringLiteral("Es werden keine Begriffe mehr gesucht!"));
        EXPECT_FALSE(QFileInfo::exists(pdf));
        // All terms: one question per placed word.
        w.cboSearchText->setCurrentIndex(0);
        bool named = false;
        PrintFromPreviewInto(pdf, named);
        QTest::mouseClick(w.cmdPrintQuestions, Qt::LeftButton);
        EXPECT_TRUE(named);
        EXPECT_GT(QFileInfo(pdf).size(), 500);
        EXPECT_EQ(w.lblDataTransfer->text(), QStringLiteral("1 Seiten / 5 Fragen"));
        delete &frmCrossword::Default();
    }
}

// The left edges, in printer units, of the texts a PDF written by Qt draws: each
// text stands in its own block after a translation to its position.
static std::vector<double> PdfTextLefts(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = f.readAll();
    std::vector<double> lefts;
    static const QRegularExpression move(QStringLiteral("^1 0 0 1 (\\S+) \\S+ cm$"));
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
        const qsizetype begin = at + 7, end = pdf.indexOf("endstream", begin);
        if (end < 0) break;
        QByteArray packed = pdf.mid(begin, end - begin);
        packed.prepend(QByteArray::fromHex("00100000"));
        const QByteArray content = qUncompress(packed);
        std::optional<double> x;
        for (const QByteArray& line : content.split('\n')) {
            const QRegularExpressionMatch m = move.match(QString::fromLatin1(line.trimmed()));
            if (m.hasMatch()) x = m.captured(1).toDouble();
            else if (line.trimmed() == "BT" && x) lefts.push_back(*x);
        }
    }
    return lefts;
}

// Printed clues follow the right-to-left setting of their own language: a clue in
// the second language of a file whose first language is right to left stands at
// the left beside its number, and a clue in a right-to-left language at the right.
TEST_F(PuzzleWindow, PrintedCluesAlignByTheirOwnLanguage) {
    struct Case {
        int16_t direction;  // 0 the clue is in language 1, 1 in language 2
        bool mirror1, mirror2;
        bool right;
    } cases[] = {{1, true, false, false}, {0, true, false, true}, {1, false, true, true}, {0, false, false, false}};
    int n = 0;
    for (const Case& c : cases) {
        StartQueryLesson(*lesson, 9, 5);
        for (int i = 1; i <= 5; ++i) lesson->UnitList[size_t(i)].Direction = c.direction;
        CurrentSession().Opts.SetInt(Opt_CrossShape, 0);
        CurrentSession().Opts.SetBool(Opt_CrossUseAll, true);
        CurrentSession().Opts.SetBool(Opt_CrossFillField, false);
        CurrentVocFile().Opts().SetBool(Opt_AlignMirror1, c.mirror1);
        CurrentVocFile().Opts().SetBool(Opt_AlignMirror2, c.mirror2);
        ShowMainWindow();
        frmCrossword& w = frmCrossword::Default();
        w.hide();
        mdiFrame::Default().ShowWithCmdGen(&w, "frmCrossword");
        QApplication::processEvents();
        mdiFrame::Default().imgGen_Click(1);
        mdiFrame::Default().imgGen_Click(6);
        const QString pdf = prg_.file(QStringLiteral("aligned%1.pdf").arg(++n));
        bool named = false;
        PrintFromPreviewInto(pdf, named);
        QTest::mouseClick(w.cmdPrintQuestions, Qt::LeftButton);
        ASSERT_TRUE(named) << n;
        const std::vector<double> lefts = PdfTextLefts(pdf);
        ASSERT_GE(lefts.size(), 10u) << n;  // headings, numbers and clues
        const double first = *std::min_element(lefts.begin(), lefts.end());
        const double last = *std::max_element(lefts.begin(), lefts.end());
        // Short clues: at the left they begin near the numbers, at the right past the page's middle.
        EXPECT_EQ(last > first + CurrentPrinter().pageRect(QPrinter::DevicePixel).width() / 3, c.right) << n;
        delete &frmCrossword::Default();
    }
    CurrentVocFile().Opts().SetBool(Opt_AlignMirror1, false);
    CurrentVocFile().Opts().SetBool(Opt_AlignMirror2, false);
}

// The number boxes step with the keys by their own steps and limits.
TEST_F(PuzzleWindow, PrintPanelNumberBoxKeys) {
    frmCrossword& w = Start(9, 0);
    mdiFrame::Default().imgGen_Click(1);
    mdiFrame::Default().imgGen_Click(6);
    ASSERT_TRUE(w.f3dPrint->isVisible());
    w.chkMaximum->setChecked(false);
    struct Case {
        QLineEdit* box;
        const char* before;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* after;
    };
    const Case cases[] = {
        {w.txtBrdLeft, " 3", Qt::Key_End, Qt::ControlModifier, "0"},
        {w.txtBrdLeft, " 3", Qt::Key_Home, Qt::ControlModifier, "20"},
        {w.txtBrdRight, " 2", Qt::Key_Up, Qt::NoModifier, "2.1"},
        {w.txtWidth, " 10", Qt::Key_PageUp, Qt::NoModifier, "15"},
        {w.txtWidth, " 98", Qt::Key_PageUp, Qt::NoModifier, "100"},
        {w.txtCols, " 1", Qt::Key_Down, Qt::NoModifier, "1"},
        {w.txtRowDist, " .2", Qt::Key_Down, Qt::NoModifier, "0.1"},
        {w.txtFieldSizeX, " 25", Qt::Key_PageDown, Qt::NoModifier, "15"},
        {w.txtFontSize, "12", Qt::Key_Up, Qt::NoModifier, "14"},
    };
    for (const Case& c : cases) {
        c.box->setText(QString::fromLatin1(c.before));
        QTest::keyClick(c.box, c.key, c.mods);
        EXPECT_EQ(c.box->text().trimmed(), QString::fromLatin1(c.after)) << c.box->objectName().toStdString();
    }
}

// The play screen's strip for each place and share: its frame, the grid box
// beside it, the clue panels stacked or side by side for each shape, and the
// word search's lists at the right when the strip is set to the top.
TEST_F(PuzzleWindow, PlayScreenArrangement) {
    auto set = [](frmCrossword& w, int pos, int size) {
        for (int i = 0; i < 4; ++i) w.mnuTextPos[size_t(i)]->setChecked(i == pos);
        for (int i = 0; i < 5; ++i) w.mnuTextSize[size_t(i)]->setChecked(i == size);
    };
    for (int shape : {0, 1, 2}) {
        SCOPED_TRACE(shape);
        frmCrossword& w = Start(9, shape);
        mdiFrame::Default().imgGen_Click(1);
        ASSERT_TRUE(w.f3dCrossword->isVisible());
        w.resize(1000, 600);
        const int SW = w.width(), SH = w.height();
        const int n = 2 + shape;
        QFrame* F = w.f3dCrossword;
        // Nothing checked: 15 % at the bottom, panels side by side.
        set(w, -1, -1);
        w.ArrangePlayScreen();
        EXPECT_EQ(F->geometry(), QRect(0, SH - 90, SW, 90));
        EXPECT_EQ(w.picCrossword->y() + w.picCrossword->height(), F->y() + 1);
        const int Wp = int(std::nearbyint((SW - 10) / double(n)));
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(w.picText[size_t(i)]->isVisible()) << i;
            EXPECT_EQ(w.picText[size_t(i)]->x(), 8 + Wp * i) << i;
        }
        for (int i = n; i < 4; ++i) EXPECT_FALSE(w.picText[size_t(i)]->isVisible()) << i;
        // 40 % at the left: the whole height, the grid box one pixel over the strip.
        set(w, 0, 4);
        w.ArrangePlayScreen();
        EXPECT_EQ(F->geometry(), QRect(0, 0, 400, SH));
        EXPECT_EQ(w.picCrossword->x(), 399);
        EXPECT_EQ(w.picCrossword->x() + w.picCrossword->width(), SW - 8);
        const int Hp = int(std::nearbyint((SH - 10) / double(n)));
        for (int i = 0; i < n; ++i) EXPECT_EQ(w.picText[size_t(i)]->y(), 8 + Hp * i + 24) << i;
        // At the right: 8 pixels between the grid box and the strip.
        set(w, 1, 2);
        w.ArrangePlayScreen();
        EXPECT_EQ(F->geometry(), QRect(SW - 200, 0, 200, SH));
        EXPECT_EQ(w.picCrossword->x() + w.picCrossword->width() + 8, F->x());
        // At the top: the grid box one pixel over the strip's foot.
        set(w, 2, 0);
        w.ArrangePlayScreen();
        EXPECT_EQ(F->geometry(), QRect(0, 0, SW, 60));
        EXPECT_EQ(w.picCrossword->y(), 59);
        // A tiny window moves nothing to a negative size.
        w.resize(40, 40);
        w.ArrangePlayScreen();
        for (int i = 0; i < n; ++i) {
            EXPECT_GE(w.picText[size_t(i)]->width(), 0);
            EXPECT_GE(w.picText[size_t(i)]->height(), 0);
        }
        delete &frmCrossword::Default();
    }
    frmCrossword& w = Start(8, 0);
    mdiFrame::Default().imgGen_Click(1);
    w.resize(1000, 600);
    set(w, 2, 1);
    w.ArrangePlayScreen();
    EXPECT_EQ(w.f3dSearchPuzzle->geometry(), QRect(850, 0, 150, 600));
}

// A file with special characters: the bar lies below the panels of a high strip,
// takes a column of its own in a wide, low one, and lies at the foot of a strip
// at the left.
TEST_F(PuzzleWindow, SpecialCharacterBarBelowOrInItsOwnColumn) {
    frmCrossword& w = Start(9, 0);
    mdiFrame::Default().imgGen_Click(1);
    ASSERT_TRUE(w.f3dCrossword->isVisible());
    // The words are asked from language 1 and written in language 2: the bar offers
    // language 2's characters only.
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QStringLiteral("ß"));
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, QStringLiteral("äö"));
    w.resize(1000, 600);
    auto set = [&](int pos, int size) {
        for (int i = 0; i < 4; ++i) w.mnuTextPos[size_t(i)]->setChecked(i == pos);
        for (int i = 0; i < 5; ++i) w.mnuTextSize[size_t(i)]->setChecked(i == size);
        w.ArrangePlayScreen();
    };
    const int barH = w.picSpecialChar->height();
    // Bottom, 15 %: 90 high, so the bar would leave the text too flat: a column.
    set(3, 1);
    ASSERT_TRUE(w.picSpecialChar->isVisible());
    const int Wp = int(std::nearbyint(990 / 3.0));
    EXPECT_EQ(w.picSpecialChar->geometry(), QRect(8 + 2 * Wp, 32, Wp - 6, barH));
    EXPECT_EQ(w.picText[1]->x(), 8 + Wp);
    // Bottom, 40 %: below the two panels, across the strip.
    set(3, 4);
    EXPECT_EQ(w.picSpecialChar->geometry(), QRect(8, 240 - barH - 2, 984, barH));
    // Each arrangement draws the characters into the bar at its new size.
    EXPECT_EQ(GetTag(w.picSpecialChar), QStringLiteral("äö"));
    // Top, 15 %: the column's bar at the strip's foot.
    set(2, 1);
    EXPECT_EQ(w.picSpecialChar->y(), 90 - barH - 2);
    // Left, 20 %: at the foot of the strip, the panels stacked above it.
    set(0, 2);
    EXPECT_EQ(w.picSpecialChar->geometry(), QRect(8, 600 - barH - 2, 184, barH));
    const int Hp = int(std::nearbyint((600 - barH - 10) / 2.0));
    EXPECT_EQ(w.picText[1]->y(), 8 + Hp + 24);
}

// Play starts with the main window's side panels as its full-screen switch says,
// and maximised when the option asks for it.
TEST_F(PuzzleWindow, PlayStartShowsSidePanelsBySwitchAndMaximises) {
    for (const char* tag : {"1", "0"}) {
        SCOPED_TRACE(tag);
        frmCrossword& w = Start(9, 0);
        mdiFrame& main = mdiFrame::Default();
        main.showNormal();
        main.imgFullScreen->Tag = tag;
        CurrentSession().Opts.SetInt(Opt_WindowMaximize, tag[0] == '1' ? 1 : 0);
        main.imgGen_Click(1);
        ASSERT_TRUE(w.picCrossword->isVisible());
        EXPECT_EQ(main.picLeft->isVisible(), tag[0] == '1');
        EXPECT_EQ(main.picRight->isVisible(), tag[0] == '1');
        if (tag[0] == '1') {
            EXPECT_TRUE(main.windowState() & Qt::WindowMaximized);
        }
        delete &frmCrossword::Default();
    }
}

// A clue whose entry has a learning aid and two example sentences shows a marker
// for each hidden part. A click on the aid's marker reveals the aid, a click on
// the sentence marker the next sentence, scrolled into view.
TEST_F(PuzzleWindow, ClueMarkersRevealTheAidAndTheNextSentence) {
    const char* const words[5][1] = {{"amicus"}, {"domus"}, {"via"}, {"aqua"}, {"terra"}};
    // The question halves of the five entries get an aid and two sentences.
    if (lesson->VocRs.IsOpen()) lesson->VocRs.Close();
    const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
    DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
    rs.SetIndex(gKeyField);
    for (const auto& wd : words) {
        ASSERT_FALSE(rs.Eof());
        const QString q = QString::fromLatin1(wd[0]);
        rs.Edit();
        rs.SetValue(cols[0], DbValue(QStringLiteral(
                                         "%1\r\n<ent><wrd><lin>%1<add><inf>Eselsbruecke %1</inf></add></lin></wrd>"
                                         "<phr><lin>Hic est %1, quem omnes cives urbis nostrae bene noverunt et semper "
                                         "laudaverunt.</lin><lin>Ibi est %1, quem nemo nostrum umquam in foro aut in "
                                         "templo vidit.</lin></phr></ent>")
                                         .arg(q)));
        rs.Update();
        rs.MoveNext();
    }
    rs.Close();
    lesson->VocRs = CurrentVocFile().Db.OpenTable(kVocTable);
    lesson->VocRs.SetIndex(gKeyField);
    frmCrossword& w = Start(9, 0);
    CurrentSession().Opts.SetInt(Opt_PuzzleDispInfo, 1);  // aids hidden behind a marker
    CurrentSession().Opts.SetInt(Opt_PuzzleDispSent, 2);  // sentences one by one, hidden ones marked
    for (int32_t i = 1; i <= 5; ++i) lesson->UnitList[size_t(i)].QuSentMask = "33";
    mdiFrame::Default().imgGen_Click(1);
    ASSERT_TRUE(w.f3dCrossword->isVisible());
    // A low strip at the top, so that the revealed sentence lies below the panels' foot.
    for (int i = 0; i < 4; ++i) w.mnuTextPos[size_t(i)]->setChecked(i == 2);
    for (int i = 0; i < 5; ++i) w.mnuTextSize[size_t(i)]->setChecked(i == 0);
    w.resize(901, 601);
    QApplication::processEvents();
    const int panel = w.S().CursorDir;
    const int slot = panel + 1;
    ASSERT_GT(w.S().PanelWord[size_t(panel)], 0);
    ASSERT_EQ(lesson->TextBoxes[size_t(slot)].ShowSent, 0);
    // The centre of the first shown part of a kind, in the panel's pixels.
    auto markerAt = [&](int16_t kind, QPoint& at) {
        const SlotLayout& layout = w.Work.SlotLayouts[size_t(slot)];
        for (const FragmentRec& f : layout.Fragments)
            if (f.Kind == kind && f.ShowSymbol != 0) {
                at = QPoint(int((f.X + f.Right) / 2) + 3, int((f.Y + f.Bottom) / 2 - layout.ScrollPos) + 3);
                return true;
            }
        return false;
    };
    auto count = [&](int16_t kind) {
        int n = 0;
        for (const FragmentRec& f : w.Work.SlotLayouts[size_t(slot)].Fragments)
            n += f.Kind == kind && f.ShowSymbol != 0;
        return n;
    };
    auto revealedAids = [&] {
        const ParsedSlot& p = w.Work.Parsed[size_t(slot)];
        int n = 0;
        for (int32_t g = 1; g <= p.GapCount && g < int32_t(p.Gaps.size()); ++g)
            n += int(p.Gaps[size_t(g)].InfState.count(QLatin1Char('3')));
        return n;
    };
    QPoint at;
    ASSERT_TRUE(markerAt(4, at));
    ASSERT_TRUE(markerAt(5, at));
    const int aids = count(4);
    EXPECT_EQ(revealedAids(), 0);

    ASSERT_TRUE(markerAt(4, at));
    QTest::mouseClick(w.picText[size_t(panel)], Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(revealedAids(), 1);
    EXPECT_EQ(count(4), aids - 1);
    EXPECT_EQ(lesson->TextBoxes[size_t(slot)].ShowSent, 0);

    ASSERT_TRUE(markerAt(5, at));
    QTest::mouseClick(w.picText[size_t(panel)], Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(lesson->TextBoxes[size_t(slot)].ShowSent, 1);
    EXPECT_EQ(revealedAids(), 1);  // the revealed aid stays
    QScrollBar* bar = w.vsbText[size_t(panel)];
    ASSERT_TRUE(w.Work.SlotLayouts[size_t(slot)].Overflow);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    // A click beside every marker changes nothing.
    QTest::mouseClick(w.picText[size_t(panel)], Qt::LeftButton, Qt::NoModifier,
                      QPoint(w.picText[size_t(panel)]->width() - 2, w.picText[size_t(panel)]->height() - 2));
    EXPECT_EQ(lesson->TextBoxes[size_t(slot)].ShowSent, 1);
    EXPECT_EQ(revealedAids(), 1);
}

// A lesson ended while the print panel shows: the next lesson in the same window
// opens on the creation panel.
TEST_F(PuzzleWindow, NextLessonOpensOnTheCreationPanel) {
    frmCrossword& w = Start(9, 0);
    mdiFrame::Default().imgGen_Click(1);
    for (int32_t i = 1; i <= 5; ++i) TypeWord(w, i);
    w.cmdPrint2_Click();
    ASSERT_TRUE(w.f3dPrint->isVisible());
    ClickMenuItem(mdiFrame::Default().menuBar(), w.mnuUnit, w.mnuCancel->text());
    EXPECT_EQ(evaluations_, 1);
    frmCrossword& again = Start(9, 0);
    EXPECT_EQ(&again, &w);
    EXPECT_FALSE(again.f3dPrint->isVisible());
    EXPECT_TRUE(again.f3dCreate->isVisible());
}

// At 800x600 with the side panels shown the crossword window is 480 pixels wide:
// a strip of 25 % at the right leaves each clue panel about 100 pixels. Every
// count caption is whole (shortened, the full form in its tooltip) and the bar
// shows every special character, smaller where it must.
TEST_F(PuzzleWindow, NarrowStripKeepsCaptionsAndCharactersWhole) {
    frmCrossword& w = Start(9, 2);
    mdiFrame::Default().imgGen_Click(1);
    ASSERT_TRUE(w.f3dCrossword->isVisible());
    const QString chars = QStringLiteral("âêîôûëïæœāēī");
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, chars);
    w.resize(480, 517);
    for (int i = 0; i < 4; ++i) w.mnuTextPos[size_t(i)]->setChecked(i == 1);
    for (int i = 0; i < 5; ++i) w.mnuTextSize[size_t(i)]->setChecked(i == 3);
    w.ArrangePlayScreen();
    w.RefreshBoard();
    int shortened = 0;
    for (int d = 0; d < 4; ++d) {
        QLabel* label = w.lblWordsLeft[size_t(d)];
        if (!w.S().DirUsed[size_t(d)]) continue;
        SCOPED_TRACE(d);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << label->text().toStdString();
        EXPECT_TRUE(label->text().contains(QRegularExpression(QStringLiteral("^\\d+"))));
        if (!label->toolTip().isEmpty()) {
            ++shortened;
            EXPECT_TRUE(label->toolTip().startsWith(label->text())) << label->toolTip().toStdString();
        }
    }
    EXPECT_GT(shortened, 0);
    ASSERT_TRUE(w.picSpecialChar->isVisible());
    EXPECT_LE(w.picSpecialChar->x() + w.picSpecialChar->width(), w.f3dCrossword->width());
    EXPECT_EQ(GetTag(w.picSpecialChar), chars);
    EXPECT_LT(ShownFont(w.picSpecialChar).Size, 10);
    // Wide again: the full captions and the full-sized characters come back.
    w.resize(1000, 600);
    w.ArrangePlayScreen();
    EXPECT_EQ(ShownFont(w.picSpecialChar).Size, 10);
    for (int d = 0; d < 4; ++d)
        if (w.S().DirUsed[size_t(d)]) {
            EXPECT_TRUE(w.lblWordsLeft[size_t(d)]->text().contains(QStringLiteral("(F")));
        }
}
