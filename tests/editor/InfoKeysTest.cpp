// The keys of the info boxes and the per-keystroke store, driven by real key and
// mouse events offscreen; the file read back with plain SQL.
#include "EditInputPageFixture.h"

#include "render/EditorState.h"
#include "support/UserInput.h"

namespace {

class InfoKeysTest : public EditInputPageTest {
protected:
    // The info box of panel 1 showing `text`, or null.
    static RichTextBox* InfoBox(frmDBEdit& w, const QString& text) {
        for (RichTextBox* b : Page(w).panels[1].rtfAdd)
            if (b->isVisible() && b->Text() == text) return b;
        return nullptr;
    }
    static QString FocusText() {
        auto* box = qobject_cast<RichTextBox*>(QApplication::focusWidget());
        return box ? box->Text() : QStringLiteral("<no rich box>");
    }
};

}  // namespace

TEST_F(InfoKeysTest, UpAndDownWalkThePagesOfTheInfoEntryAndTypingStoresTheRowReached) {
    // Ten pages: the given text and three of each answer kind; seven rows are shown.
    const int32_t nr = Add(Column({QStringLiteral("a<add><giv>q</giv><rig>r1</rig><rig>r2</rig><rig>r3</rig>"
                                                  "<wro>f1</wro><wro>f2</wro><wro>f3</wro>"
                                                  "<inf>i1</inf><inf>i2</inf><inf>i3</inf></add>")}),
                           Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    RichTextBox* first = InfoBox(w, QStringLiteral("q"));
    ASSERT_NE(first, nullptr);
    ASSERT_LT(Page(w).View().ShownAdd[1], 10) << "the walk must scroll";
    QTest::mouseClick(first->viewport(), Qt::LeftButton);
    const QStringList pages{"q", "r1", "r2", "r3", "f1", "f2", "f3", "i1", "i2", "i3"};
    for (int k = 1; k < pages.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(FocusText(), pages[k]) << "Down " << k;
    }
    // Down at the end of the list does nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(FocusText(), pages.last());
    // Shift+Up steps like Up and selects nothing.
    for (int k = int(pages.size()) - 2; k >= 3; --k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, k % 2 ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(FocusText(), pages[k]) << "Up to " << k;
    }
    // The row reached takes the typing.
    auto* box = qobject_cast<RichTextBox*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral("z"));
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_TRUE(Cell(nr, "L1").asText().contains(QStringLiteral("<rig>r3z</rig>"))) << S(Cell(nr, "L1"));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(InfoKeysTest, EnterInAnInfoBoxShowsTheNextEntrysOwnerAndItsPageOfTheSameKind) {
    // Line 1 and line 7 carry information; the line panel shows five lines.
    QStringList words{QStringLiteral("w1<add><inf>i1</inf></add>")};
    for (int k = 2; k <= 6; ++k) words << QStringLiteral("w%1").arg(k);
    words << QStringLiteral("w7<add><inf>i7</inf></add>");
    const int32_t nr = Add(Column(words), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    RichTextBox* info = InfoBox(w, QStringLiteral("i1"));
    ASSERT_NE(info, nullptr);
    QTest::mouseClick(info->viewport(), Qt::LeftButton);
    QTest::keyClick(info, Qt::Key_Return);
    // The info page of the same kind of the next entry has the focus, selected.
    ASSERT_EQ(FocusText(), QStringLiteral("i7"));
    auto* box = static_cast<RichTextBox*>(QApplication::focusWidget());
    EXPECT_EQ(box->SelLength(), 2);
    // The line boxes show the owner, marked; the focus stayed in the info box.
    RichTextBox* owner = nullptr;
    for (RichTextBox* b : Page(w).panels[1].rtfVok)
        if (b->isVisible() && b->Text() == QStringLiteral("w7")) owner = b;
    ASSERT_NE(owner, nullptr) << "line 7 was not brought into view";
    EXPECT_EQ(owner->SelLength(), 2);
    // Typing replaces the selected page and is stored in line 7's information.
    QTest::keyClicks(box, QStringLiteral("neu"));
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(FocusText(), QStringLiteral("i1"));
    EXPECT_TRUE(Cell(nr, "L1").asText().contains(QStringLiteral("w7<add><inf>neu</inf></add>"))) << S(Cell(nr, "L1"));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(InfoKeysTest, WithTheRefreshAfterEachKeyEveryKeyIsStoredAtOnce) {
    const int32_t nr = Add(Column({QStringLiteral("a")}), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    ASSERT_NE(w.chkViewRefreshPerm, nullptr);
    w.chkViewRefreshPerm->setChecked(true);
    RichTextBox* box = Line(w, 1, 1);
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral("bc"));
    // Still in the box: the line is stored with both letters, the caret behind them.
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(Cell(nr, "L1").asText().contains(QStringLiteral("<lin>abc</lin>"))) << S(Cell(nr, "L1"));
    EXPECT_EQ(box->SelStart(), 3);
    QTest::keyClicks(box, QStringLiteral("d"));
    EXPECT_TRUE(Cell(nr, "L1").asText().contains(QStringLiteral("<lin>abcd</lin>"))) << S(Cell(nr, "L1"));
    // Off again: the key waits for the box to be left.
    w.chkViewRefreshPerm->setChecked(false);
    QTest::keyClicks(box, QStringLiteral("e"));
    EXPECT_TRUE(Cell(nr, "L1").asText().contains(QStringLiteral("<lin>abcd</lin>"))) << S(Cell(nr, "L1"));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(InfoKeysTest, ASearchStartedInAnInfoBoxGoesOnBehindThatInfo) {
    // The pattern stands before the info of line 1 and again in line 2.
    Add(Column({QStringLiteral("foo<add><inf>i</inf></add>"), QStringLiteral("foo")}), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open(QSize(1024, 768));
    EditInputPage& page = Page(w);
    page.chkAdd2->setChecked(false);
    page.chkSearch->setChecked(true);
    // Three line rows leave the search panel room below the panels.
    page.txtVokLines->setText(QStringLiteral("3"));
    QTest::mouseClick(page.cmdShow, Qt::LeftButton);
    ASSERT_TRUE(page.txtSearch->isVisible());
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    RichTextBox* info = InfoBox(w, QStringLiteral("i"));
    ASSERT_NE(info, nullptr);
    QTest::mouseClick(info->viewport(), Qt::LeftButton);
    page.txtSearch->setText(QStringLiteral("foo"));
    QTest::mouseClick(page.cmdSearch, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), Line(w, 1, 2));
    EXPECT_EQ(Line(w, 1, 2)->SelStart(), 0);
    EXPECT_EQ(Line(w, 1, 2)->SelLength(), 3);
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(InfoKeysTest, AfterAScrollTheFocusedBoxWorksOnTheLineItNowShows) {
    QStringList words{QStringLiteral("w1<add><inf>i1</inf></add>"), QStringLiteral("w2"),
                      QStringLiteral("w3<add><inf>i3</inf></add>")};
    for (int k = 4; k <= 7; ++k) words << QStringLiteral("w%1").arg(k);
    Add(Column(words), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    RichTextBox* box = Line(w, 1, 1);
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    ASSERT_NE(InfoBox(w, QStringLiteral("i1")), nullptr);
    Page(w).panels[1].vsbVok->setValue(3);
    ASSERT_EQ(box->Text(), QStringLiteral("w3"));
    EXPECT_EQ(Page(w).View().EditLine, 3);
    // A click into the box shows the info of the line it shows.
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    EXPECT_NE(InfoBox(w, QStringLiteral("i3")), nullptr);
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}
