// A file copy killed at any moment leaves the old or the new file and a work file
// beside it; clearing the stale work files removes those of killed copies and
// leaves the one a running copy holds.
#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "support/KillChild.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <sys/file.h>
#include <unistd.h>

namespace {

QStringList CopyWorkFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".copy-*")}, QDir::Files | QDir::Hidden | QDir::System);
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(KilledCopy, WorkFilesOfKilledCopiesAreClearedAndARunningCopysIsKept) {
    QTemporaryDir dir;
    const QString source = dir.filePath("Quelle.vt2");
    const QString folder = dir.filePath("Latein");
    QDir().mkpath(folder);
    const QString target = folder + "/Cicero.vt2";
    const QByteArray old(64 * 1024, 'a'), fresh(4 * 1024 * 1024, 'b');
    Write(target, old);
    Write(source, fresh);

    std::mt19937 gen(5);
    for (int round = 0; round < 20; ++round) {
        RunChildKilledAfter([&] { for (;;) CopyFileReplacing(source, target); }, useconds_t(gen() % 20000));
        const QByteArray now = Read(target);
        ASSERT_TRUE(now == old || now == fresh) << "round " << round << ": " << now.size() << " bytes";
    }

    // A copy still running holds its work file locked.
    const QString running = folder + "/.copy-Ab12Cd";
    Write(running, "running");
    QFile held(running);
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX), 0);
    // Names that only look alike are not work files.
    Write(folder + "/.copy-notes.txt", "mine");
    Write(folder + "/x.copy-ABCDEF", "mine");

    ClearStaleWorkFiles(dir.path());
    EXPECT_EQ(CopyWorkFiles(folder), (QStringList{".copy-Ab12Cd", ".copy-notes.txt"}));
    EXPECT_TRUE(QFile::exists(folder + "/x.copy-ABCDEF"));
    held.close();
}

// The engine's hidden work files of a creation, conversion or compaction that was
// killed go at the next start, with their logs and journals, nested ones too; files
// that only look alike stay.
TEST(KilledCopy, WorkFilesOfKilledCreationsAreClearedAtTheNextStart) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Latein");
    QDir().mkpath(folder);
    const QStringList stale = {
        ".Neu1.vt2.0123abcd.new",
        ".Neu1.vt2.0123abcd.new-wal",
        ".Neu1.vt2.0123abcd.new-shm",
        "..Neu1.vt2.0123abcd.new.89abcdef.new",
        "..Neu1.vt2.0123abcd.new.89abcdef.new-journal",
        ".Cicero.vt2.00ff00ff.compact-journal",  // its work file already gone
        ".Ovid.vt2.deadbeef.new",
    };
    const QStringList kept = {"Cicero.vt2", "notes.new", ".notes.new", ".Ovid.vt2.NOTHEX00.new", ".x.0123abcd.newer"};
    for (const QString& name : stale) Write(folder + "/" + name, name.endsWith("journal") ? QByteArray() : "work");
    for (const QString& name : kept) Write(folder + "/" + name, "mine");

    ClearStaleWorkFiles(dir.path());
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList want = kept;
    left.sort();
    want.sort();
    EXPECT_EQ(left, want);
}

// A safe save (QSaveFile) killed before its move into place leaves "name.XXXXXX"
// beside the file: those of an index, a learner's list and the downloads go at the
// next start; a user's file of the same form but another kind stays.
TEST(KilledCopy, WorkFilesOfKilledSafeSavesAreClearedAtTheNextStart) {
    QTemporaryDir dir;
    const QString idx = dir.filePath("Data/Idx"), temp = dir.filePath("Benutzer/Temp");
    QDir().mkpath(idx);
    QDir().mkpath(temp);
    const QStringList stale = {"Data/Idx/Latein-Deutsch.idx.RTNjAo", "Benutzer/Grundwortschatz.trt.a1B2c3",
                               "Benutzer/Temp/WebDir.tmp.Zz09aa", "Benutzer/Temp/WebFile.tmp.abcdef"};
    const QStringList kept = {"Data/Idx/Latein-Deutsch.idx",      "Data/Idx/Latein-Deutsch.idx.backup1",
                              "Data/Idx/Latein-Deutsch.idx.ab-cde", "Benutzer/Grundwortschatz.vt2.backup",
                              "Benutzer/Temp/WebDir.tmp",         "Benutzer/Temp/Mein.tmp.abcdef"};
    for (const QString& name : stale + kept) Write(dir.filePath(name), "work");

    ClearStaleWorkFiles(dir.path());
    for (const QString& name : stale) EXPECT_FALSE(QFile::exists(dir.filePath(name))) << name.toStdString();
    for (const QString& name : kept) EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name.toStdString();
}

}  // namespace
