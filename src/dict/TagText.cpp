#include "dict/TagText.h"

#include "core/files/PathHelpers.h"
#include "core/text/TextHelpers.h"
#include "platform/FsPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString GetTagContent(int32_t& start, const QString& text, const QString& openTag, const QString& closeTag) {
    if (start <= 0) start = 1;
    const qsizetype open = text.indexOf(openTag, start - 1);
    if (open < 0) return QString();
    qsizetype from = open + openTag.size();
    if (openTag == QLatin1String("<lin")) {
        const qsizetype gt = text.indexOf(QLatin1Char('>'), from);
        if (gt < 0) return QString();
        from = gt + 1;
    }
    const qsizetype close = text.indexOf(closeTag, from);
    if (close < 0) return QString();
    return text.mid(from, close - from);
}

QString TakeSepText(QString& text, bool atStartOnly, bool cut) {
    static const QString kSep = QStringLiteral("<sep>"), kSepEnd = QStringLiteral("</sep>");
    const qsizetype sep = text.indexOf(kSep);
    if (sep < 0 || (atStartOnly && sep != 0)) return QString();
    const qsizetype end = text.indexOf(kSepEnd, sep + kSep.size());
    if (end < 0) return QString();
    const QString inner = text.mid(sep + kSep.size(), end - sep - kSep.size());
    if (cut) text = CutRange(text, int32_t(sep + 1), int32_t(end + kSepEnd.size()));
    return inner;
}

int32_t CopyFileRc(const QString& sourcePath, const QString& targetPath) {
    // Stored paths keep their "\" separators (a media link "gr\gr-0001-01.wav"):
    // the file system sees each in its own form.
    const QFileInfo source(ToFsPath(sourcePath));
    if (!source.isFile()) return source.dir().exists() ? -1 : -2;
    const QFileInfo target(ToFsPath(targetPath));
    if (!target.dir().exists()) return -2;
    if (target.isDir()) return -3;
    // Written beside the target under a work name and renamed over it when whole.
    return CopyFileReplacing(sourcePath, targetPath) ? 0 : -3;
}
