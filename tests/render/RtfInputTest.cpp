// Formatting the selection of a box in a style and typing in backwards and Hebrew
// styles, in offscreen boxes.
#include "RtfTestStyles.h"
#include "media/Sound.h"
#include "platform/Win1252.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RtfBuffer.h"
#include "render/RtfColourCode.h"
#include "render/RtfInput.h"
#include "render/RtfToMarkup.h"
#include "render/RtfWriter.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include "platform/Dialogs.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"

#include <gtest/gtest.h>

namespace {

using namespace rtftest;

int StyleOfColour(int32_t c) { return DecodeColourStyle(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

class RtfInputTest : public testing::Test {
protected:
    KeptStyleTable styles_;
    void SetUp() override {
        MakeRtfStyles();
        MakeEditedLine(parsed, QString(), 20);
        SoundSeam::SetTestMode(true);
        SoundSeam::Clear();
    }
    ParsedEntry parsed;  // the entry whose line the box edits
    RtfBuf buf;          // the boxes are read into it
};

TEST(BwhebbVowelTest, VowelRule) {
    struct Case {
        char c, n;
        char result;
        bool moves;
    } cases[] = {
        {'i', 'd', 'I', true},  {'.', 'r', '>', true},  {'e', 'r', 'e', true},  {'I', 'D', 'I', true},
        {'o', 'l', '{', true},  {'o', 'L', '{', true},  {'o', 'a', 'o', true},  {'{', 'b', 'o', true},
        {'E', '1', 'e', true},  {';', 'g', ':', true},  {'\'', 'n', '"', true}, {'u', '!', 'U', true},
        {'x', 'd', 'x', false}, {',', '?', ',', false}, {'i', 0, 'i', false},
    };
    for (const Case& c : cases) {
        bool moves = false;
        const QChar r = BwhebbVowel(QChar(c.c), c.n ? QChar(c.n) : QChar(), moves);
        EXPECT_EQ(r, QChar(c.result)) << c.c << " before " << c.n;
        EXPECT_EQ(moves, c.moves) << c.c << " before " << c.n;
    }
}

TEST_F(RtfInputTest, SelectionStyleIsStampedIntoTheColour) {
    RichTextBox box;
    VocTextToRtf("hello", nullptr, &box, 0, 0, false, 0, 0, false, ProgramStyles());
    box.setSelStart(1);
    box.setSelLength(3);
    int16_t code = 0;
    SetRtfSelStyle(box, kBold, code, 0, 0, ProgramStyles());
    const int32_t colour = box.SelColor().value();
    EXPECT_EQ(StyleOfColour(colour), kBold);
    EXPECT_EQ(colour & 0xF8F8F8, RgbColor(0x35, 0x67, 0xA9) & 0xF8F8F8);
    EXPECT_EQ(box.SelBold(), true);
    ReadRTF(buf, box.TextRTF());
    EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, false), "h<sty b>ell<sty 0>o");
}

// A style number the open file does not have reads as the base style, also when the
// same colour table was read before with a file that had it (text copied between files).
TEST_F(RtfInputTest, StylesBeyondTheOpenFilesTableReadAsTheBaseStyle) {
    RichTextBox box;
    VocTextToRtf("hello", nullptr, &box, 0, 0, false, 0, 0, false, ProgramStyles());
    box.setSelStart(1);
    box.setSelLength(3);
    int16_t code = 0;
    SetRtfSelStyle(box, kSysCol, code, 0, 0, ProgramStyles());
    const QString rtf = box.TextRTF();
    ReadRTF(buf, rtf);
    EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, false), "h<sty r>ell<sty 0>o");
    styletest::MakeStyles(kSysCol - 1, 0);
    // Read again; the buffer still holds the colour table it decoded for the old styles.
    buf.SourceRtf.clear();
    ReadRTF(buf, rtf);
    EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, false), "hello");
}

TEST_F(RtfInputTest, StyleAndCodeLimits) {
    RichTextBox box;
    struct Case {
        int32_t style;
        int16_t code;
        int32_t colour;
        int16_t codeAfter;
    } cases[] = {
        {0, 0, StampStyleColour(0, 1), 0},
        {300, 0, StampStyleColour(0, 255), 0},
        {kSuper, 0, RgbColor(2, 1, 0), 0},
        {kBase, 256 + 3, RgbColor(2 + 1 + 3 * 8, 0, 4 * 8), 259},
        {kBase, 900, StampMarkColour(StampStyleColour(0, 1), 511), 511},
    };
    for (const Case& c : cases) {
        int16_t code = c.code;
        SetRtfSelStyle(box, c.style, code, 1, 0, ProgramStyles());
        EXPECT_EQ(box.SelColor().value(), c.colour) << c.style << " " << c.code;
        EXPECT_EQ(code, c.codeAfter);
    }
    int16_t mark = 254;
    SetRtfSelStyle(box, kBold, mark, 1, 0, ProgramStyles());
    EXPECT_EQ(box.SelFontName(), "MS Sans Serif");
    EXPECT_EQ(box.SelBold(), false);
    EXPECT_FLOAT_EQ(box.SelFontSize().value(), 12 * 0.8f);
}

