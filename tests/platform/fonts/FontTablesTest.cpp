// The code pages and the legacy font tables: every byte survives the way to the
// screen and back, the legacy letters agree with the key-text conversion, and the
// typing and widget paths give codes back.
#include "platform/Win1252.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/ShowText.h"
#include "platform/fonts/TypedCodes.h"
#include "render/MapChars.h"
#include "render/SpecialFontConv.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

namespace {

FontSpec Spec(const char* name, int charset, bool backwards = false) {
    FontSpec f;
    f.Name = QString::fromLatin1(name);
    f.Charset = charset;
    f.Backwards = backwards;
    return f;
}

QString AllBytes() {
    QString s;
    for (int b = 0; b < 256; ++b) s += Chr(b);
    return s;
}

TEST(FontTables, EveryByteOfEveryCodePageSurvivesDisplay) {
    const QString all = AllBytes();
    for (int charset : {0, 161, 162, 177, 178, 186, 204, 222, 238}) {
        for (const char* name : {"Arial", "bwhebb", "davidy", "sgfixed", "publika"}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(charset));
            const FontSpec font = Spec(name, charset);
            const DisplayString ds = BuildDisplayString(font, all, CodeOrder::Reading);
            ASSERT_EQ(ds.text.size(), 256);  // one unit per code
            EXPECT_EQ(DisplayToCodes(ds.face, ds.text), all);
            EXPECT_EQ(CodesForTyped(font, ds.text.mid(32)), all.mid(32));
        }
    }
}

TEST(FontTables, LegacyLettersAgreeWithTheKeyTextConversion) {
    for (const char* name : {"bwhebb", "bwgrkl", "sgreek", "greek", "shebrew", "shalom old style"}) {
        SCOPED_TRACE(name);
        const SpecFontTable* conv = FindSpecFontTable(QString::fromLatin1(name));
        ASSERT_NE(conv, nullptr);
        const int cp = conv->Charset == 177 ? 1255 : 1253;
        for (QChar code : conv->From) {
            QString expected(code);
            MapChars(expected, conv->From, conv->To);
            const LegacyEntry e = LegacyTableEntry(QString::fromLatin1(name), Asc(code));
            ASSERT_EQ(e.cls, LegacyClass::Base) << Asc(code);
            QString letters;
            for (QChar u : e.display)
                if (!u.isMark()) letters += Chr(UnicodeToCodePage(cp, u.unicode()));
            EXPECT_EQ(letters, expected) << "code " << Asc(code);
        }
    }
}

TEST(FontTables, HebrewVowelKeysAndShiftedFormsShowOnePoint) {
    const QString keys = QStringLiteral(";',ei]\\/ou.");
    const QString shifted = QStringLiteral(":\"<EI}|?OU>");
    for (int k = 0; k < keys.size(); ++k) {
        const LegacyEntry key = LegacyTableEntry(QStringLiteral("bwhebb"), Asc(keys[k]));
        const LegacyEntry shift = LegacyTableEntry(QStringLiteral("bwhebb"), Asc(shifted[k]));
        EXPECT_EQ(key.cls, LegacyClass::Mark) << k;
        EXPECT_EQ(shift.cls, LegacyClass::Mark) << k;
        EXPECT_EQ(key.display, shift.display) << k;
        EXPECT_LE(key.display.size(), 1);
        if (!key.display.isEmpty()) {
            EXPECT_TRUE(key.display[0].isMark()) << k;
        }
    }
    EXPECT_EQ(LegacyTableEntry(QStringLiteral("bwhebb"), '{').display,
              LegacyTableEntry(QStringLiteral("bwhebb"), 'o').display);
    // The gap brackets of the rich-text writer.
    for (const char* name : {"bwhebb", "bwgrkl"}) {
        EXPECT_EQ(LegacyTableEntry(QString::fromLatin1(name), 206).display, QStringLiteral("["));
        EXPECT_EQ(LegacyTableEntry(QString::fromLatin1(name), 208).display, QStringLiteral("]"));
    }
}

TEST(FontTables, TypedCharactersBecomeCodesByTheFaceAtTheCaret) {
    const QChar bet(0x05D1);
    struct Case {
        FontSpec font;
        QChar typed;
        int code;
    };
    const Case cases[] = {
        {Spec("Arial", 177), bet, 0xE1},
        {Spec("bwhebb", 0), bet, 'b'},
        {Spec("bwhebb", 177), bet, 'b'},
        {Spec("bwhebb", 0), QChar('\''), '\''},
        {Spec("Arial", 0), bet, -1},
        {Spec("Arial", 0), QChar(0x00E9), 0xE9},
        {Spec("bwgrkl", 0), QChar(0x03BB), 'l'},
        {Spec("Arial", 161), QChar(0x03BB), 0xEB},
        {Spec("Arial", 161), bet, -1},
        {Spec("publika", 0), QChar(0x0109), 0xE6},
        {Spec("Arial", 0), QChar(0x202D), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeForTyped(c.font, c.typed), c.code)
            << c.font.Name.toStdString() << " " << c.font.Charset << " U+" << std::hex << int(c.typed.unicode());
    bool ok = true;
    EXPECT_EQ(CodesForTyped(Spec("Arial", 177), QString::fromUtf16(u"\u05E9x\u05D0"), &ok),
              QString(Chr(0xF9)) + "x" + Chr(0xE0));
    EXPECT_TRUE(ok);
    CodesForTyped(Spec("Arial", 0), QString::fromUtf16(u"a\u05D0"), &ok);
    EXPECT_FALSE(ok);
}

TEST(FontTables, ShownTextReadsBackAsTheSameCodes) {
    struct Case {
        FontSpec font;
        QString codes;
    };
    const Case cases[] = {
        {Spec("Arial", 177), QString(Chr(0xF9)) + Chr(0xEC) + Chr(0xE5) + Chr(0xED) + Chr(0xFF)},
        {Spec("bwhebb", 0), QStringLiteral("$:lwo")},
        {Spec("Arial", 161), QString(Chr(0xEB)) + Chr(0xDC) + Chr(0xAA)},
        {Spec("times sudeuro", 0), QString::fromUtf8("æu ý")},
        {Spec("Arial", 0), QString(Chr(0x81)) + "Ü"},
    };
    QLineEdit edit;
    QListWidget list;
    for (const Case& c : cases) {
        ShowText(&edit, c.font, c.codes);
        EXPECT_EQ(ShownCodes(&edit), c.codes);
        EXPECT_EQ(edit.text().size(), c.codes.size());
        auto* item = new QListWidgetItem(&list);
        ShowText(item, c.font, c.codes);
        EXPECT_EQ(DisplayToCodes(ResolveFace(c.font.Name, c.font.Charset), item->text()), c.codes);
        // What is stored never holds display-only characters.
        EXPECT_FALSE(HasDisplayOnlyCharacters(ShownCodes(&edit)));
    }
    // Typing into the box: a Hebrew letter read back through the face.
    ShowText(&edit, Spec("Arial", 177), QString(Chr(0xE0)));
    edit.setText(edit.text() + QChar(0x05D1));
    EXPECT_EQ(ShownCodes(&edit), QString(Chr(0xE0)) + Chr(0xE1));
}

}  // namespace
