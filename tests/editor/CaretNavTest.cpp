// Caret ranges in the styled-character buffer, the mirroring of right-to-left
// positions, the style of a box colour, and the step rules of the keys.
#include "editor/model/CaretNav.h"
#include "editor/model/EditView.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"
#include "support/NoWindowFrontend.h"
#include "vocdb/EntryParser.h"
#include "vocdb/OpenVocFile.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The fixture is the window the caret code talks to: it notes which info entry
// and which media owner it is asked to show.
class CaretNavTest : public testing::Test, public NoWindowFrontend {
protected:
    struct InfoCall {
        int16_t Part, Entry, Kind, Page;
        bool Focus;
    };
    struct MedCall {
        int16_t OwnerKind, Ref, Seg;
    };
    void GoToInfoEntry(int16_t part, int16_t entry, int16_t kind, int16_t page, int16_t, bool focus) override {
        infoCalls.push_back({part, entry, kind, page, focus});
    }
    void SyncMedLink(int16_t, int16_t ownerKind, int16_t ref, int16_t, int16_t, int16_t seg) override {
        medCalls.push_back({ownerKind, ref, seg});
    }
    std::vector<InfoCall> infoCalls;
    std::vector<MedCall> medCalls;
    EditView view{*this, ProgramStyles(), CurrentVocFile().Opts()};

    // The styles the caret code reads, put back after the test, and the buffer it reads.
    KeptStyleTable styles_;
    RtfBuf buf_;

    void SetUp() override { styles_->Back = false; }
    // Fills the buffer: text, per character mark code (0 none) and gap mark ("B", "E", " ").
    void SetBuf(const QString& text, const std::vector<int>& codes = {}, const QString& marks = QString(),
                const std::vector<int>& styles = {}) {
        RtfBuf& b = buf_;
        b = RtfBuf();
        b.Text = text;
        for (qsizetype i = 0; i < text.size(); ++i) {
            b.CodeStr += QChar(i < qsizetype(codes.size()) ? codes[size_t(i)] : 0);
            b.StyleStr += QChar(i < qsizetype(styles.size()) ? styles[size_t(i)] : 1);
            b.MarkStr += i < marks.size() ? marks[i] : QLatin1Char(' ');
            b.CharsetStr += QChar(0);
        }
    }
    // Style 2 is right-to-left.
    void UseBackStyle() {
        styles_->Grow(2);
        styles_->Count = std::max(styles_->Count, 2);
        styles_[1].Backwards = false;
        styles_[2].Backwards = true;
        styles_->Back = true;
    }
};

TEST_F(CaretNavTest, SegmentsRunBetweenTheMediaMarks) {
    SetBuf(QStringLiteral("abc*efgh*jkl"), {0, 0, 0, 255, 0, 0, 0, 0, 255});
    const int expected[][2] = {{0, 3}, {4, 8}, {9, 12}};
    for (int n = 1; n <= 3; ++n) {
        int32_t s = -1, e = -1;
        SegRange(ProgramStyles(), buf_, s, e, n);
        EXPECT_EQ(s, expected[n - 1][0]) << n;
        EXPECT_EQ(e, expected[n - 1][1]) << n;
    }
    SetBuf(QStringLiteral("plain"));
    int32_t s = -1, e = -1;
    SegRange(ProgramStyles(), buf_, s, e, 1);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 5);
}

TEST_F(CaretNavTest, AMarkInsideAGapStartsNoLineSegment) {
    // a [ b * c ] d * e : the gap's brackets carry code 5.
    SetBuf(QStringLiteral("a[b*c]d*e"), {0, 5, 0, 255, 0, 5, 0, 255, 0}, QStringLiteral(" B    E  "));
    int32_t s = 0, e = 0;
    LineSegRange(ProgramStyles(), buf_, s, e, 2);
    EXPECT_EQ(s, 8);
    EXPECT_EQ(e, 9);
    SegRange(ProgramStyles(), buf_, s, e, 2);
    EXPECT_EQ(s, 4);
    EXPECT_EQ(e, 7);
    GapRange(ProgramStyles(), buf_, s, e, 5, 0, 0);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(e, 5);
    GapRange(ProgramStyles(), buf_, s, e, 5, -1, 2);  // the second segment inside the gap
    EXPECT_EQ(s, 4);
    EXPECT_EQ(e, 5);
    SetBuf(QStringLiteral("x[]"), {0, 7, 7}, QStringLiteral(" BE"));
    GapRange(ProgramStyles(), buf_, s, e, 7, 0, 0);  // an empty gap
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 0);
    GapRange(ProgramStyles(), buf_, s, e, 9, 0, 0);  // a missing one
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 0);
}

