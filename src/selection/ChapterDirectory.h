#pragma once
// The chapter directory of the open file's selection as one object: its rows, the
// levels and match lists of the counting, and what the last drawing left for the
// mouse. The selection window and the Tutorium's lesson window build and show it.
#include "core/settings/ConfigTables.h"
#include "selection/ChapDir.h"
#include "selection/ChapDirView.h"
#include "selection/ChapLevels.h"

#include <array>
#include <cstdint>
#include <vector>

struct ChapterDirectory {
    // Rows 1..Count, the end marker (Depth -1) after the last; element 0 unused.
    // The capacity is Rows.size() - 1; it only grows.
    std::vector<ChapDirRow> Rows = std::vector<ChapDirRow>(1);
    int32_t Count = 0;
    // The last build was made for the selected entries only (the Tutorium's lesson
    // directory): its states are neither read from nor written to the options.
    bool TutMode = false;
    // The selection window's record of the width of its text area; -1 makes the next
    // drawing fit every row's text anew.
    int32_t NameWidth = -1;

    // Levels 1..3 (element 0 unused), their number and the number of the automatic
    // level (0 when there is none).
    std::array<ChapLevel, 4> Levels;
    int16_t LevelCount = 0;
    int16_t AutoLevel = 0;
    // The number of cells of the present levels (1 without levels).
    int64_t CellCount = 1;

    // Match lists: for levels 1..3 the chapter numbers of the entry being handled
    // (MatchList[level][0 .. MatchCount[level] - 1]). The chapter selection keeps its
    // leaf table in the same storage: the chapter number of leaf k on level i is
    // MatchList[i][k], and LeafCounter[k] counts entries for automatic blocks (k = 0
    // for the first level).
    std::array<std::vector<int32_t>, 4> MatchList;
    std::array<int32_t, 4> MatchCount{};
    std::vector<int32_t> LeafCounter;

    // The statistics cells of a build, kept with their memory from one build to the
    // next; open only while a build runs.
    ChapCells Cells;
    // The widths of the row texts, kept from build to build; the drawing measures
    // the shortened texts with it.
    ChapRowMeasure TextMeasure;

    // The rows drawn last, in drawing order.
    std::vector<ChapDirHit> Hits;
    // A drawing is under way.
    bool Busy = false;
    // The shown rows in order, rebuilt with the positions, so that a drawing finds its
    // first row without walking the whole directory.
    std::vector<int32_t> ShownRows;
    // Total height of the shown rows.
    int32_t Height = 0;
    // Grade thresholds A0..A5 (percent, falling) and B0..B5 (days, rising).
    std::array<int16_t, 6> GradeLimits = {100, 91, 80, 65, 46, 0};
    std::array<int16_t, 6> AgeLimits = {0, 10, 33, 105, 336, 9999};

    // The display styles of the row levels: read from DirStyle.dat at start; the
    // selection window sets their sizes and row heights from its options.
    DirStyleTable Styles;
};

// The chapter directory of the open file, for the windows and functions that are not
// yet handed one.
ChapterDirectory& CurrentChapters();
