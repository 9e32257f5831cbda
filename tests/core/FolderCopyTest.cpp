#include "core/files/FolderCopy.h"

#include "platform/Dialogs.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>

namespace {

class Copying : public testing::Test {
protected:
    void Put(const QString& rel, const QByteArray& bytes, int ageSeconds = 0) {
        prg_.write(rel, bytes);
        QFile f(prg_.file(rel));
        f.open(QIODevice::ReadWrite);
        f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
    }
    QByteArray Get(const QString& rel) const { return prg_.read(rel); }
    bool Has(const QString& rel) const { return QFile::exists(prg_.file(rel)); }
    QString Src() const { return prg_.file("Quelle/"); }
    QString Dst() const { return prg_.file("Ziel/"); }
    QLabel label_;
    TempProgramFolder prg_{false};
};

}  // namespace

TEST_F(Copying, CopiesATreeLevelByLevelAndHidesTheLabel) {
    Put("Quelle/a.txt", "a");
    Put("Quelle/Unter/b.txt", "b");
    Put("Quelle/Unter/Tief/c.txt", "c");
    label_.show();
    EXPECT_FALSE(FolderCopy(Src(), Dst(), true, true, kCopyKeep, &label_));
    EXPECT_EQ(Get("Ziel/a.txt"), "a");
    EXPECT_EQ(Get("Ziel/Unter/b.txt"), "b");
    EXPECT_EQ(Get("Ziel/Unter/Tief/c.txt"), "c");
    EXPECT_TRUE(Has("Quelle/Unter/Tief/c.txt"));
    EXPECT_FALSE(label_.isVisible());
    EXPECT_EQ(label_.text(), "Kopiere c.txt");
    // The copy keeps the source's modification time.
    EXPECT_EQ(QFileInfo(prg_.file("Ziel/a.txt")).lastModified().toSecsSinceEpoch(),
              QFileInfo(prg_.file("Quelle/a.txt")).lastModified().toSecsSinceEpoch());
}

TEST_F(Copying, WithoutSubfoldersOnlyTheStartFolder) {
    Put("Quelle/a.txt", "a");
    Put("Quelle/Unter/b.txt", "b");
    EXPECT_FALSE(FolderCopy(Src(), Dst(), false, true, kCopyKeep, &label_));
    EXPECT_TRUE(Has("Ziel/a.txt"));
    EXPECT_FALSE(QFileInfo::exists(prg_.file("Ziel/Unter")));
}

TEST_F(Copying, MovingLeavesTheEmptiedFoldersInPlace) {
    Put("Quelle/a.txt", "a");
    Put("Quelle/Unter/b.txt", "b");
    EXPECT_FALSE(FolderCopy(Src(), Dst(), true, false, kCopyKeep, &label_));
    EXPECT_EQ(Get("Ziel/Unter/b.txt"), "b");
    EXPECT_FALSE(Has("Quelle/a.txt"));
    EXPECT_FALSE(Has("Quelle/Unter/b.txt"));
    EXPECT_TRUE(QFileInfo(prg_.file("Quelle/Unter")).isDir());
    EXPECT_EQ(label_.text(), "Verschiebe b.txt");
}

// Each overwrite mode against an older and a newer target, copying and moving.
TEST_F(Copying, OverwriteModes) {
    struct Case {
        int16_t mode;
        bool sourceNewer;
        int answer;  // 0: no question expected
        bool replaced;
        bool cancelled;
    };
    const Case cases[] = {
        {kCopyKeep, true, 0, false, false},
        {kCopyKeep, false, 0, false, false},
        {kCopyAsk, true, vbYes, true, false},
        {kCopyAsk, true, vbNo, false, false},
        {kCopyAsk, false, vbCancel, false, true},
        {kCopyIfNewer, true, 0, true, false},
        {kCopyIfNewer, false, 0, false, false},
        {kCopyAskIfOlder, true, 0, true, false},
        {kCopyAskIfOlder, false, vbYes, true, false},
        {kCopyAskIfOlder, false, vbNo, false, false},
        {kCopyAskIfOlder, false, vbCancel, false, true},
        {kCopyReplace, false, 0, true, false},
        {kCopyReplace, true, 0, true, false},
    };
    for (bool copy : {true, false}) {
        for (const Case& c : cases) {
            QDir(prg_.file("Quelle")).removeRecursively();
            QDir(prg_.file("Ziel")).removeRecursively();
            Put("Quelle/a.txt", "neu", c.sourceNewer ? 0 : 3600);
            Put("Quelle/b.txt", "b");
            Put("Ziel/a.txt", "alt", c.sourceNewer ? 3600 : 0);
            DialogSeam::Clear();
            if (c.answer) DialogSeam::QueueButton(c.answer);
            const bool cancelled = FolderCopy(Src(), Dst(), true, copy, c.mode, &label_);
            const std::string what = "mode " + std::to_string(c.mode) + (c.sourceNewer ? " newer" : " older") +
                                     " answer " + std::to_string(c.answer) + (copy ? " copy" : " move");
            EXPECT_EQ(cancelled, c.cancelled) << what;
            EXPECT_EQ(Get("Ziel/a.txt"), c.replaced ? "neu" : "alt") << what;
            EXPECT_EQ(DialogSeam::Shown().size(), c.answer ? 1 : 0) << what;
            // A file left behind stays in the source; a cancelled copy stops before b.txt.
            EXPECT_EQ(Has("Quelle/a.txt"), copy || !c.replaced) << what;
            EXPECT_EQ(Has("Ziel/b.txt"), !c.cancelled) << what;
            if (c.answer) {
                EXPECT_EQ(DialogSeam::Shown()[0].title, "Datei überschreiben?") << what;
                EXPECT_EQ(DialogSeam::Shown()[0].buttons, vbYesNoCancel) << what;
                EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("a.txt")) << what;
            }
        }
    }
}

