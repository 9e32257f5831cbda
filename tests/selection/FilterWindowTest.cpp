// The selection window offscreen, driven by keys and clicks: the chapter mode at
// levels 1 and 3, OK and Cancel, the criteria panel, the limit controls, the display
// options and restrictions, and the level suggestion.
#include "selection/ChapterDirectory.h"
#include "ChapFixture.h"

#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "selection/ChapDirView.h"
#include "selection/frmFilter.h"
#include "support/UserInput.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

class FilterWindowTest : public ChapFixture {
protected:
    // The display styles of the program's directory, which the fixture puts back.
    DirStyleTable& dirStyles_ = dir_.Styles;
    void SetUp() override {
        ChapFixture::SetUp();
        dirStyles_.Max = 1;
        for (int i = 0; i <= 1; ++i) {
            dirStyles_.Levels[size_t(i)] = DirStyleRec{};
            dirStyles_.Levels[size_t(i)].FontName = QStringLiteral("Arial");
            dirStyles_.Levels[size_t(i)].BaseSize = 10;
            dirStyles_.Levels[size_t(i)].Bold = i == 0;
            dirStyles_.Levels[size_t(i)].SpaceAbove = 2;
            dirStyles_.Levels[size_t(i)].SpaceBelow = 2;
            dirStyles_.Levels[size_t(i)].Indent = 20 * i;
        }
        CurrentSession().Opts.SetInt(FilterOpt::UserLevel, 3);
        CurrentSession().Opts.SetLong(FilterOpt::LastSuggestion, 0);
        session_.User().Sessions = 0;
        session_->TesterLevel = 0;
        sel_.filterSlide = false;
        sel_.dirReady = false;
        sel_.shownCount = 0;
        sel_.made = false;
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
    }
    void TearDown() override {
        // The window keeps the criteria it was left with: the next test opens a new one.
        if (frmFilter::Exists()) delete &frmFilter::Default();
        ChapFixture::TearDown();
    }

    // A file with a chapter category: "Verben" (entries 1-3), "Nomen" (4-5).
    void MakeChapters() {
        MakeCategory(QStringLiteral("Kapitel"), kKindLink, {{1, "Verben", {}, {}}, {2, "Nomen", {}, {}}});
        CurrentVocFile().Db.BeginTrans();
        for (int i = 1; i <= 5; ++i) AddEntry({{"Kapitel_Nr", DbValue(i <= 3 ? 1 : 2)}});
        CurrentVocFile().Db.CommitTrans();
        CurrentVocFile().Opts().SetStr(Opt_FiChapter, QStringLiteral("{Kapitel.[Kapitel]}"));
    }

    // Opened by the step machine for the lesson settings.
    static frmFilter& Open() {
        frmFilter& f = frmFilter::Open({QStringLiteral("MenuStep 4"), QStringLiteral("MenuStep 2")});
        f.resize(500, 560);
        f.show();
        QApplication::setActiveWindow(&f);
        f.Form_Activate();
        QApplication::processEvents();
        return f;
    }
    // The drawn row of that text, or 0.
    int32_t DrawnRow(const QString& text) const {
        for (const ChapDirHit& hit : dir_.Hits)
            if (dir_.Rows[size_t(hit.Row)].Text == text) return hit.Row;
        return 0;
    }
    void ClickText(frmFilter& f, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const int32_t r = DrawnRow(text);
        ASSERT_GT(r, 0) << qPrintable(text);
        const ChapDirRow& row = dir_.Rows[size_t(r)];
        QTest::mouseClick(f.picChapDir, Qt::LeftButton, mods, QPoint(row.DrawX + 20, row.DrawY + 4));
    }
    static QString LastMessage() { return DialogSeam::Shown().isEmpty() ? QString() : DialogSeam::Shown().last().text; }
};

