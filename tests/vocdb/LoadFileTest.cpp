// Loading and closing a vocabulary file end to end on real files: the open dialog,
// options, styles and the personal style file, counts, the user's personal files,
// the identity check, broken files, and the media folders written back at close.
#include "support/ProgramOptions.h"
#include "vocdb/LoadFile.h"

#include "VocLoadFixture.h"
#include "core/files/PathConfig.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "dict/IndexBuild.h"
#include "render/styles/Styles.h"
#include "vocdb/FileOptions.h"
#include "platform/db/DbCheckedFiles.h"
#include "platform/db/DbNames.h"
#include "support/HostileFiles.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace {

const QString kId = QStringLiteral("Lat-Cic-20050321-143005-0badcafe");

class LoadFileTest : public VocLoadFixture {
protected:
    void SetUp() override {
        VocLoadFixture::SetUp();
        SignIn();
    }
    // A file with entries and its options saved, closed; the store is emptied after.
    QString MakeLoadableFile(int entries, const QString& id = kId, const QString& name = QStringLiteral("Cicero.vt2")) {
        const QString path = MakeOpenFile(entries, name);
        CurrentVocFile().Opts().SetStr(Opt_FileId, id);
        CurrentVocFile().Opts().SetStr(Opt_Author, QStringLiteral("M. Tullius"));
        SaveProp(CurrentVocFile());
        CloseVocDB(true, CurrentVocFile());
        ClearProgramOptions();
        file_.File = OpenFileRec();
        return path;
    }
    // Loads through the open dialog, answered with the path.
    static bool LoadChosen(const QString& path, bool writeFlag = false) {
        DialogSeam::QueueText(path);
        return LoadFile(QString(), QString(), writeFlag, CurrentVocFile(), CurrentSession(), CurrentSelection(),
                        ProgramStyles());
    }
    QString Training(const QString& ext) const { return CurrentSession().User.TrainingPath + kId + ext; }
};

}  // namespace

TEST_F(LoadFileTest, ChosenFileLoadsWithEverythingThatBelongsToIt) {
    const QString path = MakeLoadableFile(6);
    const bool loaded = LoadChosen(path);
    const QList<ShownDialog> shown = DialogSeam::Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].kind, ShownDialog::OpenFile);
    EXPECT_EQ(shown[0].title, "Vokabeldatei laden");
    EXPECT_EQ(shown[0].filter, "Vokabeldateien (*.vt2)|*.vt2|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(shown[0].initDir, Program().Paths.Voc);
    EXPECT_EQ(shown[0].defaultExt, ".vt2");
    EXPECT_EQ(shown[0].defaultText, "");
    DialogSeam::Clear();

    EXPECT_TRUE(loaded);
    EXPECT_EQ(CurrentVocFile().Result, kOpenOk);
    EXPECT_EQ(CurrentVocFile().Mode, 1);
    EXPECT_EQ(CurrentVocFile().File.Name, "Cicero");
    EXPECT_EQ(CurrentVocFile().File.Folder, folder_);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_Author), "M. Tullius");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FromText), "Voc");
    EXPECT_EQ(ProgramStyles().Count, 18);
    EXPECT_EQ(keptStyles_[1].StyleName, "Standard");
    EXPECT_EQ(CurrentVocFile().Count, 6);
    EXPECT_EQ(CurrentVocFile().MaxVocNr, 6);
    EXPECT_EQ(CurrentVocFile().List.Size(), 6);
    EXPECT_EQ(CurrentVocFile().FiPath, Training(".tro"));
    EXPECT_EQ(CurrentVocFile().VocListPath, Training(".trt"));
    EXPECT_TRUE(QFileInfo::exists(CurrentVocFile().VocListPath));
    EXPECT_EQ(CurrentVocFile().Opts().Str(15003), "Cicero");
    EXPECT_EQ(CurrentVocFile().Opts().Long(13018), 6);

    file_.List.SetValue(2, 55);
    CloseVocFile(CurrentVocFile(), CurrentSelection());
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(CurrentVocFile().File.Name, "");
    EXPECT_FALSE(CurrentVocFile().Db.IsOpen());
    EXPECT_TRUE(QFileInfo::exists(Training(".tro")));

    // Loaded again, the user's data of the file come back.
    LoadFile(folder_, "Cicero.vt2", true, CurrentVocFile(), CurrentSession(), CurrentSelection(), ProgramStyles());
    EXPECT_EQ(CurrentVocFile().Mode, 2);
    EXPECT_EQ(file_.List.Value(2), 55);
    CloseVocFile(CurrentVocFile(), CurrentSelection());
    CloseVocFile(CurrentVocFile(), CurrentSelection());  // nothing open: nothing happens
}

