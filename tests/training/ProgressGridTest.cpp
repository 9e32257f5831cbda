// The progress grid drawn into real picture boxes: sheets per task count,
// arrangements of wide and tall pictures, hits on cells and between them, the
// colours of states, ratings and the current task, and a picture without area.
#include "support/ProgramOptions.h"
#include "training/services/ProgressGrid.h"

#include "core/settings/OptStore.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/window/ColorScheme.h"
#include "platform/PictureBox.h"
#include "training/services/Lesson.h"
#include "support/TestLesson.h"

#include <gtest/gtest.h>

namespace {

class ProgressGridTest : public testing::Test {
protected:
    TestLesson lesson;
    void SetUp() override {
        ClearProgramOptions();
        CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
        lesson->UnitList.assign(1, UnitEntry{});
    }
    void TearDown() override { lesson->UnitList.assign(1, UnitEntry{}); }
    void Tasks(int n) {
        GrowUnitList(*lesson, n);
        for (int t = 1; t <= n; ++t) lesson->UnitList[size_t(t)] = UnitEntry{};
    }
    // The pixel at the centre of task t's cell.
    QPoint CellCentre(int t) const {
        for (int y = 0; y < 2000; ++y)
            for (int x = 0; x < 2000; ++x)
                if (HitProgressGrid(grid, x, y) == t) {
                    int x2 = x, y2 = y;
                    while (HitProgressGrid(grid, x2 + 1, y) == t) ++x2;
                    while (HitProgressGrid(grid, x, y2 + 1) == t) ++y2;
                    return {(x + x2) / 2, (y + y2) / 2};
                }
        return {-1, -1};
    }
    static QRgb Slot(int slot) { return PictureBox::ToQColor(SchemeColors()[size_t(slot)]).rgb(); }
    GridLayout grid;  // the grid drawn last
};

TEST_F(ProgressGridTest, SheetsAndArrangementFollowTasksAndPicture) {
    struct Case {
        int w, h, n;
        int blocks, columns, rows;
    };
    const Case cases[] = {
        {200, 150, 20, 1, 1, 1}, {200, 150, 21, 2, 2, 1}, {800, 120, 80, 4, 4, 1},  // wide: a row of sheets
        {60, 600, 60, 3, 1, 6},   // tall: rows are added while the sheets keep their size
        {100, 400, 20, 1, 1, 2},  // even beyond the number of sheets
    };
    for (const Case& c : cases) {
        PictureBox pic;
        pic.resize(c.w, c.h);
        Tasks(c.n);
        DrawProgressGrid(*lesson, &pic, grid, c.n, 0, true);
        EXPECT_EQ(grid.blocks, c.blocks) << c.w << "x" << c.h << " n=" << c.n;
        EXPECT_EQ(grid.columns, c.columns) << c.w << "x" << c.h << " n=" << c.n;
        EXPECT_EQ(grid.rows, c.rows) << c.w << "x" << c.h << " n=" << c.n;
        // The sheets keep their portrait proportion and lie inside the picture.
        EXPECT_NEAR(double(grid.blockW) / grid.blockH, 21 / 29.7, 0.05);
        EXPECT_LE(grid.offsetX + grid.columns * grid.blockW + (grid.columns - 1) * grid.gapX, c.w);
        EXPECT_LE(grid.offsetY + grid.rows * grid.blockH + (grid.rows - 1) * grid.gapY, c.h);
    }
}

TEST_F(ProgressGridTest, HitsFindTheirTaskAndGapsGiveNothing) {
    PictureBox pic;
    pic.resize(300, 200);
    Tasks(25);
    DrawProgressGrid(*lesson, &pic, grid, 25, 0, true);
    for (int t : {1, 10, 11, 20, 21, 25}) {
        const QPoint p = CellCentre(t);
        ASSERT_GE(p.x(), 0) << t;
        EXPECT_EQ(HitProgressGrid(grid, p.x(), p.y()), t);
    }
    // Between two cells of a column, between the sheets, outside, beyond the last task.
    // Walking down from task 1 the hit leaves it into the gap (0) before task 2.
    const QPoint one = CellCentre(1), two = CellCentre(2);
    int y = one.y();
    while (HitProgressGrid(grid, one.x(), y) == 1) ++y;
    EXPECT_LT(y, two.y());
    EXPECT_EQ(HitProgressGrid(grid, one.x(), y), 0);
    EXPECT_EQ(HitProgressGrid(grid, grid.offsetX + grid.blockW + grid.gapX / 2, one.y()), 0);
    EXPECT_EQ(HitProgressGrid(grid, -5, -5), 0);
    EXPECT_EQ(CellCentre(26), QPoint(-1, -1));
}

TEST_F(ProgressGridTest, ColoursOfStatesRatingsAndTheCurrentTask) {
    PictureBox pic;
    pic.resize(240, 160);
    Tasks(6);
    const int16_t scores[] = {100, 99, 80, 79, 50, 49};
    for (int t = 1; t <= 6; ++t) lesson->UnitList[size_t(t)].ErrSum = scores[t - 1];
    // After the evaluation (not a test): rating colours, the current task framed.
    DrawProgressGrid(*lesson, &pic, grid, 6, 2, true);
    const int expected[] = {clrRateExact, clrRateRight, clrRateRight, clrRatePartly, clrRatePartly, clrRateWrong};
    for (int t = 1; t <= 6; ++t) {
        const QPoint p = CellCentre(t);
        EXPECT_EQ(pic.Image().pixel(p), Slot(expected[t - 1])) << t;
    }
    const QPoint cur = CellCentre(2);
    int left = cur.x();
    while (HitProgressGrid(grid, left - 1, cur.y()) == 2) --left;
    EXPECT_EQ(pic.Image().pixel(left - 1, cur.y()), qRgb(0, 0, 0)) << "black frame of the current task";

    // During a test: processed states, the current task in its own colour, no frame;
    // moving the mark redraws the two cells.
    CurrentLesson().Opts().SetBool(Opt_UnitIsTest, true);
    const int16_t states[] = {0, 40, 100, 0, 0, 0};
    for (int t = 1; t <= 6; ++t) lesson->UnitList[size_t(t)].Box = states[t - 1];
    DrawProgressGrid(*lesson, &pic, grid, 6, 4, true);
    EXPECT_EQ(pic.Image().pixel(CellCentre(1)), Slot(clrExamUndone));
    EXPECT_EQ(pic.Image().pixel(CellCentre(2)), Slot(clrExamBegun));
    EXPECT_EQ(pic.Image().pixel(CellCentre(3)), Slot(clrExamDone));
    EXPECT_EQ(pic.Image().pixel(CellCentre(4)), Slot(clrExamCurrent));
    DrawProgressGrid(*lesson, &pic, grid, 6, 5, false);
    EXPECT_EQ(pic.Image().pixel(CellCentre(4)), Slot(clrExamUndone));
    EXPECT_EQ(pic.Image().pixel(CellCentre(5)), Slot(clrExamCurrent));
    EXPECT_EQ(grid.current, 5);
}

TEST_F(ProgressGridTest, APictureWithoutAreaDrawsNothing) {
    Tasks(30);
    for (const QSize size : {QSize(0, 100), QSize(100, 0), QSize(1, 1)}) {
        PictureBox pic;
        pic.resize(size);
        DrawProgressGrid(*lesson, &pic, grid, 30, 3, true);
        DrawProgressGrid(*lesson, &pic, grid, 30, 4, false);
        EXPECT_EQ(HitProgressGrid(grid, 0, 0), 0);
    }
}

}  // namespace
