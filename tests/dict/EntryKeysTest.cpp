// The headword keys of dictionary entries and their comparison with a search key.
#include "dict/DictFileRules.h"
#include "dict/EntryKeys.h"
#include "dict/EntryPrepare.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* search;
    const char* headword;
    bool caseSensitive;
    bool hyphenAsBlank;
    int expected;  // 0 equal, 1 headword after the key, -1 before
};

TEST(EntryKeys, KeyComparisonCases) {
    const KeyCase cases[] = {
        {"abc", "abc", false, false, 0},         {"ab-c", "abc", false, false, 0},
        {"ab-c", "abc", false, true, 1},         {"strasse", "straße", false, false, 1},
        {"straße", "strasse", false, false, -1}, {"ano", "año", false, false, 1},
        {"anz", "año", false, false, 1},         {"apa", "año", false, false, -1},
        {"resume", "résumé", false, false, 1},   {"résumé", "resume", false, false, -1},
        {"abcd", "abc", false, false, -1},       {"abc", "abcd", false, false, 1},
        {"haus", "hausboot", false, false, 1},   {"o'neil", "oneil", false, false, 0},
        {"a.b.c.", "abc", false, false, 0},      {"baum", "apfel", false, false, -1},
        {"Abc", "abc", true, false, 1},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(
            CompareKeys(QString::fromUtf8(c.search), QString::fromUtf8(c.headword), c.caseSensitive, c.hyphenAsBlank),
            c.expected)
            << c.search << " / " << c.headword;
}

TEST(EntryKeys, LfgHeadwordCases) {
    const std::pair<const char*, const char*> cases[] = {
        {"<LF><WORD>Schaden(s)ersatz</WORD></LF>", "Schadenersatz"},
        {"<LF><WORD>Eingangs(steuer)satz</WORD></LF>", "Eingangs(steuer)satz"},
        {"<LF><WORD>Kauf(preis)</WORD></LF>", "Kaufpreis"},
        {"<LF><WORD>abacus</WORD><GR>n</GR><RR>x</RR></LF>", "abacus"},
        {"<LF><WORD>to</WORD><WORD>go</WORD></LF>", "to go"},
        {"<LFT>x</LFT>", ""},
        {"<LFT>x</LFT><RR>give <GR>v</GR>up</RR>", "giveup"},
        {"<ANTE>to</ANTE><LFT>y</LFT><RR>to give</RR>", "give: to give"},
        {"<LF><WORD>caf&eacute;</WORD></LF>", "café"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(LfgHeadword(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// A state that holds one entry read at position base of a file.
DictSearchState StateFor(const QString& text, int32_t base, int16_t kind, const QString& key, bool linear) {
    DictSearchState st;
    st.Tags = DictTagsOf(kind);
    st.Kind = kind;
    st.Text = text;
    st.Base = base;
    st.Probe = base;
    st.Low = 1;
    st.High = 10000;
    st.Key = key;
    st.Linear = linear;
    st.EntryStart = int32_t(text.indexOf(st.Tags.EntryStart) + 1);
    st.EntryEnd = int32_t(text.indexOf(st.Tags.EntryEnd) + 1);
    return st;
}

TEST(EntryKeys, CompareEntryKeyMovesTheBounds) {
    const QString entry = QStringLiteral("xx<entry><lemma>Haus</lemma><lemma>Heim</lemma></entry>yy");
    const int32_t behind = 100 + int32_t(entry.indexOf(QLatin1String("</entry>"))) + 8;  // first position after

    DictSearchState st = StateFor(entry, 100, 0, QStringLiteral("apfel"), false);
    CompareEntryKey(st);
    EXPECT_EQ(st.High, 100);
    EXPECT_EQ(st.NearestHeadword, QStringLiteral("Haus"));
    EXPECT_EQ(st.NearestPosition, 102);
    EXPECT_TRUE(st.NearestEntry.startsWith(QLatin1String("<entry>")) &&
                st.NearestEntry.endsWith(QLatin1String("</entry>")));

    st = StateFor(entry, 100, 0, QStringLiteral("heim"), false);
    CompareEntryKey(st);
    EXPECT_TRUE(st.Found && st.Stop);
    EXPECT_EQ(st.Headword, QStringLiteral("Heim"));
    EXPECT_EQ(st.Low, behind);

    st = StateFor(entry, 100, 0, QStringLiteral("zelt"), false);
    CompareEntryKey(st);
    EXPECT_FALSE(st.Found);
    EXPECT_EQ(st.Low, behind);
    EXPECT_EQ(st.High, 10000);

    st = StateFor(entry, 100, 0, QStringLiteral("apfel"), true);  // linear: equality only
    CompareEntryKey(st);
    EXPECT_EQ(st.Low, behind);
    EXPECT_EQ(st.High, 10000);
    EXPECT_TRUE(st.NearestHeadword.isEmpty());

    st = StateFor(QStringLiteral("<entry><lemma>Haus</entry>"), 1, 0, QStringLiteral("haus"), false);
    CompareEntryKey(st);  // no complete lemma: nothing changes
    EXPECT_EQ(st.Low, 1);
    EXPECT_EQ(st.High, 10000);
    EXPECT_FALSE(st.Found);
}

TEST(EntryKeys, HyphenRuleFollowsTheFileTable) {
    DictFileRule rule;
    rule.FileName = QStringLiteral("hyphen-test.lfg");
    rule.HyphenAsBlank = true;
    DictFileRules().push_back(rule);
    const QString entry = QStringLiteral("<DE id=1><FG><LF><WORD>abc</WORD></LF></FG></DE>");
    DictSearchState st = StateFor(entry, 1, 1, QStringLiteral("ab-c"), false);
    st.FileName = QStringLiteral("Hyphen-Test.LFG");
    CompareEntryKey(st);
    EXPECT_FALSE(st.Found);
    EXPECT_EQ(st.High, 1);  // "abc" sorts after "ab c"
    st = StateFor(entry, 1, 1, QStringLiteral("ab-c"), false);
    st.FileName = QStringLiteral("other.lfg");
    CompareEntryKey(st);
    EXPECT_TRUE(st.Found);
    DictFileRules().pop_back();
}

TEST(EntryPrepare, PrepareEntryTextCases) {
    const std::pair<const char*, const char*> cases[] = {
        {"<trans>mit j&dash;m, gehen</trans>", "<trans>mit jemandem, gehen</trans>"},
        {"<trans>xj&dash;m</trans>", "<trans>xj&dash;m</trans>"},
        {"<trans>(s&dash;e)</trans>", "<trans>(seine)</trans>"},
        {"j&dash;m geht", "j&dash;m geht"},
        {"<t>für e&dash;n", "<t>für einen"},
        {"\r\n  <entry> <lemma>  Haus</lemma>  x", "\r\n<entry><lemma>Haus</lemma>  x"},
        {"<DE id=3> <FG>a", "<DE id=3><FG>a"},
        {"x<flex> (2) Haus</flex>", "x<flex> Haus</flex>"},
        {"a<flex> (2)</flex>b", "ab"},
        {"x<flex> (pl)</flex><flex> (3)</flex>", "x<flex> (pl)</flex>"},
        {"<dash>&mdash;</dash> x <dash>y", "<dash>-</dash> x <dash>y"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(PrepareEntryText(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

}  // namespace