TEST_F(LoadFileTest, DialogChoices) {
    MakeLoadableFile(1, kId, "Bibel.vt2");
    // Cancelled: quiet, no file.
    EXPECT_TRUE(LoadChosen(QString()));
    EXPECT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(CurrentVocFile().File.Name, "");
    EXPECT_FALSE(CurrentVocFile().Db.IsOpen());
    DialogSeam::Clear();

    // "Bibel.txt" stands for "Bibel.txt.vt2", which does not exist.
    DialogSeam::QueueText(folder_ + "Bibel.txt");
    DialogSeam::QueueButton(vbOK);
    LoadFile(QString(), QString(), false, CurrentVocFile(), CurrentSession(), CurrentSelection(), ProgramStyles());
    QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], "Vokabeldateien müssen die Endung .vt2 haben!");
    EXPECT_FALSE(CurrentVocFile().Db.IsOpen());

    // Only the ending: no name.
    LoadChosen(folder_ + ".VT2");
    EXPECT_EQ(TakeShown().size(), 1);
    EXPECT_FALSE(CurrentVocFile().Db.IsOpen());

    // Any case of the ending opens the file.
    LoadChosen(folder_ + "Bibel.VT2");
    EXPECT_EQ(TakeShown().size(), 1);
    EXPECT_EQ(CurrentVocFile().File.Name, "Bibel");
    EXPECT_TRUE(CurrentVocFile().Db.IsOpen());
}

// The user's personal style file is merged over the file's styles, and the
// right-to-left flag follows the merged set.
TEST_F(LoadFileTest, PersonalStylesAreMergedOverTheFilesStyles) {
    const QString path = MakeLoadableFile(1);
    LoadStylesDat(false, ProgramStyles());
    keptStyles_[2].Backwards = true;
    keptStyles_[2].FontName = QStringLiteral("Liberation Serif");
    SaveStyles(Training(".sty"), ProgramStyles());
    LoadStylesDat(false, ProgramStyles());

    LoadFile(folder_, "Cicero.vt2", false, CurrentVocFile(), CurrentSession(), CurrentSelection(), ProgramStyles());
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(keptStyles_[2].FontName, "Liberation Serif");
    EXPECT_TRUE(ProgramStyles().Back);
}

// An identity that is no single file name names no personal files: the file opens
// without personal data, the user is told, and nothing is written anywhere for it.
TEST_F(LoadFileTest, FileWithABadIdentityOpensWithoutPersonalData) {
    for (const QString& id : {QStringLiteral("../../Daten/evil"), QStringLiteral(""), QStringLiteral("..")}) {
        SCOPED_TRACE(id.toStdString());
        MakeLoadableFile(3, id);
        DialogSeam::QueueButton(vbOK);
        EXPECT_TRUE(LoadFile(folder_, "Cicero.vt2", false, CurrentVocFile(), CurrentSession(), CurrentSelection(),
                             ProgramStyles()));
        const QStringList shown = TakeShown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith("Die Kennung dieser Vokabeldatei ist ungültig."));
        EXPECT_EQ(CurrentVocFile().File.Name, "Cicero");
        EXPECT_EQ(CurrentVocFile().FiPath, "");
        EXPECT_EQ(CurrentVocFile().VocListPath, "");
        EXPECT_EQ(CurrentVocFile().List.Size(), 3);  // the list lives in memory for the session
        file_.List.SetValue(1, 10);
        CloseVocFile(CurrentVocFile(), CurrentSelection());
        EXPECT_TRUE(TakeShown().isEmpty());
        EXPECT_FALSE(QDir(CurrentSession().User.TrainingPath).exists());
        EXPECT_FALSE(QDir(prg_.file("Anwender/Daten")).exists());
        QFile::remove(folder_ + "Cicero.vt2");
    }
}

