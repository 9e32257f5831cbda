#include "vocdb/EntryParser.h"

#include "core/settings/OptKeys.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/TestStyles.h"

#include <QList>
#include <QStringList>

namespace {

class EntryParser : public EntryModelTest {
protected:
    const ParsedSlot& Parse(int32_t slot, const QString& text, bool addEmpty = false,
                            const QString& infFill = QString()) {
        ParseVocText(parsed, slot, text, addEmpty, infFill);
        return parsed[slot];
    }
    static QStringList Texts(const ParsedSlot& p) {
        QStringList out;
        for (int32_t i = 1; i <= p.LineCount; ++i) out << p.Lines[i].Text;
        return out;
    }
    static QList<int32_t> PartNos(const ParsedSlot& p) {
        QList<int32_t> out;
        for (int32_t i = 1; i <= p.LineCount; ++i) out << p.Lines[i].PartNo;
        return out;
    }
};

const QString kThreeLines = "<ent><wrd><lin>a</lin><lin>b</lin></wrd><phr><lin>c</lin></phr></ent>";

TEST_F(EntryParser, WordAndPhraseLines) {
    const ParsedSlot& p = Parse(1, "key\r\n" + kThreeLines);
    EXPECT_EQ(Texts(p), QStringList({"a", "b", "c"}));
    EXPECT_EQ(p.WordLineCount, 2);
    EXPECT_EQ(PartNos(p), QList<int32_t>({1, 2, 1}));
    ASSERT_EQ(p.GapCount, 3);
    for (int32_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(p.Gaps[k].GapNo, 0);
        EXPECT_EQ(p.Gaps[k].Line, k);
        EXPECT_EQ(p.Lines[k].OwnGap, k);
        EXPECT_EQ(p.Lines[k].MediaText, "<med></med>");
    }

    // Without a phrase part every line is a word line.
    const ParsedSlot& w = Parse(1, "<ent><wrd><lin>a</lin><lin>b</lin></wrd></ent>");
    EXPECT_EQ(w.LineCount, 2);
    EXPECT_EQ(w.WordLineCount, 2);
}

TEST_F(EntryParser, EmptyInputLinesOfTheEditor) {
    const ParsedSlot& p = Parse(1, kThreeLines, true);
    EXPECT_EQ(Texts(p), QStringList({"a", "b", "", "c", "<sep><par></sep>"}));
    EXPECT_EQ(p.WordLineCount, 3);

    // With a column style the input lines begin in it; the second word line gets ", ".
    TestStyleTable styles({{"0", "Arial"}, {"x", "Arial"}, {"h", "bwhebb"}});
    CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 2, 3);
    CurrentVocFile().Opts().SetInt(Opt_CharSet0 + 2, 177);
    const ParsedSlot& q = Parse(2, "<ent><wrd><lin>a</lin></wrd></ent>", true);
    EXPECT_EQ(Texts(q), QStringList({"a", "<sep>, </sep><sty h-177>", "<sep><par></sep><sty h-177>"}));
    EXPECT_EQ(q.WordLineCount, 2);

    // A text without "<ent>" still gets both input lines.
    const ParsedSlot& r = Parse(1, "no markup", true);
    EXPECT_EQ(Texts(r), QStringList({"", "<sep><par></sep>"}));
    EXPECT_EQ(r.WordLineCount, 1);
}

