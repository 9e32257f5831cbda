#include "ComposeFixture.h"

#include "core/settings/OptKeys.h"
#include "render/composer/Template.h"
#include "training/services/Lesson.h"

using namespace composetest;

namespace {

const QString kWords = "0<a><b><c><p>01<a><=><b><=><c><e><wrd>1-999";
const QString kInfo = "0<a> (<b>; <c>)<p>01<a><=><b><=><c><e><inf>1-999";

TEST_F(ComposeTest, SectionZeroTextsAndItems) {
    const QString three = Entry("<lin>a</lin><lin><sep>; </sep>b</lin><lin>c</lin>");
    struct Case {
        QString section0;
        QStringList runs;
    } cases[] = {
        {"0<a>[<c>]", {}},          // no item, digit 0: nothing
        {"1<a>[<c>]", {"[", "]"}},  // digit 1: its texts stand
        {"0<p>01<a>(<b>, <c>)<e><wrd>1-2", {"(", "a", ", ", "b", ")"}},
        {kWords, {"a", "; ", "b", "c"}},  // "<=>" takes each element's separator
        {"0<a>{<b>|<c>}<p>01<e><wrd>1-1<p>01<e><wrd>3-3", {"{", "a", "|", "c", "}"}},
        {"0<p>01<a>(<c>)<e><wrd>Mx000", {}},     // every digit 0: no element
        {"0<p>11<a>(<c>)<e><wrd>Mx000", {"("}},  // digit1 1: its textA stands
        {"0<p>01<e><wrd>5-9", {}},               // beyond the lines
    };
    for (const Case& c : cases) {
        Compose(three, Tpl(c.section0));
        EXPECT_EQ(Texts(), c.runs) << c.section0.toStdString();
    }
}

TEST_F(ComposeTest, RunFieldsOfElementsAndTemplateTexts) {
    Compose(Entry("<lin>a</lin>", "<lin>p</lin>"), Tpl("0<a>A<b>B<c>C<p>01<e><wrd>1-9<p>00<e><phr>1-9"));
    ASSERT_EQ(Texts(), QStringList({"A", "a", "B", "p", "C"}));
    EXPECT_EQ(Kinds(), QList<int>({2, 1, 2, 1, 2}));
    EXPECT_EQ(R(2).lineNo, 1);
    EXPECT_EQ(R(2).partGroup, 0);
    EXPECT_EQ(R(2).partNo, 1);
    EXPECT_EQ(R(2).textKind1, 0);
    EXPECT_EQ(R(2).textKind3, -1);
    EXPECT_EQ(R(4).lineNo, 2);
    EXPECT_EQ(R(4).textKind1, -1);  // digit2 0: no text kind
    EXPECT_EQ(R(1).textKind3, 8);
    EXPECT_EQ(R(5).lineNo, 0);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(R(i).paraNo, 1);
}

TEST_F(ComposeTest, ResultSections) {
    const QString entry = Entry("<lin>Haus<add><inf>i1</inf><inf><sep>; </sep>i2</inf><rig>r</rig></add></lin>");
    Compose(entry, Tpl(kWords, kInfo));
    EXPECT_EQ(Texts(), QStringList({"Haus", " (", "i1", "; ", "i2", ")"}));
    EXPECT_EQ(R(3).partGroup, 1);
    EXPECT_EQ(R(3).resultKind, 3);
    EXPECT_EQ(R(5).resultNo, 2);
    EXPECT_EQ(R(3).textKind3, 6);

    // Hidden results (status 1): the brackets collapse into a blank and an empty run.
    Compose(entry, Tpl(kWords, "0<a> (<b>; <c>)<p>01<a><=><b><=><c><e><inf>Mx"), 0, 0, 0, 1, "1");
    EXPECT_EQ(Kinds(), QList<int>({1, 2, 4, 4, 2}));
    EXPECT_EQ(Texts(), QStringList({"Haus", " ", "", "", ""}));

    // Status 2: present but not drawn.
    Compose(entry, Tpl(kWords, "0<a> (<b>; <c>)<p>01<a><=><b><=><c><e><inf>Mx"), 0, 0, 0, 1, "2");
    ASSERT_EQ(Texts(), QStringList({"Haus", " (", "i1", "; ", "i2", ")"}));
    EXPECT_EQ(R(2).visible, 0);
    EXPECT_EQ(R(3).visible, 0);
    EXPECT_EQ(R(6).visible, 0);
}

TEST_F(ComposeTest, InlineGapsWithoutGapTable) {
    const QString entry = Entry("<lin>Haus <gap>Dach<add><giv>Da</giv></add></gap> Hof</lin>");
    const QString s3 = "0<a> (<c>)<p>01<a><=><b><=><c><e><giv>1-9";
    struct Case {
        QString trailer;
        QStringList runs;
    } cases[] = {
        {"1023<a>[<b>]", {"Haus ", "[", "Dach", " (", "Da", ")", "]", " Hof"}},
        {"1003<a>[<b>]", {"Haus ", "[", "", " (", "Da", ")", "]", " Hof"}},
        {"1013<a>[<b>]", {"Haus ", "[", "Da", " (", "Da", ")", "]", " Hof"}},
        {"0023<a>[<b>]", {"Haus Dach Hof"}},
    };
    for (const Case& c : cases) {
        Compose(entry, Tpl(kWords, "", "", s3, "", c.trailer));
        EXPECT_EQ(Texts(), c.runs) << c.trailer.toStdString();
    }
    Compose(entry, Tpl(kWords, "", "", s3, "", "1123<a>[<b>]"));
    EXPECT_EQ(R(3).partGroup, 2);
    EXPECT_EQ(R(3).partNo, 1);
    EXPECT_EQ(R(3).showMode, 3);
    EXPECT_EQ(R(5).textKind2, 2);  // the gap's results carry the gap text kind
    EXPECT_EQ(R(2).textKind3, 8);
}

TEST_F(ComposeTest, ParagraphsTabsAndStyles) {
    Compose(Entry("<lin>x<sty b-161>y</lin><lin>u<tab>v</lin>"),
            Tpl("0<a>a<par>b<tab>c<p>01<a><=><b><=><c><e><wrd>1-9"));
    ASSERT_EQ(Texts(), QStringList({"a", "b", "c", "x", "y", "u<tab>v"}));
    EXPECT_EQ(R(1).paraNo, 1);
    EXPECT_EQ(R(2).paraNo, 2);
    EXPECT_EQ(R(2).tabCol, 0);
    EXPECT_EQ(R(3).tabCol, 1);
    EXPECT_EQ(R(4).style, 1);
    EXPECT_EQ(R(4).charset, 0);
    EXPECT_EQ(R(5).style, 3);
    EXPECT_EQ(R(5).charset, 161);
    EXPECT_EQ(R(6).tabCol, 1);  // part text is never cut at tabs
    EXPECT_EQ(R(2).tabGroup, 0);
    EXPECT_EQ(R(3).tabGroup, 1);

    // A text that starts with a style tag gives no empty first run.
    Compose(Entry("<lin><sty i>k</lin>"), Tpl(kWords));
    EXPECT_EQ(Texts(), QStringList({"k"}));
}

TEST_F(ComposeTest, ParagraphTagInPartTextEnds) {
    Compose(Entry("<lin>a<par>b<sty i>c<par><par>d</lin>"), Tpl(kWords));
    EXPECT_EQ(Texts(), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(R(4).style, 2);  // the style in force goes on after the tag
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(R(i).paraNo, 1);
}

TEST_F(ComposeTest, EndMarkAndFixedSpaces) {
    Compose(Entry("<lin>abc</lin>"), Tpl(kWords), 0, 1);
    EXPECT_EQ(Texts(), QStringList({"abc", " ", ""}));
    EXPECT_EQ(Kinds(), QList<int>({1, 2, 5}));
    Compose(Entry("<lin>abc </lin>"), Tpl(kWords), 0, 1);
    EXPECT_EQ(Kinds(), QList<int>({1, 5}));
    // After a tab of the template the end mark starts a paragraph of its own.
    Compose(Entry("<lin>abc</lin>"), Tpl("0<c><tab><p>01<e><wrd>1-9"), 0, 1);
    ASSERT_EQ(Kinds(), QList<int>({1, 5}));
    EXPECT_EQ(R(2).paraNo, 2);
    EXPECT_EQ(R(2).tabCol, 0);

    Compose(Entry("<lin>a <sty i>b</lin>"), Tpl(kWords));
    EXPECT_EQ(Texts(), QStringList({QString("a") + QChar(0xA0), "b"}));
    Compose(Entry("<lin>x<add><inf><sty i>syn:<sty 0> y</inf></add></lin>"),
            Tpl(kWords, "0<a> (<c>)<p>01<a><=><b><=><c><e><inf>1-9"));
    EXPECT_EQ(Texts(), QStringList({"x", " (", "syn:", QChar(0xA0) + QString("y"), ")"}));
}

TEST_F(ComposeTest, MediaLinksAndTheMediaSection) {
    const QString media = "0<a><b><c><p>01<a>[<c>]<e><aud><p>01<a><c><e><pic>";
    Compose(Entry("<lin>Haus<med><aud>h.wav</aud><pic>h.bmp</pic></med> und Hof</lin>"),
            Tpl(kWords, "", "", "", media, "1023<a><b>", "102010"));
    ASSERT_EQ(Texts(), QStringList({"Haus", "[", "h.wav", "]", "h.bmp", " und Hof"}));
    EXPECT_EQ(Kinds(), QList<int>({1, 2, 3, 2, 3, 1}));
    EXPECT_EQ(work.SlotMediaCount[1], 2);
    EXPECT_EQ(work.SlotMedia[1][0][1], "h.wav");
    EXPECT_EQ(work.SlotMedia[1][1][1], "h.bmp");
    EXPECT_EQ(R(1).mediaSet, 1);
    EXPECT_EQ(R(3).mediaKind, 0);
    EXPECT_EQ(R(3).showMode, 2);
    EXPECT_EQ(R(2).partGroup, -1);
    EXPECT_EQ(R(6).mediaSet, 2);  // the end of the text has a link without files
    EXPECT_EQ(work.SlotMedia[1][0][2], "");

    // With media in front: the section stands before the text it belongs to.
    Compose(Entry("<lin>Haus<med><aud>x/h.wav</aud></med></lin>"),
            Tpl(kWords, "", "", "", media, "1023<a><b>", "102110"));
    EXPECT_EQ(Texts(), QStringList({"[", "h.wav", "]", "Haus"}));
    EXPECT_EQ(R(4).mediaSet, 1);

    // Text of the part after a paragraph tag is linked to the media in front by the closing pass.
    Compose(Entry("<lin>a<par>b<med><aud>h.wav</aud></med></lin>"),
            Tpl(kWords, "", "", "", media, "1023<a><b>", "102110"));
    ASSERT_EQ(Texts(), QStringList({"[", "h.wav", "]", "a", "b"}));
    EXPECT_EQ(R(5).mediaSet, 1);
}

TEST_F(ComposeTest, GapTableTasksAndChoicePieces) {
    CurrentLesson().Opts().SetInt(Opt_GapPercTyping, 100);
    CurrentLesson().Opts().SetInt(Opt_GapPercMC, 100);
    // Asked word line with an inline gap that brings wrong alternatives and a right one.
    const QString entry = Entry(
        "<lin>Der <gap>Hund<add><giv>Hu</giv><wro>Katze</wro><wro>Maus</wro><rig>Köter</rig></add></gap> bellt</lin>"
        "<lin.f>geht<add><wro>gehen</wro></add></lin>");
    Compose(entry, Tpl("0<p>01<a><=><b><=><c><e><wrd>Mx32"), 1, 0, 1);
    ASSERT_EQ(work.Gaps.Count, 2);
    const GapRec& g1 = work.Gaps.Recs[1];
    EXPECT_EQ(g1.state, 2);  // given wrong alternatives: multiple choice
    EXPECT_EQ(g1.solution, "<sty 0>Hund");
    EXPECT_EQ(g1.elementNo, 1);
    ASSERT_EQ(g1.lastPiece - g1.firstPiece + 1, 3);
    QStringList pieces;
    for (int i = g1.firstPiece; i <= g1.lastPiece; ++i) pieces << work.Choices.TextPieces[i].text;
    pieces.sort();
    EXPECT_EQ(pieces, QStringList({"<sty 0>Hund", "Katze", "Maus"}));
    ASSERT_EQ(g1.lastAnswer - g1.firstAnswer + 1, 2);
    EXPECT_EQ(work.Choices.AnswerItems[g1.firstAnswer].text, "<sty 0>Hund");
    EXPECT_EQ(work.Choices.AnswerItems[g1.firstAnswer].compareText, "Hund");
    EXPECT_EQ(work.Choices.AnswerItems[g1.lastAnswer].text, "Köter");
    EXPECT_EQ(g1.result, -1);
    EXPECT_EQ(g1.side, 1);
    // The form line is a whole-element gap shown with its solution (digit 2).
    EXPECT_EQ(work.Gaps.Recs[2].state, -2);
    EXPECT_EQ(work.Gaps.Recs[2].solution, "geht");
    // The inline gap shows its solution (display digit 2) in a run of its own, as
    // does the form line; the text around them stays.
    EXPECT_EQ(Texts(), QStringList({"Der ", "Hund", " bellt", "geht"}));
    EXPECT_EQ(R(2).gapIndex, 1);
    EXPECT_EQ(R(3).gapIndex, 0);
    EXPECT_EQ(R(4).gapIndex, 2);
}

}  // namespace
