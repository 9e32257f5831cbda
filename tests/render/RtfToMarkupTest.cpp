// From the styled-character buffer to entry markup: tags, escapes, the cleaning of
// stray marks, the completion of gap brackets and the renumbering of gaps.
#include "RtfTestStyles.h"
#include "platform/Win1252.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "render/RtfToMarkup.h"

#include <gtest/gtest.h>

namespace {

using namespace rtftest;

// A buffer described per character: text, then per character a style digit
// (style number), a mark code (letters: 0 none, else the listed number) and kind.
struct Ch {
    QChar c;
    int style = 1;
    int code = 0;
    char kind = ' ';
    int charset = 0;
};

// Plain characters of one style.
std::vector<Ch> Plain(const QString& s, int style = 1, int charset = 0) {
    std::vector<Ch> out;
    for (const QChar c : s) out.push_back({c, style, 0, ' ', charset});
    return out;
}

void SetBuffer(RtfBuf& b, const std::vector<Ch>& chars) {
    b = RtfBuf{};
    for (const Ch& ch : chars)
        InsertStyledText(b, int32_t(b.Text.size()) + 1, QString(ch.c), QString(Chr(ch.style)), QString(Chr(ch.code)),
                         QString(QChar(ch.kind)), QString(Chr(ch.charset)));
}

std::vector<Ch> operator+(std::vector<Ch> a, const std::vector<Ch>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class RtfToMarkupTest : public testing::Test {
protected:
    void SetUp() override {
        MakeRtfStyles();
        MakeEditedLine(parsed, QString(), 20);
    }
    ParsedEntry parsed;  // the entry whose line the buffer holds
    RtfBuf buf;
};

TEST_F(RtfToMarkupTest, TagsAndEscapes) {
    struct Case {
        std::vector<Ch> buffer;
        QString markup;
    } cases[] = {
        {Plain("a<b>c"), "a<lt>b<gt>c"},
        {Plain("ab") + Plain("cd", kBold) + Plain("e"), "ab<sty b>cd<sty 0>e"},
        {Plain("ab", kCodePage, 161) + Plain("c", kCodePage, 0), "<sty c-161>ab<sty c>c"},
        {Plain("x") + std::vector<Ch>{{Chr(176), 1, 254}} + Plain("y") + std::vector<Ch>{{Chr(149), 1, 255}},
         "x<srt>y</med>"},
        // A character without a style identity (pasted from elsewhere) counts as the base style.
        {Plain("ab", 0) + Plain("c", kBold), "ab<sty b>c"},
    };
    for (const Case& c : cases) {
        SetBuffer(buf, c.buffer);
        GapRepairs repairs;
        EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, false, &repairs), c.markup)
            << c.markup.toStdString();
        EXPECT_FALSE(repairs.completed);
    }
}

TEST_F(RtfToMarkupTest, LoneBlank) {
    SetBuffer(buf, Plain(" "));
    EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, true), "");
    EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, false), " ");
}

TEST_F(RtfToMarkupTest, GapMarksAreCleanedAndCompleted) {
    struct Case {
        std::vector<Ch> buffer;
        QString markup;
        bool repaired;
    } cases[] = {
        // A begin mark on a letter is cleared; the letter stays.
        {Plain("x") + std::vector<Ch>{{'a', 1, 3, 'B'}} + Plain("y"), "xay", false},
        {Plain("a") + std::vector<Ch>{{'[', 1, 3, 'B'}} + Plain("bc"), "a<gap3></gap>bc", true},
        {Plain("ab") + std::vector<Ch>{{']', 1, 2, 'E'}} + Plain("c"), "ab<gap2></gap>c", true},
        {std::vector<Ch>{{'[', 1, 2, 'B'}} + Plain("ab") + std::vector<Ch>{{']', 1, 2, 'E'}}, "<gap2>ab</gap>", false},
        // Two begins: the first is closed before the second.
        {std::vector<Ch>{{'[', 1, 2, 'B'}} + Plain("a") + std::vector<Ch>{{'[', 1, 4, 'B'}} + Plain("b") +
             std::vector<Ch>{{']', 1, 4, 'E'}},
         "<gap2>a</gap><gap4>b</gap>", true},
        // An end of another gap: closed there, and the other end gets its own begin.
        {std::vector<Ch>{{'[', 1, 2, 'B'}} + Plain("a") + std::vector<Ch>{{']', 1, 5, 'E'}},
         "<gap2>a</gap><gap5></gap>", true},
    };
    for (const Case& c : cases) {
        SetBuffer(buf, c.buffer);
        GapRepairs repairs;
        EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, false, &repairs), c.markup)
            << c.markup.toStdString();
        EXPECT_EQ(repairs.completed, c.repaired) << c.markup.toStdString();
        EXPECT_EQ(buf.StyleStr.size(), buf.Text.size());
    }
}

