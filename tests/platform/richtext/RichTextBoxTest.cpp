// The rich-text box: exact colours and run attributes through its RTF, code-page
// runs, positions that count paragraph breaks as CR LF, Null for mixed
// selections, files, and the reader's behaviour on broken RTF.
#include "media/Sound.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "platform/fonts/FontSpec.h"
#include "platform/fonts/ShowText.h"
#include "platform/fonts/TypedCodes.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

TEST(RichTextBoxTest, EveryColourAndAttributeSurvivesTextRtf) {
    RichTextBox box;
    const int32_t colours[] = {0, 1, 2, 0x010101, 0x07FF07, 0xF8F8F8, 0xFFFFFF, 0x3FA5C7, 0x123456};
    box.setTextRTF(QString());
    for (const int32_t c : colours) {
        box.setSelColor(c);
        box.setSelFontName("Times New Roman");
        box.setSelFontSize(c % 2 ? 9 : 14);
        box.setSelBold(c % 3 == 0);
        box.setSelItalic(c % 5 == 0);
        box.setSelUnderline(c % 7 == 0);
        box.setSelStrikeThru(c % 11 == 0);
        box.setSelCharOffset(c % 2 ? 60 : -40);
        box.setSelText("x");
    }
    RichTextBox copy;
    copy.setTextRTF(box.TextRTF());
    ASSERT_EQ(copy.Text(), QString(std::size(colours), QLatin1Char('x')));
    for (int i = 0; i < int(std::size(colours)); ++i) {
        const int32_t c = colours[i];
        copy.setSelStart(i);
        copy.setSelLength(1);
        EXPECT_EQ(copy.SelColor(), c) << i;
        EXPECT_EQ(copy.SelFontName(), "Times New Roman");
        EXPECT_EQ(copy.SelFontSize(), c % 2 ? 9.0f : 14.0f) << i;
        EXPECT_EQ(copy.SelBold(), c % 3 == 0) << i;
        EXPECT_EQ(copy.SelItalic(), c % 5 == 0) << i;
        EXPECT_EQ(copy.SelUnderline(), c % 7 == 0) << i;
        EXPECT_EQ(copy.SelStrikeThru(), c % 11 == 0) << i;
        EXPECT_EQ(copy.SelCharOffset(), c % 2 ? 60 : -40) << i;
    }
    EXPECT_EQ(copy.TextRTF(), box.TextRTF());
}

TEST(RichTextBoxTest, CodePageRunsShowUnicodeAndHoldTheirBytes) {
    RichTextBox box;
    box.setTextRTF(
        "{\\rtf1{\\fonttbl{\\f0\\fcharset161 Arial;}{\\f1\\fcharset177 Arial;}{\\f2 Bwhebb;}}"
        "{\\colortbl;}\\f0 \\'e1\\'e2\\f1\\'f9\\'c8\\f2 b'}");
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8("αβש\u05B8b'"));
    EXPECT_EQ(box.Text(), QString(Chr(0xE1)) + Chr(0xE2) + Chr(0xF9) + Chr(0xC8) + "b'");
    const QString rtf = box.TextRTF();
    EXPECT_TRUE(rtf.contains("\\'e1\\'e2")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\'f9\\'c8")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\fcharset161 Arial;")) << rtf.toStdString();
    // SelText reads codes too, and writes them in the face at the caret.
    box.setSelStart(0);
    box.setSelLength(2);
    EXPECT_EQ(box.SelText(), QString(Chr(0xE1)) + Chr(0xE2));
    box.setSelText(QString(Chr(0xE3)));
    EXPECT_EQ(box.toPlainText().left(1), QString::fromUtf8("γ"));
}

