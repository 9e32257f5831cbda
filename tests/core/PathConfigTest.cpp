// UserPath.dat, InstallPath.dat, "0:" paths, ForceSuffix and the dictionary switch.
#include "core/files/PathConfig.h"
#include "core/files/SeqFile.h"
#include "core/settings/ProgramData.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "support/KeptValue.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

void WriteLines(const TempProgramFolder& prg, const QString& relative, const QStringList& lines) {
    prg.write(relative, EncodeCp1252(lines.join("\r\n") + "\r\n"));
}

}  // namespace

// ---------------------------------------------------------------- UserPath.dat

TEST(PathConfig, UserPathMissingKeepsTheDefaults) {
    TempProgramFolder prg(false);
    ProgramPaths paths = Program().Paths;
    const QString users = paths.UserRoot, media = paths.Media, voc = paths.Voc;
    LoadUserPath(paths);
    EXPECT_EQ(paths.UserRoot, users);
    EXPECT_EQ(paths.Media, media);
    EXPECT_EQ(paths.Voc, voc);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST(PathConfig, UserPathMovesTheThreeRootsAndCreatesThem) {
    TempProgramFolder prg(false);
    ProgramPaths paths = Program().Paths;
    const QString other = prg.path() + "elsewhere/Medien";
    WriteLines(prg, "Data/Cfg/UserPath.dat",
               {"20000,20033", "\"*\\Daten\\Anwender\"", "\"" + other + "\"", "\"*/Texte//Vok\""});
    LoadUserPath(paths);
    EXPECT_EQ(paths.UserRoot, prg.path() + "Daten/Anwender/");
    EXPECT_EQ(paths.Media, other + "/");
    EXPECT_EQ(paths.Voc, prg.path() + "Texte/Vok/");
    EXPECT_TRUE(QFileInfo(paths.UserRoot).isDir());
    EXPECT_TRUE(QFileInfo(paths.Media).isDir());
    EXPECT_TRUE(QFileInfo(paths.Voc).isDir());
}

TEST(PathConfig, UserPathBefore20022TakesOnlyTheUsersFolder) {
    TempProgramFolder prg(false);
    ProgramPaths paths = Program().Paths;
    const QString media = paths.Media, voc = paths.Voc;
    WriteLines(prg, "Data/Cfg/UserPath.dat", {"20000,20021", "\"*Leute\"", "\"*M\"", "\"*V\""});
    LoadUserPath(paths);
    EXPECT_EQ(paths.UserRoot, prg.path() + "Leute/");
    EXPECT_EQ(paths.Media, media);
    EXPECT_EQ(paths.Voc, voc);
}

TEST(PathConfig, UserPathEmptyEntriesKeepTheirDefault) {
    TempProgramFolder prg(false);
    ProgramPaths paths = Program().Paths;
    const QString users = paths.UserRoot;
    WriteLines(prg, "Data/Cfg/UserPath.dat", {"20000,20033", "\"\"", "\"\"", "\"*V\""});
    LoadUserPath(paths);
    EXPECT_EQ(paths.UserRoot, users);
    EXPECT_EQ(paths.Voc, prg.path() + "V/");
}

TEST(PathConfig, BrokenUserPathIsReportedAndChangesNothing) {
    TempProgramFolder prg(false);
    ProgramPaths paths = Program().Paths;
    const QString users = paths.UserRoot;
    WriteLines(prg, "Data/Cfg/UserPath.dat", {"20000"});
    DialogSeam::QueueButton(vbOK);
    LoadUserPath(paths);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    const QString text = DialogSeam::Shown().first().text;
    EXPECT_TRUE(text.contains("(" + prg.file("Data/Cfg/UserPath.dat") + ")")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("[Routine modMain.LoadUserPath]"));
    EXPECT_EQ(paths.UserRoot, users);
}

TEST(PathConfig, ResolveUserPathForms) {
    TempProgramFolder prg(false);
    EXPECT_EQ(ResolveUserPath(prg.path(), "*\\Anw"), prg.path() + "Anw/");
    EXPECT_TRUE(QFileInfo(prg.path() + "Anw").isDir());
    EXPECT_EQ(ResolveUserPath(prg.path(), "*Anw2/Sub"), prg.path() + "Anw2/Sub/");
    EXPECT_TRUE(QFileInfo(prg.path() + "Anw2/Sub").isDir());
    EXPECT_EQ(ResolveUserPath(prg.path(), prg.path() + "abs/"), prg.path() + "abs/");
    // A drive-letter path is taken as written, with "\" appended; it is no folder
    // of this file system, so nothing is created for it.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(prg.path());
    EXPECT_EQ(ResolveUserPath(prg.path(), "e:\\Daten\\Anwender"), "e:\\Daten\\Anwender\\");
    EXPECT_FALSE(QFileInfo(prg.path() + "e:").exists());
    QDir::setCurrent(cwd);
}

TEST(PathConfig, DriveLetterUsersFolderKeepsTheDefault) {
    TempProgramFolder prg(false);
    ProgramPaths paths = Program().Paths;
    const QString users = paths.UserRoot;
    WriteLines(prg, "Data/Cfg/UserPath.dat", {"20000,20033", "\"c:\\Programme\\Anwender\""});
    LoadUserPath(paths);
    EXPECT_EQ(paths.UserRoot, users);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

// ---------------------------------------------------------------- InstallPath.dat, "0:" paths

TEST(PathConfigInstall, InstallPathFlagFromVersion20014) {
    TempProgramFolder prg(false);
    ProgramPaths paths = Program().Paths;
    WriteLines(prg, "Data/InstallPath.dat", {"20000,20014", "\"/media/cdrom\"", "1,2,3,4", "1"});
    LoadInstallPath(paths);
    EXPECT_EQ(paths.Install, "/media/cdrom");
    EXPECT_TRUE(paths.InstallIsPrg);

    paths.InstallIsPrg = false;
    WriteLines(prg, "Data/InstallPath.dat", {"20000,20013", "\"/media/cd2\"", "1,2,3,4", "1"});
    LoadInstallPath(paths);
    EXPECT_EQ(paths.Install, "/media/cd2");
    EXPECT_FALSE(paths.InstallIsPrg);
}

TEST(PathConfigInstall, MissingOrBrokenInstallPathEmptiesThePathQuietly) {
    TempProgramFolder prg(false);
    ProgramPaths paths = Program().Paths;
    paths.Install = "/old";
    paths.InstallIsPrg = true;
    LoadInstallPath(paths);
    EXPECT_EQ(paths.Install, "");
    EXPECT_TRUE(paths.InstallIsPrg);  // keeps what it had

    WriteLines(prg, "Data/InstallPath.dat", {"20000,20033", "\"/media/cdrom\"", "1,2"});
    LoadInstallPath(paths);
    EXPECT_EQ(paths.Install, "");
    EXPECT_TRUE(paths.InstallIsPrg);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST(PathConfigInstall, ExpandInstPathBases) {
    struct Case {
        QString install;
        bool isPrg;
        QString path, expected;
    };
    const Case cases[] = {
        {"/media/cdrom/", false, "0:Media\\Latein", "/media/cdrom/Media\\Latein"},
        {"/media/cdrom", false, "0:\\Media\\", "/media/cdrom/Media\\"},
        {"", false, "0:Media\\Latein", "d:\\Media\\Latein"},
        {"/media/cdrom", true, "0:Media\\Latein", "$\\Media\\Latein"},
        {"/media/cdrom", false, "c:\\0:Media", "c:\\0:Media"},  // "0:" not at the start
        {"/media/cdrom", false, "0:", "/media/cdrom"},
        {"/media/cdrom", false, "0:c:\\x", "c:\\x"},  // a rest holding ":" is taken alone
        {"/media/cdrom", false, "0:x", "/media/cdrom/x"},
    };
    for (const Case& c : cases) {
        ProgramDataScope medium([&](ProgramData& d) {
            d.Paths.Install = c.install;
            d.Paths.InstallIsPrg = c.isPrg;
        });
        EXPECT_EQ(ExpandInstPath(c.path), c.expected) << c.path.toStdString();
    }
    bool expanded = false;
    ExpandInstPath("c:\\x", &expanded);
    EXPECT_FALSE(expanded);  // nothing expanded, nothing told
    ExpandInstPath("0:x", &expanded);
    EXPECT_TRUE(expanded);
    ExpandInstPath("c:\\x", &expanded);
    EXPECT_TRUE(expanded);  // left as it is, so that several paths can share one flag
}

// ---------------------------------------------------------------- ForceSuffix, EnableDict

TEST(PathConfig, ForceSuffixReplacesAnEndingOfAnyCase) {
    EXPECT_EQ(ForceSuffix("", ".sty"), ".sty");
    EXPECT_EQ(ForceSuffix("Set.STY", ".sty"), "Set.sty");
    EXPECT_EQ(ForceSuffix("Latein", ".vt2"), "Latein.vt2");
    EXPECT_EQ(ForceSuffix("a.vt2.VT2", ".vt2"), "a.vt2.vt2");
    EXPECT_EQ(ForceSuffix("a.txt", ".vt2"), "a.txt.vt2");
}

TEST(PathConfig, EnableDictSwitchesTheDictionaryOn) {
    const ProgramDataScope off([](ProgramData& d) { d.DictEnabled = false; });
    EnableDict();
    EXPECT_TRUE(Program().DictEnabled);
}
