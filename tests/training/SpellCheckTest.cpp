#include "core/settings/ConfigTables.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "render/PlainText.h"
#include "render/RunRec.h"
#include "render/composer/ChoicePieces.h"
#include "render/composer/SpellCheck.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

class Grading : public testing::Test {
protected:
    KeptStyleTable keptStyles_;  // the styles set up here go with the test
    void SetUp() override {
        OptStore();
        gLangInfo.assign(1, LangInfoRec{});
        gLangInfoCount = 0;
        gStyles.assign(4, StyleRec{});
        gStyles[1].Shortcut = "0";
        gStyles[2].Shortcut = "H";
        gStyles[2].Backwards = true;
        gStyleCount = 2;
        gStyAdd1 = 3;
        gGaps.assign(3, GapRec{});
    }
    // Grades the answer against the alternatives (their compare forms) in gap 1.
    void Grade(const QString& answer, const QStringList& alternatives) {
        gAnswerItemCount = 0;
        for (const QString& a : alternatives) {
            AnswerItem& item = AppendAnswerItem();
            item.text = a;
            item.compareText = MakePlainText(a, false);
        }
        gGaps[1].firstAnswer = alternatives.isEmpty() ? 0 : 1;
        gGaps[1].lastAnswer = int16_t(gAnswerItemCount);
        SpellCheck(answer, 1, 1);
    }
};

TEST_F(Grading, ScoresAndMarks) {
    struct Case {
        QString answer;
        QStringList alternatives;
        double score;
        QString marks;
    } cases[] = {
        {"Haus", {"Haus"}, 100, "    "},
        {"haus", {"Haus"}, 100, "    "},
        {"Hauser", {"Häuser"}, 100, "      "},
        {"Hau", {"Haus"}, 0.25 * 600 / 7 + 0.5 * 80 + 0.25 * 200 / 3, "   x"},
        {"Maus", {"Haus"}, 0.25 * 75 + 0.5 * 200 / 3 + 0.25 * 50, "x   "},
        {"Hsua", {"Haus"}, 25, " xxx"},
        {"xyz", {"Haus"}, 0, "xxx"},
        {"gehen", {"gehen", "laufen"}, 100, "     "},
        {"gehen, laufen", {"gehen", "laufen"}, 100, "             "},
        {"Haus ", {"Haus"}, 100, "    "},  // one trailing blank goes
    };
    for (const Case& c : cases) {
        Grade(c.answer, c.alternatives);
        EXPECT_NEAR(gSpellScore, c.score, 0.01) << c.answer.toStdString();
        EXPECT_EQ(gSpellMarks, c.marks) << c.answer.toStdString();
        EXPECT_EQ(gGaps[1].markText, c.marks);
    }
}

TEST_F(Grading, EmptyAnswersAndGapsWithoutAnswers) {
    Grade("   ", {"Haus"});
    EXPECT_EQ(gSpellScore, -1);
    EXPECT_EQ(gSpellMarks, "  ");  // the trailing blank is gone before grading
    EXPECT_EQ(gGaps[1].markText, "");

    Grade("irgendwas", {});
    EXPECT_EQ(gSpellScore, 100);
    EXPECT_EQ(gSpellMarks, "");

    // A second trailing blank is graded as a character.
    Grade("Haus  ", {"Haus"});
    EXPECT_LT(gSpellScore, 100);

    // Alternatives without any text: grading ends all the same.
    Grade("abc", {"", ""});
    EXPECT_GE(gSpellScore, 0);
}

TEST_F(Grading, CapitalsCountWhenAsked) {
    SetOptBool(71024, true);
    Grade("haus", {"Haus"});
    EXPECT_LT(gSpellScore, 100);
}

TEST_F(Grading, EmptyLanguageNameKeepsAccentsOnceAnyLanguageHasACharacterSet) {
    gLangInfo.assign(3, LangInfoRec{});
    gLangInfo[1].Names = "/deutsch/";
    gLangInfo[2].Names = "/griechisch/";
    gLangInfo[2].Charset = 161;
    gLangInfoCount = 2;
    Grade("Hauser", {"Häuser"});
    EXPECT_LT(gSpellScore, 100);
    SetOptStr(Opt_LangName1, "deutsch");
    Grade("Hauser", {"Häuser"});
    EXPECT_EQ(gSpellScore, 100);
}

TEST_F(Grading, PlainText) {
    struct Case {
        QString in, out;
    } cases[] = {
        {"a<lt>b", "a<b"},
        {"a<gap>b</gap>", "ab"},
        {"a<b", "a<b"},
        {"ab<sty x", "ab"},
        {"<sty H>abc<sty H>de<sty 0>f", "edcbaf"},
        {"x<srt>y<sty 0>z", "xyz"},
    };
    for (const Case& c : cases) EXPECT_EQ(MakePlainText(c.in, false), c.out) << c.in.toStdString();

    EXPECT_EQ(MakePlainText("a<sty H-177>bc<sty 0>d", true), "acbd");
    EXPECT_EQ(gPlainStyles, QString(QChar(1)) + QChar(2) + QChar(2) + QChar(1));
    EXPECT_EQ(gPlainCharsets, QString(QChar(0)) + QChar(177) + QChar(177) + QChar(0));
}

}  // namespace
