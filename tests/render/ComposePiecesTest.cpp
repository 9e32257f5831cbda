#include "ComposeFixture.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptKeys.h"
#include "core/settings/Session.h"
#include "core/text/MarkupUtils.h"
#include "core/text/Random.h"
#include "render/composer/ComposeState.h"
#include "render/composer/GapTable.h"
#include "render/composer/Misspelling.h"
#include "render/composer/Template.h"
#include "render/styles/Styles.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

using namespace composetest;

namespace {

// Misspelling rules for the test's lifetime: the rules from -> to (rule 0 unused)
// in the three groups of the language "*standard*", beside an unused language.
ProgramDataScope StandardRules(std::vector<QString> from, std::vector<QString> to, std::vector<int16_t> first,
                               std::vector<int16_t> last) {
    return ProgramDataScope([&](ProgramData& d) {
        SpellWrongTable& t = d.Tables.Spell;
        t.LangMax = 1;
        t.GroupMax = 2;
        t.LangNames = {"*standard*", "*unbenutzt*"};
        t.RuleMax = int32_t(from.size()) - 1;
        t.RuleFrom = std::move(from);
        t.RuleTo = std::move(to);
        t.RuleFirst = {std::move(first), {0, 0, 0}};
        t.RuleLast = {std::move(last), {0, 0, 0}};
    });
}

// A slot whose run or media table was filled on its own (shorter than the others)
// still gets room for the runs and media sets the composer adds to it.
TEST_F(ComposeTest, RunAndMediaTablesGrowSlotBySlot) {
    GrowRuns(work, 30);
    work.Runs[1].assign(3, RunRec{});
    GrowRuns(work, 10);
    for (const auto& runs : work.Runs) EXPECT_GT(runs.size(), 10u);
    EXPECT_GT(work.Runs[0].size(), 30u) << "a table never shrinks";

    GrowSlotMedia(work, 30);
    for (auto& kind : work.SlotMedia[1]) kind.assign(3, QString());
    GrowSlotMedia(work, 10);
    for (const auto& slot : work.SlotMedia)
        for (const auto& kind : slot) EXPECT_GT(kind.size(), 10u);
}

TEST_F(ComposeTest, TextHelpers) {
    struct MedCase {
        QString in, out;
        bool medFirst;
    } med[] = {
        {"a</med>b</med>", "a</med1>b</med2>", false},
        {"a</med>b", "a</med1>b</med2>", false},
        {"ab", "ab</med1>", false},
        {"<sep>, </sep>ab", "<sep>, </sep></med1>ab</med2>", true},
        {"x<gap1>a</med>b</gap>y</med>", "x<gap1>a</med>b</gap>y</med1>", false},  // tags inside gaps stay
    };
    for (const MedCase& c : med) EXPECT_EQ(NumberMedTags(c.in, 1, c.medFirst), c.out) << c.in.toStdString();
    EXPECT_EQ(NumberMedTags("x<gap1>a</med>", 2, false), "x<gap1>a</med1>");

    QString marks = "12345";
    ReverseBackText(*styles_, "x<sty H-177>abc<sty 0-0>d", marks);
    EXPECT_EQ(marks, "14325");
    marks = "1234";
    ReverseBackText(*styles_, "a<sty H>b<lt>c",
                    marks);  // a backwards stretch up to the end; an escape is one character
    EXPECT_EQ(marks, "1432");
    marks = "123";
    ReverseBackText(*styles_, "abc", marks);
    EXPECT_EQ(marks, "123");

    EXPECT_EQ(VisibleLen("<sty a-0>ab<lt>c"), 3);
    EXPECT_EQ(VisibleLen("a<b"), 3);
    EXPECT_EQ(CollectMedTexts("x<med>A</med>y<med>B</med>"), "A</med>B");
    EXPECT_EQ(CollectMedTexts("x<med>A"), "");
}

TEST_F(ComposeTest, MalformedTemplatesGiveAnEmptySlot) {
    const QString entry = Entry("<lin>a</lin>");
    Compose(entry, Tpl("0<p>01<e><wrd>1-9"));
    ASSERT_EQ(work.RunCount[1], 1);
    for (const QString& bad : {QString("<+><+>"), Tpl("0<b>x<a>y<p>01<e><wrd>1-9"), Tpl("0<p>01<e><wrd>0-9"),
                               Tpl("0<p>01<e><wrd>"), Tpl("0<p>01<e><wrd>1-9", "0<p>01<e><inf>0-2")}) {
        Compose(entry + "<add><inf>i</inf></add>", bad);
        EXPECT_EQ(work.RunCount[1], 0) << bad.toStdString();
        EXPECT_EQ(work.SlotMediaCount[1], 0);
    }
}

TEST_F(ComposeTest, TaskSelection) {
    struct Case {
        int gaps, forced;  // undecided gaps, of which the first `forced` bring wrong alternatives
        int typing, mc, cross, misGen;
        int typed, choice, crossOff;
    } cases[] = {
        {5, 0, 100, 40, 0, 1, 3, 2, 0},  // wanted Int(0.4 × 5 + 0.5) = 2 choice gaps
        {3, 3, 50, 0, 50, 0, 1, 0, 2},   // 22006 = 0 undoes the forced ones; 2 of 3 cross off
        {4, 4, 100, 50, 0, 0, 2, 2, 0},  // four forced, wanted 2: two go back
        {2, 0, 50, 0, 50, 0, 2, 0, 0},   // wanted 1: no single cross-off gap
        {3, 0, 0, 0, 0, 0, 3, 0, 0},     // both 0: all typed
        {3, 0, 0, 0, 100, 0, 0, 0, 3},   // typing 0: all cross off
        {1, 0, 0, 0, 100, 0, 1, 0, 0},   // ... but never a single one
    };
    for (const Case& c : cases) {
        CurrentLesson().Opts().SetInt(Opt_GapPercTyping, int16_t(c.typing));
        CurrentLesson().Opts().SetInt(Opt_GapPercMC, int16_t(c.mc));
        CurrentLesson().Opts().SetInt(Opt_GapPercCross, int16_t(c.cross));
        CurrentLesson().Opts().SetInt(Opt_AltMisGen, int16_t(c.misGen));
        QString line = "<lin>";
        for (int g = 1; g <= c.gaps; ++g)
            line += QString("w <gap>g%1%2</gap> ").arg(g).arg(g <= c.forced ? "<add><wro>x</wro></add>" : "");
        Compose(Entry(line + "</lin>"), Tpl("0<p>01<e><wrd>Mx3"), 1, 0, 1);
        ASSERT_EQ(work.Gaps.Count, c.gaps);
        int typed = 0, choice = 0, crossOff = 0;
        for (int g = 1; g <= work.Gaps.Count; ++g) {
            typed += work.Gaps.Recs[g].state == 1;
            choice += work.Gaps.Recs[g].state == 2;
            crossOff += work.Gaps.Recs[g].state == 3;
        }
        EXPECT_EQ(typed, c.typed) << c.gaps << " " << c.mc << " " << c.cross;
        EXPECT_EQ(choice, c.choice) << c.gaps << " " << c.mc << " " << c.cross;
        EXPECT_EQ(crossOff, c.crossOff) << c.gaps << " " << c.mc << " " << c.cross;
    }
}

TEST_F(ComposeTest, GapRecordsByDisplayDigitAndScope) {
    const QString entry = Entry("<lin>a <gap>b</gap> c <gap>d</gap></lin><lin.f>form</lin>");
    struct Case {
        QString mask;
        int scope;
        QList<int> states;
    } cases[] = {
        {"12", 0, {-1, -1, -2}},  // digit 1: two inline gaps shown empty; the form with its solution
        {"22", 0, {-2, -2, -2}}, {"00", 0, {}},
        {"32", 1, {1, 1, -2}},  // scope 1: the inline gaps of the asked line are the tasks
        {"32", 0, {1, -2}},     // scope 0: the asked line is one task as a whole
    };
    CurrentLesson().Opts().SetInt(Opt_GapPercTyping, 100);
    for (const Case& c : cases) {
        Compose(entry, Tpl("0<p>01<e><wrd>Mx" + c.mask), 1, 0, int16_t(c.scope));
        QList<int> states;
        for (int g = 1; g <= work.Gaps.Count; ++g) states << work.Gaps.Recs[g].state;
        EXPECT_EQ(states, c.states) << c.mask.toStdString() << " " << c.scope;
    }
}

TEST_F(ComposeTest, GapsShownFromTheTableAndRecomposed) {
    CurrentLesson().Opts().SetInt(Opt_GapPercTyping, 100);
    const QString entry = Entry("<lin>Der <gap>Hund<add><giv>Hu</giv></add></gap> bellt</lin>");
    const QString tpl = Tpl("0<p>01<e><wrd>Mx3", "", "", "", "", "1013<a><b>");
    Compose(entry, tpl, 1, 0, 1);
    ASSERT_EQ(work.Gaps.Count, 1);
    EXPECT_EQ(work.Gaps.Recs[1].state, 1);
    EXPECT_EQ(work.Gaps.Recs[1].typedText, "Hu");
    EXPECT_EQ(work.Gaps.Recs[1].displayText, "Hu");
    EXPECT_EQ(Texts(), QStringList({"Der ", "Hu", " bellt"}));
    EXPECT_EQ(R(2).gapIndex, 1);

    // The training window changes the record; a recomposition shows it.
    work.Gaps.Recs[1].displayText = "<sty i>Hun";
    ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentLesson().Opts(), CurrentSession().Opts, work,
                   work.Parsed, work.Gaps, 1, tpl, 2, 1, 0, 1);
    EXPECT_EQ(Texts(), QStringList({"Der ", "Hun", " bellt"}));
    EXPECT_EQ(R(2).style, 2);
    EXPECT_EQ(R(2).gapIndex, 1);
    work.Gaps.Recs[1].state = -2;
    ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentLesson().Opts(), CurrentSession().Opts, work,
                   work.Parsed, work.Gaps, 1, tpl, 2, 1, 0, 1);
    EXPECT_EQ(Texts(), QStringList({"Der ", "Hund", " bellt"}));

    // A typed whole element shows its display text with the marks of the last grading.
    const QString form = Entry("<lin.f>geht</lin>");
    Compose(form, Tpl("0<p>01<e><wrd>Mx3", "", "", "", "", "1013<a><b>"), 1);
    ASSERT_EQ(work.Gaps.Count, 1);
    work.Gaps.Recs[1].displayText = "gxht";
    work.Gaps.Recs[1].markText = " x  ";
    work.Gaps.Recs[1].marksValid = true;
    ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentLesson().Opts(), CurrentSession().Opts, work,
                   work.Parsed, work.Gaps, 1, Tpl("0<p>01<e><wrd>Mx3", "", "", "", "", "1013<a><b>"), 2, 1, 0, 0);
    ASSERT_EQ(Texts(), QStringList({"gxht"}));
    EXPECT_EQ(R(1).marks, " x  ");
}