TEST_F(EntryParser, GapsAreNumberedAcrossHalves) {
    const ParsedSlot& p = Parse(1, "<ent><wrd><lin>x<gap>Haus<add><rig>Heim</rig></add></gap>y</lin></wrd></ent>");
    ASSERT_EQ(p.LineCount, 1);
    EXPECT_EQ(p.Lines[1].Text, "x<gap1>Haus</gap>y");
    ASSERT_EQ(p.GapCount, 2);
    EXPECT_EQ(p.Gaps[1].AddText, "<rig>Heim</rig>");
    EXPECT_EQ(p.Gaps[1].GapNo, 1);
    EXPECT_EQ(p.Gaps[2].GapNo, 0);
    EXPECT_EQ(p.Lines[1].OwnGap, 2);

    const ParsedSlot& q = Parse(2, "<ent><wrd><lin><gap>a</gap> <gap>b</gap></lin></wrd></ent>");
    EXPECT_EQ(q.Lines[1].Text, "<gap2>a</gap> <gap3>b</gap>");
    EXPECT_EQ(parsed.GapCounter, 3);
    EXPECT_EQ(parsed.GapNumbers[1].Slot, 1);
    EXPECT_EQ(parsed.GapNumbers[3].Slot, 2);
    EXPECT_EQ(parsed.GapNumbers[3].Gap, 2);
}

TEST_F(EntryParser, PartNumbersAndLineKinds) {
    const ParsedSlot& p = Parse(1,
                                "<ent><wrd><lin.c>c0</lin><lin>w1</lin><lin.f>f2</lin><lin.x>c2</lin></wrd>"
                                "<phr><lin.c>c0</lin><lin>s1</lin></phr></ent>");
    QList<int32_t> kinds;
    for (int32_t i = 1; i <= p.LineCount; ++i) kinds << p.Lines[i].Kind;
    EXPECT_EQ(kinds, QList<int32_t>({1, 0, 3, 1, 1, 0}));
    EXPECT_EQ(PartNos(p), QList<int32_t>({0, 1, 2, 2, 0, 1}));
    EXPECT_EQ(p.WordLineCount, 4);
}

TEST_F(EntryParser, VisitingOrderOfAdditionalTexts) {
    const QString text =
        "<ent><wrd><lin>a<gap>x</gap><gap>y<add><inf>i</inf><inf>j</inf></add></gap>"
        "<add><giv>g</giv></add></lin><lin>b</lin></wrd></ent>";
    const ParsedSlot& p = Parse(1, text, false, "2");
    // Gaps: 1 "x", 2 "y", 3 line 1's own, 4 line 2's own.
    ASSERT_EQ(p.GapCount, 4);
    EXPECT_EQ(p.Gaps[3].AddText, "<giv>g</giv>");
    EXPECT_EQ(p.Gaps[2].InfState, "22");
    EXPECT_EQ(p.Gaps[1].InfState, "");
    EXPECT_EQ(QList<int32_t>(p.GapOrder.begin() + 1, p.GapOrder.begin() + 1 + p.GapOrderCount), QList<int32_t>({3, 2}));
    EXPECT_EQ(p.Gaps[1].OrderNo, 0);
    EXPECT_EQ(p.Gaps[2].OrderNo, 2);

    NumberVocGaps(parsed, 1, true);
    EXPECT_EQ(QList<int32_t>(p.GapOrder.begin() + 1, p.GapOrder.begin() + 1 + p.GapOrderCount),
              QList<int32_t>({3, 1, 2, 4}));
}

TEST_F(EntryParser, SplitMedTags) {
    const struct {
        QString in, text, media;
    } cases[] = {
        {"", "", ""},
        {"Haus", "Haus", "<med></med>"},
        {"Haus<med><aud>h.wav</aud></med>", "Haus", "<med><aud>h.wav</aud></med>"},
        {"a<med><pic>x.bmp</pic></med>b", "a</med>b", "<med><pic>x.bmp</pic></med><med></med>"},
        {"a<med><aud>1</aud></med><med><aud>2</aud></med>", "a</med>",
         "<med><aud>1</aud></med><med><aud>2</aud></med>"},
        {"a<med><aud>open", "a", "<med><aud>open</med>"},  // unclosed block takes the rest
        {"<med>", "", "<med></med>"},
    };
    for (const auto& c : cases) {
        QString media = QStringLiteral("left over");
        EXPECT_EQ(SplitMedTags(c.in, media), c.text) << c.in.toStdString();
        EXPECT_EQ(media, c.media) << c.in.toStdString();
    }
}

