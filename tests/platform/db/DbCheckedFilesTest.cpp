// A file that this process checked or closed cleanly opens without the full check and
// keeps its row count, but only while nobody changes it: a change written in the
// same instant, a copy put in its place or rows added by another program are seen.
// The stamps outlive the run in a store; a broken or hostile store is ignored.
#include "platform/db/DbCheckedFiles.h"
#include "platform/WorkFileName.h"
#include "platform/db/DbCheckedStore.h"
#include "platform/db/DbEngine.h"
#include "platform/RunTimeError.h"

#include "support/ErrorOf.h"
#include "support/HostileFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
            db.Execute(QStringLiteral("INSERT INTO Voc (Latein) VALUES (?)"),
                       {DbValue(QString(300, QChar('a' + i % 26)))});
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
    static QByteArray ReadAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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

// The form of a file that passed its check at a read-only open is not checked again
// while the file stays as it was; a table of another program added since, a write of
// the engine, or a new run make the next open check it again.
TEST_F(DbCheckedFiles, FormPassedOnceIsCheckedAgainAfterAnyChange) {
    EXPECT_FALSE(DbKnownForm(path_));  // closed cleanly, but its form not checked in this state
    DbOpenDatabase(path_, false, true).Close();
    EXPECT_TRUE(DbKnownForm(path_));
    DbOpenDatabase(path_, false, true).Close();
    EXPECT_TRUE(DbKnownForm(path_));
    DbOpenDatabase(path_, true, false).Close();
    EXPECT_FALSE(DbKnownForm(path_));
    DbOpenDatabase(path_, false, true).Close();
    DbForgetAllWhole();
    EXPECT_FALSE(DbKnownForm(path_));
    DbOpenDatabase(path_, true, false).Close();
    DbOpenDatabase(path_, false, true).Close();
    ASSERT_TRUE(DbKnownForm(path_));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path_).constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE Fremd (x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    EXPECT_FALSE(DbKnownForm(path_));
    EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(path_, false, true); }), errDbNotADatabase);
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

// A large file that is not known whole has its tables counted beside its full check:
// a count asked for once it is open is known without a pass of its own, and kept. A damaged copy is
// refused, stays as it was, and nothing counted of it is kept.
TEST_F(DbCheckedFiles, LargeFileIsCountedBesideItsCheckUnlessTheCheckFails) {
    {
        DbDatabase db = DbOpenDatabase(path_, true, false);
        db.BeginTrans();
        for (int i = 0; i < 4000; ++i)
            db.Execute(QStringLiteral("INSERT INTO Voc (Latein) VALUES (?)"),
                       {DbValue(QString(300, QChar('a' + i % 26)))});
        db.CommitTrans();
        db.Close();
    }
    ASSERT_GT(QFileInfo(path_).size(), 1 << 20);
    const QString broken = dir_.filePath(QStringLiteral("Broken.vt2"));
    ASSERT_TRUE(QFile::copy(path_, broken));
    ASSERT_TRUE(PointInnerPageAtOneChild(broken, QStringLiteral("Voc")));
    const QByteArray brokenBytes = ReadAll(broken);
    // Only a file that has rested for a second is remembered as whole.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    DbForgetAllWhole();
    int64_t count = 0;
    {
        DbDatabase db = DbOpenDatabase(path_, false, true);
        DbRecordset rs = db.OpenTable(QStringLiteral("Voc"));
        EXPECT_EQ(rs.RecordCount(), 4300);
        ASSERT_TRUE(DbKnownCount(path_, QStringLiteral("Voc"), count));
        EXPECT_EQ(count, 4300);
    }
    EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(broken, false, true); }), errDbCorrupt);
    EXPECT_FALSE(DbKnownWhole(broken));
    EXPECT_FALSE(DbKnownCount(broken, QStringLiteral("Voc"), count));
    EXPECT_EQ(ReadAll(broken), brokenBytes);
}

