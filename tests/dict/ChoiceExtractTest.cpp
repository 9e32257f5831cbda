// Take-over suggestions cut from SGML, LFG and vocabulary-file entries, and the
// list lines with their preselection.
#include "dict/ChoiceLfg.h"
#include "dict/ChoiceList.h"
#include "dict/ChoiceSgml.h"
#include "dict/ChoiceVoc.h"
#include "dict/DictFileRules.h"
#include "BuildPaths.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Dictionary files with their own rules, named as the general dictionaries are.
class SgmlChoices : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto& rows = DictFileRules();
        auto add = [&](const char* name, bool period, DictNoteRule notes) {
            DictFileRule r;
            r.FileName = QString::fromLatin1(name);
            r.FinalPeriod = period;
            r.Notes = notes;
            rows.push_back(r);
        };
        add("lexiva-de-en.sgml", true, DictNoteRule::Always);
        add("lexiva-en-de.sgml", true, DictNoteRule::ColonNote);
        add("lexiva-de-fr.sgml", false, DictNoteRule::NotBracketed);
    }
};

TEST_F(SgmlChoices, FinalPeriodByFile) {
    const QString end = QStringLiteral("</trans></sense.grp></entry>");
    const QString one = QStringLiteral("<trans>house.") + end;
    const QString two = QStringLiteral("<trans>house..") + end;
    EXPECT_EQ(DropFinalPeriod(one, QStringLiteral("lexiva-de-en.sgml")), QStringLiteral("<trans>house") + end);
    EXPECT_EQ(DropFinalPeriod(one, QStringLiteral("LEXIVA-DE-EN.SGML")), QStringLiteral("<trans>house") + end);
    EXPECT_EQ(DropFinalPeriod(one, QStringLiteral("lexiva-de-fr.sgml")), one);
    EXPECT_EQ(DropFinalPeriod(two, QStringLiteral("lexiva-de-en.sgml")), two);
    const QString deeper = QStringLiteral("<trans>x.</trans></phrase.grp></sense.a.grp></sense.grp>");
    EXPECT_EQ(DropFinalPeriod(deeper, QStringLiteral("lexiva-en-de.sgml")),
              QStringLiteral("<trans>x</trans></phrase.grp></sense.a.grp></sense.grp>"));
}

TEST_F(SgmlChoices, SensesLetterGroupsAndSeparators) {
    ChoiceSet set;
    ExtractSgmlChoices(set,
                       "<entry><lemma.grp><lemma>house</lemma><pos>n</pos><note>x</note></lemma.grp><sense.grp>"
                       "<sense.1.grp><trans>Haus</trans><sep.komma><trans>Gebäude</trans><sep.semicolon>"
                       "<trans>Bau <gram>m</gram></trans></sense.1.grp> between "
                       "<sense.1.grp><sense.a.grp><trans>Familie</trans></sense.a.grp>"
                       "<sense.a.grp><trans>Geschlecht</trans></sense.a.grp></sense.1.grp></sense.grp></entry>",
                       QStringLiteral("trans-en-de.sgml"));
    ASSERT_EQ(set.HeadList.size(), 1u);
    EXPECT_EQ(set.HeadList[0].Text, QStringLiteral("house{k}n{-}"));
    EXPECT_EQ(set.HeadList[0].Pos, QStringLiteral("n"));
    EXPECT_EQ(set.HeadList[0].Markup, QStringLiteral("<rig>house</rig><puz>house</puz>"));
    struct Want {
        const char* trans;
        const char* sep;
        int sense, group;
    } want[] = {{"{n}Haus{-}", ";", 1, 0},
                {"{n}Gebäude{-}", ", ", 1, 0},
                {"{n}Bau {k}m{-}{-}", "; ", 1, 0},
                {"{n}Familie{-}", ";", 2, 0},
                {"{n}Geschlecht{-}", ";", 3, 1}};
    ASSERT_EQ(set.ChoiceList.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(set.ChoiceList[i].Trans, QString::fromUtf8(want[i].trans)) << i;
        EXPECT_EQ(set.ChoiceList[i].Sep, QString::fromUtf8(want[i].sep)) << i;
        EXPECT_EQ(set.ChoiceList[i].SenseNr, want[i].sense) << i;
        EXPECT_EQ(set.ChoiceList[i].LetterGroup, want[i].group) << i;
    }
    EXPECT_EQ(set.ChoiceList[2].TransMarkup, QStringLiteral("<rig>Bau</rig><puz>Bau</puz>"));
    EXPECT_EQ(set.GroupCount, 2);
}