TEST_F(Copying, OntoItselfOrIntoItsOwnTreeDeletesNothing) {
    Put("Quelle/a.txt", "a");
    Put("Quelle/Unter/b.txt", "b");
    for (const QString& target : {Src(), prg_.file("Quelle/Unter/"), prg_.file("Quelle/../Quelle/")}) {
        for (int16_t mode : {kCopyReplace, kCopyKeep}) {
            DialogSeam::Clear();
            DialogSeam::QueueButton(vbOK);
            EXPECT_FALSE(FolderCopy(Src(), target, true, true, mode, &label_));
            ASSERT_EQ(DialogSeam::Shown().size(), 1);
            EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("modMain.FolderCopy"));
            EXPECT_EQ(Get("Quelle/a.txt"), "a");
            EXPECT_EQ(Get("Quelle/Unter/b.txt"), "b");
            EXPECT_FALSE(Has("Quelle/Unter/Unter/b.txt"));
        }
    }
}

TEST_F(Copying, MissingSourceIsReportedAndNotCancelled) {
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(FolderCopy(prg_.file("Fehlt/"), Dst(), true, true, kCopyKeep, &label_));
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Fehler beim Kopieren des Ordners"));
    EXPECT_FALSE(label_.isVisible());
}

TEST(FolderSize, AddsEveryFileToBothCounters) {
    TempProgramFolder prg(false);
    prg.write("Ordner/a", QByteArray(100, 'x'));
    prg.write("Ordner/Unter/b", QByteArray(2000, 'x'));
    prg.write("Ordner/Unter/Tief/c", QByteArray());
    QLabel l1, l2;
    int32_t t1 = 5, t2 = 1000;
    FolderSize(prg.file("Ordner/"), t1, &l1, t2, &l2);
    EXPECT_EQ(t1, 2105);
    EXPECT_EQ(t2, 3100);
    EXPECT_EQ(l2.text(), "3 KB");
}

// Links are never followed: a link back into the tree would copy and count the tree
// again at every level. They are left out of the copy and named in one message.
TEST_F(Copying, LinksAreLeftOutAndNamed) {
    Put("Quelle/a.txt", "a");
    Put("Quelle/Unter/b.txt", "bb");
    ASSERT_TRUE(QFile::link(prg_.file("Quelle"), prg_.file("Quelle/Unter/Zurueck")));
    ASSERT_TRUE(QFile::link(prg_.file("Quelle/a.txt"), prg_.file("Quelle/Verweis.txt")));
    ASSERT_TRUE(QFile::link(prg_.file("fehlt"), prg_.file("Quelle/Tot")));
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(FolderCopy(Src(), Dst(), true, true, kCopyKeep, &label_));
    QStringList copied;
    QDirIterator it(Dst(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) copied << QDir(Dst()).relativeFilePath(it.next());
    copied.sort();
    EXPECT_EQ(copied, QStringList({"Unter", "Unter/b.txt", "a.txt"}));
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    const QString text = DialogSeam::Shown()[0].text;
    EXPECT_TRUE(text.startsWith("Verknüpfungen werden nicht kopiert.")) << text.toStdString();
    for (const char* link : {"Tot", "Verweis.txt", "Unter/Zurueck"}) EXPECT_TRUE(text.contains(link)) << link;

    QLabel l1, l2;
    int32_t t1 = 0, t2 = 0;
    FolderSize(Src(), t1, &l1, t2, &l2);
    EXPECT_EQ(t1, 3);
    EXPECT_EQ(t2, 3);
}
