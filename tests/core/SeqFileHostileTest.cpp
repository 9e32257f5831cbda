// Files of records that are no files of the program (a pipe, a device, an enormous
// file) are refused at once, when read and when saved; a save never goes through a
// symbolic link in the file's place; a save killed at any
// moment leaves the old or the new file and no work file after the next save.
#include "core/files/SeqFile.h"
#include "platform/RunTimeError.h"

#include "support/ErrorOf.h"
#include "support/KillChild.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Save(const QString& path, const QString& text) {
    SeqWriter w;
    w.Open(path);
    w.Header();
    w.Str(text);
    w.EndRecord();
    w.Close();
}

// Hidden work files of saves left in the folder.
QStringList WorkFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".*.glossa-work")}, QDir::Files | QDir::Hidden | QDir::System);
}

class SeqFileHostile : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(SeqFileHostile, PipesDevicesAndEnormousFilesAreRefusedAtOnce) {
    const QString pipe = Path("Pipe.dat"), zero = Path("Zero.dat"), huge = Path("Huge.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(65) * 1024 * 1024));  // sparse: no disk space used
    }
    for (const QString& path : {pipe, zero, huge, dir_.path()}) {
        const auto start = std::chrono::steady_clock::now();
        SeqReader r;
        EXPECT_EQ(ErrorOf([&] { r.Open(path); }), errPathFileAccess) << path.toStdString();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << path.toStdString();
    }
}

// A save refuses what the reader refuses in the file's place, and writes nothing:
// a link planted there (also a chain of links, or one that leads nowhere) would carry
// the save onto another file; a pipe or a device would hold the save up.
TEST_F(SeqFileHostile, SaveRefusesALinkPipeOrDeviceInTheFilesPlace) {
    QDir(dir_.path()).mkdir("real");
    const QString target = Path("real/Opt.dat"), link1 = Path("Link1.dat"), link2 = Path("Link2.dat"),
                  dangling = Path("Dangling.dat"), pipe = Path("Pipe.dat"), zero = Path("Zero.dat");
    Save(target, "alt");
    const QByteArray before = Read(target);
    ASSERT_TRUE(QFile::link(target, link1));
    ASSERT_TRUE(QFile::link(link1, link2));  // a chain of links
    ASSERT_TRUE(QFile::link(Path("real/Neu.dat"), dangling));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link("/dev/null", zero));
    for (const QString& place : {link1, link2, dangling, pipe, zero}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ErrorOf([&] { Save(place, "neu"); }), errPathFileAccess) << place.toStdString();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << place.toStdString();
        SeqReader r;  // the reader answers the same
        EXPECT_EQ(ErrorOf([&] { r.Open(place); }), errPathFileAccess) << place.toStdString();
    }
    EXPECT_EQ(Read(target), before);
    EXPECT_FALSE(QFileInfo::exists(Path("real/Neu.dat")));
    EXPECT_TRUE(QFileInfo(link1).isSymLink());
    EXPECT_TRUE(QFileInfo(link2).isSymLink());
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_TRUE(WorkFiles(dir_.path()).isEmpty());
    EXPECT_TRUE(WorkFiles(Path("real")).isEmpty());
    // The file itself is still saved as before.
    Save(target, "neu");
    SeqReader r;
    r.Open(target);
    r.Header();
    EXPECT_EQ(r.Str(), "neu");
}

// A child process saves the file over and over, with two contents in turn; it is
// killed at a random moment, many times. The file is always one whole content, and
// the next save clears what the killed ones left.
TEST_F(SeqFileHostile, SavesKilledAtAnyMomentLeaveOldOrNewAndNoWorkFiles) {
    const QString path = Path("Opt.dat");
    const QString a(20000, QChar('a')), b(30000, QChar('b'));
    Save(path, a);
    const QByteArray fileA = Read(path);
    Save(path, b);
    const QByteArray fileB = Read(path);
    std::mt19937 gen(3);
    for (int round = 0; round < 60; ++round) {
        RunChildKilledAfter(
            [&] {
                for (int i = 0;; ++i) {
                    try {
                        Save(path, i % 2 ? a : b);
                    } catch (...) {
                        // A save the kill did not reach may fail; the round checks the file.
                    }
                }
            },
            useconds_t(gen() % 20000));
        const QByteArray now = Read(path);
        ASSERT_TRUE(now == fileA || now == fileB) << "round " << round << ": " << now.size() << " bytes";
    }
    Save(path, a);
    EXPECT_EQ(Read(path), fileA);
    EXPECT_TRUE(WorkFiles(dir_.path()).isEmpty()) << WorkFiles(dir_.path()).join(' ').toStdString();
}

}  // namespace
