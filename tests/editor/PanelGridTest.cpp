// The grids inside the input page's panels place what appears after the page was
// arranged: the rows' scroll bar of a line panel, shown when an entry has more
// lines than the panel shows, stands beside exactly the shown rows.
#include "EditInputPageFixture.h"

#include "support/UserInput.h"

namespace {

class PanelGridTest : public EditInputPageTest {};

TEST_F(PanelGridTest, TheRowsScrollBarOfALongEntryStandsBesideTheShownRows) {
    QStringList words;
    for (int i = 1; i <= 8; ++i) words << QStringLiteral("w%1").arg(i);
    Add(Column(words), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open(QSize(1024, 768));
    EditInputPage& page = Page(w);
    const EditInputPage::Panel& P = page.panels[1];
    // At the normal line height and one step higher (fewer, higher rows).
    for (QPushButton* step : {page.cmdHeightNormal, page.cmdHeightLarger}) {
        SCOPED_TRACE(step->objectName().toStdString());
        QTest::mouseClick(step, Qt::LeftButton);
        QApplication::processEvents();
        const int shown = Page(w).View().ShownVok[1];
        ASSERT_GE(shown, 2);
        ASSERT_LT(shown, 8);
        QScrollBar* bar = P.vsbVok;
        ASSERT_TRUE(bar->isVisible());
        const RichTextBox* first = P.rtfVok[0];
        const RichTextBox* last = P.rtfVok[size_t(shown - 1)];
        EXPECT_EQ(bar->y(), first->y());
        EXPECT_EQ(bar->geometry().bottom(), last->geometry().bottom());
        // 7 pixels right of the boxes, 12 from the panel's right edge.
        EXPECT_EQ(bar->x(), first->geometry().right() + 1 + 7);
        EXPECT_EQ(bar->geometry().right() + 1, P.f3dVok->width() - 12);
    }
}

}  // namespace
