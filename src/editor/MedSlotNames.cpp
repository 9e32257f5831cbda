#include "editor/MedSlotNames.h"

#include <algorithm>

QString AddPhoExt(const QString& text, int slot) {
    if (slot == kSlotTranscription && !text.isEmpty() && !text.endsWith(QLatin1String(".pho"))) return text + ".pho";
    return text;
}

QString StripPhoExt(const QString& text, int slot) {
    if (slot == kSlotTranscription && text.endsWith(QLatin1String(".pho"))) return text.left(text.size() - 4);
    return text;
}

QString TypedSlotValue(const QString& typed, int slot) {
    if (slot != kSlotTranscription) return typed;
    QString t = typed.trimmed();
    t.replace(QLatin1Char(' '), QLatin1Char('-'));
    return AddPhoExt(t, slot);
}

QString MedBaseName(int32_t entryNr, int part, MedOwner owner) {
    const QString digits = (QStringLiteral("000000") + QString::number(entryNr).trimmed()).right(6);
    const int code = 96 + int(owner) + (part == 2 ? 13 : 0);
    return digits + QChar(code);
}

TextRange MedNameSelection(const QString& text) {
    const int slash = int(std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\'))));
    const int start = slash + 1;
    const qsizetype dot = text.indexOf(QLatin1Char('.'), start);
    const int end = dot < 0 ? int(text.size()) : int(dot);
    return {start, std::max(0, end - start)};
}
