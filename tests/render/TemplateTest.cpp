#include "ComposeFixture.h"

#include "render/composer/Template.h"

using namespace composetest;

namespace {

class TemplateParse : public ComposeTest {
protected:
    ParsedTemplate tpl;
};

TEST_F(TemplateParse, OnlySeparatorsGiveEmptySections) {
    ASSERT_TRUE(ParseTemplate(tpl, work.Parsed, "<+><+><+><+><+><+>", 1));
    for (const TemplateSection& s : tpl.sections) {
        EXPECT_EQ(s.digit, 0);
        EXPECT_EQ(s.firstItem, -1);
        EXPECT_EQ(s.lastItem, -1);
        EXPECT_EQ(s.textA + s.textB + s.textC, "");
    }
    EXPECT_EQ(tpl.itemCount, 0);
    EXPECT_EQ(tpl.trailer.gapActive, 0);
    EXPECT_EQ(tpl.trailer.gapKindCode, -1);
    EXPECT_EQ(tpl.options.srtMode, 0);
    EXPECT_FALSE(tpl.options.medFirst);
    EXPECT_EQ(tpl.options.srtText, "");
}

TEST_F(TemplateParse, SectionTexts) {
    struct Case {
        QString section;
        int digit;
        QString a, b, c;
    } cases[] = {
        {"<a> (<b>; <c>)", 0, " (", "; ", ")"},
        {"1<a>[<c>]", 1, "[", "", "]"},
        {"0<b>, <p>01<a>x<b>y<c>z<e><inf>1-9", 0, "", ", ", ""},  // item markers belong to the item
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ParseTemplate(tpl, work.Parsed, Tpl("", c.section), 1)) << c.section.toStdString();
        const TemplateSection& s = tpl.sections[1];
        EXPECT_EQ(s.digit, c.digit);
        EXPECT_EQ(s.textA, c.a);
        EXPECT_EQ(s.textB, c.b);
        EXPECT_EQ(s.textC, c.c);
    }
}

TEST_F(TemplateParse, Items) {
    struct Case {
        QString item;
        int d1, d2;
        QString a, b, c, selector;
        int from, to;
        bool masked;
    } cases[] = {
        {"01<a><=><b><=><c><e><wrd>1-999", 0, 1, "<=>", "<=>", "", "<wrd>", 1, 999, false},
        {"01<a><c><e><pic>", 0, 1, "", "", "", "<pic>", -1, -1, false},
        {"01<a># <=><b>, <c><e><puz>1-999", 0, 1, "# <=>", ", ", "", "<puz>", 1, 999, false},
        {"11<e><inf>Mx", 1, 1, "<=>", "<=>", "", "<inf>", -1, -1, true},
        {"x<e><giv>2-1", 0, 0, "<=>", "<=>", "", "<giv>", 2, 1, false},
        {"01<a>z", 0, 1, "z", "z", "", "", -1, -1, false},  // no "<e>": selects nothing
        // Numbers far outside a whole number's range are bounded before conversion.
        {"01<e><wrd>1e300-9e99", 0, 1, "<=>", "<=>", "", "<wrd>", 32767, 32767, false},
        {"01<e><wrd>2--1e300", 0, 1, "<=>", "<=>", "", "<wrd>", 2, -32767, false},
    };
    for (const Case& c : cases) {
        const QString text = Tpl("", "0<p>" + c.item);
        ASSERT_TRUE(ParseTemplate(tpl, work.Parsed, text, 1)) << c.item.toStdString();
        ASSERT_EQ(tpl.itemCount, 1);
        const TemplateItem& it = tpl.items[1];
        EXPECT_EQ(it.digit1, c.d1) << c.item.toStdString();
        EXPECT_EQ(it.digit2, c.d2);
        EXPECT_EQ(it.textA, c.a) << c.item.toStdString();
        EXPECT_EQ(it.textB, c.b) << c.item.toStdString();
        EXPECT_EQ(it.textC, c.c);
        EXPECT_EQ(it.selector, c.selector);
        EXPECT_EQ(it.rangeFrom, c.from);
        EXPECT_EQ(it.rangeTo, c.to);
        EXPECT_EQ(it.masked, c.masked);
    }
    ASSERT_TRUE(ParseTemplate(tpl, work.Parsed, Tpl("<p>01<e><wrd>1-2<p>01<e><phr>1-3"), 1));
    EXPECT_EQ(tpl.sections[0].firstItem, 1);
    EXPECT_EQ(tpl.sections[0].lastItem, 2);
}