TEST_F(SgmlChoices, MalformedAndMissingParts) {
    ChoiceSet set;
    // A sense group without its closing text ends the dissection with what was found.
    ExtractSgmlChoices(set,
                       "<entry><lemma.grp><lemma>x</lemma></lemma.grp><sense.1.grp><trans>a</trans></sense.1.grp>"
                       "<sense.1.grp><trans>b</trans></entry>",
                       QStringLiteral("trans-en-de.sgml"));
    ASSERT_EQ(set.ChoiceList.size(), 1u);
    EXPECT_EQ(set.ChoiceList[0].Trans, QStringLiteral("{n}a{-}"));
    ChoiceSet none;
    ExtractSgmlChoices(none, "<entry><lemma>x</lemma><trans>a</trans></entry>", QStringLiteral("trans-en-de.sgml"));
    EXPECT_TRUE(none.HeadList.empty());
    EXPECT_TRUE(none.ChoiceList.empty());
}

TEST_F(SgmlChoices, ColonsPhrasesAndSensePos) {
    ChoiceSet set;
    ExtractSgmlChoices(set,
                       "<lemma.grp><lemma>house</lemma></lemma.grp><sense.1.grp><pos>noun</pos><trans>a</trans>"
                       "<sep.semicolon><gram>fig.</gram><sep.colon><trans>b</trans><sep.semicolon>"
                       "<phrase.grp><phrase>in the house</phrase><trans>im Haus</trans></phrase.grp>"
                       "<sep.semicolon><trans>c</trans></sense.1.grp>",
                       QStringLiteral("other.sgml"));
    ASSERT_EQ(set.ChoiceList.size(), 3u);
    EXPECT_EQ(set.ChoiceList[0].Trans, QStringLiteral("{n}a{-}"));
    EXPECT_EQ(set.ChoiceList[1].Trans, QStringLiteral("{n}b{-}"));
    EXPECT_EQ(set.ChoiceList[1].Sep, QStringLiteral("; "));  // the lone label before the colon is dropped
    EXPECT_EQ(set.ChoiceList[2].Phrase, QStringLiteral("in the house"));
    EXPECT_EQ(set.ChoiceList[2].Trans, QStringLiteral("{n}im Haus{-}"));  // "c" after the phrase is dropped
    ASSERT_EQ(set.GroupLabels.size(), 1);
    EXPECT_EQ(set.GroupLabels[0], QStringLiteral("noun"));
    for (const ChoiceRec& r : set.ChoiceList) EXPECT_EQ(r.PosIndex, 1);
}

TEST_F(SgmlChoices, MoveTransNoteByFile) {
    struct Case {
        const char* file;
        const char* part;
        const char* out;
    } cases[] = {
        {"lexiva-en-de.sgml", "<note>(fig.)</note><trans>x</trans>", "<trans>x</trans>"},
        {"lexiva-en-de.sgml", "<note>fig.:</note><trans>x</trans>", "<trans>x<note> (fig.)</note></trans>"},
        {"lexiva-de-en.sgml", "<note>(fig.)</note><trans>x</trans>", "<trans>x<note> (fig.)</note></trans>"},
        {"lexiva-de-en.sgml", "<note>fig.</note><sep.colon><trans>x</trans>", "<trans>x<note> (fig.)</note></trans>"},
        {"lexiva-de-fr.sgml", "<note>(fig.)</note><trans>x</trans>", "<trans>x</trans>"},
        {"other.sgml", "<note>od.</note><trans>x</trans>", "<trans>x</trans>"},
        {"other.sgml", "<note>fam.</note><trans>x</trans><trans>y</trans>",
         "<trans>x</trans><trans>y<note> (fam.)</note></trans>"},
        {"other.sgml", "<note>a</note> <note>b</note><trans>x</trans>", " <trans>x</trans>"},
        {"other.sgml", "<trans>x</trans><note>after</note>", "<trans>x</trans><note>after</note>"},
    };
    for (const Case& c : cases) {
        QString part = QString::fromUtf8(c.part);
        MoveTransNote(part, QString::fromLatin1(c.file));
        EXPECT_EQ(part, QString::fromUtf8(c.out)) << c.file << " " << c.part;
    }
}

