// The picture library's package files: the directory read at start, pictures copied
// into Merge.tmp, and packages whose numbers do not fit their file.
#include "core/files/StartPaths.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/StartTables.h"
#include "core/window/ErrorReport.h"
#include "media/MergeDir.h"
#include "media/PictureFilePatterns.h"
#include "platform/Dialogs.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <sys/stat.h>
#include <vector>

namespace {

struct Report {
    int16_t level;
    int32_t number;
    QString routine, detail;
};
std::vector<Report> gReports;
void Record(int16_t level, int32_t number, const QString& routine, const QString& detail) {
    gReports.push_back({level, number, routine, detail});
}

void AppendLong(QByteArray& out, quint32 value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xFF));
}

struct Pic {
    QByteArray name;
    QByteArray data;
    quint32 width = 4, height = 3;
};

// A package file: count, directory, then the pictures one after the other.
QByteArray Pack(const std::vector<Pic>& pics) {
    QByteArray dir, data;
    quint32 start = 4 + 57 * quint32(pics.size()) + 1;
    for (const Pic& p : pics) {
        QByteArray name = p.name.left(40);
        name.append(QByteArray(40 - name.size(), '\0'));
        dir += name;
        AppendLong(dir, start);
        AppendLong(dir, quint32(p.data.size()));
        dir.append('\x7f');  // the unused byte
        AppendLong(dir, p.width);
        AppendLong(dir, p.height);
        data += p.data;
        start += quint32(p.data.size());
    }
    QByteArray out;
    AppendLong(out, quint32(pics.size()));
    return out + dir + data;
}

// Bytes that differ at every position, so that a copy from the wrong place shows.
QByteArray Bytes(int length, int seed) {
    QByteArray b;
    for (int i = 0; i < length; ++i) b.append(char((i * 7 + seed) & 0xFF));
    return b;
}

// Puts a 32-bit number into a package at an offset.
void Patch(QByteArray& pack, int offset, quint32 value) {
    QByteArray be;
    AppendLong(be, value);
    pack.replace(offset, 4, be);
}

class MergeDirTest : public testing::Test {
protected:
    TestSession session_;
    // The program's library: none read yet, put back after the test.
    ProgramPicturesScope pictures_;
    TempProgramFolder prg{false};
    void SetUp() override {
        session_.User() = gUserTemplate;
        session_.User().TempPath = prg.path() + "Anwender/anna/Data/Temp/";
        gReports.clear();
        ErrorReportSeam::SetListener(&Record);
        DialogSeam::Clear();
    }
    void TearDown() override {
        ErrorReportSeam::SetListener(nullptr);
        DialogSeam::Clear();
    }
    void Write(const QString& file, const QByteArray& bytes) { prg.write("Data/Mrg/" + file, bytes); }
    QByteArray MergeTmp() const { return prg.read("Anwender/anna/Data/Temp/Merge.glossa-work.tmp"); }
};

}  // namespace

TEST_F(MergeDirTest, PackagesAreListedInNameOrderWithoutRegardToCase) {
    Write("Merge_tut.dat", Pack({{"T1", Bytes(10, 1)}}));
    Write("merge_Alpha.DAT", Pack({}));  // n = 0: listed, no entries
    Write("Merge_MEM.dat", Pack({{"M1", Bytes(5, 2)}, {"M2", Bytes(6, 3)}}));
    Write("Merge.dat", Pack({{"X", Bytes(1, 4)}}));      // not a package file
    Write("Other_mem.dat", Pack({{"Y", Bytes(1, 5)}}));  // neither
    LoadMergeDir();
    EXPECT_EQ(ProgramPictures().Packages, "/alpha/mem/tut/");
    ASSERT_EQ(ProgramPictures().Count(), 3);
    EXPECT_EQ(ProgramPictures().Dir[1].Name, "m1");
    EXPECT_EQ(ProgramPictures().Dir[1].Package, "mem");
    EXPECT_EQ(ProgramPictures().Dir[2].Name, "m2");
    EXPECT_EQ(ProgramPictures().Dir[3].Package, "tut");
    EXPECT_EQ(ProgramPictures().Dir[2].Start, 4 + 57 * 2 + 1 + 5);
    EXPECT_EQ(ProgramPictures().Dir[2].Length, 6);
    EXPECT_EQ(ProgramPictures().Dir[2].Width, 4);
    EXPECT_EQ(ProgramPictures().Dir[2].Height, 3);
    EXPECT_TRUE(gReports.empty());
}

