// The rendering of SGML and LFG entries into style codes and RTF.
#include "dict/EntryRtf.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfDocument.h"
#include "platform/Dialogs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/TempProgramFolder.h"

namespace {

TEST(EntryRtf, FontSizes) {
    const QStringList items = EntryFontSizeItems();
    struct Case {
        int sel;
        const char *a, *b, *c;
    } cases[] = {
        {int(items.indexOf("12")), "24", "22", "15\\up11"},
        {0, "16", "16", "11\\up8"},    // smallest: headwords as large as plain text
        {-1, "26", "24", "16\\up12"},  // nothing chosen
        {int(items.indexOf("36")), "72", "56", "37\\up28"},
    };
    for (const Case& c : cases) {
        const EntryFontSizeTexts s = EntryFontSizes(items, c.sel);
        EXPECT_EQ(s.A, QString::fromLatin1(c.a)) << c.sel;
        EXPECT_EQ(s.B, QString::fromLatin1(c.b)) << c.sel;
        EXPECT_EQ(s.C, QString::fromLatin1(c.c)) << c.sel;
    }
}

TEST(EntryRtf, SgmlStyleCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"<entry><lemma>Haus</lemma></entry>", "{a}Haus{-}"},
        {"<entry><lemma>A</lemma><sep.komma><trans>b</trans></entry>", "{a}A{-}{n}, {-}{n}b{-}"},
        {"<entry><pron>haʊs</pron>x</entry>", "{p}haʊs{-}x"},
        {"<entry><sense.a.grp>x</sense.a.grp><sense.1.grp>y<sense.a.grp>z</sense.a.grp></sense.1.grp>"
         "<sense.1.grp><sense.a.grp>w</sense.a.grp><sense.a.grp>v</sense.a.grp></sense.1.grp></entry>",
         "{n} a){-}x{f} 1.{-}y{n} a){-}z{f} 2.{-}{n} a){-}w{n} b){-}v"},
        {"<entry><lemma>x&amp;auml;</lemma>&unk;</entry>", "{a}xä{-}\u0081"},
        {"<entry><phrase.grp>a|b</phrase.grp></entry>", "{g}ab{-}"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(SgmlStyleCodes(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(EntryRtf, LfgStyleCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"<DE id=1><FG><LF><WORD>abacus</WORD></LF><RR>x</RR></FG><SG><DOM>a</DOM><DOM>b</DOM> Brett</SG></DE>",
         "{a}abacus{-}{n}{k} (a{-},{k} b){-} Brett{-}"},
        {"<DE id=1><FG>x</FG><S id=1>a<S id=2>b</DE>", "{a}x{-} {f}1.{-}a. {f}2.{-}b"},
        {"<DE id=1><FG>x</FG><MWG>y</MWG><LFREF></DE>", "{a}x{-}:{n} ?y{-} ~"},
        // translations keep the blank after their comma
        {"<DE id=1><FG>bellum</FG> <SG><TR>Krieg</TR><TR>Kriegszustand</TR></SG></DE>",
         "{a}bellum{-} {n}Krieg, Kriegszustand{-}"},
    };
    for (const auto& [in, out] : cases) {
        QString expected = QString::fromUtf8(out);
        expected.replace(QLatin1Char('?'), QChar(0x2022));  // the bullet of a phrase group
        EXPECT_EQ(LfgStyleCodes(QString::fromUtf8(in)), expected) << in;
    }
    // Only the first 101 senses get numbers.
    QString many = QStringLiteral("<DE id=1><FG>x</FG>");
    for (int n = 1; n <= 102; ++n) many += QStringLiteral("<S id=%1>s").arg(n);
    const QString coded = LfgStyleCodes(many + "</DE>");
    EXPECT_TRUE(coded.contains(QLatin1String("{f}101.{-}")));
    EXPECT_FALSE(coded.contains(QLatin1String("{f}102.")));
}

TEST(EntryRtf, RichTextPass) {
    const EntryFontSizeTexts s = EntryFontSizes(EntryFontSizeItems(), -1);
    const QString rtf = StyleCodesToRtf(QStringLiteral("{a}Ha`us{-} plain {u}2{-}{-}tail {p}hidden{-}{k}lab{-}"), s);
    EXPECT_TRUE(rtf.startsWith(QLatin1String("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720{\\fonttbl")));
    EXPECT_TRUE(rtf.contains(QLatin1String("\\plain\\f3\\fs24\\cf1\\b Ha'us")));
    EXPECT_TRUE(rtf.contains(QLatin1String("\\plain\\f2\\fs26  plain ")));
    EXPECT_TRUE(rtf.contains(QLatin1String("\\plain\\f3\\fs16\\up12\\cf1\\b 2")));
    EXPECT_TRUE(rtf.contains(QLatin1String("\\plain\\f2\\fs26 tail ")));  // stack emptied: plain again
    EXPECT_FALSE(rtf.contains(QLatin1String("hidden")));
    EXPECT_TRUE(rtf.endsWith(QLatin1String("\\plain\\f2\\fs26\\i lab\\par }")));
    // The box reads back the styles.
    const RtfDocument doc =
        ParseRtfDocument(EntryRtf(QStringLiteral("<entry><lemma>Haus</lemma> <trans>house</trans></entry>"), 0, s));
    ASSERT_GE(doc.paragraphs.size(), 1u);
    ASSERT_GE(doc.paragraphs[0].runs.size(), 2u);
    const RtfRun& head = doc.paragraphs[0].runs[0];
    EXPECT_EQ(head.text, QStringLiteral("Haus"));
    EXPECT_EQ(head.format.fontName, QStringLiteral("Arial"));
    EXPECT_TRUE(head.format.bold);
    EXPECT_EQ(head.format.colour, 192 * 65536);
    EXPECT_EQ(head.format.halfPoints, 24);
    EXPECT_EQ(doc.paragraphs[0].runs.back().format.fontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(EntryRtf(QString(), 0, s), QString());
    // Plain text without codes is one plain run; RTF characters are escaped.
    EXPECT_TRUE(StyleCodesToRtf(QStringLiteral("a{bc}d\\"), s).contains(QLatin1String("\\cf0 a\\{bc\\}d\\\\")));
}

TEST(EntryRtf, ShowEntryAndAbbreviationList) {
    TempProgramFolder prg;
    RichTextBox box;
    DictShownEntry shown;
    shown.MediaCounts[0] = 3;
    const EntryFontSizeTexts s = EntryFontSizes(EntryFontSizeItems(), -1);
    ShowEntryRtf(box, shown, QStringLiteral("<entry><lemma>Haus</lemma></entry>"), 0, s);
    EXPECT_EQ(box.Text().trimmed(), QStringLiteral("Haus"));
    EXPECT_EQ(shown.Kind, 0);
    EXPECT_EQ(shown.MediaCounts[0], 0);
    ShowEntryRtf(box, shown, QString(), 1, s);
    EXPECT_EQ(box.Text(), QString());
    EXPECT_EQ(shown.Texts[0], QString());

    DialogSeam::SetTestMode(true);
    DialogSeam::Clear();
    QString source;
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(ShowAbbrevList(box, source, QStringLiteral("missing.rtf"), true));
    EXPECT_EQ(DialogSeam::Shown().size(), 1u);
    EXPECT_TRUE(ShowAbbrevList(box, source, QStringLiteral("missing.rtf"), true));  // already the source
    EXPECT_EQ(DialogSeam::Shown().size(), 1u);  // the same name is not reported again
    EXPECT_FALSE(ShowAbbrevList(box, source, QStringLiteral("../Cfg/x.rtf"), false));
    EXPECT_EQ(DialogSeam::Shown().size(), 1u);  // not ticked: no message
    DialogSeam::Clear();
}

}  // namespace
