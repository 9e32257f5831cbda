#include "media/medlink/MedLink.h"

#include "core/files/PathHelpers.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "media/MedFolders.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RegularFile.h"
#include "platform/SaveWorkFile.h"
#include "platform/Win1252.h"
#include "platform/WorkFileHold.h"
#include "platform/WorkFileName.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <QDir>
#include <QFileInfo>
#include <set>


namespace {
std::set<QString>& Trusted() {
    static std::set<QString> t;
    return t;
}

struct KindRow {
    const char* exts;
    const char* defaultExt;
    const char* message;
};
const KindRow kKinds[6] = {
    {"wav mid mp3", ".wav", "Audio-Dateien müssen die Endung .wav, .mid oder .mp3 haben!"},
    {"bmp jpg png gif wmf emf ico", ".bmp",
     "Bild-Dateien müssen die Endungen .bmp, .jpg, .png, .gif, .wmf, .emf oder .ico haben!"},
    {"avi", ".avi", "Video-Dateien müssen die Endung .avi haben!"},
    {"txt rtf", ".rtf", "Text-Dateien müssen die Endungen .txt oder .rtf haben!"},
    {"pho", "", "Transkriptionen müssen in Anführungszeichen stehen und die Endung .pho haben!"},
    {"pat", "", "Pattern-Dateien müssen die Endung .pat haben!"},
};

QString FileExt(const QString& name) {
    const QString file = name.mid(std::max(name.lastIndexOf('/'), name.lastIndexOf('\\')) + 1);
    const qsizetype dot = file.lastIndexOf('.');
    return dot < 0 ? QString() : file.mid(dot + 1);
}

// Why a file could not be written, in the user's words.
QString WriteFailure(const QFileDevice& f) {
    switch (f.error()) {
        case QFileDevice::ResourceError: return LocText(QStringLiteral("der Datenträger ist voll"));
        case QFileDevice::OpenError:
        case QFileDevice::PermissionsError:
            return LocText(QStringLiteral("der Ordner fehlt oder ist schreibgeschützt"));
        default: return LocText(QStringLiteral("beim Schreiben trat ein Fehler auf"));
    }
}

// Writes the bytes in place of the file; why it failed, or "" when it is written.
QString WriteTextFile(const QString& path, const QByteArray& bytes) {
    // A link, a pipe or a device in the file's own place is refused, not written
    // through (the safe save would follow a link onto the file it names).
    const QString fsPath = ToFsPath(path);
    if (!IsPlainFilePlace(fsPath))
        return LocText(QStringLiteral("an ihrer Stelle steht ein Verweis, ein Ordner oder ein Gerät"));
    SaveWorkFile f(fsPath);
    if (!f.open(QIODevice::WriteOnly)) return WriteFailure(f);
    const WorkFileHold hold(f);
    if (f.write(bytes) != bytes.size()) {
        const QString why = WriteFailure(f);
        f.cancelWriting();
        return why;
    }
    return f.commit() ? QString() : WriteFailure(f);
}

// Writes the text box into a file of the text kind; why it failed, or "".
QString WriteTextKind(const QString& path, const MedTakeOver& t) {
    // The text kind writes text files only, whatever name a link gives.
    const QString ext = FileExt(path).toLower();
    if (ext != QLatin1String("txt") && ext != QLatin1String("rtf")) return MedKindMessage(3);
    const bool plain = ext == QLatin1String("txt");
    return WriteTextFile(path, plain ? EncodeCp1252(t.plainText) : t.rtf.toLatin1());
}

// Tells why the text was not saved; the dialog keeps it in its box.
void ShowTextNotSaved(const QString& file, const QString& why) {
    MsgBox(FormatMsg(LocText(QStringLiteral("Der Text konnte nicht in der Datei ~1 gespeichert werden: ~2")),
                     {file, why}) +
               "\r\n\r\n" +
               LocText(QStringLiteral("Er bleibt im Textfeld. Speichern Sie ihn unter einem anderen Namen im "
                                      "Media-Verzeichnis oder brechen Sie ab.")),
           vbExclamation);
}

QString OutsideFolder(const QString& folder) {
    return FormatMsg(LocText(QStringLiteral("sie liegt außerhalb des Media-Verzeichnisses ~1")), {folder});
}

QString NoFreeName() {
    return LocText(
        QStringLiteral("der Ordner hat keinen freien Namen dieser Form mehr oder kann nicht angelegt werden"));
}

// Tells why a sound, picture or video was not copied; the link stays as it was.
void ShowCopyFailed(const QString& source, const QString& why) {
    MsgBox(FormatMsg(LocText(QStringLiteral("Die Datei ~1 konnte nicht kopiert werden: ~2")), {source, why}) +
               "\r\n\r\n" + LocText(QStringLiteral("Die Verknüpfung bleibt, wie sie war.")),
           vbExclamation);
}
}  // namespace