TEST_F(ComposeTest, ChoicePieces) {
    const ProgramDataScope rules = StandardRules({"", "a", "u", "d"}, {"", "e", "o", "t"}, {1, 2, 3}, {1, 2, 3});
    CurrentLesson().Opts().SetInt(Opt_GapPercMC, 100);
    CurrentLesson().Opts().SetInt(Opt_GapPercTyping, 100);
    CurrentSession().Opts.SetInt(Opt_SpellMisMin, 1);
    CurrentSession().Opts.SetInt(Opt_SpellMisMax, 1);
    CurrentLesson().Opts().SetInt(Opt_GapMisGenIfNec, -1);
    CurrentSession().Opts.SetBool(Opt_MCSort, true);
    auto pieces = [this](const GapRec& g) {
        QStringList out;
        for (int i = g.firstPiece; i >= 1 && i <= g.lastPiece; ++i) out << work.Choices.TextPieces[i].text;
        return out;
    };
    const QString three =
        Entry("<lin><sty i>ein <gap>Hund<add><wro>Kater</wro><wro>Maus</wro><wro>Affe</wro></add></gap></lin>");
    const QString tpl = Tpl("0<p>01<e><wrd>Mx3");
    struct Case {
        bool fixNum;
        int altNum, misGen;
        QStringList pieces;
    } cases[] = {
        {false, 4, 0, {"<sty i>hund", "affe", "kater", "maus"}},
        {true, 3, 1, {"<sty i>hund", "kater", "maus"}},          // two given suffice: none generated
        {true, 6, 1, {"<sty i>hund", "affe", "kater", "maus"}},  // a fourth would be generated ...
    };
    for (const Case& c : cases) {
        CurrentLesson().Opts().SetBool(Opt_GapFixAltNumUse, c.fixNum);
        CurrentLesson().Opts().SetInt(Opt_GapFixAltNum, int16_t(c.altNum));
        CurrentLesson().Opts().SetInt(Opt_AltMisGen, int16_t(c.misGen));
        Compose(three, tpl, 1, 0, 1);
        ASSERT_EQ(work.Gaps.Count, 1);
        const GapRec& g = work.Gaps.Recs[1];
        EXPECT_EQ(g.state, 2);
        QStringList got = pieces(g);
        for (QString& p : got) p = p.toLower();
        if (c.altNum == 6) {
            ASSERT_EQ(got.size(), 6);  // ... two misspellings of "Hund" after the three given
            EXPECT_TRUE(g.generated);
            for (const QString& p : c.pieces) EXPECT_TRUE(got.contains(p)) << p.toStdString();
        } else {
            EXPECT_EQ(got, c.pieces);
            EXPECT_FALSE(g.generated);
        }
        EXPECT_EQ(g.solution, "<sty i>Hund");
    }

    // Sorted by character code after lower-casing: "Äpfel" after "zebra".
    work.Choices.TextPieceCount = 0;
    for (const char* t : {"<sty a-0>Zebra", "<sty a-0>apfel", "<sty a-0>Baum", "Äpfel", "zebra"})
        AppendTextPiece(work.Choices).text = QString::fromUtf8(t);
    OrderChoicePieces(ProgramStyles(), CurrentSession().Opts, work.Choices, 1, 5);
    QStringList order;
    for (int i = 1; i <= 5; ++i) order << work.Choices.TextPieces[i].text;
    EXPECT_EQ(order, QStringList({"<sty a-0>apfel", "<sty a-0>Baum", "<sty a-0>Zebra", "zebra", "Äpfel"}));

    // Greek in a glyph font by the letters shown: α, δ, Χ (the codes a, d, C).
    styles_[3].FontName = QStringLiteral("Bwgrkl");
    work.Choices.TextPieceCount = 0;
    for (const char* t : {"<sty b>Cw", "<sty b>dw", "<sty b>aw"})
        AppendTextPiece(work.Choices).text = QString::fromUtf8(t);
    OrderChoicePieces(ProgramStyles(), CurrentSession().Opts, work.Choices, 1, 3);
    order.clear();
    for (int i = 1; i <= 3; ++i) order << work.Choices.TextPieces[i].text;
    EXPECT_EQ(order, QStringList({"<sty b>aw", "<sty b>dw", "<sty b>Cw"}));
    styles_[3].FontName = QStringLiteral("Arial");

    // Without wrong alternatives and without the generator: no choice texts.
    CurrentLesson().Opts().SetInt(Opt_AltMisGen, 0);
    Compose(Entry("<lin>ein <gap>Hund</gap></lin>"), tpl, 1, 0, 1);
    EXPECT_EQ(work.Gaps.Recs[1].firstPiece, 0);
    EXPECT_EQ(work.Gaps.Recs[1].lastPiece, 0);
    EXPECT_EQ(work.Gaps.Recs[1].solutionLen, 4);
}

