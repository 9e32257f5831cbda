// The acceptance test of the colour identity code: entry markup written into a
// rich-text box, read back from the box's RTF and turned into markup again comes
// back unchanged; the box's RTF reads to the same buffer as the writer's.
#include "RtfTestStyles.h"
#include "platform/Win1252.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RtfBuffer.h"
#include "render/RtfToMarkup.h"
#include "render/RtfWriter.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <climits>
#include <gtest/gtest.h>

namespace {

using namespace rtftest;

struct Snapshot {
    QString text, styles, codes, marks, charsets;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Parse(RtfBuf& b, const QString& rtf) {
    b.SourceRtf.clear();
    ReadRTF(b, rtf);
    return {b.Text, b.StyleStr, b.CodeStr, b.MarkStr, b.CharsetStr};
}

const QString kEntries[] = {
    QStringLiteral("abc"),
    QStringLiteral("a<lt>b<gt>c & {x} \\y"),
    QStringLiteral("x<sty b>bold<sty 0>y"),
    QStringLiteral("<sty h>b'r'a;$iyt"),
    QStringLiteral("ab<sty h>$:lom<sty 0>cd"),
    QStringLiteral("<sty c-161>") + Chr(0xE1) + Chr(0xE2) + Chr(0xE3) + " " + Chr(0xE4),
    QStringLiteral("<sty c-177>") + Chr(0xF9) + Chr(0xC8) + Chr(0xD1) + Chr(0xEC) + Chr(0xE5) + Chr(0xC9) + Chr(0xED),
    QStringLiteral("a<gap12>xy</gap>b<gap13></gap>"),
    QStringLiteral("<sty h>a<gap10>bc</gap>d<sty 0>e"),
    QStringLiteral("abc<srt>def</med>"),
    QStringLiteral("H<sty u>2<sty 0>O<sty s>3"),
    QStringLiteral("<sty g>abg<sty c-161>") + Chr(0xE1) + QStringLiteral("<srt>") + Chr(0xE2),
    QStringLiteral("<gap11><sty b>x<lt></gap><sty c-177>") + Chr(0xE0) + QStringLiteral("</med>"),
    QStringLiteral("<gap12><sty h>b</gap>yt"),
    QStringLiteral("x <gap12><gap13><sty h>b</gap>y</gap>t"),
    QStringLiteral("tab") + Chr(9) + "euro" + Chr(0x80) + "e" + Chr(0xE9),
};

class RtfRoundTripTest : public testing::Test {
protected:
    void SetUp() override { MakeRtfStyles(); }
    KeptStyleTable styles_;
    RtfBuf buf;          // the buffer the boxes are read into
    ParsedEntry parsed;  // the entry whose line the box edits
};

TEST_F(RtfRoundTripTest, MarkupThroughTheBoxComesBackUnchanged) {
    RichTextBox box;
    for (const QString& markup : kEntries) {
        MakeEditedLine(parsed, markup, 20);
        VocTextToRtf(markup, nullptr, &box, 0, 0, false, 0, 0, false, ProgramStyles());
        const QString rtf = box.TextRTF();
        QString sep;
        EXPECT_TRUE(Parse(buf, rtf) == Parse(buf, MarkupToRtf(markup, 0, 0, false, 0, false, sep, ProgramStyles())))
            << markup.toStdString();
        Parse(buf, rtf);
        GapRepairs repairs;
        EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, false, &repairs), markup)
            << rtf.toStdString();
        EXPECT_FALSE(repairs.completed) << markup.toStdString();
        EXPECT_EQ(repairs.renumbered, 0) << markup.toStdString();
    }
}

TEST_F(RtfRoundTripTest, CanonicalForms) {
    RichTextBox box;
    struct Case {
        QString markup, canonical;
        bool dropLoneBlank;
    } cases[] = {
        {"<sty 0>abc", "abc", false}, {"<sty b><sty h>x", "<sty h>x", false}, {"", " ", false}, {"", "", true},
        {"<sty zz>x", "x", false},
    };
    for (const Case& c : cases) {
        MakeEditedLine(parsed, c.markup, 20);
        VocTextToRtf(c.markup, nullptr, &box, 0, 0, false, 0, 0, false, ProgramStyles());
        Parse(buf, box.TextRTF());
        EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, c.dropLoneBlank), c.canonical)
            << c.markup.toStdString();
    }
}

TEST_F(RtfRoundTripTest, CopyAndPasteBetweenTwoBoxesKeepsStylesAndMarks) {
    RichTextBox from, to;
    for (const QString& markup : kEntries) {
        MakeEditedLine(parsed, markup, 20);
        VocTextToRtf(markup, nullptr, &from, 0, 0, false, 0, 0, false, ProgramStyles());
        to.setTextRTF(QString());
        from.selectAll();
        from.copy();
        to.paste();
        Parse(buf, to.TextRTF());
        EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, false), markup)
            << markup.toStdString();
    }
}