// Two files whose names differ only in case are one package: the first in name
// order is read, once, and its pictures are copied from that same file.
TEST_F(MergeDirTest, FilesDifferingOnlyInCaseAreOnePackageReadFromItsFile) {
    const QByteArray upper = Bytes(30, 1), lower = Bytes(30, 2);
    Write("Merge_MEM.dat", Pack({{"M1", upper}}));
    Write("Merge_mem.dat", Pack({{"M1", lower}, {"M2", Bytes(8, 3)}}));
    LoadMergeDir();
    EXPECT_EQ(ProgramPictures().Packages, "/mem/");
    ASSERT_EQ(ProgramPictures().Count(), 1);
    EXPECT_EQ(ProgramPictures().Dir[1].Name, "m1");
    EXPECT_FALSE(MergeFileRead(CurrentSession().User, 1, "", "mem").isEmpty());
    EXPECT_EQ(MergeTmp(), upper);
    EXPECT_FALSE(MergeFileRead(CurrentSession().User, 0, "M1", "mem").isEmpty());
    EXPECT_EQ(MergeTmp(), upper);
    EXPECT_TRUE(MergeFileRead(CurrentSession().User, 0, "M2", "mem").isEmpty());
    EXPECT_TRUE(gReports.empty());
}

TEST_F(MergeDirTest, NamesEndAtTheFirstZeroByteAndCaptionsComeFromTheTables) {
    const QByteArray full40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD";
    ASSERT_EQ(full40.size(), 40);
    Write("Merge_mem.dat", Pack({{full40, Bytes(3, 1)},
                                 {"ANIM0279.WMF", Bytes(3, 2)},
                                 {QByteArray("VC010169.WMF\0XYZ", 16), Bytes(3, 3)}}));
    Write("Merge_tut.dat", Pack({{"vc010169.wmf", Bytes(3, 4)}, {"PEOP0685.WMF", Bytes(3, 5)}}));
    Write("Merge_xyz.dat", Pack({{"ANIM0279.WMF", Bytes(3, 6)}}));
    LoadMergeDir();
    ASSERT_EQ(ProgramPictures().Count(), 6);
    const struct {
        int index;
        const char* name;
        const char* caption;
    } cases[] = {
        {1, "abcdefghijklmnopqrstuvwxyz0123456789abcd", ""},
        {2, "anim0279.wmf", "Afrika: Dromedar"},
        {3, "vc010169.wmf", ""},  // a "tut" name in package "mem"
        {4, "vc010169.wmf", "Berufe: Archivarin"},
        {5, "peop0685.wmf", "Schule: Graduierte (1)"},
        {6, "anim0279.wmf", ""},  // a package without a table
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgramPictures().Dir[c.index].Name, c.name) << c.index;
        EXPECT_EQ(ProgramPictures().Dir[c.index].Caption, QString::fromUtf8(c.caption)) << c.index;
    }
}