TEST_F(EntryParser, MediaLinksOfLinesGapsAndResultParts) {
    const QString text =
        "<ent><wrd><lin>a<gap>g<med><aud>g.wav</aud></med><add><rig>r1</rig>"
        "<rig>r2<med><pic>p.bmp</pic></med></rig><inf><med><aud>i.wav</aud></med></inf></add></gap>"
        "<add><wro>w<med><vid>v.avi</vid></med></wro></add></lin><lin></lin></wrd></ent>";
    const ParsedSlot& p = Parse(1, text);
    EXPECT_EQ(p.Lines[1].Text, "a<gap1>g</gap>");
    EXPECT_EQ(parsed.GapNumbers[1].MediaText, "<med><aud>g.wav</aud></med>");
    QList<std::array<int32_t, 4>> links;
    for (int32_t i = 1; i <= p.MediaLinkCount; ++i) {
        const MediaLink& l = p.MediaLinks[i];
        links.append({l.PartKind, l.Index, l.ResultKind, l.Number});
    }
    // Line 1, its own text (gap index 2: one wrong part with media), gap 1's
    // content, its right part (page 2, the one that holds media) and its info
    // part. Line 2 has no text and so no media text.
    const QList<std::array<int32_t, 4>> expected = {
        {0, 1, 0, 0}, {1, 2, 2, 1}, {2, 1, 0, 0}, {1, 1, 1, 2}, {1, 1, 3, 1}};
    EXPECT_EQ(links, expected);
}

TEST_F(EntryParser, GapNumbersBeyondTheTableAndManyGaps) {
    // The counter runs on across halves: numbers beyond twice the gap capacity
    // must still be recorded and found.
    parsed.GapCounter = 2 * parsed.GapCapacity;
    const ParsedSlot& p = Parse(1, "<ent><wrd><lin><gap>a<med><aud>x</aud></med></gap></lin></wrd></ent>");
    const int32_t g = 2 * 20 + 1;
    EXPECT_EQ(p.Lines[1].Text, "<gap" + QString::number(g) + ">a</gap>");
    ASSERT_GT(int32_t(parsed.GapNumbers.size()), g);
    EXPECT_EQ(parsed.GapNumbers[g].Gap, 1);
    EXPECT_EQ(p.MediaLinks[2].PartKind, 2);
    EXPECT_EQ(p.MediaLinks[2].Index, g);

    // 300 gaps and 40 lines in one half.
    parsed.GapCounter = 0;
    QString line;
    for (int i = 0; i < 300; ++i) line += "<gap>w</gap> ";
    QString text = "<ent><wrd><lin>" + line + "</lin>";
    for (int i = 0; i < 39; ++i) text += "<lin>l</lin>";
    const ParsedSlot& q = Parse(2, text + "</wrd></ent>");
    EXPECT_EQ(q.LineCount, 40);
    EXPECT_EQ(q.GapCount, 300 + 40);
    EXPECT_EQ(parsed.GapCounter, 300);
    EXPECT_TRUE(q.Lines[1].Text.contains("<gap300>w</gap>"));
    EXPECT_EQ(parsed.GapNumbers[300].Gap, 300);
    EXPECT_GE(parsed.LineCapacity, 40);
    EXPECT_GE(parsed.GapCapacity, 340);
}

