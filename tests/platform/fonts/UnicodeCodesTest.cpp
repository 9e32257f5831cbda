// Unicode text with combining marks turned into the codes of the Hebrew and Greek
// glyph fonts and of code pages: the codes of known pointed and accented words, the
// order a Backwards run holds them in, what has no code, and the way back to the
// same Unicode through the fonts' tables.
#include "platform/Win1252.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/UnicodeCodes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

FontSpec Spec(const char* name, int charset = 0, bool backwards = false) {
    FontSpec f;
    f.Name = QString::fromLatin1(name);
    f.Charset = charset;
    f.Backwards = backwards;
    return f;
}

QString U(const char16_t* s) { return QString::fromUtf16(s); }

QString Reversed(QString s) {
    std::reverse(s.begin(), s.end());
    return s;
}

// What drawn-order codes of a legacy font show, as logical Unicode: each mark joins
// the letter it is drawn on; Hebrew letters run right to left.
QString ShownUnicode(const QString& font, const QString& drawn, bool hebrew) {
    QStringList clusters;
    QString pending;
    for (QChar c : drawn) {
        const LegacyEntry e = LegacyTableEntry(font, Asc(c));
        if (e.cls == LegacyClass::Mark && e.attach == LegacyAttach::Next) {
            pending += e.display;
        } else if (e.cls == LegacyClass::Mark && !clusters.isEmpty()) {
            clusters.last() += e.display;
        } else {
            clusters.append(e.display.left(1) + pending + e.display.mid(1));
            pending.clear();
        }
    }
    if (hebrew) std::reverse(clusters.begin(), clusters.end());
    return clusters.join(QString()).normalized(QString::NormalizationForm_D);
}

struct WordCase {
    const char* font;
    const char16_t* unicode;
    const char* drawn;  // the codes as typed and drawn, left to right
};

const WordCase kWords[] = {
    {"bwhebb", u"בְּרֵאשִׁית", "tyviareB."},
    {"bwhebb", u"בָּרָא", "ar'B'"},
    {"bwhebb", u"אֱלֹהִים", "~yhil{a/"},
    {"bwhebb", u"אֵת הַשָּׁמַיִם", "~yIm;V'h; tae"},
    {"bwhebb", u"וְאֵת הָאָרֶץ", "#r,a'h' taew>"},
    {"bwhebb", u"יְהוָה", "hw\"hy>"},
    {"bwhebb", u"אֲשֶׁר", "rv,a]"},
    {"bwhebb", u"חָכְמָה", "hm'k.x'"},
    {"bwhebb", u"דִּבְרֵי", "yreb.DI"},
    {"bwhebb", u"קֹדֶשׁ", "vd,qo"},
    {"bwhebb", u"שׂוֹנֵא", "anEAf"},
    {"bwhebb", u"יָדְךָ", "^d>y\""},
    {"bwhebb", u"מֶלֶךְ", "%l,m,"},
    {"bwhebb", u"גֻּלְגֹּלֶת", "tl,GOl.GU"},
    {"bwhebb", u"אֳנִיָּה", "hY\"nIa\\"},
    {"bwhebb", u"הוּא", "aWh"},
    {"bwhebb", u"בְּנֵי־אָדָם", "~d'a'-ynEB."},
    // A letter code that holds one mark while another has no code of its own would
    // lose it: final kaf with dagesh then the sheva code, vav with dagesh then holam.
    {"bwhebb", u"וַיֵּבְךְּ", "&.b.YEw:"},
    {"bwhebb", u"הַוֹּת", "tWOh;"},
    {"bwgrkl", u"Ἐν ἀρχῇ ἦν ὁ λόγος", "VEn avrch/| h=n o` lo,goj"},
    {"bwgrkl", u"καὶ θεὸς ἦν", "kai. qeo.j h=n"},
    {"bwgrkl", u"οὗτος ἄνθρωπος ὅτι", "ou-toj a;nqrwpoj o[ti"},
    {"bwgrkl", u"Ἰησοῦς Μωϋσῆς", "VIhsou/j Mwu?sh/j"},
    {"bwgrkl", u"Ὅτι Ἄβελ Ἧλι ᾠδή", "'Oti \"Abel _Hli wv|dh,"},
    {"bwgrkl", u"ἀπ' ἀρχῆς", "avp\xB4 avrch/j"},
};