// A sync tool renames a damaged copy over the file while its first check reads the
// file: the check finds the file it reads whole, but only that file is remembered,
// and the copy at the path is checked at the next open. The rename comes from
// SQLite's own reading: the first read beyond the first block of the checked file.
namespace {

struct RenameDuringCheck {
    static inline sqlite3_syscall_ptr original = nullptr;
    static inline ino_t checked = 0;
    static inline QByteArray from, to;
    static inline bool done = false;

    static ssize_t Read(int fd, void* buf, size_t n, off_t offset) {
        struct stat st {};
        if (!done && offset >= 65536 && ::fstat(fd, &st) == 0 && st.st_ino == checked) {
            done = true;
            EXPECT_EQ(::rename(from.constData(), to.constData()), 0);
            // The copy's times rest past the second a file needs to be remembered.
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        }
        return reinterpret_cast<ssize_t (*)(int, void*, size_t, off_t)>(original)(fd, buf, n, offset);
    }
};

}  // namespace

TEST_F(DbCheckedFiles, FileRenamedOverDuringItsFirstCheckIsCheckedAgain) {
    const QString copy = dir_.filePath(QStringLiteral("copy"));
    ASSERT_TRUE(QFile::copy(path_, copy));
    Scribble(copy);
    ASSERT_GT(QFileInfo(path_).size(), 65536 * 3 / 2);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path_).constData(), &st), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    DbForgetAllWhole();

    sqlite3_vfs* unix = sqlite3_vfs_find("unix");
    ASSERT_NE(unix, nullptr);
    RenameDuringCheck::original = unix->xGetSystemCall(unix, "pread64");
    ASSERT_NE(RenameDuringCheck::original, nullptr);
    RenameDuringCheck::checked = st.st_ino;
    RenameDuringCheck::from = QFile::encodeName(copy);
    RenameDuringCheck::to = QFile::encodeName(path_);
    RenameDuringCheck::done = false;
    ASSERT_EQ(unix->xSetSystemCall(unix, "pread64", reinterpret_cast<sqlite3_syscall_ptr>(&RenameDuringCheck::Read)),
              SQLITE_OK);
    const int opened = ErrorOf([&] { DbOpenDatabase(path_, false, true).Close(); });
    unix->xSetSystemCall(unix, "pread64", RenameDuringCheck::original);
    ASSERT_TRUE(RenameDuringCheck::done);
    EXPECT_EQ(opened, 0);

    EXPECT_FALSE(DbKnownWhole(path_));
    EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(path_, false, true); }), errDbCorrupt);
}

// The stamps kept in a store between runs of the program. A "restart" forgets what the
// run knew and reads the store again.
class DbCheckedStoreTest : public DbCheckedFiles {
protected:
    void SetUp() override {
        DbCheckedFiles::SetUp();
        store_ = dir_.filePath(QStringLiteral("cache/checked-files"));
        DbSetCheckedFilesStore(store_);
        CloseWriterCleanly();
    }
    void TearDown() override {
        DbCheckedFiles::TearDown();
        DbSetCheckedFilesStore(QString());
    }
    void CloseWriterCleanly() {
        DbDatabase db = DbOpenDatabase(path_, true, false);
        db.Close();
    }
    void Restart() { DbForgetAllWhole(); }
    QByteArray StoreBytes() {
        QFile f(store_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteStore(const QByteArray& bytes) {
        QFile::remove(store_);
        QFile f(store_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QString store_;
};

TEST_F(DbCheckedStoreTest, StampsOutliveTheRunAndChangedFilesAreCheckedAgain) {
    ASSERT_EQ(DbCheckedStore(store_).Load().size(), 1u);  // a new store object reads what was kept
    Restart();
    EXPECT_TRUE(DbKnownWhole(path_));
    EXPECT_EQ(CountRows(), 300);
    // Opened for writing: the stamp goes from the store at once, so that a program
    // killed with the file open leaves it to the full check.
    {
        DbDatabase db = DbOpenDatabase(path_, true, false);
        EXPECT_TRUE(DbCheckedStore(store_).Load().empty());
        db.Close();
    }
    Restart();
    EXPECT_TRUE(DbKnownWhole(path_));
    Scribble(path_);
    Restart();
    EXPECT_FALSE(DbKnownWhole(path_));
    EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(path_, false, true); }), errDbCorrupt);
}

TEST_F(DbCheckedStoreTest, FileGivenBackItsTimesIsCheckedAgain) {
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path_).constData(), &before), 0);
    Scribble(path_);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path_).constData(), times, 0), 0);
    Restart();
    EXPECT_FALSE(DbKnownWhole(path_));
}