TEST_F(CaretNavTest, RightToLeftPositionsAreMirroredInsideTheirRun) {
    UseBackStyle();
    // Characters 1-4 right to left, 5-6 left to right, 7-9 right to left.
    SetBuf(QStringLiteral("abcdefghi"), {}, QString(), {2, 2, 2, 2, 1, 1, 2, 2, 2});
    // In the run that begins at position 1: mirrored, and lowered by one for a
    // right-to-left character.
    EXPECT_EQ(MapRtlPos(ProgramStyles(), buf_, 1), 3);
    EXPECT_EQ(MapRtlPos(ProgramStyles(), buf_, 4), 0);
    EXPECT_EQ(MapRtlPos(ProgramStyles(), buf_, 5), 5);
    EXPECT_EQ(MapRtlPos(ProgramStyles(), buf_, 0), 4);
    EXPECT_EQ(MapRtlPos(ProgramStyles(), buf_, 12), 12);
    // A later run is mirrored inside itself and stays in range.
    EXPECT_EQ(MapRtlPos(ProgramStyles(), buf_, 7), 8);
    EXPECT_EQ(MapRtlPos(ProgramStyles(), buf_, 9), 6);
    for (int32_t p = 0; p <= 9; ++p) {
        const int32_t m = MapRtlPos(ProgramStyles(), buf_, p);
        EXPECT_GE(m, 0) << p;
        EXPECT_LE(m, 9) << p;
    }
    SetBuf(QString());
    EXPECT_EQ(MapRtlPos(ProgramStyles(), buf_, 3), 0);
}

TEST_F(CaretNavTest, TheSegmentOfTheCaretCountsTheMarkBeforeIt) {
    SetBuf(QStringLiteral("ab*cd"), {0, 0, 255});
    view.CurPanel = 0;
    SegmentAt(buf_, view, 2);
    EXPECT_EQ(view.CurSeg, 1);
    SegmentAt(buf_, view, 3);
    EXPECT_EQ(view.CurSeg, 2);
    SetBuf(QString());
    SegmentAt(buf_, view, 0);
    EXPECT_EQ(view.CurSeg, 0);
}

TEST_F(CaretNavTest, AColoursStyleDropsTheMarkBits) {
    EXPECT_EQ(PlainStyleOfColour(0x010102), 37);
    EXPECT_EQ(PlainStyleOfColour(0x010103), 37);
    EXPECT_EQ(PlainStyleOfColour(0), 1);
    EXPECT_EQ(PlainStyleOfColour(0x383839), 1);  // mark bits only
}

TEST_F(CaretNavTest, StepKeysScrollInTheOuterHalfAndMoveOtherwise) {
    struct Case {
        int16_t key, shift, box, visible, value, max;
        int16_t validate, scrollTo, target, refocus, toRtf;
    };
    const Case cases[] = {
        {kKeyUp, 0, 1, 5, 1, 3, 0, 0, 0, 0, 1},    // top, nothing to scroll: only swallowed
        {kKeyUp, 0, 2, 5, 2, 3, 1, 1, 2, 1, 1},    // upper half: scrolls
        {kKeyUp, 0, 4, 5, 2, 3, 1, 0, 3, 0, 1},    // lower half: moves
        {kKeyDown, 0, 5, 5, 3, 3, 0, 0, 0, 0, 1},  // bottom at the maximum: only swallowed
        {kKeyDown, 0, 3, 5, 1, 3, 1, 2, 3, 1, 1},  // lower half: scrolls
        {kKeyDown, 0, 1, 5, 1, 3, 1, 0, 2, 0, 1},  // upper half: moves
        {kKeyTab, 0, 1, 5, 1, 3, 1, 0, 2, 0, 0},   // Tab steps like Down to the cell box
        {kKeyTab, 1, 3, 5, 2, 3, 0, 0, 3, 0, 0},   // Shift+Tab: the cell box of the line
    };
    for (const Case& c : cases) {
        int16_t key = c.key;
        const NavResult nav = NavKeyRtf(key, c.shift, c.box, c.visible, ScrollBarRec{1, c.max, c.value, 1, true});
        SCOPED_TRACE(testing::Message() << c.key << "/" << c.shift << " box " << c.box);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(nav.NavValidate, c.validate != 0);
        EXPECT_EQ(nav.NavScrollTo, c.scrollTo);
        EXPECT_EQ(nav.NavTarget, c.target);
        EXPECT_EQ(nav.NavRefocus, c.refocus != 0);
        EXPECT_EQ(nav.NavToRtf, c.toRtf != 0);
    }
    int16_t key = kKeyTab;
    NavKeyRtf(key, 2, 1, 5, ScrollBarRec());
    EXPECT_EQ(key, kKeyTab);  // Ctrl+Tab is left alone
    key = kKeyUp;
    NavKeyCell(key, 1, 2, 5, ScrollBarRec{1, 3, 2, 1, true});
    EXPECT_EQ(key, kKeyUp);  // the cell rule takes no shifted keys
    key = kKeyDown;
    const NavResult nav = NavKeyCell(key, 0, 1, 5, ScrollBarRec{1, 3, 1, 1, true});
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(nav.NavToCell);
    EXPECT_EQ(nav.NavTarget, 2);
}

