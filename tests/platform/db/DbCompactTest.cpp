// Compaction into a new file and in place: the data, properties and counters survive,
// and whatever step fails, a good copy of the file stays under its name and no
// half-written file is left behind. The free pages that a compaction gives back, and
// the writes into a work file without a log on disk.
#include "platform/db/DbEngine.h"
#include "platform/RunTimeError.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>

namespace {

class DbCompact : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("Cicero.vt2");
        DbDatabase db = DbCreateDatabase(path_);
        db.Execute(
            QStringLiteral("CREATE TABLE Voc (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Latein MEMO, Note TEXT(4))"));
        db.FieldProperties(QStringLiteral("Voc"), QStringLiteral("Latein"))
            .Create(QStringLiteral("FieldType"), dbInteger, DbValue(1));
        db.Properties().Create(QStringLiteral("ParaFact"), dbMemo, DbValue("1/1/1/1/1/1/1/"));
        db.BeginTrans();
        for (int i = 0; i < 2000; ++i)
            db.Execute(QStringLiteral("INSERT INTO Voc (Latein) VALUES (?)"),
                       {DbValue(QString(200, QLatin1Char('a' + i % 26)))});
        db.CommitTrans();
        db.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr > 10"));  // leaves free pages and numbers up to 2000 used
        db.Close();
    }
    void TearDown() override {
        DbFailNextCompactionAt(0);
        DbCloseWorkspace();
    }
    // The file opens as ours with its ten entries, its properties and its counter.
    void ExpectGoodFile(const QString& path) {
        DbDatabase db = DbOpenDatabase(path, true, false);
        EXPECT_EQ(db.OpenTable(QStringLiteral("Voc")).RecordCount(), 10);
        EXPECT_EQ(db.Properties().Value(QStringLiteral("ParaFact")).asText(), QStringLiteral("1/1/1/1/1/1/1/"));
        EXPECT_EQ(
            db.FieldProperties(QStringLiteral("Voc"), QStringLiteral("Latein")).Value(QStringLiteral("FieldType")),
            DbValue(1));
        EXPECT_EQ(db.TableDef(QStringLiteral("Voc")).fields[2].Size(), 4);
        DbRecordset rs = db.OpenTable(QStringLiteral("Voc"));
        rs.AddNew();
        EXPECT_EQ(rs.Value(QStringLiteral("Nr")).asInteger(), 2001);  // numbers never come back
        rs.CancelUpdate();
    }
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(DbCompact, IntoANewFileKeepsEverythingAndShrinks) {
    const QString target = dir_.filePath("Cicero.vtt");
    DbCompactDatabase(path_, target);
    EXPECT_LT(QFileInfo(target).size(), QFileInfo(path_).size() / 4);
    ExpectGoodFile(target);
    ExpectGoodFile(path_);  // the source is untouched
    EXPECT_EQ(Files(), (QStringList{"Cicero.vt2", "Cicero.vtt"}));
}

TEST_F(DbCompact, InPlaceKeepsEverythingAndThePermissions) {
    const qint64 before = QFileInfo(path_).size();
    ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0640), 0);
    DbCompactDatabaseInPlace(path_);
    EXPECT_LT(QFileInfo(path_).size(), before / 4);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path_).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    ExpectGoodFile(path_);
    EXPECT_EQ(Files(), QStringList{"Cicero.vt2"});
}

TEST_F(DbCompact, FreePagesTellWhatACompactionGivesBack) {
    {
        DbDatabase db = DbOpenDatabase(path_, true, false);
        EXPECT_GT(db.FreePages(), 0);
    }
    DbCompactDatabaseInPlace(path_);
    DbDatabase db = DbOpenDatabase(path_, true, false);
    EXPECT_EQ(db.FreePages(), 0);
}

// A file filled under its work name keeps no log on disk; a rollback still undoes the
// rows, and the closed file is whole. Only an exclusive writer outside a transaction
// switches.
TEST_F(DbCompact, WorkFileWritesRollBackAndLeaveAWholeFile) {
    {
        DbDatabase shared = DbOpenDatabase(path_, false, true);
        EXPECT_FALSE(shared.SetWorkFileWrites());
    }
    DbDatabase db = DbOpenDatabase(path_, true, false);
    db.BeginTrans();
    EXPECT_FALSE(db.SetWorkFileWrites());
    db.Rollback();
    ASSERT_TRUE(db.SetWorkFileWrites());
    db.BeginTrans();
    for (int i = 0; i < 500; ++i)
        db.Execute(QStringLiteral("INSERT INTO Voc (Latein) VALUES (?)"), {DbValue(QString(300, QLatin1Char('r')))});
    EXPECT_EQ(Files(), QStringList{"Cicero.vt2"});  // no log beside the file
    db.Rollback();
    EXPECT_EQ(db.OpenTable(QStringLiteral("Voc")).RecordCount(), 10);
    db.Close();
    ExpectGoodFile(path_);
    EXPECT_EQ(Files(), QStringList{"Cicero.vt2"});
}

TEST_F(DbCompact, RefusedCompactionsLeaveTheFilesAsTheyWere) {
    const QString target = dir_.filePath("Cicero.vtt");
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    EXPECT_EQ(ErrorOf([&] { DbCompactDatabase(path_, target); }), errDbDatabaseExists);
    EXPECT_EQ(ErrorOf([&] { DbCompactDatabase(path_, dir_.filePath("no/Cicero.vtt")); }), errDbInvalidPath);
    EXPECT_EQ(ErrorOf([&] { DbCompactDatabase(dir_.filePath("Missing.vt2"), dir_.filePath("x.vtt")); }),
              errDbCannotOpen);
    EXPECT_EQ(ErrorOf([&] { DbCompactDatabaseInPlace(target); }), errDbNotADatabase);
    {
        DbDatabase open = DbOpenDatabase(path_, false, true);  // a file in use is not compacted
        EXPECT_EQ(ErrorOf([&] { DbCompactDatabaseInPlace(path_); }), errDbFileInUse);
        EXPECT_EQ(ErrorOf([&] { DbCompactDatabase(path_, dir_.filePath("x.vtt")); }), errDbFileInUse);
    }
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    EXPECT_EQ(Files(), (QStringList{"Cicero.vt2", "Cicero.vtt"}));
    ExpectGoodFile(path_);
}

TEST_F(DbCompact, AFailingStepLeavesTheGoodFileAndNoRemains) {
    const qint64 size = QFileInfo(path_).size();
    for (int step = 1; step <= 3; ++step) {
        DbFailNextCompactionAt(step);
        EXPECT_EQ(ErrorOf([&] { DbCompactDatabaseInPlace(path_); }), errDbIoError) << step;
        EXPECT_EQ(Files(), QStringList{"Cicero.vt2"}) << step;
        EXPECT_EQ(QFileInfo(path_).size(), size) << step;  // not replaced
        DbFailNextCompactionAt(step);
        EXPECT_EQ(ErrorOf([&] { DbCompactDatabase(path_, dir_.filePath("Cicero.vtt")); }), errDbIoError) << step;
        EXPECT_EQ(Files(), QStringList{"Cicero.vt2"}) << step;
        EXPECT_EQ(DbOpenDatabaseCount(), 0) << step;
    }
    ExpectGoodFile(path_);
    // And after the failures, the compaction works.
    DbCompactDatabaseInPlace(path_);
    ExpectGoodFile(path_);
}

}  // namespace
