#include "files/NewFileNames.h"

QString CleanNewName(const QString& text) {
    QString s;
    for (QChar c : text) {
        if (c.unicode() < 32 || c.unicode() == 127 || c == QLatin1Char('?') || c == QLatin1Char('"')) continue;
        if (c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char('<') || c == QLatin1Char('>') ||
            c == QLatin1Char('|'))
            s += QLatin1Char('-');
        else if (c == QLatin1Char(':') || c == QLatin1Char('*'))
            s += QLatin1Char(' ');
        else
            s += c;
    }
    s = s.trimmed().left(32).trimmed();
    if (s.startsWith(QLatin1Char('.')) || s.endsWith(QLatin1Char('.'))) return QString();
    return s;
}
