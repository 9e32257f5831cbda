#pragma once
// The entry work of one window that shows or edits entries: the entry as parsed,
// the gap table its composition fills with the choice texts and accepted answers
// its records index, the result parts and media layers of single places the
// composer splits, the runs and media sets the composer cuts each text slot into,
// and the layouts of the slots. Each such window (or its
// model) owns one and hands it to the functions that parse, compose, lay out and
// draw, so that two windows showing entries never share their scratch.
#include "render/RunRec.h"
#include "render/composer/ChoicePieces.h"
#include "render/composer/Template.h"
#include "render/layout/LayoutModel.h"
#include "vocdb/EntryParser.h"
#include "vocdb/ResultParts.h"

#include <array>
#include <cstdint>
#include <vector>

struct EntryWork {
    ParsedEntry Parsed;
    GapTable Gaps;
    // The choice texts and accepted answers the gap records of the composition
    // index (for the query window: the records of the lesson's gap table).
    ChoiceTables Choices;
    // The result parts and media layers of the place the composer (or the answer
    // field of a training window) works on, in box 0.
    PartBoxes Boxes;

    // Runs of each slot, numbered from 1 (index 0 unused). The capacity grows for
    // all five slots together and never shrinks, so records above a slot's count
    // are stale.
    std::array<std::vector<RunRec>, kTextSlots> Runs;
    std::array<int16_t, kTextSlots> RunCount{};
    // Per slot, per media kind 0..5, per media set (from 1): the stored media path.
    std::array<std::array<std::vector<QString>, kSlotMediaKinds>, kTextSlots> SlotMedia;
    std::array<int16_t, kTextSlots> SlotMediaCount{};

    // The layout of each slot, as LayoutVocText saved it last.
    std::array<SlotLayout, kTextSlots> SlotLayouts;
    int16_t LayoutStep = 0;       // size step of the slot layout saved last
    int32_t LayoutHeight = 0;     // bottom of the text of the last pass, before vertical alignment
    bool LayoutOverflow = false;  // set when a call ends at its smallest allowed step
    // List printing: a stretch "_" of the slot laid out next becomes an answer line.
    bool AnswerLineMode = false;

    // The template composed with last, as parsed from TemplateText. Reusable: the
    // parse holds no masks (they depend on the entry), so the next entry composed
    // with the same text takes it as it is.
    ParsedTemplate Template;
    QString TemplateText;
    bool TemplateReusable = false;

    // Set while DrawVocText draws the work (a nested call returns at once), and
    // while SetTextScroll sets up a scroll bar for it (the window's scroll handler
    // leaves that change alone).
    bool DrawBusy = false;
    bool ScrollUpdating = false;
    // The outline colour of the gap frame drawn last (-1: none yet); printed frames
    // of inactive gaps keep it.
    int32_t FrameOutline = -1;

    // The gap with the input focus and the alternative marked current, as the
    // training window showing the entry sets them for the drawing (0: none).
    int32_t CurGap = 0;
    int32_t CurChoice = 0;
};

// Makes room for run number n in every slot: when n is above the last run number
// a slot's table holds, its last number becomes n + 20.
void GrowRuns(EntryWork& work, int32_t n);
// Makes room for media set n in every slot and kind: when n is above the last set
// number, the last number becomes n + 10.
void GrowSlotMedia(EntryWork& work, int32_t n);