QStringList MedKindExtensions(int kind) {
    if (kind < 0 || kind > 5) return {};
    return QString::fromLatin1(kKinds[kind].exts).split(' ');
}

bool MedExtAllowed(int kind, const QString& ext) {
    return !ext.isEmpty() && MedKindExtensions(kind).contains(ext.toLower());
}

QString MedKindMessage(int kind) {
    return kind < 0 || kind > 5 ? QString() : LocText(QString::fromUtf8(kKinds[kind].message));
}

QString MedKindDefaultExt(int kind) {
    return kind < 0 || kind > 5 ? QString() : QString::fromLatin1(kKinds[kind].defaultExt);
}

QString MedKindPattern(int kind) {
    QStringList parts;
    const int from = kind < 0 ? 0 : kind, to = kind < 0 ? 3 : kind;
    for (int k = from; k <= to; ++k)
        for (const QString& e : MedKindExtensions(k)) parts << "*." + e;
    return parts.join(';');
}

QString MedBaseNameOf(int32_t entryNr, QChar partLetter) {
    const QString digits = QString::number(std::abs(int64_t(entryNr))).rightJustified(6, '0').right(6);
    return digits + partLetter.toLower();
}

void PrepMedDialog(MedLinkState& state, const MedLinks& links, int32_t entryNr, QChar partLetter, int16_t startKind,
                   const QString& partRtf) {
    state.Old = links;
    state.BaseName = MedBaseNameOf(entryNr, partLetter);
    state.StartKind = startKind;
    state.PartRtf = partRtf;
}

QString MedKindFolder(const OpenVocFile& file, const QString& userMediaRoot, int kind) {
    QString folder = ResolveFileMedFolder(file, userMediaRoot, file.Opts().Str(Opt_MedFolder0 + kind), true);
    return folder;
}

void TrustMedPath(const QString& fullPath) {
    if (!fullPath.isEmpty()) Trusted().insert(fullPath);
}

void ForgetTrustedMedPaths() { Trusted().clear(); }

QString MedFilePath(const OpenVocFile& file, const QString& userMediaRoot, const QString& name, int kind) {
    const QString folder = MedKindFolder(file, userMediaRoot, kind);
    if (name.isEmpty()) return folder;
    if (Trusted().count(name)) return name;
    return MediaLinkPath(folder, name);
}

QString GetDotExt(const QString& text) {
    const qsizetype dot = text.indexOf('.');
    return dot < 0 ? QString() : text.mid(dot);
}

bool PathInsideFolder(const QString& path, const QString& folder) {
    if (path.isEmpty() || folder.isEmpty()) return false;
    const QString root = QDir::cleanPath(ToFsPath(folder));
    const QString p = QDir::cleanPath(ToFsPath(path));
    if (!p.startsWith(root + '/')) return false;
    // Where the path or a part of it exists, its real place must lie in the folder.
    QFileInfo probe(p);
    while (!probe.exists() && probe.absolutePath() != probe.absoluteFilePath()) {
        if (probe.absolutePath() == root || !probe.absolutePath().startsWith(root)) break;
        probe = QFileInfo(probe.absolutePath());
    }
    if (probe.exists()) {
        const QString realRoot = QFileInfo(root).canonicalFilePath();
        const QString real = probe.canonicalFilePath();
        if (realRoot.isEmpty() || !(real == realRoot || real.startsWith(realRoot + '/'))) return false;
    }
    return true;
}

QString MakeRelativeLink(const OpenVocFile& file, const QString& userMediaRoot, const QString& fullPath, int kind) {
    const QString folder = MedKindFolder(file, userMediaRoot, kind);
    if (!folder.isEmpty() && fullPath.startsWith(folder)) return fullPath.mid(folder.size());
    return fullPath;
}

void DeleteMedFile(const QString& path) {
    if (path.contains('*')) return;
    if (!FileExists(path)) return;
    if (KillFile(path))
        MsgBox(FormatMsg(LocText(QStringLiteral("Die Datei ~1 konnte nicht gelöscht werden!")), {path}), vbExclamation);
}

