#include "files/web/WebInstall.h"

#include "core/files/PathHelpers.h"
#include "core/text/LocText.h"
#include "files/web/WebPack.h"
#include "platform/FsPath.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbEngine.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <limits>
#include <unistd.h>

namespace {
// The checksum of the downloaded file; empty when no plain file stands in its place
// (a link, a pipe or a device put there is neither followed nor waited on).
QString FileDigest(const QString& path) {
    const int fd = OpenPlainFile(ToFsPath(path), std::numeric_limits<qint64>::max());
    QFile f;
    if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) ::close(fd);
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f)) return {};
    return QString::fromLatin1(hash.result().toHex());
}

// The file opens read-only as a vocabulary file and passes the engine's check.
bool IsWholeVocFile(const QString& path) {
    try {
        DbDatabase db = DbOpenDatabase(path, false, true);
        db.Close();
        return true;
    } catch (const RunTimeError&) {  // not a vocabulary file, or damaged: the caller refuses it
        return false;
    }
}
}  // namespace

QString WebTargetPath(const QString& root, const WebFileEntry& e) {
    if (root.isEmpty() || !e.Offerable) return {};
    return root + e.Folder + '/' + e.LocalName;
}

bool CheckWebDownload(const QString& downloaded, const WebFileEntry& e, QString& why) {
    const QString digest = WebEntryDigest(e);
    if (digest.isEmpty()) {
        why = LocText(QStringLiteral("Das Verzeichnis nennt für diese Datei keine Prüfsumme.§iw1035§"));
        return false;
    }
    if (e.SizeBytes <= 0 || QFileInfo(ToFsPath(downloaded)).size() != e.SizeBytes) {
        why = LocText(QStringLiteral("Die Datei hat nicht die im Verzeichnis angegebene Größe.§iw1036§"));
        return false;
    }
    if (FileDigest(downloaded) != digest) {
        why = LocText(QStringLiteral("Die Prüfsumme der Datei stimmt nicht mit dem Verzeichnis überein.§iw1037§"));
        return false;
    }
    return true;
}

bool InstallWebFile(const QString& downloaded, const WebFileEntry& e, const QString& workPath, const QString& target,
                    QString& why) {
    QString checked = downloaded;
    const bool packed = e.FileName.endsWith(QStringLiteral(".vp2"), Qt::CaseSensitive);
    if (packed) {
        KillFile(workPath);
        if (!WebFilyExtract(e.FileName, downloaded, workPath)) {
            why = LocText(QStringLiteral("Die gepackte Datei ist beschädigt.§iw1038§"));
            return false;
        }
        checked = workPath;
    }
    bool ok = IsWholeVocFile(checked);
    if (!ok) {
        why = LocText(QStringLiteral("Die geladene Datei ist keine gültige Vokabeldatei.§iw1039§"));
    } else {
        CreateFolderPath(target, true);
        ok = WebFilyCopy(e.FileName, checked, target);
        if (!ok)
            why = FormatMsg(LocText(QStringLiteral("Die Vokabeldatei ~1 kann nicht gelöscht werden.§iw1007§")),
                            {e.LocalName}) +
                  ' ' +
                  LocText(QStringLiteral("Sie ist bereits von einer anderen Anwendung oder einem anderen Anwender "
                                         "geöffnet, ist schreibgeschützt oder befindet sich in einem Verzeichnis, auf "
                                         "das Sie keinen Schreibzugriff haben.§iw1008§"));
    }
    if (packed) KillFile(workPath);
    return ok;
}