TEST_F(ComposeTest, CrossOffList) {
    CurrentLesson().Opts().SetInt(Opt_GapPercTyping, 0);
    CurrentLesson().Opts().SetInt(Opt_GapPercCross, 100);
    CurrentLesson().Opts().SetBool(Opt_GapAddWrongUse, true);
    CurrentLesson().Opts().SetInt(Opt_GapAddWrong, 50);
    CurrentLesson().Opts().SetInt(Opt_GapMisGenIfNec, -1);
    Compose(Entry("<lin><gap>a<add><wro>x</wro></add></gap> <gap>b<add><wro>y</wro></add></gap> <gap>c</gap></lin>"),
            Tpl("0<p>01<e><wrd>Mx3"), 1, 0, 1);
    ASSERT_EQ(work.Gaps.Count, 3);
    QStringList list;
    for (int g = 1; g <= 3; ++g) {
        EXPECT_EQ(work.Gaps.Recs[g].state, 3);
        EXPECT_EQ(work.Gaps.Recs[g].firstPiece, 1);
        EXPECT_EQ(work.Gaps.Recs[g].lastPiece, 5);  // three solutions and Int(1.5 + 0.5) = 2 wrong terms
    }
    for (int i = 1; i <= 5; ++i) list << work.Choices.TextPieces[i].text;
    list.sort();
    EXPECT_EQ(list, QStringList({"<sty 0>a", "<sty 0>b", "<sty 0>c", "x", "y"}));
}

}  // namespace

