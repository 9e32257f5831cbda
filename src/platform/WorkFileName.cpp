#include "platform/WorkFileName.h"

#include <QFileInfo>
#include <QRandomGenerator>

const QLatin1String kWorkFileMark(".glossa-work");

namespace {

QString Prefix(const QString& target) {
    const QFileInfo fi(target);
    return fi.path() + QStringLiteral("/.") + fi.fileName() + QLatin1Char('.');
}

}  // namespace

QString NewWorkFileName(const QString& target) {
    static const char kLetters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString code;
    for (int i = 0; i < 6; ++i) code += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
    return Prefix(target) + code + kWorkFileMark;
}

QString WorkFileTemplate(const QString& target) { return Prefix(target) + QStringLiteral("XXXXXX") + kWorkFileMark; }

bool IsWorkFileName(const QString& fileName) {
    // "." + a name + "." + six letters or digits + the mark.
    const qsizetype code = fileName.size() - kWorkFileMark.size() - 6;
    if (code < 3 || !fileName.startsWith(QLatin1Char('.')) || !fileName.endsWith(kWorkFileMark) ||
        fileName[code - 1] != QLatin1Char('.'))
        return false;
    for (qsizetype i = code; i < code + 6; ++i)
        if (!fileName[i].isLetterOrNumber() || fileName[i].unicode() > 127) return false;
    return true;
}
