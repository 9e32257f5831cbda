#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/text/Random.h"
#include "render/composer/Misspelling.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"

#include "SampleBuild.h"
#include "SampleSource.h"
#include "BuildPaths.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

const QString kSep = "<+>\r\n";

struct RuleSet {
    const char* names;
    std::vector<std::pair<const char*, const char*>> groups[3];
};

// Installs a rule table as the loader would leave it; a table of the default
// entry alone would be read again at every call, so an unused entry follows.
void InstallRules(std::vector<RuleSet> sets) {
    SpellWrongTable t;
    if (sets.size() < 2) sets.push_back({"*unbenutzt*", {}});
    t.LangMax = int16_t(sets.size() - 1);
    t.GroupMax = 2;
    t.LangNames.assign(sets.size(), QString());
    t.RuleFirst.assign(sets.size(), std::vector<int16_t>(3, 0));
    t.RuleLast.assign(sets.size(), std::vector<int16_t>(3, 0));
    t.RuleFrom.assign(1, QString());
    t.RuleTo.assign(1, QString());
    for (size_t i = 0; i < sets.size(); ++i) {
        t.LangNames[i] = QString::fromUtf8(sets[i].names);
        for (int g = 0; g < 3; ++g) {
            if (sets[i].groups[g].empty()) continue;
            t.RuleFirst[i][size_t(g)] = int16_t(t.RuleFrom.size());
            for (const auto& r : sets[i].groups[g]) {
                t.RuleFrom.push_back(QString::fromUtf8(r.first));
                t.RuleTo.push_back(QString::fromUtf8(r.second));
            }
            t.RuleLast[i][size_t(g)] = int16_t(t.RuleFrom.size() - 1);
        }
    }
    t.RuleMax = int32_t(t.RuleFrom.size() - 1);
    AmendProgramData([&](ProgramData& d) { d.Tables.Spell = std::move(t); });
}

class Misspelling : public testing::Test {
protected:
    KeptStyleTable keptStyles_;  // the styles set up here go with the test
    void SetUp() override {
        ClearProgramOptions();
        keptStyles_->Styles.assign(4, StyleRec{});
        keptStyles_[1].Shortcut = "0";
        keptStyles_[1].FontName = "Arial";
        keptStyles_[2].Shortcut = "g";
        keptStyles_[2].FontName = "Arial";
        keptStyles_->Count = 2;
        keptStyles_->Add1 = 3;
        Randomize(7);
    }
    // Each test starts without rules; the tables made here go with the test.
    ProgramDataScope noRules_{[](ProgramData& d) { d.Tables.Spell = SpellWrongTable{}; }};
};

TEST_F(Misspelling, NothingWantedLoadsNothing) {
    EXPECT_EQ(MakeMisspelling(ProgramStyles(), "", "deutsch", 1, 1, 3), "");
    EXPECT_EQ(MakeMisspelling(ProgramStyles(), "Haus", "deutsch", 1, 1, 0), "");
    EXPECT_EQ(Program().Tables.Spell.LangMax, 0);
}

TEST_F(Misspelling, RulesOfTheLanguageApply) {
    InstallRules(
        {{"*standard*", {{{"x", "y"}}, {}, {}}}, {"*deutsch*", {{{"au", "ua"}}, {{"h", "k"}}, {{"s ", "ss2"}}}}});
    struct Case {
        QString word, language;
        int min, max, count;
        QString result;
    } cases[] = {
        {"Haus", "Deutsch ", 1, 1, 1, "Huas"},               // one change, language trimmed, any case
        {"Haus", "deutsch", 3, 3, 1, "Kuass"},               // a change from every group, capital kept
        {"box", "englisch", 1, 1, 1, "boy"},                 // the default entry
        {"Baum", "englisch", 1, 1, 1, ""},                   // no rule applies: never the word itself
        {"<sty g>haus", "deutsch", 1, 1, 1, "<sty g>huas"},  // style tags stay
        {"a<lt>au<gt>", "deutsch", 1, 1, 1, "a<lt>ua<gt>"},  // escapes count as one character
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            MakeMisspelling(ProgramStyles(), c.word, c.language, int16_t(c.min), int16_t(c.max), int16_t(c.count)),
            c.result)
            << c.word.toStdString() << " " << c.min;
}

