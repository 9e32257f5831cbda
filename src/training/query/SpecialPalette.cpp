#include "training/query/SpecialPalette.h"

#include "core/text/Units.h"
#include "platform/Win1252.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/ShownKeys.h"

#include <algorithm>
#include <cmath>

int32_t PaletteCellWidth(double widestPixels) { return int32_t(std::nearbyint(widestPixels * 1.1)); }

int32_t PaletteWidth(int32_t cells, int32_t cellWidthPixels, int32_t rowWidthTwips, bool atRight) {
    int32_t width = PixToTwipsX(4) + PixToTwipsX(cells * cellWidthPixels);
    width = std::min(width, atRight ? rowWidthTwips - PixToTwipsX(80) : rowWidthTwips);
    return std::max(width, PixToTwipsX(12));
}

bool PaletteBelowBox(int32_t naturalTwips, int32_t rowWidthTwips, int32_t boxMinTwips, int32_t gapTwips, bool atRight) {
    if (naturalTwips <= 0) return false;
    const int32_t beside =
        std::max(std::min(naturalTwips, atRight ? rowWidthTwips - PixToTwipsX(80) : rowWidthTwips), PixToTwipsX(12));
    return rowWidthTwips - beside - gapTwips < boxMinTwips;
}

PaletteSets PaletteSetsFor(int16_t side, const QString& chars1, const QString& chars2) {
    if (side == 1) return {chars1, QString()};
    if (side == 2) return {QString(), chars2};
    return {chars1, chars2};
}

int32_t PaletteCellAt(double x, int32_t cellWidthPixels, int32_t shownCount) {
    if (cellWidthPixels <= 0 || shownCount < 1) return 0;
    const double cell = std::floor(x / cellWidthPixels) + 1;
    return int32_t(std::clamp(cell, 1.0, double(shownCount)));
}

int16_t PaletteCharset(int32_t cell, int32_t count1, int16_t charset1, int16_t charset2) {
    return cell > count1 ? charset2 : charset1;
}

bool CharsetHasCase(int16_t charset) {
    switch (charset) {
        case 0:
        case 161:
        case 162:
        case 186:
        case 204:
        case 238: return true;
        default: return false;
    }
}

QString PaletteCharFor(const QString& code, int16_t shiftState, int16_t charset, const QString& fontName) {
    if (code.size() != 1 || shiftState != 1) return code;
    if (HasShownKeys(fontName)) return QString(ShownCapital(fontName, code[0]));
    if (!CharsetHasCase(charset)) return code;
    // Codes are kept as the Windows-1252 character of their byte; the case is that
    // of the character the byte stands for in the set's code page.
    const int codePage = CodePageOfCharset(charset) ? CodePageOfCharset(charset) : 1252;
    if (!HasCode1252(code[0])) return code;
    const int byte = Asc(code[0]);
    const QString upper = QString(QChar(CodePageToUnicode(codePage, byte))).toUpper();
    if (upper.size() != 1) return code;
    const int upperByte = UnicodeToCodePage(codePage, upper[0].unicode());
    if (upperByte < 0) return code;
    return QString(Chr(upperByte));
}

QString PaletteMarkup(const QString& shortcut, int16_t charset, const QString& code) {
    QString tag = QStringLiteral("<sty ") + shortcut;
    if (charset != 0) tag += QLatin1Char('-') + QString::number(charset);
    return tag + QLatin1Char('>') + code;
}
