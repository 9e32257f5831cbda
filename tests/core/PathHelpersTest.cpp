#include "core/files/PathHelpers.h"

#include "support/HostileFiles.h"
#include "training/services/Lesson.h"
#include "support/TestLesson.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// ---- Texts only ----

TEST(PathTexts, FolderNameAndExtension) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* ext;
    };
    const Case cases[] = {
        {"C:\\a\\", "C:\\a", "", ""},
        {"abc", "", "abc", ""},
        {"a/b\\c", "a/b", "c", ""},
        {"a.b\\c", "a.b", "c", ""},  // a separator after the "." : no extension
        {"x.tar.gz", "", "x.tar.gz", "gz"},
        {"/home/u/Lesson.tru", "/home/u", "Lesson.tru", "tru"},
        {"Latein\\pic\\a.BMP", "Latein\\pic", "a.BMP", "BMP"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPathFolder(c.path), QString(c.folder)) << c.path;
        EXPECT_EQ(GetPathFileName(c.path), QString(c.name)) << c.path;
        EXPECT_EQ(GetFileExt(c.path), QString(c.ext)) << c.path;
    }
}

TEST(PathTexts, SplitPathAndLastPart) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* last;
    };
    const Case cases[] = {
        {"C:\\Texte\\Latein\\", "C:\\Texte\\Latein\\", "", "Latein"},
        {"C:\\Texte\\Latein", "C:\\Texte\\", "Latein", "Latein"},
        {"\\", "\\", "", ""},
        {"", "", "", ""},
        {"Latein", "", "Latein", "Latein"},
        // The backslash decides where a path has one: "a/b" is part of the name.
        {"x\\a/b", "x\\", "a/b", "a/b"},
        // A Linux path (no backslash at all) splits at its last "/".
        {"/home/u/Vokabeln/Latein/", "/home/u/Vokabeln/Latein/", "", "Latein"},
        {"/home/u/Lesson.tru", "/home/u/", "Lesson.tru", "Lesson.tru"},
        // A Linux folder global with a stored part appended.
        {"/home/u/Vokabeln/Latein\\Cicero.vt2", "/home/u/Vokabeln/Latein\\", "Cicero.vt2", "Cicero.vt2"},
    };
    for (const Case& c : cases) {
        QString folder = "old", name = "old";
        SplitPath(c.path, folder, name);
        EXPECT_EQ(folder, QString(c.folder)) << c.path;
        EXPECT_EQ(name, QString(c.name)) << c.path;
        EXPECT_EQ(GetLastPathPart(c.path), QString(c.last)) << c.path;
    }
}

TEST(PathTexts, AddBackslashKeepsTheStyle) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Latein", "Latein\\"},
        {"C:\\x\\", "C:\\x\\"},
        {"C:\\x/", "C:\\x/"},
        {"/home/u", "/home/u/"},
        {"Texte/Latein", "Texte/Latein/"},
        {"C:\\x", "C:\\x\\"},
    };
    for (const auto& [in, want] : cases) {
        QString p = in;
        AddBackslash(p);
        EXPECT_EQ(p, QString(want)) << in;
    }
}

TEST(PathTexts, JoinPath) {
    struct Case {
        const char* folder;
        const char* name;
        const char* want;
    };
    const Case cases[] = {
        {"C:\\Data\\", "\\x.txt", "C:\\Data\\x.txt"},
        {"C:\\Data", "D:\\y.txt", "D:\\y.txt"},
        {"C:\\Data", "\\\\srv\\y.txt", "\\\\srv\\y.txt"},
        {"", "x", "x"},
        {"C:\\Data", "", "C:\\Data"},
        {"C:\\Data", "x.txt", "C:\\Data\\x.txt"},
        {"C:\\Data\\\\", "x.txt", "C:\\Data\\\\x.txt"},  // only one separator is removed
        {"Latein", "pic\\a.bmp", "Latein\\pic\\a.bmp"},
        // A Linux folder stays a Linux path; a stored name keeps its inner "\".
        {"/home/u/Media/", "\\pic\\a.bmp", "/home/u/Media/pic\\a.bmp"},
        {"/home/u/Media", "a.bmp", "/home/u/Media/a.bmp"},
        {"C:\\Data", "/home/u/a.bmp", "/home/u/a.bmp"},  // a Linux full path
        // Two backslashes inside a name are a doubled separator, not a network path.
        {"/m/", "Bilder\\\\a.bmp", "/m/Bilder\\\\a.bmp"},
    };
    for (const Case& c : cases) EXPECT_EQ(JoinPath(c.folder, c.name), QString(c.want)) << c.folder << " + " << c.name;
}

