#include "mainwin/MainPlace.h"

#include <gtest/gtest.h>

// The main window opens in the work area: centred where it fits with its frame,
// maximised where it does not (an 800x600 screen) or where it was left maximised.
// Its place, frame included, lies whole in the work area even when nothing
// maximises it (no window manager): then the bottom command bar stays whole.
TEST(MainPlace, CentredInTheWorkAreaOrMaximised) {
    const QMargins frame(4, 30, 4, 4);
    struct Case {
        const char* name;
        QRect area;
        bool wasMaximised;
        bool maximised;
        QRect client;
    };
    const Case cases[] = {
        {"1024x768 screen", QRect(0, 0, 1024, 768), false, false, QRect(4 + 108, 30 + 67, 800, 600)},
        {"panel on top of a 1280x1024 screen", QRect(0, 28, 1280, 996), false, false,
         QRect(4 + 236, 28 + 30 + 181, 800, 600)},
        {"800x600 screen", QRect(0, 0, 800, 600), false, true, QRect(4, 30, 792, 566)},
        {"800x600 less a panel", QRect(0, 0, 800, 572), false, true, QRect(4, 30, 792, 538)},
        {"just too narrow", QRect(0, 0, 805, 768), false, true, QRect(4, 30 + 67, 797, 600)},
        {"left maximised", QRect(0, 0, 1280, 1024), true, true, QRect(4 + 236, 30 + 195, 800, 600)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MainPlace p = PlaceMainWindow(c.area, QSize(800, 600), frame, c.wasMaximised);
        EXPECT_EQ(p.maximised, c.maximised);
        EXPECT_EQ(p.client, c.client);
        EXPECT_TRUE(c.area.contains(p.client.marginsAdded(frame)));
    }
}