TEST_F(TemplateParse, MasksOfSectionZero) {
    // Six word lines of kinds comment, main, comment, main, main, main.
    work.Parsed.GapCounter = 0;
    ParseVocText(work.Parsed, 1, Entry("<lin.c>a</lin><lin>b</lin><lin.c>c</lin><lin>d</lin><lin>e</lin><lin>f</lin>"),
                 false, QString());
    ASSERT_TRUE(ParseTemplate(tpl, work.Parsed, Tpl("0<p>01<e><wrd>Mx302"), 1));
    EXPECT_EQ(tpl.items[1].mask, "233020");

    ParseVocText(work.Parsed, 1, Entry("<lin>a</lin><lin>b</lin>", "<lin>p</lin><lin>q</lin><lin>r</lin>"), false,
                 QString());
    ASSERT_TRUE(ParseTemplate(tpl, work.Parsed, Tpl("0<p>01<e><phr>Mx1"), 1));
    EXPECT_EQ(tpl.items[1].mask, "00100");
    ASSERT_TRUE(ParseTemplate(tpl, work.Parsed, Tpl("0<p>01<e><wrd>Mx32"), 1));
    EXPECT_EQ(tpl.items[1].mask, "32000");
}

TEST_F(TemplateParse, TrailerAndOptions) {
    ASSERT_TRUE(ParseTemplate(tpl, work.Parsed, Tpl("", "", "", "", "", "1123<a>[<b>]", "012110/"), 1));
    EXPECT_EQ(tpl.trailer.gapActive, 1);
    EXPECT_EQ(tpl.trailer.gapKindCode, 2);
    EXPECT_EQ(tpl.trailer.gapShow, 2);
    EXPECT_EQ(tpl.trailer.gapShowMode, 3);
    EXPECT_EQ(tpl.trailer.textA, "[");
    EXPECT_EQ(tpl.trailer.textB, "]");
    EXPECT_EQ(tpl.options.medSection, 0);
    EXPECT_EQ(tpl.options.medTextKind, 1);
    EXPECT_EQ(tpl.options.medDisplay, 2);
    EXPECT_TRUE(tpl.options.medFirst);
    EXPECT_EQ(tpl.options.unescape, 1);
    EXPECT_EQ(tpl.options.srtMode, 0);
    EXPECT_EQ(tpl.options.srtText, "/");

    ASSERT_TRUE(ParseTemplate(tpl, work.Parsed, Tpl("", "", "", "", "", "0103<a><b>", "100110<+>x"), 1));
    EXPECT_EQ(tpl.trailer.gapKindCode, 2);  // any digit but 0 gives the gap text kind
    EXPECT_EQ(tpl.trailer.gapShowMode, 3);
    EXPECT_EQ(tpl.options.srtText, "<+>x");  // further separators are option text
}

TEST_F(TemplateParse, MalformedTemplatesFail) {
    const QString bad[] = {
        "<+><+><+><+><+>",                     // five separators
        Tpl("0<b>x<a>y"),                      // "<b>" before "<a>"
        Tpl("0<c>x<b>y"),                      // "<c>" before "<b>"
        Tpl("0<p>01<e><wrd><a>x"),             // a text marker after "<e>"
        Tpl("", "", "", "", "", "1<b>x<a>y"),  // trailer texts out of order
    };
    for (const QString& t : bad) EXPECT_FALSE(ParseTemplate(tpl, work.Parsed, t, 1)) << t.toStdString();
}

}  // namespace
