// File and folder management: the name checks, moves, copies, renames and deletes
// with their messages, inside a temporary program folder; hostile names never
// reach the file system and nothing is written outside the two roots.
#include "BrowserHost.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "mainwin/FileList.h"
#include "mainwin/StatusLine.h"
#include "mainwin/VFileOps.h"
#include "mainwin/VocBrowse.h"
#include "vocdb/LoadFile.h"
#include "vocdb/VocLoadFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

class VFileOpsTest : public VocLoadFixture {
protected:
    void SetUp() override {
        VocLoadFixture::SetUp();
        SignIn();
        DialogSeam::Clear();
        host_ = std::make_unique<BrowserHost>();
    }
    void TearDown() override {
        host_.reset();
        DialogSeam::Clear();
        CurrentMainState().CurLangRec.clear();
        CurrentMainState().StatusFile.clear();
        VocLoadFixture::TearDown();
    }
    static void Touch(const QString& path, const QByteArray& bytes = "data") {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Lists the folder and chooses the entry of that name (private or public) as
    // the last right click.
    void Choose(const QString& folder, const QString& name, bool priv) {
        VocBrowser& b = host_->browser;
        BuildFileList(b.Lists, folder, Program().Paths.Voc, session_.User.VocPath);
        b.State.VFileRightClick = 0;
        const FileList& files = b.Lists.Files;
        for (int32_t i = 1; i <= files.Count; ++i)
            if (files.Entries[size_t(i)].Name == name && (files.Entries[size_t(i)].Private != 0) == priv &&
                !files.Entries[size_t(i)].Path.isEmpty())
                b.State.VFileRightClick = i;
        ASSERT_NE(b.State.VFileRightClick, 0);
    }
    QStringList Texts() {
        QStringList out;
        for (const ShownDialog& d : DialogSeam::Shown()) out << d.text;
        DialogSeam::Clear();
        return out;
    }
    // Every file of the program folder, relative.
    QStringList AllFiles() {
        QStringList out;
        QDirIterator it(prg_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) out << it.next().mid(prg_.path().size());
        out.sort();
        return out;
    }
    std::unique_ptr<BrowserHost> host_;
    // The signed-in user the code under test reads; the fixture resets it.
    Session& session_ = CurrentSession();
};

}  // namespace

TEST(NameRuleTest, CleaningAndTheSafeNameChecks) {
    struct Case {
        QString name, cleaned;
        bool safe;
    };
    const Case cases[] = {
        {"Latein", "Latein", true},
        {"Caesar: Gallischer Krieg", "Caesar  Gallischer Krieg", false},
        {QString(33, 'a'), QString(32, 'a'), false},
        {QString(32, 'a'), QString(32, 'a'), true},
        {" blank", "blank", false},
        {"a/b", "a-b", false},
        {"..", "..", false},
        {".", ".", false},
        {".versteckt", ".versteckt", false},
        {"ende.", "ende.", false},
        {"a\\..\\b", "a-..-b", false},
        {"wo?\"", "wo", false},
        {QStringLiteral("tab\there"), QStringLiteral("tab\there"), false},
        {"Ἑλληνικά", "Ἑλληνικά", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CleanFileNameText(c.name), c.cleaned) << c.name.toStdString();
        EXPECT_EQ(IsSafeNewName(c.name), c.safe) << c.name.toStdString();
    }
}

TEST_F(VFileOpsTest, AHostileNameIsExplainedAndTheCleanedNameProposed) {
    Touch(Program().Paths.Voc + "Latein/Cicero.vt2");
    Choose("Latein", "Cicero", false);
    DialogSeam::QueueText("../../Ausbruch");
    DialogSeam::QueueButton(vbOK);
    DialogSeam::QueueText("");  // gives up
    mnuVFileRename_Click(host_->browser);
    const QList<ShownDialog> shown = DialogSeam::Shown();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown[1].text.startsWith("'../../Ausbruch' kann nicht als Dateiname verwendet werden! Bitte geben"));
    EXPECT_EQ(shown[2].defaultText, "-..-Ausbruch");
    EXPECT_EQ(AllFiles().filter("Vokabeln"), QStringList{"Vokabeln/Latein/Cicero.vt2"});
    EXPECT_TRUE(AllFiles().filter("Ausbruch").isEmpty());
}