namespace {

TEST_F(ComposeTest, OpeningBracketGoesWithTheTextOnTheNextParagraph) {
    Compose(Entry("<lin>Haus<add><inf>alt</inf></add></lin>"),
            Tpl("0<p>01<a><=><b><=><c><e><wrd>1-9", "0<a> (<c>)<p>01<a><par><=><b><=><c><e><inf>1-9"));
    ASSERT_EQ(Texts(), QStringList({"Haus", "(", "alt", ")"}));
    EXPECT_EQ(R(2).paraNo, 2);  // " (" lost its blank and moved to the paragraph of "alt"
    EXPECT_EQ(R(3).paraNo, 2);
}

TEST_F(ComposeTest, BlankRunsTakeTheAttributesOfTheirNeighbours) {
    struct Case {
        QString first;
        int style;
    } cases[] = {
        {"<sty i>a", 2},   // both neighbours count: the previous one gives them
        {"<sty i>a ", 1},  // the previous ends with a blank: only the next counts
    };
    for (const Case& c : cases) {
        Compose(Entry("<lin>" + c.first + "</lin><lin>b</lin>"), Tpl("0<a><b> <c><p>01<e><wrd>1-1<p>01<e><wrd>2-2"));
        ASSERT_EQ(work.RunCount[1], 3) << c.first.toStdString();
        EXPECT_EQ(R(2).text, " ");
        EXPECT_EQ(R(2).style, c.style) << c.first.toStdString();
        EXPECT_EQ(R(2).textKind1, 0);
    }
}

}  // namespace

