// What the layers below reach of the Tutorium: the window rows in a Tutorium
// lesson file and the booking after the evaluation.
#include "TutFixture.h"

#include "core/files/SeqFile.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "platform/RunTimeError.h"
#include "training/evaluate/EvalValues.h"
#include "tutorium/TutHooks.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <QDir>

namespace {

class TutHooksTest : public TutFixture {};

TEST_F(TutHooksTest, TheWindowRowsTravelWithTheLessonFileAndADamagedPartIsRefused) {
    NewTutorium(30, 25, TutorSys(4));
    ASSERT_FALSE(Compose(kTutSubStock).Finished);
    course->Pos[3].Nr = -3;
    const std::vector<TutPosRow> rows(course->Pos.begin(), course->Pos.begin() + 26);
    const QString path = QDir(CurrentSession().User.TrainingPath).filePath(QStringLiteral("rows.tmp"));
    QDir().mkpath(CurrentSession().User.TrainingPath);
    {
        SeqWriter out;
        out.Open(path);
        SaveTutPos(*course, out);
        out.Close();
    }
    for (auto& r : course->Pos) r = {};
    {
        SeqReader in;
        in.Open(path);
        EXPECT_TRUE(LoadTutPos(*course, file_, in, 1000));
    }
    EXPECT_EQ(std::vector<TutPosRow>(course->Pos.begin(), course->Pos.begin() + 26), rows);

    const struct {
        const char* bytes;
        const char* what;
    } damaged[] = {
        {"300\r\n", "a count beyond 250"},
        {"4\r\n", "a count below 5"},
        {"5\r\n1,0\r\n2,0\r\n31,0\r\n4,0\r\n5,0\r\n", "an entry the file does not hold"},
        {"5\r\n1,0\r\n2,0\r\n-99,0\r\n4,0\r\n5,0\r\n", "a negative entry the file does not hold"},
        {"5\r\n1,0\r\n2,18\r\n3,0\r\n4,0\r\n5,0\r\n", "a box beyond 17"},
        {"5\r\n1,0\r\n2,-1\r\n3,0\r\n4,0\r\n5,0\r\n", "a box below 0"},
    };
    for (const auto& d : damaged) {
        SeqReader in;
        in.OpenBytes(QByteArray(d.bytes));
        bool refused = false;
        try {
            LoadTutPos(*course, file_, in, 1000);
        } catch (const RunTimeError&) {
            refused = true;
        }
        EXPECT_TRUE(refused) << d.what;
        EXPECT_EQ(std::vector<TutPosRow>(course->Pos.begin(), course->Pos.begin() + 26), rows) << d.what;
    }
}

TEST_F(TutHooksTest, TheEvaluationBooksAddsThePointsAndSavesOrOnlyRecounts) {
    NewTutorium(30, 5, TutorSys(4));
    Compose(kTutSubNone);
    SetResults({{1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}});
    CurrentLesson().Opts().SetLong(Opt_UnitPoints, 40);
    InstallTutoriumHooks(*course, *lesson, file_, CurrentSysChart());
    ASSERT_NE(gTutBookHook, nullptr);
    ASSERT_NE(gTutPreviewHook, nullptr);
    gTutPreviewHook();
    EXPECT_EQ(lesson->Results[1].TutBoxNew, 2);
    EXPECT_EQ(file_.List.SysPos(1), 1);

    gTutBookHook(true);  // the same entries again
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutPoints), 40);
    EXPECT_EQ(file_.List.SysPos(1), 1);
    gTutBookHook(false);
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutPoints), 80);
    EXPECT_EQ(file_.List.SysPos(1) / kTutBoxFactor, 2);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TutPosList), QStringLiteral(" 5/1/2/3/4/5/"));
    const TutUnitView next = Compose(kTutSubNone);
    EXPECT_EQ(next.Title, QStringLiteral("Tutoriums-Lektion 2"));
    EXPECT_EQ(course->Pos[1].Nr, 6);
}

}  // namespace
