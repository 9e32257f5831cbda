// The browser: merged language folders of both roots, the order and marks of the
// file list, hostile names, opening a file through LoadFile and the guard against
// a second open while one loads.
#include "BrowserHost.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "mainwin/FileList.h"
#include "mainwin/StatusLine.h"
#include "mainwin/VocBrowse.h"
#include "support/ProgramOptions.h"
#include "support/WindowShot.h"
#include "vocdb/FileOptions.h"
#include "vocdb/LoadFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocLoadFixture.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <random>

namespace {

class BrowserTest : public VocLoadFixture {
protected:
    void SetUp() override {
        VocLoadFixture::SetUp();
        SignIn();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        CurrentMainState().CurLangRec.clear();
        CurrentMainState().StatusFile.clear();
    }
    void TearDown() override {
        DialogSeam::Clear();
        CurrentMainState().CurLangRec.clear();
        CurrentMainState().StatusFile.clear();
        VocLoadFixture::TearDown();
    }
    static void Touch(const QString& path, const QByteArray& bytes = "x") {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QStringList Folders(const BrowserLists& lists) {
        const LangFolderList& folders = lists.Folders;
        QStringList out;
        for (int32_t p = 1; p <= folders.Count; ++p) out << folders.Names[size_t(folders.Index[size_t(p)])];
        return out;
    }
    // The rows in their sorted order: "*" in front of private ones, "+" for the personal row.
    static QStringList Files(const BrowserLists& lists) {
        const FileList& files = lists.Files;
        QStringList out;
        for (int32_t p = 1; p <= files.Count; ++p) {
            const FileListEntry& e = files.Entries[size_t(files.SortIdx[size_t(p)])];
            out << (e.Path.isEmpty() ? "+" : e.Private ? "*" : "") + e.Name;
        }
        return out;
    }
    // A loadable file with options and entries in a language folder of a root.
    QString MakeVocIn(const QString& root, const QString& lang, const QString& name, int entries) {
        folder_ = root + lang + "/";
        QDir().mkpath(folder_);
        const QString path = MakeOpenFile(entries, name + ".vt2");
        CurrentVocFile().Opts().SetStr(Opt_FileId, "Id-" + name);
        CurrentVocFile().Opts().SetStr(Opt_TrainTypes, "10110000111");
        SaveProp(CurrentVocFile());
        CloseVocDB(true, CurrentVocFile());
        ClearProgramOptions();
        file_.File = OpenFileRec();
        return path;
    }
    // The signed-in user the code under test reads; the fixture resets it.
    Session& session_ = CurrentSession();
};

}  // namespace

TEST(NetworkSortTest, SortsEveryInputAndKeepsEqualKeysApart) {
    std::mt19937 rng(17);
    for (int count : {0, 1, 2, 3, 5, 8, 13, 64, 100, 257}) {
        std::vector<int> keys(size_t(count) + 1);
        for (int& k : keys) k = int(rng() % 7);
        std::vector<int32_t> idx(size_t(count) + 1);
        for (int p = 1; p <= count; ++p) idx[size_t(p)] = p;
        NetworkSort(idx, count, [&](int32_t a, int32_t b) { return keys[size_t(a)] > keys[size_t(b)]; });
        std::vector<int32_t> seen(idx.begin() + 1, idx.end());
        std::sort(seen.begin(), seen.end());
        for (int p = 1; p <= count; ++p) {
            EXPECT_EQ(seen[size_t(p - 1)], p) << count;  // a permutation
            if (p > 1) {
                EXPECT_LE(keys[size_t(idx[size_t(p - 1)])], keys[size_t(idx[size_t(p)])]) << count;
            }
        }
    }
}

TEST_F(BrowserTest, FoldersOfBothRootsAreMergedSortedAndHostileNamesSkipped) {
    Touch(Program().Paths.Voc + "Latein/a.vt2");
    QDir().mkpath(Program().Paths.Voc + "griechisch");
    QDir().mkpath(session_.User.VocPath + "latein");
    QDir().mkpath(session_.User.VocPath + "Hebräisch");
    QDir().mkpath(session_.User.VocPath + "back\\slash");
    QDir().mkpath(session_.User.VocPath + "line\nfeed");
    Touch(Program().Paths.Voc + "Datei.vt2");  // a file in the root is no language folder
    QStringList skipped;
    BrowserLists lists;
    BuildFolderList(lists, Program().Paths.Voc, session_.User.VocPath, true, &skipped);
    EXPECT_EQ(Folders(lists), (QStringList{"griechisch", "Hebräisch", "Latein"}));
    EXPECT_EQ(skipped.size(), 2);
    EXPECT_FALSE(lists.OneLangFolder);

    // A missing private root adds nothing; a single folder is noted.
    QDir(Program().Paths.Voc + "griechisch").removeRecursively();
    BuildFolderList(lists, Program().Paths.Voc, prg_.file("nirgends/"), true);
    EXPECT_EQ(Folders(lists), QStringList{"Latein"});
    EXPECT_TRUE(lists.OneLangFolder);
}

TEST_F(BrowserTest, FileListPutsPublicFilesFirstThenPrivateThenThePersonalRow) {
    struct Case {
        QStringList pub, priv, want;
    };
    const Case cases[] = {
        {{"caesar", "Ovid"}, {"Aaa", "b"}, {"caesar", "Ovid", "*Aaa", "*b"}},
        {{"Zeta", "alpha"}, {}, {"alpha", "Zeta", "+" + kPersonalRowText}},
        {{}, {}, {"+" + kPersonalRowText}},
        {{"Same"}, {"Same"}, {"Same", "*Same"}},
    };
    BrowserLists lists;
    for (const Case& c : cases) {
        QDir(Program().Paths.Voc + "Latein").removeRecursively();
        QDir(session_.User.VocPath + "Latein").removeRecursively();
        for (const QString& n : c.pub) Touch(Program().Paths.Voc + "Latein/" + n + ".vt2");
        for (const QString& n : c.priv) Touch(session_.User.VocPath + "Latein/" + n + ".VT2");
        Touch(Program().Paths.Voc + "Latein/notes.txt");
        Touch(Program().Paths.Voc + "Latein/bad\\name.vt2");
        QDir().mkpath(Program().Paths.Voc + "Latein/folder.vt2");
        BuildFileList(lists, "Latein", Program().Paths.Voc, session_.User.VocPath);
        EXPECT_EQ(Files(lists), c.want) << c.want.join(",").toStdString();
        EXPECT_EQ(lists.ListedFolder, "Latein");
    }
    // A language folder name that would leave the root lists nothing but the personal row.
    Touch(Program().Paths.Voc + "x.vt2");
    BuildFileList(lists, "..", Program().Paths.Voc, session_.User.VocPath);
    EXPECT_EQ(Files(lists), QStringList{"+" + kPersonalRowText});
}

TEST_F(BrowserTest, ClickingAFolderAndAFileReachesStepThreeWithStatusAndRecentFiles) {
    MakeVocIn(Program().Paths.Voc, "Latein", "Cicero", 3);
    MakeVocIn(session_.User.VocPath, "Latein", "Meine", 1);
    QDir().mkpath(Program().Paths.Voc + "Griechisch");
    BrowserHost host;
    VocBrowser& b = host.browser;
    host.step = 1;
    CreatePathList(b, true);
    ASSERT_TRUE(host.steps.empty());  // two folders: the list is shown
    EXPECT_EQ(host.lblVPath[0]->text(), "Griechisch");
    EXPECT_EQ(host.lblVPath[1]->text(), "Latein");

    lblVPath_MouseDown(b, 1, 1);
    ASSERT_EQ(host.steps, std::vector<int>{2});
    EXPECT_EQ(file_.File.LangFolder, "Latein");
    EXPECT_EQ(CurrentMainState().CurLangRec, "Latein");
    ASSERT_EQ(b.Lists.Files.Count, 2);
    EXPECT_EQ(host.lblVFile[0]->text(), "Cicero");
    EXPECT_EQ(host.lblVFile[1]->text(), QStringLiteral("*") + QChar(160) + "Meine");
    EXPECT_EQ(host.lblVFile[1]->toolTip(), "Meine (private Vokabeldatei)");

    lblVFile_MouseDown(b, 1, 1);
    EXPECT_EQ(host.steps.back(), 3);
    EXPECT_EQ(file_.File.Name, "Meine");
    EXPECT_TRUE(file_.File.Private);
    EXPECT_EQ(CurrentMainState().StatusFile, "Meine");
    EXPECT_EQ(session_.User.RecentFiles[1], "1$Latein$Meine.vt2");
    EXPECT_TRUE(b.Controls().lblShpVFile->isVisible());
    EXPECT_EQ(host.lblVFile[1]->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(host.lblVFile[0]->palette().color(QPalette::WindowText), QColor(210, 223, 246));

    // A second open that arrives while a file loads changes nothing.
    b.Loading = true;
    OpenVFile(b, Program().Paths.Voc + "Latein/", "Latein", "Cicero", false);
    b.Loading = false;
    EXPECT_EQ(file_.File.Name, "Meine");
    EXPECT_EQ(file_.Mode, 1);

    // Clicking the open file's row closes and loads it again.
    lblVFile_MouseDown(b, 1, 1);
    EXPECT_EQ(file_.File.Name, "Meine");
    SaveShot(host.picRight.get(), QStringLiteral("browser-files"));
}

TEST_F(BrowserTest, AFileThatIsNoVocabularyFileIsRefusedAndForgotten) {
    MakeVocIn(Program().Paths.Voc, "Latein", "Gut", 1);
    Touch(Program().Paths.Voc + "Latein/Kaputt.vt2", "this is not a database at all");
    session_.User.RecentFiles[1] = "0$Latein$Kaputt.vt2";
    BrowserHost host;
    VocBrowser& b = host.browser;
    host.step = 2;
    file_.File.LangFolder = "Latein";
    CreateFileList(b, "Latein");
    ASSERT_EQ(host.lblVFile[1]->text(), "Kaputt");
    DialogSeam::QueueButton(vbOK);
    lblVFile_MouseDown(b, 1, 1);
    EXPECT_TRUE(file_.File.Name.isEmpty());
    EXPECT_FALSE(file_.File.Private);
    EXPECT_TRUE(session_.User.RecentFiles[1].isEmpty());
    ASSERT_FALSE(DialogSeam::Shown().isEmpty());  // LoadFile told the user
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Keine Vokabeldatei!"));
    EXPECT_TRUE(std::find(host.steps.begin(), host.steps.end(), 3) == host.steps.end());

    // A file that vanished from disk after the list was built: the same.
    QFile::remove(Program().Paths.Voc + "Latein/Gut.vt2");
    DialogSeam::QueueButton(vbOK);
    lblVFile_MouseDown(b, 0, 1);
    EXPECT_TRUE(file_.File.Name.isEmpty());
}

// A recent-file entry of the user file is stored data: one that leads out of its
// vocabulary root (by "..", or through a link) is refused as a missing file and
// forgotten, however loadable the file it names.
TEST_F(BrowserTest, RecentEntriesLeadingOutOfTheirRootAreMissing) {
    MakeVocIn(prg_.file("outside/"), "x", "victim", 1);
    QDir().mkpath(Program().Paths.Voc + "Latein");
    ASSERT_TRUE(QFile::link(prg_.file("outside/x"), Program().Paths.Voc + "Latein/Link"));
    BrowserHost host;
    VocBrowser& b = host.browser;
    const struct {
        const char* entry;
        const char* language;
        const char* name;
    } cases[] = {
        {"0$Latein$../../outside/x/victim.vt2", "Latein", "../../outside/x/victim"},
        {"0$../outside/x$victim.vt2", "../outside/x", "victim"},
        {"0$Latein$Link/victim.vt2", "Latein", "Link/victim"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        session_.User.RecentFiles[1] = c.entry;
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        // What the recent-files menu does with its entry.
        OpenVFile(b, Program().Paths.Voc + c.language + "/", c.language, c.name, false);
        EXPECT_TRUE(file_.File.Name.isEmpty());
        EXPECT_TRUE(session_.User.RecentFiles[1].isEmpty());
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("konnte nicht geöffnet werden"));
    }
    // A language folder that is a link out of the root: the names pass, the resolved
    // path does not.
    ASSERT_TRUE(QFile::link(prg_.file("outside/x"), Program().Paths.Voc + "Raus"));
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    OpenVFile(b, Program().Paths.Voc + "Raus/", "Raus", "victim", false);
    EXPECT_TRUE(file_.File.Name.isEmpty());
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
}

TEST_F(BrowserTest, OneFolderGoesStraightToStepTwoAndNoneToAnEmptyStepTwo) {
    BrowserHost host;
    VocBrowser& b = host.browser;
    CreatePathList(b, true);
    EXPECT_EQ(host.steps, std::vector<int>{2});
    EXPECT_TRUE(file_.File.LangFolder.isEmpty());
    QDir().mkpath(session_.User.VocPath + "Latein");
    host.steps.clear();
    CreatePathList(b, true);
    EXPECT_EQ(host.steps, std::vector<int>{2});
    EXPECT_EQ(file_.File.LangFolder, "Latein");
    EXPECT_EQ(file_.File.Folder, Program().Paths.Voc + "Latein/");
    EXPECT_TRUE(b.Lists.OneLangFolder);
}

TEST_F(BrowserTest, ALongListScrollsAndMakesRowsOnlyAsTheyFit) {
    for (int i = 0; i < 40; ++i)
        Touch(Program().Paths.Voc + QStringLiteral("Latein/Datei %1.vt2").arg(i, 2, 10, QChar('0')));
    BrowserHost host;
    VocBrowser& b = host.browser;
    host.step = 2;
    CreateFileList(b, "Latein");
    const int fit = b.State.VFileRows;
    EXPECT_LT(fit, 41);
    EXPECT_EQ(int(host.lblVFile.size()), fit);
    EXPECT_EQ(b.Controls().vsbVFile->maximum(), 41 - fit);
    b.Controls().vsbVFile->setValue(3);
    EXPECT_EQ(host.lblVFile[0]->text(), "Datei 03");
    // The personal row ends the list; too long for the row, it is cut with "…" and
    // keeps its whole text beside the cut one.
    b.Controls().vsbVFile->setValue(41 - fit);
    QLabel* last = host.lblVFile[size_t(fit - 1)];
    EXPECT_EQ(last->property("fullText").toString(), QStringLiteral("*") + QChar(160) + kPersonalRowText);
    EXPECT_TRUE(last->text().endsWith(QChar(0x2026))) << last->text().toStdString();
    EXPECT_LE(last->fontMetrics().horizontalAdvance(last->text()), last->width());
}
