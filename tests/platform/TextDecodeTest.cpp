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
        {"Windows-1252", QByteArray("Gr\xFC\xDF" "e \x96 \x80"), QString::fromUtf8("Grüße – €")},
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
