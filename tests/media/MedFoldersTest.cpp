// Media folder settings resolved for a public and a private vocabulary file, and
// media links that may not be followed.
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "media/MedFolders.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <optional>
#include <QTemporaryDir>

namespace {

class MedFoldersTest : public testing::Test {
protected:
    TestSession session_;
    void SetUp() override {
        program_.emplace([](ProgramData& d) {
            d.Paths.Prg = "/prog/";
            d.Paths.Media = "/prog/Media/";
        });
        session_.User().MediaPath = "/prog/Anwender/anna/Media/";
    }
    void TearDown() override {
        program_.reset();
    }
    static QString Public(const QString& setting, bool own = true) {
        // A file that is not private never lies below the user's media folder.
        return ResolveMedFolder(setting, own, "/lernen/Latein/", "Latein", "Basis", false,
                                "/prog/Anwender/anna/Media/");
    }
    std::optional<ProgramDataScope> program_;
};

}  // namespace

TEST_F(MedFoldersTest, SettingsResolveAgainstTheirBase) {
    const struct {
        const char* setting;
        bool own;
        const char* folder;
    } cases[] = {
        {"", true, "/prog/Media/Latein/Basis/"},
        {"", false, ""},
        {"*", true, "/prog/Media/Latein/Basis/"},
        {"*Audio", true, "/prog/Media/Latein/Basis/Audio/"},
        {"*\\Audio", true, "/prog/Media/Latein/Basis/Audio/"},
        {"$Sound", true, "/prog/Sound/"},
        {"Audio", true, "/lernen/Latein/Audio/"},
        {"\\Audio", true, "/lernen/Latein/Audio/"},
        {"..\\Medien", true, "/lernen/Medien/"},
        {"..\\..\\Medien", true, "/Medien/"},
        {"..\\..\\..\\Medien", true, "/Medien/"},
        {"*..\\Bilder", true, "/prog/Media/Latein/Bilder/"},
        {"E:\\Medien", true, "E:\\Medien\\"},
        {"E:\\Medien\\", true, "E:\\Medien\\"},
        {"\\\\server\\share", true, "\\\\server\\share\\"},
        {"/data/medien", true, "/data/medien/"},
    };
    for (const auto& c : cases) EXPECT_EQ(Public(c.setting, c.own), c.folder) << c.setting;
    EXPECT_EQ(ResolveMedFolder("*", true, "/lernen/Latein/", "Latein", "Basis", true, session_.User().MediaPath),
              "/prog/Anwender/anna/Media/Latein/Basis/");
}

TEST(MediaLinks, ClimbingAndFullPathsAreNotFollowed) {
    EXPECT_EQ(MediaLinkPath("/m/", "08\\En-0807-01.wav"), "/m/08\\En-0807-01.wav");
    EXPECT_EQ(MediaLinkPath("/m/", "bild.jpg"), "/m/bild.jpg");
    for (const char* bad :
         {"..\\x.wav", "a\\..\\..\\x.wav", "../x.wav", "/etc/passwd", "C:\\x.wav", "\\\\server\\x.wav"})
        EXPECT_EQ(MediaLinkPath("/m/", bad), "") << bad;
}

// Doubled or mixed separators inside a name still name a file in the folder, never
// a path of its own (taken from the working folder).
TEST(MediaLinks, DoubledSeparatorsStayInTheFolder) {
    EXPECT_EQ(MediaLinkPath("/m/", "08\\\\En.wav"), "/m/08\\En.wav");
    EXPECT_EQ(MediaLinkPath("/m/", "etc\\\\passwd"), "/m/etc\\passwd");
    EXPECT_EQ(MediaLinkPath("/m/", "bilder//a.png"), "/m/bilder/a.png");
    EXPECT_EQ(MediaLinkPath("/m/", "a\\.\\b.png"), "/m/a\\b.png");
    EXPECT_EQ(MediaLinkPath("/m/", "\\\\"), "");
}

// A file reached through a link that leads out of the media folder is not followed.
TEST(MediaLinks, LinksOutOfTheFolderAreNotFollowed) {
    QTemporaryDir media, outside;
    QFile secret(outside.filePath("geheim.png"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.close();
    ASSERT_TRUE(QFile::link(outside.path(), media.filePath("raus")));
    QDir(media.path()).mkpath("Bilder");
    QFile own(media.filePath("Bilder/eigen.png"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    const QString folder = media.path() + "/";
    EXPECT_EQ(MediaLinkPath(folder, "raus\\geheim.png"), "");
    EXPECT_EQ(MediaLinkPath(folder, "raus\\\\geheim.png"), "");
    EXPECT_EQ(MediaLinkPath(folder, "Bilder\\\\eigen.png"), folder + "Bilder\\eigen.png");
}
