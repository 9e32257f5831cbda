// The import of a vocabulary file from anywhere on disk, the copy window and the
// helpers AskCloseFile and IsInPrivVocDir.
#include "BrowserHost.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "mainwin/FileList.h"
#include "mainwin/StatusLine.h"
#include "mainwin/VocBrowse.h"
#include "mainwin/VocImport.h"
#include "mainwin/frmSaveAs.h"
#include "support/ProgramOptions.h"
#include "vocdb/FileOptions.h"
#include "vocdb/LoadFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocLoadFixture.h"
#include "support/WindowShot.h"
#include "support/UserInput.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>

namespace {

class VocImportTest : public VocLoadFixture {
protected:
    void SetUp() override {
        VocLoadFixture::SetUp();
        SignIn();
        DialogSeam::Clear();
        host_ = std::make_unique<BrowserHost>();
        host_->browser.AskSaveAs = [this](SaveAsMode mode) {
            ++saveAsShown_;
            saveAsMode_ = mode;
            return SaveAsAnswer{answerCancel_, answerPrivate_};
        };
    }
    void TearDown() override {
        host_.reset();
        DialogSeam::Clear();
        CurrentMainState().CurLangRec.clear();
        CurrentMainState().StatusFile.clear();
        VocLoadFixture::TearDown();
    }
    // A vocabulary file outside the roots whose options name the language folder.
    QString MakeSource(const QString& name, const QString& lang) {
        folder_ = prg_.file("Post/");
        QDir().mkpath(folder_);
        const QString path = MakeOpenFile(2, name);
        CurrentVocFile().Opts().SetStr(Opt_StandardFolder, lang);
        CurrentVocFile().Opts().SetStr(Opt_FileId, "Id-" + name);
        SaveProp(CurrentVocFile());
        CloseVocDB(true, CurrentVocFile());
        ClearProgramOptions();
        file_.File = OpenFileRec();
        return path;
    }
    QStringList Texts() {
        QStringList out;
        for (const ShownDialog& d : DialogSeam::Shown()) out << d.text;
        DialogSeam::Clear();
        return out;
    }
    std::unique_ptr<BrowserHost> host_;
    int saveAsShown_ = 0;
    SaveAsMode saveAsMode_ = SaveAsMode::Copy;
    bool answerCancel_ = false, answerPrivate_ = true;
    // The signed-in user the code under test reads; the fixture resets it.
    Session& session_ = CurrentSession();
};

}  // namespace

TEST_F(VocImportTest, AFileIsCopiedIntoItsLanguageFolderAndListed) {
    const QString src = MakeSource("Cicero.VT2", "Latein");
    DialogSeam::QueueText(src);
    DialogSeam::QueueButton(vbOK);
    mnuAdopt_Click(host_->browser);
    EXPECT_EQ(saveAsShown_, 1);
    EXPECT_EQ(saveAsMode_, SaveAsMode::Import);
    EXPECT_EQ(Texts().last(), "Die Datei 'Cicero' wurde erfolgreich in das Sprachverzeichnis 'Latein' kopiert.");
    EXPECT_TRUE(QFile::exists(session_.User.VocPath + "Latein/Cicero.vt2"));
    EXPECT_TRUE(QFile::exists(src));
    EXPECT_EQ(session_.User.RecentFiles[1], "1$Latein$Cicero.vt2");
    EXPECT_TRUE(file_.File.Name.isEmpty());
    EXPECT_EQ(file_.File.LangFolder, "Latein");
    EXPECT_EQ(host_->steps.back(), 2);
    EXPECT_EQ(host_->browser.Lists.ListedFolder, "Latein");

    // The same again into the private root clashes: the save dialog picks a public
    // language folder, which decides the root and the folder.
    QDir().mkpath(Program().Paths.Voc + "Altlatein");
    DialogSeam::QueueText(src);
    DialogSeam::QueueButton(vbOK);
    DialogSeam::QueueText(Program().Paths.Voc + "Altlatein/Cicero 2.vt2");
    DialogSeam::QueueButton(vbOK);
    mnuAdopt_Click(host_->browser);
    EXPECT_TRUE(QFile::exists(Program().Paths.Voc + "Altlatein/Cicero 2.vt2"));
    EXPECT_EQ(session_.User.RecentFiles[1], "0$Altlatein$Cicero 2.vt2");

    // A save dialog answer outside the roots is refused and writes nothing.
    DialogSeam::QueueText(src);
    DialogSeam::QueueButton(vbOK);
    DialogSeam::QueueText(prg_.file("Anderswo/X.vt2"));
    DialogSeam::QueueButton(vbOK);
    mnuAdopt_Click(host_->browser);
    EXPECT_FALSE(QFile::exists(prg_.file("Anderswo/X.vt2")));
    EXPECT_TRUE(Texts().last().startsWith("Vokabeldateien können nur in einen Sprachordner"));
}

