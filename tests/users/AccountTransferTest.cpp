// Account export and import: a real round trip between two program folders, the
// size display, and hostile remote folders.
#include "support/ProgramOptions.h"
#include "users/AccountTransfer.h"
#include "core/settings/Session.h"
#include "users/frmAccount.h"

#include "core/settings/ProgramData.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/UserRec.h"
#include "core/window/FormTracking.h"
#include "core/window/frmHint.h"
#include "platform/Dialogs.h"
#include "support/HostileFiles.h"
#include "support/KeptValue.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"
#include "users/UserFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file below a folder by its relative path.
QStringList FilesBelow(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(AccountTransfer, SizeDisplayInWholeKilobytes) {
    const std::pair<int64_t, const char*> cases[] = {{0, "0"},    {1, "1"},    {1023, "1"},
                                                     {1535, "1"}, {1536, "2"}, {1048576, "1.024"}};
    for (auto [bytes, shown] : cases) EXPECT_EQ(SizeDisplay(bytes), shown) << bytes;
}

TEST(AccountTransfer, RemoteFolderMayNotMeetTheUsersFolder) {
    QTemporaryDir tmp;
    const QString users = tmp.path() + "/Anwender/", own = users + "tom/";
    QDir().mkpath(own);
    QDir().mkpath(tmp.path() + "/stick/copy");
    ASSERT_TRUE(QFile::link(own, tmp.path() + "/stick/linked"));
    EXPECT_TRUE(CheckRemoteFolder(tmp.path() + "/stick/copy", own, users).isEmpty());
    for (const QString& bad :
         {own, own + "Data/", users, users + "other/", tmp.path() + "/", tmp.path() + "/stick/linked/"})
        EXPECT_FALSE(CheckRemoteFolder(bad, own, users).isEmpty()) << bad.toStdString();
}

TEST(AccountTransfer, HeadOfHostileUserFilesShowsNoName) {
    QTemporaryDir tmp;
    const QString acc = tmp.path() + "/acc/";
    AccountHead head;
    EXPECT_FALSE(ReadAccountHead(acc, head));  // missing
    QDir().mkpath(acc + "Data");
    ASSERT_TRUE(MakeSparseFile(acc + "Data/User.dat", qint64(1) << 30));
    EXPECT_FALSE(ReadAccountHead(acc, head));  // a gigabyte of nothing
    QFile::remove(acc + "Data/User.dat");
    Write(acc + "Data/User.dat", QByteArray("20000,20033\r\n7\r\n\"tom\"\r\n\"To"));
    EXPECT_FALSE(ReadAccountHead(acc, head));  // cut
    QFile::remove(acc + "Data/User.dat");
    ASSERT_TRUE(MakePipe(acc + "Data/User.dat"));
    EXPECT_TRUE(FinishesWithoutWaitingOn(acc + "Data/User.dat", [&] { EXPECT_FALSE(ReadAccountHead(acc, head)); }));
}

// Links in place of a group folder (or on the way to one) in either account are
// neither followed nor written through, and the learner is told what was left out.
TEST(AccountTransfer, LinksOnEitherSideAreNeitherFollowedNorWrittenThrough) {
    QTemporaryDir dir;
    const QString own = dir.path() + "/own/", remote = dir.path() + "/remote/", elsewhere = dir.path() + "/elsewhere/";
    Write(own + "Data/User.dat", "user");
    Write(own + "Training/abc.tro", "tro");
    Write(own + "Vokabeln/Latein/Eigene.vt2", "voc");
    Write(elsewhere + "Data/Def/x.dat", "x");
    Write(elsewhere + "keep.txt", "keep");
    std::array<bool, kAccountGroupCount + 1> all{};
    all.fill(true);

    struct Case {
        const char* what;
        const char* link;  // in the remote account, pointing to elsewhere
        bool exporting;
        const char* mustNotExist;  // in elsewhere (export) or in own (import)
    };
    const Case cases[] = {
        {"export through Training", "Training", true, "abc.tro"},
        {"export through Data", "Data", true, "User.dat"},
        {"export through Vokabeln", "Vokabeln", true, "Latein/Eigene.vt2"},
        {"import from Vokabeln", "Vokabeln", false, "Vokabeln/keep.txt"},
        {"import from Data", "Data", false, "Data/keep.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(remote).removeRecursively();
        QDir().mkpath(remote);
        Write(remote + "Data/User.dat", "remote user");
        if (QString(c.link) == "Data") QDir(remote + "Data").removeRecursively();
        ASSERT_TRUE(QFile::link(QDir::cleanPath(elsewhere), remote + c.link));
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        const bool cancelled = c.exporting ? CopyAccountGroups(own, remote, all, true, nullptr)
                                           : CopyAccountGroups(remote, own, all, true, nullptr);
        EXPECT_FALSE(cancelled);
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.startsWith("Verknüpfungen werden nicht kopiert"));
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(c.link));
        EXPECT_FALSE(QFile::exists((c.exporting ? elsewhere : own) + c.mustNotExist));
        EXPECT_EQ(Bytes(elsewhere + "keep.txt"), "keep");
        EXPECT_FALSE(QFileInfo(own + c.link).isSymLink());
    }
}

