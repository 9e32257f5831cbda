// The RTF writer: documents written from entry markup and from the buffer, the
// colour and font lists, and the run format.
#include "RtfTestStyles.h"
#include "platform/Win1252.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfDocument.h"
#include "render/RtfBuffer.h"
#include "render/RtfColourCode.h"
#include "render/RtfWriter.h"
#include "render/composer/SpellCheck.h"
#include "support/KeptStyleTable.h"

#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

using namespace rtftest;

class RtfWriterTest : public testing::Test {
protected:
    void SetUp() override { MakeRtfStyles(); }
    KeptStyleTable styles_;  // the table MakeRtfStyles sets, put back after the test
    RtfBuf buf;              // the buffer the buffer mode writes from
    RtfLists lists;  // of the document the steps below write
    static QString Rtf(const QString& markup, bool fontBrackets = false) {
        QString sep;
        return MarkupToRtf(markup, 0, 0, false, 0, fontBrackets, sep, ProgramStyles());
    }
    // The buffer ReadRTF makes of a written document.
    const RtfBuf& Read(const QString& rtf) {
        buf.SourceRtf.clear();
        ReadRTF(buf, rtf);
        return buf;
    }
};

QString Numbers(const QString& s) {
    QString out;
    for (const QChar c : s) out += QString::number(Asc(c)) + QLatin1Char(' ');
    return out.trimmed();
}

TEST_F(RtfWriterTest, EmptyTextIsOneBlankInTheBaseStyle) {
    EXPECT_EQ(Rtf(""),
              "{{\\fonttbl{\\f1\\fcharset0 Arial;}}\r\n{\\colortbl\\red2\\green0\\blue0;}\r\n"
              "\\plain\\plain\\f1\\fs24\\cf0  }");
}

TEST_F(RtfWriterTest, GapRunsCarryTheirCodesInTheMarkFont) {
    EXPECT_EQ(Rtf("<gap3>abc</gap>"),
              "{{\\fonttbl{\\f1 Arial;}{\\f2\\fcharset0 Arial;}}\r\n"
              "{\\colortbl\\red27\\green0\\blue0;\\red2\\green0\\blue0;\\red27\\green0\\blue32;}\r\n"
              "\\plain\\plain\\f1\\fs19\\cf0 [\\plain\\f2\\fs24\\cf1 abc\\plain\\f1\\fs19\\cf2 ]}");
}

TEST_F(RtfWriterTest, BackwardsGapIsReversed) {
    const RtfBuf& b = Read(Rtf("<sty h><gap3>abc</gap>"));
    EXPECT_EQ(b.Text, "[cba]");
    EXPECT_EQ(Numbers(b.CodeStr), "3 0 0 0 3");
    EXPECT_EQ(b.MarkStr, "E   B");
    EXPECT_EQ(Numbers(b.StyleStr), "2 2 2 2 2");
}

