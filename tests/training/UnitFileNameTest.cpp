#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "support/TempProgramFolder.h"
#include "training/services/UnitFileName.h"
#include "vocdb/VocDb.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class UnitFileName : public testing::Test {
protected:
    void SetUp() override {
        OptStore();
        CurrentSession().User = gUserTemplate;
        CurrentSession().User.TrainingPath = prg_.file("Training/");
        CurrentVocFile().FiPath = CurrentSession().User.TrainingPath + "X.tro";
        SetOptStr(Opt_FileId, "X");
    }
    void TearDown() override { CurrentVocFile().FiPath.clear(); }
    void Touch(const QString& name) {
        QDir().mkpath(CurrentSession().User.TrainingPath);
        QFile f(CurrentSession().User.TrainingPath + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    TempProgramFolder prg_;
};

}  // namespace

TEST_F(UnitFileName, FirstFreeNumberOrTutoriumFile) {
    EXPECT_EQ(GetUnitFileName(), CurrentSession().User.TrainingPath + "X_001.tru");
    Touch("X_001.tru");
    EXPECT_EQ(GetUnitFileName(), CurrentSession().User.TrainingPath + "X_002.tru");
    SetOptBool(Opt_UnitIsTut, true);
    EXPECT_EQ(GetUnitFileName(), CurrentSession().User.TrainingPath + "X.tut");
}

TEST_F(UnitFileName, AllNumbersTakenGivesNoNameAndDeletesNothing) {
    for (int i = 1; i <= 999; ++i) Touch(QStringLiteral("X_%1.tru").arg(i, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(GetUnitFileName(), QString());
    EXPECT_EQ(QDir(CurrentSession().User.TrainingPath).entryList(QDir::Files).size(), 999);
    EXPECT_FALSE(QFile::exists(CurrentSession().User.TrainingPath + "X_000.tru"));
}

TEST_F(UnitFileName, IdentityThatFailedItsCheckNamesNoFile) {
    for (const char* id : {"", "..", "a/b", "a\\b"}) {
        SetOptStr(Opt_FileId, QString::fromUtf8(id));
        EXPECT_EQ(GetUnitFileName(), QString()) << id;
    }
    SetOptStr(Opt_FileId, "X");
    CurrentVocFile().FiPath.clear();  // the file was opened without personal data
    EXPECT_EQ(GetUnitFileName(), QString());
}