TEST_F(LoadFileTest, BrokenFilesAreRefusedOrLoadWhatTheyHold) {
    // Random bytes and a cut file are refused at the open with the open's message.
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919) % 251);
    const QString good = MakeLoadableFile(2);
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    const std::pair<QByteArray, const char*> broken[] = {{noise, "Keine Vokabeldatei!"},
                                                         {whole.left(whole.size() / 3), "Vokabeldatei beschädigt!"}};
    for (const auto& [bytes, lead] : broken) {
        prg_.write("Vokabeln/Latein/Broken.vt2", bytes);
        DialogSeam::QueueButton(vbOK);
        EXPECT_FALSE(LoadFile(folder_, "Broken.vt2", false, CurrentVocFile(), CurrentSession(), CurrentSelection(),
                              ProgramStyles()));
        const QStringList shown = TakeShown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8(lead))) << shown[0].toStdString();
        EXPECT_EQ(CurrentVocFile().Result, kOpenFailed);
        EXPECT_EQ(CurrentVocFile().File.Name, "");
    }

    // A file without its style table loads with the default styles, told once.
    {
        DbDatabase db = DbOpenDatabase(good, true, false);
        db.DeleteTable("Style");
        db.Close();
    }
    DialogSeam::QueueButton(vbOK);
    EXPECT_TRUE(LoadFile(folder_, "Cicero.vt2", false, CurrentVocFile(), CurrentSession(), CurrentSelection(),
                         ProgramStyles()));
    QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("modMain.LoadStylesFromDB"));
    EXPECT_EQ(ProgramStyles().Count, 18);
    EXPECT_EQ(CurrentVocFile().Count, 2);
    CloseVocFile(CurrentVocFile(), CurrentSelection());

    // A file without table Voc and without options opens as an empty file. It takes
    // nothing of the file loaded before: not its identity, so the personal files of
    // that file stay untouched.
    {
        DbDatabase db = DbOpenDatabase(good, true, false);
        db.DeleteTable("Voc");
        for (const QString& p : db.Properties().Names())
            if (p.startsWith("Seq_")) db.Properties().Delete(p);
        db.Close();
    }
    const QByteArray formerList = prg_.read(QDir(prg_.file("")).relativeFilePath(Training(".trt")));
    ASSERT_FALSE(formerList.isEmpty());
    DialogSeam::QueueButton(vbOK);  // the style table is still missing
    DialogSeam::QueueButton(vbOK);  // no identity
    EXPECT_TRUE(LoadFile(folder_, "Cicero.vt2", false, CurrentVocFile(), CurrentSession(), CurrentSelection(),
                         ProgramStyles()));
    shown = TakeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].startsWith("Die Kennung dieser Vokabeldatei ist ungültig."));
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FileId), "");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_Author), "");
    EXPECT_EQ(CurrentVocFile().FiPath, "");
    EXPECT_EQ(CurrentVocFile().Count, 0);
    EXPECT_EQ(CurrentVocFile().MaxVocNr, 0);
    CloseVocFile(CurrentVocFile(), CurrentSelection());
    EXPECT_EQ(prg_.read(QDir(prg_.file("")).relativeFilePath(Training(".trt"))), formerList);
}

// Media folders expanded on loading are written back when the file closes, with a
// fresh entry count.
TEST_F(LoadFileTest, ChangedMediaFoldersAreSavedAtClose) {
    ProgramDataScope medium([](ProgramData& d) {
        d.Paths.InstallIsPrg = false;
        d.Paths.Install = QStringLiteral("E:\\");
    });
    const QString path = MakeOpenFile(4);
    CurrentVocFile().Opts().SetStr(Opt_FileId, kId);
    CurrentVocFile().Opts().SetStr(Opt_MedFolder0, QStringLiteral("0:Media\\Ton\\"));
    SaveProp(CurrentVocFile());
    CloseVocDB(true, CurrentVocFile());
    ClearProgramOptions();

    LoadFile(folder_, "Cicero.vt2", false, CurrentVocFile(), CurrentSession(), CurrentSelection(), ProgramStyles());
    EXPECT_TRUE(file_.MedFoldersChanged);
    CloseVocFile(CurrentVocFile(), CurrentSelection());
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());

    ClearProgramOptions();
    DbDatabase db = DbOpenDatabase(path, false, true);
    const OptTable second = LoadSecondProp(db);
    EXPECT_EQ(second.Str(Opt_SecMedFolder0), "E:\\Media\\Ton\\");
    EXPECT_EQ(second.Long(43001), 4);
    EXPECT_EQ(second.Long(43006), 20033);
    db.Close();
}

