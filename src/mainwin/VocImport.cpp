// The import of a vocabulary file; see VocImport.h.
#include "mainwin/VocImport.h"

#include "core/files/PathHelpers.h"
#include "core/files/StartPaths.h"
#include "core/hooks/MainState.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "mainwin/StatusLine.h"
#include "mainwin/VFileOps.h"
#include "mainwin/VocBrowse.h"
#include "mainwin/VocBrowser.h"
#include "mainwin/frmSaveAs.h"
#include "media/MedFolders.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RegularFile.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "render/styles/Styles.h"
#include "vocdb/LoadFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kTitle = QStringLiteral("Vokabeldatei aus Version 2 importieren");
const QString kFilter = QStringLiteral("Vokabeldateien (*.vt2)|*.vt2|Alle Dateien (*.*)|*.*");
// The standard language folder of a second file (group 4).
constexpr int32_t Opt_StandardFolder2 = 45001;

QString WithoutVt2(QString name) {
    if (name.endsWith(kVocExt, Qt::CaseInsensitive)) name.chop(kVocExt.size());
    return name;
}

// A cancelled or failed import returns to the menu steps 1 to 4, as far as the
// open file and the chosen language allow: from the language list it stays there.
void BackToMenu(VocBrowser& b) { b.Window().ShowMenu(1, 4); }

bool SameFolder(const QString& a, const QString& b) {
    const QString ca = QDir(ToFsPath(a)).canonicalPath(), cb = QDir(ToFsPath(b)).canonicalPath();
    return !ca.isEmpty() && ca == cb;
}

}  // namespace

void ResolveCopiedMedFolders(OpenVocFile& file, const QString& sourceFolder, const QString& userMediaRoot) {
    // Relative settings count from the source's folder, so that the copy still
    // finds the media beside the source. A setting of the file's own media folder
    // ("*") stays as it is: it names the copy's own folder wherever the copy lies.
    const OpenFileRec& copy = file.File;
    OptTable& fileOpts = file.Opts();
    for (int32_t key = kOptMedFolderFirst; key <= kOptMedFolderLast; ++key) {
        const QString setting = fileOpts.Str(key);
        if (setting.startsWith('*')) continue;
        fileOpts.SetStr(key, ResolveMedFolder(setting, false, sourceFolder, copy.LangFolder, copy.Name, copy.Private,
                                              userMediaRoot));
    }
}

bool AskCloseFile(VocBrowser& b) {
    if (b.VocFile.File.Name.isEmpty()) return true;
    if (MsgBox(QStringLiteral("Vokabeldatei schließen?"), vbYesNoCancel, QStringLiteral(" ")) != vbYes) return false;
    b.Window().CloseFile();
    return true;
}

bool IsInPrivVocDir(const UserRec& user, const QString& path) {
    const QString root = PrivateVocRoot(user);
    return !root.isEmpty() && path.left(root.size()).toUpper() == root.toUpper();
}

