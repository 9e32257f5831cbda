// What the rows of an info panel show and where its page bar stands, without a
// window.
#include "editor/model/EditView.h"
#include "editor/model/InfoPanelRows.h"
#include "vocdb/EntryParser.h"
#include "vocdb/ResultParts.h"

#include <gtest/gtest.h>

namespace {

// A result box with `count` pages per kind, holding `held` places per kind (page 0
// included).
ResultBox Box(std::array<int32_t, kResultKinds> count, std::array<int32_t, kResultKinds> held) {
    ResultBox b;
    b.Count = count;
    for (size_t k = 0; k < size_t(kResultKinds); ++k) b.Parts[k].resize(size_t(held[k]));
    return b;
}

TEST(InfoPanelRowsTest, RowsRunThroughTheKindsCountingOnlyThePagesHeld) {
    // Given text, two pages of kind 1, none of kind 2, one of kind 3.
    const ResultBox plain = Box({1, 2, 0, 1, 0}, {2, 3, 1, 2, 1});
    // Kind 1 claims four pages but holds two; kind 2 holds no place at all.
    const ResultBox short1 = Box({1, 4, 3, 1, 0}, {2, 3, 0, 2, 1});
    const struct {
        const ResultBox& box;
        int32_t flat;
        int16_t kind;
        int32_t page;
    } cases[] = {
        {plain, 1, 0, 1},  {plain, 2, 1, 1},  {plain, 3, 1, 2},  {plain, 4, 3, 1},
        {plain, 5, -1, 0}, {short1, 3, 1, 2}, {short1, 4, 3, 1}, {short1, 5, -1, 0},
    };
    for (const auto& c : cases) {
        const RowPage r = PageOfRow(c.box, c.flat);
        EXPECT_EQ(r.Kind, c.kind) << c.flat;
        EXPECT_EQ(r.Page, c.page) << c.flat;
    }
}

TEST(InfoPanelRowsTest, PageBarStandsOnTheEntryTheLineOwns) {
    // Three lines: line 1 owns entry 2 (second in the order), line 2 owns none,
    // line 3 owns entry 1 which is not in the order.
    ParsedSlot slot;
    slot.LineCount = 3;
    slot.Lines.resize(4);
    slot.Lines[1].OwnGap = 2;
    slot.Lines[3].OwnGap = 1;
    slot.GapCount = 2;
    slot.Gaps.resize(3);
    slot.Gaps[2].OrderNo = 2;
    const struct {
        int32_t orderCount;
        int16_t line, before;
        int16_t value, max;
        bool visible;
    } cases[] = {
        {3, 1, 1, 2, 3, true},   // the owned entry
        {3, 2, 3, 3, 3, true},   // no own entry: the bar stays
        {3, 3, 3, 3, 3, true},   // own entry outside the order: the bar stays
        {2, 2, 3, 2, 2, true},   // kept within a shorter order
        {3, 9, 2, 2, 3, true},   // no such line
        {0, 2, 2, 1, 1, false},  // no entry in the order: the bar hides at 1
    };
    for (const auto& c : cases) {
        slot.GapOrderCount = c.orderCount;
        ScrollBarRec bar;
        bar.Value = c.before;
        bar.Min = 5;
        SetOwnInfoBar(bar, slot, c.line);
        EXPECT_EQ(bar.Value, c.value) << c.line << "/" << c.orderCount;
        EXPECT_EQ(bar.Min, 1);
        EXPECT_EQ(bar.Max, c.max);
        EXPECT_EQ(bar.Visible, c.visible);
    }
}

}  // namespace
