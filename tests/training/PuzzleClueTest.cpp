// The clue panels' pointer test over the laid-out parts, and revealing the next
// sentence of a clue's text box.
#include "render/EntryWork.h"
#include "training/puzzle/PuzzleClueParts.h"
#include "training/services/Lesson.h"
#include "training/services/TextBoxServices.h"
#include "support/TestLesson.h"

#include <gtest/gtest.h>

namespace {

FragmentRec Part(int16_t kind, int16_t media, int16_t shown = 1) {
    FragmentRec f;
    f.X = 10;
    f.Y = 20;
    f.Right = 50;
    f.Bottom = 40;
    f.Kind = kind;
    f.Ref3 = media;
    f.ShowSymbol = shown;
    return f;
}

class PuzzleClue : public ::testing::Test {
protected:
    // The part alone in slot 2, without media.
    void Only(const FragmentRec& f) {
        work.SlotLayouts[2].Fragments.Clear();
        for (auto& kind : work.SlotMedia[2]) kind.clear();
        work.SlotLayouts[2].Fragments.Append(f);
    }
    EntryWork work;  // the clue panel's layout and media sets
};

}  // namespace

// Media parts, learning aids and sentence marks are hot on their box, edges
// included, and not one pixel outside; a hidden part never is.
TEST_F(PuzzleClue, PointerExactlyOverClickableParts) {
    struct Point {
        int32_t x, y;
        bool inside;
    };
    const Point points[] = {{10, 20, true},  {50, 40, true},  {30, 30, true}, {9, 30, false},
                            {51, 30, false}, {30, 19, false}, {30, 41, false}};
    for (int16_t kind : {3, 4, 5}) {
        Only(Part(kind, -1));
        for (const Point& p : points)
            EXPECT_EQ(ClueHotAt(work, 2, p.x, p.y, false), p.inside) << kind << " " << p.x << "," << p.y;
    }
    Only(Part(4, -1, 0));
    EXPECT_FALSE(ClueHotAt(work, 2, 30, 30, true));
    Only(Part(1, -1));
    EXPECT_FALSE(ClueHotAt(work, 2, 30, 30, true));
    EXPECT_FALSE(ClueHotAt(work, 7, 30, 30, true));
}

// A word with media: a sound, picture, video or text makes it hot; a
// transcription alone only while the transcription is shown.
TEST_F(PuzzleClue, TranscriptionAloneOnlyWhenShown) {
    for (int kind = 0; kind <= 4; ++kind) {
        Only(Part(1, 1));
        work.SlotMedia[2][size_t(kind)] = {QString(), QStringLiteral("a.wav")};
        EXPECT_EQ(ClueHotAt(work, 2, 30, 30, false), kind != 4) << kind;
        EXPECT_TRUE(ClueHotAt(work, 2, 30, 30, true)) << kind;
    }
    // A part after a cold one still counts.
    Only(Part(1, 1));
    work.SlotLayouts[2].Fragments.Append(Part(5, -1));
    EXPECT_TRUE(ClueHotAt(work, 2, 30, 30, false));
}

// Each click reveals up to the next sentence part; at the end nothing changes;
// boxes without the sentence limit or with every sentence shown stay.
TEST(PuzzleClueSentences, RevealNextSentenceStepByStep) {
    TestLesson lesson;
    TextBoxRec& box = lesson->TextBoxes[3];
    box = gEmptyTextBox;
    box.PartKind = 1;
    box.SentMask = QStringLiteral("01010");
    box.ShowSent = 0;
    for (int16_t expected : {2, 4, 4}) {
        ShowNextSent(*lesson, 1, 3);
        EXPECT_EQ(box.ShowSent, expected);
    }
    struct Case {
        int16_t kind, limit;
    };
    for (const Case c : {Case{2, 0}, Case{1, -1}, Case{1, 5}}) {
        box.PartKind = c.kind;
        box.ShowSent = c.limit;
        ShowNextSent(*lesson, 1, 3);
        EXPECT_EQ(box.ShowSent, c.limit) << c.kind << " " << c.limit;
    }
    box = gEmptyTextBox;
}
