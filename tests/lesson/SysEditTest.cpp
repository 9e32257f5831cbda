#include "lesson/SysEdit.h"

#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "support/ProgramOptions.h"
#include "training/services/Lesson.h"

#include <gtest/gtest.h>

namespace {

SysRec FourBoxes() {
    SysRec s;
    s.Name = "Vier";
    s.BoxCount = 4;
    const float right[] = {10, 20, 40, 0}, wrong[] = {5, 10, 20, 40};
    for (int i = 1; i <= 4; ++i) {
        s.RightDelay[i] = right[i - 1];
        s.WrongDelay[i] = wrong[i - 1];
        s.RightTarget[i] = int16_t(i + 1);
        s.WrongTarget[i] = int16_t(std::max(i - 1, 1));
        s.LessonSys[i] = int16_t(i);
    }
    return s;
}

TEST(SysEdit, ANewBoxContinuesTheGrowthOfTheDelays) {
    SysRec s = FourBoxes();
    AddSysBox(s, 0);
    EXPECT_EQ(s.BoxCount, 5);
    EXPECT_FLOAT_EQ(s.RightDelay[4], 80);  // 40 * 40 / 20
    EXPECT_EQ(s.RightTarget[4], 5);
    EXPECT_FLOAT_EQ(s.WrongDelay[5], 40);  // the right delay of box 3
    EXPECT_EQ(s.RightTarget[5], 6);
    EXPECT_EQ(s.WrongTarget[5], 4);
    EXPECT_EQ(s.LessonSys[5], 4);

    // Lowering and raising again brings back the former values of box 5.
    s.WrongDelay[5] = 33;
    s.BoxCount = 4;
    NormalizeSys(s, 0);
    AddSysBox(s, 0);
    EXPECT_FLOAT_EQ(s.WrongDelay[5], 33);
    EXPECT_FLOAT_EQ(s.RightDelay[4], 80);

    // A tutor box after a single box doubles its wrong delay, within the bounds.
    SysRec t;
    t.BoxCount = 1;
    t.WrongDelay[1] = 600;
    t.RightTarget[1] = 2;
    t.WrongTarget[1] = 1;
    AddSysBox(t, 1);
    EXPECT_FLOAT_EQ(t.RightDelay[1], 1000);
    EXPECT_FLOAT_EQ(t.WrongDelay[2], 1000);
}

TEST(SysEdit, NormalizeKeepsTargetsInsideAndDelaysInBounds) {
    SysRec s = FourBoxes();
    s.RightTarget[1] = 1;    // at its own box
    s.WrongTarget[2] = 9;    // beyond the learned box
    s.WrongDelay[1] = 0.5f;  // below a learning system's bound
    s.BoxCount = 3;
    NormalizeSys(s, 0);
    EXPECT_EQ(s.RightTarget[1], 2);
    EXPECT_EQ(s.WrongTarget[2], 4);
    EXPECT_EQ(s.RightTarget[3], 4);
    EXPECT_FLOAT_EQ(s.WrongDelay[1], 3);
    EXPECT_FLOAT_EQ(s.WrongDelay[2], 10);  // its arrow leads to the learned box: kept as it was

    SysRec big;
    big.BoxCount = 40;
    NormalizeSys(big, 1);
    EXPECT_EQ(big.BoxCount, 16);
    EXPECT_EQ(big.RightTarget[16], 17);
    big.BoxCount = -2;
    NormalizeSys(big, 1);
    EXPECT_EQ(big.BoxCount, 1);
}

TEST(SysEdit, DelaysShowAndCompareAsTheEditorShowsThem) {
    EXPECT_EQ(FormatDelay(1, 0.25f), "0.3");
    EXPECT_EQ(FormatDelay(1, 2.04f), "2");
    EXPECT_EQ(FormatDelay(0, 10.5f), "11");
    EXPECT_EQ(FormatDelay(0, 1000), "1000");

    SysRec stored = FourBoxes();
    stored.Name = "Normaldurchgang für gewöhnliche Vokabeln";
    SysRec work = stored;
    EXPECT_FALSE(IsSysChanged(work, stored, 1));
    work.WrongDelay[2] = 10.1f;  // a change of tenths alone
    EXPECT_TRUE(IsSysChanged(work, stored, 1));
    work = stored;
    work.LessonSys[3] = 7;
    EXPECT_TRUE(IsSysChanged(work, stored, 1));
    EXPECT_FALSE(IsSysChanged(work, stored, 0));  // learning systems keep but never use them
    work = stored;
    work.RightTarget[5] = 2;  // beyond the boxes: not part of the system
    EXPECT_FALSE(IsSysChanged(work, stored, 0));
}

TEST(SysEdit, DeletingALearningSystemRenumbersItsReferences) {
    ClearProgramOptions();
    SysTables systems;
    systems.Count[0] = 13;
    GrowSysTable(systems, 13);
    systems.Rows[1][1] = FourBoxes();
    systems.Rows[1][1].LessonSys = {0, 5, 11, 12, 13};
    systems.Count[1] = 1;

    // Setups keep the list row: row 13 is system 11, row 14 system 12, row 4 system 4.
    auto setupWithRow = [](int16_t row) {
        GroupReset(CurrentLesson().Opts(), 6);
        CurrentLesson().Opts().SetInt(62002, row);
        CurrentLesson().Opts().SetInt(62005, 77);
        return GroupToStr(CurrentLesson().Opts(), 6);
    };
    UserRec user = gUserTemplate;
    user.LessonSetups[3] = setupWithRow(13);
    user.LessonSetups[4] = setupWithRow(14);
    user.LessonSetups[5] = setupWithRow(4);
    const QString untouched = user.LessonSetups[5];
    GroupReset(CurrentLesson().Opts(), 6);
    CurrentLesson().Opts().SetInt(62002, 15);  // the current setup: system 13
    CurrentLesson().Opts().SetInt(62007, 9);
    CurrentLesson().Opts().SetInt(Opt_UnitLearnSys, 12);

    // The tutor system in use follows like the stored ones.
    SysRec tutorInUse = FourBoxes();
    tutorInUse.LessonSys = {0, 11, 12, 3, 13};

    EXPECT_TRUE(RenumberLearnSysRefs(systems, tutorInUse, user, CurrentLesson().Opts(), 11));
    const std::array<int16_t, 5> expected = {0, 5, 1, 11, 12};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(systems.Rows[1][1].LessonSys[i], expected[i]) << i;
    const std::array<int16_t, 5> expectedInUse = {0, 1, 11, 3, 12};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tutorInUse.LessonSys[i], expectedInUse[i]) << i;
    EXPECT_EQ(CurrentLesson().Opts().Int(62002), 14);
    EXPECT_EQ(CurrentLesson().Opts().Int(62007), 9);  // the rest of the current setup stays
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_UnitLearnSys), 11);
    const QString current = GroupToStr(CurrentLesson().Opts(), 6);

    auto rowOf = [](const QString& text) {
        GroupReset(CurrentLesson().Opts(), 6);
        StrToGroup(CurrentLesson().Opts(), 6, text);
        EXPECT_EQ(CurrentLesson().Opts().Int(62005), 77);
        return CurrentLesson().Opts().Int(62002);
    };
    EXPECT_EQ(rowOf(user.LessonSetups[3]), 0);   // the deleted system: the first one
    EXPECT_EQ(rowOf(user.LessonSetups[4]), 13);  // system 12 became 11
    EXPECT_EQ(user.LessonSetups[5], untouched);
    EXPECT_EQ(RenumberLearnSysRow(-1, 11), -1);
    GroupReset(CurrentLesson().Opts(), 6);
    StrToGroup(CurrentLesson().Opts(), 6, current);
}

}  // namespace
