// The editor's settings page and the way its settings and those of the input page
// go to the option store and come back, driven through the window's controls.
#include "EditInputPageFixture.h"

#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/window/InputKeys.h"
#include "editor/model/EditOptKeys.h"
#include "render/styles/Styles.h"
#include "support/UserInput.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>

namespace {

class EditOptionsWindowTest : public EditInputPageTest {
protected:
    // A click on the switch's box at its left end (a switch without a caption takes
    // clicks only there).
    static void Click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    // Opens the file for writing again, as the main window does before it shows
    // the editor.
    void Reopen() {
        if (frmDBEdit::Exists()) delete &frmDBEdit::Default();
        CloseVocDB(true, CurrentVocFile());
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), folder_ + QStringLiteral("Test.vt2"), true, CurrentSelection()), kOpenOk);
        file_.Mode = 2;
        ASSERT_TRUE(PrepareUserDataTable(CurrentVocFile()));  // the editor's own start
    }
    // The settings chosen below, as the controls show them.
    static void ExpectChosen(frmDBEdit& w, const char* when) {
        EditInputPage& page = Page(w);
        EXPECT_TRUE(page.chkVok1->isChecked()) << when;
        EXPECT_FALSE(page.chkVok2->isChecked()) << when;
        EXPECT_EQ(page.cboLayoutVok->currentIndex(), 2) << when;
        EXPECT_EQ(page.txtVokLines->text(), QStringLiteral("3")) << when;
        EXPECT_FLOAT_EQ(page.LineHeightFactor, 1.2f) << when;
        EXPECT_FLOAT_EQ(page.FontSizeFactor, 1.2f) << when;
        EXPECT_TRUE(w.chkViewWithInf->isChecked()) << when;
        // The arrangement ran with them: one line panel of three rows.
        EXPECT_EQ(Page(w).View().VokPanelCount, 1) << when;
        EXPECT_EQ(Page(w).View().ShownVok[1], 3) << when;
        EXPECT_FALSE(page.panels[2].f3dVok->isVisible()) << when;
    }
};

}  // namespace

