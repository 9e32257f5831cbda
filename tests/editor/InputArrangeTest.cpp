// The input page's arrangement, display settings, typing aids and preview, driven
// through the window's own controls, offscreen.
#include "EditInputPageFixture.h"
#include "core/settings/Session.h"
#include "support/KeptStyleTable.h"

#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "editor/LineBoxFont.h"
#include "editor/model/InputLayout.h"
#include "editor/model/EditOptKeys.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/richtext/BoxClipboard.h"
#include "render/SpecCharBar.h"
#include "support/UserInput.h"
#include "render/RtfBuffer.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/Styles.h"
#include "training/query/QueryOptions.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include "render/RtfColourCode.h"
#include "support/WindowShot.h"
#include <QFrame>

namespace {
// Selects length characters from start in the focused box with the keys.
void SelectByKeys(int start, int length) {
    PressKey(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < start; ++i) PressKey(Qt::Key_Right);
    for (int i = 0; i < length; ++i) PressKey(Qt::Key_Right, Qt::ShiftModifier);
}

// The texts of the laid-out fragments of a preview's text slot, joined.
QString SlotText(const EditInputPage& page, int slot) {
    QString t;
    for (const FragmentRec& f : page.PreviewWork().SlotLayouts[size_t(slot)].Fragments) t += f.Text;
    return t;
}
}  // namespace

class InputArrangeTest : public EditInputPageTest {
protected:
    void TearDown() override {
        SoundSeam::SetTestMode(false);
        EditInputPageTest::TearDown();
    }
    // Column 1 in the right-to-left "bwhebb" style 2, column 2 in the "bwgrkl"
    // style 3; gives back the tags that open each style. The fixture puts the
    // style table back.
    void UseHebrewAndGreekColumns(QString& heb, QString& grk) {
        ASSERT_GE(ProgramStyles().Count, 3);
        keptStyles_[2].FontName = QStringLiteral("bwhebb");
        keptStyles_[2].Backwards = true;
        keptStyles_[3].FontName = QStringLiteral("bwgrkl");
        keptStyles_[3].Backwards = false;
        keptStyles_->Back = true;
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, 2);
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 2, 3);
        heb = QStringLiteral("<sty ") + keptStyles_[2].Shortcut + QStringLiteral(">");
        grk = QStringLiteral("<sty ") + keptStyles_[3].Shortcut + QStringLiteral(">");
    }
    // Clicks the tab of the editor's page that holds the control.
    static void TurnTo(frmDBEdit& w, QWidget* control) {
        for (int tab = 0; tab < w.tabEdit->count(); ++tab)
            if (w.tabEdit->widget(tab)->isAncestorOf(control)) ClickTab(w.tabEdit, tab);
        ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString() << " is not in sight";
    }
    // Ticks "Bildelemente sofort zuschalten" on the settings page and turns back.
    static void Immediate(frmDBEdit& w) {
        const int input = w.tabEdit->currentIndex();
        TurnTo(w, Page(w).chkShowImmediately);
        ClickCheck(Page(w).chkShowImmediately, true);
        ClickTab(w.tabEdit, input);
    }
};

TEST_F(InputArrangeTest, LineBoxesTakeTheirHeightAndPitchFromTheLineFactor) {
    Add(Column({QStringLiteral("a"), QStringLiteral("b")}), Column({QStringLiteral("c")}));
    frmDBEdit& w = Open(QSize(1024, 768));
    EditInputPage& page = Page(w);
    // The base height: what the styles' fonts need in a line box, 24 pixels at least.
    const int base = std::max(
        24, LineBoxFontPx(*keptStyles_, CurrentVocFile().Opts(), page.FontSizeFactor, *page.panels[1].rtfVok[0]));
    // (factor steps up, box height, pitch) in pixels at 15 twips per pixel.
    const int larger = int(std::floor(base * 1.2 + 0.5));
    const struct {
        int ups;
        int height, pitch;
    } cases[] = {{0, base, base + 1}, {1, larger, larger + 1}};
    for (const auto& c : cases) {
        QTest::mouseClick(page.cmdHeightNormal, Qt::LeftButton);
        for (int i = 0; i < c.ups; ++i) QTest::mouseClick(page.cmdHeightLarger, Qt::LeftButton);
        const auto& rows = page.panels[1].rtfVok;
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[0]->height(), c.height) << c.ups;
        EXPECT_EQ(rows[1]->y() - rows[0]->y(), c.pitch) << c.ups;
    }
    // The line count box asks for five rows: five are shown in each panel.
    QTest::mouseClick(page.cmdHeightNormal, Qt::LeftButton);
    EXPECT_EQ(Page(w).View().ShownVok[1], 5);
    EXPECT_TRUE(page.panels[1].rtfVok[4]->isVisible());
    // A line panel given 300 + 5 pitches + 60 twips shows five rows and ends 10
    // pixels below row 5.
    const int32_t pitch = (base + 1) * 15;
    int32_t l = 0, t = 600, wd = 6000, h = 300 + 5 * pitch + 60;
    page.ArrangeInput(page.panels[1].f3dVok, l, t, wd, h);
    EXPECT_EQ(Page(w).View().ShownVok[1], 5);
    EXPECT_EQ(page.panels[1].f3dVok->height(), (300 + 4 * pitch + base * 15 + 150) / 15);
    EXPECT_EQ(page.panels[1].rtfVok[0]->width(), 6000 / 15 - 136);
}