TEST_F(CaretNavTest, CellBoxesShowBreaksBlanksAndColumnSteps) {
    const int16_t cases[][2] = {{13, 182}, {32, 183}, {'<', 187}, {'>', 187}, {'a', 'a'}};
    for (const auto& c : cases) {
        int16_t k = c[0];
        FilterCellKey(k);
        EXPECT_EQ(k, c[1]);
    }
}

}  // namespace

TEST_F(CaretNavTest, TheLineCaretPicksTheGapAndMediaSegmentForTheMediaPanel) {
    // a [ b * c ] d * e: gap 3 from position 2 to 6, media marks at 4 (in the gap)
    // and 8 (outside).
    SetBuf(QStringLiteral("a[b*c]d*e"), {0, 3, 0, 255, 0, 3, 0, 255, 0}, QStringLiteral(" B   E   "));
    view.EditPart = 1;
    view.EditLine = 2;
    struct Case {
        int32_t Caret;
        int16_t Kind, Owner, Seg;
    };
    const Case cases[] = {
        {0, 0, 2, 1},   // before everything: the line, segment 1
        {2, 2, 3, 1},   // behind the opening bracket: the gap
        {4, 2, 3, 2},   // behind the gap's media mark
        {6, 0, 2, 1},   // behind the closing bracket: the line; the gap's mark does not count
        {9, 0, 2, 2},   // behind the line's own media mark
        {40, 0, 2, 2},  // a caret beyond the text counts as its end
    };
    for (const Case& c : cases) {
        medCalls.clear();
        TrackLineCaret(buf_, view, c.Caret);
        ASSERT_EQ(medCalls.size(), 1u) << c.Caret;
        EXPECT_EQ(medCalls[0].OwnerKind, c.Kind) << c.Caret;
        EXPECT_EQ(medCalls[0].Ref, c.Owner) << c.Caret;
        EXPECT_EQ(medCalls[0].Seg, c.Seg) << c.Caret;
        EXPECT_EQ(view.CurSeg, c.Seg) << c.Caret;
    }
    // An empty line: segment 0, the line's link.
    SetBuf(QString());
    medCalls.clear();
    TrackLineCaret(buf_, view, 0);
    EXPECT_EQ(view.CurSeg, 0);
    ASSERT_EQ(medCalls.size(), 1u);
    EXPECT_EQ(medCalls[0].OwnerKind, 0);
}

TEST_F(CaretNavTest, TheInfoPanelGetsTheGapsEntryOrTheLinesWhenTheGapsIsNotVisited) {
    // Line 2 of part 1: a [ b ] c with gap 3; entry 1 is the line's own, entry 2 the gap's.
    SetBuf(QStringLiteral("a[b]c"), {0, 3, 0, 3, 0}, QStringLiteral(" B E "));
    ResetEntryParser(view.Parsed);
    GrowLineTables(view.Parsed, 5);
    GrowGapTables(view.Parsed, 5);
    GrowGapNumbers(view.Parsed, 3);
    ParsedSlot& slot = view.Parsed[1];
    slot.LineCount = 2;
    slot.Lines[2].OwnGap = 1;
    slot.GapCount = 2;
    slot.Gaps[1].Line = 2;
    slot.Gaps[1].OrderNo = 1;
    slot.Gaps[2].Line = 2;
    slot.Gaps[2].GapNo = 3;
    view.Parsed.GapNumbers[3].Gap = 2;
    view.Parsed.GapCounter = 3;
    view.EditPart = 1;
    view.EditLine = 2;
    struct Case {
        int32_t GapOrderNo, GapSlot, Caret;
        int16_t Entry, MediaKind;
    };
    const Case cases[] = {
        {2, 1, 0, 1, 0},  // before the gap: the line's entry
        {2, 1, 2, 2, 2},  // in the gap: the gap's entry
        {2, 1, 4, 1, 0},  // behind the gap: the line's again
        {0, 1, 2, 1, 2},  // a gap whose entry is not visited: the line's; the media keep the gap
        {2, 2, 2, 1, 2},  // a gap number of the other part is no entry of this one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.GapOrderNo << " slot " << c.GapSlot << " caret " << c.Caret);
        slot.Gaps[2].OrderNo = c.GapOrderNo;
        view.Parsed.GapNumbers[3].Slot = c.GapSlot;
        infoCalls.clear();
        medCalls.clear();
        TrackLineCaret(buf_, view, c.Caret);
        ASSERT_EQ(infoCalls.size(), 1u);
        EXPECT_EQ(infoCalls[0].Part, 1);
        EXPECT_EQ(infoCalls[0].Entry, c.Entry);
        EXPECT_EQ(infoCalls[0].Kind, -1);
        EXPECT_EQ(infoCalls[0].Page, -1);
        EXPECT_FALSE(infoCalls[0].Focus);
        ASSERT_EQ(medCalls.size(), 1u);
        EXPECT_EQ(medCalls[0].OwnerKind, c.MediaKind);
    }
}
