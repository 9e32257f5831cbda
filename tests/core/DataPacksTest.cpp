#include "core/files/DataPacks.h"

#include "core/text/BigEndian.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "support/ErrorOf.h"
#include "support/HostileFiles.h"
#include "support/TempProgramFolder.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const char* const kFailure = "Fehler in modMain.InstallDataPackUnpack!";

void PutNumber(QByteArray& b, int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
}

class Packs : public testing::Test {
protected:
    void Drop(const QByteArray& pack) { prg_.write("Data/DemoPackDat-A.dat", pack); }
    bool PackLeft() const { return QFile::exists(prg_.file("Data/DemoPackDat-A.dat")); }
    bool PackSetAside() const { return QFile::exists(prg_.file("Data/DemoPackDat-A.dat.abgelehnt")); }
    // Every file of the program folder except the pack, relative.
    QStringList Files() const {
        QStringList out;
        QDirIterator it(prg_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = QDir(prg_.path()).relativeFilePath(it.next());
            if (f != "Data/DemoPackDat-A.dat" && f != "Data/DemoPackDat-A.dat.abgelehnt") out << f;
        }
        out.sort();
        return out;
    }
    void ExpectFailure() {
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_EQ(DialogSeam::Shown()[0].text, kFailure);
        EXPECT_EQ(DialogSeam::Shown()[0].icon, 0);
    }
    // Refused for its content: kept under another name, so it is not tried again.
    void ExpectRefused() {
        ExpectFailure();
        EXPECT_FALSE(PackLeft());
        EXPECT_TRUE(PackSetAside());
    }
    TempProgramFolder prg_{false};
};

}  // namespace

TEST(Str4ToLongBE, ReadsBigEndianBytes) {
    EXPECT_EQ(Str4ToLongBE(DecodeCp1252(QByteArray("\0\0\1\0", 4))), 256);
    EXPECT_EQ(Str4ToLongBE(""), 0);
    EXPECT_EQ(Str4ToLongBE(DecodeCp1252(QByteArray("\1\2", 2))), 0x01020000);
    EXPECT_EQ(Str4ToLongBE(DecodeCp1252(QByteArray("\x7F\xFF\xFF\xFF", 4))), 0x7FFFFFFF);
    EXPECT_EQ(ErrorOf([] { Str4ToLongBE(DecodeCp1252(QByteArray("\x80\0\0\0", 4))); }), errOverflow);
    EXPECT_EQ(Str4ToLongBE(DecodeCp1252(QByteArray("\x01\x81\x8D\x9D", 4))), 0x01818D9D);  // the unused codes too
}

TEST_F(Packs, UnpacksEveryFileAndDeletesThePack) {
    QDir().mkpath(prg_.file("Data"));
    Drop(BuildDataPack({{"Data\\Cfg\\Neu.dat", "20000,20033\r\n"},
                        {"Vokabeln/Latein/Caesar.vt2", QByteArray(300, 'v')},
                        {"Data\\Leer.txt", QByteArray()}}));
    InstallDataPacks();
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_FALSE(PackLeft());
    EXPECT_EQ(Files(), QStringList({"Data/Cfg/Neu.dat", "Data/Leer.txt", "Vokabeln/Latein/Caesar.vt2"}));
    EXPECT_EQ(prg_.read("Vokabeln/Latein/Caesar.vt2"), QByteArray(300, 'v'));
    EXPECT_EQ(prg_.read("Data/Leer.txt"), QByteArray());
}

TEST_F(Packs, ExistingTargetsFollowTheVersionRule) {
    prg_.write("Data/Def/Alt.dat", "20000,20030\r\nalt\r\n");
    prg_.write("Data/Def/Neu.dat", "20000,20033\r\nbleibt\r\n");
    prg_.write("Data/Def/Fest.dat", "bleibt auch");
    Drop(BuildDataPack({{"Data\\Def\\Alt.dat", "20000,20033\r\nneu\r\n", 20033},
                        {"Data\\Def\\Neu.dat", "20000,20033\r\nneu\r\n", 20033},
                        {"Data\\Def\\Fest.dat", "neu", 0}}));
    InstallDataPacks();
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(prg_.read("Data/Def/Alt.dat"), "20000,20033\r\nneu\r\n");
    EXPECT_EQ(prg_.read("Data/Def/Neu.dat"), "20000,20033\r\nbleibt\r\n");
    EXPECT_EQ(prg_.read("Data/Def/Fest.dat"), "bleibt auch");
    EXPECT_FALSE(PackLeft());
}

