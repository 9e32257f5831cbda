// Plain text files: UTF-8 (with or without its mark) is recognised before the
// Windows-1252 table is used; and a text medium shows in the box as written.
#include "platform/TextDecode.h"
#include "platform/richtext/RichTextBox.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(TextDecodeTest, Utf8AndItsMarkComeBeforeTheCodePage) {
    const QString mixed = QString::fromUtf8("Grüße – ΛΟΓΟΣ, שָׁלוֹם");
    const struct {
        const char* name;
        QByteArray bytes;
        QString want;
    } cases[] = {
        {"UTF-8", mixed.toUtf8(), mixed},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + mixed.toUtf8(), mixed},
        {"mark alone", QByteArray("\xEF\xBB\xBF"), QString()},
        {"ASCII", QByteArray("plain text"), QStringLiteral("plain text")},
        {"Windows-1252",
         QByteArray("Gr\xFC\xDF"
                    "e \x96 \x80"),
         QString::fromUtf8("Grüße – €")},
        // One byte that cannot stand in UTF-8 makes the whole file Windows-1252.
        {"UTF-8 then a stray byte", QString::fromUtf8("für ").toUtf8() + "\xE4", QString::fromUtf8("fÃ¼r ä")},
        {"cut sequence at the end", QByteArray("ab\xC3"), QString::fromUtf8("abÃ")},
        {"overlong form", QByteArray("\xC0\xAF"), QString::fromUtf8("À¯")},
        {"surrogate", QByteArray("\xED\xA0\x80"), QString::fromUtf8("í") + QChar(0xA0) + QChar(0x20AC)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeTextFile(c.bytes), c.want);
    }
    EXPECT_FALSE(IsWellFormedUtf8(QByteArray("\xF5\x80\x80\x80")));
    EXPECT_TRUE(IsWellFormedUtf8(QString(QChar(0xD83D)).append(QChar(0xDE00)).toUtf8()));
}

// A file is UTF-8 or Windows-1252 by what most of its lines hold; a line that does
// not fit a UTF-8 file is read through the table and named, whatever its line end.
TEST(TextDecodeTest, EachLineIsKeptAndTheOddOnesNamed) {
    const QByteArray bar = QString::fromUtf8("Bär").toUtf8(), strasse = QString::fromUtf8("Straße").toUtf8();
    const struct {
        const char* name;
        QByteArray bytes;
        const char* want;  // UTF-8
        bool utf8;
        std::vector<int64_t> odd;
        std::vector<int64_t> utf8Lines = {};  // UTF-8 lines of a Latin-1 file
    } cases[] = {
        {"UTF-8, one Latin-1 line", bar + "\r\nK\xE4se\r\n" + strasse, "Bär\r\nKäse\r\nStraße", true, {2}},
        {"with the mark, LF ends",
         "\xEF\xBB\xBF"
         "a\nK\xE4se\n" +
             bar + "\n",
         "a\nKäse\nBär\n",
         true,
         {2}},
        {"CR ends, two odd lines",
         bar + "\rK\xE4se\r\xDF\r" + strasse + "\r" + bar,
         "Bär\rKäse\rß\rStraße\rBär",
         true,
         {2, 3}},
        {"mostly Latin-1, one UTF-8 line", "K\xE4se\r\n\xDF\r\n" + bar, "Käse\r\nß\r\nBär", false, {}, {3}},
        {"mostly Latin-1, UTF-8 lines",
         bar + "\n\xDF\n" + strasse + "\nK\xE4se\n\xDF",
         "Bär\nß\nStraße\nKäse\nß",
         false,
         {},
         {1, 3}},
        {"a tie is UTF-8", "K\xE4se\n" + bar, "Käse\nBär", true, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedText d = DecodeTextLines(c.bytes);
        EXPECT_EQ(d.text, QString::fromUtf8(c.want));
        EXPECT_EQ(d.utf8, c.utf8);
        EXPECT_EQ(d.oddLines, c.odd);
        EXPECT_EQ(d.utf8Lines, c.utf8Lines);
    }
}

// "Unicode text" as word processors save it: UTF-16 with its mark, either byte
// order, or without the mark, known by the zero bytes on one side of its pairs (a
// Hebrew list has them in its tabs and line ends alone); a last odd byte shows as
// the replacement character, which no font stores.
TEST(TextDecodeTest, Utf16IsReadByItsMarkOrItsZeroBytes) {
    for (const char* utf8 : {"ursus\tBär\r\nὥρα\tStunde", "שָׁלוֹם\tFriede\r\nבַּיִת\tHaus\r\n"}) {
        const QString text = QString::fromUtf8(utf8);
        QByteArray little, big;
        for (const QChar c : text) {
            little += char(c.unicode() & 0xFF);
            little += char(c.unicode() >> 8);
            big += char(c.unicode() >> 8);
            big += char(c.unicode() & 0xFF);
        }
        for (const QByteArray& bytes : {"\xFF\xFE" + little, "\xFE\xFF" + big, little, big}) {
            const DecodedText d = DecodeTextLines(bytes);
            EXPECT_EQ(d.text, text) << utf8;
            EXPECT_TRUE(d.utf16);
            EXPECT_TRUE(d.oddLines.empty());
        }
        EXPECT_EQ(DecodeTextLines("\xFF\xFE" + little + 'x').text, text + QChar(0xFFFD));
    }
    // Zero bytes on both sides, or one in a long text, make no UTF-16.
    QByteArray program(
        "\x7F"
        "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
        20);
    QByteArray oneZero = QByteArray(100, 'a');
    oneZero[51] = '\0';
    for (const QByteArray& bytes : {program, oneZero}) EXPECT_FALSE(DecodeTextLines(bytes).utf16);
}

TEST(TextDecodeTest, ATextMediumInUtf8ShowsAsWritten) {
    QTemporaryDir dir;
    const QString text = QString::fromUtf8("Abkürzungen: m. = maskulin, ἀγαθός");
    for (const QByteArray& bytes : {text.toUtf8(), QByteArray("\xEF\xBB\xBF") + text.toUtf8()}) {
        QFile f(dir.filePath("text.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        RichTextBox box;
        ASSERT_TRUE(box.LoadFile(dir.filePath("text.txt"), 1));
        EXPECT_EQ(box.toPlainText(), text);
    }
}
