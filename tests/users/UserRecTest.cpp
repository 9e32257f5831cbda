#include "core/settings/UserRec.h"

#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "platform/RunTimeError.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

class UserRecTest : public testing::Test {
protected:
    TempProgramFolder prg{false};
    TestSession session_;
};

}  // namespace

TEST_F(UserRecTest, FolderTreeOfAUser) {
    session_.User().ShortName = "anna";
    SetUserFolders(session_.User());
    const QString u = prg.path() + "Anwender/anna/";
    const std::pair<const QString*, QString> folders[] = {
        {&session_.User().DataPath, u + "Data/"},         {&session_.User().DefPath, u + "Data/Def/"}, {&session_.User().PicPath, u + "Data/Pic/"},
        {&session_.User().PrcPath, u + "Data/Prc/"},      {&session_.User().PrlPath, u + "Data/Prl/"}, {&session_.User().StyPath, u + "Data/Sty/"},
        {&session_.User().TxlPath, u + "Data/Txl/"},      {&session_.User().TxsPath, u + "Data/Txs/"}, {&session_.User().TempPath, u + "Data/Temp/"},
        {&session_.User().MidPath, u + "Data/Mid/"},      {&session_.User().IdxPath, u + "Data/Idx/"}, {&session_.User().VocPath, u + "Vokabeln/"},
        {&session_.User().TrainingPath, u + "Training/"}, {&session_.User().MediaPath, u + "Media/"},  {&session_.User().TextsPath, u + "Texte/"},
    };
    for (const auto& [field, expected] : folders) EXPECT_EQ(field->toStdString(), expected.toStdString());
    EXPECT_FALSE(QDir(u).exists());  // nothing is created
}

TEST_F(UserRecTest, FoldersFollowTheUsersRoot) {
    ProgramDataScope moved([](ProgramData& d) { d.Paths.UserRoot = "/srv/users/"; });  // as UserPath.dat may move it
    session_.User().ShortName = "Jö Weiß";
    SetUserFolders(session_.User());
    EXPECT_EQ(session_.User().DefPath, "/srv/users/Jö Weiß/Data/Def/");
    EXPECT_EQ(session_.User().TextsPath, "/srv/users/Jö Weiß/Texte/");
}

TEST_F(UserRecTest, ShortNamesThatLeaveTheUsersFolderAreRefused) {
    for (const QString& name :
         {QString(".."), QString("."), QString("../x"), QString("a/b"), QString("a\\..\\b"), QString("x") + QChar(0)}) {
        UserRec rec;
        rec.ShortName = name;
        rec.DataPath = "stale/";
        try {
            SetUserFolders(rec);
            ADD_FAILURE() << "accepted " << name.toStdString();
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), errBadFileNameOrNumber);
        }
        EXPECT_TRUE(rec.DataPath.isEmpty());
        EXPECT_TRUE(rec.TrainingPath.isEmpty());
    }
    // An empty short name points into the users folder itself, where no User.dat lies.
    UserRec rec;
    SetUserFolders(rec);
    EXPECT_TRUE(rec.DataPath.startsWith(Program().Paths.UserRoot));
    EXPECT_TRUE(rec.DataPath.endsWith("/Data/"));
}

TEST_F(UserRecTest, EmptyRecord) {
    UserRec rec = gUserTemplate;
    EXPECT_EQ(rec.UserId, 0);
    EXPECT_TRUE(rec.ShortName.isEmpty());
    EXPECT_EQ(rec.DayIndex, 0);
    EXPECT_EQ(rec.StatLessons.size(), 25u);
    EXPECT_EQ(rec.TopicVisits.size(), 133u);
    EXPECT_EQ(rec.DayBonus.size(), 401u);
    EXPECT_EQ(rec.RecentFiles.size(), 11u);
    EXPECT_EQ(rec.FuncKeyTexts.size(), 13u);
    EXPECT_EQ(rec.LessonSetups.size(), 41u);
    EXPECT_EQ(rec.Reserved.size(), 15u);
    for (int32_t v : rec.DayDate) EXPECT_EQ(v, 0);
    for (const QString& s : rec.LessonSetups) EXPECT_TRUE(s.isEmpty());

    // Emptying a used record copies the template over it.
    session_.User().ShortName = "anna";
    session_.User().Sessions = 12;
    session_.User().DayDate[400] = 45000;
    session_.User().RecentFiles[3] = "0$Latein$Cicero.vt2";
    SetUserFolders(session_.User());
    session_.User() = gUserTemplate;
    EXPECT_EQ(session_.User().Sessions, 0);
    EXPECT_EQ(session_.User().DayDate[400], 0);
    EXPECT_TRUE(session_.User().RecentFiles[3].isEmpty());
    EXPECT_TRUE(session_.User().DataPath.isEmpty());
}

TEST_F(UserRecTest, TrainFileNames) {
    QString fiPath = "old.tro";
    QString vocListPath = "old.trt";
    SetTrainFileNames(session_.User(), "Lat-Cic-20050321-143005-0a1b2c3d", fiPath, vocListPath);
    EXPECT_TRUE(fiPath.isEmpty());  // no user signed in
    EXPECT_TRUE(vocListPath.isEmpty());

    session_.User().ShortName = "anna";
    SetUserFolders(session_.User());
    SetTrainFileNames(session_.User(), "Lat-Cic-20050321-143005-0a1b2c3d", fiPath, vocListPath);
    EXPECT_EQ(fiPath, session_.User().TrainingPath + "Lat-Cic-20050321-143005-0a1b2c3d.tro");
    EXPECT_EQ(vocListPath, session_.User().TrainingPath + "Lat-Cic-20050321-143005-0a1b2c3d.trt");

    // The identity comes from the vocabulary file: it cannot lead out of the folder.
    SetTrainFileNames(session_.User(), "../../x/..\\y", fiPath, vocListPath);
    EXPECT_EQ(fiPath, session_.User().TrainingPath + ".._.._x_.._y.tro");
}