// The window's status line names the other account only when a folder was copied:
// the count of copied folders is 0 when every one was left out as a link.
TEST(AccountTransfer, TheCountOfCopiedFoldersIsZeroWhenEveryOneIsALink) {
    QTemporaryDir dir;
    const QString own = dir.path() + "/own/", remote = dir.path() + "/remote/", elsewhere = dir.path() + "/elsewhere/";
    Write(own + "Data/User.dat", "user");
    Write(own + "Training/abc.tro", "tro");
    QDir().mkpath(elsewhere);
    QDir().mkpath(remote);
    std::array<bool, kAccountGroupCount + 1> training{};
    training[2] = true;
    int copied = -1;
    EXPECT_FALSE(CopyAccountGroups(own, remote, training, true, nullptr, 0, &copied));
    EXPECT_EQ(copied, 2);
    QDir(remote).removeRecursively();
    QDir().mkpath(remote);
    for (const char* link : {"Data", "Training"}) ASSERT_TRUE(QFile::link(QDir::cleanPath(elsewhere), remote + link));
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(CopyAccountGroups(own, remote, training, true, nullptr, 0, &copied));
    EXPECT_EQ(copied, 0);
    EXPECT_EQ(DialogSeam::Shown().size(), 1u);
    DialogSeam::Clear();
}

// A file larger than any the program writes is imported only when the learner says so.
TEST(AccountTransfer, ImportAsksBeforeCopyingAnOversizedFile) {
    QTemporaryDir dir;
    const QString own = dir.path() + "/own/", remote = dir.path() + "/remote/";
    Write(remote + "Data/User.dat", "remote user");
    Write(remote + "Training/small.tro", "small");
    ASSERT_TRUE(MakeSparseFile(remote + "Training/huge.trt", kLargestOwnFile + 1));
    std::array<bool, kAccountGroupCount + 1> all{};
    all.fill(true);
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbNo);
    EXPECT_FALSE(CopyAccountGroups(remote, own, all, true, nullptr, kLargestOwnFile));
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("huge.trt"));
    EXPECT_FALSE(QFile::exists(own + "Training/huge.trt"));
    EXPECT_EQ(Bytes(own + "Training/small.tro"), "small");
    // Cancel ends the copy.
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbCancel);
    EXPECT_TRUE(CopyAccountGroups(remote, own, all, true, nullptr, kLargestOwnFile));
    EXPECT_FALSE(QFile::exists(own + "Training/huge.trt"));
}

