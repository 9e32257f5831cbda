#pragma once
// The category editor's copy of a list table in memory: one CatRow per grid line,
// the new-row line "*" always last, the clipboard and the pool, and the row
// commands that change the list (nothing here touches the file).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

// One line of the category editor.
struct CatRow {
    QString Text;
    QString MinText;  // kind 13
    QString MaxText;  // kind 13
    float Min = 0;    // kind 12
    float Max = 0;    // kind 12
    QString Alias;    // kind 14
    QString Refs;     // kind 11: the RefList "old/count/old/count/..."
    int32_t Count = 0;
};

// A reference list: pairs (old number, count) meaning "count of the entries that
// now link to old number belong to this row", held as text.
struct RefPair {
    int32_t Old = 0;
    int32_t Count = 0;
};
std::vector<RefPair> ParseRefList(QString refs);
QString RefListText(const std::vector<RefPair>& pairs);

// The column kind of grid column col for a category kind: 0 line number, 1 Text,
// 2 Min, 3 Max, 4 MinText, 5 MaxText, 6 Alias, 7 Count, -1 none.
int ColKind(int col, int16_t kind);
// The number of grid columns of a kind (3, 5, 5, 4).
int CatColCount(int16_t kind);
// The header texts of the grid.
QStringList CatHeaders(const QString& name, int16_t kind);
// The cell text of a row in a grid column (line is the row's line, last the line
// of the new-row line).
QString CatCellText(const CatRow& row, int line, int last, int col, int16_t kind);
// A Single as the grid shows it: point, the digits the value needs.
QString SngText(float v);

// The row list with the state the commands share.
class CatRowList {
public:
    // rows[1 .. last]; rows[last] is the new-row line.
    std::vector<CatRow> rows = std::vector<CatRow>(2);
    int32_t last = 1;
    std::vector<CatRow> clip;  // the clipboard
    int16_t clipKind = 0;
    QString clipName;  // the category the clipboard rows came from
    QString name;
    int16_t kind = 0;
    bool changed = false;
    bool countsStale = false;
    int32_t highest = 0;              // highest Nr of the list table at load
    std::map<int32_t, int32_t> pool;  // kind 11: entries per old number that occur

    void Reset();  // only the new-row line, nothing changed
    void GrowRows(int32_t needed);
    int32_t RealRows() const { return last - 1; }

    // The selected line range of grid Row/RowSel (rowCount = grid Rows); false when
    // there is none. Only with allowNew may the range hold the new-row line.
    bool GetSelRange(int32_t row, int32_t rowSel, int32_t rowCount, bool allowNew, int32_t& first,
                     int32_t& lastSel) const;

    // A text typed into a cell of line/col: false when nothing was taken (blank
    // text, read-only column). Typing into the new-row line makes it a row.
    bool SetCell(int32_t line, int col, const QString& text);

    void Cut(int32_t first, int32_t lastSel);
    void Copy(int32_t first, int32_t lastSel);
    // Inserts the clipboard before line first; false with an empty clipboard.
    // Rows of another kind bring only their texts. Returns the inserted range.
    bool Paste(int32_t first, int32_t& insFirst, int32_t& insLast);
    void Delete(int32_t first, int32_t lastSel);
    void InsertEmpty(int32_t first, int32_t n);
    // Sorts lines first..lastSel by Text (the vocabulary engine's case-insensitive
    // text order); false for fewer than two rows.
    bool SortAlpha(int32_t first, int32_t lastSel, bool descending);
    // The greatest distance the block can move (0: not at all).
    int32_t MaxMoveDown(int32_t lastSel) const { return RealRows() - lastSel; }
    int32_t MaxMoveUp(int32_t first) const { return first - 1; }
    void MoveDown(int32_t first, int32_t lastSel, int32_t k);
    void MoveUp(int32_t first, int32_t lastSel, int32_t k);
    // Adds the reference lists of the lines into the pool; the total.
    int32_t SumRefs(int32_t first, int32_t lastSel);
    // Kind 11: pools the lines into the first one, labelled label (or the first
    // row's text when the label is blank). False for fewer than two rows.
    bool Merge(int32_t first, int32_t lastSel, const QString& label);
    // Kind 11: replaces the lines by n lines labelled label, the entries handed out
    // by count. False for n < 2 or an empty label.
    bool Split(int32_t first, int32_t lastSel, int32_t n, const QString& label);

private:
    void Remove(int32_t first, int32_t lastSel);
    void InsertRows(int32_t at, const std::vector<CatRow>& ins);
};

// "Zwischenspeicher: leer", "... 1 Vokabel", "... ~1 Vokabeln".
QString ClipboardText(int32_t count);
// "1 Position" or "~1 Positionen".
QString PositionsText(int32_t k);
