#pragma once
// The state of one layout pass: the call's arguments, the work lists the pass
// builds, the placing state and the run font. Shared by the parts of the engine
// (run fonts, placing, tab tables, finishing, size search); not for callers.
#include "render/layout/LayoutModel.h"
#include "render/layout/LayoutSurface.h"

#include <QHash>

struct EntryWork;
struct GapTable;
struct StyleTable;

// The arguments of a layout call as the passes use them.
struct LayoutCall {
    int16_t slot = 0;
    int32_t width = 0;
    int32_t height = 0;
    int16_t hAlign = 0;  // after mirroring
    int16_t vAlign = 0;
    int16_t sizeStep = 0;
    int16_t minStep = 0;
    int16_t maxStep = 0;
    double lineSpacing = 1;
    bool withGaps = false;
    GapTable* gaps = nullptr;   // read and written when withGaps
    EntryWork* work = nullptr;  // the runs laid out and the layouts written
    bool alignSent = false;     // each band aligned by itself (the user's option)
};

// How a pass ended.
enum class PassEnd {
    AllPlaced,     // every run was placed
    StoppedEarly,  // the text reached the height while a smaller step is allowed
    Runaway,       // a stretch could not be placed even on empty lines
};

// Ends a pass at once (overflow check, runaway guard).
struct PassStop {
    PassEnd end;
};

struct LayoutPass {
    LayoutPass(const LayoutCall& call, LayoutSurface& surface, StyleTable& styles);

    const LayoutCall& call;
    LayoutSurface& surface;
    StyleTable& styles;         // the styles the runs name
    std::vector<RunRec>& runs;  // the slot's runs, numbered from 1
    int32_t runCount;

    LayoutLists work;
    QHash<int16_t, int16_t> tableOf;  // table number -> its TableRec
    int32_t columnCount = 0;          // columns of the tables so far

    // Placing state.
    int32_t x = 0, y = 0;
    int32_t left = 0, right = 0, inner = 0;
    int32_t bandBottom = 0;
    int32_t lineTop = 0, lineBottom = 0;
    int32_t lastTop = 0;
    int16_t curPara = 0;
    int16_t curTable = 0;
    int16_t curCol = 0;
    int32_t run = 1;
    int32_t pos = 1;
    bool badBreak = false;
    int32_t rewrapFrom = 0;
    bool fontSet = false;
    int32_t line = 1;
    int32_t band = 1;
    PassEnd end = PassEnd::AllPlaced;

    // Results of the finished pass.
    bool overflow = false;
    int32_t usedHeight = 0;

    // Run font state: the user style in force and the style fields of the last run
    // whose font was resolved.
    int16_t curStyle = 1;
    int16_t prevStyle = -1, prevCharset = -1;
    std::array<int16_t, 3> prevKind{-1, -1, -1};
    FontRec runFont;  // the font resolved for the run being laid out

    RunRec& Run(int32_t r) { return runs.at(size_t(r)); }
    // The table record of a table number.
    TableRec& Table(int16_t tableNo);
    // Column c of the slot's column list for tab column col of a table.
    ColumnRec& Column(int16_t tableNo, int16_t col);
};

// Run fonts and measuring.
void StartPassFont(LayoutPass& pass);
void LoadStyleAttrs(LayoutPass& pass, int16_t style);
void UpdateRunFont(LayoutPass& pass, int32_t run);
void SetLayoutFont(LayoutPass& pass, int32_t run);

// Placing: reserved gap widths, then every run; closes the last line and band.
void ReserveGapWidths(LayoutPass& pass);
void PlaceRuns(LayoutPass& pass);

// Tab tables: measures the table that begins at the run and gives its columns
// widths and left edges.
void MeasureTable(LayoutPass& pass, int32_t firstRun);

// Right-to-left groups, gap boxes, base lines and alignment of a placed pass.
void FinishPass(LayoutPass& pass);

// The gap record of a gap number, or nullptr when the table has none.
GapRec* LayoutGap(const LayoutCall& call, int32_t gapNo);
