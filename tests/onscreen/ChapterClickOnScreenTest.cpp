// The chapter choice of the selection window on a real display, reached and used
// with the X pointer as a learner does, with a window manager and without one
// (tests/support/run_on_x_display.sh).
#include "ScreenWait.h"
#include "core/settings/Session.h"
#include "selection/ChapterDirectory.h"
#include "mainwin/MainWindowFixture.h"

#include "core/files/StartPaths.h"
#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "core/window/ShortInfo.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "selection/ChapDir.h"
#include "selection/ChapDirView.h"
#include "selection/frmFilter.h"
#include "platform/PictureBox.h"
#include "support/TempProgramFolder.h"
#include "support/WindowShot.h"
#include "LatinLearner.h"
#include "XPointer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class ChapterClickOnScreen : public MainWindowTest {
protected:
    void TearDown() override {
        if (frmFilter::Exists()) frmFilter::Default().hide();
        CloseVocDB(true, CurrentVocFile());
        MainWindowTest::TearDown();
    }
    // A signed-in learner at user level 3 whose directory is restricted by number
    // boxes, with the shipped Latin file in her own folder; the file is opened by
    // clicks on the language and the file in the browser, and the selection window
    // stands with its chapters drawn.
    void OpenByBrowser() {
        QString folder;
        ASSERT_NO_FATAL_FAILURE(SignInWithLatinFile(folder));
        CurrentSession().Opts.SetInt(FilterOpt::RestrictMode, 2);  // "Genau einstellbar (Zahlen)"
        mdiFrame& f = mdiFrame::Default();
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.SetMenuStep(false, 1);
        QApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(ClickLabel(f.lblVPath, QStringLiteral("Latein")));
        ASSERT_TRUE(QTest::qWaitFor([] { return CurrentMainState().MenuStep == 2; }, kScreenWaitMs))
            << "the language was not taken";
        ASSERT_NO_FATAL_FAILURE(ClickLabel(f.lblVFile, QStringLiteral("Grundwortschatz")));
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                return CurrentMainState().MenuStep == 3 && frmFilter::Default().isVisible() &&
                       !CurrentChapters().Hits.empty();
            },
            kScreenWaitMs))
            << "the selection window did not show its chapters";
    }
    // Clicks the shown label of a browser list with that text.
    static void ClickLabel(const std::vector<QLabel*>& list, const QString& text) {
        QLabel* hit = nullptr;
        for (QLabel* l : list)
            if (l && l->isVisible() && l->text() == text) hit = l;
        ASSERT_NE(hit, nullptr) << text.toStdString();
        ASSERT_TRUE(XClick(hit)) << "xdotool";
    }
    // The drawn row of the directory with that text, 0 when none.
    static int32_t DrawnRow(const QString& text) {
        for (const ChapDirHit& hit : CurrentChapters().Hits)
            if (CurrentChapters().Rows[size_t(hit.Row)].Text == text) return hit.Row;
        return 0;
    }
    // Clicks the text of the chapter's row; true once it is marked.
    static bool ClickChapter(const QString& text) {
        const int32_t r = DrawnRow(text);
        EXPECT_GT(r, 0) << text.toStdString() << " is not drawn";
        if (r == 0) return false;
        const ChapDirRow& row = CurrentChapters().Rows[size_t(r)];
        EXPECT_TRUE(XClick(frmFilter::Default().picChapDir, QPoint(row.DrawX + 30, row.DrawY + 4))) << "xdotool";
        return QTest::qWaitFor(
            [text] { return DrawnRow(text) > 0 && CurrentChapters().Rows[size_t(DrawnRow(text))].Marked; },
            kScreenWaitMs);
    }
};

// The learner marks a chapter as soon as the directory stands, clicks into a number
// box of the restriction and, without changing it, clicks another chapter: that
// first click marks it, and the chapter marked before stays marked.
TEST_F(ChapterClickOnScreen, AClickOnAChapterAfterANumberBoxMarksItAndKeepsTheOthers) {
    ASSERT_NO_FATAL_FAILURE(OpenByBrowser());
    frmFilter& w = frmFilter::Default();
    ASSERT_TRUE(w.txtValFrom->isVisible()) << "the number boxes of the restriction";
    EXPECT_TRUE(ClickChapter(QStringLiteral("Adjektive"))) << "the first click on a chapter";
    EXPECT_EQ(w.lblSel->text(), QStringLiteral("20"));
    for (QLineEdit* box : {w.txtValFrom, w.txtAgeTo}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_TRUE(XClick(box)) << "xdotool";
        ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }, kScreenWaitMs));
        const QString chapter =
            box == w.txtValFrom ? QStringLiteral("Verben") : QStringLiteral("Pronomen und kleine Wörter");
        EXPECT_TRUE(ClickChapter(chapter)) << "the first click after the box did not mark the chapter";
        const int32_t before = DrawnRow(QStringLiteral("Adjektive"));
        EXPECT_TRUE(before > 0 && CurrentChapters().Rows[size_t(before)].Marked)
            << "the chapter marked before lost its mark";
    }
    EXPECT_EQ(w.lblSel->text(), QStringLiteral("86"));
    SaveShot(&mdiFrame::Default(), QStringLiteral("chapters-marked"));
}

}  // namespace