TEST_F(Packs, HostilePacksAreRefusedWholeAndWriteNothing) {
    const QByteArray good = BuildDataPack({{"Data\\Gut.txt", "gut"}, {"Data\\Auch.txt", "auch"}});
    struct Case {
        const char* what;
        QByteArray pack;
    };
    auto withName = [](const QString& bad) { return BuildDataPack({{"Data\\Gut.txt", "gut"}, {bad, "böse"}}); };
    auto patched = [&](int at, uint32_t v) {
        QByteArray b = good;
        PutNumber(b, at, v);
        return b;
    };
    const int entry2 = 32 + (32 + 13);  // second directory entry (names of 12 and 13 bytes)
    QByteArray longName = good;
    PutNumber(longName, 32 + 12, 200);
    const Case cases[] = {
        {"parent folder", withName("..\\..\\boese.txt")},
        {"parent inside", withName("Data\\..\\..\\boese.txt")},
        {"absolute", withName("/tmp/boese.txt")},
        {"absolute backslash", withName("\\boese.txt")},
        {"drive", withName("C:\\boese.txt")},
        {"star", withName("Data\\*.txt")},
        {"nul", withName(QString("Data\\a") + QChar(0) + "b")},
        {"N = 0", patched(12, 0)},
        {"N = 513", patched(12, 513)},
        {"count past 2^31", patched(12, 0x80000001u)},
        {"directory size not N x S", patched(24, 44)},
        {"directory past the end", patched(20, 5000)},
        {"data past the end", patched(entry2 + 8, 5000)},
        {"data start past the end", patched(entry2 + 4, 5000)},
        {"name past its entry", longName},
        {"truncated", good.left(good.size() - 3)},
        {"head only", good.left(20)},
        {"overlapping data", patched(entry2 + 4, uint32_t(good.size() - 5))},
        {"data inside the directory", patched(entry2 + 4, 40)},
        {"data inside the head", patched(entry2 + 4, 1)},
    };
    for (const Case& c : cases) {
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        Drop(c.pack);
        InstallDataPackUnpack(prg_.file("Data/DemoPackDat-A.dat"));
        ExpectRefused();
        EXPECT_EQ(Files(), QStringList()) << c.what;
        EXPECT_FALSE(QFile::exists(prg_.file("../boese.txt"))) << c.what;
    }
}

TEST_F(Packs, TargetWithoutReadableHeaderRefusesThePack) {
    prg_.write("Data/Def/Kaputt.dat", "");
    Drop(BuildDataPack({{"Data\\Def\\Neu.dat", "neu"}, {"Data\\Def\\Kaputt.dat", "20000,20033\r\n", 20033}}));
    DialogSeam::QueueButton(vbOK);
    InstallDataPacks();
    ExpectRefused();
    EXPECT_FALSE(QFile::exists(prg_.file("Data/Def/Neu.dat")));
}

TEST_F(Packs, LinkOutOfTheProgramFolderIsRefused) {
    QTemporaryDir outside;
    QDir().mkpath(prg_.file("Data"));
    ASSERT_TRUE(QFile::link(outside.path(), prg_.file("Data/Aussen")));
    Drop(BuildDataPack({{"Data\\Aussen\\boese.txt", "böse"}}));
    DialogSeam::QueueButton(vbOK);
    InstallDataPacks();
    ExpectRefused();
    EXPECT_FALSE(QFile::exists(outside.path() + "/boese.txt"));
}

// Many entries naming one range would write the pack's data many times over.
TEST_F(Packs, EntriesSharingOneRangeAreRefused) {
    QList<DataPackItem> items;
    for (int i = 0; i < 200; ++i) items.append({QString("Data/Viel/%1.txt").arg(i), QByteArray(1000, 'x')});
    QByteArray pack = BuildDataPack(items);
    // Every entry's data range becomes the first entry's.
    const int entrySize = 32 + int(QByteArray("Data/Viel/199.txt").size());
    const QByteArray firstRange = pack.mid(32 + 4, 8);
    for (int i = 1; i < 200; ++i) pack.replace(32 + i * entrySize + 4, 8, firstRange);
    Drop(pack);
    DialogSeam::QueueButton(vbOK);
    InstallDataPacks();
    ExpectRefused();
    EXPECT_EQ(Files(), QStringList());
}

// A refused pack is told once, not at every start.
TEST_F(Packs, RefusedPackIsNotTriedAgain) {
    Drop(BuildDataPack({{"..\\boese.txt", "böse"}}));
    DialogSeam::QueueButton(vbOK);
    InstallDataPacks();
    ExpectRefused();
    DialogSeam::Clear();
    InstallDataPacks();
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_TRUE(PackSetAside());
}

