#include "render/styleedit/StyleEditRules.h"

#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "core/window/InputKeys.h"
#include "platform/Win1252.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/ProgramFonts.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"

#include <cmath>

QString FormatRelSize(float value, const QString& baseWord) {
    if (value == 0) return baseWord;
    // The number text keeps the blank of a positive number ("Standard + 3").
    if (value > 0) return baseWord + " +" + " " + SngToText(value);
    return baseWord + " -" + " " + SngToText(-value);
}

float ParseRelSize(const QString& text, const QString& baseWord) {
    QString rest = text.mid(baseWord.size());
    rest.remove(QLatin1Char(' '));
    return ValSng(rest, 0);
}

int ClampRelSize(float value) {
    const float v = std::clamp(value, -10.0f, 10.0f);
    return int(std::floor(v + 0.5f));
}

namespace {
// The row offset of a style: user styles sit one row above their number, the
// second and third text-kind groups one and two rows below.
int GroupShift(int32_t style) {
    const int32_t k = gStyAdd1;
    if (style < k) return -1;
    if (style <= k + 2) return 0;
    if (style <= k + 7) return 1;
    return 2;
}
}  // namespace

QStringList StyleListRows(const QString& kindsSeparator) {
    QStringList rows;
    for (int32_t s = 1; s < gStyAdd1; ++s) rows << LocBuiltinName(gStyles[size_t(s)].StyleName, 3);
    rows << kindsSeparator;
    for (int32_t s = gStyAdd1; s <= gStyleCount; ++s) {
        rows << LocBuiltinName(gStyles[size_t(s)].StyleName, 3);
        if (s == gStyAdd1 + 2 || s == gStyAdd1 + 7) rows << QStringLiteral("-----------------------");
    }
    return rows;
}

bool IsSeparatorRow(int row) {
    const int k = gStyAdd1;
    return row == k - 1 || row == k + 3 || row == k + 9;
}

int32_t StyleOfRow(int row) {
    if (row < 0 || IsSeparatorRow(row)) return 0;
    const int k = gStyAdd1;
    int32_t s = row;
    if (row < k) s = row + 1;
    if (s > k + 3) s -= 1;
    if (s > k + 8) s -= 1;
    return s >= 1 && s <= gStyleCount ? s : 0;
}

int RowOfStyle(int32_t style) {
    if (style < 1 || style > gStyleCount) return -1;
    return int(style) + GroupShift(style);
}

int16_t SnapFontSize(int32_t typed) {
    for (int i = 1; i <= kFontSizeCount; ++i)
        if (gFontSizes[size_t(i)] >= typed) return gFontSizes[size_t(i)];
    return gFontSizes[kFontSizeCount];
}

bool AllShortcutsTaken() {
    for (QChar c = 'a'; c <= 'z'; c = QChar(c.unicode() + 1))
        if (!gStyShortcuts.contains(c)) return false;
    for (QChar c = '0'; c <= '9'; c = QChar(c.unicode() + 1))
        if (!gStyShortcuts.contains(c)) return false;
    return true;
}

int32_t AddUserStyle(int32_t selected, const QString& name) {
    if (gStyleCount + 1 > ProgramStyles().Capacity()) ProgramStyles().Grow(gStyleCount + 1);
    for (int32_t s = gStyleCount; s >= gStyAdd1; --s) gStyles[size_t(s) + 1] = gStyles[size_t(s)];
    ++gStyleCount;
    const int32_t p = gStyAdd1;
    gStyAdd1 = int16_t(gStyAdd1 + 1);
    if (selected > 1 && selected < p) {
        gStyles[size_t(p)] = gStyles[size_t(selected)];
    } else {
        gStyles[size_t(p)] = gStyles[1];
        gStyles[size_t(p)].Size = 0;
    }
    gStyles[size_t(p)].StyleName = name;
    gStyles[size_t(p)].Shortcut = QString();
    gStyShortcuts = GetStyShortcuts(ProgramStyles());
    gStyles[size_t(p)].Shortcut = GetFreeShortcut(ProgramStyles(), name);
    gStyShortcuts = GetStyShortcuts(ProgramStyles());
    return p;
}

bool DeleteUserStyle(int32_t style) {
    if (style <= 1 || style >= gStyAdd1) return false;
    for (int32_t s = style; s < gStyleCount; ++s) gStyles[size_t(s)] = gStyles[size_t(s) + 1];
    gStyles[size_t(gStyleCount)] = StyleRec{};
    --gStyleCount;
    gStyAdd1 = int16_t(gStyAdd1 - 1);
    gStyShortcuts = GetStyShortcuts(ProgramStyles());
    return true;
}

std::vector<PreviewRun> PreviewRuns(const QString& fontName, const QString& text) {
    const QString legacy = LegacyNameOf(fontName);
    const bool glyphFont = !GeneratedFamilyName(legacy).isEmpty();
    std::vector<PreviewRun> runs;
    for (const QChar c : text) {
        const bool drawn = !glyphFont || LegacyTableEntry(legacy, Asc(c)).cls != LegacyClass::None;
        if (runs.empty() || runs.back().InStyleFont != drawn) runs.push_back({QString(), drawn});
        runs.back().Text += c;
    }
    return runs;
}
