#pragma once
// The chapter directory as the learner sees it: row positions, the layout of the
// text area and the statistic columns, shortened row texts, the statistic cells
// with their grade colours, the scroll range, and the mouse rules that open, close
// and mark chapters. Drawing goes into a picture box; the selection window and the
// Tutorium's lesson window share it.
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class PictureBox;
struct ChapDirRow;
struct ChapterDirectory;
struct DirStyleRec;

// One drawn row: its number and the hot spot of its icon.
struct ChapDirHit {
    int32_t Row = 0;
    int32_t X = 0;
    int32_t Y = 0;
};

// Width of one statistic column in pixels.
constexpr int kChapStatWidth = 45;

// The display style of the directory for a row of that depth.
const DirStyleRec& ChapRowStyle(const ChapterDirectory& dir, int depth);

// Fills GradeLimits and AgeLimits for a strictness 0..10 (clamped).
void CalcChapColorLimits(ChapterDirectory& dir, int16_t strictness);
// The grade colour 1..5 of a percentage and of an age in days.
int ChapGradeOfPercent(const ChapterDirectory& dir, int32_t p);
int ChapGradeOfAge(const ChapterDirectory& dir, int32_t a);

// The size of a display style: BaseSize clamped to 6..80 (the stored value changes),
// moved two places up the font size list per step of sizeAdd (0 small, 1 large).
float ChapStyleSize(DirStyleRec& style, int sizeAdd);

// PosY of every row and the directory's height; in the Tutorium window every row is shown.
void CalcChapDirPos(ChapterDirectory& dir, bool blnOnTutUnit);
// The number of the shown row that stands k-th among the shown rows (k clamped to
// 1..count; 0 without shown rows).
int32_t ChapShownRow(const ChapterDirectory& dir, int32_t k);

// The text area and the statistic columns of one drawing.
struct ChapDirLayout {
    int32_t NameLeft = 0;
    int32_t NameWidth = -1;
    int32_t StatLeft = 0;
    int32_t LineEnd = 0;
};
ChapDirLayout CalcChapDirLayout(double scaleWidth, int statColumns, bool statsLeft);

// The leading characters of a row text that fit the text area with the shortening
// mark ("' ...'"); measure gives the width of a text in the row's style.
int16_t CalcChapFitLen(const ChapDirRow& row, const DirStyleRec& style, int32_t nameWidth,
                       const std::function<double(const QString&)>& measure);
// The shortening mark: a blank and the localised "...".
QString ChapShortMark();

// One statistic cell: its text and grade colour (0 none).
struct ChapStatCell {
    QString Text;
    int Grade = 0;
};
ChapStatCell CalcChapStatCell(const ChapterDirectory& dir, const ChapDirRow& row, int column, bool valFromLearned);
// The cell text as printed: preceded by Clamp(10 - 2 * length, 0, 10) blanks.
QString ChapStatCellPrint(const QString& text);

// The scroll bar's range for the rows shown: visible or not, its maximum and value.
struct ChapVsbPlan {
    bool Visible = false;
    int32_t Max = 1;
    int32_t Value = 1;
};
ChapVsbPlan CalcChapVsb(const ChapterDirectory& dir, int32_t value, int32_t maxBefore, double scaleHeight,
                        int32_t showMax);

// After row was unmarked, unmarks the rows that contain it.
void UnmarkAncestors(ChapterDirectory& dir, int32_t row);
// True when the row after r is deeper.
bool ChapHasSubRows(const ChapterDirectory& dir, int32_t r);

// What a button-down on the directory did.
struct ChapClick {
    enum Kind { Nothing, Icon, Row, Refused } What = Nothing;
    int32_t ShowMax = 0;  // for the scroll bar after an icon click
};
// Applies the mouse rules for a button-down at (x, y) (pixels of the picture) with
// the shift state; the anchor is the row last clicked (0 none).
ChapClick ChapDirMouseRules(ChapterDirectory& dir, double x, double y, int shift, const ChapDirLayout& layout,
                            int32_t& anchor);
// The row under y among the drawn rows, 0 when none.
int32_t ChapDirRowAt(const ChapterDirectory& dir, double y);

// The options a drawing reads.
struct ChapDrawOptions {
    std::array<int, 5> StatModes{};  // cboStats(0..4)
    bool StatsLeft = false;
    bool ValFromLearned = false;
    bool Tutorium = false;  // every row counts as shown
    int32_t TopIndex = 1;   // the scroll bar's value
};
// The three icons: open chapter, closed chapter, chapter without sub-chapters.
const std::array<QImage, 3>& ChapIcons();

// Draws the rows in view into the picture, fills the directory's hits and the rows' DrawX,
// DrawY and FitLen; layout is recomputed (and every FitLen reset when NameWidth
// changed). Returns the number of rows drawn.
int32_t DrawChapDir(ChapterDirectory& dir, PictureBox& pic, const ChapDrawOptions& options, ChapDirLayout& layout);

// The help line under the row at y: drawn and erased by inverting the pixels.
void InvertChapHelpLine(PictureBox& pic, const ChapDirLayout& layout, bool statsLeft, int32_t x, int32_t y);