TEST_F(RtfToMarkupTest, WithoutGapsBracketsVanishButMarksStay) {
    SetBuffer(buf, std::vector<Ch>{{'[', 1, 2, 'B'}} + Plain("a") +
                       std::vector<Ch>{{']', 1, 2, 'E'}, {Chr(176), 1, 254}} + Plain("b") +
                       std::vector<Ch>{{Chr(149), 1, 255}});
    EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), false), "a<srt>b</med>");
}

TEST_F(RtfToMarkupTest, DuplicateGapGetsTheNextNumberAndACopyOfItsText) {
    // Gap 2 stands in line 1; line 2 is being edited and holds gap 2 as well.
    ResetEntryParser(parsed);
    parsed[1].LineCount = 2;
    parsed[1].Lines[1].Text = "<gap2>x</gap>";
    parsed[1].Lines[2].Text = "<gap2>y</gap>";
    parsed[1].GapCount = 3;
    parsed[1].Gaps[3].AddText = "<inf>hint</inf>";
    parsed[1].Gaps[3].GapNo = 2;
    parsed.GapCounter = 2;
    GrowGapNumbers(parsed, 2);
    parsed.GapNumbers[2].Slot = 1;
    parsed.GapNumbers[2].Gap = 3;

    SetBuffer(buf, std::vector<Ch>{{'[', 1, 2, 'B'}} + Plain("y") + std::vector<Ch>{{']', 1, 2, 'E'}} +
                       std::vector<Ch>{{'[', 1, 12, 'B'}} + Plain("z") + std::vector<Ch>{{']', 1, 12, 'E'}});
    GapRepairs repairs;
    EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, 1, 2, false, &repairs), "<gap3>y</gap><gap4>z</gap>");
    EXPECT_EQ(repairs.renumbered, 2);
    EXPECT_EQ(parsed.GapCounter, 4);
    EXPECT_EQ(parsed[1].GapCount, 5);
    EXPECT_EQ(parsed[1].Gaps[4].AddText, "<inf>hint</inf>");
    EXPECT_EQ(parsed[1].Gaps[4].GapNo, 3);
    EXPECT_EQ(parsed[1].Gaps[4].Line, 2);
    EXPECT_EQ(parsed.GapNumbers[3].Gap, 4);
    EXPECT_EQ(parsed.GapNumbers[3].Slot, 1);
    // The buffer carries the new numbers at both brackets.
    EXPECT_EQ(Asc(buf.CodeStr[0]), 3);
    EXPECT_EQ(Asc(buf.CodeStr[2]), 3);
}

TEST_F(RtfToMarkupTest, BackwardsTextIsWrittenInReadingOrderAndTheBufferKeepsTheBoxOrder) {
    SetBuffer(buf, Plain("x") + Plain("cba", kHebrew) + Plain("y"));
    EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, false), "x<sty h>abc<sty 0>y");
    EXPECT_EQ(buf.Text, "xcbay");
    EXPECT_FALSE(buf.Reversed);
}

}  // namespace

TEST_F(RtfToMarkupTest, DuplicateGapIsRenumberedUpToTheLastGapNumber) {
    // A second gap 2 in the line being edited takes the next number while one is
    // left (the gap button goes up to the same number); past the last number it
    // must not be stored as a second gap of the same number and becomes plain text.
    struct Case {
        int16_t counter;
        const char* markup;
        int16_t renumbered;
        bool repaired;
        int16_t counterAfter;
    };
    const Case cases[] = {
        {250, "<gap251>y</gap>", 1, false, 251},
        {252, "<gap253>y</gap>", 1, false, 253},
        {kMaxGapNumber, "[y]", 0, true, kMaxGapNumber},
    };
    ASSERT_EQ(kMaxGapNumber, 253);
    for (const Case& c : cases) {
        ResetEntryParser(parsed);
        parsed[1].LineCount = 2;
        parsed[1].Lines[1].Text = "<gap2>x</gap>";
        parsed[1].Lines[2].Text = "";
        parsed.GapCounter = c.counter;
        SetBuffer(buf, std::vector<Ch>{{'[', 1, 2, 'B'}} + Plain("y") + std::vector<Ch>{{']', 1, 2, 'E'}});
        GapRepairs repairs;
        EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, 1, 2, false, &repairs), c.markup) << c.counter;
        EXPECT_EQ(repairs.completed, c.repaired) << c.counter;
        EXPECT_EQ(repairs.renumbered, c.renumbered) << c.counter;
        EXPECT_EQ(parsed.GapCounter, c.counterAfter) << c.counter;
    }
}

TEST_F(RtfToMarkupTest, TheLastGapNumberIsKeptAsItStands) {
    // Gap 253 of the line being edited is its own: it stays a gap.
    ResetEntryParser(parsed);
    parsed[1].LineCount = 1;
    parsed.GapCounter = kMaxGapNumber;
    SetBuffer(buf, std::vector<Ch>{{'[', 1, 253, 'B'}} + Plain("y") + std::vector<Ch>{{']', 1, 253, 'E'}});
    GapRepairs repairs;
    EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, false, &repairs),
              "<gap253>y</gap>");
    EXPECT_EQ(repairs.renumbered, 0);
}
