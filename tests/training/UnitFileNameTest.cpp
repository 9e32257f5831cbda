#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFileName.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class UnitFileName : public testing::Test {
protected:
    void SetUp() override {
        ClearProgramOptions();
        session->User.TrainingPath = prg_.file("Training/");
        file_.FiPath = session->User.TrainingPath + "X.tro";
        file_.Opts().SetStr(Opt_FileId, "X");
    }
    void Touch(const QString& name) {
        QDir().mkpath(session->User.TrainingPath);
        QFile f(session->User.TrainingPath + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    TempProgramFolder prg_;
    TestSession session;
    // The open file: only its path counts for the name.
    OpenVocFile file_;
};

}  // namespace

TEST_F(UnitFileName, FirstFreeNumberOrTutoriumFile) {
    EXPECT_EQ(GetUnitFileName(file_, session->User, CurrentLesson().Opts()), session->User.TrainingPath + "X_001.tru");
    Touch("X_001.tru");
    EXPECT_EQ(GetUnitFileName(file_, session->User, CurrentLesson().Opts()), session->User.TrainingPath + "X_002.tru");
    CurrentLesson().Opts().SetBool(Opt_UnitIsTut, true);
    EXPECT_EQ(GetUnitFileName(file_, session->User, CurrentLesson().Opts()), session->User.TrainingPath + "X.tut");
}

TEST_F(UnitFileName, AllNumbersTakenGivesNoNameAndDeletesNothing) {
    for (int i = 1; i <= 999; ++i) Touch(QStringLiteral("X_%1.tru").arg(i, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(GetUnitFileName(file_, session->User, CurrentLesson().Opts()), QString());
    EXPECT_EQ(QDir(session->User.TrainingPath).entryList(QDir::Files).size(), 999);
    EXPECT_FALSE(QFile::exists(session->User.TrainingPath + "X_000.tru"));
}

TEST_F(UnitFileName, IdentityThatFailedItsCheckNamesNoFile) {
    for (const char* id : {"", "..", "a/b", "a\\b"}) {
        file_.Opts().SetStr(Opt_FileId, QString::fromUtf8(id));
        EXPECT_EQ(GetUnitFileName(file_, session->User, CurrentLesson().Opts()), QString()) << id;
    }
    file_.Opts().SetStr(Opt_FileId, "X");
    file_.FiPath.clear();  // the file was opened without personal data
    EXPECT_EQ(GetUnitFileName(file_, session->User, CurrentLesson().Opts()), QString());
}
