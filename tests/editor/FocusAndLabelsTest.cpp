// Where a focused line stands in its panel, how the info rows are named, and what a
// style menu item beyond the style list selects.
#include "EditInputPageFixture.h"

#include "render/styles/Styles.h"

#include <QComboBox>

namespace {

TEST_F(EditInputPageTest, AFocusedLineStandsInTheMiddleBoxUnlessThePartStartsOrEndsThere) {
    QStringList words;
    for (int i = 1; i <= 20; ++i) words << QStringLiteral("w%1").arg(i);
    Add(Column(words), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    ASSERT_EQ(gEditView.ShownVok[1], 5);
    struct Case {
        int line, firstShown, box;
    };
    const Case cases[] = {{10, 8, 3}, {1, 1, 1}, {20, 16, 5}, {2, 1, 2}, {11, 9, 3}, {18, 16, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        RichTextBox* box = Page(w).FocusLine(1, int16_t(c.line));
        EXPECT_EQ(box, Line(w, 1, c.box));
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(Line(w, 1, 1)->Text(), QStringLiteral("w%1").arg(c.firstShown));
        EXPECT_EQ(box ? box->Text() : QString(), QStringLiteral("w%1").arg(c.line));
    }
    w.cmdOK_Click();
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
    w.cmdOK_Click();
}

TEST_F(EditInputPageTest, AStyleMenuItemBeyondTheListSelectsItsLastStyle) {
    Add(Column({QStringLiteral("a")}), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    const int count = page.cboStyle->count();
    ASSERT_GE(count, 2);
    struct Case {
        int item, selected;
    };
    for (const Case c : {Case{3, 2}, Case{count + 5, count - 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.item);
        page.mnuStyle_Click(c.item);
        EXPECT_EQ(page.cboStyle->currentIndex(), c.selected);
    }
    w.cmdOK_Click();
}

}  // namespace
