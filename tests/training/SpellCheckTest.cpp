#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "render/PlainText.h"
#include "render/EntryWork.h"
#include "render/RunRec.h"
#include "render/composer/ChoicePieces.h"
#include "render/composer/SpellCheck.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"
#include "support/ProgramOptions.h"
#include "vocdb/OpenVocFile.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

class Grading : public testing::Test {
protected:
    KeptStyleTable keptStyles_;  // the styles set up here go with the test
    ProgramDataScope noLangs_{[](ProgramData& d) { d.Tables.Langs = LangInfoTable{}; }};  // an empty language table
    void SetUp() override {
        ClearProgramOptions();
        keptStyles_->Styles.assign(4, StyleRec{});
        keptStyles_[1].Shortcut = "0";
        keptStyles_[2].Shortcut = "H";
        keptStyles_[2].Backwards = true;
        keptStyles_->Count = 2;
        keptStyles_->Add1 = 3;
        gaps.Recs.assign(3, GapRec{});
    }
    // Grades the answer against the alternatives (their compare forms) in gap 1;
    // the grade goes to `grade`.
    void Grade(const QString& answer, const QStringList& alternatives) {
        work.Choices.AnswerItemCount = 0;
        for (const QString& a : alternatives) {
            AnswerItem& item = AppendAnswerItem(work.Choices);
            item.text = a;
            item.compareText = MakePlainText(ProgramStyles(), a);
        }
        gaps.Recs[1].firstAnswer = alternatives.isEmpty() ? 0 : 1;
        gaps.Recs[1].lastAnswer = int16_t(work.Choices.AnswerItemCount);
        grade = SpellCheck(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, gaps, work.Choices, answer,
                           1, 1);
    }
    EntryWork work;    // the accepted answers graded against
    SpellGrade grade;  // of the last Grade
    GapTable gaps;     // gap 1 the one graded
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
        EXPECT_NEAR(grade.score, c.score, 0.01) << c.answer.toStdString();
        EXPECT_EQ(grade.marks, c.marks) << c.answer.toStdString();
        EXPECT_EQ(gaps.Recs[1].markText, c.marks);
    }
}

TEST_F(Grading, EmptyAnswersAndGapsWithoutAnswers) {
    Grade("   ", {"Haus"});
    EXPECT_EQ(grade.score, -1);
    EXPECT_EQ(grade.marks, "  ");  // the trailing blank is gone before grading
    EXPECT_EQ(gaps.Recs[1].markText, "");

    Grade("irgendwas", {});
    EXPECT_EQ(grade.score, 100);
    EXPECT_EQ(grade.marks, "");

    // A second trailing blank is graded as a character.
    Grade("Haus  ", {"Haus"});
    EXPECT_LT(grade.score, 100);

    // Alternatives without any text: grading ends all the same.
    Grade("abc", {"", ""});
    EXPECT_GE(grade.score, 0);
}

TEST_F(Grading, CapitalsCountWhenAsked) {
    CurrentSession().Opts.SetBool(Opt_RateCapitals, true);
    Grade("haus", {"Haus"});
    EXPECT_LT(grade.score, 100);
}

TEST_F(Grading, EmptyLanguageNameKeepsAccentsOnceAnyLanguageHasACharacterSet) {
    ProgramDataScope langs([](ProgramData& d) {
        LangInfoTable& l = d.Tables.Langs;
        l.Rows.assign(3, LangInfoRec{});
        l.Rows[1].Names = "/deutsch/";
        l.Rows[2].Names = "/griechisch/";
        l.Rows[2].Charset = 161;
        l.Count = 2;
    });
    Grade("Hauser", {"Häuser"});
    EXPECT_LT(grade.score, 100);
    CurrentVocFile().Opts().SetStr(Opt_LangName1, "deutsch");
    Grade("Hauser", {"Häuser"});
    EXPECT_EQ(grade.score, 100);
}

