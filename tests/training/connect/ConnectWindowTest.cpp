// The matching window offscreen: a new lesson of each type starts on its first
// showing, a click on both fields links them, a key picks an alternative, and the
// window is drawn (pictures in the temporary folder for a look).
#include "core/settings/Session.h"
#include "training/connect/ConnectArea.h"
#include "training/connect/ConnectJudge.h"
#include "training/connect/ConnectLessonStart.h"
#include "training/connect/frmConnect.h"
#include "training/evaluate/frmEvaluate.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LessonClock.h"
#include "core/text/Random.h"
#include "platform/Dialogs.h"
#include "training/query/QueryOptions.h"
#include "training/services/Lesson.h"
#include "support/WindowShot.h"
#include "support/UserInput.h"
#include "support/TestLesson.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test ends without the windows it opened: the matching window and, after a
// lesson end, the evaluation, which the next test would otherwise find on show.
class ConnectWindowTest : public ::testing::Test {
protected:
    TestLesson lesson;
    void TearDown() override {
        if (frmEvaluate::Exists()) delete &frmEvaluate::Default();
        if (frmConnect::Exists()) delete &frmConnect::Default();
    }
};

void StartLesson(Lesson& lesson, int16_t type, int16_t mode) {
    ConnectLessonStart c;
    c.type = type;
    c.mode = mode;
    c.pairs = type == 6 ? 1 : 6;
    c.wrongLeft = type == 4 ? 2 : 0;
    c.wrongRight = type == 1 ? 0 : 3;
    c.words = 12;
    StartConnectLesson(lesson, c);
}

TEST_F(ConnectWindowTest, MatchingStartsAndLinksByClicks) {
    HoldLessonClock(46000, 36000);
    StartLesson(*lesson, 4, 0);
    frmConnect& w = frmConnect::Default();
    const int16_t screen = w.CurrentScreen();
    ASSERT_GE(screen, 1);
    ASSERT_EQ(ItemsOfScreen(*lesson, screen).size(), 6u);
    // Link the first two pairs by clicks, one wrong link between.
    int done = 0;
    for (int32_t item : ItemsOfScreen(*lesson, screen)) {
        const ConItemRec c = lesson->ConItems[size_t(item)];
        if (done == 1) {
            const int32_t other = c.Ints[kConRight] == 1 ? 2 : 1;
            QTest::mouseClick(w.picField, Qt::LeftButton, {}, w.picField->FieldRect(1, c.Ints[kConLeft]).center());
            QTest::mouseClick(w.picField, Qt::LeftButton, {}, w.picField->FieldRect(2, other).center());
        }
        QTest::mouseClick(w.picField, Qt::LeftButton, {}, w.picField->FieldRect(1, c.Ints[kConLeft]).center());
        QTest::mouseClick(w.picField, Qt::LeftButton, {}, w.picField->FieldRect(2, c.Ints[kConRight]).center());
        if (++done == 3) break;
    }
    auto linked = [this, screen] {
        int n = 0;
        for (int32_t i : ItemsOfScreen(*lesson, screen)) n += lesson->ConItems[size_t(i)].Longs[kConState] != kConOpen;
        return n;
    };
    EXPECT_EQ(WrongLinkCount(*lesson, screen), 1);
    EXPECT_EQ(linked(), 3);
    SaveShot(&w, QStringLiteral("matching"));
    const int32_t open = FirstOpenItem(*lesson, screen);
    ClickVisible(w.cmdTell);
    EXPECT_EQ(lesson->ConItems[size_t(open)].Longs[kConState], kConTold);
    EXPECT_EQ(linked(), 4);
    ReleaseLessonClock();
}

TEST_F(ConnectWindowTest, MultipleChoicePicksByKeyAndViewingMarks) {
    HoldLessonClock(46000, 36000);
    StartLesson(*lesson, 6, 0);
    frmConnect& w = frmConnect::Default();
    const int16_t screen = w.CurrentScreen();
    const int32_t item = ItemsOfScreen(*lesson, screen).at(0);
    const int32_t right = lesson->ConItems[size_t(item)].Ints[kConRight];
    QTest::keyClick(&w, Qt::Key(Qt::Key_A + right - 1));
    EXPECT_EQ(lesson->ConItems[size_t(item)].Longs[kConState], kConRight1);
    EXPECT_TRUE(ScreenDone(*lesson, screen));
    SaveShot(&w, QStringLiteral("multiple-choice"));

    StartLesson(*lesson, 1, 0);
    QTest::keyClick(&w, Qt::Key_J);
    QTest::keyClick(&w, Qt::Key_N);
    const std::vector<int32_t> items = ItemsOfScreen(*lesson, w.CurrentScreen());
    EXPECT_EQ(lesson->ConItems[size_t(items[0])].Longs[kConState], kConRight1);
    EXPECT_EQ(lesson->ConItems[size_t(items[1])].Longs[kConState], kConWrongLinked);
    SaveShot(&w, QStringLiteral("viewing"));
    w.hide();
    ReleaseLessonClock();
}

// Viewing is started in the exam mode by the lesson start: it shows no evaluation
// button, and marking every pair then "Nächstes" ends it with the marks as the
// rows' results. The info rows show their captions, as pictures when asked.
TEST_F(ConnectWindowTest, ViewingInExamModeEndsWhenEveryPairIsMarked) {
    HoldLessonClock(46000, 36000);
    for (const bool symbols : {false, true}) {
        StartLesson(*lesson, 1, 1);
        CurrentSession().Opts.SetBool(Opt_InfoSymbols, symbols);
        frmConnect& w = frmConnect::Default();
        w.ShowScreen(w.CurrentScreen());
        EXPECT_FALSE(w.cmdExamEval->isVisibleTo(&w));
        EXPECT_EQ(w.lblInfoCapt[1]->isVisibleTo(&w), !symbols);
        EXPECT_EQ(w.imgInfoCapt[1]->isVisibleTo(&w), symbols);
        EXPECT_EQ(w.lblInfoCapt[1]->text(), QStringLiteral("Bearbeitet:"));
    }
    frmConnect& w = frmConnect::Default();
    for (int k = 0; k < 10; ++k) {
        QTest::keyClick(&w, k % 3 ? Qt::Key_J : Qt::Key_N);
        if (FirstOpenItem(*lesson, w.CurrentScreen()) == 0 && k < 9) ClickVisible(w.cmdNext);
    }
    ASSERT_TRUE(ConLessonDone(*lesson));
    ASSERT_TRUE(w.cmdNext->isEnabled());
    ClickVisible(w.cmdNext);
    EXPECT_FALSE(CurrentLesson().Opts().Bool(Opt_UnitIsTest));
    EXPECT_FALSE(w.isVisible());
    // Rows take their marks: known ones passed.
    EXPECT_EQ(lesson->UnitList[1].Box, 0) << "the first pair was marked not known";
    EXPECT_EQ(lesson->UnitList[2].Box, 100);
    ReleaseLessonClock();
}

}  // namespace
