// The marks of the take-over of all words in the text source: marked through the
// document directly, a text of several paragraphs reads back through the box's own
// properties with the same colours and selection as if the box had set them, Latin
// and Hebrew code-page text alike.
#include "dict/SourceMarks.h"

#include "platform/richtext/RichTextBox.h"

#include <QImage>
#include <QPixmap>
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

TEST(SourceMarks, HebrewCodePageWordsAreMarkedInOnePassAsTheBoxWould) {
    // Code-page 1255 letters, shown right to left but held in code order: the
    // words take their colours and the selection as the box's own properties
    // would give them, and the codes stay as they were.
    const QString text = QStringLiteral("\xE0\xE1\xE2 \xE3\xE4\r\n\xE5\xE6 \xE7");
    RichTextBox box;
    box.setSelFontName(QStringLiteral("Arial"));
    box.setSelCharset(177);
    box.setSelText(text);
    SourceMarks marks(box);
    EXPECT_TRUE(marks.Direct());
    struct Case {
        int32_t start, length, colour;
    } cases[] = {{4, 2, kGreen}, {8, 2, 0}, {11, 1, kGreen}};
    for (const Case& c : cases) {
        marks.Pass(c.start, c.length);
        marks.Colour(c.start, c.length, c.colour);
    }
    marks.Flush();
    EXPECT_EQ(box.SelStart(), 11);
    EXPECT_EQ(box.SelLength(), 1);
    for (const Case& c : cases) {
        box.setSelStart(c.start);
        box.setSelLength(c.length);
        EXPECT_EQ(box.SelColor().value_or(-2), c.colour) << c.start;
    }
    // The first word and the blanks were not looked up: no colour of a hit.
    for (int32_t at : {0, 3, 10}) {
        box.setSelStart(at);
        box.setSelLength(1);
        EXPECT_NE(box.SelColor().value_or(-2), kGreen) << at;
    }
    EXPECT_EQ(box.Text(), text);

    // Drawn, the box looks as one whose words the box coloured itself.
    RichTextBox byBox;
    byBox.setSelFontName(QStringLiteral("Arial"));
    byBox.setSelCharset(177);
    byBox.setSelText(text);
    for (const Case& c : cases) {
        byBox.setSelStart(c.start);
        byBox.setSelLength(c.length);
        byBox.setSelColor(c.colour);
    }
    byBox.setSelStart(11);
    byBox.setSelLength(1);
    for (RichTextBox* b : {&box, &byBox}) {
        b->resize(240, 80);
        b->show();
    }
    box.setSelStart(11);
    box.setSelLength(1);
    EXPECT_EQ(box.grab().toImage(), byBox.grab().toImage());
}

}  // namespace
