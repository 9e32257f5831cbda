// Where Enter and Shift+Enter walk between the two parts' line boxes and through
// the info entries.
#include "EditorModelFixture.h"

#include "editor/model/EnterWalk.h"

namespace {

class EnterWalkTest : public EditorModelFixture {
protected:
    // Part 1: two word lines and three phrases; part 2: four word lines (two
    // filled) and two phrases.
    void SetUp() override {
        EditorModelFixture::SetUp();
        Load(Column({QStringLiteral("a"), QStringLiteral("b")},
                    {QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3")}),
             Column({QStringLiteral("x"), QStringLiteral("y"), QString(), QString()},
                    {QStringLiteral("q1"), QStringLiteral("q2")}));
    }
    void At(int16_t part, int16_t line) {
        view.EditPart = part;
        view.EditLine = line;
        view.CurKind = line > WordLineCount(view.Parsed, part) ? 1 : 0;
    }
    std::pair<int, int> Walk(int16_t panel, bool shift) const {
        const LineTarget t = EnterLineTarget(view, panel, shift);
        return {t.Part, t.Line};
    }
};

TEST_F(EnterWalkTest, EnterAlternatesBetweenThePartsOnePhraseForwardPerPass) {
    At(1, 1);
    EXPECT_EQ(Walk(1, false), std::make_pair(2, 3));  // where part 2's word input continues
    At(1, 4);                                         // phrase 2 of part 1
    EXPECT_EQ(Walk(1, false), std::make_pair(2, 6));  // phrase 2 of part 2
    At(2, 6);
    EXPECT_EQ(Walk(2, false), std::make_pair(1, 5));  // phrase 3 of part 1
    At(1, 5);
    EXPECT_EQ(Walk(1, false), std::make_pair(2, 6));  // clamped to part 2's lines
    // The one panel showing part 2: Enter leads to part 1 the same way.
    At(2, 6);
    EXPECT_EQ(Walk(1, false), std::make_pair(1, 5));
}

TEST_F(EnterWalkTest, ShiftEnterWalksBack) {
    At(1, 1);
    EXPECT_EQ(Walk(1, true), std::make_pair(2, 1));  // a word line: line 1 of the other part
    At(1, 4);
    EXPECT_EQ(Walk(1, true), std::make_pair(2, 5));  // phrase 2 of part 1: phrase 1 of part 2
    At(2, 5);
    EXPECT_EQ(Walk(2, true), std::make_pair(1, 3));  // phrase 1 of part 2: phrase 1 of part 1
}

TEST_F(EnterWalkTest, NoCurrentPartStopsTheLeftPanelOnly) {
    ResetCurPart(view);
    EXPECT_EQ(Walk(1, false).first, 0);
    view.CurKind = 0;
    EXPECT_EQ(Walk(2, false), std::make_pair(1, 2));  // all word lines of part 1 filled: its last
}

TEST_F(EnterWalkTest, EnterInAnInfoBoxStepsThroughTheEntries) {
    EXPECT_EQ(InfoEnterTarget(ScrollBarRec{1, 3, 2, 1, true}, 0), 3);
    EXPECT_EQ(InfoEnterTarget(ScrollBarRec{1, 3, 3, 1, true}, 0), 0);
    EXPECT_EQ(InfoEnterTarget(ScrollBarRec{1, 3, 2, 1, true}, 1), 1);
    EXPECT_EQ(InfoEnterTarget(ScrollBarRec{1, 3, 1, 1, true}, 1), 0);
    EXPECT_EQ(InfoEnterTarget(ScrollBarRec{1, 3, 2, 1, true}, 2), 0);
}

}  // namespace
