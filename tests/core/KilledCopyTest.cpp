// A file copy killed at any moment leaves the old or the new file and a work file
// beside it; clearing the stale work files removes those of killed copies and
// leaves the one a running copy holds. The same holds for the work files of the
// program's other jobs.
#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "platform/WorkFileHold.h"
#include "support/KillChild.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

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

namespace {

// The work files of the program's other jobs killed before their move into place go
// at the next sign-in (the user's folder) or start: an unpacked download, a
// recording, a picture taken out of a package, a booking's list, a media text. Files
// that only look alike stay, and so do the work files that running jobs hold.
TEST(KilledCopy, WorkFilesOfEveryKilledJobAreClearedAndRunningOnesKept) {
    QTemporaryDir dir;
    const QString user = dir.filePath("Anwender/anna/");
    const QStringList stale = {"Data/Temp/WebFile.vt2.QwErTy",  "Data/Temp/RecMedia.tmp.AbCdEf",
                               "Data/Temp/RecUnit.tmp.zyxwvu",  "Media/Wav/000003a.wav.GhIjKl",
                               "Data/Temp/Merge-MnOpQr.part",   "Training/Latein Grundwortschatz.trt.StUvWx",
                               "Media/Text/000001a.rtf.YzAbCd", "Media/Text/000002a.txt.EfGhIj"};
    // A text, sound or list of the user's of the same form outside the media folders stays.
    const QStringList kept = {"Data/Temp/WebFile.vt2",       "Data/Temp/Merge-MnOpQr.partial",
                              "Data/Temp/Merge-Mn.part",     "Data/Temp/Brief.doc.abcdef",
                              "Data/Temp/Aufnahme.wav.ab",   "Training/Latein.trt",
                              "Media/Text/000001a.rtf",      "Media/Text/Notiz.rtf.backup1",
                              "Texte/Brief.txt.backup",      "Texte/Brief.rtf.Kopie1",
                              "Vokabeln/Sprache.wav.Kopie2"};
    for (const QString& name : stale + kept) {
        QDir().mkpath(QFileInfo(user + name).absolutePath());
        Write(user + name, "work");
    }
    // Two jobs still running, each holding its work file as the program's writers do:
    // a booking's safe save (under the work name a save has where the file system
    // gives it no unnamed work file) and a picture's work file, closed but held.
    QFile booking(user + "Training/Cicero.trt.Kq7ZpA");
    ASSERT_TRUE(booking.open(QIODevice::WriteOnly));
    const WorkFileHold bookingHold(booking);
    booking.close();
    QTemporaryFile picture(user + "Data/Temp/Merge-XXXXXX.part");
    ASSERT_TRUE(picture.open());
    const WorkFileHold pictureHold(picture);
    picture.close();

    ClearStaleWorkFiles(dir.filePath("Anwender/anna"));
    for (const QString& name : stale) EXPECT_FALSE(QFile::exists(user + name)) << name.toStdString();
    for (const QString& name : kept) EXPECT_TRUE(QFile::exists(user + name)) << name.toStdString();
    EXPECT_TRUE(QFile::exists(booking.fileName()));
    EXPECT_TRUE(QFile::exists(picture.fileName()));
}

}  // namespace

namespace {

// Jobs run with nobody signed in put their work files in the system's temporary
// folder, which other programs share: only the program's own fixed-name work files in
// that folder itself go, and not the one a running job holds.
TEST(KilledCopy, SystemTempFolderLosesOnlyTheProgramsStaleWorkFiles) {
    QTemporaryDir dir;
    const QString temp = dir.path() + "/";
    const QStringList stale = {"WebDir.tmp.a1B2c3",     "WebFile.tmp.QwErTy",    "WebFile.vt2.Zz09aa",
                               "RecUnit.tmp.abcdef",    "RecMedia.tmp.ABCDEF",   "Merge-MnOpQr.part",
                               "glossa-rec-x1Y2z3.wav"};
    const QStringList kept = {".andere.k3x9.tmp",      ".copy-AbCdEf",          "Liste.trt.AbCdEf",
                              "Register.idx.AbCdEf",   "WebFile.vt2",           "glossa-rec-x1Y2z3.wav.bak",
                              "Ordner/WebFile.tmp.QwErTy"};
    QDir().mkpath(temp + "Ordner");
    for (const QString& name : stale + kept) Write(temp + name, "work");
    QTemporaryFile playing(temp + "glossa-rec-XXXXXX.wav");
    ASSERT_TRUE(playing.open());
    const WorkFileHold hold(playing);
    playing.close();  // closed while it plays, still held

    ClearStaleTempWorkFiles(dir.path());
    for (const QString& name : stale) EXPECT_FALSE(QFile::exists(temp + name)) << name.toStdString();
    for (const QString& name : kept) EXPECT_TRUE(QFile::exists(temp + name)) << name.toStdString();
    EXPECT_TRUE(QFile::exists(playing.fileName()));
}

}  // namespace
