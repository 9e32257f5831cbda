#include "training/services/ProgressGrid.h"

#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "core/window/ColorScheme.h"
#include "core/window/SysColors.h"
#include "platform/PictureBox.h"
#include "training/services/Lesson.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kProportion = 21.0 / 29.7;
constexpr double kBlockGap = 0.15;
constexpr double kCellGapX = 0.15, kCellGapY = 0.5;
constexpr int kCellCols = 2, kCellRows = 10;

// Halves to the even neighbour.
int32_t Round(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
int32_t Whole(double v) { return static_cast<int32_t>(std::floor(v)); }

std::array<int32_t, 11> GridColours() {
    std::array<int32_t, 11> colours{};
    auto plain = [](int32_t c) { return GetRgbColor(MapSysColor(c, false)); };
    colours[0] = plain(kSysButtonFace);
    const int slotOf[] = {clrExamPaper, clrExamPaperFrame, clrExamUndone, clrExamBegun, clrExamDone,
                          clrRateExact, clrRateRight,      clrRatePartly, clrRateWrong, clrExamCurrent};
    for (int i = 0; i < 10; ++i) colours[size_t(i) + 1] = plain(SchemeColors()[size_t(slotOf[i])]);
    return colours;
}

bool IsTest(const Lesson& lesson) { return lesson.Opts().Bool(Opt_UnitIsTest); }
int TrainingType(const Lesson& lesson) { return lesson.Opts().Int(Opt_TrainingType); }

// State and score of task t: the lesson row of the query window, the item of the
// matching window.
void TaskState(const Lesson& lesson, int32_t t, int16_t& state, int16_t& score) {
    state = score = 0;
    const int type = TrainingType(lesson);
    if (type == 1 || type == 4 || type == 6) {
        if (t >= 1 && size_t(t) < lesson.ConItems.size()) {
            state = lesson.ConItems[size_t(t)].Processed;
            score = lesson.ConItems[size_t(t)].Score;
        }
    } else if (t >= 1 && size_t(t) < lesson.UnitList.size()) {
        state = lesson.UnitList[size_t(t)].Box;
        score = static_cast<int16_t>(std::clamp<int32_t>(lesson.UnitList[size_t(t)].ErrSum, -32768, 32767));
    }
}

void DrawCellOfTask(const Lesson& lesson, PictureBox* pic, const GridLayout& grid, int32_t task, int32_t current) {
    if (task < 1 || task > grid.n) return;
    const int32_t k = Whole(double(task - 1) / kGridCellsPerBlock) + 1;
    int32_t x = 0, y = 0, first = 0;
    CalcGridCellPos(k, grid.columns, kGridCellsPerBlock, grid.offsetX, grid.offsetY, grid.blockW, grid.blockH,
                    grid.gapX, grid.gapY, x, y, first);
    DrawProgressCell(lesson, pic, grid, first, task - first, current, grid.n, x, y);
}

}  // namespace

int GridCellColourIndex(int16_t state, int16_t score, bool rated, bool currentInTest) {
    if (currentInTest) return 10;
    if (rated) {
        if (score == 100) return 6;
        if (score >= 80) return 7;
        if (score >= 50) return 8;
        return 9;
    }
    if (state == 0) return 3;
    if (state == 100) return 5;
    return 4;
}

void CalcGridLayout(int32_t blocks, int32_t& columns, int32_t rows, int32_t& blockW, int32_t& blockH, int32_t width,
                    int32_t height, double gapFactorX, double gapFactorY, double proportion, int32_t& area) {
    columns = Whole(double(blocks - 1) / rows) + 1;
    blockW = Round(width / ((gapFactorX + 1) * (columns - 1) + 1));
    blockH = Round(height / ((gapFactorY + 1) * (rows - 1) + 1));
    if (proportion * blockH >= blockW) blockH = Round(blockW / proportion);
    else blockW = Round(proportion * blockH);
    area = blockW * blockH;
}

void CalcGridCellPos(int32_t k, int32_t columns, int32_t cellsPerBlock, int32_t offsetX, int32_t offsetY,
                     int32_t blockW, int32_t blockH, int32_t gapX, int32_t gapY, int32_t& x, int32_t& y,
                     int32_t& firstCell) {
    const int32_t row = Whole(double(k - 1) / columns) + 1;
    const int32_t col = k - (row - 1) * columns;
    x = (blockW + gapX) * (col - 1) + offsetX;
    y = (row - 1) * (blockH + gapY) + offsetY;
    firstCell = (k - 1) * cellsPerBlock;
}

