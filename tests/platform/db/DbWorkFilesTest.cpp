// Compaction writes its copy into a hidden work file beside the database: a failed
// compaction removes it at once, one killed at any moment leaves the old or the new
// file (never a damaged one) and its work files go at the next open; a compaction
// through a symbolic link replaces the file the link points to.
#include "platform/db/DbEngine.h"
#include "platform/db/DbWorkFiles.h"
#include "platform/RunTimeError.h"

#include "support/ErrorOf.h"
#include "support/KillChild.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <random>

namespace {

class DbWorkFiles : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("Test.vt2"));
        DbDatabase db = DbCreateDatabase(path_);
        db.Execute(QStringLiteral("CREATE TABLE Voc (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Latein MEMO)"));
        db.BeginTrans();
        for (int i = 1; i <= 400; ++i)
            db.Execute(QStringLiteral("INSERT INTO Voc (Latein) VALUES (?)"),
                       {DbValue(QString(500, QChar('a' + i % 26)))});
        db.CommitTrans();
        db.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr % 3 = 0"));  // something to compact away
        db.Close();
    }
    void TearDown() override {
        DbFailNextCompactionAt(0);
        DbCloseWorkspace();
    }
    // Hidden files beside the database (work files and what SQLite keeps beside them).
    QStringList Hidden() const {
        return QDir(dir_.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    }
    int64_t Rows(const QString& path) {
        DbDatabase db = DbOpenDatabase(path, false, true);
        DbRecordset rs = db.OpenTable(QStringLiteral("Voc"));
        const int64_t n = rs.RecordCount();
        db.Close();
        return n;
    }
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(DbWorkFiles, FailedCompactionRemovesItsWorkFileAtOnce) {
    for (int step : {1, 2, 3}) {
        DbFailNextCompactionAt(step);
        EXPECT_NE(ErrorOf([&] { DbCompactDatabaseInPlace(path_); }), 0) << step;
        EXPECT_TRUE(Hidden().isEmpty()) << step << ": " << Hidden().join(' ').toStdString();
        EXPECT_EQ(Rows(path_), 267);
    }
}

TEST_F(DbWorkFiles, CompactionKilledAtAnyMomentLeavesAWholeFile) {
    std::mt19937 gen(9);
    int leftBehind = 0;
    for (int round = 0; round < 40; ++round) {
        // Once the child is at work (its work file is there), a kill at a random moment.
        RunChildKilledAfter(
            [&] {
                for (;;) {
                    try {
                        DbCompactDatabaseInPlace(path_);
                    } catch (...) {
                        // A compaction the kill did not reach may fail; the next round checks the file.
                    }
                }
            },
            useconds_t(gen() % 10000), [&] { return !Hidden().isEmpty(); });
        if (!Hidden().isEmpty()) ++leftBehind;
        // The next use: the file opens whole, and the killed attempt's files are gone.
        ASSERT_EQ(Rows(path_), 267) << "round " << round;
        ASSERT_TRUE(Hidden().isEmpty()) << "round " << round << ": " << Hidden().join(' ').toStdString();
    }
    EXPECT_GT(leftBehind, 0);  // the kills did hit compactions at work
}

TEST_F(DbWorkFiles, CompactionThroughALinkReplacesItsTarget) {
    const QString link = dir_.filePath(QStringLiteral("Link.vt2"));
    ASSERT_TRUE(QFile::link(path_, link));
    const qint64 before = QFileInfo(path_).size();
    DbCompactDatabaseInPlace(link);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_LT(QFileInfo(path_).size(), before);
    EXPECT_EQ(Rows(link), 267);
    EXPECT_TRUE(Hidden().isEmpty());
}

TEST_F(DbWorkFiles, WorkFilesOfOtherNamesAndRunningAttemptsStay) {
    const QString stale = DbWorkFileName(path_, QStringLiteral("compact"));
    const QString running = DbWorkFileName(path_, QStringLiteral("new"));
    const QString foreign = dir_.filePath(QStringLiteral(".Test.vt2.notours.compact.glossa-work"));
    const QString unmarked = dir_.filePath(QStringLiteral(".Test.vt2.0123abcd.compact"));
    for (const QString& p : {stale, stale + "-journal", foreign, unmarked}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    DbDatabase held = DbCreateDatabase(running);  // a new file being built, held open
    DbClearStaleWorkFiles(path_);
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_FALSE(QFileInfo::exists(stale + "-journal"));
    EXPECT_TRUE(QFileInfo::exists(running));
    EXPECT_TRUE(QFileInfo::exists(foreign));
    EXPECT_TRUE(QFileInfo::exists(unmarked));
    held.Close();
}

// The one move of a finished work file into place, used by new files, converted
// files and compactions: it never replaces a file it must not, and a refused or
// failed move leaves both files as they were.
TEST_F(DbWorkFiles, AFinishedWorkFileTakesItsNameOnlyWhereAllowed) {
    const struct {
        const char* what;
        bool targetExists, workExists, replace;
        int result;
    } cases[] = {
        {"a new name", false, true, false, 0},
        {"a name taken meanwhile", true, true, false, EEXIST},
        {"replacing the old file", true, true, true, 0},
        {"no work file", true, false, true, ENOENT},
    };
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = dir_.filePath(QStringLiteral("Ziel.vt2"));
        QFile::remove(target);
        if (c.targetExists) write(target, "old");
        const QString work = DbWorkFileName(target, QStringLiteral("new"));
        if (c.workExists) write(work, "new");
        EXPECT_EQ(DbMoveWorkFileIntoPlace(work, target, c.replace), c.result);
        const bool moved = c.result == 0;
        EXPECT_EQ(read(target), moved ? QByteArray("new") : c.targetExists ? QByteArray("old") : QByteArray("(none)"));
        EXPECT_EQ(QFileInfo::exists(work), c.workExists && !moved);
        QFile::remove(work);
    }
}

}  // namespace
