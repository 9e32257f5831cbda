// The info panel following the caret of a line box into and out of gaps, and a
// single info panel switching over to the part being edited; driven by real key
// and mouse events, offscreen, the file read back with plain SQL.
#include "EditInputPageFixture.h"
#include "support/UserInput.h"

#include <QTextCursor>

namespace {

class InfoFollowTest : public EditInputPageTest {
protected:
    // Part 1: a word line with a gap carrying its own info entry and a line entry.
    int32_t AddGapEntry() {
        return Add(
            Column({QStringLiteral("Haus <gap>Dach<add><rig>roof</rig></add></gap> Hof<add><inf>Info</inf></add>"),
                    QStringLiteral("Heim")}),
            Column({QStringLiteral("house<add><rig>Haus</rig></add>")}));
    }
    static QPoint CaretPoint(RichTextBox* box, int pos) {
        QTextCursor c(box->document());
        c.setPosition(pos);
        return box->cursorRect(c).center();
    }
    static QString Caption(frmDBEdit& w, int panel) { return Page(w).panels[size_t(panel)].lblAddCapt->text(); }
    // The text of the first shown info box that holds any.
    static QString InfoText(frmDBEdit& w, int panel) {
        for (RichTextBox* b : Page(w).panels[size_t(panel)].rtfAdd)
            if (b->isVisible() && b->isEnabled() && !b->Text().trimmed().isEmpty()) return b->Text();
        return QString();
    }
};

}  // namespace

TEST_F(InfoFollowTest, CaretIntoAndOutOfAGapShowsTheGapsOrTheLinesEntry) {
    AddGapEntry();
    frmDBEdit& w = Open();
    RichTextBox* box = Line(w, 1, 1);
    ASSERT_EQ(box->Text(), QStringLiteral("Haus [Dach] Hof"));
    // Caret k has k characters before it: the opening bracket is the 6th, the closing the 11th.
    struct Case {
        int caret;
        bool inGap;
    };
    const Case cases[] = {{0, false}, {5, false}, {6, true}, {10, true}, {11, false}, {15, false}};
    auto expectEntry = [&](bool inGap) {
        EXPECT_EQ(Caption(w, 1),
                  inGap ? QStringLiteral("Zusatz zu Wort 1, Lücke 1 (L1)") : QStringLiteral("Zusatz zu Wort 1 (L1)"));
        EXPECT_EQ(InfoText(w, 1), inGap ? QStringLiteral("roof") : QStringLiteral("Info"));
    };
    // A click that brings the focus from another box, and a click inside the box.
    for (bool fromOtherBox : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "caret " << c.caret << (fromOtherBox ? " from line 2" : " again"));
            if (fromOtherBox) QTest::mouseClick(Line(w, 1, 2)->viewport(), Qt::LeftButton);
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, CaretPoint(box, c.caret));
            ASSERT_EQ(box->SelStart(), c.caret);
            expectEntry(c.inGap);
        }
    // The arrow keys walk the caret through the gap.
    QTest::keyClick(box, Qt::Key_Home);
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        QTest::keyClick(box, Qt::Key_Right);
        expectEntry(k >= 6 && k <= 10);
    }
    // A click into a selection places the caret only on release; it is followed all the same.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(box->SelLength(), 15);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, CaretPoint(box, 8));
    ASSERT_EQ(box->SelStart(), 8);
    expectEntry(true);
}

TEST_F(InfoFollowTest, TextTypedInTheFollowedGapEntryIsStoredThere) {
    const int32_t nr = AddGapEntry();
    frmDBEdit& w = Open();
    RichTextBox* box = Line(w, 1, 1);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, CaretPoint(box, 8));
    RichTextBox* info = nullptr;
    for (RichTextBox* b : Page(w).panels[1].rtfAdd)
        if (b->Text() == QStringLiteral("roof")) info = b;
    ASSERT_NE(info, nullptr);
    QTest::mouseClick(info->viewport(), Qt::LeftButton);
    QTest::keyClick(info, Qt::Key_End);
    QTest::keyClicks(info, QStringLiteral("top"));
    QTest::mouseClick(Line(w, 1, 2)->viewport(), Qt::LeftButton);
    EXPECT_EQ(S(Cell(nr, "L1")),
              S(DbValue(Column(
                  {QStringLiteral("Haus <gap>Dach<add><rig>rooftop</rig></add></gap> Hof<add><inf>Info</inf></add>"),
                   QStringLiteral("Heim")}))));
}