bool CopyMedFile(const QString& source, const QString& target) {
    QString why;
    if (CopyFileReplacing(source, target, &why)) return true;
    ShowCopyFailed(source, why);
    return false;
}

QString TakeOverKind(const OpenVocFile& file, const QString& userMediaRoot, const MedLinkState& state,
                     const MedTakeOver& t, bool* textNotSaved) {
    if (textNotSaved) *textNotSaved = false;
    const int k = t.kind;
    if (k == 4) return state.Old[4];
    if (k < 3 && state.New[size_t(k)].isEmpty()) return QString();
    const QString folder = MedKindFolder(file, userMediaRoot, k);
    const QString oldLink = state.Old[size_t(k)];
    const QString oldFull = oldLink.isEmpty() ? QString() : MedFilePath(file, userMediaRoot, oldLink, k);
    const QString newFull =
        state.New[size_t(k)].isEmpty() ? QString() : MedFilePath(file, userMediaRoot, state.New[size_t(k)], k);
    // The text box could not be saved: say why, and keep the old link.
    const auto textRefused = [&](const QString& file, const QString& why) {
        ShowTextNotSaved(file, why);
        if (textNotSaved) *textNotSaved = true;
        return oldLink;
    };

    switch (t.choice) {
        case MedChoice::None: return QString();
        case MedChoice::Keep: {
            // Overwriting acts only on a previous file inside the kind's folder; keeping
            // leaves the previous file and link as they are.
            if (oldLink.isEmpty()) return QString();
            if (oldFull.isEmpty() || !PathInsideFolder(oldFull, folder)) {
                if (k == 3 && t.textToWrite) return textRefused(oldLink, OutsideFolder(folder));
                return oldLink;
            }
            if (k == 3) {
                if (t.textToWrite)
                    if (const QString why = WriteTextKind(oldFull, t); !why.isEmpty()) return textRefused(oldFull, why);
                return MakeRelativeLink(file, userMediaRoot, oldFull, k);
            }
            if (!t.overwrite || newFull.isEmpty() || newFull == oldFull) return oldLink;
            if (!CopyMedFile(newFull, oldFull)) return oldLink;
            return MakeRelativeLink(file, userMediaRoot, oldFull, k);
        }
        case MedChoice::Copy: {
            QString dir = t.copyFolder;
            if (!PathInsideFolder(JoinPath(dir, QStringLiteral("x")), folder)) {
                if (k == 3) return textRefused(JoinPath(dir, t.copyName), OutsideFolder(folder));
                MsgBox(FormatMsg(LocText(QStringLiteral(
                                     "Neue Media-Dateien können nur im Media-Verzeichnis ~1 gespeichert werden.")),
                                 {folder}),
                       vbExclamation);
                return oldLink;
            }
            QString name = t.copyName;
            if (!name.contains('.')) {
                const QString newName = newFull.mid(std::max(newFull.lastIndexOf('/'), newFull.lastIndexOf('\\')) + 1);
                // A recording in the Temp folder has a work name: the kind gives the extension.
                QString ext = GetDotExt(newName);
                if (ext.isEmpty() || ext.compare(QLatin1String(".tmp"), Qt::CaseInsensitive) == 0 ||
                    ParseWorkFileName(newName))
                    ext = MedKindDefaultExt(k);
                name += ext;
            }
            if (k != 3 && newFull.isEmpty()) return oldLink;
            const QString unique = MakeUniqueFileName(dir, name);
            if (unique.isEmpty()) {
                if (k == 3) return textRefused(JoinPath(dir, name), NoFreeName());
                ShowCopyFailed(newFull, NoFreeName());
                return oldLink;
            }
            const QString target = JoinPath(dir, unique);
            if (!PathInsideFolder(target, folder)) {
                if (k == 3) return textRefused(target, OutsideFolder(folder));
                ShowCopyFailed(newFull, OutsideFolder(folder));
                return oldLink;
            }
            if (k == 3) {
                if (const QString why = WriteTextKind(target, t); !why.isEmpty()) return textRefused(target, why);
            } else if (!CopyMedFile(newFull, target)) {
                return oldLink;
            }
            return MakeRelativeLink(file, userMediaRoot, target, k);
        }
        case MedChoice::Refer: {
            // The player follows only links inside the kind's folder.
            if (k == 3 && newFull.isEmpty()) return QString();
            if (newFull.isEmpty() || !PathInsideFolder(newFull, folder)) return oldLink;
            return MakeRelativeLink(file, userMediaRoot, newFull, k);
        }
    }
    return oldLink;
}
