#include "core/files/NewVocFiles.h"

#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/text/LocText.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>
#include <unistd.h>

namespace {

const QString kExt = QStringLiteral(".vt2");

struct Counts {
    int found = 0, adopted = 0, deleted = 0, numbered = 0, failed = 0;
    QString failedNames;
};

// True when two files hold the same bytes.
bool SameBytes(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (fa.size() != fb.size()) return false;
    // Regular files only: a pipe in either place must not hold the start.
    const int da = OpenRegularFile(a, std::numeric_limits<qint64>::max());
    const int db = da < 0 ? -1 : OpenRegularFile(b, std::numeric_limits<qint64>::max());
    if (da < 0 || db < 0 || !fa.open(da, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) ||
        !fb.open(db, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (da >= 0 && !fa.isOpen()) ::close(da);
        if (db >= 0 && !fb.isOpen()) ::close(db);
        RaiseError(errPathFileAccess, a);
    }
    constexpr qint64 kChunk = 1 << 16;
    while (!fa.atEnd()) {
        if (fa.read(kChunk) != fb.read(kChunk)) return false;
    }
    return true;
}

// A language taken from a file name must stand as one folder in the root.
bool IsPlainFolderName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains('/') &&
           !name.contains('\\') && !name.contains(':') && !name.contains(QChar(0));
}

// Adopts one file; raises on an error. False when the file is not a new vocabulary file.
bool AdoptOne(const QString& root, const QString& f, Counts& n) {
    const int p = f.indexOf('_');
    if (p < 0) return false;
    const QString language = f.left(p);
    const QString rest = f.mid(p + 1);
    if (language.isEmpty() || rest.size() <= kExt.size()) return false;
    if (!IsPlainFolderName(language)) RaiseError(errBadFileNameOrNumber, f);

    const QString langFolder = ToFsPath(root + language);
    MakeDir(langFolder);
    QString base = langFolder + '/' + rest;
    if (base.endsWith(kExt, Qt::CaseInsensitive)) base.chop(kExt.size());
    QString candidate = langFolder + '/' + rest;
    const QString source = ToFsPath(root + f);
    int k = 0;
    bool duplicate = false;
    while (QFileInfo::exists(candidate)) {
        if (SameBytes(source, candidate)) {
            duplicate = true;
            break;
        }
        ++k;
        candidate = base + '_' + QString::number(k) + kExt;
    }
    ++n.found;
    if (duplicate) {
        if (!QFile::remove(source)) RaiseError(errPermissionDenied, f);
        ++n.deleted;
        return true;
    }
    if (!QFile::rename(source, candidate)) RaiseError(errPathFileAccess, f);
    if (k > 0) ++n.numbered;
    else ++n.adopted;
    return true;
}

// The sentence of one count by the table: count 1 of 1 found, 1 of more, all of
// more, some of more.
QString CountSentence(int count, int found, const char* const texts[4], const QString& names = QString()) {
    QString t;
    QList<QVariant> items;
    if (count == 1 && found == 1) {
        t = texts[0];
        items << names;
    } else if (count == 1) {
        t = texts[1];
        items << names;
    } else if (count == found) {
        t = texts[2];
        items << names;
    } else {
        t = texts[3];
        items << QString::number(count) << names;
    }
    return FormatMsg(LocText(t), items);
}

}  // namespace

void AdoptNewVocFiles(const QString& folder) {
    Counts n;
    const QDir dir(ToFsPath(folder));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString& f : files) {
        if (!f.endsWith(kExt, Qt::CaseInsensitive)) continue;
        try {
            AdoptOne(folder, f, n);
        } catch (const RunTimeError&) {
            ++n.failed;
            if (!n.failedNames.isEmpty()) n.failedNames += QStringLiteral(", ");
            n.failedNames += f;
        }
    }
    if (n.found == 0) return;

    const bool isPublic = folder.compare(Program().Paths.Voc, Qt::CaseInsensitive) == 0;
    const QString place =
        FormatMsg(LocText(isPublic ? QStringLiteral("im öffentlichen Vokabelverzeichnis ~1§xm12C3§")
                                   : QStringLiteral("in Ihrem privaten Vokabelverzeichnis ~1§xm12C4§")),
                  {folder});
    QString msg = n.found == 1
                      ? FormatMsg(LocText(QStringLiteral("Der ~1 hat eine neue Vokabeldatei ~2 gefunden.§xm12C5§")),
                                  {GetPrgTitle(false, 0), place})
                      : FormatMsg(LocText(QStringLiteral("Der ~1 hat ~2 neue Vokabeldateien ~3 gefunden.§xm12C6§")),
                                  {GetPrgTitle(false, 0), QString::number(n.found), place});
    msg += QStringLiteral("\r\n\r\n");

    static const char* const kAdopted[4] = {
        "Die Vokabeldatei wurde in das Programm aufgenommen und kann jetzt verwendet werden.§xm12C7§",
        "1 Vokabeldatei wurde in das Programm aufgenommen und kann jetzt verwendet werden.§xm12C8§",
        "Die Vokabeldateien wurden in das Programm aufgenommen und können jetzt verwendet werden.§xm12C9§",
        "~1 Vokabeldateien wurden in das Programm aufgenommen und können jetzt verwendet werden.§xm12CA§"};
    static const char* const kDeleted[4] = {
        "Die Vokabeldatei war jedoch bereits vorhanden und wurde daher gelöscht.§xm12CB§",
        "1 Vokabeldatei war bereits vorhanden und wurde daher gelöscht.§xm12CC§",
        "Die Vokabeldateien waren jedoch bereits vorhanden und wurden daher gelöscht.§xm12CD§",
        "~1 Vokabeldateien waren bereits vorhanden und wurden daher gelöscht.§xm12CE§"};
    static const char* const kNumbered[4] = {
        "Die Vokabeldatei musste umbenannt werden, da eine gleichnamige Datei bereits existiert.§xm12CF§",
        "1 Vokabeldatei musste umbenannt werden, da eine gleichnamige Datei bereits existiert.§xm12D0§",
        "Die Vokabeldateien mussten umbenannt werden, da eine gleichnamige Datei bereits existiert.§xm12D1§",
        "~1 Vokabeldateien mussten umbenannt werden, da eine gleichnamige Datei bereits existiert.§xm12D2§"};
    static const char* const kFailed[4] = {
        "Die Vokabeldatei konnte jedoch nicht in das Programm aufgenommen werden, da ein Fehler aufgetreten ist: "
        "~1.§xm12D3§",
        "1 Vokabeldatei konnte nicht in das Programm aufgenommen werden, da ein Fehler aufgetreten ist: ~1.§xm12D4§",
        "Die Vokabeldateien konnten jedoch nicht in das Programm aufgenommen werden, da ein Fehler aufgetreten ist: "
        "~1.§xm12D5§",
        "~1 Vokabeldateien konnten nicht in das Programm aufgenommen werden, da ein Fehler aufgetreten ist: "
        "~2.§xm12D6§"};
    if (n.adopted > 0) msg += CountSentence(n.adopted, n.found, kAdopted) + QStringLiteral("\r\n\r\n");
    if (n.deleted > 0) msg += CountSentence(n.deleted, n.found, kDeleted) + QStringLiteral("\r\n\r\n");
    if (n.numbered > 0) msg += CountSentence(n.numbered, n.found, kNumbered) + QStringLiteral("\r\n\r\n");
    if (n.failed > 0) msg += CountSentence(n.failed, n.found, kFailed, n.failedNames);
    MsgBox(msg, vbOKOnly);
}
