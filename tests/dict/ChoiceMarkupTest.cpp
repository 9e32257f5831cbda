// The texts of take-over suggestions: list lines, answer markup and entry markup.
#include "dict/ChoiceMarkup.h"
#include "platform/Win1252.h"

#include <gtest/gtest.h>

namespace {

TEST(ChoiceMarkup, StyleCodesToMarkup) {
    const std::pair<const char*, const char*> cases[] = {
        {"{k}adj.{-} house", "<sty k>adj.<sty 0> house"},
        {"plain text", "plain text"},
        {"{n}Haus{-}", "Haus"},
        {"Heim{-}", "Heim"},
        {"{a}house{-}", "<sty f>house"},
        {"{u}2{-} x", "<sty o>2<sty 0> x"},
        {"{n}Haus {k}n{-}{-}", "Haus <sty k>n"},
        {"{g}in{p}x{-}y", "<sty f>in<sty 0>x<sty f>y"},  // "{-}" goes back to the style before
        {"a<b>c", "a<lt>b<gt>c"},                        // a file's text adds no tag
        {"ab{k", "ab"},                                  // a code cut off at the end is dropped
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(StyleCodesToMarkup(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(ChoiceMarkup, SgmlAnswerMarkup) {
    const std::pair<const char*, const char*> cases[] = {
        {"{k}fam.{-} house", "<rig>house</rig><puz>house</puz>"},
        {"{n}house", ""},
        {"{n}Haus {k}n{-}{-}", "<rig>Haus</rig><puz>Haus</puz>"},  // a label in the middle goes
        {"{k}fam.{-} house {k}Am.",                                // label, words, label
         "<rig>house</rig><puz>house</puz><rig>fam. house</rig><rig>house Am.</rig>"},
        {"{k}{k}fam.{-}{-} house", "<rig>house</rig><puz>house</puz>"},  // a doubled label counts once
        {"{k}fam.", ""},                                                 // nothing after the label
        {"  {k}x{-} a<b ", "<rig>a<lt>b</rig><puz>a<lt>b</puz>"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(SgmlAnswerMarkup(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(ChoiceMarkup, RightAnswerMarkupAndListLines) {
    EXPECT_EQ(RightAnswerMarkup(QStringLiteral("{a}house{-} ()"), true),
              QStringLiteral("<rig>house</rig><puz>house</puz>"));
    EXPECT_EQ(RightAnswerMarkup(QStringLiteral("{a}house{-}"), false), QStringLiteral("<rig>house</rig>"));
    EXPECT_EQ(RightAnswerMarkup(QStringLiteral("{k}{-}"), true), QString());
    EXPECT_EQ(ChoiceListLine(QStringLiteral("{n}a{-}") + Chr(133) + Chr(171) + "x" + Chr(187)),
              QStringLiteral("a...\"x\""));
    EXPECT_EQ(ChoiceListLine(QStringLiteral("{n}in\r\nthe{-}")), QStringLiteral("inthe"));
    EXPECT_EQ(StripStyleCodes(QStringLiteral("{k}a{-}b{c")), QStringLiteral("ab{c"));
    EXPECT_EQ(DropBlankAfterCodes(QStringLiteral("{n}{k} a  b")), QStringLiteral("{n}{k}a  b"));
    EXPECT_EQ(DropBlankAfterCodes(QStringLiteral("{n}  a")), QStringLiteral("{n} a"));
    EXPECT_EQ(DropBlankAfterCodes(QString()), QString());
}

TEST(ChoiceMarkup, LfgAnswerMarkup) {
    struct Case {
        const char* segment;
        const char* display;
        const char* markup;
    } cases[] = {
        {"{n} in the house", "{n}in the house", ""},
        {"{RR}Haus{/RR}{RR}Heim{/RR}", "", "<rig>Haus</rig><rig>Heim</rig><puz>Haus</puz>"},
        {"{RR}a{/RR}{RR}b{/RR}{n}Haus {k}(fam.){-}{-}", "{n}Haus {k}(fam.){-}{-}",
         "<rig>a</rig><rig>b</rig><rig>Haus</rig><puz>Haus</puz>"},
        // Two labels joined by a comma leave no stray comma.
        {"{n}Haus {k}(fam.{-},{k} pop.){-}{-}", "{n}Haus {k}(fam.{-},{k} pop.){-}{-}",
         "<rig>Haus</rig><puz>Haus</puz>"},
        {"{n}x {RR}open", "{n}x {RR}open", ""},  // a variant without its end stays
    };
    for (const Case& c : cases) {
        QString display, markup;
        LfgAnswerMarkup(QString::fromUtf8(c.segment), display, markup);
        EXPECT_EQ(display, QString::fromUtf8(c.display)) << c.segment;
        EXPECT_EQ(markup, QString::fromUtf8(c.markup)) << c.segment;
    }
}

}  // namespace