TEST_F(InputArrangeTest, FactorButtonsStopAtTheirLimitsWithOneErrorSound) {
    Add(Column({QStringLiteral("a")}), Column({QStringLiteral("b")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    SoundSeam::SetTestMode(true);
    SoundSeam::Clear();
    for (int i = 0; i < 9; ++i) QTest::mouseClick(page.cmdDisplayLarger, Qt::LeftButton);
    EXPECT_FLOAT_EQ(page.FontSizeFactor, 5.0f);
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>{1});
    SoundSeam::Clear();
    for (int i = 0; i < 4; ++i) QTest::mouseClick(page.cmdHeightSmaller, Qt::LeftButton);
    EXPECT_FLOAT_EQ(page.LineHeightFactor, 0.5f);
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>{1});
    // Half the height the largest font needs.
    EXPECT_EQ(
        page.panels[1].rtfVok[0]->height(),
        LineBoxHeight(0.5f, LineBoxFontPx(*keptStyles_, CurrentVocFile().Opts(), 5.0f, *page.panels[1].rtfVok[0])) /
            15);
    QTest::mouseClick(page.cmdDisplayNormal, Qt::LeftButton);
    EXPECT_FLOAT_EQ(page.FontSizeFactor, 1.0f);
}

TEST_F(InputArrangeTest, OnlyThePartTwoSwitchShowsPartTwoInTheFirstPanel) {
    Add(Column({QStringLiteral("domus")}), Column({QStringLiteral("Haus")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    Immediate(w);
    ClickCheck(page.chkVok1, false);
    ASSERT_FALSE(page.chkVok1->isChecked());
    EXPECT_TRUE(page.panels[1].f3dVok->isVisible());
    EXPECT_FALSE(page.panels[2].f3dVok->isVisible());
    EXPECT_EQ(Page(w).View().VokPanelCount, 1);
    EXPECT_EQ(Line(w, 1, 1)->Text(), QStringLiteral("Haus"));
    // Typing there stores part 2.
    ClickInto(Line(w, 1, 1)->viewport());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeKeys(QStringLiteral("Hof"));
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(S(Cell(w.CurVocNr, "L2")), S(DbValue(Column({QStringLiteral("Hof")}))));
    EXPECT_EQ(S(Cell(w.CurVocNr, "L1")), S(DbValue(Column({QStringLiteral("domus")}))));
}

TEST_F(InputArrangeTest, PairLabelsAndSwitchesActOnlyInImmediateMode) {
    Add(Column({QStringLiteral("a")}), Column({QStringLiteral("b")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    const int before = page.ArrangeCount;
    // Without immediate mode a switch only changes itself, a pair label nothing.
    ClickCheck(page.chkAdd2, !page.chkAdd2->isChecked());
    QTest::mouseClick(page.lblVok, Qt::LeftButton);
    EXPECT_EQ(page.ArrangeCount, before);
    EXPECT_TRUE(page.cmdShow->isVisible());
    EXPECT_TRUE(page.panels[2].f3dAdd->isVisible());
    QTest::mouseClick(page.cmdShow, Qt::LeftButton);
    EXPECT_FALSE(page.panels[2].f3dAdd->isVisible());
    Immediate(w);
    EXPECT_FALSE(page.cmdShow->isVisible());
    // Both on: the label turns both off (one arrangement); again: both on.
    const int n = page.ArrangeCount;
    QTest::mouseClick(page.lblVok, Qt::LeftButton);
    EXPECT_FALSE(page.chkVok1->isChecked());
    EXPECT_FALSE(page.chkVok2->isChecked());
    EXPECT_EQ(page.ArrangeCount, n + 1);
    EXPECT_FALSE(page.panels[1].f3dVok->isVisible());
    QTest::mouseClick(page.lblAdd, Qt::LeftButton);  // one of two on: both on
    EXPECT_TRUE(page.chkAdd1->isChecked() && page.chkAdd2->isChecked());
}

TEST_F(InputArrangeTest, ASmallWindowOnlyCommitsWhatWasTyped) {
    const int32_t nr = Add(Column({QStringLiteral("a")}), Column({QStringLiteral("b")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    ClickInto(Line(w, 1, 1)->viewport());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeKeys(QStringLiteral("neu"));
    const int n = page.ArrangeCount;
    page.Form_Resize(69, 70, true, false);
    EXPECT_EQ(page.ArrangeCount, n);
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("neu")}))));
    page.Form_Resize(70, 69, true, false);
    page.Form_Resize(400, 400, true, true);
    EXPECT_EQ(page.ArrangeCount, n);
    page.Form_Resize(70, 70, true, false);
    EXPECT_EQ(page.ArrangeCount, n + 1);
}

TEST_F(InputArrangeTest, TheArrangementSurvivesATinyRectangle) {
    Add(Column({QStringLiteral("a")}), Column({QStringLiteral("b")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    for (QCheckBox* c : {page.chkMed1, page.chkMed2, page.chkView1, page.chkView2, page.chkTab}) ClickCheck(c, true);
    page.lblShpBorders->setFixedSize(3, 3);
    ClickVisible(page.cmdShow);
    // Nothing fits: the rows that can be left out are, and the column names them;
    // the learner's switches stay ticked. The line rows show one box.
    EXPECT_TRUE(page.chkMed1->isChecked() && page.chkView1->isChecked() && page.chkTab->isChecked());
    EXPECT_FALSE(page.panels[1].f3dMed->isVisible() || page.panels[1].f3dView->isVisible() || page.f3dTab->isVisible());
    EXPECT_TRUE(page.lblNoRoom->isVisible());
    EXPECT_EQ(page.lblNoRoom->text(), QStringLiteral("Kein Platz für: Media, Vorschau, Kategorie"));
    EXPECT_EQ(Page(w).View().ShownVok[1], 1);
}

TEST_F(InputArrangeTest, SpecialCharacterBarInsertsInTheColumnsCharacterSet) {
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QStringLiteral("abc"));
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, QString::fromLatin1("\xe1\xe2"));
    CurrentVocFile().Opts().SetInt(Opt_CharSet1, 0);
    CurrentVocFile().Opts().SetInt(Opt_CharSet2, 161);
    Add(Column({QStringLiteral("x")}), Column({QStringLiteral("y")}));
    frmDBEdit& w = Open(QSize(1024, 768));
    EditInputPage& page = Page(w);
    PictureBox* bar = page.picSpecialChar;
    ASSERT_GT(page.SpecCellWidth, 0);
    ASSERT_EQ(GetTag(bar), QString::fromLatin1("abc\xe1\xe2"));
    RichTextBox* box = Line(w, 1, 1);
    auto clickCell = [&](int n, Qt::KeyboardModifiers mods) {
        QTest::mouseClick(bar, Qt::LeftButton, mods,
                          QPoint(int(bar->ToPixels(SpecCharCellX(*bar, n))), bar->height() / 2));
        QApplication::processEvents();
    };
    ClickInto(box->viewport());
    PressKey(Qt::Key_End);
    // Cell 4: the first character of language 2, in its character set.
    clickCell(4, Qt::NoModifier);
    EXPECT_EQ(box->Text(), QString::fromLatin1("x\xe1"));
    RtfBuf typed;
    ReadRTF(typed, box->TextRTF());
    EXPECT_EQ(int(typed.CharsetStr.at(1).unicode()), 161);
    // Right of the last cell: the last character; Shift upper-cases a Greek letter.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::ShiftModifier, QPoint(bar->width() - 2, bar->height() / 2));
    EXPECT_EQ(box->Text().size(), 3);
    // Ctrl+F1 .. Ctrl+F12 in a line box: the character of that cell; with Shift in
    // upper case; with Alt or alone the key picks none.
    const struct {
        Qt::KeyboardModifiers mods;
        Qt::Key key;
        const char* inserted;
    } keys[] = {
        {Qt::ControlModifier, Qt::Key_F1, "a"},
        {Qt::ControlModifier, Qt::Key_F3, "c"},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F3, "C"},
        {Qt::ControlModifier | Qt::AltModifier, Qt::Key_F3, ""},
        {Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, Qt::Key_F3, ""},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.inserted);
        const QString before = box->Text();
        ASSERT_EQ(QApplication::focusWidget(), box);
        PressKey(Qt::Key_Home);
        PressKey(k.key, k.mods);
        EXPECT_EQ(box->Text(), QString::fromLatin1(k.inserted) + before) << box->Text().toStdString();
    }
}

TEST_F(InputArrangeTest, AStyleChosenOverAGapKeepsBothBracketCodes) {
    const int32_t nr = Add(Column({QStringLiteral("Haus <gap>Dach</gap> Hof")}), Column({QStringLiteral("house")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    ASSERT_GE(page.cboStyle->count(), 2);
    RichTextBox* box = Line(w, 1, 1);
    ClickInto(box->viewport());
    SelectByKeys(4, 8);  // " [Dach] "
    ClickListItem(page.cboStyle, 1);
    RtfBuf styled;
    ReadRTF(styled, box->TextRTF());
    const int32_t open = int32_t(styled.MarkStr.indexOf(QLatin1Char('B')));
    const int32_t close = int32_t(styled.MarkStr.indexOf(QLatin1Char('E')));
    ASSERT_GE(open, 0);
    ASSERT_GT(close, open);
    EXPECT_EQ(int(styled.StyleStr.at(open + 1).unicode()), 2);
    EXPECT_EQ(box->SelStart(), 4);
    EXPECT_EQ(box->SelLength(), 8);
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(S(Cell(nr, "L1")).find("</gap>") != std::string::npos);
}

TEST_F(InputArrangeTest, TextModulesAreStoredWithShiftAndInsertedByTheirKey) {
    Add(Column({QStringLiteral("Haus")}), Column({QStringLiteral("house")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    for (int k = 0; k <= 12; ++k) CurrentSession().User.FuncKeyTexts[size_t(k)].clear();
    RichTextBox* box = Line(w, 1, 1);
    ClickInto(box->viewport());
    SelectByKeys(0, 4);
    PressKey(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_TRUE(CurrentSession().User.FuncKeyTexts[3].endsWith(QStringLiteral("Haus")));
    EXPECT_TRUE(page.lblFuncKey[2]->property("marked").toBool());
    EXPECT_FALSE(page.lblFuncKey[3]->property("marked").toBool());
    PressKey(Qt::Key_End);
    PressKey(Qt::Key_F3);
    EXPECT_EQ(box->Text(), QStringLiteral("HausHaus"));
    // Clearing needs the Yes of the warning.
    TurnTo(w, page.cmdClearFunc);
    DialogSeam::QueueButton(vbNo);
    ClickVisible(page.cmdClearFunc);
    EXPECT_FALSE(CurrentSession().User.FuncKeyTexts[3].isEmpty());
    DialogSeam::QueueButton(vbYes);
    ClickVisible(page.cmdClearFunc);
    EXPECT_TRUE(CurrentSession().User.FuncKeyTexts[3].isEmpty());
    EXPECT_FALSE(page.lblFuncKey[2]->property("marked").toBool());
}

TEST_F(InputArrangeTest, TheRowLabelStepsTheLineKind) {
    Add(Column({QStringLiteral("Haus")}), Column({QStringLiteral("house")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    QLabel* label = page.panels[1].lblVok[0];
    ASSERT_EQ(label->text(), QStringLiteral("Wort 1"));
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(label->text(), QStringLiteral("Form 1"));
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("W-Anm")));
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(label->text(), QStringLiteral("Wort 1"));
    // A row without a line does nothing.
    QTest::mouseClick(page.panels[1].lblVok[3], Qt::LeftButton);
    EXPECT_EQ(page.panels[1].lblVok[3]->text(), QString());
}

// At 800x600 the captions left of the boxes show whole, the number after "W-Anm"
// and "S-Anm" too (it was cut to a stroke that read as "W-Anm :").
TEST_F(InputArrangeTest, RowCaptionsShowWholeAt800x600) {
    auto column = [](const QString& lines) {
        const QString m = QStringLiteral("\r\n<ent>") + lines + QStringLiteral("\r\n</ent>");
        return MakeKeyText(m, 1) + m;
    };
    Add(column(QStringLiteral("<wrd><lin>domus<add><giv>d</giv><rig>r</rig><wro>f</wro><inf>i</inf></add></"
                              "lin><lin.c>nota<add><giv>n</giv></add></lin></wrd><phr><lin>Domus magna est.</lin>"
                              "<lin.c>nota</lin></phr>")),
        Column({QStringLiteral("Haus")}));
    frmDBEdit& w = Open(QSize(629, 516));
    EditInputPage& page = Page(w);
    TypeOver(page.txtVokLines, QStringLiteral("4"));
    ClickVisible(page.cmdShow);
    QApplication::processEvents();
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    QApplication::processEvents();
    const EditInputPage::Panel& P = page.panels[1];
    QStringList seen, cut;
    std::vector<QLabel*> labels(P.lblVok.begin(), P.lblVok.end());
    labels.insert(labels.end(), P.lblAdd.begin(), P.lblAdd.end());
    for (QLabel* l : labels) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        seen << l->text();
        if (l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width()) cut << l->text();
        // The caption ends before the separator cell of its row.
        if (l->geometry().right() >= P.txtVok[0]->geometry().left()) cut << l->text() + " (overlaps)";
    }
    EXPECT_TRUE(seen.contains(QStringLiteral("W-Anm 1"))) << seen.join(", ").toStdString();
    EXPECT_TRUE(seen.contains(QStringLiteral("S-Anm 1"))) << seen.join(", ").toStdString();
    EXPECT_TRUE(seen.contains(QStringLiteral("Vorgeben"))) << seen.join(", ").toStdString();
    EXPECT_EQ(cut.join(", ").toStdString(), "");
    // A line's kind stepped by its caption: the information panel names the line by
    // the caption's new text on every click, the second click on the same row too.
    QLabel* second = P.lblVok[1];
    for (const char* want : {"Wort 2", "Form 2", "W-Anm 1"}) {
        QTest::mouseClick(second, Qt::LeftButton);
        EXPECT_EQ(second->text().toStdString(), want);
        EXPECT_EQ(P.lblAddCapt->text().toStdString(), "Zusatz zu " + std::string(want) + " (L1)");
    }
}

TEST_F(InputArrangeTest, PreviewShowsThePartOfItsSwitchAndComposesOnlyOnChange) {
    Add(Column({QStringLiteral("domus")}), Column({QStringLiteral("Haus")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    ClickCheck(page.chkAdd1, false);
    ClickCheck(page.chkAdd2, false);
    ClickCheck(page.chkView2, true);
    ClickVisible(page.cmdShow);
    ASSERT_TRUE(page.panels[1].f3dView->isVisible());
    EXPECT_EQ(page.PreviewPart(1), 2);
    EXPECT_TRUE(SlotText(page, 2).contains(QStringLiteral("Haus")));
    const int composed = page.previewKept[1].ComposeCount;
    w.SaveVocRefresh();
    EXPECT_EQ(page.previewKept[1].ComposeCount, composed);
    // A changed stored text is drawn again.
    ClickInto(Line(w, 2, 1)->viewport());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeKeys(QStringLiteral("Hof"));
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(page.previewKept[1].ComposeCount, composed + 1);
    EXPECT_TRUE(SlotText(page, 2).contains(QStringLiteral("Hof")));
}

TEST_F(InputArrangeTest, PreviewLeavesOutTheEmptyInputLinesAndKeepsThem) {
    Add(Column({QStringLiteral("domus")}, {QStringLiteral("domus mea")}), Column({QStringLiteral("Haus")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    ClickCheck(w.chkEmpty, true);
    const int16_t lines = LineCount(Page(w).View().Parsed, 1);
    ClickCheck(page.chkAdd1, false);
    ClickCheck(page.chkAdd2, false);
    ClickCheck(page.chkView1, true);
    ClickVisible(page.cmdShow);
    EXPECT_EQ(page.PreviewPart(1), 1);
    const QString shown = SlotText(page, 1);
    EXPECT_TRUE(shown.contains(QStringLiteral("domus mea")));
    EXPECT_EQ(LineCount(Page(w).View().Parsed, 1), lines);
}

// RTF in the program's own format with mark codes of any value, pasted into a line
// box through the edit menu: marks it carries stay only as well-formed gaps; the stored text never holds a broken or a
// 254th gap.
TEST_F(InputArrangeTest, CraftedRtfPastedIntoALineBoxGivesPlainTextOrWellFormedGaps) {
    auto colour = [](int code) { return StampMarkColour(StampStyleColour(0, 1), code); };
    auto rtf = [&](const std::vector<std::pair<int, QString>>& runs) {
        QString table = QStringLiteral("{\\colortbl;");
        QString body;
        int k = 0;
        for (const auto& [code, text] : runs) {
            const int32_t c = code < 0 ? StampStyleColour(0, 1) : colour(code);
            table += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c & 255).arg((c >> 8) & 255).arg((c >> 16) & 255);
            body += QStringLiteral("\\cf%1 %2").arg(++k).arg(text);
        }
        return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}}") + table +
               QStringLiteral("}\\f0\\fs24 ") + body + QStringLiteral("}");
    };
    // 253 gaps in use in part 1: a pasted pair would need number 254.
    QString full;
    for (int g = 1; g <= 253; ++g) full += QStringLiteral("<gap>x</gap>");
    const struct {
        const char* name;
        QString line;
        std::vector<std::pair<int, QString>> runs;
    } cases[] = {
        {"codes 300 and 511", QStringLiteral("Haus"), {{-1, "a"}, {300, "]"}, {511, "]"}, {-1, "b"}}},
        {"unpaired opening", QStringLiteral("Haus"), {{5, "["}, {-1, "Dach"}}},
        {"a pair in use", QStringLiteral("<gap>Haus</gap>"), {{1, "["}, {-1, "Dach"}, {257, "]"}}},
        {"a 254th gap", full, {{7, "["}, {-1, "Dach"}, {263, "]"}}},
    };
    for (const auto& c : cases) {
        // Each case in a window of its own over a file with just this entry.
        if (frmDBEdit::Exists()) delete &frmDBEdit::Default();
        CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM \"Voc\""));
        const int32_t nr = Add(Column({c.line}), Column({QStringLiteral("house")}));
        frmDBEdit& w = Open();
        EditInputPage& page = Page(w);
        RichTextBox* box = Line(w, 1, 1);
        ClickInto(box->viewport());
        PressKey(Qt::Key_End, Qt::ControlModifier);
        auto* mime = new QMimeData;
        mime->setData(ProgramRtfMime(), rtf(c.runs).toLatin1());
        QApplication::clipboard()->setMimeData(mime);
        ClickMenuItem(w.menuBar, w.mnuEdit, QStringLiteral("&Einfügen"));
        PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        const QString stored = Cell(nr, "L1").asText();
        const int opens = int(stored.count(QStringLiteral("<gap"))),
                  closes = int(stored.count(QStringLiteral("</gap>")));
        EXPECT_EQ(opens, closes) << c.name << ": " << stored.toStdString();
        EXPECT_FALSE(stored.contains(QStringLiteral("<gap254"))) << c.name;
        EXPECT_FALSE(stored.contains(QStringLiteral("<gap255"))) << c.name;
        EXPECT_LE(opens, 253) << c.name;
        // Marks the pasted codes do not stand for (a sort mark from code 254) stay out.
        EXPECT_FALSE(stored.contains(QStringLiteral("<srt>"))) << c.name << ": " << stored.right(120).toStdString();
        // What was pasted is there as text.
        EXPECT_TRUE(stored.contains(QStringLiteral("Dach")) || stored.contains(QStringLiteral("ab")))
            << c.name << ": " << stored.left(300).toStdString() << " box " << box->Text().left(80).toStdString();
        (void)page;
    }
}

// Hebrew and Greek typed on their keyboard layouts into the line boxes of a file
// whose column 1 is written in a right-to-left "bwhebb" style and column 2 in
// "bwgrkl": the file gets the fonts' codes in reading order.
TEST_F(InputArrangeTest, HebrewAndGreekTypedAreStoredAsTheFontsCodesInReadingOrder) {
    QString heb, grk;
    ASSERT_NO_FATAL_FAILURE(UseHebrewAndGreekColumns(heb, grk));
    const int32_t nr = Add(Column({heb + QStringLiteral("d")}), Column({grk + QStringLiteral("g")}));
    frmDBEdit& w = Open();
    RichTextBox* hebrew = Line(w, 1, 1);
    RichTextBox* greek = Line(w, 2, 1);
    // Bet then mem after the dalet: the box shows them in drawn order.
    ClickInto(hebrew->viewport());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    // Keys of a Hebrew and a Greek layout: their text is the letter, their key code none.
    TypeKeys(QString(QChar(0x05D1)) + QChar(0x05DE));
    EXPECT_EQ(hebrew->Text(), QStringLiteral("mb"));
    ClickInto(greek->viewport());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeKeys(QString(QChar(0x03B1)) + QChar(0x03B2));
    EXPECT_EQ(greek->Text(), QStringLiteral("ab"));
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({heb + QStringLiteral("bm")}))));
    EXPECT_EQ(S(Cell(nr, "L2")), S(DbValue(Column({grk + QStringLiteral("ab")}))));
    // The preview draws the Hebrew part in drawn order too.
    ClickCheck(Page(w).chkView1, true);
    ClickCheck(Page(w).chkAdd1, false);
    ClickCheck(Page(w).chkAdd2, false);
    ClickVisible(Page(w).cmdShow);
    EXPECT_TRUE(SlotText(Page(w), 1).contains(QStringLiteral("mb")) ||
                SlotText(Page(w), 1).contains(QStringLiteral("bm")));
}

// With the alternatives switched on, the preview shows right ones after "= " and
// wrong ones after "nicht: "; without, neither.
TEST_F(InputArrangeTest, PreviewShowsAlternativesOnlyWhenAsked) {
    Add(Column({QStringLiteral("domus")}), Column({QStringLiteral("Haus<add><rig>Heim</rig><wro>Maus</wro></add>")}));
    for (const bool with : {true, false}) {
        CurrentSession().Opts.SetBool(Opt_EdViewWithRigWro, with);
        if (frmDBEdit::Exists()) delete &frmDBEdit::Default();
        frmDBEdit& w = Open();
        EditInputPage& page = Page(w);
        ClickCheck(page.chkAdd1, false);
        ClickCheck(page.chkAdd2, false);
        ClickCheck(page.chkView2, true);
        ClickVisible(page.cmdShow);
        const QString shown = SlotText(page, 2);
        EXPECT_TRUE(shown.contains(QStringLiteral("Haus"))) << with;
        EXPECT_EQ(shown.contains(QStringLiteral("= Heim")) || shown.contains(QStringLiteral("=Heim")) ||
                      (shown.contains(QStringLiteral("=")) && shown.contains(QStringLiteral("Heim"))),
                  with)
            << shown.toStdString();
        EXPECT_EQ(shown.contains(QStringLiteral("nicht:")) && shown.contains(QStringLiteral("Maus")), with)
            << shown.toStdString();
    }
}

// The edit menu's copy puts the selection on the clipboard as the program's RTF
// and, for other programs, as its text; pasted back, the gap comes with it as a
// second gap.
TEST_F(InputArrangeTest, CopyPutsTheCodesAndTheTextAndPasteKeepsTheGap) {
    const int32_t nr = Add(Column({QStringLiteral("<gap>Dach</gap>")}), Column({QStringLiteral("roof")}));
    frmDBEdit& w = Open();
    RichTextBox* box = Line(w, 1, 1);
    ClickInto(box->viewport());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    ClickMenuItem(w.menuBar, w.mnuEdit, QStringLiteral("&Kopieren"));
    const QMimeData* m = QApplication::clipboard()->mimeData();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->hasFormat(ProgramRtfMime()));
    EXPECT_TRUE(m->text().contains(QStringLiteral("Dach"))) << m->text().toStdString();
    PressKey(Qt::Key_End, Qt::ControlModifier);
    ClickMenuItem(w.menuBar, w.mnuEdit, QStringLiteral("&Einfügen"));
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    const QString stored = Cell(nr, "L1").asText();
    // Two gaps: the writer stores them without their numbers.
    EXPECT_EQ(stored.count(QStringLiteral("<gap")), 2) << stored.toStdString();
    EXPECT_EQ(stored.count(QStringLiteral("</gap>")), 2) << stored.toStdString();
}

// The search panel at the bottom of the page finds a word in another entry, loads
// that entry and selects the hit in its line box.
TEST_F(InputArrangeTest, SearchPanelFindsAndSelectsTheText) {
    Add(Column({QStringLiteral("domus")}), Column({QStringLiteral("Haus")}));
    Add(Column({QStringLiteral("amicus")}), Column({QStringLiteral("der Freund")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    ShowSearchPanel(page);
    ASSERT_TRUE(page.f3dSearch->isVisible());
    EXPECT_EQ(page.f3dSearch->y() + page.f3dSearch->height(), page.lblShpBorders->height() - 1);
    TypeOver(page.txtSearch, QStringLiteral("freund"));
    QTest::mouseClick(page.cmdSearch, Qt::LeftButton);
    RichTextBox* box = Line(w, 2, 1);
    EXPECT_EQ(box->Text(), QStringLiteral("der Freund"));
    EXPECT_EQ(box->SelStart(), 4);
    EXPECT_EQ(box->SelLength(), 6);
    // Not found: the message, the entry stays.
    TypeOver(page.txtSearch, QStringLiteral("xyz"));
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(page.cmdSearch, Qt::LeftButton);
    ASSERT_EQ(DialogSeam::Shown().size(), 1u);
    EXPECT_EQ(DialogSeam::Shown()[0].text, QStringLiteral("Der gesuchte Text konnte nicht gefunden werden!"));
    EXPECT_EQ(box->Text(), QStringLiteral("der Freund"));
}

// At 800x600 the editor fills the work area beside the right panel (629 x 516
// pixels): the search panel shows every control of its rows whole, the long case
// switch included, with the languages' names on their switches.
TEST_F(InputArrangeTest, SearchPanelShowsEveryControlWholeAt800x600) {
    CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Griechisch"));
    CurrentVocFile().Opts().SetStr(Opt_LangName2, QStringLiteral("Deutsch"));
    Add(Column({QStringLiteral("domus")}), Column({QStringLiteral("Haus")}));
    frmDBEdit& w = Open(QSize(629, 516));
    EditInputPage& page = Page(w);
    ClickCheck(page.chkAdd1, false);
    ClickCheck(page.chkAdd2, false);
    ClickCheck(page.chkSearch, true);
    // Three line rows leave the search panel room below the panels.
    TypeOver(page.txtVokLines, QStringLiteral("3"));
    ClickVisible(page.cmdShow);
    QApplication::processEvents();
    ASSERT_TRUE(page.f3dSearch->isVisible());
    EXPECT_TRUE(page.f3dSearch->parentWidget()->rect().contains(page.f3dSearch->geometry()));
    page.lblSearchPos->setText(QStringLiteral("Nr 12345"));
    QApplication::processEvents();
    QStringList cut;
    for (QWidget* c : page.f3dSearch->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!c->isVisible()) continue;
        // Buttons, switches and labels need their whole text; the text box and the
        // lists at least their least size (a list opens as wide as its items).
        const bool text = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c);
        const int need = text ? c->sizeHint().width() : c->minimumSizeHint().width();
        if (!page.f3dSearch->contentsRect().contains(c->geometry()) || c->width() < need)
            cut << c->objectName() + "/" + c->metaObject()->className() + " " + QString::number(c->width()) + "<" +
                       QString::number(need);
    }
    // The lists show their first item whole: "(Stil beliebig)", "(Joker und Sonstiges:)".
    for (QComboBox* list : {page.cboSearchFont, page.cboSpecialChar}) {
        QComboBox probe;
        probe.setFont(list->font());
        probe.addItem(list->currentText());
        probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        if (list->width() < probe.sizeHint().width())
            cut << list->objectName() + " " + QString::number(list->width()) + "<" +
                       QString::number(probe.sizeHint().width());
    }
    EXPECT_EQ(cut.join(", ").toStdString(), "");
    EXPECT_EQ(page.chkSearchLang[0]->text(), QStringLiteral("Griechisch"));
    EXPECT_GE(page.txtSearch->width(), 80);  // room for a word or two
    SaveShot(&w, QStringLiteral("search-800x600"));
}

// At 800x600, in the page's own layout (both entry and both information panels),
// the learner ticks "Suchen" and presses OK: the search panel stands at the
// bottom, the panels above give way to it, and the switch stays ticked. Rows that
// still find no room stay ticked too, and the column names them.
TEST_F(InputArrangeTest, SearchPanelShowsInTheDefaultLayoutAt800x600) {
    Add(Column({QStringLiteral("domus")}), Column({QStringLiteral("Haus")}));
    frmDBEdit& w = Open(QSize(629, 516));
    EditInputPage& page = Page(w);
    ClickCheck(page.chkSearch, true);
    ClickVisible(page.cmdShow);
    QApplication::processEvents();
    EXPECT_TRUE(page.chkSearch->isChecked());
    ASSERT_TRUE(page.f3dSearch->isVisible());
    EXPECT_TRUE(page.lblShpBorders->rect().contains(page.f3dSearch->geometry()));
    for (int p = 1; p <= 2; ++p)
        for (QFrame* panel : {page.panels[size_t(p)].f3dVok, page.panels[size_t(p)].f3dAdd}) {
            ASSERT_TRUE(panel->isVisible()) << panel->objectName().toStdString();
            EXPECT_LE(panel->geometry().bottom(), page.f3dSearch->y()) << panel->objectName().toStdString();
        }
    EXPECT_GE(page.View().ShownAdd[1], 1);
    EXPECT_FALSE(page.lblNoRoom->isVisible());
    SaveShot(&w, QStringLiteral("search-default-800x600"));
    // Media asked for as well: no room for it, it stays ticked and is named.
    ClickCheck(page.chkMed1, true);
    ClickVisible(page.cmdShow);
    EXPECT_TRUE(page.chkMed1->isChecked());
    EXPECT_TRUE(page.f3dSearch->isVisible());
    if (!page.panels[1].f3dMed->isVisible()) {
        EXPECT_TRUE(page.lblNoRoom->isVisible());
        EXPECT_EQ(page.lblNoRoom->text(), QStringLiteral("Kein Platz für: Media"));
    }
}

// A word dropped from another program into the empty input line, while another
// line has the focus, is stored with the entry.
TEST_F(InputArrangeTest, AWordDroppedIntoAnotherLineIsStored) {
    const int32_t nr = Add(Column({QStringLiteral("Haus")}), Column({QStringLiteral("house")}));
    frmDBEdit& w = Open();
    ClickCheck(w.chkEmpty, true);
    ClickInto(Line(w, 1, 1)->viewport());
    RichTextBox* input = Line(w, 1, 2);
    ASSERT_TRUE(input->isVisible() && input->isEnabled());
    QMimeData data;
    data.setText(QStringLiteral("Dach"));
    const QPoint at = input->viewport()->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(input->viewport(), &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(input->viewport(), &move);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(input->viewport(), &drop);
    ASSERT_TRUE(input->Text().endsWith(QStringLiteral("Dach"))) << input->Text().toStdString();
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    const QString stored = Cell(nr, "L1").asText();
    EXPECT_TRUE(stored.contains(QStringLiteral("Haus")) && stored.contains(QStringLiteral("Dach")))
        << stored.toStdString();
}

// A Hebrew or Greek word dropped from another program into the empty input line
// of a glyph-font column replaces the blank the line shows, as a paste does: the
// stored line is the pasted one, with no blank in front.
TEST_F(InputArrangeTest, AWordDroppedIntoAnEmptyLineIsStoredAsThePastedOne) {
    QString heb, grk;
    ASSERT_NO_FATAL_FAILURE(UseHebrewAndGreekColumns(heb, grk));
    const QString a = Column({heb + QStringLiteral("l")}), b = Column({grk + QStringLiteral("l")});
    const int32_t nr = Add(a, b);
    // The route puts the word into the empty second line of the panel; the stored column.
    enum Route { Paste, Drop };
    auto store = [&](Route route, int panel, const QString& word) {
        if (frmDBEdit::Exists()) delete &frmDBEdit::Default();
        CurrentVocFile().Db.Execute(QStringLiteral("UPDATE \"Voc\" SET \"L1\" = ?, \"L2\" = ? WHERE \"Nr\" = ?"),
                                    {DbValue(a), DbValue(b), DbValue(nr)});
        frmDBEdit& w = Open();
        ClickCheck(w.chkEmpty, true);
        RichTextBox* line = Line(w, panel, 2);
        EXPECT_TRUE(line->isVisible() && line->isEnabled());
        EXPECT_EQ(line->Text(), QStringLiteral(" "));
        auto* data = new QMimeData;
        data->setText(word);
        if (route == Paste) {
            ClickInto(line->viewport());
            QApplication::clipboard()->setMimeData(data);
            PressKey(Qt::Key_V, Qt::ControlModifier);
        } else {
            ClickInto(Line(w, panel, 1)->viewport());
            const QPoint at = line->viewport()->rect().center();
            const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
            QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(line->viewport(), &enter);
            QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(line->viewport(), &move);
            QDropEvent drop(at, actions, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(line->viewport(), &drop);
            delete data;
        }
        PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        return S(Cell(nr, panel == 1 ? "L1" : "L2"));
    };
    const struct {
        const char* name;
        int panel;
        QString word;
        QString line;  // the stored line that holds the word, behind its separator
    } cases[] = {
        {"Hebrew", 1, QStringLiteral("\u05D3\u05BC\u05B8\u05D1\u05B8\u05E8"), heb + QStringLiteral("'D'br")},
        {"Greek", 2, QStringLiteral("\u1F00\u03C1\u03C7\u03AE"), grk + QStringLiteral("avrch,")},
    };
    for (const auto& c : cases) {
        const std::string pasted = store(Paste, c.panel, c.word);
        EXPECT_NE(pasted.find("</sep>" + c.line.toStdString() + "</lin>"), std::string::npos) << c.name << pasted;
        EXPECT_EQ(store(Drop, c.panel, c.word), pasted) << c.name;
    }
}

// Pasting without formatting drops the marks of copied RTF: no gap comes along.
TEST_F(InputArrangeTest, PasteWithoutFormattingDropsTheMarks) {
    const int32_t nr = Add(Column({QStringLiteral("<gap>Dach</gap>")}), Column({QStringLiteral("roof")}));
    frmDBEdit& w = Open();
    RichTextBox* box = Line(w, 1, 1);
    ClickInto(box->viewport());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    ClickMenuItem(w.menuBar, w.mnuEdit, QStringLiteral("&Kopieren"));
    PressKey(Qt::Key_End, Qt::ControlModifier);
    ClickMenuItem(w.menuBar, w.mnuEdit, QStringLiteral("E&infügen ohne Formatierung"));
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    const QString stored = Cell(nr, "L1").asText();
    EXPECT_EQ(stored.count(QStringLiteral("</gap>")), 1) << stored.toStdString();
    EXPECT_TRUE(stored.contains(QStringLiteral("</gap>[Dach]"))) << stored.toStdString();
}