TEST_F(MergeDirTest, PicturesAreFoundByNameAndPackageRegardlessOfCase) {
    const QByteArray mem = Bytes(40, 1), tut = Bytes(50, 2), other = Bytes(60, 3);
    Write("Merge_mem.dat", Pack({{"ANIM0048.WMF", Bytes(20, 9)}, {"PEOP1135.WMF", mem}}));
    Write("Merge_tut.dat", Pack({{"PEOP1135.WMF", tut}, {"ANIM0552.WMF", other}}));
    // MergeFileRead reads the directory itself when it has not been read.
    const QString tmp = MergeFileRead(CurrentSession().User, 0, "peop1135.wmf", "MEM");
    EXPECT_EQ(tmp, session_.User().TempPath + "Merge.glossa-work.tmp");
    EXPECT_EQ(MergeTmp(), mem);
    EXPECT_FALSE(MergeFileRead(CurrentSession().User, 0, "Peop1135.Wmf", "Tut").isEmpty());
    EXPECT_EQ(MergeTmp(), tut);
    // An entry number decides the file, whatever package is named with it.
    EXPECT_FALSE(MergeFileRead(CurrentSession().User, 4, "", "mem").isEmpty());
    EXPECT_EQ(MergeTmp(), other);
    // Unknown packages and names give the empty text and no report.
    EXPECT_TRUE(MergeFileRead(CurrentSession().User, 0, "ANIM0552.WMF", "mem").isEmpty());
    EXPECT_TRUE(MergeFileRead(CurrentSession().User, 0, "ANIM0048.WMF", "xyz").isEmpty());
    EXPECT_TRUE(MergeFileRead(CurrentSession().User, 4, "", "xyz").isEmpty());
    EXPECT_TRUE(MergeFileRead(CurrentSession().User, 0, "ANIM0048.WMF", "mem/../mem").isEmpty());
    EXPECT_TRUE(gReports.empty());
    // A number outside the directory is reported silently with the picture's name.
    EXPECT_TRUE(MergeFileRead(CurrentSession().User, 5, "ANIM9999.WMF", "mem").isEmpty());
    ASSERT_EQ(gReports.size(), 1u);
    EXPECT_EQ(gReports[0].level, 2);
    EXPECT_EQ(gReports[0].routine, "modMain.MergeFileRead");
    EXPECT_EQ(gReports[0].detail, "Fehler beim Laden des Bildes ANIM9999.WMF");
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());

    KillMergeTmp(CurrentSession().User);
    EXPECT_FALSE(QFileInfo::exists(tmp));
    KillMergeTmp(CurrentSession().User);  // nothing left to delete
}

TEST_F(MergeDirTest, CopiesExactlyThePicturesBytes) {
    // The last picture ends at the end of the file, so a block of 256 bytes read
    // there would reach past it.
    const int lengths[] = {256, 0, 300, 1, 512, 300};
    std::vector<Pic> pics;
    for (int i = 0; i < int(std::size(lengths)); ++i)
        pics.push_back({"P" + QByteArray::number(i), Bytes(lengths[i], i + 1)});
    Write("Merge_mem.dat", Pack(pics));
    LoadMergeDir();
    for (int i = 0; i < int(std::size(lengths)); ++i) {
        ASSERT_FALSE(MergeFileRead(CurrentSession().User, i + 1, "", "mem").isEmpty()) << i;
        EXPECT_EQ(MergeTmp(), pics[size_t(i)].data) << lengths[i];
    }
    EXPECT_TRUE(gReports.empty());
}

TEST_F(MergeDirTest, MergeTmpReplacesALinkInsteadOfWritingThroughIt) {
    Write("Merge_mem.dat", Pack({{"P", Bytes(30, 1)}}));
    prg.write("outside.txt", "keep");
    QDir().mkpath(session_.User().TempPath);
    ASSERT_TRUE(QFile::link(prg.file("outside.txt"), session_.User().TempPath + "Merge.glossa-work.tmp"));
    ASSERT_FALSE(MergeFileRead(CurrentSession().User, 0, "P", "mem").isEmpty());
    EXPECT_EQ(prg.read("outside.txt"), "keep");
    EXPECT_FALSE(QFileInfo(session_.User().TempPath + "Merge.glossa-work.tmp").isSymLink());
    EXPECT_EQ(MergeTmp(), Bytes(30, 1));
    // No work file is left behind.
    EXPECT_EQ(QDir(session_.User().TempPath).entryList(QDir::Files), QStringList{"Merge.glossa-work.tmp"});
}