TEST_F(FilterWindowTest, LevelOneShowsOnlyTheDirectory) {
    MakeChapters();
    CurrentSession().Opts.SetInt(FilterOpt::UserLevel, 1);
    CurrentVocFile().Opts().SetInt(FilterOpt::Mode, 1);  // criteria mode stored: ignored below level 3
    CurrentSession().Opts.SetInt(FilterOpt::RestrictMode, 2);
    frmFilter& f = Open();
    EXPECT_FALSE(f.CriteriaShown());
    EXPECT_TRUE(f.cmdCrit->isHidden());
    EXPECT_TRUE(f.chkOptions->isHidden());
    EXPECT_TRUE(f.f3dChapter->isHidden());
    EXPECT_TRUE(f.f3dFurtherFilter1->isHidden());
    EXPECT_TRUE(f.f3dFurtherFilter2->isHidden());
    EXPECT_FALSE(f.lblTitle->isHidden());
    EXPECT_FALSE(f.cmdChapDir->isHidden());
    EXPECT_TRUE(f.cmdCheat->isHidden());
    // Level 1 values: count column only, help line on.
    EXPECT_EQ(f.cboStats[0]->currentIndex(), 1);
    EXPECT_EQ(f.cboStats[3]->currentIndex(), 0);
    EXPECT_TRUE(f.chkChapUnderline->isChecked());
    EXPECT_TRUE(f.chkValFromLearned->isChecked());
    EXPECT_TRUE(sel_.dirReady);
    EXPECT_GT(DrawnRow("Verben"), 0);
    EXPECT_FALSE(f.lblColumn[0]->isHidden());
}

TEST_F(FilterWindowTest, LevelThreeShowsCombosOptionsAndRestriction) {
    MakeChapters();
    CurrentSession().Opts.SetInt(FilterOpt::RestrictMode, 2);
    session_->TesterLevel = 100;
    frmFilter& f = Open();
    EXPECT_FALSE(f.cmdCrit->isHidden());
    EXPECT_FALSE(f.chkOptions->isHidden());
    EXPECT_FALSE(f.f3dChapter->isHidden());
    EXPECT_FALSE(f.f3dFurtherFilter1->isHidden());
    EXPECT_TRUE(f.lblTitle->isHidden());
    EXPECT_FALSE(f.cmdCheat->isHidden());
    EXPECT_EQ(f.cboChapter[0]->currentText(), "Kapitel");
}

TEST_F(FilterWindowTest, OkWithoutMarkedChapterKeepsTheWindow) {
    MakeChapters();
    frmFilter& f = Open();
    f.cboLimitCrit->setCurrentIndex(0);
    DialogSeam::QueueButton(vbOK);
    f.cmdOK_Click();
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(LastMessage(),
              "Bitte wählen Sie zuerst Vokabeln aus, indem Sie mit der Maus eine oder mehrere Kapitel im "
              "Inhaltsverzeichnis markieren!\n\nWenn die Kapitel Unterkapitel haben, können Sie diese anzeigen "
              "lassen, indem Sie auf die Buchsymbole klicken.");
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(sel_.made);
}

TEST_F(FilterWindowTest, OkWithMarkedChaptersHandsOverTheSelection) {
    MakeChapters();
    frmFilter& f = Open();
    ClickText(f, "Nomen");
    EXPECT_EQ(f.lblSel->text(), "2");
    EXPECT_EQ(f.lblSelCapt2->text(), "Vokabeln");
    // Bookmarks only, and none set: the bookmark message.
    f.cboLimitCrit->setCurrentIndex(12);
    DialogSeam::QueueButton(vbOK);
    f.cmdOK_Click();
    EXPECT_TRUE(LastMessage().startsWith("Diese Auswahl enthält keine Vokabeln mit Lesezeichen.\n\n"));
    EXPECT_TRUE(f.isVisible());

    f.cboLimitCrit->setCurrentIndex(0);
    f.cmdOK_Click();
    EXPECT_EQ(Flagged(), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(CurrentVocFile().Opts().Long(FilterOpt::LastSelCount), 2);
    EXPECT_EQ(sel_.shownCount, 2);
    EXPECT_EQ(sel_.chapText, "Nomen");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiChapState2), "01");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiChapState3), "11");
    EXPECT_TRUE(sel_.made);
    EXPECT_FALSE(CurrentLesson().Opts().Bool(FilterOpt::UnitIsTut));
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FilterWindowTest, CancelClosesTheFile) {
    MakeChapters();
    frmFilter& f = Open();
    ClickText(f, "Verben");
    f.cmdCancel_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(CurrentVocFile().File.Name.isEmpty());
    EXPECT_TRUE(Flagged().empty());  // Cancel computes no selection
}