class AccountWindowTest : public testing::Test {
protected:
    TestSession session_;
    KeptValue<bool> skipActivate_{gSkipActivate};
    TempProgramFolder prg;
    QTemporaryDir outside;
    QTimer hintCloser;
    void SetUp() override {
        ClearProgramOptions();
        session_.User() = gUserTemplate;
        MakeUserRec(session_.User(), "tom", "Tom Test", "", &CurrentSession());
        session_.User().Sessions = 1;
        SaveUser(session_.User(), &CurrentSession());
        QObject::connect(&hintCloser, &QTimer::timeout, [] {
            if (frmHint::Exists() && frmHint::Default().isVisible()) frmHint::Default().cmdOK->click();
        });
        hintCloser.start(0);
        CurrentSession().Opts.SetStr(Opt_AccountExportFlags, "11111111");
        CurrentSession().Opts.SetStr(Opt_AccountImportFlags, "11111111");
    }
    void TearDown() override {
        if (frmAccount::Exists()) delete &frmAccount::Default();
    }
    frmAccount& Open() {
        frmAccount& w = frmAccount::Default();
        *skipActivate_ = false;  // as the tracked show of the main window does
        w.show();
        QApplication::processEvents();
        return w;
    }
};

TEST_F(AccountWindowTest, ExportThenImportIntoAFreshProgramFolder) {
    const QString own = Program().Paths.UserRoot + "tom/";
    Write(own + "Vokabeln/Latein/Eigene.vt2", QByteArray(1535, 'v'));
    Write(own + "Training/abc.tro", "tro");
    SaveOptTrain(CurrentSession().Opts, true);
    Write(own + "Data/Sty/own.sty", "never copied");
    const QString remote = outside.path() + "/stick";
    QDir().mkpath(remote);
    CurrentSession().Opts.SetStr(Opt_AccountRemote, remote);
    frmAccount& w = Open();
    EXPECT_TRUE(w.f3dAccount[1]->isHidden());
    EXPECT_EQ(w.lblSize[1]->text(), "1 KB");
    QTest::mouseClick(w.cmdExport, Qt::LeftButton);
    EXPECT_EQ(w.lblStatus->text(), "Exportiert nach " + remote);
    EXPECT_FALSE(w.f3dAccount[1]->isHidden());
    EXPECT_EQ(w.lblName[1]->text(), QString("'Tom Test' (1") + QChar(160) + "Sitzung)");
    EXPECT_FALSE(QFile::exists(remote + "/Data/Sty/own.sty"));
    const QStringList exported = FilesBelow(remote);
    for (const QString& f : exported) EXPECT_EQ(Bytes(remote + "/" + f), Bytes(own + f)) << f.toStdString();
    EXPECT_TRUE(exported.contains("Data/User.dat"));
    w.hide();
    delete &w;

    // Another program folder, a user of the same short name, who imports the copy.
    const QByteArray exportedUser = Bytes(remote + "/Data/User.dat");
    TempProgramFolder other;
    ClearProgramOptions();
    session_.User() = gUserTemplate;
    MakeUserRec(session_.User(), "tom", "Someone Else", "", &CurrentSession());
    SaveUser(session_.User(), &CurrentSession());
    CurrentSession().Opts.SetStr(Opt_AccountRemote, remote);
    CurrentSession().Opts.SetStr(Opt_AccountImportFlags, "11111111");
    frmAccount& v = Open();
    // The files of this folder are newer than the copy's: replaced without a question.
    v.chkOverwrite->setChecked(true);
    QTest::mouseClick(v.cmdImport, Qt::LeftButton);
    const QString mine = Program().Paths.UserRoot + "tom/";
    for (const QString& f : exported) EXPECT_EQ(Bytes(mine + f), Bytes(remote + "/" + f)) << f.toStdString();
    // The window says what it did, and the chosen folder stays chosen: a second
    // import copies again.
    EXPECT_EQ(v.lblStatus->text(), "Importiert aus " + remote);
    EXPECT_EQ(CurrentSession().Opts.Str(Opt_AccountRemote), remote);
    QFile::remove(mine + "Training/abc.tro");
    v.cmdImport->click();
    EXPECT_EQ(Bytes(mine + "Training/abc.tro"), "tro");
    // The record in memory is the imported one, so the exit keeps the imported file.
    EXPECT_EQ(session_.User().FullName, "Tom Test");
    SaveUser(session_.User(), &CurrentSession());
    const UserRec again = ReadUserRec("tom").rec;
    EXPECT_EQ(again.FullName, "Tom Test");
    v.hide();
}