void DrawProgressCell(const Lesson& lesson, PictureBox* pic, const GridLayout& grid, int32_t firstCell, int32_t j,
                      int32_t current, int32_t n, int32_t blockX, int32_t blockY) {
    const int32_t t = firstCell + j;
    const bool test = IsTest(lesson);
    int colour = 3;
    if (t <= n) {
        int16_t state = 0, score = 0;
        TaskState(lesson, t, state, score);
        colour = GridCellColourIndex(state, score, TrainingType(lesson) != 1 && !test, test && t == current);
    }
    const int32_t col = Whole(double(j - 1) / kCellRows) + 1;
    const int32_t row = j - (col - 1) * kCellRows;
    const int32_t x = (grid.cellGapX + grid.cellW) * (col - 1) + blockX + grid.sheetLeft;
    const int32_t y = (grid.cellH + grid.cellGapY) * (row - 1) + blockY + grid.sheetTop;
    if (!test) {
        // The frame marks the current task and removes an earlier mark.
        const int32_t frame = t == current ? 0 : grid.colours[1];
        pic->FillBox(x - 1, y - 1, x + grid.cellW, y - 1, frame);
        pic->FillBox(x - 1, y + grid.cellH, x + grid.cellW, y + grid.cellH, frame);
        pic->FillBox(x - 1, y - 1, x - 1, y + grid.cellH, frame);
        pic->FillBox(x + grid.cellW, y - 1, x + grid.cellW, y + grid.cellH, frame);
    }
    pic->FillBox(x, y, x + grid.cellW - 1, y + grid.cellH - 1, grid.colours[size_t(colour)]);
}

namespace {
// The grid is laid out in pixels; the picture keeps its own scale mode otherwise.
struct PixelScale {
    explicit PixelScale(PictureBox* p) : pic(p), mode(p->ScaleMode()) { pic->SetScaleMode(vbPixels); }
    ~PixelScale() { pic->SetScaleMode(mode); }
    PictureBox* pic;
    int mode;
};
}  // namespace

void DrawProgressGrid(const Lesson& lesson, PictureBox* pic, GridLayout& grid, int32_t n, int32_t current, bool full) {
    if (!pic) return;
    const PixelScale pixels(pic);
    if (!full && grid.valid) {
        if (grid.current > 0) DrawCellOfTask(lesson, pic, grid, grid.current, current);
        if (current > 0) DrawCellOfTask(lesson, pic, grid, current, current);
        grid.current = current;
        pic->Refresh();
        return;
    }
    const std::array<int32_t, 11> colours = GridColours();
    const int32_t sw = static_cast<int32_t>(pic->Image().width());
    const int32_t sh = static_cast<int32_t>(pic->Image().height());
    const int32_t w = Round(0.95 * sw), h = Round(0.95 * sh);
    pic->SetBackColor(colours[0]);
    grid = GridLayout{};
    grid.colours = colours;
    const int type = TrainingType(lesson);
    if (type == 1 || IsTest(lesson))
        pic->SetToolTipText(type == 6 ? QStringLiteral("Bearbeitet: grau = noch nicht; blau = vollständig.")
                                      : QStringLiteral("Bearbeitet: hellgrau = noch nicht; dunkelgrau = teilweise; "
                                                       "blau = vollständig."));
    else
        pic->SetToolTipText(type == 6 ? QStringLiteral("Bewertung: grün = richtig; rot = falsch.")
                                      : QStringLiteral("Bewertung: dunkelgrün = 100% richtig; hellgrün = 80% bis "
                                                       "99%; orange = 50% bis 79%; rot = unter 50%."));
    // No drawable area, or nothing to draw: the search for the arrangement would
    // find no largest sheet.
    if (w <= 0 || h <= 0 || n <= 0) {
        pic->Refresh();
        return;
    }
    GridLayout& g = grid;
    g.n = n;
    g.blocks = Whole(double(n - 1) / kGridCellsPerBlock) + 1;
    // More block rows until the sheets get smaller; the previous count wins. Rows
    // are added also beyond the number of sheets while the sheets keep their size.
    // More rows than pixels of height leave no sheet of any size: the search ends there
    // at the latest.
    int32_t bestArea = 0;
    for (int32_t rows = 1; rows <= h; ++rows) {
        int32_t cols = 0, bw = 0, bh = 0, area = 0;
        CalcGridLayout(g.blocks, cols, rows, bw, bh, w, h, kBlockGap, kBlockGap, kProportion, area);
        if (rows > 1 && area < bestArea) break;
        bestArea = area;
        g.columns = cols;
        g.rows = rows;
        g.blockW = bw;
        g.blockH = bh;
    }
    if (g.blockW <= 0 || g.blockH <= 0) {
        grid = GridLayout{};
        pic->Refresh();
        return;
    }
    g.gapX = Round(kBlockGap * g.blockW);
    g.gapY = Round(kBlockGap * g.blockH);
    while (true) {
        g.offsetX = Round((w - (g.columns - 1) * g.gapX - g.columns * g.blockW) / 2.0);
        g.offsetY = Round((h - (g.rows - 1) * g.gapY - g.rows * g.blockH) / 2.0);
        if (g.offsetX >= 0 && g.offsetY >= 0) break;
        if (g.offsetX < 0) {
            if (kBlockGap * g.blockW > g.gapX) --g.blockW;
            else --g.gapX;
        }
        if (g.offsetY < 0) {
            if (kBlockGap * g.blockH > g.gapY) --g.blockH;
            else --g.gapY;
        }
        if (g.blockW <= 0 || g.blockH <= 0) {
            grid = GridLayout{};
            pic->Refresh();
            return;
        }
    }
    g.offsetX = Round(0.025 * sw + g.offsetX);
    g.offsetY = Round(0.025 * sh + g.offsetY);
    g.sheetLeft = g.sheetRight = Round(3 / 29.7 * g.blockW);
    g.sheetTop = g.sheetBottom = Round(1.5 / 29.7 * g.blockH);
    const int32_t pitchX =
        Whole((g.blockW - g.sheetRight - g.sheetLeft) / (kCellGapX * (kCellCols - 1) + kCellCols) * (kCellGapX + 1));
    const int32_t pitchY =
        Whole((g.blockH - g.sheetBottom - g.sheetTop) / (kCellGapY * (kCellRows - 1) + kCellRows) * (kCellGapY + 1));
    g.cellGapX = pitchX == 1 ? 0 : std::max(1, Whole(kCellGapX * pitchX / 1.15));
    g.cellW = std::max(1, pitchX - g.cellGapX);
    g.cellGapY = pitchY == 1 ? 0 : std::max(1, Whole(kCellGapY * pitchY / 1.5));
    g.cellH = std::max(1, pitchY - g.cellGapY);
    g.sheetLeft += Whole((g.blockW - g.sheetRight - g.sheetLeft - (kCellCols - 1) * pitchX - g.cellW) / 2.0);
    g.sheetTop += Whole((g.blockH - g.sheetBottom - g.sheetTop - (kCellRows - 1) * pitchY - g.cellH) / 2.0);
    g.valid = true;
    g.current = 0;
    for (int32_t k = 1; k <= g.blocks; ++k) {
        int32_t x = 0, y = 0, first = 0;
        CalcGridCellPos(k, g.columns, kGridCellsPerBlock, g.offsetX, g.offsetY, g.blockW, g.blockH, g.gapX, g.gapY, x,
                        y, first);
        pic->FillBox(x, y, x + g.blockW - 1, y + g.blockH - 1, grid.colours[1]);
        if (grid.colours[2] != grid.colours[1]) {
            const int32_t c = grid.colours[2];
            pic->FillBox(x, y, x + g.blockW - 1, y, c);
            pic->FillBox(x, y + g.blockH - 1, x + g.blockW - 1, y + g.blockH - 1, c);
            pic->FillBox(x, y, x, y + g.blockH - 1, c);
            pic->FillBox(x + g.blockW - 1, y, x + g.blockW - 1, y + g.blockH - 1, c);
        }
        const int32_t m = std::min(kGridCellsPerBlock, n - first);
        for (int32_t j = 1; j <= m; ++j) DrawProgressCell(lesson, pic, grid, first, j, current, n, x, y);
    }
    if (current > 0) DrawCellOfTask(lesson, pic, grid, current, current);
    g.current = current;
    pic->Refresh();
}

