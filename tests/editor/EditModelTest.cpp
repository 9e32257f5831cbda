// The edit model's operations: lines and info entries inserted and removed with
// their indexes kept consistent, kinds cycled and labelled, the place where word
// input continues, the focus position of the boxes and the scroll ranges.
#include "EditorModelFixture.h"

#include "core/settings/OptKeys.h"
#include "vocdb/OpenVocFile.h"

#include <vector>

namespace {

class EditModelTest : public EditorModelFixture {
protected:
    // Every line's own entry and every gap's entry point back at their owner.
    void ExpectConsistent(int16_t part) const {
        const ParsedSlot& s = Slot(part);
        for (int32_t i = 1; i <= s.LineCount; ++i) {
            const int32_t e = s.Lines[size_t(i)].OwnGap;
            ASSERT_GE(e, 1);
            ASSERT_LE(e, s.GapCount);
            EXPECT_EQ(s.Gaps[size_t(e)].Line, i);
            EXPECT_EQ(s.Gaps[size_t(e)].GapNo, 0);
        }
        for (int32_t e = 1; e <= s.GapCount; ++e) {
            const int32_t g = s.Gaps[size_t(e)].GapNo;
            if (g == 0) continue;
            EXPECT_EQ(view.Parsed.GapNumbers[size_t(g)].Gap, e);
            EXPECT_EQ(view.Parsed.GapNumbers[size_t(g)].Slot, part);
            EXPECT_TRUE(s.Lines[size_t(s.Gaps[size_t(e)].Line)].Text.contains(QStringLiteral("<gap%1>").arg(g)));
        }
    }
};

TEST_F(EditModelTest, RemovingALineTakesItsGapsAndEntriesAndKeepsTheGapNumbers) {
    Load(Column({QStringLiteral("a <gap>b<med><aud>x</aud></med><add><rig>B</rig></add></gap> <gap>c</gap>"),
                 QStringLiteral("d <gap>e<add><rig>E</rig></add></gap><add><inf>D</inf></add>")}),
         Column({QStringLiteral("f <gap>g</gap>")}));
    ASSERT_EQ(view.Parsed.GapCounter, 4);
    ASSERT_EQ(Slot(1).GapCount, 5);
    view.EditPart = 1;
    RemoveLine(view, 1, 0, 1, 1);
    EXPECT_EQ(Slot(1).LineCount, 1);
    EXPECT_EQ(Slot(1).WordLineCount, 1);
    EXPECT_EQ(Slot(1).GapCount, 2);  // three entries went
    EXPECT_EQ(view.Parsed.GapCounter, 4);
    EXPECT_TRUE(view.Parsed.GapNumbers[1].MediaText.isEmpty());
    ExpectConsistent(1);
    ExpectConsistent(2);
    ASSERT_EQ(addScrolls.size(), 1u);
    EXPECT_EQ(addScrolls[0], Slot(1).Lines[1].OwnGap);
    EXPECT_EQ(S(MakeVocText(view, 1)),
              S(Column({QStringLiteral("d <gap>e<add><rig>E</rig></add></gap><add><inf>D</inf></add>")})));
    // The only line: the part is left without lines and newLine 0.
    addScrolls.clear();
    RemoveLine(view, 1, 0, 1, 1);
    EXPECT_EQ(Slot(1).LineCount, 0);
    EXPECT_EQ(Slot(1).GapCount, 0);
    EXPECT_EQ(addScrolls, std::vector<int16_t>{0});
}

TEST_F(EditModelTest, InsertedLinesTakeTheirRoleAndKindAndGetAnEntry) {
    Load(Column({QStringLiteral("w1"), QStringLiteral("<sep>, </sep>w2")}, {QStringLiteral("p1")}), Column({}));
    view.EditPart = 1;
    view.Parsed[1].Lines[3].Kind = 1;
    InsertLine(view, 1, 0, 3, 3);  // a word line at W + 1 becomes the last word line
    EXPECT_EQ(Slot(1).LineCount, 4);
    EXPECT_EQ(Slot(1).WordLineCount, 3);
    EXPECT_EQ(Slot(1).Lines[3].Kind, 1);  // the kind left there by the line pushed down
    EXPECT_EQ(S(Slot(1).Lines[3].Text), "<sep>, </sep>");
    InsertLine(view, 1, 1, 4, 4);  // a phrase line there becomes the first phrase line
    EXPECT_EQ(Slot(1).WordLineCount, 3);
    EXPECT_EQ(S(Slot(1).Lines[4].Text), "<sep><par></sep>");
    view.Parsed[1].Lines[6].Kind = 3;  // a stale kind beyond the last line
    InsertLine(view, 1, 1, 6, 6);
    EXPECT_EQ(Slot(1).Lines[6].Kind, 0);
    ExpectConsistent(1);
    EXPECT_EQ(Slot(1).Lines[5].Text, QStringLiteral("p1"));
    // Out of range: nothing happens.
    InsertLine(view, 1, 0, 9, 1);
    EXPECT_EQ(Slot(1).LineCount, 6);
}

TEST_F(EditModelTest, CyclingAKindStepsMainFormCommentAndRenumbers) {
    Load(Column({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}), Column({}));
    view.EditPart = 1;
    view.EditLine = 2;
    // The kind of line 2 and the number of line 3 after each step.
    const int expected[][2] = {{3, 3}, {1, 2}, {0, 3}};
    for (const auto& e : expected) {
        CycleLineKind(view);
        EXPECT_EQ(Slot(1).Lines[2].Kind, e[0]);
        EXPECT_EQ(Slot(1).Lines[3].PartNo, e[1]);
    }
    EXPECT_EQ(S(LineLabel(view.Parsed, 1, 1)), "Wort 1");
    view.Parsed[1].Lines[2].Kind = 1;
    NumberEntryParts(view.Parsed, 1);
    EXPECT_EQ(S(LineLabel(view.Parsed, 1, 2)), "W-Anm 1");
    view.Parsed[1].Lines[2].Kind = 2;
    EXPECT_EQ(S(LineLabel(view.Parsed, 1, 2)), "W-Anm");
    view.Parsed[1].Lines[2].Kind = 7;
    EXPECT_EQ(S(LineLabel(view.Parsed, 1, 2)), " 1");
    Load(Column({QStringLiteral("a")}, {QStringLiteral("s")}), Column({}));
    EXPECT_EQ(S(LineLabel(view.Parsed, 1, 2)), "Satz 1");
}

TEST_F(EditModelTest, LastEmptyMeanFindsWhereWordInputContinues) {
    struct Case {
        QStringList words;
        int16_t expected;
    };
    const Case cases[] = {
        {{QStringLiteral("word")}, 1},
        {{QStringLiteral("word"), QString(), QString()}, 2},
        {{QStringLiteral("word"), QString(), QStringLiteral(" ")}, 3},
        {{QStringLiteral("word"), QStringLiteral("<sep>, </sep><sty 0>"), QStringLiteral("<sty 0>")}, 2},
        {{QString(), QString()}, 1},
    };
    for (const Case& c : cases) {
        Load(Column(c.words), Column({}));
        EXPECT_EQ(LastEmptyMean(view.Parsed, 1), c.expected) << S(c.words.join('|'));
    }
}

TEST_F(EditModelTest, RemoveStyTagsEndsOnAnUnclosedTag) {
    EXPECT_EQ(S(RemoveStyTags(QStringLiteral("<sty a>x<sty 0>y"))), "xy");
    EXPECT_EQ(S(RemoveStyTags(QStringLiteral("x<sty a>y<sty b"))), "xy<sty b");
    EXPECT_EQ(S(RemoveStyTags(QStringLiteral("<styx>"))), "<styx>");
}

TEST_F(EditModelTest, NoGapNumberAbove253) {
    Load(Column({QStringLiteral("a")}), Column({}));
    view.Parsed.GapCounter = 252;
    EXPECT_EQ(NewGap(view.Parsed, 1, 1), 253);
    EXPECT_EQ(view.Parsed.GapNumbers[253].Slot, 1);
    EXPECT_EQ(Slot(1).Gaps[size_t(view.Parsed.GapNumbers[253].Gap)].GapNo, 253);
    const int32_t entries = Slot(1).GapCount;
    EXPECT_EQ(NewGap(view.Parsed, 1, 1), 0);
    EXPECT_EQ(view.Parsed.GapCounter, 253);
    EXPECT_EQ(Slot(1).GapCount, entries);
    EXPECT_EQ(NewGap(view.Parsed, 1, 5), 0);  // no such line
}

TEST_F(EditModelTest, TheFocusedBoxSetsThePosition) {
    Load(Column({QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c")}), Column({QStringLiteral("x")}));
    view.ShownVok = {0, 2, 2};
    view.vsbVok[1] = ScrollBarRec{1, 2, 2, 1, true};
    SetCurVok1(view, 2);
    EXPECT_EQ(view.EditPart, 1);
    EXPECT_EQ(view.EditLine, 3);
    EXPECT_EQ(view.CurKind, 1);
    EXPECT_EQ(view.CurPanel, 1);
    // One line panel showing part 2.
    view.VokPanelCount = 1;
    view.chkVok2 = true;
    view.vsbVok[1] = ScrollBarRec();
    SetCurVok1(view, 1);
    EXPECT_EQ(view.EditPart, 2);
    EXPECT_EQ(view.LastEditPart, 2);
    // A box below the last line resets the position; the box kind stays.
    SetCurVok2(view, 2);
    EXPECT_EQ(view.EditPart, 0);
    EXPECT_EQ(view.CurKind, -1);
    EXPECT_EQ(view.CurBoxKind, 0);
}

TEST_F(EditModelTest, InfoBoxesFindTheirKindAndPage) {
    Load(Column({QStringLiteral("a<add><giv>G</giv><rig>R1</rig><rig>R2</rig><inf>I</inf></add>")}), Column({}));
    view.EditPart = 1;
    view.AddPanelCount = 1;
    view.ShownAdd = {0, 5, 0};
    view.hsbAdd[1].Value = 1;
    view.hsbAdd[1].Max = 1;
    ShowInfoEntry(view, 1, 1, 1, 2);
    EXPECT_EQ(S(view.lblAddNum[1]), "Zusatz 1 von 1");
    EXPECT_EQ(view.Boxes.Results[1].Total, 4);
    SetCurAdd1(view, 3);
    EXPECT_EQ(view.CurKind, 1);
    EXPECT_EQ(view.EditLine, 2);
    EXPECT_EQ(view.CurBoxKind, 1);
    SetCurAdd1(view, 4);
    EXPECT_EQ(view.CurKind, 3);
    EXPECT_EQ(view.EditLine, 1);
    SetCurAdd1(view, 5);  // below the last page
    EXPECT_EQ(view.EditPart, 0);
}

TEST_F(EditModelTest, InfoCaptionsNameTheLineTheGapAndTheLanguage) {
    CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Latein"));
    Load(Column({QStringLiteral("a")},
                {QStringLiteral("x"), QStringLiteral("b <gap>c<add><rig>C</rig></add></gap> <gap>d</gap>")}),
         Column({}));
    const ParsedSlot& s = Slot(1);
    int16_t second = 0;
    for (int32_t k = 1; k <= s.GapCount; ++k)
        if (s.Gaps[size_t(k)].GapNo == 2) second = int16_t(k);
    EXPECT_EQ(S(InfoEntryCaption(view.Parsed, CurrentVocFile().Opts(), 1, second)),
              "Zusatz zu Satz 2, Lücke 2 (Latein)");
    EXPECT_EQ(S(InfoEntryCaption(view.Parsed, CurrentVocFile().Opts(), 1, int16_t(s.Lines[1].OwnGap))),
              "Zusatz zu Wort 1 (Latein)");
    view.ShownAdd = {0, 3, 0};
    view.hsbAdd[1].Value = 1;
    ShowInfoEntry(view, 1, 1, 0, -1);
    EXPECT_EQ(S(view.lblAddCapt[1]), "Zusatz zu Satz 2, Lücke 1 (Latein)");  // the only entry with information
}

TEST_F(EditModelTest, ScrollValuesCentreTheRowWithinTheirRange) {
    Load(Column({QStringLiteral("a<add><giv>1</giv><rig>2</rig><rig>3</rig><rig>4</rig><wro>5</wro><wro>6</wro>"
                                "<inf>7</inf><inf>8</inf><inf>9</inf></add>")}),
         Column({}));
    view.ShownAdd = {0, 5, 5};
    view.hsbAdd[1].Value = 1;
    ShowInfoEntry(view, 1, 1, 2, 1);  // page 1 of kind 2 is row 5 of the panel
    const ScrollBarRec& bar = view.vsbAdd[1];
    EXPECT_EQ(bar.Max, 5);  // nine pages, five boxes
    EXPECT_EQ(bar.Value, 3);
    EXPECT_TRUE(bar.Visible);
    ASSERT_FALSE(locksAtBars.empty());
    for (int16_t lock : locksAtBars) EXPECT_GT(lock, 0);
    EXPECT_EQ(view.EventLock, 0);
    EXPECT_EQ(InfoRowScrollValue(view, 1, 1, 0, -1), 1);
    EXPECT_EQ(InfoRowScrollValue(view, 1, 1, 3, 3), 5);  // row 9, clamped to the maximum
    EXPECT_EQ(InfoRowScrollValue(view, 1, 1, 0, 1), 1);
}

TEST_F(EditModelTest, InfoPagesInsertedAndRemovedKeepTheEntryText) {
    Load(Column({QStringLiteral("a<add><rig>R1</rig><rig>R2</rig></add>")}), Column({}));
    view.EditPart = 1;
    view.ShownAdd = {0, 3, 0};
    view.hsbAdd[1].Value = 1;
    ShowInfoEntry(view, 1, 1, 0, -1);
    InsertInfoPage(view, 1, 1, 2);
    EXPECT_EQ(view.Boxes.Results[1].Count[1], 3);
    EXPECT_EQ(S(view.Boxes.Results[1].Parts[1][3].Text), "R2");
    view.Boxes.Results[1].Parts[1][2].Text = QStringLiteral("neu");
    RemoveInfoPage(view, 1, 1, 1);
    EXPECT_EQ(S(InfoText(view.Parsed, 1, Slot(1).Lines[1].OwnGap)), "<rig>neu</rig><rig>R2</rig>");
    RemoveInfoPage(view, 1, 1, 7);  // no such page
    EXPECT_EQ(view.Boxes.Results[1].Count[1], 2);
}

}  // namespace