// The second file cannot be placed (its folder is a file): the first is not
// written either, and the pack stays to be tried again.
TEST_F(Packs, FailingEntryLeavesNoEarlierEntryWritten) {
    prg_.write("Data/Besetzt", "eine Datei, kein Ordner");
    Drop(BuildDataPack({{"Data\\Neu\\Erst.txt", "erst"}, {"Data\\Besetzt\\Zweit.txt", "zweit"}}));
    DialogSeam::QueueButton(vbOK);
    InstallDataPacks();
    ExpectFailure();
    EXPECT_TRUE(PackLeft());
    EXPECT_EQ(Files(), QStringList({"Data/Besetzt"}));
    // No work folder is left in the program folder.
    EXPECT_EQ(QDir(prg_.path()).entryList({"*.glossa-work"}, QDir::AllEntries | QDir::Hidden), QStringList());
}

// The start removes only work folders of its own name that no running unpacking
// holds, and in them only the numbered files it writes: a learner's folder of a
// like name, and what a learner put into a work folder, stay.
TEST_F(Packs, OnlyTheProgramsOwnUnheldWorkFoldersAreRemoved) {
    const QString stale = ".DataPack.k3X9a1.glossa-work", held = ".DataPack.Hq7Zz0.glossa-work",
                  mixed = ".DataPack.m1x2d3.glossa-work";
    for (const QString& f : {stale + "/0", stale + "/1", held + "/0", mixed + "/0", mixed + "/notizen.txt",
                             QString(".DataPack-Sicherung/notizen.txt"), QString(".DataPack.abcdef/0"),
                             QString(".Andere.k3X9a1.glossa-work/0")})
        prg_.write(f, "x");
    const int fd = ::open(QFile::encodeName(prg_.file(held)).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);  // an unpacking at work in another instance
    InstallDataPacks();
    ::close(fd);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(Files(), QStringList({".Andere.k3X9a1.glossa-work/0", ".DataPack-Sicherung/notizen.txt",
                                    ".DataPack.Hq7Zz0.glossa-work/0", ".DataPack.abcdef/0",
                                    ".DataPack.m1x2d3.glossa-work/notizen.txt"}));
    EXPECT_FALSE(QFileInfo::exists(prg_.file(stale)));
}

TEST_F(Packs, PipeUnderThePackNameIsPassedOver) {
    ASSERT_TRUE(MakePipe(prg_.file("Data/DemoPackDat-A.dat")));
    EXPECT_TRUE(FinishesWithoutWaitingOn(prg_.file("Data/DemoPackDat-A.dat"), [] { InstallDataPacks(); }));
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

// A pack is read by ranges: a large pack with a small file in it does not come
// into memory whole.
TEST_F(Packs, LargePackIsNotReadWhole) {
    constexpr qint64 kLarge = 1LL << 30;
    QByteArray pack = BuildDataPack({{"Data\\Klein.txt", "klein"}});
    ASSERT_TRUE(MakeSparseFile(prg_.file("Data/DemoPackDat-A.dat"), kLarge));
    {
        QFile f(prg_.file("Data/DemoPackDat-A.dat"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(pack), pack.size());
    }
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    InstallDataPacks();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(prg_.read("Data/Klein.txt"), "klein");
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256 * 1024) << "kilobytes more at the peak";
}

TEST_F(Packs, MissingPackDoesNothing) {
    InstallDataPacks();
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

#ifdef GLOSSA_MAKE_DATA_PACK
// The builder in tools/ makes a pack from a folder that unpacks to the same files.
TEST_F(Packs, ToolBuildsAPackThatUnpacks) {
    QTemporaryDir src;
    auto put = [&](const QString& rel, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(src.path() + '/' + rel).path());
        QFile f(src.path() + '/' + rel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put("Data/Dic/Latein.txt", "amare lieben");
    put("Vokabeln/Griechisch/Homer.vt2", QByteArray(1000, '\x81'));
    QDir().mkpath(prg_.file("Data"));
    QProcess tool;
    tool.start(GLOSSA_MAKE_DATA_PACK, {src.path(), prg_.file("Data/DemoPackDic-A.dat")});
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    InstallDataPacks();
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_FALSE(QFile::exists(prg_.file("Data/DemoPackDic-A.dat")));
    EXPECT_EQ(prg_.read("Data/Dic/Latein.txt"), "amare lieben");
    EXPECT_EQ(prg_.read("Vokabeln/Griechisch/Homer.vt2"), QByteArray(1000, '\x81'));
}
#endif
