// A file copy killed at any moment leaves the old or the new file and a work file
// beside it; clearing the stale work files removes those of killed copies and
// leaves the one a running copy holds. The same holds for the work files of the
// program's other jobs.
#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "platform/SaveWorkFile.h"
#include "platform/WorkFileHold.h"
#include "platform/WorkFileName.h"
#include "support/KillChild.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <functional>
#include <random>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The work files in a folder, by the program's form of their names.
QStringList WorkFiles(const QString& folder) {
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (IsWorkFileName(name)) names << name;
    return names;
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
        RunChildKilledAfter(
            [&] {
                for (;;) CopyFileReplacing(source, target);
            },
            useconds_t(gen() % 20000));
        const QByteArray now = Read(target);
        ASSERT_TRUE(now == old || now == fresh) << "round " << round << ": " << now.size() << " bytes";
    }

    // A copy still running holds its work file locked.
    const QString running = NewWorkFileName(target);
    Write(running, "running");
    QFile held(running);
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX), 0);
    // Names that only look alike are not work files.
    Write(folder + "/.copy-notes.txt", "mine");
    Write(folder + "/.copy-ABCDEF", "mine");

    ClearStaleWorkFiles(dir.path());
    EXPECT_EQ(WorkFiles(folder), QStringList{QFileInfo(running).fileName()});
    EXPECT_TRUE(QFile::exists(folder + "/.copy-notes.txt"));
    EXPECT_TRUE(QFile::exists(folder + "/.copy-ABCDEF"));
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
        ".Neu1.vt2.0123abcd.new.glossa-work",
        ".Neu1.vt2.0123abcd.new.glossa-work-wal",
        ".Neu1.vt2.0123abcd.new.glossa-work-shm",
        "..Neu1.vt2.0123abcd.new.glossa-work.89abcdef.new.glossa-work",
        "..Neu1.vt2.0123abcd.new.glossa-work.89abcdef.new.glossa-work-journal",
        ".Cicero.vt2.00ff00ff.compact.glossa-work-journal",  // its work file already gone
        ".Ovid.vt2.deadbeef.new.glossa-work",
    };
    // Names without the program's mark, or whose code is no code of its own (a sign,
    // a blank, capitals or a prefix a loose number reading would let pass).
    const QStringList kept = {"Cicero.vt2",
                              "notes.new",
                              ".notes.new",
                              ".Neu1.vt2.0123abcd.new",
                              ".Neu1.vt2.0123abcd.new-journal",
                              ".Ovid.vt2.NOTHEX00.new.glossa-work",
                              ".Ovid.vt2.+123abcd.new.glossa-work",
                              ".Ovid.vt2. 123abcd.new.glossa-work",
                              ".Ovid.vt2.0x23abcd.new.glossa-work",
                              ".Ovid.vt2.0123ABCD.new.glossa-work",
                              ".x.0123abcd.newer.glossa-work",
                              ".x.0123abcd.new.glossa-work.bak"};
    for (const QString& name : stale) Write(folder + "/" + name, name.endsWith("journal") ? QByteArray() : "work");
    for (const QString& name : kept) Write(folder + "/" + name, "mine");

    ClearStaleWorkFiles(dir.path());
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList want = kept;
    left.sort();
    want.sort();
    EXPECT_EQ(left, want);
}

