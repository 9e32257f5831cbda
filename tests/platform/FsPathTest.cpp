#include "platform/FsPath.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class FsPathTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        root_ = tmp_.path();
        touch("Data/Cfg/Lang.dat");
        touch("Vokabeln/Latein/Cicero.vt2");
    }
    void touch(const QString& relative) {
        const QString full = root_ + '/' + relative;
        QDir().mkpath(full.left(full.lastIndexOf('/')));
        QFile f(full);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The root in stored form, with backslashes.
    QString stored(const QString& relative) const { return QString(root_ + '/' + relative).replace('/', '\\'); }

    QTemporaryDir tmp_;
    QString root_;
};

TEST_F(FsPathTest, ExistingPathOnlyChangesSeparators) {
    EXPECT_EQ(ToFsPath(stored("Data\\Cfg\\Lang.dat")), root_ + "/Data/Cfg/Lang.dat");
    EXPECT_EQ(ToFsPath(root_ + "/Data/Cfg/"), root_ + "/Data/Cfg/");
    EXPECT_EQ(ToFsPath(""), "");
}

TEST_F(FsPathTest, NamesAreFoundWithoutRegardToCase) {
    EXPECT_EQ(ToFsPath(stored("data\\CFG\\lang.DAT")), root_ + "/Data/Cfg/Lang.dat");
    EXPECT_EQ(ToFsPath(root_ + "/VOKABELN/latein\\cicero.VT2"), root_ + "/Vokabeln/Latein/Cicero.vt2");
    EXPECT_EQ(ToFsPath(stored("data\\cfg\\")), root_ + "/Data/Cfg/");  // a folder with its separator
}

TEST_F(FsPathTest, MissingLevelsStayAsWritten) {
    // A file still to be created in an existing folder of another case.
    EXPECT_EQ(ToFsPath(stored("data\\Neu.txt")), root_ + "/Data/Neu.txt");
    // Below a missing level nothing more is looked up.
    EXPECT_EQ(ToFsPath(stored("data\\Fehlt\\cfg\\x")), root_ + "/Data/Fehlt/cfg/x");
}

TEST_F(FsPathTest, ExactNameWinsOverOtherCase) {
    touch("Media/abc.wav");
    touch("Media/ABC.wav");
    EXPECT_EQ(ToFsPath(stored("media\\abc.wav")), root_ + "/Media/abc.wav");
    EXPECT_EQ(ToFsPath(stored("media\\ABC.wav")), root_ + "/Media/ABC.wav");
    const QString either = ToFsPath(stored("media\\Abc.wav"));
    EXPECT_TRUE(either == root_ + "/Media/abc.wav" || either == root_ + "/Media/ABC.wav") << either.toStdString();
}

TEST_F(FsPathTest, RelativePathsResolveFromTheCurrentFolder) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root_));
    const QString got = ToFsPath("vokabeln\\LATEIN\\cicero.vt2");
    QDir::setCurrent(before);
    EXPECT_EQ(got, "Vokabeln/Latein/Cicero.vt2");
}

}  // namespace