TEST(LfgChoices, WorkedExampleAndLabels) {
    ChoiceSet set;
    QString e = QStringLiteral(
        "<FG>house</FG><SG><S id=1><TR>Haus</TR><TR>Gebäude</TR></S><S id=2><TR>Heim</TR></S></SG>"
        "<MWG>in the house<SG><TR>im Haus</TR></SG></MWG>");
    MakeChoiceLfg(set, e);
    EXPECT_EQ(e, QStringLiteral("{n}house{-}[|]{n}Haus[,]Gebäude[;]Heim{-}[phr]{n} in the house[|]{n}im Haus{-}{-}"));
    ASSERT_EQ(set.HeadList.size(), 1u);
    EXPECT_EQ(set.HeadList[0].Text, QStringLiteral("{n}house{-}"));
    ASSERT_EQ(set.ChoiceList.size(), 4u);
    const char* trans[] = {"{n}Haus", "Gebäude", "Heim{-}", "{n}im Haus{-}{-}"};
    const char* seps[] = {"", ",", ";", "\r\n"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(set.ChoiceList[i].Trans, QString::fromUtf8(trans[i]));
        EXPECT_EQ(set.ChoiceList[i].Sep, QString::fromUtf8(seps[i]));
        EXPECT_TRUE(set.ChoiceList[i].TransMarkup.isEmpty());
    }
    EXPECT_EQ(set.ChoiceList[3].Phrase, QStringLiteral("{n}in the house"));
    EXPECT_EQ(set.GroupCount, 0);

    QString labels = QStringLiteral("<FG>x</FG><SG><TR>y<DOM>econ</DOM><GEO>US</GEO></TR></SG>");
    MakeChoiceLfg(set, labels);
    EXPECT_EQ(labels, QStringLiteral("{n}x{-}[|]{n}y{k} (econ{-}{k} US){-}{-}"));
    QString two = QStringLiteral("<FG>x</FG><SG><TR>y<DOM>econ</DOM><DOM>law</DOM></TR></SG>");
    MakeChoiceLfg(set, two);
    EXPECT_EQ(two, QStringLiteral("{n}x{-}[|]{n}y{k} (econ,{-}{k} law){-}{-}"));
    QString gap = QStringLiteral("<FG>x</FG><SG><S id=1><TR>a</TR></S><S id=3><TR>b</TR></S></SG>");
    MakeChoiceLfg(set, gap);
    EXPECT_FALSE(gap.contains(QStringLiteral("[;]")));
    QString open = QStringLiteral("<FG>x</FG><SG><TR>a<NOTE>unclosed</TR></SG>");
    MakeChoiceLfg(set, open);  // ends the bracketing there, no hang
    EXPECT_EQ(set.HeadList.size(), 1u);
}

TEST(VocChoices, LinesAndSeparators) {
    const QString shown[2] = {
        QStringLiteral("key\r\n<ent>\r\n <wrd>\r\n  <lin>domus<add>f.</add></lin>\r\n  <lin.c>comment</lin>\r\n"
                       "  <lin>aedes</lin>\r\n </wrd>\r\n <phr>\r\n  <lin>domi</lin>\r\n </phr>\r\n</ent>"),
        QStringLiteral("key\r\n<ent>\r\n <wrd>\r\n  <lin><sep>, </sep>Haus</lin>\r\n </wrd>\r\n <phr>\r\n"
                       "  <lin>zu Hause</lin>\r\n </phr>\r\n</ent>")};
    ChoiceSet set;
    MakeChoiceVoc(set, shown);
    ASSERT_EQ(set.VocChoices.size(), 6u);
    const char* texts[] = {"domus", "aedes", nullptr, "Haus", nullptr, "domi = zu Hause"};
    const int halves[] = {1, 1, 0, 2, 0, 3};
    for (size_t i = 0; i < 6; ++i) {
        if (texts[i]) {
            EXPECT_EQ(set.VocChoices[i].Text, QString::fromUtf8(texts[i])) << i;
        }
        EXPECT_EQ(set.VocChoices[i].Half, halves[i]) << i;
    }
    EXPECT_EQ(set.VocChoices[2].Text, QString(78, u'-'));
    EXPECT_EQ(set.VocChoices[4].Text, QString(39, u'='));
    ChoicePreselect opt;
    opt.Total[0] = QStringLiteral("1");
    opt.MeanSent[1] = true;
    const std::vector<ChoiceLine> lines = ChoiceListLines(set, 2, opt);
    const bool ticks[] = {true, false, false, true, false, true};  // words at most 1 per half
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(lines[i].Ticked, ticks[i]) << i;
}