// Every group caption shows whole in the font in use, and its size stands beside it.
TEST_F(AccountWindowTest, GroupCaptionsAreWholeBesideTheirSizes) {
    frmAccount& w = Open();
    for (int i = 1; i <= 16; ++i) {
        if (!w.chkGroup[size_t(i)]) continue;
        SCOPED_TRACE(w.chkGroup[size_t(i)]->text().toStdString());
        EXPECT_GE(w.chkGroup[size_t(i)]->width(), w.chkGroup[size_t(i)]->sizeHint().width());
        EXPECT_FALSE(w.chkGroup[size_t(i)]->geometry().intersects(w.lblSize[size_t(i)]->geometry()));
        EXPECT_GE(w.lblSize[size_t(i)]->width(), 40);
        EXPECT_TRUE(w.lblSize[size_t(i)]->parentWidget()->rect().contains(w.lblSize[size_t(i)]->geometry()));
    }
}

TEST_F(AccountWindowTest, HostileRemoteFoldersAreRefusedOrSkipped) {
    const QString own = Program().Paths.UserRoot + "tom/";
    Write(own + "Training/abc.tro", "tro");
    // A sentinel outside every folder of the transfer.
    const QString sentinel = outside.path() + "/sentinel/";
    Write(sentinel + "keep.txt", "keep");
    // A remote account with a link to the outside, a name that reads as a path and
    // a huge sparse user file.
    const QString remote = outside.path() + "/stick/";
    Write(remote + "Training/plain.tro", "plain");
    // Written byte for byte, so that no library tidies the name.
    std::ofstream(QFile::encodeName(remote + "Training/x\\..\\..\\..\\..\\sentinel\\keep.txt").toStdString())
        << "overwritten";
    ASSERT_TRUE(QFile::link(sentinel, remote + "Vokabeln"));
    QDir().mkpath(remote + "Data");
    ASSERT_TRUE(MakeSparseFile(remote + "Data/User.dat", qint64(1) << 30));
    CurrentSession().Opts.SetStr(Opt_AccountRemote, remote);
    frmAccount& w = Open();
    // The huge user file shows no account: import is refused with its message.
    EXPECT_TRUE(w.f3dAccount[1]->isHidden());
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(w.cmdImport, Qt::LeftButton);
    EXPECT_TRUE(DialogSeam::Shown().last().text.startsWith("Bitte klicken Sie auf 'Durchsuchen'"));
    // A real account there: the link and the odd name are left out.
    ASSERT_TRUE(QFile::remove(remote + "Data/User.dat"));
    ASSERT_TRUE(QFile::copy(own + "Data/User.dat", remote + "Data/User.dat"));
    w.hide();
    Open();
    DialogSeam::QueueButton(vbOK);  // the names of what was left out
    DialogSeam::QueueButton(vbOK);  // the linked folder left out
    w.cmdImport->click();           // a second mouse click so soon would count as a double click
    ASSERT_EQ(DialogSeam::Shown().size(), 3);
    EXPECT_TRUE(DialogSeam::Shown()[1].text.contains("sentinel")) << DialogSeam::Shown()[1].text.toStdString();
    EXPECT_TRUE(DialogSeam::Shown()[2].text.contains("Vokabeln")) << DialogSeam::Shown()[2].text.toStdString();
    EXPECT_FALSE(QFile::exists(own + "Vokabeln/keep.txt"));
    EXPECT_EQ(Bytes(sentinel + "keep.txt"), "keep");
    EXPECT_TRUE(QFile::exists(own + "Training/plain.tro"));
    EXPECT_FALSE(QFileInfo(own + "Vokabeln").isSymLink());
    // The user's own folder as the copy is refused by the choice and by the copy.
    CurrentSession().Opts.SetStr(Opt_AccountRemote, own);
    w.hide();
    Open();
    DialogSeam::QueueButton(vbOK);
    w.cmdExport->click();
    EXPECT_TRUE(DialogSeam::Shown().last().text.contains("Benutzerordner"));
    EXPECT_TRUE(w.cmdOK->isEnabled());
    w.hide();
}

}  // namespace