// A line mixes styles: each run is compared by its own style. Hebrew or Greek in a
// glyph font among German or Latin words keeps its dagesh and breathing, Greek of
// the Greek code page folds its capitals as Greek, and Latin words among Hebrew
// fold their capitals as Latin words do, whatever the side's own settings.
TEST_F(Grading, EachRunIsComparedByItsOwnStyle) {
    UseStyles({{"0", "Arial"}, {"h", "Glossa Hebrew A"}, {"g", "Glossa Greek A"}, {"c", "Arial"}});
    keptStyles_[2].Backwards = true;
    keptStyles_[4].Backwards = true;
    const struct {
        const char* name;
        int32_t mainStyle;
        int16_t sideCharset;
        const char *answer, *solution;  // Latin-1: one code per byte
        double score;
        QString marks;  // per character of the answer in drawn order
    } cases[] = {
        // דָבָר for דָּבָר: the dalet lacks its dagesh ("d" for "D"; vowel codes before letters)
        {"dagesh missing in Hebrew among German", 1, 0, "Wort <sty h>'d'br", "Wort <sty h>'D'br", 80.14, "        xx"},
        {"Hebrew among German as written, German capitals fold", 1, 0, "wort <sty h>'D'br", "Wort <sty h>'D'br", 100,
         "          "},
        // λόγος with a rough breathing ("J") where the final sigma ("j") belongs
        {"breathing for final sigma in Greek among Latin", 1, 0, "verbum <sty g>lo,goJ", "verbum <sty g>lo,goj", 91.64,
         "            x"},
        {"Greek among Latin as written, Latin capitals fold", 1, 0, "Verbum <sty g>lo,goj", "verbum <sty g>lo,goj", 100,
         "             "},
        // Χ and χ of the Greek code page are one letter; ά and ό are not
        {"Greek code-page capital", 1, 0, "<sty 0>x <sty c-161>\xD7", "<sty 0>x <sty c-161>\xF7", 100, "   "},
        {"Greek code-page accents differ", 1, 0, "<sty 0>x <sty c-161>\xFC", "<sty 0>x <sty c-161>\xDC", 41.67, "  x"},
        {"Greek code-page side: accents differ", 1, 161, "x \xFC", "x \xDC", 41.67, "  x"},
        {"Greek code-page side: capitals fold", 1, 161, "x \xD7", "x \xF7", 100, "   "},
        // A Latin word among Hebrew in a glyph font or in the Hebrew code page
        {"Latin capitals among glyph Hebrew", 2, 0, "<sty h>'D'br <sty 0>verbum", "<sty h>'D'br <sty 0>Verbum", 100,
         "            "},
        {"Latin capitals among code-page Hebrew", 4, 177, "<sty c-177>\xE3\xF8 <sty 0>verbum",
         "<sty c-177>\xE3\xF8 <sty 0>Verbum", 100, "         "},
        {"Latin misspelt among Hebrew", 2, 0, "<sty h>'D'br <sty 0>verbun", "<sty h>'D'br <sty 0>verbum", 90.87,
         "           x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, c.mainStyle);
        CurrentVocFile().Opts().SetInt(Opt_CharSet0 + 1, c.sideCharset);
        Grade(QString::fromLatin1(c.answer), {QString::fromLatin1(c.solution)});
        EXPECT_NEAR(grade.score, c.score, 0.01);
        EXPECT_EQ(grade.marks.toStdString(), c.marks.toStdString());
    }
}

// A missing point, accent, breathing or iota subscript is marked on the letter that
// lacks it, not on the letter after it nor as something missing at the end (which
// would show a "_" beside the word). Hebrew is graded in drawn order: each vowel
// code follows its letter there, and the reading start is at the end.
TEST_F(Grading, AMissingMarkIsMarkedOnItsLetter) {
    UseStyles({{"0", "Arial"}, {"h", "Glossa Hebrew A"}, {"g", "Glossa Greek A"}});
    keptStyles_[2].Backwards = true;
    const struct {
        const char* name;
        int32_t mainStyle;
        const char *answer, *solution;
        QString marks;
    } cases[] = {
        // בְּרֵאשִׁית: drawn t y v i a r e B . (shin "v" with its hiriq "i")
        {"hiriq of shin", 2, "<sty h>.Beravyt", "<sty h>.Beraivyt", "  x     "},
        {"sheva of the first letter", 2, "<sty h>Beraivyt", "<sty h>.Beraivyt", "       x"},
        // ἄνθρωπος, ἀρχή, ἡμέρᾳ
        {"breathing and accent of alpha", 3, "<sty g>anqrwpoj", "<sty g>a;nqrwpoj", "x       "},
        {"breathing of alpha", 3, "<sty g>arxh,", "<sty g>avrxh,", "x    "},
        {"iota subscript at the end", 3, "<sty g>h`me,ra", "<sty g>h`me,ra|", "      x"},
        {"accent in the middle", 3, "<sty g>h`mera|", "<sty g>h`me,ra|", "   x   "},
        // A missing letter is still missing at the end.
        {"final sigma", 3, "<sty g>logo", "<sty g>logoj", "    x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, c.mainStyle);
        Grade(QString::fromLatin1(c.answer), {QString::fromLatin1(c.solution)});
        EXPECT_LT(grade.score, 100);
        EXPECT_EQ(grade.marks.toStdString(), c.marks.toStdString());
    }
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
    for (const Case& c : cases) EXPECT_EQ(MakePlainText(ProgramStyles(), c.in), c.out) << c.in.toStdString();

    const StyledPlainText styled = MakeStyledPlainText(ProgramStyles(), "a<sty H-177>bc<sty 0>d");
    EXPECT_EQ(styled.text, "acbd");
    EXPECT_EQ(styled.styles, QString(QChar(1)) + QChar(2) + QChar(2) + QChar(1));
    EXPECT_EQ(styled.charsets, QString(QChar(0)) + QChar(177) + QChar(177) + QChar(0));
}

}  // namespace