TEST_F(EntryParser, MalformedMarkupIsReadAsFarAsItGoes) {
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {"<lin>a</lin>", {}},                                                // no "<ent>"
        {"<ent><wrd><lin>a<gap>b</lin>", {"ab"}},                            // gap without end
        {"<ent><lin>a<gap>b<gap>c<gap></lin>", {"abc"}},                     // several of them
        {"<ent><lin>a<gap>b<add><rig>c</gap>d</lin>", {"a<gap1>b</gap>d"}},  // add without end
        {"<ent><lin>a<add><rig>c</rig></lin>", {"a"}},                       // own add without end
        {"<ent><lin>a<med><aud>x</lin>", {"a"}},                             // med without end
        {"<ent><lin>a", {""}},                                               // line without end
        {"<ent><lin", {""}},                                                 // line tag without ">"
        {"<ent><lin><sty h", {""}},                                          // unclosed style tag
        {"<ent><lin>a</lin><", {"a"}},                                       // tag at the very end
        {"<ent><lin>a<gap2>b</gap></lin>", {"a<gap2>b</gap>"}},              // stored numbered gap is text
        {"<ent><lin>a<gap>b<gap>c</gap>d</gap></lin>", {"a<gap1>b<gap2>c</gap>d</gap>"}},
        {"<ent><lin>a<lin>b</lin>", {"a<lin>b"}},  // lines do not nest
    };
    for (const auto& c : cases) {
        parsed.GapCounter = 0;
        const ParsedSlot& p = Parse(0, c.text);
        EXPECT_EQ(Texts(p), c.lines) << c.text.toStdString();
        EXPECT_EQ(p.GapCount, p.LineCount + (parsed.GapCounter)) << c.text.toStdString();
    }
    // The gap with an unclosed "<add>" has no additional text.
    parsed.GapCounter = 0;
    EXPECT_EQ(Parse(0, "<ent><lin>a<gap>b<add><rig>c</gap>d</lin>").Gaps[1].AddText, "");
    // A line's own "<add>" without its end runs to the end of the line.
    EXPECT_EQ(Parse(0, "<ent><lin>a<add><rig>c</rig></lin>").Gaps[1].AddText, "<rig>c</rig>");
}

TEST_F(EntryParser, LineSeparatorsForNewLines) {
    const ParsedSlot& p =
        Parse(1,
              "<ent><wrd><lin>a</lin><lin><sep>, </sep>b</lin><lin><sep>; </sep>c</lin></wrd>"
              "<phr><lin><sep><par></sep>s</lin><lin><sep><par></sep>t</lin><lin><sep> / </sep>u</lin></phr></ent>");
    EXPECT_EQ(GetLineSep(parsed, 1, false, 1), "");
    EXPECT_EQ(GetLineSep(parsed, 1, false, 2), "<sep>, </sep>");
    EXPECT_EQ(GetLineSep(parsed, 1, false, 4), "<sep>; </sep>");
    EXPECT_EQ(GetLineSep(parsed, 1, true, p.WordLineCount + 2), "<sep><par></sep>");
    EXPECT_EQ(GetLineSep(parsed, 1, true, 7), "<sep> / </sep>");
    EXPECT_EQ(GetLineSep(parsed, 1, true, 50), "");  // no such line to copy from
}

TEST(EntryTextHelpers, RemoveTags) {
    EXPECT_EQ(RemoveMedTags("a<med><aud>x</aud></med>b</med>c"), "a<aud>x</aud>bc");
    EXPECT_EQ(RemoveMedTags("a</med>b</med"), "ab</med");  // unclosed form ends the work
    EXPECT_EQ(RemoveGapTags("<gap1>a</gap> <gap12>b</gap>"), "a b");
    EXPECT_EQ(RemoveGapTags("<gap1>a</gap><gap"), "a<gap");
    EXPECT_EQ(RemoveLeadSep("<sep>, </sep>b<sep>x</sep>"), "b<sep>x</sep>");
    EXPECT_EQ(RemoveLeadSep("<sep>, b"), "<sep>, b");
    EXPECT_EQ(RemoveLeadSep("b<sep>, </sep>"), "b<sep>, </sep>");
    EXPECT_EQ(RemoveAddTags("a<add>x</add>b<add>y</add>c<add>z"), "abc<add>z");
}

}  // namespace