TEST(PathTexts, CleanFolderPath) {
    struct Case {
        const char* text;
        bool colon;
        const char* want;
    };
    const Case cases[] = {
        {" Latein?<>\\\\ ", false, "Latein\\"},
        {"C:\\x", false, "C\\x\\"},
        {"C:\\x", true, "C:\\x\\"},
        {"\\\\", false, ""},
        {"a*b*", false, "ab\\"},
        {"*ab", false, "*ab\\"},
        {"*", false, "*"},
        {"", false, ""},
        {"**", false, "*"},
        {"'Bil|der\"", false, "Bilder\\"},
        {"/home/u/Medien/", true, "/home/u/Medien/"},
        {"Texte/Latein", false, "Texte/Latein/"},
        {"a\\?", false, "a\\"},  // a separator uncovered at the end is not doubled
    };
    for (const Case& c : cases) EXPECT_EQ(CleanFolderPath(c.text, c.colon), QString(c.want)) << c.text;
}

// ---- The file system ----

class PathFiles : public testing::Test {
protected:
    TestLesson lesson;
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        root_ = tmp_.path() + '/';
    }
    void touch(const QString& relative) const {
        const QString full = root_ + relative;
        QDir().mkpath(QFileInfo(full).path());
        QFile f(full);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    bool exists(const QString& relative) const { return QFileInfo::exists(root_ + relative); }
    bool isDir(const QString& relative) const { return QFileInfo(root_ + relative).isDir(); }
    QStringList entries(const QString& relative) const {
        return QDir(root_ + relative).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir tmp_;
    QString root_;  // ends in "/"
};

TEST_F(PathFiles, FileAndDirExists) {
    touch("Media/Bild.bmp");
    EXPECT_TRUE(FileExists(root_ + "Media/Bild.bmp"));
    EXPECT_TRUE(FileExists(root_ + "media\\BILD.bmp"));  // stored form, other case
    EXPECT_FALSE(FileExists(root_ + "Media"));           // a folder is not a file
    EXPECT_FALSE(FileExists(root_ + "Media/fehlt.bmp"));
    EXPECT_FALSE(FileExists(""));

    EXPECT_TRUE(DirExists(root_ + "Media"));
    EXPECT_TRUE(DirExists(root_ + "MEDIA\\"));
    EXPECT_TRUE(DirExists(root_ + "Media/Bild.bmp"));  // the listing includes files
    EXPECT_FALSE(DirExists(root_ + "Fehlt"));
    EXPECT_FALSE(DirExists(""));
}

// Only regular files exist for the program, and they are tested without being
// opened: opening a pipe would wait for a writer.
TEST_F(PathFiles, PipesAndDevicesAreNoFiles) {
    ASSERT_TRUE(MakePipe(root_ + "Data/DemoPackDat-A.dat"));
    touch("Pic/Echt.bmp");
    ASSERT_TRUE(QFile::link("/dev/zero", root_ + "Pic/FontMap-Null.rtf"));
    ASSERT_TRUE(QFile::link(root_ + "Pic/Echt.bmp", root_ + "Pic/Verweis.bmp"));
    bool pipe = true;
    EXPECT_TRUE(FinishesWithoutWaitingOn(root_ + "Data/DemoPackDat-A.dat",
                                         [&] { pipe = FileExists(root_ + "Data/DemoPackDat-A.dat"); }));
    EXPECT_FALSE(pipe);
    EXPECT_FALSE(FileExists(root_ + "Pic/FontMap-Null.rtf"));
    EXPECT_TRUE(FileExists(root_ + "Pic/Verweis.bmp"));  // a link to a file is that file
}

// Copying over an existing file goes through a work file: a copy that cannot be
// made leaves the old file whole.
TEST_F(PathFiles, CopyFileReplacingKeepsTheOldFileOnFailure) {
    QDir().mkpath(root_ + "a");
    {
        QFile f(root_ + "a/ziel.vt2");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
        QFile g(root_ + "a/quelle.vt2");
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("neu");
    }
    QDir().mkpath(root_ + "a/ordner.vt2");  // no file: cannot be copied
    EXPECT_FALSE(CopyFileReplacing(root_ + "a/ordner.vt2", root_ + "a/ziel.vt2"));
    EXPECT_TRUE(CopyFileReplacing(root_ + "a/quelle.vt2", root_ + "a/neu.vt2"));
    EXPECT_TRUE(CopyFileReplacing(root_ + "a/quelle.vt2", root_ + "a/ziel.vt2"));
    QFile f(root_ + "a/ziel.vt2");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "neu");
    EXPECT_EQ(entries("a"), QStringList({"neu.vt2", "ordner.vt2", "quelle.vt2", "ziel.vt2"}));  // no work file left
}