TEST_F(RtfRoundTripTest, PastedPartKeepsItsColours) {
    RichTextBox from, to;
    const QString markup = QStringLiteral("ab<sty b>cd<gap3>ef</gap>");
    MakeEditedLine(parsed, markup, 20);
    VocTextToRtf(markup, nullptr, &from, 0, 0, false, 0, 0, false, ProgramStyles());
    VocTextToRtf("xy", nullptr, &to, 0, 0, false, 0, 0, false, ProgramStyles());
    from.setSelStart(3);
    from.setSelLength(5);  // "d[ef]"
    from.copy();
    to.setSelStart(1);
    to.paste();
    Parse(buf, to.TextRTF());
    EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, false),
              "x<sty b>d<gap3>ef</gap><sty 0>y");
}

// A right-to-left code-page run of a Backwards style: the box shows it in reading
// order (as the layout draws it), while its codes, their order and its RTF stay
// those of the program (drawn order). Typing and selecting inside it work on the codes.
class BackwardsCodePageTest : public RtfRoundTripTest {
protected:
    void SetUp() override {
        RtfRoundTripTest::SetUp();
        styles_[kCodePage].Backwards = true;
        CheckBackStyles(ProgramStyles());
    }
    void TearDown() override {
        styles_[kCodePage].Backwards = false;
        CheckBackStyles(ProgramStyles());
    }
};

TEST_F(BackwardsCodePageTest, RunKeepsItsCodesAndShowsInReadingOrder) {
    // "bara" with its points, reading order: bet dagesh qamats, resh qamats, alef.
    const QString reading = QString(Chr(0xE1)) + Chr(0xCC) + Chr(0xC8) + Chr(0xF8) + Chr(0xC8) + Chr(0xE0);
    QString drawn = reading;
    std::reverse(drawn.begin(), drawn.end());
    const QString markup = "ab<sty c-177>" + reading + "<sty 0>cd";
    RichTextBox box;
    MakeEditedLine(parsed, markup, 20);
    VocTextToRtf(markup, nullptr, &box, 0, 0, false, 0, 0, false, ProgramStyles());
    EXPECT_EQ(box.Text(), "ab" + drawn + "cd");
    // What the platform shows: the run in Unicode reading order, each point behind its letter.
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8("abבּ\u05B8ר\u05B8אcd"));
    const QString rtf = box.TextRTF();
    QString sep;
    EXPECT_TRUE(Parse(buf, rtf) == Parse(buf, MarkupToRtf(markup, 0, 0, false, 0, false, sep, ProgramStyles())))
        << rtf.toStdString();
    Parse(buf, rtf);
    EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, false), markup);
    // Positions count codes as the program holds them.
    box.setSelStart(3);
    box.setSelLength(2);
    EXPECT_EQ(box.SelText(), drawn.mid(1, 2));
    EXPECT_EQ(box.SelStart(), 3);
    EXPECT_EQ(box.SelLength(), 2);
    box.setSelText(QString(Chr(0xE2)));  // a gimel in place of the two codes
    EXPECT_EQ(box.Text(), "ab" + drawn.left(1) + Chr(0xE2) + drawn.mid(3) + "cd");
    EXPECT_EQ(box.SelStart(), 4);
    // Turned into a forward style, the run shows its codes as they are.
    box.setSelStart(0);
    box.setSelLength(int32_t(box.Text().size()));
    const QString before = box.Text();
    styles_[kCodePage].Backwards = false;
    box.setSelColor(box.SelColor().value_or(0) ^ 0);  // re-applies the colour: the box looks again
    EXPECT_EQ(box.Text(), before);
}

TEST_F(BackwardsCodePageTest, TheRunIsPaintedInTheOrderTheLayoutDraws) {
    // Lamed (with its tall stem) then alef in drawn order: lamed stands left.
    const QString reading = QString(Chr(0xE0)) + Chr(0xEC);
    const QString markup = "<sty c-177>" + reading;
    RichTextBox box;
    box.resize(300, 120);
    MakeEditedLine(parsed, markup, 20);
    VocTextToRtf(markup, nullptr, &box, 0, 0, false, 0, 0, false, ProgramStyles());
    box.selectAll();
    box.setSelFontSize(48);
    box.setSelStart(0);
    const QImage image = box.viewport()->grab().toImage();
    int left = INT_MAX, right = -1, top = INT_MAX, topX = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 100) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            if (y < top) {
                top = y;
                topX = x;
            }
        }
    ASSERT_GE(right, 0) << "nothing drawn";
    EXPECT_LT(topX, (left + right) / 2) << "the lamed's stem belongs on the left";
}

}  // namespace