// Every writer of the program killed before its move into place leaves a work file
// of the program's own form beside its target: a settings or user file, an index, a
// learner's list, a media text or sound, a download, a picture, a copy. All of them go
// at the next start or sign-in, nested in any folder; the work files that running
// jobs hold stay, and so does every name of a learner's own that only looks alike,
// whatever folder it lies in.
TEST(KilledCopy, WorkFilesOfEveryKilledJobGoAndTheLearnersLookAlikesStay) {
    QTemporaryDir dir;
    const QString user = dir.filePath("Anwender/anna/");
    const auto target = [&](const char* name) {
        QDir().mkpath(QFileInfo(user + name).absolutePath());
        return user + name;
    };
    // Each job in a child process that ends before it commits, as a kill leaves it.
    const struct {
        const char* job;
        const char* target;
        std::function<void(const QString&)> startAndDie;
    } jobs[] = {
        {"settings save", "Data/Def/OptWin.dat",
         [](const QString& t) {
             SeqWriter w;
             w.Open(t);
             w.Header();
             ::_exit(0);
         }},
        {"user file save", "Data/User.dat",
         [](const QString& t) {
             SeqWriter w;
             w.Open(t);
             ::_exit(0);
         }},
        {"index", "Data/Idx/Latein-Deutsch.idx",
         [](const QString& t) {
             SaveWorkFile f(t);
             if (f.open(QIODevice::WriteOnly)) f.write("index");
             f.flush();
             ::_exit(0);
         }},
        {"learner's list", "Training/Lat-Cic.trt",
         [](const QString& t) {
             SaveWorkFile f(t);
             if (f.open(QIODevice::WriteOnly)) f.write("list");
             f.flush();
             ::_exit(0);
         }},
        {"media text", "Media/Latein/Notiz.rtf",
         [](const QString& t) {
             SaveWorkFile f(t);
             if (f.open(QIODevice::WriteOnly)) f.write("{\\rtf1}");
             f.flush();
             ::_exit(0);
         }},
        {"recording", "Data/Temp/RecMedia.tmp",
         [](const QString& t) {
             SaveWorkFile f(t);
             if (f.open(QIODevice::WriteOnly)) f.write("RIFF");
             f.flush();
             ::_exit(0);
         }},
        {"download", "Data/Temp/WebFile.vt2",
         [](const QString& t) {
             SaveWorkFile f(t);
             if (f.open(QIODevice::WriteOnly)) f.write("SQLite");
             f.flush();
             ::_exit(0);
         }},
        {"picture", "Data/Temp/Merge",
         [](const QString& t) {
             QTemporaryFile f(WorkFileTemplate(t));
             if (f.open()) f.write("picture");
             f.close();
             (void)f.fileName();  // named now, as before its move into place
             ::_exit(0);
         }},
    };
    QStringList left;
    for (const auto& j : jobs) {
        SCOPED_TRACE(j.job);
        const QString t = target(j.target);
        const QString folder = QFileInfo(t).absolutePath();
        const QStringList before = WorkFiles(folder);
        RunChildKilledAfter([&] { j.startAndDie(t); }, 0, {}, false);
        const QStringList after = WorkFiles(folder);
        ASSERT_EQ(after.size(), before.size() + 1) << "the job left no work file";
        for (const QString& name : after)
            if (!before.contains(name)) left << folder + "/" + name;
    }
    // The learner's own files of such names stay, in every folder.
    const QStringList kept = {
        "Training/Lat-Cic.trt.backup",   "Data/Idx/Latein-Deutsch.idx.backup", "Media/Latein/Notiz.rtf.backup",
        "Media/Aussprache.wav.kopie1",   "Texte/Media/Brief.txt.sicher",       "Media/Brief.txt.sicher",
        "Data/Temp/WebFile.vt2.QwErTy",  "Data/Temp/Merge-MnOpQr.part",        "Data/Def/.OptWin.dat.k3x9.tmp",
        "Data/.Notiz.txt.abcdef.glossa", "Data/Notiz.txt.abcdef.glossa-work",  "Data/.Notiz.glossa-work"};
    for (const QString& name : kept) Write(target(name.toUtf8().constData()), "mine");
    // Two jobs still running, each holding its work file as the program's writers do.
    SaveWorkFile booking(target("Training/Cicero.trt"));
    ASSERT_TRUE(booking.open(QIODevice::WriteOnly));
    QTemporaryFile picture(WorkFileTemplate(target("Data/Temp/Merge")));
    ASSERT_TRUE(picture.open());
    const WorkFileHold pictureHold(picture);
    picture.close();
    const QString pictureName = picture.fileName();

    ClearStaleWorkFiles(dir.filePath("Anwender/anna"));
    for (const QString& path : left) EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    for (const QString& name : kept) EXPECT_TRUE(QFile::exists(user + name)) << name.toStdString();
    EXPECT_EQ(WorkFiles(user + "Training"), QStringList{QFileInfo(booking.fileName()).fileName()});
    EXPECT_TRUE(QFile::exists(pictureName));
    // The running save still ends whole.
    booking.write("list");
    ASSERT_TRUE(booking.commit());
    EXPECT_EQ(Read(user + "Training/Cicero.trt"), "list");
    EXPECT_TRUE(WorkFiles(user + "Training").isEmpty());
}

// Jobs run with nobody signed in put their work files in the system's temporary
// folder, which other programs share: only the program's own work files and its
// player's copies of recordings in that folder itself go, and not the one a running
// job holds.
TEST(KilledCopy, SystemTempFolderLosesOnlyTheProgramsStaleWorkFiles) {
    QTemporaryDir dir;
    const QString temp = dir.path() + "/";
    const QStringList stale = {QFileInfo(NewWorkFileName(temp + "WebDir.tmp")).fileName(),
                               QFileInfo(NewWorkFileName(temp + "RecUnit.tmp")).fileName(),
                               QFileInfo(NewWorkFileName(temp + "Merge")).fileName(), "glossa-rec-x1Y2z3.glossa-work.wav"};
    const QStringList kept = {".andere.k3x9.tmp",
                              ".copy-AbCdEf",
                              "Liste.trt.AbCdEf",
                              "WebFile.vt2.Zz09aa",
                              "WebFile.vt2",
                              "glossa-rec-x1Y2z3.glossa-work.wav.bak",
                              "glossa-rec-x1Y2z3.wav",  // a recording without the mark
                              "Aufnahme.glossa-work.wav",
                              "Ordner/" + QFileInfo(NewWorkFileName(temp + "WebFile.tmp")).fileName()};
    QDir().mkpath(temp + "Ordner");
    for (const QString& name : stale + kept) Write(temp + name, "work");
    QTemporaryFile playing(PlayCopyTemplate(dir.path()));
    ASSERT_TRUE(playing.open());
    const WorkFileHold hold(playing);
    playing.close();  // closed while it plays, still held

    ClearStaleTempWorkFiles(dir.path());
    for (const QString& name : stale) EXPECT_FALSE(QFile::exists(temp + name)) << name.toStdString();
    for (const QString& name : kept) EXPECT_TRUE(QFile::exists(temp + name)) << name.toStdString();
    EXPECT_TRUE(QFile::exists(playing.fileName()));
}

}  // namespace