TEST_F(PathFiles, MakeDirMakesOneLevel) {
    touch("Media/x");
    MakeDir(root_ + "media\\Neu");  // the existing folder of another case is used
    EXPECT_TRUE(isDir("Media/Neu"));
    EXPECT_FALSE(exists("media"));
    MakeDir(root_ + "a/b");  // the parent is missing: ignored
    EXPECT_FALSE(exists("a"));
    MakeDir(root_ + "Media/Neu");  // exists already: ignored
    EXPECT_TRUE(isDir("Media/Neu"));
}

TEST_F(PathFiles, CreateFolderPathMakesEveryLevel) {
    touch("Anwender/x");
    CreateFolderPath(root_ + "anwender\\Hans\\Training\\Neu", false);
    EXPECT_TRUE(isDir("Anwender/Hans/Training/Neu"));
    EXPECT_FALSE(exists("anwender"));

    CreateFolderPath(root_ + "Anwender/Eva/Training/Lektion.tru", true);  // the file name is cut off
    EXPECT_TRUE(isDir("Anwender/Eva/Training"));
    EXPECT_FALSE(exists("Anwender/Eva/Training/Lektion.tru"));

    CreateFolderPath(root_ + "Tief/", false);
    EXPECT_TRUE(isDir("Tief"));
}

TEST_F(PathFiles, CreateFolderPathNeedsAFullLocalPath) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root_));
    CreateFolderPath("Relativ\\Ordner", false);         // not a full path
    CreateFolderPath("C:\\Daten\\Neu", false);          // a drive on another system: its levels
    CreateFolderPath("\\\\server\\share\\Neu", false);  // a network path
    CreateFolderPath("//server/share/Neu", false);
    CreateFolderPath("\\GlossaOhneLaufwerk\\Neu", false);  // a drive's root folder, but which drive?
    QDir::setCurrent(before);
    EXPECT_TRUE(entries("").isEmpty()) << entries("").join(", ").toStdString();
    EXPECT_FALSE(QFileInfo::exists("/server"));
    EXPECT_FALSE(QFileInfo::exists("/GlossaOhneLaufwerk"));
}

TEST_F(PathFiles, KillFile) {
    touch("Training/a.tru");
    touch("Training/B.tru");
    touch("Training/s*.tru");
    EXPECT_FALSE(KillFile(root_ + "Training/a.tru"));
    EXPECT_FALSE(exists("Training/a.tru"));
    EXPECT_FALSE(KillFile(root_ + "training\\b.TRU"));  // stored form, other case
    EXPECT_FALSE(exists("Training/B.tru"));
    EXPECT_TRUE(KillFile(root_ + "Training/s*.tru"));  // refused
    EXPECT_TRUE(exists("Training/s*.tru"));
    EXPECT_TRUE(KillFile(root_ + "Training/fehlt.tru"));
    EXPECT_TRUE(KillFile(root_ + "Training"));  // a folder is not deleted
    EXPECT_TRUE(isDir("Training"));
    EXPECT_TRUE(KillFile(""));
}

