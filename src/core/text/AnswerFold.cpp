#include "core/text/AnswerFold.h"

#include "core/settings/OptStore.h"
#include "platform/Win1252.h"
#include "platform/fonts/ShownKeys.h"

namespace {

constexpr int32_t Opt_RateCapitals = 71024;  // capitals count
constexpr int32_t Opt_RateAccents = 71039;   // accents and special characters count

// Each character of the first text becomes the character at the same place of the
// second: always one character for one.
const QString kFoldFrom =
    QStringLiteral("ƒŠŽšžŸ¡¢£¥©ª®²³µ¹¿ÀÁÂÃÅÇÈÉÊËÌÍÎÏÐÑÒÓÔÕ×ØÙÚÛÝàáâãåçèéêëìíîïñòóôõøùúûýÿŒœÆæÄÖÜäöüß");
const QString kFoldTo =
    QStringLiteral("fSZszY!cLYCaR23m1?AAAAACEEEEIIIIDNOOOOxOUUUYaaaaaceeeeiiiinooooouuuyyOoAaAOUaouß");

}  // namespace

QString FoldAnswerText(const QString& text, bool keepCase, bool keepAccents) {
    QString result = text;
    result.replace(QChar(0xA0), QLatin1Char(' '));
    if (!keepAccents && !GetOptBool(Opt_RateAccents)) {
        for (QChar& c : result) {
            const qsizetype at = kFoldFrom.indexOf(c);
            if (at >= 0) c = kFoldTo[at];
        }
    }
    if (!keepCase && !GetOptBool(Opt_RateCapitals)) {
        // Lower case within the code page: a character whose lower-case form has
        // no Windows-1252 code stays as it is.
        for (QChar& c : result) {
            const QChar lower = c.toLower();
            if (lower != c && HasCode1252(lower)) c = lower;
        }
    }
    return result;
}

QString FoldAnswerCodes(const QString& fontName, const QString& codes, bool keepCase, bool keepAccents) {
    if (!HasShownKeys(fontName)) return FoldAnswerText(codes, keepCase, keepAccents);
    return ShownKeys(fontName, codes, !keepCase && !GetOptBool(Opt_RateCapitals));
}