TEST(RichTextBoxTest, PastedPlainTextTakesTheCodesOfTheFontAtTheCaret) {
    const struct {
        const char* font;
        QString pasted, codes;
    } cases[] = {
        // Pointed Hebrew: a letter with dagesh or shin dot is one code, the box holds drawn order.
        {"Bwhebb", QString::fromUtf8("בְּרֵאשִׁית"), "tyviareB."},
        {"Bwgrkl", QString::fromUtf8("λόγος"), "lo,goj"},
        {"Bwgrkl", QString::fromUtf8("ἀρχῇ"), "avrch/|"},
        // Codes typed on a Latin keyboard stay as they are.
        {"Bwhebb", "B.reaivyt", "B.reaivyt"},
        {"Times New Roman", QString::fromUtf8("Grüße"), QString::fromUtf8("Grüße")},
    };
    for (const auto& c : cases) {
        RichTextBox box;
        box.setSelFontName(c.font);
        auto* data = new QMimeData;
        data->setText(c.pasted);
        QApplication::clipboard()->setMimeData(data);
        box.paste();
        EXPECT_EQ(box.Text(), c.codes) << c.font << " " << c.pasted.toStdString();
    }
}

// A letter typed on a Greek or Hebrew keyboard becomes the code of the font at the
// caret, in a rich-text box and in an editable plain control; one the font has no
// code for is refused with the error signal and stores nothing.
TEST(RichTextBoxTest, TypedLettersBecomeTheCodesOfTheFontAtTheCaret) {
    SoundSeam::SetTestMode(true);
    const QChar alpha(0x03B1), bet(0x05D1);
    const struct Case {
        const char* font;
        int charset;
        QChar typed;
        int code;  // -1: refused
    } cases[] = {
        {"bwgrkl", 0, alpha, 'a'},   {"sgreek", 0, alpha, 'a'}, {"greek", 0, alpha, 'a'},
        {"bwhebb", 0, bet, 'b'},     {"shebrew", 0, bet, 'b'},  {"shalom old style", 0, bet, 'b'},
        {"bwgrkl", 0, bet, -1},      {"shebrew", 0, alpha, -1}, {"Arial", 161, alpha, 0xE1},
        {"Arial", 177, bet, 0xE1},   {"Arial", 177, alpha, -1}, {"davidy", 0, bet, 0xE1},
        {"sgfixed", 0, alpha, 0xE1}, {"Arial", 0, alpha, -1},   {"bwgrkl", 0, QChar('q'), 'q'},
    };
    // The signals sounded, as a standard vector: Qt compares two empty lists through
    // memcmp with a null pointer, which the sanitizer refuses.
    auto played = [] {
        const QList<int16_t> p = SoundSeam::Played();
        return std::vector<int16_t>(p.begin(), p.end());
    };
    auto type = [](QWidget* w, QChar ch) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + std::to_string(c.charset) + " U+" +
                     QString::number(c.typed.unicode(), 16).toStdString());
        const QString want = c.code < 0 ? QString() : QString(Chr(c.code));
        RichTextBox box;
        box.setSelFontName(c.font);
        box.setSelCharset(int16_t(c.charset));
        SoundSeam::Clear();
        DialogSeam::Clear();
        if (c.code < 0) DialogSeam::QueueButton(vbOK);
        type(&box, c.typed);
        EXPECT_EQ(box.Text(), want);
        // A refused letter is named in a message (a right-to-left one isolated
        // inside its quotes).
        if (c.code < 0) {
            ASSERT_EQ(DialogSeam::Shown().size(), 1);
            EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(NamedCharacters(QString(c.typed))));
            EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(c.typed));
        } else {
            EXPECT_TRUE(DialogSeam::Shown().isEmpty());
        }
        DialogSeam::Clear();
        const std::vector<int16_t> wantSignal = c.code < 0 ? std::vector<int16_t>{1} : std::vector<int16_t>{};
        EXPECT_EQ(played(), wantSignal);
        FontSpec font;
        font.Name = c.font;
        font.Charset = c.charset;
        for (QWidget* plain : std::initializer_list<QWidget*>{new QLineEdit, new QPlainTextEdit}) {
            std::unique_ptr<QWidget> owner(plain);
            ShowText(plain, font, "");
            SoundSeam::Clear();
            type(plain, c.typed);
            EXPECT_EQ(ShownCodes(plain), want) << plain->metaObject()->className();
            EXPECT_EQ(played(), wantSignal);
        }
    }
    // A vowel with its accent from a dead key becomes the letter and its accent code.
    for (const char* font : {"bwgrkl", "sgreek"}) {
        RichTextBox box;
        box.setSelFontName(font);
        type(&box, QChar(0x03CC));
        EXPECT_EQ(box.Text(), QString(font) == "bwgrkl" ? "o," : "o/") << font;
        QLineEdit edit;
        FontSpec shownFont;
        shownFont.Name = font;
        ShowText(&edit, shownFont, "");
        type(&edit, QChar(0x03CC));
        EXPECT_EQ(ShownCodes(&edit), QString(font) == "bwgrkl" ? "o," : "o/") << font;
    }
    SoundSeam::SetTestMode(false);
}

