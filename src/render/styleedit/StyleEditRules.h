#pragma once
// The rules of the style editor that need no window: the text of a size relative
// to the base style, the rows of the style list with their separators, the size
// snapping of the base style, and adding and deleting a user style in a table.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct StyleTable;

// "Standard", "Standard + 3", "Standard - 3" (the word is the base-size word).
QString FormatRelSize(float value, const QString& baseWord);
// The number after the base-size word, blanks ignored; 0 when none.
float ParseRelSize(const QString& text, const QString& baseWord);
// A relative size limited to -10..+10 and rounded half up, as the list shows it.
int ClampRelSize(float value);

// The rows of the style list of a table: user styles, the "Textarten" separator,
// the text-kind styles in three groups split by separators.
QStringList StyleListRows(const StyleTable& table, const QString& kindsSeparator);
// The style a row shows; 0 for a separator or a row outside the list.
int32_t StyleOfRow(const StyleTable& table, int row);
// The row that shows a style; -1 when none.
int RowOfStyle(const StyleTable& table, int32_t style);
// True for a separator row.
bool IsSeparatorRow(const StyleTable& table, int row);

// The first listed font size at or above the typed value, else the last one: the
// size the base style takes from the size box.
int16_t SnapFontSize(int32_t typed);

// Adds a user style "name" after the last user style: a copy of the selected user
// style (not the base style), else of the base style with relative size 0. Returns
// its number; its shortcut is a free one (GetFreeShortcut), "?" when none is left.
int32_t AddUserStyle(StyleTable& table, int32_t selected, const QString& name);
// Deletes a user style other than the base style; false when the number is not one.
bool DeleteUserStyle(StyleTable& table, int32_t style);
// True when every letter and digit is taken as a shortcut, so a new style would get none.
bool AllShortcutsTaken(const StyleTable& table);

// The preview of a style's name in its font, cut into runs: true for a run the
// font draws, false for one of characters that a glyph font has no letter for (the
// "ä" of "Hebräisch"), which the preview draws in a Latin font instead of boxes.
struct PreviewRun {
    QString Text;
    bool InStyleFont = true;
};
std::vector<PreviewRun> PreviewRuns(const QString& fontName, const QString& text);
