// Version-1 entry halves turned into entry markup: keyword lines, separators,
// brackets, media groups, learning aids into sentences or extra information, and
// the character-set style of Greek and Hebrew halves.
#include "files/convert/V1EntryText.h"
#include "platform/Win1252.h"

#include <gtest/gtest.h>

namespace {

const QString E = QString(Chr(129));
QString Code(char letter) { return E + QLatin1Char(letter) + E; }

// The markup part of a converted half (the key text in front cut off).
QString Markup(const QString& stored) { return stored.mid(stored.indexOf(QStringLiteral("\r\n<ent>"))); }

QString Convert(const QString& text, const QString& media = {}, int16_t charset = 0, V1TextOptions options = {}) {
    V1EntryText conv;
    conv.Options = options;
    conv.SetFile(Chr(129), QStringLiteral("°"));
    return Markup(conv.ConvertEntryText(text, media, charset, 1, charset));
}

TEST(V1EntryText, EmptyHalfGivesOneEmptyLine) {
    EXPECT_EQ(Convert({}), QStringLiteral("\r\n<ent>\r\n <wrd>\r\n  <lin></lin>\r\n </wrd>\r\n</ent>"));
}

TEST(V1EntryText, KeywordLinesBySeparators) {
    struct Case {
        const char* text;
        bool noSepInBrack;
        const char* words;  // the word section between "<wrd>" and "</wrd>"
    } cases[] = {
        {"a, b; c", true, "\r\n  <lin>a</lin>\r\n  <lin><sep>, </sep>b</lin>\r\n  <lin><sep>; </sep>c</lin>"},
        // A text ending like a sentence is split only at line breaks.
        {"Veni, vidi, vici.", true, "\r\n  <lin>Veni, vidi, vici.</lin>"},
        {"eins, zwei\r\ndrei.", true, "\r\n  <lin>eins, zwei</lin>\r\n  <lin><sep><par></sep>drei.</lin>"},
        {"x (a, b) y", true, "\r\n  <lin>x (a, b) y</lin>"},
        {"x (a, b) y", false, "\r\n  <lin>x (a</lin>\r\n  <lin><sep>, </sep>b) y</lin>"},
        // Tags typed in version 1 are text; a sort marker becomes the sort mark.
        {"<a> °b", true, "\r\n  <lin><lt>a<gt> <srt>b</lin>"},
    };
    for (const Case& c : cases) {
        V1TextOptions o;
        o.NoSepInBrack = c.noSepInBrack;
        EXPECT_EQ(Convert(QString::fromUtf8(c.text), {}, 0, o), QStringLiteral("\r\n<ent>\r\n <wrd>") +
                                                                    QString::fromUtf8(c.words) +
                                                                    QStringLiteral("\r\n </wrd>\r\n</ent>"))
            << c.text;
    }
}

// The file's styles: base style (shortcut " " in version 1, "0" in its tags), "g"
// in the Greek glyph font, "h" in the Hebrew one, "k" in a Latin font.
std::vector<StyleRec> GlyphStyles(const QString& baseFont) {
    std::vector<StyleRec> styles(5);
    const char* shortcuts[] = {" ", "g", "h", "k"};
    const QString fonts[] = {baseFont, QStringLiteral("bwgrkl"), QStringLiteral("bwhebb"), QStringLiteral("Arial")};
    for (size_t i = 1; i < styles.size(); ++i) {
        styles[i].Shortcut = QString::fromLatin1(shortcuts[i - 1]);
        styles[i].FontName = fonts[i - 1];
    }
    return styles;
}

// ", " and "; " in a glyph font's text are marks before a blank: the line is not
// split there, whatever else is split around it.
TEST(V1EntryText, SeparatorsInAGlyphFontStayMarks) {
    struct Case {
        const char* name;
        QString baseFont;
        QString text;
        int16_t charset;
        QString words;  // the word section between "<wrd>" and "</wrd>"
    } cases[] = {
        {"Greek style", QStringLiteral("Arial"), Code('g') + QStringLiteral("avrch, yuch,"), 0,
         QStringLiteral("\r\n  <lin><sty g>avrch, yuch,</lin>")},
        {"Hebrew style with a character set", QStringLiteral("Arial"), Code('h') + QStringLiteral("B;y;t; ')b"), 177,
         QStringLiteral("\r\n  <lin><sty h-177>B;y;t; ')b</lin>")},
        {"base style in a glyph font", QStringLiteral("bwgrkl"), QStringLiteral("avrch, yuch,"), 0,
         QStringLiteral("\r\n  <lin>avrch, yuch,</lin>")},
        {"Latin then Greek", QStringLiteral("Arial"),
         QStringLiteral("domus; ") + Code('g') + QStringLiteral("avrch, yuch,"), 0,
         QStringLiteral("\r\n  <lin>domus</lin>\r\n  <lin><sep>; </sep><sty g>avrch, yuch,</lin>")},
        {"Greek then Latin style", QStringLiteral("Arial"),
         Code('g') + QStringLiteral("avrch, ") + Code('k') + QStringLiteral("a, b"), 0,
         QStringLiteral("\r\n  <lin><sty g>avrch, <sty k>a</lin>\r\n  <lin><sep>, </sep><sty k>b</lin>")},
        {"a line break still parts", QStringLiteral("Arial"), Code('g') + QStringLiteral("avrch,\r\nyuch,"), 0,
         QStringLiteral("\r\n  <lin><sty g>avrch,</lin>\r\n  <lin><sep><par></sep><sty g>yuch,</lin>")},
    };
    for (const Case& c : cases) {
        V1EntryText conv;
        conv.SetFile(Chr(129), QStringLiteral("°"));
        conv.SetStyles(GlyphStyles(c.baseFont));
        EXPECT_EQ(
            Markup(conv.ConvertEntryText(c.text, {}, c.charset, 1, c.charset)).toStdString(),
            (QStringLiteral("\r\n<ent>\r\n <wrd>") + c.words + QStringLiteral("\r\n </wrd>\r\n</ent>")).toStdString())
            << c.name;
    }
}

TEST(V1EntryText, MediaGroupsAreTakenInOrderByMarksAndTheEnd) {
    const QString media = QStringLiteral("s1\r\ns2\r\ns3$p1$");
    const QString out = Convert(QStringLiteral("a") + Code('*') + QStringLiteral(" b") + Code('*'), media);
    EXPECT_TRUE(out.contains(QStringLiteral("a<med><aud>s1.wav</aud><pic>p1.wmf</pic></med> b"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("<med><aud>s2.wav</aud></med><med><aud>s3.wav</aud></med></lin>")))
        << out.toStdString();
    // A mark with no group left gets an empty media link.
    const QString none = Convert(QStringLiteral("a") + Code('*') + Code('*'), QStringLiteral("s1"));
    EXPECT_TRUE(none.contains(QStringLiteral("<med><aud>s1.wav</aud></med><med></med>"))) << none.toStdString();
}

TEST(V1EntryText, LearningAidsBecomeSentencesOrExtraInformation) {
    const QString text = QStringLiteral("amare") + Code('+') + QStringLiteral(", \r\nTe amo.");
    V1TextOptions o;
    o.LearnHelp = 2;  // a line break after the mark: a sentence
    EXPECT_EQ(Convert(text, {}, 0, o),
              QStringLiteral("\r\n<ent>\r\n <wrd>\r\n  <lin>amare</lin>\r\n </wrd>\r\n <phr>\r\n"
                             "  <lin><sep>, <par></sep>Te amo.</lin>\r\n </phr>\r\n</ent>"));
    o.LearnHelp = 1;
    EXPECT_EQ(Convert(text, {}, 0, o),
              QStringLiteral("\r\n<ent>\r\n <wrd>\r\n  <lin>amare<add><inf><sep>, <par></sep>Te amo.</inf></add>"
                             "</lin>\r\n </wrd>\r\n</ent>"));
    // Without a line break, mode 2 keeps the aid as extra information.
    o.LearnHelp = 2;
    EXPECT_TRUE(Convert(QStringLiteral("amare") + Code('+') + QStringLiteral(" lieben"), {}, 0, o)
                    .contains(QStringLiteral("<add><inf><sep> </sep>lieben</inf></add>")));
}

TEST(V1EntryText, StylesAndTheCharacterSetOfGreekAndHebrew) {
    // Greek (161): every line begins with a style carrying the character set.
    const QString greek = Convert(QString::fromLatin1("\xe1\xe3\xe1\xf0\xdc\xf9, \xeb\xfc\xe3\xef\xf2"), {}, 161);
    EXPECT_TRUE(greek.contains(QStringLiteral("<lin><sty 0-161>"))) << greek.toStdString();
    EXPECT_TRUE(greek.contains(QStringLiteral("<sep>, </sep><sty 0-161>"))) << greek.toStdString();
    // Hebrew (177) with a style switch: the next line inherits the switched style.
    const QString hebrew = Convert(Code('f') + QString::fromLatin1("\xf9\xec\xe5\xed, \xe0\xe1"), {}, 177);
    EXPECT_TRUE(hebrew.contains(QStringLiteral("<lin><sty f-177>"))) << hebrew.toStdString();
    EXPECT_TRUE(hebrew.contains(QStringLiteral("<sep>, </sep><sty f-177>"))) << hebrew.toStdString();
    // Latin: a style switch and a gap.
    const QString latin = Convert(QStringLiteral("puer") + Code('k') + QStringLiteral("i") + Code(' ') + Code('(') +
                                  QStringLiteral("x") + Code(')'));
    EXPECT_TRUE(latin.contains(QStringLiteral("puer<sty k>i<sty 0><gap>x</gap>"))) << latin.toStdString();
}

}  // namespace