void mnuAdopt_Click(VocBrowser& b) {
    if (!AskCloseFile(b)) return;
    FileDialogArgs open;
    open.title = kTitle;
    open.filter = kFilter;
    open.filterIndex = 1;
    open.defaultExt = kVocExt;
    open.initDir = !b.LastImportFolder.isEmpty() && QFileInfo(ToFsPath(b.LastImportFolder)).isDir()
                       ? b.LastImportFolder
                       : QStringLiteral("/");
    const QString chosen = ShowOpenDialog(open);
    if (chosen.isEmpty()) {
        BackToMenu(b);
        return;
    }
    QString srcFolder, srcName;
    SplitPath(chosen, srcFolder, srcName);
    if (WithoutVt2(srcName).isEmpty()) {
        BackToMenu(b);
        return;
    }
    if (!QFileInfo(ToFsPath(srcFolder + WithoutVt2(srcName) + kVocExt)).isFile() &&
        !QFileInfo(ToFsPath(chosen)).isFile()) {
        MsgBox(FormatMsg(QStringLiteral("Vokabeldateien müssen die Endung ~1 haben!"), {kVocExt}), vbOKOnly, " ");
        BackToMenu(b);
        return;
    }
    if (!srcName.endsWith(kVocExt, Qt::CaseInsensitive)) {
        MsgBox(FormatMsg(QStringLiteral("Vokabeldateien müssen die Endung ~1 haben!"), {kVocExt}), vbOKOnly, " ");
        BackToMenu(b);
        return;
    }
    const QString sourcePath = chosen;
    const QString name = WithoutVt2(srcName);
    b.LastImportFolder = srcFolder;

    // The source is outside input: it is opened read-only through the engine layer,
    // which runs none of its triggers or views.
    DbDatabase src;
    if (OpenOtherVocDB(src, sourcePath, b.Sel.dirReady) != kOpenOk) return;
    QString lang = LoadSecondProp(src).Str(Opt_StandardFolder2);
    src.Close();
    // The language folder comes from the file: it must be one plain folder name.
    if (!IsSafeNewName(lang)) {
        MsgBox(FormatMsg(QStringLiteral("Der Sprachordner '~1', den die Vokabeldatei nennt, kann nicht als "
                                        "Ordnername verwendet werden!"),
                         {lang}),
               vbOKOnly | vbExclamation, kTitle);
        BackToMenu(b);
        return;
    }

    const SaveAsAnswer answer = b.AskSaveAs ? b.AskSaveAs(SaveAsMode::Import) : SaveAsAnswer{};
    if (answer.Cancel) {
        BackToMenu(b);
        return;
    }
    bool toPrivate = answer.Private;
    QString targetFolder = (toPrivate ? PrivateVocRoot(b.Sess.User) : PublicVocRoot()) + lang + "/";
    QString targetName = name;
    if (QFileInfo(ToFsPath(targetFolder + targetName + kVocExt)).exists()) {
        MsgBox(FormatMsg(QStringLiteral("Im Verzeichnis ~1 befindet sich bereits eine Vokabeldatei mit dem Namen "
                                        "'~2'."),
                         {targetFolder, targetName + kVocExt}) +
                   " " + QStringLiteral("Bitte geben Sie der Datei, die Sie importieren möchten, einen anderen Namen."),
               vbExclamation | vbOKOnly, kTitle);
        FileDialogArgs save;
        save.title = QStringLiteral("Neuer Name der Datei");
        save.filter = kFilter;
        save.defaultExt = kVocExt;
        save.fileName = targetName;
        save.initDir = targetFolder;
        save.overwritePrompt = true;
        const QString path = ShowSaveDialog(save);
        QString folder, fname;
        SplitPath(path, folder, fname);
        if (path.isEmpty() || WithoutVt2(fname).isEmpty()) {
            BackToMenu(b);
            return;
        }
        targetName = WithoutVt2(fname);
        lang = GetLastPathPart(folder);
        toPrivate = IsInPrivVocDir(b.Sess.User, folder);
        // The chosen folder must be a language folder directly in one of the roots.
        QString parent = GetPathFolder(folder.endsWith('/') ? folder.chopped(1) : folder) + "/";
        const QString root = toPrivate ? PrivateVocRoot(b.Sess.User) : PublicVocRoot();
        if (!IsSafeNewName(lang) || !IsSafeNewName(targetName) || !SameFolder(parent, root)) {
            MsgBox(FormatMsg(QStringLiteral("Vokabeldateien können nur in einen Sprachordner von ~1 importiert "
                                            "werden."),
                             {PublicVocRoot() + " / " + PrivateVocRoot(b.Sess.User)}),
                   vbExclamation | vbOKOnly, kTitle);
            BackToMenu(b);
            return;
        }
        targetFolder = root + lang + "/";
    }

    SetMouseBusy();
    QDir().mkpath(ToFsPath(targetFolder));
    const QString target = targetFolder + targetName + kVocExt;
    const QFileInfo targetInfo(ToFsPath(target));
    const bool isSource =
        targetInfo.exists() && targetInfo.canonicalFilePath() == QFileInfo(ToFsPath(sourcePath)).canonicalFilePath();
    // A file confirmed for replacement is replaced only by a whole copy, written beside
    // it and moved over it: a copy that fails keeps it. A link, a pipe or a folder in
    // its place is not the program's to replace.
    if (!isSource && (!IsPlainFilePlace(ToFsPath(target)) || !CopyFileReplacing(sourcePath, target))) {
        SetMouseNormal();
        MsgBox(FormatMsg(QStringLiteral("Fehler beim Kopieren der Datei ~1!"), {sourcePath}), vbOKOnly, kTitle);
        BackToMenu(b);
        return;
    }
    b.VocFile.File.LangFolder = lang;
    b.VocFile.File.Private = toPrivate;
    if (!LoadFile(targetFolder, targetName + kVocExt, true, b.VocFile, b.Sess, b.Sel, b.Styles) ||
        b.VocFile.File.Name.isEmpty()) {
        SetMouseNormal();
        BackToMenu(b);
        return;
    }
    ResolveCopiedMedFolders(b.VocFile, srcFolder, b.Sess.User.MediaPath);
    CountVocs(b.VocFile);
    SavePropCount(b.VocFile);
    b.VocFile.File = OpenFileRec{};
    CloseVocDB(true, b.VocFile);
    AddRecentFile(b.Sess.User, toPrivate, lang, targetName + kVocExt);
    SetMouseNormal();
    MsgBox(FormatMsg(QStringLiteral("Die Datei '~1' wurde erfolgreich in das Sprachverzeichnis '~2' kopiert."),
                     {name, lang}),
           vbOKOnly, kTitle);
    b.Main.CurLangRec = lang;
    UpdateStatusLine();
    b.VocFile.File.LangFolder = lang;
    b.VocFile.File.Folder = PublicVocRoot() + lang + "/";
    b.Lists.ListedFolder.clear();
    b.Window().SetMenuStep(true, 2);
}