namespace {

TEST_F(ComposeTest, ChoiceGapWithoutAnyAlternativeHasNoPieces) {
    // The only rule eats the word boundary: every attempt yields nothing.
    const ProgramDataScope rules = StandardRules({"", " a"}, {"", "x"}, {1, 1, 1}, {1, 1, 1});
    EXPECT_EQ(MakeMisspelling(ProgramStyles(), "a", "x", 1, 1, 1), "");
    CurrentLesson().Opts().SetInt(Opt_GapPercMC, 100);
    CurrentLesson().Opts().SetInt(Opt_AltMisGen, 1);
    CurrentLesson().Opts().SetInt(Opt_GapFixAltNum, 3);
    Compose(Entry("<lin><gap>a</gap></lin>"), Tpl("0<p>01<e><wrd>Mx3"), 1, 0, 1);
    ASSERT_EQ(work.Gaps.Count, 1);
    EXPECT_EQ(work.Gaps.Recs[1].state, 2);
    EXPECT_EQ(work.Gaps.Recs[1].firstPiece, 0);
    EXPECT_EQ(work.Gaps.Recs[1].lastPiece, 0);
}

}  // namespace

namespace {

TEST_F(ComposeTest, ChoiceListNeverShowsOneTextTwice) {
    // The one rule turns "a" into "e": "Hand" can only become "Hend".
    const ProgramDataScope rules = StandardRules({"", "a"}, {"", "e"}, {1, 1, 1}, {1, 1, 1});
    CurrentLesson().Opts().SetInt(Opt_GapPercMC, 100);
    CurrentLesson().Opts().SetInt(Opt_GapPercTyping, 100);
    CurrentSession().Opts.SetInt(Opt_SpellMisMin, 1);
    CurrentSession().Opts.SetInt(Opt_SpellMisMax, 1);
    CurrentLesson().Opts().SetInt(Opt_GapMisGenIfNec, -1);
    CurrentSession().Opts.SetBool(Opt_MCSort, true);
    CurrentLesson().Opts().SetBool(Opt_GapFixAltNumUse, true);
    CurrentLesson().Opts().SetInt(Opt_GapFixAltNum, 5);
    const QString tpl = Tpl("0<p>01<e><wrd>Mx3");
    struct Case {
        const char* entry;
        int misGen;
        QStringList pieces;
    } cases[] = {
        // A given alternative that is the solution or repeats another is left out.
        {"<lin><gap>Hand<add><wro>Hand</wro><wro>Fuß</wro><wro>Fuß</wro></add></gap></lin>", 0, {"fuß", "hand"}},
        // A made one that a given one already shows is left out: the list is shorter.
        {"<lin><gap>Hand<add><wro>Hend</wro></add></gap></lin>", 1, {"hand", "hend"}},
        // Only the word itself could be made: no alternative, no list.
        {"<lin><gap>Hund</gap></lin>", 1, {}},
    };
    for (const Case& c : cases) {
        CurrentLesson().Opts().SetInt(Opt_AltMisGen, int16_t(c.misGen));
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            Randomize(seed);
            Compose(Entry(c.entry), tpl, 1, 0, 1);
            ASSERT_EQ(work.Gaps.Count, 1);
            const GapRec& g = work.Gaps.Recs[1];
            QStringList got;
            for (int i = g.firstPiece; i >= 1 && i <= g.lastPiece; ++i)
                got << StripTags(work.Choices.TextPieces[i].text).toLower();
            got.sort();
            EXPECT_EQ(got, c.pieces) << c.entry << " seed " << seed;
        }
    }
}