TEST_F(VFileOpsTest, RenameRefusesAnExistingNameAndAllowsACaseChange) {
    Touch(Program().Paths.Voc + "Latein/Cicero.vt2", "cicero");
    Touch(Program().Paths.Voc + "Latein/Ovid.vt2", "ovid");
    file_.File.LangFolder = "Latein";
    Choose("Latein", "Cicero", false);
    DialogSeam::QueueText("Ovid");
    DialogSeam::QueueButton(vbOK);
    mnuVFileRename_Click(host_->browser);
    EXPECT_TRUE(
        Texts().last().startsWith("Fehler beim Umbenennen der Datei " + Program().Paths.Voc + "Latein/Cicero.vt2!"));
    EXPECT_EQ(Read(Program().Paths.Voc + "Latein/Ovid.vt2"), "ovid");
    EXPECT_EQ(Read(Program().Paths.Voc + "Latein/Cicero.vt2"), "cicero");

    DialogSeam::QueueText("CICERO");
    mnuVFileRename_Click(host_->browser);
    EXPECT_EQ(Read(Program().Paths.Voc + "Latein/CICERO.vt2"), "cicero");
    ASSERT_FALSE(host_->steps.empty());
    EXPECT_EQ(host_->steps.back(), 2);
    EXPECT_EQ(host_->browser.Lists.ListedFolder, "Latein");  // rebuilt by step 2
}

TEST_F(VFileOpsTest, MovesAndCopiesBetweenRootsWithTheirMessages) {
    Touch(Program().Paths.Voc + "Latein/Cicero.vt2", "public");
    Touch(session_.User.VocPath + "Latein/Cicero.vt2", "private");
    Choose("Latein", "Cicero", true);
    DialogSeam::QueueButton(vbOK);
    mnuVFileMovePublic_Click(host_->browser);
    EXPECT_EQ(Texts(), QStringList{"Eine gleichnamige öffentliche Vokabeldatei existiert bereits! Die Datei konnte "
                                   "nicht verschoben werden."});
    EXPECT_EQ(Read(Program().Paths.Voc + "Latein/Cicero.vt2"), "public");

    // Copying onto the existing public file asks; No keeps both and says nothing more.
    Choose("Latein", "Cicero", true);
    DialogSeam::QueueButton(vbNo);
    mnuVFileCopyPublic_Click(host_->browser);
    const QStringList asked = Texts();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], "Die Datei " + Program().Paths.Voc +
                            "Latein/Cicero.vt2 existiert bereits.\n\nSoll sie überschrieben werden?");
    EXPECT_EQ(Read(Program().Paths.Voc + "Latein/Cicero.vt2"), "public");

    // Yes replaces it.
    Choose("Latein", "Cicero", true);
    DialogSeam::QueueButton(vbYes);
    DialogSeam::QueueButton(vbOK);
    mnuVFileCopyPublic_Click(host_->browser);
    EXPECT_EQ(Texts().last(),
              "Eine öffentliche, allen Anwender zugängliche Kopie der Vokabeldatei Latein\\Cicero wurde "
              "angefertigt.");
    EXPECT_EQ(Read(Program().Paths.Voc + "Latein/Cicero.vt2"), "private");

    // Moving into a language folder that does not exist yet creates it in the file's own root.
    Choose("Latein", "Cicero", true);
    DialogSeam::QueueText("Neu");
    mnuVFileMoveFolder_Click(host_->browser);
    EXPECT_EQ(Read(session_.User.VocPath + "Neu/Cicero.vt2"), "private");
    EXPECT_FALSE(QFile::exists(session_.User.VocPath + "Latein/Cicero.vt2"));
}

TEST_F(VFileOpsTest, ACopyOntoItselfNeverLosesTheFile) {
    Touch(Program().Paths.Voc + "Latein/Cicero.vt2", "keep me");
    // The copy routine itself refuses a target that is the source.
    DialogSeam::QueueButton(vbYes);
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(
        CopyVFile(host_->browser, Program().Paths.Voc + "Latein/Cicero.vt2", Program().Paths.Voc + "Latein/Cicero.vt2"),
        -1);
    EXPECT_EQ(Read(Program().Paths.Voc + "Latein/Cicero.vt2"), "keep me");
}

// Replacing a file goes through a work file renamed over it: a copy that cannot be
// made keeps the old file, and a copy that succeeds leaves no work file.
TEST_F(VFileOpsTest, ACopyThatFailsKeepsTheFileItWouldReplace) {
    Touch(Program().Paths.Voc + "Latein/Cicero.vt2", "old");
    QDir().mkpath(session_.User.VocPath + "Latein/Cicero.vt2");  // a folder in the source's place: no copy
    DialogSeam::QueueButton(vbYes);
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(CopyVFile(host_->browser, session_.User.VocPath + "Latein/Cicero.vt2",
                        Program().Paths.Voc + "Latein/Cicero.vt2"),
              -1);
    EXPECT_TRUE(Texts().last().startsWith("Fehler beim Kopieren der Datei"));
    EXPECT_EQ(Read(Program().Paths.Voc + "Latein/Cicero.vt2"), "old");

    Touch(session_.User.VocPath + "Latein/Caesar.vt2", "new");
    Touch(Program().Paths.Voc + "Latein/Caesar.vt2", "old");
    DialogSeam::QueueButton(vbYes);
    EXPECT_EQ(CopyVFile(host_->browser, session_.User.VocPath + "Latein/Caesar.vt2",
                        Program().Paths.Voc + "Latein/Caesar.vt2"),
              0);
    EXPECT_EQ(Read(Program().Paths.Voc + "Latein/Caesar.vt2"), "new");
    EXPECT_EQ(QDir(Program().Paths.Voc + "Latein").entryList(QDir::Files | QDir::Hidden),
              QStringList({"Caesar.vt2", "Cicero.vt2"}));
}