// A file the learner confirms to be replaced is replaced by a whole copy; a link in
// its place is no file of the program's: it is neither removed nor written through.
TEST_F(VocImportTest, AConfirmedTargetIsReplacedByACopyAndALinkThereStays) {
    const QString src = MakeSource("Cicero.vt2", "Latein");
    const QString target = session_.User.VocPath + "Latein/Cicero.vt2";
    const QString other = prg_.file("Post/Notizen.txt");
    prg_.write("Post/Notizen.txt", "meine Notizen");
    QDir().mkpath(session_.User.VocPath + "Latein");
    ASSERT_TRUE(QFile::link(other, target));
    const auto importOver = [&] {
        DialogSeam::QueueText(src);
        DialogSeam::QueueButton(vbOK);  // the name is taken
        DialogSeam::QueueText(target);  // the same name again: replace it
        DialogSeam::QueueButton(vbOK);
        mnuAdopt_Click(host_->browser);
        return Texts();
    };
    EXPECT_TRUE(importOver().last().startsWith("Fehler beim Kopieren der Datei"));
    EXPECT_TRUE(QFileInfo(target).isSymLink());
    EXPECT_EQ(prg_.read("Post/Notizen.txt"), "meine Notizen");

    ASSERT_TRUE(QFile::remove(target));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alt");
    }
    EXPECT_EQ(importOver().last(), "Die Datei 'Cicero' wurde erfolgreich in das Sprachverzeichnis 'Latein' kopiert.");
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_GT(QFileInfo(target).size(), 3);
}

TEST_F(VocImportTest, RefusalsLeaveNoCopy) {
    // A language folder option that names a path.
    const QString src = MakeSource("Boese.vt2", "..\\..\\Data");
    DialogSeam::QueueText(src);
    DialogSeam::QueueButton(vbOK);
    mnuAdopt_Click(host_->browser);
    EXPECT_EQ(saveAsShown_, 0);
    EXPECT_TRUE(Texts().last().startsWith("Der Sprachordner '..\\..\\Data'"));
    EXPECT_FALSE(QFile::exists(prg_.file("Data/Boese.vt2")));

    // A file with another ending.
    QFile::copy(src, prg_.file("Post/Liste.voc"));
    DialogSeam::QueueText(prg_.file("Post/Liste.voc"));
    DialogSeam::QueueButton(vbOK);
    mnuAdopt_Click(host_->browser);
    EXPECT_EQ(Texts().last(), "Vokabeldateien müssen die Endung .vt2 haben!");

    // Cancelling the open dialog or the copy window.
    DialogSeam::QueueText("");
    mnuAdopt_Click(host_->browser);
    const QString ok = MakeSource("Gut.vt2", "Latein");
    answerCancel_ = true;
    DialogSeam::QueueText(ok);
    mnuAdopt_Click(host_->browser);
    EXPECT_FALSE(QFile::exists(session_.User.VocPath + "Latein/Gut.vt2"));
    EXPECT_FALSE(QFile::exists(Program().Paths.Voc + "Latein/Gut.vt2"));
}

