// The code pages and the legacy font tables: every byte survives the way to the
// screen and back, and the typing and widget paths give codes back.
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/ShowText.h"
#include "platform/fonts/TypedCodes.h"
#include "platform/fonts/UnicodeCodes.h"

#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTest>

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

TEST(FontTables, HebrewVowelKeysAndShiftedFormsShowOnePoint) {
    const QString keys = QStringLiteral(";',ei]\\/ou.");
    const QString shifted = QStringLiteral(":\"<EI}|?OU>");
    QSet<QString> points;
    for (QChar key : keys) points.insert(LegacyTableEntry(QStringLiteral("bwhebb"), Asc(key)).display);
    EXPECT_EQ(points.size(), keys.size()) << "each vowel key its own point";
    for (int k = 0; k < keys.size(); ++k) {
        const LegacyEntry key = LegacyTableEntry(QStringLiteral("bwhebb"), Asc(keys[k]));
        const LegacyEntry shift = LegacyTableEntry(QStringLiteral("bwhebb"), Asc(shifted[k]));
        EXPECT_EQ(key.cls, LegacyClass::Mark) << k;
        EXPECT_EQ(shift.cls, LegacyClass::Mark) << k;
        EXPECT_EQ(key.display, shift.display) << k;
        ASSERT_EQ(key.display.size(), 1) << k;
        EXPECT_TRUE(key.display[0].isMark()) << k;
        // the key's form for wide letters, the shifted one for narrow letters
        EXPECT_EQ(key.variant, QStringLiteral("wide")) << k;
        EXPECT_EQ(shift.variant, QStringLiteral("narrow")) << k;
    }
    EXPECT_EQ(LegacyTableEntry(QStringLiteral("bwhebb"), '{').display,
              LegacyTableEntry(QStringLiteral("bwhebb"), 'o').display);
    // The gap brackets of the rich-text writer.
    for (const char* name : {"bwhebb", "bwgrkl"}) {
        EXPECT_EQ(LegacyTableEntry(QString::fromLatin1(name), 206).display, QStringLiteral("["));
        EXPECT_EQ(LegacyTableEntry(QString::fromLatin1(name), 208).display, QStringLiteral("]"));
    }
}

// The codes of a legacy font whose display holds all of the given characters.
QList<int> CodesShowing(const char* font, const QString& chars, LegacyClass cls) {
    QList<int> out;
    for (int code = 33; code < 256; ++code) {
        const LegacyEntry e = LegacyTableEntry(QString::fromLatin1(font), code);
        if (e.cls != cls) continue;
        bool all = true;
        for (QChar c : chars) all = all && e.display.contains(c);
        if (all && (cls == LegacyClass::Base || e.display.size() == chars.size())) out.append(code);
    }
    return out;
}