TEST(UnicodeCodes, PointedAndAccentedWordsTakeTheirCodes) {
    for (const WordCase& w : kWords) {
        const QString text = U(w.unicode);
        SCOPED_TRACE(text.toStdString());
        const QString drawn = QString::fromLatin1(w.drawn);
        const UnicodeCodes typed = CodesForUnicode(Spec(w.font), text);
        EXPECT_TRUE(typed.ok()) << typed.unencodable.toStdString();
        EXPECT_EQ(typed.codes, drawn);
        // A Backwards run: reading order as the markup stores it, drawn order as boxes hold it.
        EXPECT_EQ(CodesForUnicode(Spec(w.font, 0, true), text).codes, Reversed(drawn));
        EXPECT_EQ(CodesForUnicode(Spec(w.font, 0, true), text, CodeOrder::Drawn).codes, drawn);
        // The codes show the same pointed or accented text again.
        const bool hebrew = QString::fromLatin1(w.font) == QLatin1String("bwhebb");
        EXPECT_EQ(ShownUnicode(QString::fromLatin1(w.font), drawn, hebrew),
                  text.normalized(QString::NormalizationForm_D));
    }
}

TEST(UnicodeCodes, TypographicApostrophesTakeThePlainOne) {
    for (char16_t apostrophe : {0x2019, 0x02BC, 0x1FBD}) {
        const UnicodeCodes r = CodesForUnicode(Spec("bwgrkl"), U(u"ἀπ") + QChar(apostrophe));
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(r.codes, QString::fromLatin1("avp\xB4"));
    }
}

TEST(UnicodeCodes, WhatHasNoCodeIsReportedAndLeftOut) {
    struct Case {
        FontSpec font;
        const char16_t* unicode;
        const char* codes;
        const char16_t* unencodable;
    };
    const Case cases[] = {
        // a cantillation mark, a letter of another script, a mark with no letter
        {Spec("bwhebb"), u"בְּ\u0591ר", "rB.", u"\u0591"},
        {Spec("bwhebb"), u"\u05B0בx", "b", u"\u05B0x"},
        {Spec("bwgrkl"), u"λxγ\u0304", "lg", u"x\u0304"},
        {Spec("Arial", 0), u"aב", "a", u"ב"},
        // Greek with tonos in the Greek code page (precomposed); a letter with marks
        // the page lacks keeps its letter and the marks it has, the others named
        {Spec("Arial", 161), u"λόγος ἀ", "\xEB\xFC\xE3\xEF\xF2 \xE1", u"\u0313"},
        {Spec("Arial", 161), u"Ἀβραάμ τῷ", "\xC1\xE2\xF1\xE1\xDC\xEC \xF4\xF9", u"\u0313\u0342\u0345"},
        {Spec("Arial", 161), u"ᾅ", "\xDC", u"\u0314\u0345"},
        {Spec("Arial", 177), u"בְּ\u0591ר", "\xE1\xC0\xCC\xF8", u"\u0591"},
        // the same in the Western page: a Latin long vowel keeps its letter
        {Spec("Arial", 0), u"c\u014Dnsul r\u0113x", "consul rex", u"\u0304\u0304"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U(c.unicode).toStdString());
        const UnicodeCodes r = CodesForUnicode(c.font, U(c.unicode));
        EXPECT_EQ(r.codes, QString::fromLatin1(c.codes));
        EXPECT_EQ(r.unencodable, U(c.unencodable));
        EXPECT_FALSE(r.ok());
    }
}

// Punctuation in a form the font lacks takes a form it has: the hyphens, the
// typographic apostrophe, the Hebrew geresh and gershayim (or the quotes for them,
// and the other way round). A font with no form of the mark names it.
TEST(UnicodeCodes, PunctuationTakesTheFormTheFontHas) {
    const QString forms[] = {U(u"-\u2010\u2011"), U(u"'\u2019\u05F3"), U(u"\"\u05F4")};
    const struct {
        FontSpec font;
        QString letter;
    } fonts[] = {{Spec("bwhebb"), U(u"ב")},     {Spec("shebrew"), U(u"ב")},   {Spec("shalom old style"), U(u"ב")},
                 {Spec("Arial", 177), U(u"ב")}, {Spec("bwgrkl"), U(u"λ")},    {Spec("sgreek"), U(u"λ")},
                 {Spec("greek"), U(u"λ")},      {Spec("Arial", 161), U(u"λ")}};
    int takenInAnotherForm = 0;
    for (const auto& f : fonts) {
        for (const QString& group : forms) {
            bool holds = false;
            for (const QChar form : group) holds = holds || CodesForUnicode(f.font, f.letter + form).ok();
            for (const QChar form : group) {
                const QString text = f.letter + form + f.letter;
                const UnicodeCodes r = CodesForUnicode(f.font, text);
                EXPECT_EQ(r.ok(), holds) << f.font.Name.toStdString() << " " << text.toStdString();
                if (!r.ok()) continue;
                const QString back = UnicodeForCodes(f.font, r.codes);
                EXPECT_EQ(back.size(), 3) << f.font.Name.toStdString() << " " << text.toStdString();
                takenInAnotherForm += back != text;
            }
        }
    }
    EXPECT_GT(takenInAnotherForm, 10);
}

