// The editor's search can be stopped while it walks the entries: Escape ends the
// walk, nothing is said and the entry on screen stays; the search button says
// "Abbrechen" only while the walk runs.
#include "EditInputPageFixture.h"
#include "support/UserInput.h"

#include "platform/Dialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

class SearchStopTest : public EditInputPageTest {};

TEST_F(SearchStopTest, EscapeStopsTheWalkAndTheEntryStays) {
    const int32_t first = Add(Column({QStringLiteral("domus")}), Column({QStringLiteral("Haus")}));
    Add(Column({QStringLiteral("amicus")}), Column({QStringLiteral("der Freund")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    ShowSearchPanel(page);
    ASSERT_TRUE(page.txtSearch->isVisible());
    ASSERT_EQ(w.CurVocNr, first);
    const QString caption = page.cmdSearch->text();
    TypeOver(page.txtSearch, QStringLiteral("freund"));
    // The learner presses Escape while the search runs: the key waits in the queue
    // until the walk lets events run, which it does at its first entry.
    QString captionWhileWalking;
    QApplication::postEvent(page.txtSearch, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QTimer::singleShot(0, [&] { captionWhileWalking = page.cmdSearch->text(); });
    DialogSeam::Clear();
    QTest::keyClick(page.txtSearch, Qt::Key_Return);
    EXPECT_TRUE(DialogSeam::Shown().empty());
    EXPECT_EQ(w.CurVocNr, first);
    EXPECT_EQ(captionWhileWalking, QStringLiteral("Abbrechen"));
    EXPECT_EQ(page.cmdSearch->text(), caption);
    EXPECT_TRUE(page.lblSearchPos->text().isEmpty());
    // Not stopped, the same search finds the friend.
    QTest::keyClick(page.txtSearch, Qt::Key_Return);
    EXPECT_NE(w.CurVocNr, first);
    EXPECT_EQ(Line(w, 2, 1)->SelLength(), 6);
}

}  // namespace
