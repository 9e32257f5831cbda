#pragma once
// The per-entry table of the evaluation window as data: one row per lesson
// result with its figures and the beginnings of the entry's two language texts,
// the display order and its sort by a column (a second sort by the same column
// reverses the order), the rows' vertical offsets and the scroll range, where a
// text is shortened to its column, and the text and colour of every cell. The
// window draws the table from these (frmEvaluateTable.cpp).
#include "training/evaluate/EvalRowText.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class DbDatabase;
struct ChapterDirectory;
struct Lesson;
struct OpenVocFile;
struct StyleTable;

struct EvalDirRow {
    int32_t VocNr = 0;
    int32_t ErrQuot = 0;
    int32_t Time = 0;  // hundredths of a second
    int32_t LessonValue = 0;
    int32_t OldValue = 0;  // the entry's value before booking (0 never rated)
    int32_t NewValue = 0;
    bool Finished = false;
    int16_t TutBefore = 0;  // Tutorium boxes before and after
    int16_t TutAfter = 0;
    uint8_t Bookmark = 0;
    std::array<QString, 3> Text;              // sides 1 and 2: key texts, by which the table sorts
    std::array<QString, 3> Field;             // the language fields as read, laid out when the row is first shown
    std::array<EntryLine, 3> Display;         // what the table draws; empty codes: the key text
    bool LaidOut = false;                     // Display made from Field
    std::array<int32_t, 3> Width{};           // width of each text in the table font
    std::array<int16_t, 3> Kept{-1, -1, -1};  // leading characters that fit; -1 not yet computed
    bool Shown = false;
    int32_t Offset = 0;  // from the top of the whole table
    int32_t TextX = 0;   // left edge of text 1 when last drawn
    int32_t Y = 0;       // top of the row in the picture when last drawn
};

// Column codes of the sort: the six figures, then the texts, bookmark and number.
enum EvalDirColumn : int16_t {
    kColErr = 0,
    kColTime = 1,
    kColLesson = 2,
    kColOld = 3,
    kColNew = 4,
    kColTut = 5,
    kColText1 = -1,
    kColText2 = -2,
    kColBook = -3,
    kColVocNr = -4,
};

// Fixed geometry in pixels of the table's picture box.
constexpr int kEvalNumWidth = 40;
constexpr int kEvalBookLeft = 45;
constexpr int kEvalBookWidth = 16;
constexpr int kEvalStatWidth = 45;

struct EvalDirTable {
    std::vector<EvalDirRow> Rows{1};  // rows 1..Count
    int32_t Count = 0;
    int32_t Capacity = 0;
    std::vector<int32_t> Order{0};     // display position -> row
    std::vector<int32_t> Recorded{0};  // row -> display position recorded by a sort
    int16_t LastSortColumn = 0;
    bool Reverse = false;
    std::array<bool, 6> ColumnShown{};
    std::vector<int32_t> Drawn;  // rows drawn last, in drawing order
    int32_t GuideY = 0;          // 0: no guide line
    bool Drawing = false;
    bool Scrolling = false;
    int32_t RowHeight = 0;
    double FontSize = 8;
    int32_t TableHeight = 0;
    int64_t Measures = 0;  // texts fitted to their column so far (a scroll measures none)
    // Layout of the last drawing; TextColWidth -1 before the first.
    int32_t TextLeft = 0, TextWidth = 0, TextColWidth = -1, StatLeft = 0;

    EvalDirRow& Row(int32_t r) { return Rows[size_t(r)]; }
    const EvalDirRow& Row(int32_t r) const { return Rows[size_t(r)]; }
    // The row shown at a display position.
    const EvalDirRow& At(int32_t pos) const { return Rows[size_t(Order[size_t(pos)])]; }
};

// The text of a language field as the table shows it: the part before the first
// line break that is followed by the entry tag "<ent>"; "-----" when there is none.
QString EvalEntryBeginning(const QString& field);

// Makes room for n rows: rows, display order and recorded positions are created
// anew (recorded positions zero) when n exceeds the capacity. Sets Count = n.
void SizeEvalDir(EvalDirTable& table, int32_t n);

// Builds the rows from the lesson's Results and the file's personal list: figures, old value,
// bookmark, finished and shown flags, Tutorium boxes, display order 1..n; then the texts of each entry from
// table Voc of db (fields lang1 and lang2, checked against the table's columns
// and quoted; a missing entry gets empty texts) and their widths through
// measure(side, text). A missing field or a failure while reading the texts
// leaves the texts read so far. The sort starts anew: the error column counts as
// the last one sorted, ascending.
void FillEvalRows(EvalDirTable& table, const Lesson& lesson, OpenVocFile& file, DbDatabase* db,
                  const QString& lang1, const QString& lang2, bool tutorium,
                  const std::function<int32_t(int side, const QString&)>& measure);

// Makes the shown texts of a row (Display) from its fields, once; the window lays a
// row out when it first draws it, so a long lesson parses only the rows in view.
// Returns whether it laid the row out now. The fields name the styles of styles.
bool LayOutEvalRow(const StyleTable& styles, EvalDirRow& row);

// The vertical offset of every row in display order; shown rows one row height
// apart, a row not shown has the offset of the next shown row. Sets TableHeight.
void CalcRowOffsets(EvalDirTable& table);

// The scroll range of the table box: visible or not, the maximum and the value.
struct EvalScrollPlan {
    bool Visible = false;
    bool Changed = false;  // the bar is to be shown and set (else it stays as it is)
    int32_t Max = 1;
    int32_t Value = 1;
};
EvalScrollPlan CalcTableScroll(const EvalDirTable& table, double scaleHeight, int32_t value);

// Sorts the display order by a column code; the same column as last time
// reverses the order. Text columns compare exactly or without case by cmpMode1/2,
// a text in a glyph font by what it shows in the styles of styles.
void SortEvalDir(const StyleTable& styles, EvalDirTable& table, int16_t column, int16_t cmpMode1, int16_t cmpMode2);

// The layout of a drawing for a picture of width sw with n statistics columns.
struct EvalDirLayout {
    int32_t StatLeft = 0;
    int32_t TextLeft = 0;
    int32_t TextWidth = 0;
    int32_t ColWidth = 0;
};
EvalDirLayout CalcEvalDirLayout(double sw, int n, bool statsLeft);

// The number of leading characters of a text that fit a column of colWidth pixels
// together with the ellipsis; width(m) measures the last m characters. A text
// whose characters measure nothing is kept whole.
int16_t EvalFitLen(const QString& text, int32_t textWidth, int32_t colWidth, int32_t ellipsisWidth,
                   const std::function<int32_t(int m)>& widthOfLast);

// The text and colour slot (0 none) of a statistics cell; tutLast is the last box
// of the tutor system. A value's colour is its grade under the colour limits of
// chapters.
struct EvalCell {
    QString Text;
    int Slot = 0;
};
EvalCell EvalCellOf(const EvalDirRow& row, int column, int32_t tutLast, const ChapterDirectory& chapters);
// The time column's text: seconds with one decimal, German form ("1.234,5").
QString EvalTimeText(int32_t hundredths);

// The first drawn row whose band holds y (0 none): -2 < y - row's y < row height.
int32_t EvalRowAt(const EvalDirTable& table, double y);