// A gap whose text begins with a change into a right-to-left style (as the editor
// stores a gap on a word's first letter: "<gap><sty h>b</gap>yt") stands with that
// text: its opening bracket at the text's right, in the box's drawn order, with the
// letters it encloses, and with the glyph font's own brackets where those are asked for.
TEST_F(RtfWriterTest, AGapOpeningARightToLeftTextStandsAtItsRight) {
    const struct {
        const char* markup;
        const char* drawn;
        const char* marks;
    } cases[] = {
        {"<gap3><sty h>b</gap>yt", "ty[b]", "  E B"},
        {"<gap3><sty h>byt</gap>", "[tyb]", "E   B"},
        {"x <gap3><sty h>b</gap>yt", "x ty[b]", "    E B"},
        {"<gap3><gap4><sty h>b</gap>y</gap>t", "t[y[b]]", " E E BB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        const RtfBuf& b = Read(Rtf(QString::fromLatin1(c.markup)));
        EXPECT_EQ(b.Text, QString::fromLatin1(c.drawn));
        EXPECT_EQ(b.MarkStr, QString::fromLatin1(c.marks));
        for (qsizetype i = 0; i < b.StyleStr.size(); ++i) {
            if (b.Text[i] == QLatin1Char('[') || b.Text[i] == QLatin1Char(']')) {
                EXPECT_EQ(Asc(b.StyleStr[i]), kHebrew) << "bracket " << i << " takes the style of its text";
            }
        }
    }
    // The dictionary's glyph-font brackets: 208 opens, 206 closes a right-to-left gap.
    EXPECT_EQ(Read(Rtf("<gap3><sty h>b</gap>yt", true)).Text, QStringLiteral("ty") + Chr(206) + "b" + Chr(208));
}

TEST_F(RtfWriterTest, FontBracketsAreWrittenInTheStyleFontWithoutCodes) {
    const RtfBuf& b = Read(Rtf("<sty h><gap3>abc</gap>", true));
    EXPECT_EQ(b.Text, QString(Chr(206)) + "cba" + Chr(208));
    EXPECT_EQ(Numbers(b.CodeStr), "0 0 0 0 0");
    const QString greek = Rtf("<sty g><gap1>x</gap>", true);
    EXPECT_EQ(Read(greek).Text, QString(Chr(206)) + "x" + Chr(208));
    EXPECT_FALSE(greek.contains("Arial;")) << "no mark font is needed";
}

TEST_F(RtfWriterTest, OtherTagsShowAsText) {
    struct Case {
        const char* markup;
        const char* text;
    } cases[] = {{"a<b", "a<b"},
                 {"<xyz>c", "<xyz>c"},
                 {"<sty >d", "<sty >d"},
                 {"<lt>e<gt>", "<e>"},
                 {"x<srt>y</med>", "x\xb0y\x95"}};
    for (const Case& c : cases)
        EXPECT_EQ(Read(Rtf(QString::fromLatin1(c.markup))).Text, DecodeCp1252(QByteArray(c.text))) << c.markup;
}

TEST_F(RtfWriterTest, RunsOfOneStyleShareAColourEntry) {
    const QString rtf = Rtf("a<gap1>b</gap>c");
    const qsizetype start = rtf.indexOf("{\\colortbl"), end = rtf.indexOf('}', start);
    EXPECT_EQ(rtf.mid(start, end - start).count(';'), 3);
}

TEST_F(RtfWriterTest, ColoursCarryStyleErrorAndCode) {
    QString table;
    EXPECT_EQ(AddRtfColor(lists, ProgramStyles(), kBold, 0, 0, table), 1);
    EXPECT_EQ(AddRtfColor(lists, ProgramStyles(), kBold, 0, 0, table), 1);
    EXPECT_EQ(AddRtfColor(lists, ProgramStyles(), 300, 0, 0, table),
              2);  // above the style count: written as the last style
    EXPECT_EQ(AddRtfColor(lists, ProgramStyles(), kBase, 1, 0, table), 3);
    EXPECT_EQ(AddRtfColor(lists, ProgramStyles(), kBase, 0, 257, table), 4);
    const int32_t bold = StampStyleColour(RgbColor(0x35, 0x67, 0xA9), kBold);
    const int32_t last = StampStyleColour(0, ProgramStyles().Count);
    EXPECT_EQ(table, QStringLiteral("\\red%1\\green%2\\blue%3;\\red%4\\green%5\\blue%6;\\red250\\green0\\blue0;"
                                    "\\red11\\green0\\blue32;")
                         .arg(bold & 255)
                         .arg((bold >> 8) & 255)
                         .arg(bold >> 16)
                         .arg(last & 255)
                         .arg((last >> 8) & 255)
                         .arg(last >> 16));
}

TEST_F(RtfWriterTest, SystemColourOfAStyleIsResolved) {
    QString table;
    AddRtfColor(lists, ProgramStyles(), kSysCol, 0, 0, table);
    const int32_t c = StampStyleColour(GetRgbColor(kSysHighlight), kSysCol);
    EXPECT_EQ(table, QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c & 255).arg((c >> 8) & 255).arg(c >> 16));
}

