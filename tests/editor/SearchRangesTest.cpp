// The range finders that turn a box's caret into a place in the stored markup, and
// the insertion of the search codes.
#include "EditorModelFixture.h"

#include "editor/model/SearchRanges.h"

namespace {

class SearchRangesTest : public EditorModelFixture {
protected:
    static int32_t Pos(const QString& text, const QString& what, int from = 0) {
        return int32_t(text.indexOf(what, from)) + 1;
    }
};

TEST_F(SearchRangesTest, CaretToTextPosCountsWhatTheBoxShows) {
    // Style tag, four letters, media block, blank, three letters, additional information.
    const QString text = QStringLiteral("<lin><sty a>Haus<med><aud>x.wav</aud></med> Dac<add><inf>i</inf></add></lin>");
    const int32_t start = Pos(text, QStringLiteral("<sty")), end = Pos(text, QStringLiteral("</lin>"));
    struct Case {
        int32_t caret;
        int32_t position;
    };
    const Case cases[] = {
        {0, start},
        {4, Pos(text, QStringLiteral("<med>"))},
        {5, Pos(text, QStringLiteral(" Dac"))},
        {9, Pos(text, QStringLiteral("<add>"))},
        {10, end},
        {50, end},
    };
    for (const Case& c : cases) {
        int32_t pos = -1;
        CaretToTextPos(text, start, end, 0, c.caret, pos);
        EXPECT_EQ(pos, c.position) << c.caret;
    }
    // A cell box counts the lead separator's characters; "<tab>" is one.
    const QString sep = QStringLiteral("<sep><tab>1.<tab></sep>abc");
    const int32_t plain[][2] = {{0, 6}, {1, 11}, {3, 13}, {4, 18}, {10, 18}};
    for (const auto& c : plain) {
        int32_t pos = -1;
        CaretToTextPos(sep, 1, int32_t(sep.size()) + 1, 1, c[0], pos);
        EXPECT_EQ(pos, c[1]) << c[0];
    }
    int32_t pos = -1;
    CaretToTextPos(text, start, end, 1, 3, pos);  // no separator: the range start
    EXPECT_EQ(pos, start);
    // Unclosed tags end at the range's end.
    const QString broken = QStringLiteral("ab<add><inf>x");
    CaretToTextPos(broken, 1, int32_t(broken.size()) + 1, 0, 9, pos);
    EXPECT_EQ(pos, int32_t(broken.size()) + 1);
}

TEST_F(SearchRangesTest, PagesAndMediaElementsAreFoundByKindAndCount) {
    const QString text = QStringLiteral("<add><rig>a</rig><inf>b</inf></add>");
    const int32_t bs = Pos(text, QStringLiteral("<rig>")), be = Pos(text, QStringLiteral("</add>"));
    int32_t s = 0, e = 0;
    FindInfoRange(text, bs, be, 1, 1, s, e);
    EXPECT_EQ(s, Pos(text, QStringLiteral("a</rig>")));
    EXPECT_EQ(e, Pos(text, QStringLiteral("</rig>")));
    FindInfoRange(text, bs, be, 1, 2, s, e);  // no second page: right after "<inf>"
    EXPECT_EQ(s, Pos(text, QStringLiteral("b</inf>")));
    EXPECT_EQ(e, s);
    FindInfoRange(text, bs, be, 4, 1, s, e);
    EXPECT_EQ(s, be);
    FindInfoRange(text, bs, be, -1, 1, s, e);
    EXPECT_EQ(s, be);

    const QString block = QStringLiteral("<med><aud>x</aud><pic>y</pic></med>");
    const int32_t ms = Pos(block, QStringLiteral("<aud>")), me = Pos(block, QStringLiteral("</med>"));
    FindMedKindRange(block, ms, me, 0, 1, s, e);
    EXPECT_EQ(s, Pos(block, QStringLiteral("x")));
    EXPECT_EQ(e, Pos(block, QStringLiteral("</aud>")));
    const QString audOnly = QStringLiteral("<med><aud>x</aud></med>");
    FindMedKindRange(audOnly, 6, Pos(audOnly, QStringLiteral("</med>")), 3, 1, s, e);
    EXPECT_EQ(s, 6);
    EXPECT_EQ(e, 6);
    FindMedKindRange(audOnly, 0, 9, 0, 1, s, e);
    EXPECT_EQ(s, 9);
}

TEST_F(SearchRangesTest, MediaBlocksInsideGapsAndAdditionsAreNotCounted) {
    const QString text = QStringLiteral(
        "a<gap>b<med><aud>g</aud></med></gap>c<add><giv><med><pic>q</pic></med></giv>"
        "</add><med><pic>p</pic></med>d<med><vid>v</vid></med>");
    int32_t s = 0, e = 0;
    FindMedBlockRange(text, 1, int32_t(text.size()) + 1, 1, s, e);
    EXPECT_EQ(s, Pos(text, QStringLiteral("<pic>p")));
    EXPECT_EQ(e, Pos(text, QStringLiteral("</med>d")));
    FindMedBlockRange(text, 1, int32_t(text.size()) + 1, 2, s, e);
    EXPECT_EQ(s, Pos(text, QStringLiteral("<vid>")));
    FindMedBlockRange(text, 1, int32_t(text.size()) + 1, 3, s, e);
    EXPECT_EQ(s, int32_t(text.size()) + 1);
    FindMedBlockRange(text, 0, 20, 1, s, e);
    EXPECT_EQ(s, 20);
}

TEST_F(SearchRangesTest, GapsAndAdditionsOfALineAreFoundThroughTheModel) {
    const QString stored =
        Column({QStringLiteral("a <gap>b</gap> <gap>c<add><rig>C</rig></add></gap> d<add><inf>I</inf></add>")});
    Load(stored, Column({}));
    const int32_t ls = Pos(stored, QStringLiteral("a <gap>")), le = Pos(stored, QStringLiteral("</lin>"));
    int32_t s = 0, e = 0;
    FindGapRange(view.Parsed, stored, 2, ls, le, 1, 1, s, e);
    EXPECT_EQ(s, Pos(stored, QStringLiteral("c<add>")));
    EXPECT_EQ(e, Pos(stored, QStringLiteral("</gap> d")));
    FindGapRange(view.Parsed, stored, 9, ls, le, 1, 1, s, e);  // not a gap of the line: its first gap
    EXPECT_EQ(s, Pos(stored, QStringLiteral("b</gap>")));
    FindGapRange(view.Parsed, stored, 2, ls, Pos(stored, QStringLiteral(" <gap>c")), 1, 1, s,
                 e);  // beyond the line end
    EXPECT_EQ(s, Pos(stored, QStringLiteral(" <gap>c")));

    int16_t gapNo = 0;
    int32_t gs = 0, ge = 0;
    const ParsedSlot& slot = Slot(1);
    int16_t gapEntry = 0;
    for (int32_t k = 1; k <= slot.GapCount; ++k)
        if (slot.Gaps[size_t(k)].GapNo == 2) gapEntry = int16_t(k);
    FindAddRange(view.Parsed, stored, ls, le, 1, 1, gapEntry, gapNo, gs, ge, s, e);
    EXPECT_EQ(gapNo, 2);
    EXPECT_EQ(s, Pos(stored, QStringLiteral("<rig>C")));
    EXPECT_EQ(e, Pos(stored, QStringLiteral("</add></gap>")));
    FindAddRange(view.Parsed, stored, ls, le, 1, 1, int16_t(slot.Lines[1].OwnGap), gapNo, gs, ge, s, e);
    EXPECT_EQ(s, Pos(stored, QStringLiteral("<inf>I")));
    EXPECT_EQ(e, Pos(stored, QStringLiteral("</add></lin>")));
}

TEST_F(SearchRangesTest, AGapAtTheStartOfItsLineIsFound) {
    // The text before the gap is shorter than the gap tag: no gap counted before it.
    const char* lines[] = {"<gap>b</gap> c <gap>d</gap>", "a <gap>b</gap> <gap>d</gap>", "ab<gap>b</gap><gap>d</gap>"};
    for (const char* line : lines) {
        const QString stored = Column({QString::fromLatin1(line)});
        Load(stored, Column({}));
        const int32_t ls = Pos(stored, QStringLiteral("<lin>")) + 5, le = Pos(stored, QStringLiteral("</lin>"));
        int32_t s = 0, e = 0;
        FindGapRange(view.Parsed, stored, 1, ls, le, 1, 1, s, e);
        EXPECT_EQ(s, Pos(stored, QStringLiteral("b</gap>"))) << line;
        EXPECT_EQ(e, s + 1) << line;
        FindGapRange(view.Parsed, stored, 2, ls, le, 1, 1, s, e);
        EXPECT_EQ(s, Pos(stored, QStringLiteral("d</gap>"))) << line;
    }
}

TEST_F(SearchRangesTest, ACodeReplacesTheSelectionAndTheCaretFollowsIt) {
    struct Case {
        int16_t item;
        int32_t start, length;
        const char* text;
        int32_t caret;
    };
    const Case cases[] = {
        {4, 2, 0, "ab^#", 4}, {4, 1, 1, "a^#", 3}, {1, 0, 0, "^aab", 2}, {5, 9, 3, "ab^$", 4}, {0, 1, 0, "ab", 1},
    };
    for (const Case& c : cases) {
        QString text = QStringLiteral("ab");
        int32_t s = c.start, l = c.length;
        InsertSpecialCode(c.item, text, s, l);
        EXPECT_EQ(S(text), c.text);
        EXPECT_EQ(s, c.caret);
        if (c.item != 0) {
            EXPECT_EQ(l, 0);
        }
    }
    EXPECT_EQ(SpecialCharItems().size(), 6);
    EXPECT_EQ(S(SpecialCharItems()[0]), "(Joker und Sonstiges:)");
}

}  // namespace