TEST_F(RtfInputTest, SuperAndSubscriptSizesAndOffsets) {
    RichTextBox box;
    int16_t code = 0;
    SetRtfSelStyle(box, kSuper, code, 0, 0, ProgramStyles());
    EXPECT_FLOAT_EQ(box.SelFontSize().value(), 8);
    EXPECT_EQ(box.SelCharOffset(), 120);
    SetRtfSelStyle(box, kSub, code, 0, 0, ProgramStyles());
    EXPECT_FLOAT_EQ(box.SelFontSize().value(), 8);
    EXPECT_EQ(box.SelCharOffset(), -48);
    SetRtfSelStyle(box, kBase, code, 0, 0, ProgramStyles());
    EXPECT_FLOAT_EQ(box.SelFontSize().value(), 12);
    EXPECT_EQ(box.SelCharOffset(), 0);
}

TEST_F(RtfInputTest, BackwardsTypingKeepsTheCaretLeftOfTheNewCharacter) {
    styles_[kCodePage].Backwards = true;
    CheckBackStyles(ProgramStyles());
    RichTextBox box;
    VocTextToRtf("wxyz", nullptr, &box, 0, 0, false, 0, 0, false, ProgramStyles());
    box.setSelStart(3);
    for (char key : {'a', 'b'}) {
        int16_t keyAscii = key;
        bool refuse = false;
        int32_t style = kCodePage;
        TypeRtfChar(box, keyAscii, refuse, style, 0, 0, nullptr, kEditedPart, ProgramStyles(), CurrentVocFile().Opts());
        EXPECT_EQ(keyAscii, 0);
        EXPECT_EQ(box.SelStart(), 3);
    }
    EXPECT_EQ(box.Text(), "wxybaz");
}

TEST_F(RtfInputTest, ForwardStylesAreLeftToTheBox) {
    RichTextBox box;
    int16_t keyAscii = 'a';
    bool refuse = false;
    int32_t style = 0;
    TypeRtfChar(box, keyAscii, refuse, style, 0, 0, &buf, kEditedPart, ProgramStyles(), CurrentVocFile().Opts());
    EXPECT_EQ(keyAscii, 'a');
    EXPECT_EQ(style, 1);
}

TEST_F(RtfInputTest, RefusedKeyEmptiesTheBoxWithTheErrorSignal) {
    RichTextBox box;
    VocTextToRtf("abc", nullptr, &box, 0, 0, false, 0, 0, false, ProgramStyles());
    int16_t keyAscii = 'x';
    bool refuse = true;
    int32_t style = 1;
    TypeRtfChar(box, keyAscii, refuse, style, 0, 0, nullptr, kEditedPart, ProgramStyles(), CurrentVocFile().Opts());
    EXPECT_EQ(keyAscii, 0);
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>{1});
}

// Typing with the keyboard into a box whose key handler types through TypeRtfChar.
class TypingBox : public RichTextBox {
public:
    explicit TypingBox(int32_t style) : style_(style) {
        connect(this, &RichTextBox::KeyPress, this, [this](int16_t& keyAscii) {
            bool refuse = false;
            int32_t style = style_;
            TypeRtfChar(*this, keyAscii, refuse, style, 0, 0, &typed_, kEditedPart, ProgramStyles(),
                        CurrentVocFile().Opts());
        });
    }

private:
    int32_t style_;
    RtfBuf typed_;  // the box as the typing reads it back
};

TEST_F(RtfInputTest, TypingHebrewRightToLeftWithTheVowelRule) {
    struct Case {
        const char* keys;
        const char* box;
        const char* markup;
    } cases[] = {
        {"b'", "b'", "<sty h>'b"},
        {"di", "dI", "<sty h>Id"},
        {"lo", "l{", "<sty h>{l"},
        {"$lwm", "mwl$", "<sty h>$lwm"},
    };
    for (const Case& c : cases) {
        TypingBox box(kHebrew);
        box.show();
        VocTextToRtf("<sty h>", nullptr, &box, 0, 0, false, 0, 0, false, ProgramStyles());
        box.setText("");
        QTest::keyClicks(&box, QString::fromLatin1(c.keys));
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.box)) << c.keys;
        EXPECT_EQ(box.SelStart(), 0) << c.keys;
        ReadRTF(buf, box.TextRTF());
        const QString markup = RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, false);
        EXPECT_EQ(markup, QString::fromLatin1(c.markup)) << c.keys;
        // Written back, the box shows the drawn order again.
        RichTextBox shown;
        VocTextToRtf(markup, nullptr, &shown, 0, 0, false, 0, 0, false, ProgramStyles());
        EXPECT_EQ(shown.Text(), QString::fromLatin1(c.box)) << c.keys;
    }
}

TEST_F(RtfInputTest, TypedCharactersTakeTheStyleAtTheCaret) {
    TypingBox box(0);
    box.show();
    VocTextToRtf("a<sty b>b", nullptr, &box, 0, 0, false, 0, 0, false, ProgramStyles());
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, "cd");
    ReadRTF(buf, box.TextRTF());
    EXPECT_EQ(RtfBufToVocText(buf, ProgramStyles(), parsed, kEditedPart, kEditedLine, false), "a<sty b>bcd");
}

TEST_F(RtfInputTest, CharactersWithoutACodeAreRefused) {
    RichTextBox box;
    box.show();
    VocTextToRtf("<sty c-161>", nullptr, &box, 0, 0, false, 0, 0, false, ProgramStyles());
    box.setText("");
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    for (const QChar c : QString::fromUtf8("αש")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
    }
    EXPECT_EQ(box.Text(), QString(Chr(0xE1)));
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>{1});
    // The refused letter is named, set apart from the German text around it.
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QString::fromUtf8("„\u2068ש\u2069“")));
    DialogSeam::Clear();
}

}  // namespace
