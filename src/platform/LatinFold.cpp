#include "platform/LatinFold.h"

#include "platform/Win1252.h"

namespace {

// Each character of the first text has its plain form at the same place of the
// second.
const QString kPlainFrom =
    QStringLiteral("ƒŠŽšžŸ¡¢£¥©ª®²³µ¹¿ÀÁÂÃÅÇÈÉÊËÌÍÎÏÐÑÒÓÔÕ×ØÙÚÛÝàáâãåçèéêëìíîïðñòóôõøùúûýÿŒœÆæÄÖÜäöüß");
const QString kPlainTo =
    QStringLiteral("fSZszY!cLYCaR23m1?AAAAACEEEEIIIIDNOOOOxOUUUYaaaaaceeeeiiiidnooooouuuyyOoAaAOUaouß");

}  // namespace

QChar LatinLower(QChar c) {
    const QChar lower = c.toLower();
    return HasCode1252(lower) ? lower : c;
}

QChar LatinPlain(QChar c) {
    const qsizetype at = kPlainFrom.indexOf(c);
    return at >= 0 ? kPlainTo[at] : c;
}

QString LatinPlainText(const QString& text) {
    QString out = text;
    for (QChar& c : out) c = LatinPlain(c);
    return out;
}