TEST_F(DbCheckedStoreTest, BrokenOrHostileStoreIsIgnored) {
    // The store as the last clean close wrote it, and its one line.
    QByteArray good, line;
    const QByteArray header("glossamarunder checked files 1\n");
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"random bytes", [&] { WriteStore(QByteArray(500, '\xA5')); }},
        {"empty", [&] { WriteStore(QByteArray()); }},
        {"cut short", [&] { WriteStore(good.chopped(4)); }},
        {"end line missing", [&] { WriteStore(header + line + '\n'); }},
        {"count wrong", [&] { WriteStore(header + line + "\nend 2\n"); }},
        {"field missing", [&] { WriteStore(header + line.left(line.lastIndexOf(' ')) + "\nend 1\n"); }},
        {"field not a number", [&] { WriteStore(header + line + "x\nend 1\n"); }},
        {"negative size",
         [&] {
             QList<QByteArray> f = line.split(' ');
             f[2] = "-" + f[2];
             WriteStore(header + f.join(' ') + "\nend 1\n");
         }},
        {"same file twice", [&] { WriteStore(header + line + '\n' + line + "\nend 2\n"); }},
        {"other version", [&] { WriteStore(QByteArray(good).replace("files 1", "files 2")); }},
        {"huge",
         [&] {
             QByteArray big = header;
             while (big.size() <= DbCheckedStore::kMaxBytes) big += line + '\n';
             WriteStore(big + "end 1\n");
         }},
        {"link to a good store",
         [&] {
             const QString other = dir_.filePath(QStringLiteral("other"));
             QFile::remove(other);
             WriteStore(good);
             ASSERT_TRUE(QFile::rename(store_, other));
             ASSERT_EQ(::symlink(QFile::encodeName(other).constData(), QFile::encodeName(store_).constData()), 0);
         }},
        {"pipe",
         [&] {
             QFile::remove(store_);
             ASSERT_EQ(::mkfifo(QFile::encodeName(store_).constData(), 0600), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        good = StoreBytes();
        ASSERT_TRUE(good.startsWith(header));
        line = good.split('\n')[1];
        Restart();
        ASSERT_TRUE(DbKnownWhole(path_));
        c.make();
        Restart();
        EXPECT_FALSE(DbKnownWhole(path_));
        EXPECT_TRUE(DbCheckedStore(store_).Load().empty());
        // The next clean close writes a whole store in its place.
        QFile::remove(store_);
        CloseWriterCleanly();
        Restart();
        EXPECT_TRUE(DbKnownWhole(path_));
    }
}

TEST_F(DbCheckedStoreTest, WorkFileOfAKilledWriterIsTakenOverAndStoreStaysSmall) {
    const QString temp = PairWorkFileName(store_);
    {
        QFile f(temp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4000, 'x'));
    }
    DbCheckedStore store(store_);
    for (uint64_t i = 1; i <= DbCheckedStore::kMaxFiles + 20; ++i) store.Put(DbFileStamp{7, i, 100, 5, 6});
    EXPECT_FALSE(QFile::exists(temp));
    const std::vector<DbFileStamp> stamps = DbCheckedStore(store_).Load();
    ASSERT_EQ(stamps.size(), size_t(DbCheckedStore::kMaxFiles));
    EXPECT_EQ(stamps.front().ino, 21u);  // the oldest went first
    EXPECT_EQ(stamps.back().ino, uint64_t(DbCheckedStore::kMaxFiles + 20));
    store.Erase(7, 100);
    EXPECT_EQ(DbCheckedStore(store_).Load().size(), size_t(DbCheckedStore::kMaxFiles - 1));
    EXPECT_FALSE(QFile::exists(temp));
}

}  // namespace
