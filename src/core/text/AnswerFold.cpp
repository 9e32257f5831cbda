#include "core/text/AnswerFold.h"

#include "core/settings/OptTable.h"
#include "platform/LatinFold.h"
#include "platform/fonts/ShownKeys.h"

namespace {

constexpr int32_t Opt_RateCapitals = 71024;  // capitals count
constexpr int32_t Opt_RateAccents = 71039;   // accents and special characters count

}  // namespace

QString FoldAnswerText(const OptTable& userOpts, const QString& text, bool keepCase, bool keepAccents) {
    QString result = text;
    result.replace(QChar(0xA0), QLatin1Char(' '));
    if (!keepAccents && !userOpts.Bool(Opt_RateAccents)) result = LatinPlainText(result);
    if (!keepCase && !userOpts.Bool(Opt_RateCapitals))
        for (QChar& c : result) c = LatinLower(c);
    return result;
}

QString FoldAnswerCodes(const OptTable& userOpts, const QString& fontName, const QString& codes, bool keepCase,
                        bool keepAccents) {
    if (!HasShownKeys(fontName)) return FoldAnswerText(userOpts, codes, keepCase, keepAccents);
    return ShownKeys(fontName, codes, !keepCase && !userOpts.Bool(Opt_RateCapitals));
}