TEST_F(RtfWriterTest, RunFormat) {
    struct Case {
        const char* markup;
        const char* run;
    } cases[] = {
        {"<sty s>x", "\\plain\\f1\\fs16\\up12\\cf0 x"},
        {"<sty u>x", "\\plain\\f1\\fs16\\dn5\\cf0 x"},
        {"<sty b>x", "\\plain\\f1\\fs24\\b\\cf0 x"},
        {"{}\\\xe9", "\\plain\\f1\\fs24\\cf0 \\{\\}\\\\\\'e9"},
        {"<sty c-161>\xe1\xe2", "\\plain\\f1\\fs24\\cf0 \\'e1\\'e2"},
        {"<sty c-128>ab", "\\plain\\f1\\fs24\\cf0 \\'61\\'62"},
    };
    for (const Case& c : cases) {
        const QString rtf = Rtf(QString::fromLatin1(c.markup));
        EXPECT_TRUE(rtf.endsWith(QString::fromLatin1(c.run) + "}")) << rtf.toStdString();
    }
    EXPECT_TRUE(Rtf("<sty c-161>a").contains("{\\f1\\fcharset161 Times New Roman;}"));
}

TEST_F(RtfWriterTest, ScaleAndStepsSetTheSize) {
    QString sep;
    EXPECT_TRUE(MarkupToRtf("x", 1.5f, 0, false, 0, false, sep, ProgramStyles()).contains("\\fs36\\cf0 x"));
    EXPECT_TRUE(MarkupToRtf("<gap1>x</gap>", 1.5f, 0, false, 0, false, sep, ProgramStyles()).contains("\\fs29\\cf0 ["));
}

TEST_F(RtfWriterTest, BackwardsRunsComeOutRightToLeft) {
    QString body, pending, text;
    text = "A";
    AddRtfRun(lists, ProgramStyles(), 0, 0, kHebrew, 0, 1, 1, true, body, pending, text);
    text = "B";
    AddRtfRun(lists, ProgramStyles(), 0, 0, kHebrew, 0, 1, 1, true, body, pending, text);
    text = "C";
    AddRtfRun(lists, ProgramStyles(), 0, 0, kBase, 0, 2, 2, false, body, pending, text);
    EXPECT_EQ(body, "\\plain\\f1\\fs24\\cf0 B\\plain\\f1\\fs24\\cf0 A\\plain\\f2\\fs24\\cf1 C");
    EXPECT_TRUE(pending.isEmpty());
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(RtfWriterTest, FontNamesCannotInjectControlWords) {
    styles_[kBold].FontName = "Evil}{\\b;\\f0";
    QString table;
    AddRtfFont(lists, ProgramStyles(), kBold, 0, 0, table);
    EXPECT_EQ(table, "{\\f1\\fcharset0 Evil\\}\\{\\\\b\\'3b\\\\f0;}");
    // Read back by the box's reader, the name is the style's name again.
    const RtfDocument doc = ParseRtfDocument(Rtf("<sty b>x"));
    ASSERT_FALSE(doc.paragraphs.empty());
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(doc.paragraphs[0].runs[0].format.fontName, "Evil}{\\b;\\f0");
    EXPECT_EQ(doc.paragraphs[0].runs[0].text, "x");
}

TEST_F(RtfWriterTest, SeparatorGoesToItsOwnText) {
    QString sep;
    MarkupToRtf("<sep>a b<par><tab></sep>x", 0, 0, false, 0, false, sep, ProgramStyles());
    EXPECT_EQ(sep, QString("a") + Chr(183) + "b" + Chr(182) + Chr(187));
}

TEST_F(RtfWriterTest, BufferModeShowsErrorsInRed) {
    struct Case {
        const char* marks;
        std::vector<std::pair<QString, bool>> runs;  // text, red
    } cases[] = {
        {"  x", {{"ab", false}, {"_", true}, {"c", false}}},
        {"    x", {{"ab c", false}, {"_", true}}},
    };
    for (const Case& c : cases) {
        buf = RtfBuf{};
        buf.Text = "ab c";
        const RtfDocument doc = ParseRtfDocument(BufferToRtf(buf, 0, 0, QString::fromLatin1(c.marks), ProgramStyles()));
        ASSERT_EQ(doc.paragraphs.size(), 1u);
        const std::vector<RtfRun>& runs = doc.paragraphs[0].runs;
        ASSERT_EQ(runs.size(), c.runs.size()) << c.marks;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first) << c.marks;
            const int red = runs[i].format.colour & 255;
            EXPECT_EQ(red >= 248, c.runs[i].second) << c.marks;
            // The style survives the red colour.
            EXPECT_EQ(DecodeColourStyle(red, (runs[i].format.colour >> 8) & 255, runs[i].format.colour >> 16), 1);
        }
    }
    buf = RtfBuf{};
    EXPECT_EQ(BufferToRtf(buf, 0, 0, "x", ProgramStyles()), "");
}