// A box the learner empties, by whichever way, keeps the font of what it held: the
// next Hebrew letter is taken as the font's code, not refused as a letter the
// program's default font lacks.
TEST(RichTextBoxTest, AnEmptiedBoxKeepsTheFontOfWhatItHeld) {
    auto key = [](QWidget* w, int k, Qt::KeyboardModifiers m, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, k, m, text);
        QApplication::sendEvent(w, &press);
    };
    const struct {
        const char* way;
        std::function<void(RichTextBox&)> empty;
    } ways[] = {
        {"Backspace", [&](RichTextBox& b) { key(&b, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")); }},
        {"Delete", [&](RichTextBox& b) { key(&b, Qt::Key_Delete, Qt::NoModifier, QString()); }},
        {"Ctrl+X", [&](RichTextBox& b) { key(&b, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18")); }},
        {"cut from a menu", [](RichTextBox& b) { b.setSelText(QString()); }},
    };
    const QChar bet(0x05D1);
    for (const char* font : {"bwhebb", "bwgrkl"}) {
        for (const auto& w : ways) {
            SCOPED_TRACE(std::string(font) + ", " + w.way);
            RichTextBox box;
            // loaded as the editor loads a stored line: its font on its run only
            box.setTextRTF(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 %1;}}\\f1 ab}").arg(font));
            ASSERT_EQ(box.Text(), QStringLiteral("ab"));
            box.selectAll();
            w.empty(box);
            ASSERT_TRUE(box.Text().isEmpty()) << box.Text().toStdString();
            DialogSeam::Clear();
            DialogSeam::QueueButton(vbOK);
            key(&box, Qt::Key_unknown, Qt::NoModifier, QString(QString(font) == "bwhebb" ? bet : QChar(0x03B1)));
            EXPECT_EQ(box.Text(), QString(QString(font) == "bwhebb" ? "b" : "a"));
            EXPECT_TRUE(DialogSeam::Shown().isEmpty());
            DialogSeam::Clear();
        }
    }
}

// Accented Greek letters come from dead keys, which the platform's compose step
// hands to the box as committed text, not as key presses: they become the font's
// codes as typed letters do, after what the box holds; a letter the font lacks is
// refused.
TEST(RichTextBoxTest, TextCommittedByDeadKeysBecomesTheCodesOfTheFont) {
    const struct {
        const char* font;
        const char* commits;  // the letters committed one after the other, "|" between
        const char* codes;
    } cases[] = {
        {"bwgrkl", "λ|ό|γ|ο|ς", "lo,goj"}, {"bwgrkl", "ἀ|ρ|χ|ῇ", "avrch/|"}, {"bwgrkl", "ἡ|μ|έ|ρ|ᾳ", "h`me,ra|"},
        {"bwgrkl", "ἄ|ν", "a;n"},          {"bwgrkl", "λ|ש", "l"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + c.commits);
        RichTextBox box;
        box.setSelFontName(c.font);
        DialogSeam::Clear();
        for (const QString& commit : QString::fromUtf8(c.commits).split(QLatin1Char('|'))) {
            QInputMethodEvent e;
            e.setCommitString(commit);
            QApplication::sendEvent(&box, &e);
        }
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.codes));
        EXPECT_EQ(DialogSeam::Shown().size(), QString::fromUtf8(c.commits).contains(QChar(0x05E9)) ? 1 : 0);
        DialogSeam::Clear();
    }
}

// Ctrl+Shift+Right and Left in Hebrew and Greek glyph-font text take whole words:
// their points and accents are punctuation codes, where the platform's word rule
// would stop inside a word.
TEST(RichTextBoxTest, WordKeysTakeWholeGlyphFontWords) {
    const struct {
        const char* font;
        const char* codes;  // two words
        const char* first;  // the first word with the blank after it
    } cases[] = {
        {"Bwhebb", "r'B' ~yhi{la/", "r'B' "},
        {"Bwgrkl", "le,gei a;nqrwpoj", "le,gei "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        RichTextBox box;
        box.setSelFontName(c.font);
        box.setSelText(QString::fromLatin1(c.codes));
        QTextCursor start = box.textCursor();
        start.setPosition(0);
        box.setTextCursor(start);
        QTest::keyClick(&box, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(box.SelText(), QString::fromLatin1(c.first));
        QTest::keyClick(&box, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(box.SelText(), QString::fromLatin1(c.codes));
        QTest::keyClick(&box, Qt::Key_Left, Qt::ControlModifier);
        EXPECT_EQ(box.SelStart(), int(qstrlen(c.first)));
    }
}

TEST(RichTextBoxTest, UnicodeEscapes) {
    RichTextBox box;
    box.setTextRTF("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;}\\uc1\\u945?\\u-1488?x\\uc0\\u946 y}");
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8("α\uFA30xβy"));
    // A character the run's code page lacks is written as \uN, its code is "?".
    EXPECT_EQ(box.Text(), "??x?y");
    EXPECT_TRUE(box.TextRTF().contains("\\u945?\\u-1488?x\\u946?y"));
}

TEST(RichTextBoxTest, PositionsCountParagraphBreaksAsCrLf) {
    RichTextBox box;
    box.setText("ab\r\ncd\r\n\r\nef");
    EXPECT_EQ(box.Text(), "ab\r\ncd\r\n\r\nef");
    EXPECT_EQ(box.document()->blockCount(), 4);
    box.setSelStart(4);
    box.setSelLength(7);
    EXPECT_EQ(box.SelText(), "cd\r\n\r\ne");
    EXPECT_EQ(box.SelStart(), 4);
    EXPECT_EQ(box.SelLength(), 7);
    box.setSelLength(3);  // ends between CR and LF: at the end of the line
    EXPECT_EQ(box.SelText(), "cd");
    box.setSelStart(100);
    EXPECT_EQ(box.SelStart(), 12);
    box.setSelStart(1);
    box.setSelText("X\r\nY");
    EXPECT_EQ(box.Text(), "aX\r\nYb\r\ncd\r\n\r\nef");
    EXPECT_EQ(box.SelStart(), 5);
}

TEST(RichTextBoxTest, MixedSelectionReadsAsNull) {
    RichTextBox box;
    box.setTextRTF(
        "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}{\\colortbl;\\red1\\green2\\blue3;}"
        "\\f0\\fs20\\b\\cf1 ab\\plain\\f1\\fs20 cd\\par\\qc ef}");
    box.setSelStart(0);
    box.setSelLength(2);
    EXPECT_EQ(box.SelBold(), true);
    EXPECT_EQ(box.SelColor(), 1 + 2 * 256 + 3 * 65536);
    EXPECT_EQ(box.SelAlignment(), 0);
    box.setSelLength(4);
    EXPECT_EQ(box.SelBold(), std::nullopt);
    EXPECT_EQ(box.SelColor(), std::nullopt);
    EXPECT_EQ(box.SelFontName(), std::nullopt);
    EXPECT_EQ(box.SelFontSize(), 10.0f);
    box.setSelLength(7);
    EXPECT_EQ(box.SelAlignment(), std::nullopt);
    box.setSelStart(6);
    EXPECT_EQ(box.SelAlignment(), 2);
    box.setSelBullet(true);
    EXPECT_EQ(box.SelBullet(), true);
    box.setSelBullet(false);
    EXPECT_EQ(box.SelBullet(), false);
}

TEST(RichTextBoxTest, LoadAndSaveFiles) {
    QTemporaryDir dir;
    RichTextBox box;
    box.setTextRTF("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red9\\green8\\blue7;}\\cf1 a\\'e9\\par b}");
    const QString rtfPath = dir.filePath("t.rtf"), txtPath = dir.filePath("t.txt");
    ASSERT_TRUE(box.SaveFile(rtfPath));
    ASSERT_TRUE(box.SaveFile(txtPath, 1));
    RichTextBox back;
    ASSERT_TRUE(back.LoadFile(rtfPath));
    EXPECT_EQ(back.TextRTF(), box.TextRTF());
    ASSERT_TRUE(back.LoadFile(txtPath, 1));
    EXPECT_EQ(back.Text(), QString("a") + Chr(0xE9) + "\r\nb");
    EXPECT_FALSE(back.LoadFile(dir.filePath("missing.rtf")));
    EXPECT_EQ(back.Text(), QString("a") + Chr(0xE9) + "\r\nb");
}

TEST(RtfDocumentTest, BrokenInputIsReadWithoutFault) {
    const QString cases[] = {
        "{",
        "}",
        "\\",
        "{\\",
        "{\\'",
        "{\\'4",
        "\\u",
        "\\u-",
        "{\\u99999999999999999 x}",
        "{\\fs99999999999 x}",
        "{\\fonttbl{\\f0 A",
        "{\\colortbl\\red999;",
        "}}}}{{{x",
        QString(20000, QLatin1Char('{')) + "deep",
        QString(5000, QLatin1Char('}')),
        "{\\*\\x{\\*\\y}}z}",
        "{\\f-5 \\cf-3 \\'zz a}",
        "plain text\r\nline two",
        "{\\rtf1 \\uc99999 \\u65 abc}",
    };
    for (const QString& rtf : cases) {
        const RtfDocument doc = ParseRtfDocument(rtf);
        EXPECT_FALSE(doc.paragraphs.empty()) << rtf.left(40).toStdString();
        // What is written reads back to the same document.
        const QString written = WriteRtfDocument(doc);
        EXPECT_EQ(WriteRtfDocument(ParseRtfDocument(written)), written) << rtf.left(40).toStdString();
    }
    EXPECT_EQ(ParseRtfDocument(QString(20000, QLatin1Char('{')) + "deep").paragraphs[0].runs.size(), 0u);
    EXPECT_EQ(ParseRtfDocument("plain text\r\nline two").paragraphs.size(), 2u);
}

}  // namespace

// Marks typed one by one after their letter (keys of combining marks, an input
// method sending them apart) store the codes the same letter gets when it is pasted
// or typed as one character: a Greek breathing with an accent is one code of the
// font; kept apart they were drawn over each other and graded unlike the solution.
TEST(RichTextBoxTest, MarksTypedApartStoreTheCodesOfTheWholeLetter) {
    const struct Case {
        const char* font;
        const char* typed;  // UTF-8, sent one character per key
        const char* whole;  // the same letters as one pasted text
    } cases[] = {
        {"bwgrkl", "\u03C9\u0314\u0301\u03C1\u03B1", "\u1F65\u03C1\u03B1"},  // breathing, then accent
        {"bwgrkl", "\u03C9\u0301\u0314\u03C1\u03B1", "\u1F65\u03C1\u03B1"},  // accent, then breathing
        {"bwgrkl", "\u1F61\u0301\u03C1\u03B1", "\u1F65\u03C1\u03B1"},        // accent onto a breathing letter
        {"sgreek", "\u03C9\u0314\u0301\u03C1\u03B1", "\u1F65\u03C1\u03B1"},
        {"bwgrkl", "\u03B1\u0313\u0342", "\u1F06"},  // smooth breathing and circumflex
        {"bwgrkl", "\u03BB\u03BF\u0301\u03B3\u03BF\u03C2", "\u03BB\u03CC\u03B3\u03BF\u03C2"},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(std::string(c.font) + " " + c.typed);
        RichTextBox box;
        box.setSelFontName(c.font);
        box.setFocus();
        for (QChar ch : typed) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(&box, &press);
        }
        const UnicodeCodes whole = CodesForText(FontSpec{c.font, 0}, QString::fromUtf8(c.whole));
        ASSERT_TRUE(whole.ok());
        EXPECT_EQ(box.Text(), whole.codes);
        // The caret stands after the letter: the next key follows it.
        QKeyEvent next(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u03BD"));
        QApplication::sendEvent(&box, &next);
        EXPECT_EQ(box.Text(), whole.codes + CodesForText(FontSpec{c.font, 0}, QStringLiteral("\u03BD")).codes);
    }
}
