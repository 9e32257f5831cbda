// The category editor window on its own, offscreen: keys in the cell box, the
// new-row line, the questions of moving and of closing with unapplied changes.
#include "EditorFileFixture.h"

#include "editor/frmDBCat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

class FrmDBCatTest : public EditorFileFixture {
protected:
    std::unique_ptr<frmDBCat> OpenWith(const QStringList& texts) {
        NewTable(CurrentVocFile(), QStringLiteral("Wort"), kKindKeyword, 0, 1, false);
        for (const QString& t : texts)
            CurrentVocFile().Db.Execute("INSERT INTO \"Wort\" (\"Wort\", \"Alias\") VALUES (?, ?)",
                                        {DbValue(t), DbValue(t)});
        std::unique_ptr<frmDBCat> c(frmDBCat::Load(CurrentVocFile(), CurrentSelection()));
        c->show();
        EXPECT_TRUE(c->Form_Activate());
        return c;
    }
    static void Click(QTableWidget* g, int row, int col, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, m, g->visualItemRect(g->item(row, col)).center());
    }
};

TEST_F(FrmDBCatTest, NoCategoryClosesWithTheMessage) {
    std::unique_ptr<frmDBCat> c(frmDBCat::Load(CurrentVocFile(), CurrentSelection()));
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(c->Form_Activate());
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text,
              QStringLiteral("Zu dieser Vokabeldatei wurden noch keine Zusatzkategorien erstellt!"));
}

TEST_F(FrmDBCatTest, CellBoxKeysAndTheNewRowLine) {
    auto c = OpenWith({"eins", "zwei"});
    QTableWidget* g = c->grdCat;
    ASSERT_EQ(g->columnCount(), 4);
    EXPECT_FALSE(c->f3dSplit->isVisible());
    Click(g, 1, 1);
    EXPECT_EQ(c->txtCell->text(), QStringLiteral("zwei"));
    QTest::keyClick(c->txtCell, Qt::Key_Return);  // to the "*" line
    EXPECT_EQ(g->currentRow(), 2);
    QTest::keyClicks(c->txtCell, QStringLiteral("   "));  // blanks change nothing
    EXPECT_FALSE(c->cmdWrite->isVisible());
    QTest::keyClicks(c->txtCell, QStringLiteral("drei"));
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(g->item(2, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(g->item(3, 0)->text(), QStringLiteral("*"));
    EXPECT_TRUE(c->cmdWrite->isVisible());
    QTest::keyClick(c->txtCell, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(g->currentRow(), 0);
    // An alias edit makes the counts stale.
    Click(g, 0, 2);
    QTest::keyClicks(c->txtCell, QStringLiteral("x"));
    EXPECT_TRUE(c->cmdCount->isVisible());
    QTest::mouseClick(c->cmdCount, Qt::LeftButton);
    EXPECT_FALSE(c->cmdCount->isVisible());
    // Escape with unapplied changes asks; No keeps the window, Yes closes it.
    DialogSeam::QueueButton(vbNo);
    QTest::keyClick(c.get(), Qt::Key_Escape);
    EXPECT_TRUE(c->isVisible());
    DialogSeam::QueueButton(vbYes);
    c->close();
    EXPECT_FALSE(c->isVisible());
    ASSERT_EQ(DialogSeam::Shown().size(), 2);
    EXPECT_EQ(DialogSeam::Shown()[1].title, QStringLiteral("Änderungen verwerfen"));
    EXPECT_EQ(
        DialogSeam::Shown()[1].text,
        QStringLiteral("Sind Sie sicher, dass Sie die Änderungen an der Zusatzkategorie 'Wort' verwerfen möchten?"));
}

TEST_F(FrmDBCatTest, MovingFurtherThanPossibleAsks) {
    auto c = OpenWith({"a", "b", "c", "d"});
    QTableWidget* g = c->grdCat;
    Click(g, 0, 1);
    Click(g, 1, 1, Qt::ShiftModifier);
    c->txtMove->setText(QStringLiteral("5"));
    DialogSeam::QueueButton(vbNo);
    QTest::mouseClick(c->cmdMoveDown, Qt::LeftButton);
    EXPECT_FALSE(c->cmdWrite->isVisible());  // a refused question changes nothing
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text,
              QStringLiteral("Diese Zeilen können maximal 2 Positionen nach unten verschoben werden.\n\n"
                             "Möchten Sie die Zeilen ans Ende der Liste verschieben?"));
    DialogSeam::QueueButton(vbYes);
    QTest::mouseClick(c->cmdMoveDown, Qt::LeftButton);
    EXPECT_EQ(g->item(3, 1)->text(), QStringLiteral("b"));
    // Cut one row, the clipboard label counts it; paste it on the "*" line appends.
    Click(g, 0, 1);
    QTest::mouseClick(c->cmdCut, Qt::LeftButton);
    EXPECT_EQ(c->lblClipboard->text(), QStringLiteral("Zwischenspeicher: 1 Vokabel"));
    Click(g, 3, 1);
    QTest::mouseClick(c->cmdPaste, Qt::LeftButton);
    EXPECT_EQ(g->item(3, 1)->text(), QStringLiteral("c"));
    // Apply: the table holds the new order.
    DialogSeam::QueueButton(vbYes);
    QTest::mouseClick(c->cmdWrite, Qt::LeftButton);
    EXPECT_EQ(Count("SELECT count(*) FROM \"Wort\" WHERE \"Nr\" = 4 AND \"Wort\" = 'c'"), 1);
    EXPECT_FALSE(c->cmdWrite->isVisible());
}

TEST_F(FrmDBCatTest, NumberBoxesStepAndAreLimited) {
    auto c = OpenWith({"a"});
    c->txtMove->setFocus();
    c->txtMove->setText(QStringLiteral("5000"));
    QTest::keyClick(c->txtMove, Qt::Key_Return);
    EXPECT_EQ(c->txtMove->text(), QStringLiteral("1000"));
    c->txtEmpty->setText(QStringLiteral("1"));
    QTest::keyClick(c->txtEmpty, Qt::Key_Up);
    EXPECT_EQ(c->txtEmpty->text(), QStringLiteral("2"));
    EXPECT_EQ(c->lblEmpty->text(), QStringLiteral("Zeilen"));
}

TEST_F(FrmDBCatTest, GridClickFocusesTheCellBoxAndEveryCaptionFits) {
    auto c = OpenWith({"eins", "zwei"});
    QApplication::setActiveWindow(c.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.get()));
    Click(c->grdCat, 1, 1);
    EXPECT_TRUE(c->txtCell->hasFocus());
    // Every caption shows whole in the size the window gives its control.
    for (QWidget* w : c->findChildren<QWidget*>()) {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        if (text.isEmpty()) continue;
        EXPECT_LE(w->fontMetrics().horizontalAdvance(text), w->width()) << text.toStdString();
    }
}
