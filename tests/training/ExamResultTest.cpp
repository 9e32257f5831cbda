// The exam result: the grade table at its boundaries, the figures of a query
// exam and of a matching exam, Superlearning keeping the task count, and every
// way of closing the window.
#include "core/settings/Session.h"
#include "support/ProgramOptions.h"
#include "training/evaluate/frmExamResult.h"

#include "core/settings/OptStore.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/window/ColorProps.h"
#include "core/settings/ProgramData.h"
#include "core/window/ColorScheme.h"
#include "core/window/ShortInfo.h"
#include "training/services/Lesson.h"
#include "support/KeptValue.h"
#include "support/TestLesson.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

TEST(ExamGrade, GradeTableBoundaries) {
    const struct {
        int percent;
        const char* grade;
    } cases[] = {{100, "1"}, {95, "1"},  {94, "1-"}, {93, "1-"}, {92, "1-2"}, {87, "2+"}, {86, "2"}, {75, "3+"},
                 {60, "4"},  {51, "5+"}, {48, "5"},  {47, "5-"}, {46, "5-"},  {45, "6"},  {0, "6"}};
    for (const auto& c : cases) EXPECT_EQ(ExamGradeOf(c.percent, ExamGradeList()), c.grade) << c.percent;
    // A shorter list spreads over its own items.
    EXPECT_EQ(ExamGradeOf(70, "1/2/3/"), "2");
    EXPECT_EQ(ExamGradeOf(70, ""), "");
}

class ExamResultTest : public testing::Test {
protected:
    TestLesson lesson;
    void SetUp() override {
        ClearProgramOptions();
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        GrowUnitList(*lesson, 4);
        CurrentLesson().Opts().SetLong(Opt_UnitCount, 4);
        CurrentLesson().Opts().SetLong(Opt_UnitPoints, 12345);
        lesson->ExamPercent = 50;
    }
    void TearDown() override {
        if (frmExamResult::Exists()) delete &frmExamResult::Default();
        lesson->ConItemCount = 0;
    }
    // Shows the window; the check runs while it is open, then it is closed.
    static void Shown(
        const std::function<void(frmExamResult&)>& check,
        const std::function<void(frmExamResult&)>& close = [](frmExamResult& w) { w.cmdCancel->click(); }) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            frmExamResult& w = frmExamResult::Default();
            EXPECT_TRUE(w.isVisible());
            check(w);
            ran = true;
            close(w);
        });
        ShowExamResult();
        EXPECT_TRUE(ran);
        EXPECT_TRUE(!frmExamResult::Exists() || !frmExamResult::Default().isVisible());
    }
};

TEST_F(ExamResultTest, FiguresOfAQueryAndOfAMatchingExam) {
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
    Shown([](frmExamResult& w) {
        EXPECT_EQ(w.lblTasks->text(), " 4");
        EXPECT_EQ(w.lblMarkAvg->text(), "50%");
        EXPECT_EQ(w.lblPoints->text(), "12.345");
        EXPECT_EQ(w.lblResult->text(), "5");
        EXPECT_TRUE(w.lblResult->toolTip().startsWith("Notenschlüssel: 1 = sehr gut"));
        EXPECT_TRUE(w.lblProgress->text().endsWith('%'));
    });
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingMatch);
    lesson->ConItemCount = 15;
    lesson->ExamPercent = 96;
    Shown([](frmExamResult& w) {
        EXPECT_EQ(w.lblTasks->text(), " 15");
        EXPECT_EQ(w.lblResult->text(), "1");
    });
    // Superlearning leaves the task count as the freshly loaded window has it.
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingSuper);
    Shown([](frmExamResult& w) { EXPECT_EQ(w.lblTasks->text(), ""); });
}

// Every exam loads the window anew: a colour scheme changed after the first exam
// colours the second.
TEST_F(ExamResultTest, TheInfoSymbolKeepsClearOfTheHeadingAndNothingIsClipped) {
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
    Shown([](frmExamResult& w) {
        const QRect title(w.lblTitle->mapTo(&w, QPoint(0, 0)),
                          QSize(w.lblTitle->fontMetrics().horizontalAdvance(w.lblTitle->text()), w.lblTitle->height()));
        const QRect symbol = w.imgHint->geometry();
        EXPECT_FALSE(symbol.intersects(title)) << symbol.x() << " " << title.right();
        EXPECT_TRUE(w.rect().contains(symbol));
        EXPECT_GE(w.width(), w.sizeHint().width());
        EXPECT_GE(w.height(), w.sizeHint().height());
        const QRect ok = w.cmdCancel->geometry();
        EXPECT_TRUE(w.rect().contains(ok));
    });
}

TEST_F(ExamResultTest, ClosingUnloadsTheWindowSoTheNextExamTakesTheColoursInForce) {
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
    const int32_t before = SchemeColors()[clrNormalBack];
    Shown([before](frmExamResult& w) { EXPECT_EQ(GetColorProp(&w, ColorProp::BackColor), before); });
    EXPECT_FALSE(frmExamResult::Exists());
    const ProgramDataScope scheme([](ProgramData& d) { d.Tables.Colors[clrNormalBack] = 0x123456; });
    Shown([](frmExamResult& w) {
        EXPECT_EQ(GetColorProp(&w, ColorProp::BackColor), 0x123456);
        EXPECT_EQ(GetColorProp(w.lblTasks, ColorProp::BackColor), 0x123456);
    });
}

TEST_F(ExamResultTest, EscapeOkAndTheCloseBoxCloseTheWindow) {
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
    const std::function<void(frmExamResult&)> closers[] = {
        [](frmExamResult& w) { w.cmdCancel->click(); },
        [](frmExamResult& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](frmExamResult& w) { w.close(); },
    };
    for (const auto& close : closers) Shown([](frmExamResult&) {}, close);
}

}  // namespace