TEST_F(MergeDirTest, PackagesWhoseNumbersDoNotFitTheirFileAreRefused) {
    const QByteArray good = Pack({{"A", Bytes(20, 1)}, {"B", Bytes(30, 2)}});
    const int entry2 = 4 + 57;  // offset of the second directory entry
    const struct {
        const char* what;
        std::function<QByteArray()> make;
    } cases[] = {
        {"shorter than its count", [&] { return good.left(3); }},
        {"count beyond the file",
         [&] {
             QByteArray b = good;
             Patch(b, 0, 3);
             return b;
         }},
        {"count of 2^31",
         [&] {
             QByteArray b = good;
             Patch(b, 0, 0x80000000u);
             return b;
         }},
        {"start 0",
         [&] {
             QByteArray b = good;
             Patch(b, entry2 + 40, 0);
             return b;
         }},
        {"range past the end",
         [&] {
             QByteArray b = good;
             Patch(b, entry2 + 44, 31);
             return b;
         }},
        {"start past the end",
         [&] {
             QByteArray b = good;
             Patch(b, entry2 + 40, quint32(good.size()) + 1);
             return b;
         }},
        {"length of 2^31",
         [&] {
             QByteArray b = good;
             Patch(b, entry2 + 44, 0xFFFFFFFFu);
             return b;
         }},
        {"width 0",
         [&] {
             QByteArray b = good;
             Patch(b, entry2 + 49, 0);
             return b;
         }},
        {"height of 2^31",
         [&] {
             QByteArray b = good;
             Patch(b, entry2 + 53, 0x80000000u);
             return b;
         }},
    };
    for (const auto& c : cases) {
        gReports.clear();
        DialogSeam::Clear();
        Write("Merge_a.dat", Pack({{"OK", Bytes(5, 9)}}));  // a good package read before
        Write("Merge_b.dat", c.make());
        DialogSeam::QueueButton(1);  // the message box's OK
        LoadMergeDir();
        EXPECT_EQ(ProgramPictures().Count(), 0) << c.what;
        EXPECT_EQ(ProgramPictures().Packages, "/a/b/") << c.what;
        ASSERT_EQ(gReports.size(), 1u) << c.what;
        EXPECT_EQ(gReports[0].level, 1) << c.what;
        EXPECT_EQ(gReports[0].routine, "modMain.LoadMergeDir");
        EXPECT_EQ(gReports[0].detail, "Fehler beim Lesen des Bilder-Verzeichnisses");
        ASSERT_EQ(DialogSeam::Shown().size(), 1) << c.what;
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Fehler beim Lesen des Bilder-Verzeichnisses")) << c.what;
        // Nothing can be found any more, and the directory is not read again.
        EXPECT_TRUE(MergeFileRead(CurrentSession().User, 0, "OK", "a").isEmpty()) << c.what;
        EXPECT_EQ(gReports.size(), 1u) << c.what;
    }
}

// A count that fits the file but not any real package is refused before the
// directory is read, and a refused package keeps no memory in the library.
TEST_F(MergeDirTest, AnOversizedDirectoryIsRefusedAndReleased) {
    for (const quint32 count : {200000u, 60000u}) {
        SCOPED_TRACE(count);
        // A good first entry, then entries of zeros: within the bound the package is
        // refused at its second entry.
        QByteArray huge(4 + qsizetype(count) * 57, '\0');
        huge.replace(0, 4 + 57, Pack({{"A", Bytes(20, 1)}}).left(4 + 57));
        Patch(huge, 0, count);
        Write("Merge_a.dat", Pack({{"OK", Bytes(5, 9)}}));
        Write("Merge_b.dat", huge);
        gReports.clear();
        DialogSeam::Clear();
        DialogSeam::QueueButton(1);
        LoadMergeDir();
        EXPECT_EQ(ProgramPictures().Count(), 0);
        ASSERT_EQ(gReports.size(), 1u);
        EXPECT_LE(ProgramPictures().Dir.capacity(), 2u);
    }
    Write("Merge_b.dat", Pack({{"B", Bytes(5, 3)}}));
    LoadMergeDir();
    EXPECT_EQ(ProgramPictures().Count(), 2);
    EXPECT_EQ(MergeFileRead(CurrentSession().User, 0, "B", "b").isEmpty(), false);
}

TEST_F(MergeDirTest, OnlyRegularFilesAreReadAndAMissingFolderLeavesAnEmptyLibrary) {
    LoadMergeDir();  // no Data/Mrg/ at all
    EXPECT_EQ(ProgramPictures().Packages, "/");
    EXPECT_EQ(ProgramPictures().Count(), 0);

    Write("Merge_mem.dat", Pack({{"P", Bytes(8, 1)}}));
    ASSERT_EQ(::mkfifo(QFile::encodeName(prg.file("Data/Mrg/Merge_pipe.dat")).constData(), 0600), 0);
    QDir().mkpath(prg.file("Data/Mrg/Merge_dir.dat"));
    LoadMergeDir();
    EXPECT_EQ(ProgramPictures().Packages, "/mem/");
    EXPECT_EQ(ProgramPictures().Count(), 1);
    EXPECT_TRUE(gReports.empty());
}

TEST(PictureFilePatternsTest, PictureKindWithoutMetafilesAndWithPng) {
    EXPECT_EQ(PictureFilePatterns(), "*.bmp;*.jpg;*.png;*.gif;*.ico");
}
