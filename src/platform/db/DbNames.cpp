#include "platform/db/DbNames.h"

#include "platform/db/DbTypes.h"
#include "platform/RunTimeError.h"

#include <sqlite3.h>

const QString kDbPropertiesTable = QStringLiteral("_Properties");

QString DbQuoteName(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString DbQuoteName(const QString& table, const QString& field) {
    return DbQuoteName(table) + QLatin1Char('.') + DbQuoteName(field);
}

bool DbIsValidName(const QString& name) {
    if (name.isEmpty() || name.size() > 64 || name.at(0) == QLatin1Char(' ')) return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 32 || u == '.' || u == '!' || u == '`' || u == '[' || u == ']') return false;
    }
    return true;
}

void DbCheckName(const QString& name) {
    if (!DbIsValidName(name)) RaiseError(errDbInvalidName, name);
}

bool DbIsReservedTableName(const QString& name) {
    return DbSameName(name, kDbPropertiesTable) || name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

bool DbIsKeyword(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    return !utf8.isEmpty() && sqlite3_keyword_check(utf8.constData(), int(utf8.size())) != 0;
}
