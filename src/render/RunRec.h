#pragma once
// The records of composed text slots: a run of the flat list that the entry
// composer cuts an entry into (one style, text kinds, place in the entry, media
// link, paragraph and tab position per run; the lists live in EntryWork), and the
// gap table that the composer fills and the training windows, the layout and the
// drawing read.
// The composer writes every field but lay1-lay4, which belong to the layout.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

constexpr int kTextSlots = 5;       // slots 0..4
constexpr int kSlotMediaKinds = 6;  // media kinds 0..5 of a media set (5 never filled)

// The layout engine reads the runs under names of its own; field by field:
//   Kind = kind (4 hidden result and 5 end mark are laid out as symbols; -2 as text),
//   Text = text, Marks = marks, the unnamed field = lineNo,
//   Origin = derived from kind: -1 for part text (1), 0 for template text (2, -2),
//     1 for the symbol and media runs of template sections (3, 4, 5),
//   ItemNo = derived: in slot 4 (choice items, one entry line each) lineNo when
//     above 0, elsewhere -1,
//   Ref1 = resultKind, Ref2 = resultNo, Ref3 = mediaSet (carried unchanged),
//   MedKind = mediaKind, Style = style, Charset = charset,
//   TextKind(0-2) = textKind1-textKind3, MedMode = showMode,
//   Width = lay1, NaturalWidth = lay2, Height = lay3, GapNo = gapIndex,
//   ParaNo = paraNo, TabCol = tabCol, TableNo = tabGroup, CharEnd = lay4,
//   ShowSymbol = visible.
struct RunRec {
    int16_t kind = 0;  // 1 part text, 2 template text, 3 media link, 4 hidden result, 5 end mark, -2 filler
    QString text;
    QString marks;  // per-character marks of a gap answer shown with marks
    int16_t lineNo = 0;
    int16_t partGroup = 0;  // 0 entry line, 1 result part, 2 gap, -1 item text around a media link
    int16_t partNo = 0;
    int16_t resultKind = -1;  // 0 given .. 4 puzzle
    int16_t resultNo = -1;
    int16_t mediaSet = -1;  // index into the slot media sets; -1 none, -2 media tag without media
    int16_t mediaKind = -1;
    int16_t style = 1;
    int16_t charset = 0;
    int16_t textKind1 = -1;
    int16_t textKind2 = -1;
    int16_t textKind3 = -1;
    int16_t showMode = -1;
    int32_t lay1 = 0;      // layout: a measured extent
    int32_t lay2 = 0;      // layout: horizontal offset
    int32_t lay3 = 0;      // layout: a vertical extent
    int32_t gapIndex = 0;  // index into the gap table; 0 none
    int16_t paraNo = 0;
    int16_t tabCol = 0;
    int16_t tabGroup = 0;
    int32_t lay4 = 0;      // layout
    int16_t visible = -1;  // -1 drawn, 0 takes its space but is not drawn
};

// The layout engine reads GapState = state, GapAnswers = solution,
// AnswerLen = solutionLen and Solved, and writes GapWidth = layoutExtent and the
// gap-box fields at the end of the record.
struct GapRec {
    int16_t state = 0;  // -2 shown solved, -1 shown empty, 0 undecided, 1 typed, 2 choice, 3 cross-off
    QString typedText;
    QString displayText;
    QString markText;
    QString solution;
    int16_t firstPiece = 0;
    int16_t lastPiece = 0;
    int16_t chosenPiece = 0;
    int16_t firstAnswer = 0;
    int16_t lastAnswer = 0;
    std::array<int16_t, 10> trainInts{};  // owned by the training windows
    std::array<int16_t, kTextSlots> listA{};
    std::array<int16_t, kTextSlots> listB{};
    bool generated = false;
    int32_t solutionLen = 0;
    int32_t layoutExtent = 0;  // written by the layout
    int16_t elementNo = 0;
    int16_t mediaSet = 0;
    QString mediaTags;
    bool marksValid = false;
    int16_t result = 0;  // the composer sets -1 (not answered)
    int16_t spellResult = 0;
    int16_t side = 0;
    // Further fields owned by the training windows.
    std::array<int16_t, 3> trainInts2{};
    int32_t trainLong = 0;
    QString trainText;
    std::array<int16_t, 5> trainInts3{};
    // Set by the query window for a gap it counts as solved (its Finished).
    bool Solved = false;
    // Written by the layout: the gap's boxes in the slot laid out last, the line
    // and tab column of its last box, and how many places of the font-size list
    // its text lies above its style's plain size (1000: no text fragment).
    int16_t FirstGapBox = 0;
    int16_t LastGapBox = 0;
    int16_t GapLine = 0;
    int16_t GapColumn = 0;
    int16_t GapSizeDiff = 0;
    // The same five values of the layout saved last for each slot 0..4.
    std::array<int16_t, kTextSlots> SlotFirstGapBox{};
    std::array<int16_t, kTextSlots> SlotLastGapBox{};
    std::array<int16_t, kTextSlots> SlotGapLine{};
    std::array<int16_t, kTextSlots> SlotGapColumn{};
    std::array<int16_t, kTextSlots> SlotGapSizeDiff{};
};

// The gap records of the entries a window composes (index 0 unused); Base + 1 ..
// Base + Count are the gaps of the entry being composed. A new record is a copy of
// the empty record (all texts "", all numbers 0). Grown by GrowGapTable. Each
// window that composes entries owns one.
struct GapTable {
    std::vector<GapRec> Recs;
    int32_t Base = 0;
    int32_t Count = 0;
};