TEST_F(Misspelling, SeveralResultsAreDistinctWhileRetriesLast) {
    InstallRules({{"*standard*", {{{"a", "e"}, {"b", "p"}, {"c", "k"}}, {}, {}}}});
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Randomize(seed);
        const QString r = MakeMisspelling(ProgramStyles(), "abc", "x", 1, 1, 2);
        const QStringList parts = r.split(kSep);
        ASSERT_EQ(parts.size(), 2) << r.toStdString();
        EXPECT_NE(parts[0], parts[1]) << seed;
        for (const QString& p : parts) EXPECT_TRUE(QStringList({"abk", "apc", "ebc"}).contains(p)) << seed;
    }

    // Only one misspelling exists: it comes once, never repeated.
    InstallRules({{"*standard*", {{{"a", "e"}}, {}, {}}}});
    EXPECT_EQ(MakeMisspelling(ProgramStyles(), "ab", "x", 1, 1, 2), "eb");
}

TEST_F(Misspelling, NeverTheWordItselfNorOneTextTwice) {
    struct Case {
        const char* why;
        std::vector<RuleSet> rules;
        int min, max, count;
        QString result;
    } cases[] = {
        {"a later rule undoes the first change", {{"*standard*", {{{"a", "e"}}, {{"e", "a"}}, {}}}}, 2, 2, 1, "Hend"},
        {"one misspelling exists, three are wanted", {{"*standard*", {{{"a", "e"}}, {}, {}}}}, 1, 1, 3, "Hend"},
        {"the only rule gives the word back", {{"*standard*", {{{"a", "a"}}, {}, {}}}}, 1, 1, 2, ""},
    };
    for (const Case& c : cases) {
        InstallRules(c.rules);
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            Randomize(seed);
            EXPECT_EQ(MakeMisspelling(ProgramStyles(), "Hand", "x", int16_t(c.min), int16_t(c.max), int16_t(c.count)),
                      c.result)
                << c.why << ", seed " << seed;
        }
    }
}

TEST_F(Misspelling, ClassesBoundariesAndCapitals) {
    InstallRules({{"*standard*", {{{"LL", "1"}, {" KV", " 32"}}, {}, {}}}});
    struct Case {
        QString word, result;
    } cases[] = {
        {"Sommer", "Somer"},  // a doubled consonant
        {"Ball", "Bal"},
        {"Ma", "Am"},  // capital at the boundary kept by the blank rule
    };
    for (const Case& c : cases) {
        Randomize(1);
        EXPECT_EQ(MakeMisspelling(ProgramStyles(), c.word, "x", 1, 1, 1), c.result) << c.word.toStdString();
    }
}

TEST_F(Misspelling, MaximumBelowMinimumWantsBetweenMaximumPlusOneAndMinimum) {
    InstallRules({{"*standard*", {{{"a", "b"}}, {{"a", "b"}}, {{"a", "b"}}}}});
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Randomize(seed);
        const QString r = MakeMisspelling(ProgramStyles(), "aaaaaa", "x", 3, 1, 1);
        EXPECT_GE(r.count('b'), 2) << r.toStdString();
        EXPECT_LE(r.count('b'), 3) << r.toStdString();
    }
    // Minimum and maximum 0: the first pass still tries one rule.
    EXPECT_EQ(MakeMisspelling(ProgramStyles(), "xa", "x", 0, 0, 1), "xb");
}

TEST_F(Misspelling, GreekModeNeedsTheSpecialFont) {
    InstallRules({{"*standard*", {{{"V", "e"}}, {}, {}}}, {"*griechisch*", {{{"VK", "kv"}}, {}, {}}}});
    // Without a user style in the Greek font the default entry is used, in Latin mode.
    EXPECT_EQ(MakeMisspelling(ProgramStyles(), "aVKb", "griechisch", 1, 1, 1), "eVKb");
    keptStyles_[2].FontName = "BWGRKL";
    EXPECT_EQ(MakeMisspelling(ProgramStyles(), "aVKb", "griechisch", 1, 1, 1), "akvb");
    // Any glyph font that shows Greek counts, whatever its name.
    keptStyles_[2].FontName = "SGreek";
    EXPECT_EQ(MakeMisspelling(ProgramStyles(), "aVKb", "griechisch", 1, 1, 1), "akvb");
    // A glyph-font word of a language without rules of its own gets no Latin rule:
    // its "a" is an alpha, no Latin vowel.
    EXPECT_EQ(MakeMisspelling(ProgramStyles(), "<sty g>aVKb", "koine", 1, 1, 1), "");
    EXPECT_EQ(MakeMisspelling(ProgramStyles(), "aVKb", "koine", 1, 1, 1), "eVKb");
}

