// Reading box RTF into the styled-character buffer: the colour identity code, the
// font table's character sets, control symbols and words, skipped groups, and the
// reversal of backwards runs.
#include "RtfTestStyles.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "render/RtfBuffer.h"
#include "render/RtfColourCode.h"

#include <gtest/gtest.h>

namespace {

using namespace rtftest;

QString Doc(const QString& fonts, const QString& colours, const QString& body) {
    return "{{\\fonttbl" + fonts + "}\r\n{\\colortbl" + colours + "}\r\n\\plain " + body + "}";
}

const QString kArial = QStringLiteral("{\\f0\\fcharset0 Arial;}");

// Per character: code of the style, mark code, mark kind, charset.
QString Codes(const QString& s) {
    QString out;
    for (const QChar c : s) out += QString::number(Asc(c)) + QLatin1Char(' ');
    return out.trimmed();
}

class RtfBufferTest : public testing::Test {
protected:
    void SetUp() override { MakeRtfStyles(); }
    RtfBuf buf;  // the buffer the test reads into
};

TEST_F(RtfBufferTest, ColourTableGivesStyleAndMarkPerCharacter) {
    // auto; style 5; style 9 (a text-kind style); end of gap 44 (code 300); sort mark (254);
    // gap begin 12 in style 2.
    const int32_t gapBegin = StampMarkColour(StampStyleColour(0, 2), 12);
    const QString colours = QStringLiteral(
                                ";\\red2\\green1\\blue0;\\red2\\green2\\blue0;\\red33\\green40\\blue32;"
                                "\\red49\\green56\\blue24;\\red%1\\green%2\\blue%3;")
                                .arg(gapBegin & 255)
                                .arg((gapBegin >> 8) & 255)
                                .arg((gapBegin >> 16) & 255);
    ReadRTF(buf, Doc(kArial, colours, "\\cf0 a\\cf1 b\\cf2 c\\cf3 d\\cf4 e\\cf5 [\\cf99 f"));
    const RtfBuf& b = buf;
    EXPECT_EQ(b.Text, "abcde[f");
    EXPECT_EQ(Codes(b.StyleStr), "0 5 1 0 0 2 2");
    EXPECT_EQ(Codes(b.CodeStr), "0 0 0 44 254 12 12");
    EXPECT_EQ(b.MarkStr, "   E BB");
    EXPECT_EQ(Codes(b.CharsetStr), "0 0 0 0 0 0 0");
}

TEST_F(RtfBufferTest, ControlSymbolsWordsAndGroups) {
    struct Case {
        const char* body;
        QString text;
    } cases[] = {
        {"\\'e0\\'E0\\'e9 x", QString(Chr(224)) + Chr(224) + Chr(233) + " x"},
        {"\\{a\\}\\\\b", "{a}\\b"},
        {"\\~\\_\\-\\|\\*c", QString(Chr(160)) + "-c"},
        {"\\tab\\lquote\\rquote\\ldblquote\\rdblquote\\bullet\\endash\\emdash x",
         QString(Chr(9)) + Chr(145) + Chr(146) + Chr(147) + Chr(148) + Chr(149) + Chr(150) + Chr(151) + "x"},
        {"ab\\par cd\\pard\\plain\\b\\i\\fs40 ef", "abcdef"},
        {"a{\\*\\generator {nested} text}b", "ab"},
        {"a\r\nb\r\n\\par\r\nc", "abc"},
        {"\\unknown12 x\\fs-5,5.5 y", "xy"},
    };
    for (const Case& c : cases) {
        buf = RtfBuf{};
        ReadRTF(buf, Doc(kArial, ";", QString::fromLatin1(c.body)));
        EXPECT_EQ(buf.Text, c.text) << c.body;
        EXPECT_EQ(buf.StyleStr.size(), buf.Text.size()) << c.body;
    }
}

TEST_F(RtfBufferTest, TextAfterTheLastDelimiterIsDropped) {
    ReadRTF(buf, "{{\\fonttbl" + kArial + "}{\\colortbl;}\\plain ab\\cf0 cd");
    EXPECT_EQ(buf.Text, "ab");
}

TEST_F(RtfBufferTest, FontTableCharsets) {
    const QString fonts = QStringLiteral(
        "{\\f0\\fcharset0 Arial;}{\\f1\\fcharset161 Times New Roman;}{\\f2 Bwhebb;}"
        "{\\f3{\\*\\panose 0}\\fcharset177 Late;}{\\f4\\fcharset177 A\\{b;}");
    ReadRTF(buf, Doc(fonts, ";", "\\f1 a\\f2 b\\f3 c\\f4 d\\f0 e"));
    EXPECT_EQ(buf.Text, "abcde");
    // A charset behind a nested group does not count.
    EXPECT_EQ(Codes(buf.CharsetStr), "161 0 0 177 0");
}

TEST_F(RtfBufferTest, MissingTablesGiveAnEmptyBuffer) {
    ReadRTF(buf, "{\\colortbl;}\\plain abc}");
    EXPECT_EQ(buf.Text, "");
    ReadRTF(buf, "{{\\fonttbl" + kArial + "}\\plain abc}");
    EXPECT_EQ(buf.Text, "");
}

TEST_F(RtfBufferTest, FontBeyondTheTableIsReportedAndKeepsWhatWasRead) {
    DialogSeam::QueueButton(1);
    ReadRTF(buf, Doc(kArial, ";", "ab\\f7 cd"));
    EXPECT_EQ(buf.Text, "ab");
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("modMain.ReadRTF"));
}