TEST(ChoiceListLines, PreselectionByGroupAndMaximum) {
    ChoiceSet set;
    set.HeadList.push_back({QStringLiteral("{a}house{-}"), {}, {}});
    for (int sense = 1; sense <= 3; ++sense)
        for (int k = 0; k < 3; ++k) {
            ChoiceRec r;
            r.Trans = QStringLiteral("t%1%2").arg(sense).arg(k);
            r.SenseNr = sense;
            set.ChoiceList.push_back(r);
        }
    ChoiceRec phrase;
    phrase.Phrase = QStringLiteral("{g}P{-}");
    phrase.Trans = QStringLiteral("T");
    phrase.SenseNr = 1;
    set.ChoiceList.push_back(phrase);
    auto ticked = [&](const ChoicePreselect& o) {
        QString s;
        for (const ChoiceLine& l : ChoiceListLines(set, 0, o)) s += l.Ticked ? u'x' : u'.';
        return s;
    };
    ChoicePreselect o;  // first group, all, total 10
    EXPECT_EQ(ticked(o), QStringLiteral("x.xxx......."));
    o.Group[0] = 1;
    o.Max[0] = 2;
    EXPECT_EQ(ticked(o), QStringLiteral("x.xx.xx.xx.."));
    o.Total[0] = QStringLiteral("5");
    EXPECT_EQ(ticked(o), QStringLiteral("x.xx.xx.x..."));
    o.Total[0] = QStringLiteral("viele");
    EXPECT_EQ(ticked(o), QStringLiteral("x..........."));
    o.MeanSent[1] = true;
    EXPECT_EQ(ticked(o), QStringLiteral("x..........x"));
    const std::vector<ChoiceLine> lines = ChoiceListLines(set, 0, o);
    EXPECT_EQ(lines[0].Text, QStringLiteral("house"));
    // an entry that knows no senses (LFG) is one group, the first one
    for (ChoiceRec& r : set.ChoiceList) r.SenseNr = 0;
    EXPECT_EQ(ticked(ChoicePreselect()), QStringLiteral("x.xxxxxxxxx."));
    EXPECT_EQ(lines[1].Text, QString(39, u'='));
    EXPECT_EQ(lines.back().Text, QStringLiteral("     P = T"));
}

}  // namespace

namespace {

// The shipped English-German dictionary's entry "house": three senses, their
// translations with their gender labels as list lines.
TEST(SgmlChoicesShipped, HouseInTheEnglishGermanDictionary) {
    QFile f(QStringLiteral(GLOSSA_BUILT_DIC_DIR) + "trans-en-de.sgml");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray entry;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine();
        if (line.startsWith("<entry><lemma.grp><lemma>house</lemma>")) {
            entry = line.trimmed();
            break;
        }
    }
    ASSERT_FALSE(entry.isEmpty());
    ChoiceSet set;
    ExtractSgmlChoices(set, QString::fromLatin1(entry), QStringLiteral("trans-en-de.sgml"));
    const std::vector<ChoiceLine> lines = ChoiceListLines(set, 0, ChoicePreselect());
    QStringList texts;
    for (const ChoiceLine& l : lines) texts << l.Text;
    EXPECT_EQ(texts, QStringList({"house", QString(39, u'='), "Geschlecht n", "Familie f", "Haus n", "House-Musik f",
                                  "House f [mus.]"}));
    EXPECT_EQ(set.ChoiceList[1].Sep, QStringLiteral("; "));
    EXPECT_EQ(set.ChoiceList[2].SenseNr, 2);
    EXPECT_EQ(set.ChoiceList[2].TransMarkup, QStringLiteral("<rig>Haus</rig><puz>Haus</puz>"));
}

}  // namespace