TEST_F(VFileOpsTest, DeleteAsksAndTouchingTheOpenFileClosesIt) {
    Touch(Program().Paths.Voc + "Latein/Alt.vt2");
    Choose("Latein", "Alt", false);
    DialogSeam::QueueButton(vbNo);
    mnuVFileDelete_Click(host_->browser);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].title, "Vokabeldatei löschen");
    EXPECT_EQ(DialogSeam::Shown()[0].defaultButton, 2);
    EXPECT_TRUE(QFile::exists(Program().Paths.Voc + "Latein/Alt.vt2"));
    DialogSeam::Clear();

    bool closed = false;
    host_->closeFile = [&] {
        closed = true;
        file_.File.Name.clear();
    };
    file_.File = {"Alt", Program().Paths.Voc + "Latein/", "Latein", false};
    Choose("Latein", "Alt", false);
    DialogSeam::QueueButton(vbYes);
    mnuVFileDelete_Click(host_->browser);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(QFile::exists(Program().Paths.Voc + "Latein/Alt.vt2"));
    host_->closeFile = BrowserHost::CloseAlone;
}

TEST_F(VFileOpsTest, LanguageFoldersAreAddedRenamedAndDeletedInTheirRoots) {
    QDir().mkpath(Program().Paths.Voc + "Latein");
    Touch(Program().Paths.Voc + "Latein/Cicero.vt2");
    QDir().mkpath(Program().Paths.Voc + "Griechisch");
    // Adding the name of a public folder makes a private folder of that name.
    DialogSeam::QueueText("Latein");
    mnuVPathAdd_Click(host_->browser);
    EXPECT_TRUE(QFileInfo(session_.User.VocPath + "Latein").isDir());
    DialogSeam::QueueText("Latein");
    DialogSeam::QueueButton(vbOK);
    mnuVPathAdd_Click(host_->browser);
    EXPECT_EQ(Texts().last(), "Dieser Sprachordner existiert bereits!");
    DialogSeam::QueueText("../Ausbruch");
    DialogSeam::QueueButton(vbOK);
    DialogSeam::QueueText("");
    mnuVPathAdd_Click(host_->browser);
    EXPECT_FALSE(QFileInfo::exists(session_.User.VocPath + "../Ausbruch"));
    DialogSeam::Clear();

    host_->step = 1;
    CreatePathList(host_->browser, true);
    ASSERT_EQ(host_->lblVPath[1]->text(), "Latein");
    // Deleting: the empty private folder goes, the public one with files stays.
    host_->browser.State.VPathRightClick = 1;
    DialogSeam::QueueButton(vbOK);
    mnuVPathDelete_Click(host_->browser);
    EXPECT_EQ(Texts(), QStringList{"Der Sprachordner 'Latein' kann nicht gelöscht werden, da er öffentliche "
                                   "Vokabeldateien enthält!"});
    EXPECT_FALSE(QFileInfo::exists(session_.User.VocPath + "Latein"));
    EXPECT_TRUE(QFileInfo::exists(Program().Paths.Voc + "Latein/Cicero.vt2"));

    // A rename to a name that differs only in case is refused; another name goes through.
    CreatePathList(host_->browser, true);
    host_->browser.State.VPathRightClick = 0;
    ASSERT_EQ(host_->lblVPath[0]->text(), "Griechisch");
    DialogSeam::QueueText("GRIECHISCH");
    DialogSeam::QueueButton(vbOK);
    mnuVPathRename_Click(host_->browser);
    EXPECT_EQ(Texts().last(), "Der Sprachordner 'GRIECHISCH' existiert bereits!");
    DialogSeam::QueueText("Altgriechisch");
    mnuVPathRename_Click(host_->browser);
    EXPECT_TRUE(QFileInfo(Program().Paths.Voc + "Altgriechisch").isDir());
    ASSERT_FALSE(host_->steps.empty());
    EXPECT_EQ(host_->steps.back(), 1);
}