TEST_F(ComposeTest, CrossOffListTakesMisspellingsOfOtherTextsWhenOneRepeats) {
    // "a" has no misspelling; "b" becomes "p" only: two wrong terms cannot both be
    // made, and the list shows no text twice.
    const ProgramDataScope rules = StandardRules({"", "b"}, {"", "p"}, {1, 1, 1}, {1, 1, 1});
    CurrentLesson().Opts().SetInt(Opt_GapPercTyping, 0);
    CurrentLesson().Opts().SetInt(Opt_GapPercCross, 100);
    CurrentLesson().Opts().SetBool(Opt_GapAddWrongUse, true);
    CurrentLesson().Opts().SetInt(Opt_GapAddWrong, 100);
    CurrentLesson().Opts().SetInt(Opt_AltMisGen, 1);
    CurrentLesson().Opts().SetInt(Opt_GapMisGenIfNec, -1);
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        Randomize(seed);
        Compose(Entry("<lin><gap>a</gap> <gap>b</gap></lin>"), Tpl("0<p>01<e><wrd>Mx3"), 1, 0, 1);
        ASSERT_EQ(work.Gaps.Count, 2);
        QStringList list;
        for (int i = work.Gaps.Recs[1].firstPiece; i >= 1 && i <= work.Gaps.Recs[1].lastPiece; ++i)
            list << StripTags(work.Choices.TextPieces[i].text);
        list.sort();
        EXPECT_EQ(list, QStringList({"a", "b", "p"})) << seed;
    }
}

}  // namespace
