#include "render/styles/MapChars.h"

void MapChars(QString& text, const QString& from, const QString& to) {
    QString result;
    result.reserve(text.size());
    for (const QChar ch : std::as_const(text)) {
        const qsizetype i = from.indexOf(ch);
        if (i >= 0 && i < to.size()) result.append(to[i]);
    }
    text = result;
}