TEST_F(FilterWindowTest, CriteriaPanelRowsKeysAndCount) {
    MakeChapters();
    MakeCategory(QStringLiteral("Thema"), kKindKeyword, {{1, "Haus", "haus", {}}});
    CurrentVocFile().Opts().SetInt(FilterOpt::Mode, 1);
    frmFilter& f = Open();
    ASSERT_TRUE(f.CriteriaShown());
    EXPECT_EQ(f.CritRowCount(), 11);  // eight fixed, two for Kapitel, one for Thema
    EXPECT_EQ(f.lblField[9]->text(), "Kapitel-Nr");
    EXPECT_EQ(f.lblField[10]->text(), "Kapitel-Name");
    EXPECT_EQ(f.lblField[11]->text(), "Thema");
    EXPECT_FALSE(f.chkFilterCount->isHidden());
    EXPECT_EQ(f.lblSel->text(), "5");

    // Leaving the rating row writes its normal form; Down moves to the next row.
    f.chkFilterCount->setChecked(false);
    f.txtVal[1]->setFocus();
    f.txtVal[1]->selectAll();
    QTest::keyClicks(f.txtVal[1], "=>5");
    QTest::keyClick(f.txtVal[1], Qt::Key_Down);
    EXPECT_EQ(f.txtVal[1]->text(), ">= 5");
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtVal_2");
    QTest::keyClick(f.txtVal[2], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.txtVal[1]);
    EXPECT_TRUE(f.lblFilterHelp->text().startsWith("Mögliche Eingaben: z.B. 0 | > 50"));

    // "Jetzt zählen": no entry has a rating of 5 or more.
    ClickVisible(f.cmdFilterCount);
    EXPECT_EQ(f.lblSel->text(), "0");
    ClickVisible(f.cmdResetFilter);
    ClickVisible(f.cmdFilterCount);
    EXPECT_EQ(f.lblSel->text(), "5");
    // Entry numbers 1 to 3, then OK writes the flags.
    f.txtVal[8]->setText("1-3");
    ClickVisible(f.cmdFilterCount);
    EXPECT_EQ(f.txtVal[8]->text(), "1 - 3");
    EXPECT_EQ(f.lblSel->text(), "3");
    f.cmdOK_Click();
    EXPECT_EQ(Flagged(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(CurrentVocFile().Opts().Int(FilterOpt::Mode), 1);
}

TEST_F(FilterWindowTest, LimitControls) {
    MakeChapters();
    frmFilter& f = Open();
    ClickVisible(f.cmdSelAll);
    EXPECT_EQ(f.lblSel->text(), "5");
    f.cboLimitCrit->setCurrentIndex(0);
    EXPECT_EQ(f.txtLimit->text(), "5");
    // Typing a number while "Alle" is chosen switches to "Die ersten ...".
    f.txtLimit->setFocus();
    f.txtLimit->selectAll();
    QTest::keyClicks(f.txtLimit, "2");
    EXPECT_EQ(f.cboLimitCrit->currentIndex(), 2);
    EXPECT_EQ(f.txtLimit->text(), "2");
    // The separator after "Per Zufall ..." chooses "Die schlechtesten ...".
    f.cboLimitCrit->setCurrentIndex(5);
    EXPECT_EQ(f.cboLimitCrit->currentIndex(), 6);
    f.cboLimitCrit->setCurrentIndex(13);
    EXPECT_TRUE(f.txtLimit->isHidden());
    // The validation of the number box.
    f.cboLimitCrit->setCurrentIndex(2);
    f.txtLimit->setText("-3.7");
    f.txtLimit_Validate();
    EXPECT_EQ(f.txtLimit->text(), "4");
    ClickVisible(f.cmdSelNothing);
    EXPECT_EQ(f.lblSel->text(), "0");
}

TEST_F(FilterWindowTest, RestrictionBoxesAndFontSize) {
    MakeChapters();
    CurrentSession().Opts.SetInt(FilterOpt::RestrictMode, 2);
    frmFilter& f = Open();
    struct Case {
        QLineEdit* box;
        QString typed, result;
    } cases[] = {{f.txtAgeTo, "abc", "0"}, {f.txtAgeTo, "1e40", "9999"}, {f.txtValFrom, "150", "100"}};
    for (const Case& c : cases) {
        c.box->setFocus();
        c.box->selectAll();
        QTest::keyClicks(c.box, c.typed);
        QTest::keyClick(c.box, Qt::Key_Tab);  // leaving the box validates it
        EXPECT_EQ(c.box->text(), c.result) << qPrintable(c.typed);
    }
    // The restriction emptied the directory; "Reset" gives the whole range again and
    // a click rebuilds it.
    EXPECT_EQ(dir_.Count, 0);
    f.cmdReset->click();
    EXPECT_EQ(f.txtValFrom->text(), "0");
    EXPECT_EQ(f.txtAgeTo->text(), "9999");
    QTest::mouseClick(f.picChapDir, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_GT(dir_.Count, 0);
    // A box left with the bound the directory was built with keeps the directory
    // and the chapters marked in it: the click on a chapter that leaves the box
    // marks that chapter at once.
    ClickText(f, QStringLiteral("Nomen"));
    for (QLineEdit* box : {f.txtValFrom, f.txtValTo, f.txtAgeFrom, f.txtAgeTo}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_GT(DrawnRow(QStringLiteral("Verben")), 0);
        const bool was = dir_.Rows[size_t(DrawnRow(QStringLiteral("Verben")))].Marked;
        ClickInto(box);
        ASSERT_EQ(QApplication::focusWidget(), box);
        ClickText(f, QStringLiteral("Verben"));
        ASSERT_GT(dir_.Count, 0) << "the directory was emptied";
        EXPECT_NE(dir_.Rows[size_t(DrawnRow(QStringLiteral("Verben")))].Marked, was) << "the click was not taken";
        EXPECT_TRUE(dir_.Rows[size_t(DrawnRow(QStringLiteral("Nomen")))].Marked) << "a mark was lost";
    }
    // A new bound asks for the rebuild, also the old one typed again after a rebuild.
    for (const char* bound : {"50", "100"}) {
        SCOPED_TRACE(bound);
        ClickInto(f.txtValTo);
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeKeys(QString::fromLatin1(bound));
        PressKey(Qt::Key_Tab);
        EXPECT_EQ(dir_.Count, 0);
        QTest::mouseClick(f.picChapDir, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        ASSERT_GT(dir_.Count, 0);
    }

    // "Große Schrift" moves 12 to 16, "Kleine Schrift" keeps 13 at 12.
    dirStyles_.Levels[0].BaseSize = 12;
    dirStyles_.Levels[1].BaseSize = 13;
    f.cboDirStyleSizeAdd->setCurrentIndex(1);
    f.ExecOptions();
    EXPECT_EQ(dirStyles_.Levels[0].Size, 16);
    f.cboDirStyleSizeAdd->setCurrentIndex(0);
    f.ExecOptions();
    EXPECT_EQ(dirStyles_.Levels[1].Size, 12);
}

TEST_F(FilterWindowTest, LevelComboStoresTheLevelTextAndRebuilds) {
    MakeChapters();
    frmFilter& f = Open();
    const int blocks = f.cboChapter[0]->findText("Lektionen à 10");
    ASSERT_GE(blocks, 0);
    f.cboChapter[0]->setCurrentIndex(blocks);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiChapter), "[*Group-10]");
    EXPECT_GT(DrawnRow("Lektion 1"), 0);
}

TEST_F(FilterWindowTest, TheSelectionAndItsLimitSurviveAChangeOfLevel) {
    MakeChapters();
    CurrentSession().Opts.SetInt(FilterOpt::UserLevel, 1);
    frmFilter& f = Open();
    ClickVisible(f.cmdSelNothing);
    ClickText(f, "Verben");
    ASSERT_EQ(f.lblSel->text(), "3");
    f.cboLimitCrit->setCurrentIndex(2);
    f.txtLimit->setText("2");
    for (int16_t level : {int16_t(3), int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(level);
        CurrentSession().Opts.SetInt(FilterOpt::UserLevel, level);
        f.SetLevel(false);
        EXPECT_EQ(f.lblSel->text(), "3");
        EXPECT_EQ(f.cboLimitCrit->currentIndex(), 2);
        EXPECT_EQ(f.txtLimit->text(), "2");
    }
}

TEST_F(FilterWindowTest, OptionsPanelAppliesOnClose) {
    MakeChapters();
    frmFilter& f = Open();
    f.chkOptions->setChecked(true);
    EXPECT_FALSE(f.f3dOptions->isHidden());
    f.cboStats[2]->setCurrentIndex(1);
    f.chkOptions->setChecked(false);
    EXPECT_TRUE(f.f3dOptions->isHidden());
    EXPECT_FALSE(f.lblColumn[2]->isHidden());
    // Switching to level 1 closes an open panel.
    f.chkOptions->setChecked(true);
    CurrentSession().Opts.SetInt(FilterOpt::UserLevel, 1);
    f.SetLevel(false);
    EXPECT_FALSE(f.chkOptions->isChecked());
    EXPECT_TRUE(f.f3dOptions->isHidden());
}

TEST_F(FilterWindowTest, LevelSuggestionAtTenTrainings) {
    MakeChapters();
    CurrentSession().Opts.SetInt(FilterOpt::UserLevel, 1);
    session_.User().Sessions = 10;
    DialogSeam::QueueButton(vbNo);
    Open();
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].title, "Empfehlung: Normalmodus");
    EXPECT_EQ(DialogSeam::Shown()[0].buttons, vbYesNoCancel);
    EXPECT_EQ(CurrentSession().Opts.Long(FilterOpt::LastSuggestion), 10);
    // The next activation with the same count suggests nothing.
    DialogSeam::Clear();
    frmFilter::Default().Form_Activate();
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

}  // namespace

namespace {
// The shipped window options hold the normal level's values, strictness 5, a
// limit of 25 and no level suggestion yet.
TEST_F(FilterWindowTest, ShippedWindowOptions) {
    LoadOptWin(CurrentSession().Opts, false);
    EXPECT_EQ((std::vector<bool>{CurrentSession().Opts.Bool(81125), CurrentSession().Opts.Bool(81126),
                                 CurrentSession().Opts.Bool(81127), CurrentSession().Opts.Bool(81128),
                                 CurrentSession().Opts.Bool(81129)}),
              (std::vector<bool>{true, false, false, true, false}));
    std::vector<int> ints;
    for (int k = 82130; k <= 82138; ++k) ints.push_back(CurrentSession().Opts.Int(k));
    EXPECT_EQ(ints, (std::vector<int>{0, 1, 0, 0, 3, 3, 5, 1, 0}));
    EXPECT_EQ(CurrentSession().Opts.Long(FilterOpt::LimitDefault), 25);
    EXPECT_EQ(CurrentSession().Opts.Long(FilterOpt::LastSuggestion), 0);
}
}  // namespace