void mnuSaveAs_Click(VocBrowser& b) {
    if (b.VocFile.File.Name.isEmpty() || b.VocFile.File.LangFolder.isEmpty()) return;
    const SaveAsAnswer answer = b.AskSaveAs ? b.AskSaveAs(SaveAsMode::Copy) : SaveAsAnswer{};
    if (answer.Cancel) return;
    const bool toPrivate = answer.Private;
    const QString root = toPrivate ? PrivateVocRoot(b.Sess.User) : PublicVocRoot();
    if (root.isEmpty()) return;
    const QString source = b.VocFile.File.Folder + b.VocFile.File.Name + kVocExt;
    const QString lang = b.VocFile.File.LangFolder;
    QString name = b.VocFile.File.Name;
    // In the open file's own root the copy needs a name of its own.
    const bool sameRoot = toPrivate == b.VocFile.File.Private;
    if (sameRoot) {
        name = AskNewName(name, QStringLiteral("Bitte geben Sie den neuen Namen für die Vokabeldatei ein:"),
                          QStringLiteral("Kopie speichern"), false);
        if (name.isEmpty()) return;
    }
    // As every copy from the file list, the copy closes the file and shows the
    // rebuilt file list of its language.
    if (CopyVFile(b, source, root + lang + "/" + name + kVocExt) != 0) return;
    b.Lists.ListedFolder.clear();
    b.Window().SetMenuStep(true, 2);
    if (sameRoot)
        MsgBox(FormatMsg(QStringLiteral("Eine Kopie der Vokabeldatei ~1 wurde unter dem Namen ~2 angelegt."),
                         {GetPathFileName(source).chopped(kVocExt.size()), name}),
               vbOKOnly);
    else
        MsgBox(FormatMsg(toPrivate ? QStringLiteral("Eine private, nur Ihnen zugängliche Kopie der "
                                                         "Vokabeldatei ~1 wurde angefertigt.")
                                        : QStringLiteral("Eine öffentliche, allen Anwender zugängliche Kopie der "
                                                         "Vokabeldatei ~1 wurde angefertigt."),
                         {lang + "\\" + name}),
               vbOKOnly);
}
