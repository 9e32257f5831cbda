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
int GroupShift(const StyleTable& table, int32_t style) {
    const int32_t k = table.Add1;
    if (style < k) return -1;
    if (style <= k + 2) return 0;
    if (style <= k + 7) return 1;
    return 2;
}
}  // namespace

QStringList StyleListRows(const StyleTable& table, const QString& kindsSeparator) {
    QStringList rows;
    for (int32_t s = 1; s < table.Add1; ++s) rows << LocBuiltinName(table.Styles[size_t(s)].StyleName, 3);
    rows << kindsSeparator;
    for (int32_t s = table.Add1; s <= table.Count; ++s) {
        rows << LocBuiltinName(table.Styles[size_t(s)].StyleName, 3);
        if (s == table.Add1 + 2 || s == table.Add1 + 7) rows << QStringLiteral("-----------------------");
    }
    return rows;
}

bool IsSeparatorRow(const StyleTable& table, int row) {
    const int k = table.Add1;
    return row == k - 1 || row == k + 3 || row == k + 9;
}

int32_t StyleOfRow(const StyleTable& table, int row) {
    if (row < 0 || IsSeparatorRow(table, row)) return 0;
    const int k = table.Add1;
    int32_t s = row;
    if (row < k) s = row + 1;
    if (s > k + 3) s -= 1;
    if (s > k + 8) s -= 1;
    return s >= 1 && s <= table.Count ? s : 0;
}

int RowOfStyle(const StyleTable& table, int32_t style) {
    if (style < 1 || style > table.Count) return -1;
    return int(style) + GroupShift(table, style);
}

int16_t SnapFontSize(int32_t typed) {
    for (int i = 1; i <= kFontSizeCount; ++i)
        if (gFontSizes[size_t(i)] >= typed) return gFontSizes[size_t(i)];
    return gFontSizes[kFontSizeCount];
}

bool AllShortcutsTaken(const StyleTable& table) {
    for (QChar c = 'a'; c <= 'z'; c = QChar(c.unicode() + 1))
        if (!table.Shortcuts.contains(c)) return false;
    for (QChar c = '0'; c <= '9'; c = QChar(c.unicode() + 1))
        if (!table.Shortcuts.contains(c)) return false;
    return true;
}

int32_t AddUserStyle(StyleTable& table, int32_t selected, const QString& name) {
    std::vector<StyleRec>& styles = table.Styles;
    if (table.Count + 1 > table.Capacity()) table.Grow(table.Count + 1);
    for (int32_t s = table.Count; s >= table.Add1; --s) styles[size_t(s) + 1] = styles[size_t(s)];
    ++table.Count;
    const int32_t p = table.Add1;
    table.Add1 = int16_t(table.Add1 + 1);
    if (selected > 1 && selected < p) {
        styles[size_t(p)] = styles[size_t(selected)];
    } else {
        styles[size_t(p)] = styles[1];
        styles[size_t(p)].Size = 0;
    }
    styles[size_t(p)].StyleName = name;
    styles[size_t(p)].Shortcut = QString();
    table.Shortcuts = GetStyShortcuts(table);
    styles[size_t(p)].Shortcut = GetFreeShortcut(table, name);
    table.Shortcuts = GetStyShortcuts(table);
    return p;
}

bool DeleteUserStyle(StyleTable& table, int32_t style) {
    if (style <= 1 || style >= table.Add1) return false;
    std::vector<StyleRec>& styles = table.Styles;
    for (int32_t s = style; s < table.Count; ++s) styles[size_t(s)] = styles[size_t(s) + 1];
    styles[size_t(table.Count)] = StyleRec{};
    --table.Count;
    table.Add1 = int16_t(table.Add1 - 1);
    table.Shortcuts = GetStyShortcuts(table);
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
