#pragma once
// The progress grid of an exam (and of viewing in the matching window): one small
// cell per task, coloured by how far it has been worked on or, after the
// evaluation, by its rating; the current task is marked. Cells come in blocks of
// 2 columns by 10 rows, each block drawn as a small portrait sheet (21 : 29.7);
// the arrangement of sheets with the largest sheets that fits the picture is used.
#include <array>
#include <cstdint>

class PictureBox;
struct Lesson;

// The layout of the last full drawing of a window's grid; the hit test reads it.
// Each window that draws a grid holds its own.
struct GridLayout {
    bool valid = false;
    int32_t n = 0;  // number of cells
    int32_t blocks = 0;
    int32_t columns = 0, rows = 0;
    int32_t blockW = 0, blockH = 0;
    int32_t gapX = 0, gapY = 0;        // between blocks
    int32_t offsetX = 0, offsetY = 0;  // of the block area in the picture
    int32_t sheetLeft = 0, sheetRight = 0, sheetTop = 0, sheetBottom = 0;
    int32_t cellW = 0, cellH = 0, cellGapX = 0, cellGapY = 0;
    int32_t current = 0;  // the current task drawn last
    std::array<int32_t, 11> colours{};  // the grid's colour table, filled at the full drawing
};

constexpr int kGridCellsPerBlock = 20;

// Draws the grid of the lesson's n tasks with the current one marked; with full
// False and a layout in place only the cells of the previous and of the current
// task. A picture without drawable area draws nothing.
void DrawProgressGrid(const Lesson& lesson, PictureBox* pic, GridLayout& grid, int32_t n, int32_t current, bool full);
// The task (1..n) whose cell holds the point (pixels of the picture), or 0.
int32_t HitProgressGrid(const GridLayout& grid, int32_t x, int32_t y);

// Block size for a number of block rows in a usable area of width x height.
void CalcGridLayout(int32_t blocks, int32_t& columns, int32_t rows, int32_t& blockW, int32_t& blockH, int32_t width,
                    int32_t height, double gapFactorX, double gapFactorY, double proportion, int32_t& area);
// Position of block k and the number of cells before it.
void CalcGridCellPos(int32_t k, int32_t columns, int32_t cellsPerBlock, int32_t offsetX, int32_t offsetY,
                     int32_t blockW, int32_t blockH, int32_t gapX, int32_t gapY, int32_t& x, int32_t& y,
                     int32_t& firstCell);
// Draws cell j (1..20) of the block at (blockX, blockY) with the layout of grid,
// coloured by the state of its task in the lesson (a lesson row, or a matching item).
void DrawProgressCell(const Lesson& lesson, PictureBox* pic, const GridLayout& grid, int32_t firstCell, int32_t j,
                      int32_t current, int32_t n, int32_t blockX, int32_t blockY);

// The colour index (3..10 of the grid's table) of a task by its state and score.
int GridCellColourIndex(int16_t state, int16_t score, bool rated, bool currentInTest);