TEST_F(EditOptionsWindowTest, SettingsPageHoldsItsGroups) {
    Add(Column({QStringLiteral("a")}), Column({QStringLiteral("b")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    ASSERT_EQ(w.tabEdit->count(), 3);
    EXPECT_EQ(w.tabEdit->tabText(2), QStringLiteral("Einstellungen"));
    const struct {
        QGroupBox* group;
        const char* title;
        std::vector<QWidget*> holds;
    } groups[] = {
        {w.fraQuickRec, "Audio-Schnellaufnahme", {w.chkPlayBackRecording, w.chkNoOverwriteCheck}},
        {w.fraPreview,
         "Vorschau",
         {w.chkViewWithRigWro, w.chkViewWithInf, w.chkViewWithPuz, w.chkViewWithMed, w.chkViewRefreshPerm, w.txtExpMin,
          w.txtExpMax}},
        {w.fraOther,
         "Sonstiges",
         {w.chkCompressSave, w.chkDelEmptyEntries, w.chkAutoComma, page.chkShowImmediately, page.cboLayoutVok,
          w.cboDbgFontSize}},
        {w.fraAutoCorrect, "Auto-Korrektur", {w.chkCorrectSGreek, w.chkCorrectSHebrew}},
    };
    for (const auto& g : groups) {
        ASSERT_NE(g.group, nullptr) << g.title;
        EXPECT_EQ(g.group->title(), QString::fromUtf8(g.title));
        for (QWidget* c : g.holds)
            EXPECT_EQ(c->parentWidget(), g.group) << g.title << " " << c->objectName().toStdString();
    }
    // The text modules with their switch stand on the settings page, the filter
    // switch stays with the window's table page.
    EXPECT_TRUE(w.fraFuncKeys->isAncestorOf(page.chkInsertFont));
    EXPECT_TRUE(w.fraFuncKeys->isAncestorOf(page.f3dFuncKeys));
    EXPECT_FALSE(w.tabEdit->widget(2)->isAncestorOf(w.chkApplyFilter));
    ASSERT_EQ(w.cboDbgFontSize->count(), 5);
    EXPECT_EQ(w.cboDbgFontSize->itemText(4), QStringLiteral("Sehr groß (18 Punkt)"));
    EXPECT_EQ(page.cboLayoutVok->itemText(2), QStringLiteral("Immer untereinander"));
}

// At 800x600 the settings page shows every switch's caption whole (it wraps where
// the page is narrow), and a click on the caption toggles its switch.
TEST_F(EditOptionsWindowTest, SettingsCaptionsAreWholeAt800x600) {
    Add(Column({QStringLiteral("a")}), Column({QStringLiteral("b")}));
    frmDBEdit& w = Open(QSize(629, 516));
    ClickTab(w.tabEdit, 2);
    QApplication::processEvents();
    QWidget* page = w.tabEdit->widget(2);
    QStringList cut;
    for (QCheckBox* box : page->findChildren<QCheckBox*>()) {
        if (!box->isVisible()) continue;
        auto* caption = page->findChild<QLabel*>(box->objectName() + QStringLiteral("Caption"));
        QWidget* shown = caption ? static_cast<QWidget*>(caption) : box;
        const QRect r(shown->mapTo(page, QPoint()), shown->size());
        const bool whole = caption ? caption->heightForWidth(caption->width()) <= caption->height()
                                   : box->width() >= box->sizeHint().width();
        if (!whole || !page->rect().contains(r)) cut << box->objectName();
    }
    EXPECT_EQ(cut.join(", ").toStdString(), "");
    auto* caption = page->findChild<QLabel*>(QStringLiteral("chkAutoCommaCaption"));
    ASSERT_NE(caption, nullptr);
    const bool before = w.chkAutoComma->isChecked();
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(4, caption->height() / 2));
    EXPECT_NE(w.chkAutoComma->isChecked(), before);
}

// Settings changed by the user come back when the editor is opened again on the
// file; a file without personal settings starts with the last ones used.
TEST_F(EditOptionsWindowTest, SettingsComeBackAndANewFileStartsWithThem) {
    Add(Column({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}),
        Column({QStringLiteral("e")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    ASSERT_TRUE(page.chkVok2->isChecked());
    Click(page.chkVok2);
    QTest::mouseClick(page.txtVokLines, Qt::LeftButton);
    page.txtVokLines->selectAll();
    QTest::keyClicks(page.txtVokLines, QStringLiteral("3"));
    QTest::keyClick(page.txtVokLines, Qt::Key_Tab);
    QTest::mouseClick(page.cmdHeightLarger, Qt::LeftButton);
    QTest::mouseClick(page.cmdDisplayLarger, Qt::LeftButton);
    w.tabEdit->setCurrentIndex(2);
    page.cboLayoutVok->setFocus();
    QTest::keyClick(page.cboLayoutVok, Qt::Key_Down);
    ASSERT_EQ(page.cboLayoutVok->currentIndex(), 2);
    Click(w.chkViewWithInf);
    // A switch of the settings page is in the store at once: the preview reads it there.
    EXPECT_TRUE(CurrentSession().Opts.Bool(Opt_EdViewWithInf));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    EXPECT_FALSE(CurrentVocFile().Opts().Bool(Opt_FiEdVok1 + 1));
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_FiEdVokLines), 3);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_EdLayoutVok), 2);
    EXPECT_FLOAT_EQ(CurrentVocFile().Opts().Sng(Opt_FiEdLineFactor), 1.2f);
    const QString fileA = GroupToStr(CurrentVocFile().Opts(), 1);

    // The same file again, in a newly loaded window.
    Reopen();
    ExpectChosen(Open(), "same file");
    ClickMenuItem(frmDBEdit::Default().menuBar, frmDBEdit::Default().mnuStructure, frmDBEdit::Default().mnuOK->text());

    // A file the user never opened gets the last settings as its starting ones.
    GroupReset(CurrentVocFile().Opts(), 1);
    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    EXPECT_NE(GroupToStr(CurrentVocFile().Opts(), 1), QString());
    Reopen();
    ExpectChosen(Open(), "new file");
}

// Loading the settings runs none of the switches' actions: with immediate mode
// stored on, the activation arranges the page once, at its end.
TEST_F(EditOptionsWindowTest, LoadingRunsNoHandlers) {
    Add(Column({QStringLiteral("a")}), Column({QStringLiteral("b")}));
    CurrentSession().Opts.SetBool(Opt_EdShowImmediately, true);
    CurrentVocFile().Opts().SetBool(Opt_FiEdVok1, false);
    CurrentSession().Opts.SetInt(Opt_EdGridFontSize, 3);
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    EXPECT_TRUE(page.chkShowImmediately->isChecked());
    EXPECT_FALSE(page.cmdShow->isVisible());
    EXPECT_EQ(w.cboDbgFontSize->currentIndex(), 3);
    const int before = page.ArrangeCount;
    CurrentVocFile().Opts().SetBool(Opt_FiEdVok1, true);
    CurrentVocFile().Opts().SetBool(Opt_FiEdVok1 + kChkAdd1, false);
    w.LoadEditOpt(false);
    EXPECT_EQ(page.ArrangeCount, before + 1);
    EXPECT_TRUE(page.chkVok1->isChecked());
    EXPECT_EQ(Page(w).View().AddPanelCount, 1);
    // onLoad leaves the counts and the arrangement alone.
    CurrentVocFile().Opts().SetInt(Opt_FiEdVokLines, 2);
    w.LoadEditOpt(true);
    EXPECT_EQ(page.ArrangeCount, before + 1);
    EXPECT_EQ(page.txtVokLines->text(), QStringLiteral("5"));
}

// The preview's size boxes: typed, validated to a listed size, stored and used for
// the preview's steps.
TEST_F(EditOptionsWindowTest, PreviewSizeBoxesSetTheSteps) {
    Add(Column({QStringLiteral("a")}), Column({QStringLiteral("b")}));
    frmDBEdit& w = Open();
    EXPECT_EQ(w.txtExpMin->text(), QStringLiteral(" 8"));
    w.tabEdit->setCurrentIndex(2);
    const struct {
        const char* typed;
        const char* shown;
        float stored;
    } cases[] = {{"10,5", " 10", 10}, {"5", " 6", 6}, {"100", " 80", 80}, {"abc", " 6", 6}};
    for (const auto& c : cases) {
        QTest::mouseClick(w.txtExpMin, Qt::LeftButton);
        w.txtExpMin->selectAll();
        QTest::keyClicks(w.txtExpMin, QString::fromLatin1(c.typed));
        QTest::keyClick(w.txtExpMin, Qt::Key_Tab);
        EXPECT_EQ(w.txtExpMin->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_FLOAT_EQ(CurrentSession().Opts.Sng(Opt_EdExpMin), c.stored) << c.typed;
        float size = c.stored, base = ProgramStyles().Styles[1].Size;
        EXPECT_EQ(w.PreviewOpt.PreviewMinStep, GetFontSizeIndex(size) - GetFontSizeIndex(base)) << c.typed;
    }
}

// With one info panel, the panel shows part 2 while part 2 is edited, and what is
// typed there goes into part 2, not into the part whose switch was on first.
TEST_F(EditOptionsWindowTest, OnlyTheSecondInfoSwitchShowsPartTwo) {
    const int32_t nr = Add(Column({QStringLiteral("Haus<add><inf>eins</inf></add>")}),
                           Column({QStringLiteral("house<add><inf>two</inf></add>")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    Click(page.chkAdd1);
    QTest::mouseClick(page.cmdShow, Qt::LeftButton);
    ASSERT_EQ(Page(w).View().AddPanelCount, 1);
    EXPECT_TRUE(page.panels[1].f3dAdd->isVisible());
    EXPECT_FALSE(page.panels[2].f3dAdd->isVisible());
    // The single info panel shows the part being edited: a line of part 2 brings
    // part 2's entry into panel 1.
    QTest::mouseClick(Line(w, 2, 1), Qt::LeftButton);
    RichTextBox* info = nullptr;
    for (RichTextBox* box : page.panels[1].rtfAdd) {
        EXPECT_FALSE(box->toPlainText().contains(QStringLiteral("eins")));
        if (box->isVisible() && box->toPlainText() == QStringLiteral("two")) info = box;
    }
    ASSERT_NE(info, nullptr);
    QTest::mouseClick(info, Qt::LeftButton);
    QTest::keyClick(info, Qt::Key_End);
    QTest::keyClicks(info, QStringLiteral("x"));
    QTest::keyClick(info, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(S(Cell(nr, "L2")).find("<inf>twox</inf>"), std::string::npos) << S(Cell(nr, "L2"));
    EXPECT_NE(S(Cell(nr, "L1")).find("<inf>eins</inf>"), std::string::npos) << S(Cell(nr, "L1"));
}

// The line-count boxes take 1 to 9: typed values are limited when the box is left,
// the spin keys stop at the ends.
TEST_F(EditOptionsWindowTest, LineCountBoxesStayWithinOneToNine) {
    Add(Column({QStringLiteral("a")}), Column({QStringLiteral("b")}));
    frmDBEdit& w = Open();
    QLineEdit* box = Page(w).txtTabLines;
    const struct {
        const char* typed;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* shown;
    } cases[] = {
        {"0", Qt::Key_Tab, Qt::NoModifier, "1"},       {"12", Qt::Key_Tab, Qt::NoModifier, "9"},
        {"9", Qt::Key_Up, Qt::NoModifier, "9"},        {"5", Qt::Key_End, Qt::ControlModifier, "1"},
        {"5", Qt::Key_Home, Qt::ControlModifier, "9"},
    };
    for (const auto& c : cases) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        QTest::keyClick(box, c.key, c.mods);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.typed << " " << int(c.key);
    }
}
