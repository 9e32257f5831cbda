// Where a focused line stands in its panel, how the info rows are named, and what a
// style menu item beyond the style list selects.
#include "EditInputPageFixture.h"

#include "render/RtfBuffer.h"
#include "render/styles/Styles.h"
#include "support/UserInput.h"

#include <QComboBox>

namespace {

// A line found by the search panel is focused in its box.
TEST_F(EditInputPageTest, AFocusedLineStandsInTheMiddleBoxUnlessThePartStartsOrEndsThere) {
    QStringList words;
    for (int i = 1; i <= 20; ++i) words << QStringLiteral("w%1x").arg(i);
    Add(Column(words), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    ASSERT_EQ(Page(w).View().ShownVok[1], 5);
    // The search panel in place of the information panels.
    ClickCheck(page.chkAdd1, false);
    ClickCheck(page.chkAdd2, false);
    ClickCheck(page.chkSearch, true);
    ClickVisible(page.cmdShow);
    ASSERT_TRUE(page.txtSearch->isVisible());
    struct Case {
        int line, firstShown, box;
    };
    const Case cases[] = {{10, 8, 3}, {1, 1, 1}, {20, 16, 5}, {2, 1, 2}, {11, 9, 3}, {18, 16, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ClickInto(page.txtSearch);
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeKeys(QStringLiteral("w%1x").arg(c.line));
        ClickVisible(page.cmdSearch);
        RichTextBox* box = Line(w, 1, c.box);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(Line(w, 1, 1)->Text(), QStringLiteral("w%1x").arg(c.firstShown));
        EXPECT_EQ(box->Text(), QStringLiteral("w%1x").arg(c.line));
    }
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(EditInputPageTest, InfoRowsAreNamedByKindAndPage) {
    Add(Column({QStringLiteral("a<add><giv>g</giv><rig>r1</rig><rig>r2</rig><wro>f1</wro></add>")}),
        Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    const auto& labels = Page(w).panels[1].lblAdd;
    ASSERT_GE(labels.size(), 4u);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Vorgeben"));
    EXPECT_EQ(labels[1]->text(), QStringLiteral("Richtig 1"));
    EXPECT_EQ(labels[2]->text(), QStringLiteral("Richtig 2"));
    EXPECT_EQ(labels[3]->text(), QStringLiteral("Falsch 1"));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

// The style menu (Alt+S) picks a style by its item's letter for the focused line:
// the text selected there takes it, and the style list shows it.
TEST_F(EditInputPageTest, AStyleMenuItemSelectsItsStyle) {
    Add(Column({QStringLiteral("ab")}), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    RichTextBox* box = Line(w, 1, 1);
    ClickInto(box->viewport());
    const int count = page.cboStyle->count();
    ASSERT_GE(count, 3);
    for (const int item : {3, count, 1}) {
        SCOPED_TRACE(item);
        const QString letter = ProgramStyles().Styles[size_t(item)].Shortcut;
        ASSERT_EQ(letter.size(), 1);
        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_S, Qt::AltModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), w.mnuSelStyle) << "the style menu did not open";
        TypeKeys(letter);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(page.cboStyle->currentIndex(), item - 1);
        RtfBuf shown;
        ReadRTF(shown, box->TextRTF());
        ASSERT_EQ(shown.StyleStr.size(), 2);
        EXPECT_EQ(int(shown.StyleStr.at(0).unicode()), item);
        EXPECT_EQ(int(shown.StyleStr.at(1).unicode()), item);
    }
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

}  // namespace
