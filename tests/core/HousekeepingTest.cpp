#include "core/files/Housekeeping.h"

#include "core/settings/ProgramData.h"
#include "core/settings/UserRec.h"
#include "core/text/Random.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <set>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(GetFileLen, LengthOrZero) {
    TempProgramFolder prg(false);
    prg.write("a.bin", QByteArray(2000, 'x'));
    prg.write("empty.bin", QByteArray());
    EXPECT_EQ(GetFileLen(prg.file("a.bin")), 2000);
    EXPECT_EQ(GetFileLen(prg.file("empty.bin")), 0);
    EXPECT_EQ(GetFileLen(prg.file("missing.bin")), 0);
    EXPECT_EQ(GetFileLen(prg.path()), 0);  // a folder
}

TEST(CountUsers, CountsFoldersButNotTheAnonymousUser) {
    TempProgramFolder prg(false);
    for (const char* name : {"Anwender/Anonym", "Anwender/Maria", "Anwender/Paul"}) QDir().mkpath(prg.file(name));
    prg.write("Anwender/readme.txt", "x");
    EXPECT_EQ(CountUsers(), 2);
    QDir(prg.file("Anwender/Anonym")).removeRecursively();
    QDir().mkpath(prg.file("Anwender/anonym"));
    EXPECT_EQ(CountUsers(), 2);
}

TEST(MakeRandomId, InRangeAndDifferentWithinOneSecond) {
    std::set<int32_t> ids;
    for (int i = 0; i < 200; ++i) {
        const int32_t id = MakeRandomId();
        EXPECT_GE(id, 0);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 200u);
}

namespace {

class TempFiles : public testing::Test {
protected:
    void SetUp() override {
        user_.ShortName = "Maria";
        SetUserFolders(user_);
        // The program's own files by their Temp work names, and a learner's look-alikes.
        for (const char* name : {"ChapDir.glossa-work.tmp", "RecMedia.glossa-work.tmp", "Notiz.tmp", "B.TMP", "tmp.x",
                                 "keep.txt", "x.glossa-work", ".glossa-work.tmp", "x.glossa-work.tmp.bak"})
            prg_.write("Anwender/Maria/Data/Temp/" + QString(name), "1");
    }
    QStringList Left() const {
        return QDir(prg_.file("Anwender/Maria/Data/Temp")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    TempProgramFolder prg_{false};
    UserRec user_;
};

}  // namespace

TEST_F(TempFiles, DeletesTheWorkFilesOfTheUser) {
    ASSERT_TRUE(user_.TempPath.startsWith(Program().Paths.UserRoot)) << user_.TempPath.toStdString();
    DeleteTempFiles(user_);
    EXPECT_EQ(Left(), QStringList({".glossa-work.tmp", "B.TMP", "Notiz.tmp", "keep.txt", "tmp.x", "x.glossa-work",
                                   "x.glossa-work.tmp.bak"}));
}

TEST_F(TempFiles, NothingWithoutUserOrOutsideTheUsersFolder) {
    const UserRec signedIn = user_;
    user_.ShortName.clear();
    DeleteTempFiles(user_);
    EXPECT_EQ(Left().size(), 9);

    // A Temp folder that leads out of the users folder through "..".
    user_ = signedIn;
    prg_.write("Elsewhere/Temp/c.glossa-work.tmp", "1");
    user_.TempPath = Program().Paths.UserRoot + "../Elsewhere/Temp/";
    DeleteTempFiles(user_);
    EXPECT_TRUE(QFile::exists(prg_.file("Elsewhere/Temp/c.glossa-work.tmp")));

    // A link inside the users folder that points outside it.
    ASSERT_TRUE(QFile::link(prg_.file("Elsewhere/Temp"), prg_.file("Anwender/Maria/Data/Link")));
    user_.TempPath = Program().Paths.UserRoot + "Maria/Data/Link/";
    DeleteTempFiles(user_);
    EXPECT_TRUE(QFile::exists(prg_.file("Elsewhere/Temp/c.glossa-work.tmp")));
}

// Two instances of the program with the same user signed in: the end of the
// session in one leaves the Temp files while the other still runs (another process
// holding the user's folder), and takes them once it is the last one; its own hold
// never keeps them.
TEST_F(TempFiles, StayWhileTheUserIsSignedInInAnotherInstance) {
    const QString folder = prg_.file("Anwender/Maria");
    HoldUserFolder(user_);
    ASSERT_TRUE(user_.FolderInUse);
    const QByteArray native = QFile::encodeName(folder);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // The other instance holds the folder as its sign-in does, and runs until it
        // is killed (only system calls here: the test's threads stayed behind).
        const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY);
        const char held = fd >= 0 && ::flock(fd, LOCK_SH) == 0 ? '1' : '0';
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(held, '1');
    DeleteTempFiles(user_);
    EXPECT_FALSE(user_.FolderInUse);
    EXPECT_EQ(Left().size(), 9);

    ::kill(other, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    // Signed in anew here, and alone: the end of this session takes them.
    HoldUserFolder(user_);
    DeleteTempFiles(user_);
    EXPECT_EQ(Left(), QStringList({".glossa-work.tmp", "B.TMP", "Notiz.tmp", "keep.txt", "tmp.x", "x.glossa-work",
                                   "x.glossa-work.tmp.bak"}));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}