TEST_F(InfoFollowTest, ASingleInfoPanelSwitchesOverToThePartBeingEdited) {
    const int32_t nr = AddGapEntry();
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    // Only the info panel of part 2, as the user ticks it.
    page.chkAdd1->setFocus();
    QTest::keyClick(page.chkAdd1, Qt::Key_Space);
    ASSERT_FALSE(page.chkAdd1->isChecked());
    QTest::mouseClick(page.cmdShow, Qt::LeftButton);
    ASSERT_EQ(Page(w).View().AddPanelCount, 1);
    const int arranged = page.ArrangeCount;
    // A line of part 1: the panel turns to part 1, its switches follow.
    RichTextBox* box = Line(w, 1, 1);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, CaretPoint(box, 8));
    EXPECT_TRUE(page.chkAdd1->isChecked());
    EXPECT_FALSE(page.chkAdd2->isChecked());
    EXPECT_EQ(InfoText(w, 1), QStringLiteral("roof"));
    for (RichTextBox* b : page.panels[1].rtfAdd)
        if (b->Text() == QStringLiteral("roof")) QTest::mouseClick(b->viewport(), Qt::LeftButton);
    EXPECT_EQ(page.View().EditPart, 1) << "the info box edits the part its panel shows";
    // A line of part 2: back to part 2, and what is typed there goes into part 2.
    QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
    EXPECT_FALSE(page.chkAdd1->isChecked());
    EXPECT_TRUE(page.chkAdd2->isChecked());
    EXPECT_EQ(InfoText(w, 1), QStringLiteral("Haus"));
    RichTextBox* info = nullptr;
    for (RichTextBox* b : page.panels[1].rtfAdd)
        if (b->Text() == QStringLiteral("Haus")) info = b;
    ASSERT_NE(info, nullptr);
    QTest::mouseClick(info->viewport(), Qt::LeftButton);
    EXPECT_EQ(page.View().EditPart, 2) << "the info box edits the part its panel shows";
    QTest::keyClick(info, Qt::Key_End);
    QTest::keyClicks(info, QStringLiteral("tier"));
    QTest::mouseClick(Line(w, 1, 2)->viewport(), Qt::LeftButton);
    EXPECT_EQ(S(Cell(nr, "L2")), S(DbValue(Column({QStringLiteral("house<add><rig>Haustier</rig></add>")}))));
    EXPECT_EQ(S(Cell(nr, "L1")),
              S(DbValue(Column(
                  {QStringLiteral("Haus <gap>Dach<add><rig>roof</rig></add></gap> Hof<add><inf>Info</inf></add>"),
                   QStringLiteral("Heim")}))));
    // The switches changed quietly: no new arrangement.
    EXPECT_EQ(page.ArrangeCount, arranged);
    EXPECT_TRUE(page.chkAdd1->isChecked());
    // In input mode a gap made in part 2 shows its (empty) entry in the single panel
    // (not in the hidden second one); removing it shows the line's own again.
    QTest::mouseClick(w.chkEmpty, Qt::LeftButton);
    ASSERT_TRUE(w.chkEmpty->isChecked());
    RichTextBox* two = Line(w, 2, 1);
    QTest::mouseClick(two->viewport(), Qt::LeftButton);
    ASSERT_TRUE(page.chkAdd2->isChecked());
    EXPECT_EQ(Caption(w, 1), QStringLiteral("Zusatz zu Wort 1 (L2)"));
    two->setSelStart(0);
    two->setSelLength(5);
    QTest::mouseClick(page.cmdAddGap, Qt::LeftButton);
    EXPECT_EQ(Caption(w, 1), QStringLiteral("Zusatz zu Wort 1, Lücke 1 (L2)"));
    two->setSelStart(2);
    two->setSelLength(0);
    QTest::mouseClick(page.cmdRemoveGap, Qt::LeftButton);
    EXPECT_EQ(Caption(w, 1), QStringLiteral("Zusatz zu Wort 1 (L2)"));
    EXPECT_TRUE(page.chkAdd2->isChecked());
}

// The other way round: the info bar moved by the user brings the owner of the entry
// it shows into the line boxes, a gap with its text selected, a line whole.
TEST_F(InfoFollowTest, MovingTheInfoBarShowsTheOwnerOfTheEntryInTheLineBoxes) {
    AddGapEntry();
    frmDBEdit& w = Open();
    QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
    QScrollBar* bar = Page(w).panels[1].hsbAdd;
    ASSERT_EQ(bar->maximum(), 2);
    struct Case {
        int position;
        int row;  // line box of panel 1 that gets the focus
        int selStart, selLength;
        const char* info;
    };
    // Positions: line 1's own entry, then its gap (line 2 has no information).
    const Case cases[] = {
        {2, 1, 6, 4, "roof"},
        {1, 1, 0, 15, "Info"},
        {2, 1, 6, 4, "roof"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        bar->setValue(c.position);
        RichTextBox* box = Line(w, 1, c.row);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->SelStart(), c.selStart);
        EXPECT_EQ(box->SelLength(), c.selLength);
        EXPECT_EQ(bar->value(), c.position) << "the caret in the owner keeps the entry shown";
        EXPECT_EQ(InfoText(w, 1), QString::fromUtf8(c.info));
    }
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

// A gap inside a gap: the caret behind the inner gap is still in the outer one, whose
// information the panel shows; inside the inner gap (no information of its own) the
// line's entry shows.
TEST_F(InfoFollowTest, TheCaretBehindAGapInsideAGapIsInTheOuterGap) {
    Add(Column({QStringLiteral(
            "Haus <gap>Da<gap>c<add><rig>roof</rig></add></gap>h</gap> Hof<add><inf>Info</inf></add>")}),
        Column({QStringLiteral("house")}));
    frmDBEdit& w = Open();
    RichTextBox* box = Line(w, 1, 1);
    ASSERT_EQ(box->Text(), QStringLiteral("Haus [Da[c]h] Hof"));
    struct Case {
        int caret;
        const char* info;
    };
    const Case cases[] = {{5, "Info"}, {7, "roof"}, {10, "Info"}, {11, "roof"}, {12, "roof"}, {13, "Info"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caret);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, CaretPoint(box, c.caret));
        ASSERT_EQ(box->SelStart(), c.caret);
        EXPECT_EQ(InfoText(w, 1), QString::fromUtf8(c.info));
    }
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}