TEST(FontTables, EveryHebrewPointAndGreekMarkHasACode) {
    // Vowels as mark codes in a wide and a narrow form.
    for (char16_t point : {0x05B0, 0x05B1, 0x05B2, 0x05B3, 0x05B4, 0x05B5, 0x05B6, 0x05B7, 0x05B8, 0x05B9, 0x05BB}) {
        QSet<QString> forms;
        for (int code : CodesShowing("bwhebb", QString(QChar(point)), LegacyClass::Mark))
            forms.insert(LegacyTableEntry(QStringLiteral("bwhebb"), code).variant);
        EXPECT_TRUE(forms.contains(QStringLiteral("wide")) && forms.contains(QStringLiteral("narrow")))
            << std::hex << int(point);
    }
    // Dagesh/mappiq, shin and sin dot, holam male, shureq in the letter codes.
    const char16_t* pointed[] = {u"\u05D1\u05BC",       u"\u05D4\u05BC", u"\u05E9\u05C1", u"\u05E9\u05C2",
                                 u"\u05E9\u05BC\u05C1", u"\u05D5\u05B9", u"\u05D5\u05BC", u"\u05EA\u05BC"};
    for (const char16_t* p : pointed)
        EXPECT_FALSE(CodesShowing("bwhebb", QString::fromUtf16(p), LegacyClass::Base).isEmpty())
            << QString::fromUtf16(p).toStdString();
    // Greek: each breathing, accent and their combinations once over a small letter and,
    // for breathings, once before a capital; iota subscript and diaeresis.
    const QString breathings[] = {QString(), QString(QChar(0x0313)), QString(QChar(0x0314))};
    const QString accents[] = {QString(), QString(QChar(0x0301)), QString(QChar(0x0300)), QString(QChar(0x0342))};
    for (const QString& b : breathings) {
        for (const QString& a : accents) {
            if (b.isEmpty() && a.isEmpty()) continue;
            int small = 0;
            int capital = 0;
            for (int code : CodesShowing("bwgrkl", b + a, LegacyClass::Mark)) {
                const LegacyEntry e = LegacyTableEntry(QStringLiteral("bwgrkl"), code);
                EXPECT_EQ(e.display, b + a) << code;  // breathing before accent, as in NFD
                (e.attach == LegacyAttach::Next ? capital : small) += 1;
            }
            EXPECT_EQ(small, 1) << (b + a).toStdString();
            EXPECT_EQ(capital, b.isEmpty() ? 0 : 1) << (b + a).toStdString();
        }
    }
    for (char16_t mark : {0x0345, 0x0308})
        EXPECT_EQ(CodesShowing("bwgrkl", QString(QChar(mark)), LegacyClass::Mark).size(), 1);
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
        // points and accents typed alone: their plain key (typing then fits it to the letter)
        {Spec("bwhebb", 0), QChar(0x05B8), '\''},
        {Spec("bwhebb", 0), QChar(0x05B9), 'o'},
        {Spec("bwhebb", 0), QChar(0x05BC), -1},
        {Spec("bwgrkl", 0), QChar(0x0301), ','},
        {Spec("bwgrkl", 0), QChar(0x0313), 'v'},
        {Spec("bwgrkl", 0), QChar(0x0345), '|'},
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

// A key that types a letter with a mark: a code page that lacks the mark keeps the
// letter and names the mark; one that has the letter only in pieces takes them.
TEST(FontTables, ATypedLetterWhoseMarkTheCodePageLacksKeepsItsLetter) {
    const struct {
        FontSpec font;
        char16_t typed;
        const char* codes;
        const char16_t* leftOut;
    } cases[] = {
        {Spec("Arial", 161), 0x1F00, "\xE1", u"\u0313"},        // alpha with smooth breathing
        {Spec("Arial", 161), 0x1F71, "\xDC", u""},              // alpha with oxia: the tonos letter
        {Spec("Arial", 161), 0x1FF7, "\xF9", u"\u0342\u0345"},  // omega with circumflex and subscript
        {Spec("Arial", 0), 0x014D, "o", u"\u0304"},             // o with macron
        {Spec("Arial", 177), 0xFB2C, "\xF9\xCC\xD1", u""},      // shin with dagesh and shin dot
        {Spec("Arial", 0), 0x05D0, "", u""},                    // alef: no letter of the page
    };
    for (const auto& c : cases) {
        QString leftOut;
        EXPECT_EQ(CodesForTypedChar(c.font, QChar(c.typed), &leftOut), QString::fromLatin1(c.codes))
            << c.font.Charset << " U+" << std::hex << int(c.typed);
        EXPECT_EQ(leftOut, QString::fromUtf16(c.leftOut)) << std::hex << int(c.typed);
    }
}

// Text pasted into a plain line edit in a font (the character box of the new-file
// window) goes through the one conversion as a whole: a letter keeps its marks
// (shin with its dot is one code of the glyph font), marks pasted after a letter
// join it, and a code page keeps a letter whose mark it lacks and names the mark.
TEST(FontTables, TextPastedIntoALineEditKeepsTheMarksOnTheirLetters) {
    struct Case {
        FontSpec font;
        QString before;  // codes the box holds
        const char16_t* pasted;
        const char* codes;      // codes the box holds then (nullptr: not compared)
        const char16_t* shows;  // those codes as Unicode
        const char16_t* named;  // characters named as left out
    };
    const Case cases[] = {
        {Spec("bwhebb", 0), "", u"\u05E9\u05C1", "v", u"\u05E9\u05C1", u""},
        {Spec("bwhebb", 0), "X", u"\u05C1", "v", u"\u05E9\u05C1", u""},
        {Spec("bwhebb", 0), "", u"\u05D1\u05BC\u05B8", "B'", u"\u05D1\u05BC\u05B8", u""},
        {Spec("bwhebb", 0), "", u"\u05E9\u05B8\u05C1\u05DC\u05D5\u05B9\u05DD", nullptr,
         u"\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD", u""},
        {Spec("bwgrkl", 0), "", u"\u1F08\u03C1\u03C7\u1FC7", nullptr, u"\u1F08\u03C1\u03C7\u1FC7", u""},
        {Spec("Arial", 177), "", u"\u05E9\u05C1", "\xF9\xD1", u"\u05E9\u05C1", u""},
        {Spec("Arial", 161), "", u"\u1F08\u03B2\u03C1\u03B1\u03AC\u03BC \u03C4\u1FF7",
         "\xC1\xE2\xF1\xE1\xDC\xEC \xF4\xF9", u"\u0391\u03B2\u03C1\u03B1\u03AC\u03BC \u03C4\u03C9",
         u"\u0313\u0342\u0345"},
        {Spec("Arial", 161), QString(Chr(0xE1)), u"\u0301", "\xDC", u"\u03AC", u""},
        {Spec("Arial", 0), "", u"c\u014Dnsul", "consul", u"consul", u"\u0304"},
    };
    QLineEdit edit;
    for (const Case& c : cases) {
        const QString pasted = QString::fromUtf16(c.pasted);
        SCOPED_TRACE(c.font.Name.toStdString() + " " + pasted.toStdString());
        ShowText(&edit, c.font, c.before);
        DialogSeam::Clear();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        const QString codes = ShownCodes(&edit);
        if (c.codes != nullptr) {
            EXPECT_EQ(codes, QString::fromLatin1(c.codes));
        }
        EXPECT_EQ(UnicodeForCodes(c.font, codes).toStdString(),
                  QString::fromUtf16(c.shows).normalized(QString::NormalizationForm_C).toStdString());
        const QString named = QString::fromUtf16(c.named);
        if (named.isEmpty()) {
            EXPECT_TRUE(DialogSeam::Shown().isEmpty());
        } else {
            ASSERT_FALSE(DialogSeam::Shown().isEmpty());
            EXPECT_TRUE(DialogSeam::Shown().back().text.contains(NamedCharacters(named)))
                << DialogSeam::Shown().back().text.toStdString();
        }
    }
    DialogSeam::Clear();
}

// A dagesh, shin or sin dot typed after its letter turns the letter's code into the
// code of the letter with it; what the font cannot show together stays refused.
TEST(FontTables, APointTypedAfterItsLetterGivesTheLetterWithIt) {
    const struct {
        int letter;
        char16_t mark;
        int expected;
    } cases[] = {
        {'b', 0x05BC, 'B'},  // bet + dagesh
        {'X', 0x05C1, 'v'},  // shin + shin dot
        {'X', 0x05C2, 'f'},  // shin + sin dot
        {'v', 0x05BC, 'V'},  // shin with shin dot + dagesh
        {'B', 0x05BC, -1},   // already there
        {';', 0x05BC, -1},   // a vowel is no letter
        {'b', 0x05C1, -1},   // no shin dot on bet
        {'b', 'x', -1},      // no mark
    };
    for (const auto& c : cases)
        EXPECT_EQ(LegacyCodeWithMark("bwhebb", c.letter, QChar(c.mark)), c.expected)
            << char(c.letter) << " " << int(c.mark);
    EXPECT_EQ(LegacyCodeWithMark("arial", 'b', QChar(0x05BC)), -1);
}

// The faces are found once per font name and character set and kept: asked again,
// in any order, each pair gives what it gave the first time, and a name differing
// only in case or blanks gives the same face.
TEST(FontResolver, EachNameAndCharsetKeepsItsOwnFace) {
    struct Case {
        const char* name;
        int charset;
        FaceKind kind;
        int codePage;
    };
    const Case cases[] = {
        {"Arial", 0, FaceKind::Ordinary, 1252},       {"Arial", 161, FaceKind::Ordinary, 1253},
        {"Arial", 177, FaceKind::Ordinary, 1255},     {"Times New Roman", 204, FaceKind::Ordinary, 1251},
        {"SGFixed", 0, FaceKind::CodePageFont, 1253}, {"davidd__", 161, FaceKind::CodePageFont, 1255},
        {"Publika", 177, FaceKind::Esperanto, 1252},
    };
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.charset) + " round " + std::to_string(round));
            const ResolvedFace face = ResolveFace(QString::fromLatin1(c.name), c.charset);
            EXPECT_EQ(face.kind, c.kind);
            EXPECT_EQ(face.codePage, c.codePage);
        }
    EXPECT_EQ(ResolveFace(QStringLiteral(" ARIAL "), 161).family, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(ResolveFace(QStringLiteral(" ARIAL "), 161).codePage, 1253);
    EXPECT_EQ(ResolveFace(QStringLiteral("times new roman"), 0).family, QStringLiteral("Liberation Serif"));
}

}  // namespace