TEST_F(Misspelling, NoUsableTableIsAFailure) {
    InstallRules({{"*standard*", {{{"a", "e"}}, {}, {}}}});
    AmendProgramData([](ProgramData& d) { d.Tables.Spell.GroupMax = 1; });
    EXPECT_THROW(MakeMisspelling(ProgramStyles(), "abc", "x", 1, 1, 1), std::exception);
}

TEST_F(Misspelling, StyleMask) {
    QString mask;
    MakeStyMask(mask, "a<sty b>c<sty d", 10);
    EXPECT_EQ(mask, " sssssss  ");
    MakeStyMask(mask, "<sty b>", 3);
    EXPECT_EQ(mask, "sss");
}

// The shipped rules make wrong spellings of typical words of every language.
TEST_F(Misspelling, ShippedRulesGiveSensibleMisspellings) {
    TempProgramFolder folder;
    struct Case {
        const char* language;
        const char* font;  // a user style's font for the special scripts
        QStringList words;
    } cases[] = {
        {"deutsch", "Arial", {"Haus", "Straße", "Fahrrad", "spielen", "Bäckerei", "Mond"}},
        {"latein", "Arial", {"amicus", "puella", "philosophia", "laudare", "rex", "templum"}},
        {"griechisch", "bwgrkl", {"logoj", "qeoj", "yuch", "a)nqrwpoj", "fwnh", "basileuj"}},
        {"hebräisch", "bwhebb", {"$lwm", "bayt", "mlk", "Twrh", "ywm", "[yr"}},
        {"englisch", "Arial", {"house", "weather", "knight", "letter", "queen"}},
    };
    for (const Case& c : cases) {
        keptStyles_[2].FontName = c.font;
        for (const QString& w : c.words) {
            const QString r = MakeMisspelling(ProgramStyles(), w, c.language, 1, 2, 3);
            const QStringList parts = r.split(kSep);
            EXPECT_EQ(parts.size(), 3) << c.language << " " << w.toStdString() << ": " << r.toStdString();
            for (const QString& p : parts) {
                EXPECT_NE(p, w) << c.language << " " << w.toStdString() << ": " << r.toStdString();
                EXPECT_FALSE(p.trimmed().isEmpty());
                EXPECT_LE(std::abs(p.size() - w.size()), 4);
            }
        }
    }
}

}  // namespace

namespace {

// The texts of a sample file that a choice exercise may ask: every word line of
// both halves and every gap of the phrases, language 1 in its stored codes.
struct AskedText {
    QString text;
    bool lang1;
};

std::vector<AskedText> AskedTexts(const SampleFile& file, const SampleScript* script) {
    std::vector<AskedText> out;
    auto add = [&](const QString& unicode, bool lang1) {
        QString codes = unicode, error;
        if (lang1 && script != nullptr) {
            EXPECT_TRUE(EncodeSampleText(*script, unicode, codes, error)) << error.toStdString();
        }
        if (!codes.trimmed().isEmpty()) out.push_back({codes, lang1});
    };
    auto addGaps = [&](const QString& line, bool lang1) {
        std::vector<SampleSegment> segments;
        if (!SplitGaps(line, segments)) return;
        for (const SampleSegment& s : segments)
            if (s.Gap) add(s.Text, lang1);
    };
    for (const SampleEntry& e : file.Entries) {
        for (const QString& w : e.Words1) add(QString(w).remove('[').remove(']'), true);
        for (const QString& w : e.Words2) add(QString(w).remove('[').remove(']'), false);
        for (const SamplePhrase& p : e.Phrases) {
            addGaps(p.Lang1, true);
            addGaps(p.Lang2, false);
        }
    }
    return out;
}

// Three misspellings of text, each different from it and from the others.
void ExpectThreeDistinct(const QString& text, const QString& language) {
    const QStringList parts = MakeMisspelling(ProgramStyles(), text, language, 1, 2, 3).split(kSep);
    EXPECT_EQ(parts.size(), 3) << language.toStdString() << " \"" << text.toStdString()
                               << "\": " << parts.join(" | ").toStdString();
    for (const QString& p : parts) EXPECT_NE(p, text) << language.toStdString();
    EXPECT_EQ(QSet<QString>(parts.begin(), parts.end()).size(), parts.size()) << text.toStdString();
}

}  // namespace