TEST_F(PathFiles, KillUnitFile) {
    touch("Training/Lektion.tru");
    lesson->UnitFile = root_ + "Training/*";
    KillUnitFile(*lesson);
    EXPECT_TRUE(exists("Training/Lektion.tru"));
    lesson->UnitFile = root_ + "Training\\Lektion.tru";
    KillUnitFile(*lesson);
    EXPECT_FALSE(exists("Training/Lektion.tru"));
    lesson->UnitFile.clear();
    KillUnitFile(*lesson);  // nothing set: nothing happens
}

TEST_F(PathFiles, MakeUniqueFileNameSteps) {
    struct Case {
        std::vector<const char*> present;
        const char* name;
        const char* want;
    };
    const Case cases[] = {
        {{"abc.wav", "abc_001.wav"}, "abc.wav", "abc_002.wav"},
        {{"Lesson.txt"}, "Lesson.txt", "Lesson_001.txt"},  // the head keeps its case
        {{}, "Lesson.txt", "Lesson.txt"},
        {{"000123aa.wav"}, "000123a*.wav", "000123ab.wav"},
        {{}, "000123a*x.wav", "000123aa.wav"},  // what stands after the "*" is dropped
        {{"note_9.txt"}, "note_9.txt", "note_10.txt"},
        {{"k_z.txt"}, "k_z.txt", "k_aa.txt"},
        {{"k_az.txt"}, "k_az.txt", "k_ba.txt"},
        {{"n_999.txt"}, "n_999.txt", "n_1000.txt"},
        {{}, "N_AB.txt", "N_ab.txt"},  // the counter is lower-cased
        {{"x_.txt", "x_0000.txt"}, "x_.txt", "x_0001.txt"},
        {{"ABC.WAV"}, "abc.wav", "abc_001.wav"},  // names differing in case collide
        {{"a.b.c"}, "a.b.c", "a_001.b.c"},        // the extension begins at the first "."
        {{"p_).txt"}, "p_).txt", "p_+.txt"},      // "*" cannot stand in a name
        {{"p_[.txt"}, "p_[.txt", "p_].txt"},      // nor "\"
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const char* p : c.present) {
            QFile f(dir.path() + '/' + p);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << p;
        }
        QString folder = dir.path();
        EXPECT_EQ(MakeUniqueFileName(folder, c.name), QString(c.want)) << c.name;
    }
}

TEST_F(PathFiles, MakeUniqueFileNameLettersRunOut) {
    for (char l = 'a'; l <= 'z'; ++l) touch(QString("M/7") + l + ".wav");
    QString folder = root_ + "M";
    EXPECT_EQ(MakeUniqueFileName(folder, "7*.wav"), "7z001.wav");
    for (int n = 1; n <= 999; ++n) touch(QString("M/7z%1.wav").arg(n, 3, 10, QChar('0')));
    EXPECT_EQ(MakeUniqueFileName(folder, "7*.wav"), "");
    EXPECT_EQ(MakeUniqueFileName(folder, "8*.wav"), "8a.wav");
}

TEST_F(PathFiles, MakeUniqueFileNameWithoutExtension) {
    // Counted and lettered candidates stand for themselves with any extension.
    touch("M/Notiz");
    touch("M/Notiz_001.txt");
    touch("M/Bilda.bmp");
    QString folder = root_ + "M";
    EXPECT_EQ(MakeUniqueFileName(folder, "Neu"), "Neu");
    EXPECT_EQ(MakeUniqueFileName(folder, "Notiz"), "Notiz_002");
    EXPECT_EQ(MakeUniqueFileName(folder, "Bild*"), "Bildb");
}

TEST_F(PathFiles, MakeUniqueFileNameFolder) {
    // A missing folder is created, and one trailing separator leaves the caller's text.
    QString folder = root_ + "Media\\Latein\\";
    EXPECT_EQ(MakeUniqueFileName(folder, "x.wav"), "x.wav");
    EXPECT_EQ(folder, root_ + "Media\\Latein");
    EXPECT_TRUE(isDir("Media/Latein"));

    QString empty;
    EXPECT_EQ(MakeUniqueFileName(empty, "x.wav"), "");
    // A name must stay one element of the folder.
    for (const char* bad : {"", "..", "a\\b.wav", "../x.wav", "C:x.wav", "a.*"}) {
        QString f = root_ + "Media";
        EXPECT_EQ(MakeUniqueFileName(f, bad), "") << bad;
    }
}

}  // namespace
