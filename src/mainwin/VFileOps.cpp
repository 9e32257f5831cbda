// File and folder management of the browser; see VFileOps.h.
#include "mainwin/VFileOps.h"

#include "core/files/PathHelpers.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "dict/IndexBuild.h"
#include "mainwin/FileList.h"
#include "mainwin/VocBrowse.h"
#include "mainwin/VocBrowser.h"
#include "vocdb/SelectionGlobals.h"
#include "media/FileInfo.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "vocdb/FileOptions.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <functional>

namespace {

const QString kWhyFile = QStringLiteral(
    "Die Vokabeldatei ist bereits von einer anderen Anwendung oder einem anderen Anwender geöffnet, ist "
    "schreibgeschützt oder befindet sich in einem Verzeichnis, auf das Sie keinen Schreibzugriff haben.");
const QString kWhyFolder = QStringLiteral(
    "Der Ordner wird bereits von einer anderen Anwendung oder einem anderen Anwender verwendet, ist "
    "schreibgeschützt oder befindet sich in einem Verzeichnis, auf das Sie keinen Schreibzugriff haben.");

QString Fs(const QString& path) { return ToFsPath(path); }

// A path to be created: the folder is looked up as it exists, the name stays as
// written (a name that differs from an existing one in case only is a new name).
QString FsNew(const QString& path) {
    const int cut = path.lastIndexOf('/');
    if (cut < 0) return ToFsPath(path);
    return ToFsPath(path.left(cut + 1)) + path.mid(cut + 1);
}

bool SamePath(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// True when both paths name one existing file (also through a different case or a link).
bool SameFile(const QString& a, const QString& b) {
    if (SamePath(a, b)) return true;
    const QString ca = QFileInfo(Fs(a)).canonicalFilePath(), cb = QFileInfo(Fs(b)).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

QString OpenFilePath(const OpenFileRec& open) {
    return open.Name.isEmpty() ? QString() : open.Folder + open.Name + kVocExt;
}

void CloseIfOpen(VocBrowser& b, const QString& path) {
    const OpenFileRec& open = b.VocFile.File;
    if (!open.Name.isEmpty() && SamePath(path, OpenFilePath(open))) b.Window().CloseFile();
}

void Step(VocBrowser& b, int s) { b.Window().SetMenuStep(true, s); }

// The entry of the last right click, or nullptr.
const FileListEntry* ChosenEntry(const VocBrowser& b) {
    const int32_t n = b.State.VFileRightClick;
    const FileList& files = b.Lists.Files;
    if (n < 1 || n > files.Count || files.Entries[size_t(n)].Path.isEmpty()) return nullptr;
    return &files.Entries[size_t(n)];
}

QString EntryPath(const FileListEntry& e) { return e.Path + e.Name + kVocExt; }

QString RootOf(const VocBrowser& b, bool priv) { return priv ? PrivateVocRoot(b.Sess.User) : PublicVocRoot(); }

// The folder caption of the last right click, or "".
QString ChosenFolder(const VocBrowser& b) {
    if (!b.Attached()) return QString();
    const auto& rows = *b.Controls().lblVPath;
    const int i = b.State.VPathRightClick;
    if (i < 0 || i >= int(rows.size())) return QString();
    const QString name = rows[size_t(i)]->text();
    return IsListableName(name) ? name : QString();
}

bool FileExistsFs(const QString& path) { return QFileInfo(Fs(path)).isFile(); }

void ClearListedAndStep2(VocBrowser& b) {
    b.Lists.ListedFolder.clear();
    Step(b, 2);
}

void Move(VocBrowser& b, bool toPrivate) {
    const FileListEntry* e = ChosenEntry(b);
    const QString root = RootOf(b, toPrivate);
    if (!e || root.isEmpty()) return;
    const QString target = root + e->Folder + "/" + e->Name + kVocExt;
    if (MoveVFile(b, EntryPath(*e), target) == -1) {
        MsgBox(toPrivate ? QStringLiteral("Eine gleichnamige private Vokabeldatei existiert bereits! Die Datei "
                                          "konnte nicht verschoben werden.")
                         : QStringLiteral("Eine gleichnamige öffentliche Vokabeldatei existiert bereits! Die Datei "
                                          "konnte nicht verschoben werden."),
               vbOKOnly);
        return;
    }
    ClearListedAndStep2(b);
}

void Copy(VocBrowser& b, bool toPrivate) {
    const FileListEntry* e = ChosenEntry(b);
    const QString root = RootOf(b, toPrivate);
    if (!e || root.isEmpty()) return;
    const FileListEntry entry = *e;
    if (CopyVFile(b, EntryPath(entry), root + entry.Folder + "/" + entry.Name + kVocExt) != 0) return;
    ClearListedAndStep2(b);
    MsgBox(FormatMsg(toPrivate ? QStringLiteral("Eine private, nur Ihnen zugängliche Kopie der Vokabeldatei ~1 "
                                                "wurde angefertigt.")
                               : QStringLiteral("Eine öffentliche, allen Anwender zugängliche Kopie der "
                                                "Vokabeldatei ~1 wurde angefertigt."),
                     {entry.Folder + "\\" + entry.Name}),
           vbOKOnly);
}

bool HoldsFiles(const QString& folder) {
    return !QDir(Fs(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

}  // namespace

QString ShownName(const QString& name) {
    QString s;
    for (QChar c : name) s += c.unicode() < 32 || c.unicode() == 127 ? QChar(0x2423) : c;  // a visible blank mark
    return s;
}

QString AskNewName(QString proposal, const QString& prompt, const QString& title, bool folderFlag) {
    if (!folderFlag && proposal.endsWith(kVocExt, Qt::CaseInsensitive)) proposal.chop(kVocExt.size());
    const QString first = proposal;
    for (;;) {
        const QString answer = InputBox(prompt, title, proposal);
        if (answer.isEmpty() || answer == first) return QString();
        if (IsSafeNewName(answer)) return answer;
        const bool control = HasControlCharacter(answer);
        MsgBox(FormatMsg(folderFlag ? QStringLiteral("'~1' kann nicht als Ordnername verwendet werden!")
                                    : QStringLiteral("'~1' kann nicht als Dateiname verwendet werden!"),
                         {ShownName(answer)}) +
                   " " +
                   (control ? QStringLiteral("Ein Name darf keinen Zeilenumbruch, keinen Tabulator und kein "
                                             "anderes Steuerzeichen enthalten.") +
                                  " "
                            : QString()) +
                   FormatMsg(QStringLiteral("Bitte geben Sie einen Namen ein, der nicht länger als 32 Zeichen ist "
                                            "und keines der Zeichen  ? \\ / : * < > | ~1 enthält."),
                             {QStringLiteral("\"")}),
               vbOKOnly);
        // Dots at either end have no cleaned form of their own; they are cut too,
        // and so are control characters.
        QString cleaned = CleanFileNameText(WithoutControlCharacters(answer));
        while (cleaned.startsWith('.') || cleaned.endsWith('.'))
            cleaned = cleaned.startsWith('.') ? cleaned.mid(1) : cleaned.chopped(1);
        proposal = cleaned.trimmed();
    }
}

int MoveVFile(VocBrowser& b, const QString& oldPath, const QString& newPath) {
    QDir().mkpath(QFileInfo(FsNew(newPath)).absolutePath());
    if (FileExistsFs(newPath)) return -1;
    CloseIfOpen(b, oldPath);
    if (!QFile::rename(Fs(oldPath), FsNew(newPath))) {
        MsgBox(FormatMsg(QStringLiteral("Fehler beim Verschieben der Datei ~1!"), {oldPath}) + "\n\n" + kWhyFile,
               vbOKOnly);
        return 0;
    }
    Step(b, 2);
    return 0;
}

int CopyVFile(VocBrowser& b, const QString& source, const QString& target) {
    QDir().mkpath(QFileInfo(FsNew(target)).absolutePath());
    const bool replaces = FileExistsFs(target);
    if (replaces) {
        const int answer = MsgBox(FormatMsg(QStringLiteral("Die Datei ~1 existiert bereits."), {target}) + "\n\n" +
                                      QStringLiteral("Soll sie überschrieben werden?"),
                                  vbYesNoCancel | vbDefaultButton2, QStringLiteral("Datei kopieren"));
        if (answer != vbYes) return -1;
        // Replacing the source by itself would delete it before it is copied.
        if (SameFile(source, target)) {
            MsgBox(FormatMsg(QStringLiteral("Fehler beim Kopieren der Datei ~1!"), {source}) + "\n\n" +
                       QStringLiteral("Eine Datei kann nicht auf sich selbst kopiert werden."),
                   vbOKOnly);
            return -1;
        }
        CloseIfOpen(b, target);
    }
    CloseIfOpen(b, source);
    // The copy is written beside the target and renamed over it: a copy that fails
    // or is cut off leaves the old file as it was.
    if (!CopyFileReplacing(Fs(source), replaces ? Fs(target) : FsNew(target))) {
        MsgBox(FormatMsg(QStringLiteral("Fehler beim Kopieren der Datei ~1!"), {source}) + "\n\n" + kWhyFile, vbOKOnly);
        return -1;
    }
    Step(b, 2);
    return 0;
}

namespace {

// What a new place of the chosen file is asked by: its name in the same folder, or
// the language folder it goes to under the same root.
enum class NewPlace { Name, Folder };

// Asks for the chosen file's new name or language folder (title names the command)
// and hands the file, the answer and the file's path there to act; nothing when
// no file is chosen or the learner cancels.
void ToNewPlace(VocBrowser& b, NewPlace place, const QString& title,
                const std::function<void(const FileListEntry&, const QString&, const QString&)>& act) {
    const FileListEntry* e = ChosenEntry(b);
    if (!e) return;
    const FileListEntry entry = *e;
    const bool folder = place == NewPlace::Folder;
    const QString answer =
        AskNewName(folder ? entry.Folder : entry.Name,
                   folder ? QStringLiteral("Bitte geben Sie den neuen Sprachordner für die Vokabeldatei ein:")
                          : QStringLiteral("Bitte geben Sie den neuen Namen für die Vokabeldatei ein:"),
                   title, folder);
    if (answer.isEmpty()) return;
    act(entry, answer,
        folder ? RootOf(b, entry.Private != 0) + answer + "/" + entry.Name + kVocExt : entry.Path + answer + kVocExt);
}

}  // namespace

void mnuVFileRename_Click(VocBrowser& b) {
    ToNewPlace(
        b, NewPlace::Name, QStringLiteral("Vokabeldatei umbenennen"),
        [&b](const FileListEntry& entry, const QString&, const QString& newPath) {
            const QString oldPath = EntryPath(entry);
            CloseIfOpen(b, oldPath);
            // A rename onto another existing file would replace it; only a change
            // of case of the same file goes through.
            const bool clash = FileExistsFs(newPath) && !SameFile(oldPath, newPath);
            if (clash || !QFile::rename(Fs(oldPath), FsNew(newPath))) {
                MsgBox(FormatMsg(QStringLiteral("Fehler beim Umbenennen der Datei ~1!"), {oldPath}) + "\n\n" + kWhyFile,
                       vbOKOnly);
                return;
            }
            ClearListedAndStep2(b);
        });
}

void mnuVFileDelete_Click(VocBrowser& b) {
    const FileListEntry* e = ChosenEntry(b);
    if (!e) return;
    const FileListEntry entry = *e;
    const int answer =
        MsgBox(FormatMsg(QStringLiteral("Möchten Sie die Vokabeldatei ~1 wirklich löschen?"), {entry.Name + kVocExt}) +
                   "\n\n" + QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden!"),
               vbYesNoCancel | vbExclamation | vbDefaultButton2, QStringLiteral("Vokabeldatei löschen"));
    if (answer != vbYes) return;
    const QString path = EntryPath(entry);
    CloseIfOpen(b, path);
    if (path.contains('*') || !QFile::remove(Fs(path))) {
        MsgBox(FormatMsg(QStringLiteral("Fehler beim Löschen der Datei ~1!"), {path}) + "\n\n" + kWhyFile, vbOKOnly);
        return;
    }
    ClearListedAndStep2(b);
}

void mnuVFileMoveFolder_Click(VocBrowser& b) {
    ToNewPlace(b, NewPlace::Folder, QStringLiteral("Datei in anderen Sprachordner verschieben"),
               [&b](const FileListEntry& entry, const QString&, const QString& target) {
                   if (MoveVFile(b, EntryPath(entry), target) == -1) {
                       MsgBox(QStringLiteral("In diesem Ordner existiert bereits eine Vokabeldatei mit diesem "
                                             "Namen! Die Datei konnte nicht verschoben werden."),
                              vbOKOnly);
                       return;
                   }
                   ClearListedAndStep2(b);
               });
}

void mnuVFileMovePrivate_Click(VocBrowser& b) { Move(b, true); }
void mnuVFileMovePublic_Click(VocBrowser& b) { Move(b, false); }
void mnuVFileCopyPrivate_Click(VocBrowser& b) { Copy(b, true); }
void mnuVFileCopyPublic_Click(VocBrowser& b) { Copy(b, false); }

void mnuVFileCopyFolder_Click(VocBrowser& b) {
    ToNewPlace(b, NewPlace::Folder, QStringLiteral("Datei in anderen Sprachordner kopieren"),
               [&b](const FileListEntry& entry, const QString& folder, const QString& target) {
                   if (CopyVFile(b, EntryPath(entry), target) == 0)
                       MsgBox(FormatMsg(QStringLiteral("Eine Kopie der Vokabeldatei ~1 wurde im Ordner ~2 "
                                                       "angelegt."),
                                        {entry.Name, folder}),
                              vbOKOnly);
               });
}

void mnuVFileCopyName_Click(VocBrowser& b) {
    ToNewPlace(b, NewPlace::Name, QStringLiteral("Vokabeldatei kopieren"),
               [&b](const FileListEntry& entry, const QString& name, const QString& target) {
                   if (CopyVFile(b, EntryPath(entry), target) != 0) return;
                   ClearListedAndStep2(b);
                   MsgBox(FormatMsg(QStringLiteral("Eine Kopie der Vokabeldatei ~1 wurde unter dem Namen ~2 angelegt."),
                                    {entry.Name, name}),
                          vbOKOnly);
               });
}

void mnuVFileInfo_Click(VocBrowser& b) {
    const FileListEntry* e = ChosenEntry(b);
    if (!e) return;
    const FileListEntry entry = *e;
    QApplication::processEvents();
    MouseBusyScope busy;
    // The file's options are read into a table of their own; it does not become the
    // open file. A file that cannot be read shows nothing.
    DbDatabase db;
    if (OpenOtherVocDB(db, EntryPath(entry), b.Sel.dirReady) != kOpenOk) return;
    const OptTable opts = LoadSecondProp(db);
    db.Close();
    ShowVFileInfo(entry.Name, entry.Path, opts.Str(Opt_SecLangName1), opts.Str(Opt_SecLangName2), opts.Long(43001),
                  opts.Str(45008), opts.Long(43002), opts.Long(43003), opts.Str(45009), opts.Str(45010),
                  opts.Str(45011));
}

void mnuVPathAdd_Click(VocBrowser& b) {
    const QString root = PrivateVocRoot(b.Sess.User);
    if (root.isEmpty()) return;
    const QString answer = AskNewName(b.VocFile.File.LangFolder,
                                      QStringLiteral("Bitte geben Sie den Namen des neuen "
                                                     "Sprachordners ein:"),
                                      QStringLiteral("Neuen Sprachordner erstellen"), true);
    if (answer.isEmpty()) return;
    const QString folder = root + answer;
    if (QFileInfo::exists(Fs(folder))) {
        MsgBox(QStringLiteral("Dieser Sprachordner existiert bereits!"), vbOKOnly);
        return;
    }
    QDir().mkpath(FsNew(folder));
    if (QFileInfo(Fs(folder)).isDir()) Step(b, 1);
    else MsgBox(FormatMsg(QStringLiteral("Fehler beim Erstellen es Sprachordners ~1!"), {answer}), vbOKOnly);
}

void mnuVPathRename_Click(VocBrowser& b) {
    const QString old = ChosenFolder(b);
    if (old.isEmpty()) return;
    const QString answer = AskNewName(old,
                                      QStringLiteral("Bitte geben Sie den neuen Namen für den Sprachordner "
                                                     "ein:"),
                                      QStringLiteral("Sprachordner umbenennen"), true);
    if (answer.isEmpty()) {
        Step(b, 1);
        return;
    }
    auto existsIn = [&](const QString& root) {
        if (root.isEmpty()) return false;
        for (const QString& d : QDir(Fs(root)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (d.compare(answer, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    if (existsIn(PrivateVocRoot(b.Sess.User)) || existsIn(PublicVocRoot())) {
        MsgBox(FormatMsg(QStringLiteral("Der Sprachordner '~1' existiert bereits!"), {answer}), vbOKOnly);
        return;
    }
    for (const QString& root : {PrivateVocRoot(b.Sess.User), PublicVocRoot()}) {
        if (root.isEmpty() || !QFileInfo(Fs(root + old)).isDir()) continue;
        if (!QDir().rename(Fs(root + old), FsNew(root + answer)))
            MsgBox(
                FormatMsg(QStringLiteral("Fehler beim Umbenennen des Ordners ~1!"), {root + old}) + "\n\n" + kWhyFolder,
                vbOKOnly);
    }
    Step(b, 1);
}

void mnuVPathDelete_Click(VocBrowser& b) {
    const QString name = ChosenFolder(b);
    if (name.isEmpty()) return;
    bool leftPrivate = false, leftPublic = false;
    for (int r = 0; r < 2; ++r) {
        const bool priv = r == 0;
        const QString root = RootOf(b, priv);
        if (root.isEmpty() || !QFileInfo(Fs(root + name)).isDir()) continue;
        const QString folder = root + name;
        if (HoldsFiles(folder)) {
            (priv ? leftPrivate : leftPublic) = true;
            continue;
        }
        if (!QDir().rmdir(Fs(folder))) {
            MsgBox(FormatMsg(priv ? QStringLiteral("Fehler beim Löschen des privaten Sprachordners ~1!")
                                  : QStringLiteral("Fehler beim Löschen des öffentlichen Sprachordners ~1!"),
                             {folder}),
                   vbOKOnly);
            return;
        }
    }
    if (leftPrivate || leftPublic)
        MsgBox(FormatMsg(QStringLiteral("Der Sprachordner '~1' kann nicht gelöscht werden, da er ~2 "
                                        "Vokabeldateien enthält!"),
                         {name, leftPrivate && leftPublic ? QStringLiteral("private und öffentliche")
                                : leftPrivate             ? QStringLiteral("private")
                                                          : QStringLiteral("öffentliche")}),
               vbOKOnly);
    Step(b, 1);
}

std::function<void(bool onFile, bool privateEntry)> CreateBrowserMenus(QWidget* window, VocBrowser& b) {
    auto* mnuVFile = new QMenu(window);
    mnuVFile->setObjectName("mnuVFile");
    auto add = [&b](QMenu* m, const char* name, const QString& caption, void (*handler)(VocBrowser&)) {
        QAction* a = m->addAction(LocText(caption));
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, [handler, &b] { handler(b); });
        return a;
    };
    add(mnuVFile, "mnuVFileRename", QStringLiteral("Datei &umbenennen"), mnuVFileRename_Click);
    add(mnuVFile, "mnuVFileDelete", QStringLiteral("Datei &löschen"), mnuVFileDelete_Click);
    mnuVFile->addSeparator();
    QMenu* move = mnuVFile->addMenu(LocText(QStringLiteral("Datei &verschieben")));
    move->setObjectName("mnuVFileMove");
    add(move, "mnuVFileMoveFolder", QStringLiteral("In anderen &Sprachordner"), mnuVFileMoveFolder_Click);
    QAction* movePrivate =
        add(move, "mnuVFileMovePrivate", QStringLiteral("Zu &privaten Dateien"), mnuVFileMovePrivate_Click);
    QAction* movePublic =
        add(move, "mnuVFileMovePublic", QStringLiteral("Zu &öffentlichen Dateien"), mnuVFileMovePublic_Click);
    QMenu* copy = mnuVFile->addMenu(LocText(QStringLiteral("Datei &kopieren")));
    copy->setObjectName("mnuVFileCopy");
    add(copy, "mnuVFileCopyFolder", QStringLiteral("In anderen &Sprachordner"), mnuVFileCopyFolder_Click);
    QAction* copyPrivate =
        add(copy, "mnuVFileCopyPrivate", QStringLiteral("Zu &privaten Dateien"), mnuVFileCopyPrivate_Click);
    QAction* copyPublic =
        add(copy, "mnuVFileCopyPublic", QStringLiteral("Zu &öffentlichen Dateien"), mnuVFileCopyPublic_Click);
    add(copy, "mnuVFileCopyName", QStringLiteral("Unter anderem &Namen"), mnuVFileCopyName_Click);
    mnuVFile->addSeparator();
    add(mnuVFile, "mnuVFileInfo", QStringLiteral("Datei-&Informationen anzeigen"), mnuVFileInfo_Click);

    auto* mnuVPath = new QMenu(window);
    mnuVPath->setObjectName("mnuVPath");
    add(mnuVPath, "mnuVPathRename", QStringLiteral("Sprache &umbenennen"), mnuVPathRename_Click);
    QAction* pathDelete = add(mnuVPath, "mnuVPathDelete", QStringLiteral("Sprache &löschen"), mnuVPathDelete_Click);
    mnuVPath->addSeparator();
    add(mnuVPath, "mnuVPathAdd", QStringLiteral("&Neue Sprache hinzufügen"), mnuVPathAdd_Click);

    return [=, &b](bool onFile, bool privateEntry) {
        if (onFile) {
            movePublic->setEnabled(privateEntry);
            copyPublic->setEnabled(privateEntry);
            movePrivate->setEnabled(!privateEntry && !PrivateVocRoot(b.Sess.User).isEmpty());
            copyPrivate->setEnabled(!privateEntry && !PrivateVocRoot(b.Sess.User).isEmpty());
            mnuVFile->popup(QCursor::pos());
        } else {
            const auto& rows = *b.Controls().lblVPath;
            const int i = b.State.VPathRightClick;
            pathDelete->setEnabled(i >= 0 && i < int(rows.size()) &&
                                   LangFolderIsEmpty(b.Sess.User, rows[size_t(i)]->text()));
            mnuVPath->popup(QCursor::pos());
        }
    };
}