// In a glyph font "_" is a Greek or Hebrew sign (bwgrkl shows a breathing with an
// accent): the "_" for a wrong blank or for something missing at the end is
// written in Arial, in red and in the style it stands in.
TEST_F(RtfWriterTest, BufferModeWritesTheGapSignReadably) {
    struct Case {
        int32_t style;
        const char* marks;
        std::vector<std::pair<QString, QString>> runs;  // text, font
    } cases[] = {
        {kGreek, "     x", {{"lo go", "bwgrkl"}, {"_", "Arial"}}},
        {kGreek, "xxx", {{"lo", "bwgrkl"}, {"_", "Arial"}, {"go", "bwgrkl"}}},
        {kHebrew, "     x", {{"lo go", "Bwhebb"}, {"_", "Arial"}}},
        {kBase, "     x", {{"lo go", "Arial"}, {"_", "Arial"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marks);
        buf = RtfBuf{};
        buf.Text = "lo go";
        buf.StyleStr = QString(5, QChar(c.style));
        const RtfDocument doc = ParseRtfDocument(BufferToRtf(buf, 0, 0, QString::fromLatin1(c.marks), ProgramStyles()));
        ASSERT_EQ(doc.paragraphs.size(), 1u);
        const std::vector<RtfRun>& runs = doc.paragraphs[0].runs;
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first);
            EXPECT_EQ(runs[i].format.fontName, c.runs[i].second);
            const int32_t colour = runs[i].format.colour;
            EXPECT_EQ(DecodeColourStyle(colour & 255, (colour >> 8) & 255, colour >> 16), c.style);
        }
    }
    buf = RtfBuf{};
}

TEST_F(RtfWriterTest, BufferModeTakesTheGradedAnswersMarks) {
    RichTextBox box;
    VocTextToRtf("old", nullptr, &box, 0, 0, false, 0, 0, false, ProgramStyles());
    buf = RtfBuf{};
    buf.Text = "ab c";
    box.setTextRTF(BufferToRtf(buf, 0, 0, "  x", ProgramStyles()));
    EXPECT_EQ(box.Text(), "ab_c");
    const QTextCharFormat red = [&] {
        QTextCursor c(box.document());
        c.setPosition(3);
        return c.charFormat();
    }();
    EXPECT_GE(red.foreground().color().red(), 248);
    buf = RtfBuf{};
    box.setTextRTF(BufferToRtf(buf, 0, 0, "  x", ProgramStyles()));
    EXPECT_EQ(box.Text(), "");
}

TEST_F(RtfWriterTest, SameMedLinkComparesAllFourFields) {
    ParsedEntry parsed;
    for (int slot : {1, 2}) {
        parsed[slot].MediaLinkCount = 2;
        parsed[slot].MediaLinks.resize(3);
        parsed[slot].MediaLinks[1] = {1, 2, 3, 4};
        parsed[slot].MediaLinks[2] = {1, 2, 3, 5};
    }
    EXPECT_TRUE(SameMedLink(parsed, 1, 1, 2, 1));
    EXPECT_FALSE(SameMedLink(parsed, 1, 1, 2, 2));
    EXPECT_FALSE(SameMedLink(parsed, 1, 3, 2, 1));
    EXPECT_FALSE(SameMedLink(parsed, 9, 1, 2, 1));
}

}  // namespace
