// Where a line panel scrolls to bring a line into view, without a window.
#include "editor/model/EditView.h"
#include "editor/model/LineScroll.h"

#include <gtest/gtest.h>

namespace {

TEST(LineScrollTest, LinePanelScrollsAsLittleAsItMustOrCentres) {
    // Five boxes over twelve lines: the bar runs from 1 to 8.
    ScrollBarRec bar;
    bar.Min = 1;
    bar.Max = 8;
    bar.Visible = true;
    const struct {
        int16_t line, first;
        int16_t nearest, centred;
    } cases[] = {
        {4, 3, 3, 2},   // in view: no scroll; centred two above
        {2, 3, 2, 1},   // above: it becomes the first
        {9, 3, 5, 7},   // below: it becomes the last
        {12, 1, 8, 8},  // the end: the bar's last value
        {1, 8, 1, 1},   // the start
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NearestFirstLine(c.line, c.first, 5, bar), c.nearest) << c.line;
        EXPECT_EQ(CentredFirstLine(c.line, 5, bar), c.centred) << c.line;
    }
    // All lines fit: the bar is hidden and the first line stays 1.
    bar.Visible = false;
    EXPECT_EQ(CentredFirstLine(4, 5, bar), 1);
}

}  // namespace