int32_t HitProgressGrid(const GridLayout& grid, int32_t x, int32_t y) {
    const GridLayout& g = grid;
    if (!g.valid) return 0;
    const double spanX = g.blockW + g.gapX, spanY = g.blockH + g.gapY;
    if (x < g.offsetX || y < g.offsetY) return 0;
    const int32_t c = Whole((x - g.offsetX) / spanX) + 1;
    const int32_t r = Whole((y - g.offsetY) / spanY) + 1;
    if (c < 1 || c > g.columns || r < 1 || r > g.rows) return 0;
    const int32_t bx = g.offsetX + (c - 1) * (g.gapX + g.blockW);
    const int32_t by = g.offsetY + (r - 1) * (g.blockH + g.gapY);
    if (x > bx + g.blockW || y > by + g.blockH) return 0;
    if (x < bx + g.sheetLeft || y < by + g.sheetTop) return 0;
    const int32_t cc = Whole(double(x - bx - g.sheetLeft) / (g.cellW + g.cellGapX)) + 1;
    const int32_t cr = Whole(double(y - by - g.sheetTop) / (g.cellGapY + g.cellH)) + 1;
    if (cc < 1 || cc > kCellCols || cr < 1 || cr > kCellRows) return 0;
    if (x > g.cellW + (cc - 1) * (g.cellGapX + g.cellW) + bx + g.sheetLeft) return 0;
    if (y > (cr - 1) * (g.cellH + g.cellGapY) + by + g.sheetTop + g.cellH) return 0;
    const int32_t task = cr + (c + (r - 1) * g.columns - 1) * kGridCellsPerBlock + (cc - 1) * kCellRows;
    return task <= g.n ? task : 0;
}