TEST_F(VocImportTest, HelpersAndTheCopyWindow) {
    EXPECT_TRUE(IsInPrivVocDir(session_.User, session_.User.VocPath.toUpper() + "Latein/"));
    EXPECT_FALSE(IsInPrivVocDir(session_.User, Program().Paths.Voc + "Latein/"));
    EXPECT_TRUE(AskCloseFile(host_->browser));  // nothing open
    file_.File.Name = "Cicero";
    bool closed = false;
    host_->closeFile = [&] { closed = true; };
    DialogSeam::QueueButton(vbNo);
    EXPECT_FALSE(AskCloseFile(host_->browser));
    DialogSeam::QueueButton(vbYes);
    EXPECT_TRUE(AskCloseFile(host_->browser));
    EXPECT_TRUE(closed);
    host_->closeFile = BrowserHost::CloseAlone;
    DialogSeam::Clear();

    frmSaveAs& f = frmSaveAs::Default();
    file_.File.Private = true;
    f.Form_Activate(SaveAsMode::Import);
    EXPECT_EQ(f.windowTitle(), "Vokabeldatei aus Version 2 importieren");
    EXPECT_TRUE(f.optPrivate->isChecked());
    f.optPublic->setChecked(true);
    f.show();
    SaveShot(&f, QStringLiteral("frmSaveAs"));
    ClickVisible(f.cmdOK);
    EXPECT_FALSE(f.Answer().Cancel);
    EXPECT_FALSE(f.Answer().Private);
    // Each activation starts again with the open file's root, and no answer.
    f.Form_Activate(SaveAsMode::Import);
    EXPECT_TRUE(f.optPrivate->isChecked());
    EXPECT_TRUE(f.Answer().Cancel);
    file_.File.Private = false;
    f.Form_Activate(SaveAsMode::Copy);
    EXPECT_EQ(f.windowTitle(), "Kopie speichern");
    EXPECT_TRUE(f.optPublic->isChecked());
    EXPECT_GT(f.cmdOK->y(), f.lblPublicInfo->y() + f.lblPublicInfo->height());
    EXPECT_LE(f.cmdOK->y() + f.cmdOK->height(), f.height());
    f.show();
    ClickVisible(f.cmdCancel);
    EXPECT_TRUE(f.Answer().Cancel);
    file_.File = OpenFileRec{};
}

TEST_F(VocImportTest, MediaFoldersOfTheCopyPointToTheMediaBesideTheSource) {
    folder_ = prg_.file("Post/");
    QDir().mkpath(folder_);
    const QString src = MakeOpenFile(2, "Ovid.vt2");
    CurrentVocFile().Opts().SetStr(Opt_StandardFolder, "Latein");
    struct Case {
        int32_t key;
        QString setting, expected;
    };
    const Case cases[] = {
        {35020, "Bilder", prg_.file("Post/Bilder/")},  // relative: beside the source
        {35021, "", ""},                               // empty stays empty
        {35022, "$Pic", prg_.file("Pic/")},            // the program folder
        {35023, "/srv/Ton", "/srv/Ton/"},              // a full path stays
        {35024, "../Gemeinsam", prg_.file("Gemeinsam/")},
        {35025, "*", "*"},  // the copy's own media folder
    };
    for (const Case& c : cases) CurrentVocFile().Opts().SetStr(c.key, c.setting);
    SaveProp(CurrentVocFile());
    CloseVocDB(true, CurrentVocFile());
    ClearProgramOptions();
    file_.File = OpenFileRec();
    DialogSeam::QueueText(src);
    DialogSeam::QueueButton(vbOK);
    mnuAdopt_Click(host_->browser);
    ASSERT_TRUE(QFile::exists(session_.User.VocPath + "Latein/Ovid.vt2"));

    DbDatabase copy;
    ASSERT_EQ(OpenVocDB(copy, session_.User.VocPath + "Latein/Ovid.vt2", false, CurrentVocFile().Mode,
                        CurrentSelection().dirReady),
              kOpenOk);
    const OptTable second = LoadSecondProp(copy);
    copy.Close();
    for (const Case& c : cases) EXPECT_EQ(second.Str(c.key + 10000), c.expected) << c.key;
}