TEST_F(LoadFileTest, MediaFoldersOfAWriteProtectedFileAreToldAndTheFileStillCloses) {
    const QString path = MakeLoadableFile(2);
    LoadFile(folder_, "Cicero.vt2", false, CurrentVocFile(), CurrentSession(), CurrentSelection(), ProgramStyles());
    file_.MedFoldersChanged = true;  // as the missing-media window leaves it
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(::chmod(native.constData(), 0444), 0);
    DialogSeam::QueueButton(vbOK);  // "Schreibzugriff verweigert!"
    DialogSeam::QueueButton(vbOK);  // the media folders
    CloseVocFile(CurrentVocFile(), CurrentSelection());
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], "Die Änderungen an den Media-Pfaden konnten nicht gespeichert werden.");
    EXPECT_EQ(CurrentVocFile().File.Name, "");
    EXPECT_FALSE(CurrentVocFile().Db.IsOpen());
    EXPECT_TRUE(QFileInfo::exists(Training(".tro")));  // the personal data were saved before
    ::chmod(native.constData(), 0644);
}

// An entry number beyond the most a personal list holds is refused by name.
TEST_F(LoadFileTest, EntryNumberBeyondTheListsLimitIsRefusedByName) {
    const QString path = MakeLoadableFile(3);
    {
        DbDatabase db = DbOpenDatabase(path, true, false);
        db.Execute("INSERT INTO Voc (Nr, Filter) VALUES (?, 0)", {DbValue(kMaxVocListSize + 1)});
        db.Close();
    }
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(LoadFile(folder_, "Cicero.vt2", false, CurrentVocFile(), CurrentSession(), CurrentSelection(),
                          ProgramStyles()));
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("10000001")) << shown[0].toStdString();
    EXPECT_FALSE(shown[0].contains(QChar(0x00A7)));  // shown without its marker
    EXPECT_EQ(CurrentVocFile().File.Name, "");
    EXPECT_FALSE(CurrentVocFile().Db.IsOpen());
}

// A large file that no run has seen is checked in full while its entries are counted
// beside the check. A damaged one is refused with the open's message, and neither it
// nor any personal file of its identity is written.
TEST_F(LoadFileTest, LargeFileSeenForTheFirstTimeLoadsOrIsRefusedWhenDamaged) {
    const QString otherId = QStringLiteral("Lat-Cic-20050321-143005-0badbeef");
    auto makeLarge = [&](const QString& id, const QString& name) {
        const QString path = MakeLoadableFile(2000, id, name);
        DbDatabase db = DbOpenDatabase(path, true, false);
        const QString second = db.FieldNames(kVocTable)[1];
        db.Execute("UPDATE Voc SET " + DbQuoteName(second) + " = ?", {DbValue(QString(600, QChar(0x3B1)))});
        db.Close();
        EXPECT_GT(QFileInfo(path).size(), 1 << 20);
        return path;
    };
    makeLarge(kId, QStringLiteral("Cicero.vt2"));
    const QString broken = makeLarge(otherId, QStringLiteral("Broken.vt2"));
    ASSERT_TRUE(PointInnerPageAtOneChild(broken, kVocTable));
    const QByteArray brokenBytes = prg_.read(QDir(prg_.file("")).relativeFilePath(broken));
    DbForgetAllWhole();

    EXPECT_TRUE(LoadFile(folder_, "Cicero.vt2", false, CurrentVocFile(), CurrentSession(), CurrentSelection(),
                         ProgramStyles()));
    EXPECT_TRUE(TakeShown().isEmpty());
    EXPECT_EQ(CurrentVocFile().Count, 2000);
    EXPECT_EQ(CurrentVocFile().MaxVocNr, 2000);
    CloseVocFile(CurrentVocFile(), CurrentSelection());

    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(LoadFile(folder_, "Broken.vt2", false, CurrentVocFile(), CurrentSession(), CurrentSelection(),
                          ProgramStyles()));
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8("Vokabeldatei beschädigt!"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(QString::fromUtf8("Der Inhalt der Datei ist fehlerhaft"))) << shown[0].toStdString();
    EXPECT_EQ(CurrentVocFile().File.Name, "");
    EXPECT_FALSE(CurrentVocFile().Db.IsOpen());
    EXPECT_EQ(prg_.read(QDir(prg_.file("")).relativeFilePath(broken)), brokenBytes);
    EXPECT_TRUE(QDir(CurrentSession().User.TrainingPath).entryList({otherId + "*"}, QDir::Files).isEmpty());
}