TEST_F(RtfBufferTest, SameTextIsNotParsedAgainUntilTheBufferChanges) {
    const QString rtf = Doc(kArial, ";", "abc");
    ReadRTF(buf, rtf);
    buf.Text = "changed";
    ReadRTF(buf, rtf);
    EXPECT_EQ(buf.Text, "changed");
    InsertStyledText(buf, 1, "x", QString(Chr(1)), QString(Chr(0)), " ", QString(Chr(0)));
    EXPECT_EQ(buf.Text, "xchanged");
    ReadRTF(buf, rtf);
    EXPECT_EQ(buf.Text, "abc");
    ReverseBackRuns(buf, false, ProgramStyles());
    ReadRTF(buf, rtf);
    EXPECT_EQ(buf.SourceRtf, rtf);
}

TEST_F(RtfBufferTest, ReverseBackRunsIsAnInvolution) {
    RtfBuf& b = buf;
    b.Text = "ab[cd]ef";
    b.StyleStr = QString(2, Chr(kBase)) + QString(4, Chr(kHebrew)) + QString(2, Chr(kBase));
    b.CodeStr = QString(2, Chr(0)) + Chr(3) + Chr(0) + Chr(0) + Chr(3) + QString(2, Chr(0));
    b.MarkStr = "  B  E  ";
    b.CharsetStr = QString(8, Chr(0));
    const RtfBuf before = b;
    ReverseBackRuns(buf, false, ProgramStyles());
    EXPECT_EQ(b.FlipText, "ab]dc[ef");
    EXPECT_EQ(b.FlipMarkStr, "  E  B  ");
    EXPECT_EQ(b.Text, before.Text);
    ReverseBackRuns(buf, true, ProgramStyles());
    EXPECT_EQ(b.Text, "ab]dc[ef");
    EXPECT_TRUE(b.Reversed);
    ReverseBackRuns(buf, true, ProgramStyles());
    EXPECT_EQ(b.Text, before.Text);
    EXPECT_EQ(b.StyleStr, before.StyleStr);
    EXPECT_EQ(b.CodeStr, before.CodeStr);
    EXPECT_EQ(b.MarkStr, before.MarkStr);
    EXPECT_EQ(b.CharsetStr, before.CharsetStr);
    EXPECT_FALSE(b.Reversed);
}

TEST(RtfColourCodeTest, EncoderAndDecoderAgree) {
    EXPECT_EQ(StampStyleColour(0, 1), 2);
    EXPECT_EQ(StampMarkColour(StampStyleColour(0, 1), 257), 11 + (32 << 16));
    for (int32_t style = 0; style <= 255; style += 17) {
        for (int32_t code : {1, 9, 200, 253, 254, 255, 256 + 3, 511}) {
            const int32_t c = StampMarkColour(StampStyleColour(0xA5C3E7, style), code);
            const int r = c & 255, g = (c >> 8) & 255, bl = (c >> 16) & 255;
            EXPECT_EQ(DecodeColourStyle(r, g, bl), style);
            EXPECT_TRUE(ColourHasMark(r));
            EXPECT_EQ(DecodeColourMark(r, g, bl), code);
            EXPECT_EQ(c & 0xC0C0C0, 0xA5C3E7 & 0xC0C0C0) << "high bits keep the style colour";
        }
    }
}

}  // namespace