// Every asked text of the three sample files and thirty common words of each
// language get three distinct misspellings, never the word itself.
TEST_F(Misspelling, ShippedRulesServeTheSampleFilesAndCommonWords) {
    TempProgramFolder folder;
    const struct Case {
        const char* file;
        const char* font;     // the legacy font of language 1, "" for none
        QStringList common1;  // common words of language 1 (Unicode)
    } cases[] = {
        {"Latein/Grundwortschatz", "", {"et",     "est",    "non",    "in",     "ad",     "cum",   "sed",    "qui",
                                        "quod",   "esse",   "res",    "rex",    "homo",   "dies",  "tempus", "corpus",
                                        "nomen",  "mater",  "pater",  "bellum", "magnus", "bonus", "multus", "omnis",
                                        "videre", "dicere", "facere", "habere", "venire", "amare"}},
        {"Griechisch/Grundwortschatz",
         "bwgrkl",
         {"καί", "ὁ",       "ἡ",      "τό",    "ἐν",    "εἰς",   "ἐκ",     "οὐ",     "λέγω",  "εἰμί",
          "ἔχω", "γίνομαι", "ποιέω",  "ὁράω",  "ἀκούω", "ἡμέρα", "ψυχή",   "καρδία", "ὕδωρ",  "φῶς",
          "ζωή", "δόξα",    "πνεῦμα", "πατήρ", "μήτηρ", "γῆ",    "ἀγαθός", "καλός",  "μέγας", "πᾶς"}},
        {"Hebräisch/Grundwortschatz",
         "bwhebb",
         {"אָב", "אֵם", "בֵּן",  "בַּת",  "אִישׁ", "אִשָּׁה", "יוֹם", "לַיְלָה", "שָׁנָה", "עִיר",  "בַּיִת", "דֶּרֶךְ", "מַיִם", "אֶרֶץ", "שָׁמַיִם",
          "לֵב", "יָד", "רֹאשׁ", "עַיִן", "פֶּה",  "דָּבָר", "שֵׁם",  "קוֹל",  "טוֹב", "גָּדוֹל", "אָמַר", "הָלַךְ", "נָתַן", "רָאָה", "שָׁמַע"}},
    };
    const QStringList german = {"schön",    "Buch",   "Tür",    "Baum",  "Frau",   "Öl",    "Haus",  "Kind",
                                "Hund",     "Katze",  "Mutter", "Vater", "Wasser", "Brot",  "Tisch", "Stuhl",
                                "Straße",   "Schule", "Zeit",   "Jahr",  "Tag",    "Nacht", "gehen", "sehen",
                                "sprechen", "fahren", "groß",   "klein", "alt",    "neu"};
    for (const Case& c : cases) {
        SampleFile file;
        QString error;
        ASSERT_TRUE(ReadSampleSource(QStringLiteral(GLOSSA_SOURCE_DIR "/data-src/Voc/") + c.file + ".txt", file, error))
            << error.toStdString();
        SampleScript script;
        const bool legacy = *c.font != 0;
        if (legacy) {
            ASSERT_TRUE(SampleScriptOf(c.font, script));
        }
        // The file's language-1 style has the legacy font: the generator works on its codes.
        keptStyles_[2].FontName = legacy ? QString(c.font) : QStringLiteral("Arial");
        for (uint64_t seed : {1, 2, 3}) {
            Randomize(seed);
            for (const AskedText& t : AskedTexts(file, legacy ? &script : nullptr))
                ExpectThreeDistinct(t.text, t.lang1 ? file.Lang1 : file.Lang2);
            for (const QString& w : c.common1) {
                QString codes = w;
                if (legacy) {
                    ASSERT_TRUE(EncodeSampleText(script, w, codes, error)) << error.toStdString();
                }
                ExpectThreeDistinct(codes, file.Lang1);
            }
            for (const QString& w : german) ExpectThreeDistinct(w, file.Lang2);
        }
    }
}
