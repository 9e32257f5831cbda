// The marks of the take-over of all words in the text source: marked through the
// document directly, a text of several paragraphs reads back through the box's own
// properties with the same colours and selection as if the box had set them; a box
// holding Hebrew code-page text is marked through its properties.
#include "dict/SourceMarks.h"

#include "platform/richtext/RichTextBox.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kGreen = 192 * 256;

// A box with the text in Times New Roman; the colour of each code read back.
struct Box {
    RichTextBox box;
    explicit Box(const QString& text) {
        box.setSelFontName(QStringLiteral("Times New Roman"));
        box.setSelText(text);
    }
    int32_t ColourAt(int32_t at) {
        box.setSelStart(at);
        box.setSelLength(1);
        return box.SelColor().value_or(-2);
    }
};

TEST(SourceMarks, ColoursAndSelectionLandOnTheWordsAcrossParagraphs) {
    // Box positions count each paragraph break as CR LF.
    const QString text = QStringLiteral("amo amas\r\n\r\namat amamus\r\nvia");
    struct Case {
        const char* word;
        int32_t colour;
    } cases[] = {{"amas", kGreen}, {"amat", 0}, {"amamus", kGreen}, {"via", kGreen}};
    Box b(text);
    SourceMarks marks(b.box);
    ASSERT_TRUE(marks.Direct());
    for (const Case& c : cases) {
        const int32_t at = int32_t(text.indexOf(QString::fromUtf8(c.word)));
        marks.Select(at, int32_t(strlen(c.word)));
        EXPECT_EQ(b.box.SelText(), QString::fromUtf8(c.word));
        EXPECT_EQ(b.box.SelStart(), at);
        marks.Colour(at, int32_t(strlen(c.word)), c.colour);
    }
    // Held back until the flush, then written as the box's own colour.
    EXPECT_NE(b.ColourAt(int32_t(text.indexOf("amas"))), kGreen);
    marks.Flush();
    for (const Case& c : cases) {
        const int32_t at = int32_t(text.indexOf(QString::fromUtf8(c.word)));
        const int32_t len = int32_t(strlen(c.word));
        b.box.setSelStart(at);
        b.box.setSelLength(len);
        EXPECT_EQ(b.box.SelColor().value_or(-2), c.colour) << c.word;
        // Nothing beside a green word in its line took its colour.
        if (c.colour != kGreen) continue;
        const auto inLine = [&](int32_t i) { return i >= 0 && i < text.size() && text[i] != '\r' && text[i] != '\n'; };
        if (inLine(at - 1)) {
            EXPECT_NE(b.ColourAt(at - 1), kGreen) << c.word;
        }
        if (inLine(at + len)) {
            EXPECT_NE(b.ColourAt(at + len), kGreen) << c.word;
        }
    }
    EXPECT_EQ(b.box.Text(), text);
    marks.Select(int32_t(text.size()), 0);
    EXPECT_EQ(b.box.SelStart(), int32_t(text.size()));
}

TEST(SourceMarks, HebrewCodePageTextGoesThroughTheBox) {
    RichTextBox box;
    box.setSelFontName(QStringLiteral("Arial"));
    box.setSelCharset(177);
    box.setSelText(QStringLiteral("\xE0\xE1\xE2 \xE3\xE4"));
    SourceMarks marks(box);
    EXPECT_FALSE(marks.Direct());
    marks.Colour(4, 2, kGreen);
    box.setSelStart(4);
    box.setSelLength(2);
    EXPECT_EQ(box.SelColor().value_or(-2), kGreen);
}

}  // namespace
