// A file that this process checked or closed cleanly opens without the full check and
// keeps its row count, but only while nobody changes it: a change written in the
// same instant, a copy put in its place or rows added by another program are seen.
#include "platform/db/DbCheckedFiles.h"
#include "platform/db/DbEngine.h"
#include "platform/RunTimeError.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class DbCheckedFiles : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("Test.vt2"));
        DbDatabase db = DbCreateDatabase(path_);
        db.Execute(QStringLiteral("CREATE TABLE Voc (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Latein MEMO)"));
        db.BeginTrans();
        for (int i = 1; i <= 300; ++i)
            db.Execute(QStringLiteral("INSERT INTO Voc (Latein) VALUES (?)"), {DbValue(QString(300, QChar('a' + i % 26)))});
        db.CommitTrans();
        db.Close();
    }
    void TearDown() override { DbCloseWorkspace(); }
    int64_t CountRows() {
        DbDatabase db = DbOpenDatabase(path_, false, true);
        DbRecordset rs = db.OpenTable(QStringLiteral("Voc"));
        const int64_t n = rs.RecordCount();
        db.Close();
        return n;
    }
    // Overwrites bytes in the middle of the file, keeping its size.
    void Scribble(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() / 2);
        ASSERT_EQ(f.write(QByteArray(8192, '\xA5')), 8192);
    }
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(DbCheckedFiles, CleanCloseIsKnownAndAnyLaterWriteIsNot) {
    EXPECT_TRUE(DbKnownWhole(path_));
    EXPECT_EQ(CountRows(), 300);
    EXPECT_TRUE(DbKnownWhole(path_));
    // Damage written at once, in the same tick of the clock as the close.
    Scribble(path_);
    EXPECT_FALSE(DbKnownWhole(path_));
    EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(path_, false, true); }), errDbCorrupt);
}

TEST_F(DbCheckedFiles, CopyPutInPlaceIsCheckedInFull) {
    const QString copy = dir_.filePath(QStringLiteral("copy"));
    ASSERT_TRUE(QFile::copy(path_, copy));
    Scribble(copy);
    ASSERT_EQ(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path_).constData()), 0);
    EXPECT_FALSE(DbKnownWhole(path_));
    EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(path_, false, true); }), errDbCorrupt);
}

TEST_F(DbCheckedFiles, CountFollowsChangesByTheEngineAndByOthers) {
    EXPECT_EQ(CountRows(), 300);
    {
        DbDatabase db = DbOpenDatabase(path_, true, false);
        EXPECT_FALSE(DbKnownWhole(path_));  // while a writer has it
        db.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr <= 10"));
        DbRecordset rs = db.OpenTable(QStringLiteral("Voc"));
        EXPECT_EQ(rs.RecordCount(), 290);
        db.Close();
    }
    EXPECT_EQ(CountRows(), 290);
    // Another program adds a row.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path_).constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "INSERT INTO Voc (Latein) VALUES ('x')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    EXPECT_EQ(CountRows(), 291);
    // A row added while a read-only open holds the file is counted by that open.
    DbDatabase db = DbOpenDatabase(path_, false, true);
    DbRecordset rs = db.OpenTable(QStringLiteral("Voc"));
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path_).constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "INSERT INTO Voc (Latein) VALUES ('y')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    EXPECT_EQ(rs.RecordCount(), 292);
}

}  // namespace