TEST(UnicodeCodes, CodePageRunsKeepTheLogicalOrderUnlessDrawn) {
    // Hebrew in the Hebrew code page: bet, then its points in canonical order (qamats, dagesh).
    const QString text = U(u"בָּא");
    const QString logical = QString(Chr(0xE1)) + Chr(0xC8) + Chr(0xCC) + Chr(0xE0);
    const UnicodeCodes r = CodesForUnicode(Spec("Arial", 177), text);
    ASSERT_TRUE(r.ok()) << r.unencodable.toStdString();
    EXPECT_EQ(r.codes, logical);
    EXPECT_EQ(CodesForUnicode(Spec("Arial", 177, true), text).codes, r.codes);
    EXPECT_EQ(CodesForUnicode(Spec("Arial", 177, true), text, CodeOrder::Drawn).codes, Reversed(r.codes));
}

TEST(UnicodeCodes, EveryCodeOfTheGreekAndHebrewFontsComesBackFromWhatItShows) {
    for (const char* name : {"bwhebb", "bwgrkl"}) {
        const QString font = QString::fromLatin1(name);
        const bool hebrew = font == QLatin1String("bwhebb");
        // marks shown on a letter that takes their plain form
        const QString carrier = hebrew ? QStringLiteral("b") : QStringLiteral("a");
        const QString capital = QStringLiteral("A");
        for (int code = 33; code < 256; ++code) {
            const LegacyEntry e = LegacyTableEntry(font, code);
            if (e.cls == LegacyClass::None) continue;
            QString drawn(Chr(code));
            if (e.cls == LegacyClass::Mark) drawn = e.attach == LegacyAttach::Next ? drawn + capital : carrier + drawn;
            const QString shown = ShownUnicode(font, drawn, hebrew);
            const UnicodeCodes back = CodesForUnicode(Spec(name), shown);
            EXPECT_TRUE(back.ok()) << name << " " << code;
            EXPECT_EQ(ShownUnicode(font, back.codes, hebrew), shown) << name << " " << code;
        }
    }
}

TEST(UnicodeCodes, StoredCodesGiveTheirUnicodeTextBack) {
    for (const WordCase& w : kWords) {
        const QString text = U(w.unicode).normalized(QString::NormalizationForm_C);
        SCOPED_TRACE(text.toStdString());
        const QString drawn = QString::fromLatin1(w.drawn);
        EXPECT_EQ(UnicodeForCodes(Spec(w.font), drawn, CodeOrder::Drawn), text);
        // The reading order of a Backwards run, as the entry markup stores it.
        EXPECT_EQ(UnicodeForCodes(Spec(w.font, 0, true), Reversed(drawn)), text);
        EXPECT_EQ(UnicodeForCodes(Spec(w.font, 0, true), drawn, CodeOrder::Drawn), text);
    }
    const QString logical = QString(Chr(0xE1)) + Chr(0xC8) + Chr(0xCC) + Chr(0xE0);
    EXPECT_EQ(UnicodeForCodes(Spec("Arial", 177), logical), U(u"בָּא").normalized(QString::NormalizationForm_C));
    EXPECT_EQ(UnicodeForCodes(Spec("Arial", 177, true), Reversed(logical), CodeOrder::Drawn),
              U(u"בָּא").normalized(QString::NormalizationForm_C));
    EXPECT_EQ(UnicodeForCodes(Spec("Arial"), QStringLiteral("Stra\u00DFe")), QStringLiteral("Stra\u00DFe"));
}

}  // namespace
