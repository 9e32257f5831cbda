// Two code sequences that show the same letters with the same marks are the same
// answer in every mode that compares one: a typed answer (query, exam and
// dictation grade it alike), a choice or drag gap, the alternatives of the
// matching window and the letters of a crossword or word search.
#include "core/settings/ConfigTables.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "platform/Win1252.h"
#include "platform/fonts/UnicodeCodes.h"
#include "render/PlainText.h"
#include "render/EntryWork.h"
#include "render/RunRec.h"
#include "render/composer/ChoicePieces.h"
#include "render/composer/SpellCheck.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"
#include "training/connect/ConnectRounds.h"
#include "training/puzzle/PuzzleWords.h"
#include "training/services/Lesson.h"
#include "training/query/QueryJudge.h"
#include "training/services/GapFields.h"
#include "vocdb/OpenVocFile.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kHebrew = 2, kGreek = 3, kCodePage = 4;

// One word written two ways, in reading order (as entry markup holds it).
struct Pair {
    const char* what;
    int32_t style;
    int16_t charset;
    QString typed, stored;
};

QString Cp(std::initializer_list<int> codes) {
    QString s;
    for (int c : codes) s += Chr(c);
    return s;
}

const Pair kPairs[] = {
    // עוֹלָם: vav then holam (keys w o) and the one code of vav with holam
    {"vav and holam", kHebrew, 0, "[Ow'l~", "[A'l~"},
    // מֶלֶךְ: final kaf then sheva and the one code of both
    {"final kaf and sheva", kHebrew, 0, ",m,l.$", ",m,l%"},
    // ἄνθρωπος: breathing and accent as two codes (either order) and as one
    {"breathing and accent", kGreek, 0, "av,nqrwpoj", "a;nqrwpoj"},
    {"accent and breathing", kGreek, 0, "a,vnqrwpoj", "a;nqrwpoj"},
    // בָּיִת in code page 1255: dagesh and qamats in either order
    {"dagesh and qamats", kCodePage, 177, Cp({0xE1, 0xCC, 0xC8, 0xE9, 0xC4, 0xFA}),
     Cp({0xE1, 0xC8, 0xCC, 0xE9, 0xC4, 0xFA})},
};

class EquivalentAnswers : public testing::Test {
protected:
    KeptStyleTable keptStyles_;  // the styles set up here go with the test
    void SetUp() override {
        ClearProgramOptions();
        LoadProgramTable(LoadLangInfo, &ProgramTables::Langs);
        LoadProgramTable(LoadPuzzleChar, &ProgramTables::PuzzleChars);
        UseStyles({{"0", "Arial"}, {"h", "Bwhebb"}, {"g", "Bwgrkl"}, {"c", "Arial"}});
        keptStyles_[kHebrew].Backwards = true;
        gaps.Recs.assign(3, GapRec{});
    }
    static QString Markup(const Pair& p, const QString& codes) {
        const QString tag =
            p.charset
                ? QStringLiteral("<sty %1-%2>").arg(ProgramStyles().Styles[size_t(p.style)].Shortcut).arg(p.charset)
                : QStringLiteral("<sty %1>").arg(ProgramStyles().Styles[size_t(p.style)].Shortcut);
        return tag + codes;
    }
    // A typed answer as the answer box holds it (right-to-left text in drawn order)
    // graded against the solution, the pair's style the side's main style.
    void Grade(const Pair& p, const QString& answer, const QString& solution) {
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, int16_t(p.style));
        CurrentVocFile().Opts().SetInt(Opt_CharSet0 + 1, p.charset);
        // Names a learner may give the language, which the language table lacks.
        CurrentVocFile().Opts().SetStr(Opt_LangName1, p.style == kGreek    ? "Koine"
                                                      : p.style == kHebrew ? "Ivrit"
                                                                           : "Latein");
        work.Choices.AnswerItemCount = 0;
        AnswerItem& item = AppendAnswerItem(work.Choices);
        item.text = Markup(p, solution);
        item.compareText = MakePlainText(ProgramStyles(), item.text);
        gaps.Recs[1].firstAnswer = gaps.Recs[1].lastAnswer = 1;
        graded = SpellCheck(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, gaps, work.Choices,
                            MakePlainText(ProgramStyles(), Markup(p, answer)), 1, 1);
    }
    // A typed gap of the given kind (1 typed, 4 answer field) judged as the query,
    // exam and dictation judge it; the grade and whether it counts as right.
    std::pair<int16_t, bool> TypedGrade(const Pair& p, int16_t kind, const QString& answer, const QString& solution) {
        Grade(p, answer, solution);  // the answer item of the gap
        gaps.Recs[1] = GapRec{};
        GapKind(gaps.Recs[1]) = kind;
        GapSide(gaps.Recs[1]) = 1;
        GapTypedText(gaps.Recs[1]) = Markup(p, answer);
        GapFirstItem(gaps.Recs[1]) = GapLastItem(gaps.Recs[1]) = 1;
        GapFirstGrade(gaps.Recs[1]) = -1;
        FillInFate(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, gaps, work.Choices, 1, false);
        return {GapFirstGrade(gaps.Recs[1]), GapResult(gaps.Recs[1]) == 1};
    }
    int16_t ChoiceGrade(const Pair& p, const QString& placed, const QString& solution) {
        gaps.Recs[1] = GapRec{};
        GapKind(gaps.Recs[1]) = 2;
        GapTypedText(gaps.Recs[1]) = Markup(p, placed);
        GapSolutionText(gaps.Recs[1]) = Markup(p, solution);
        GapChosenItem(gaps.Recs[1]) = 1;
        FillInFate(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, gaps, work.Choices, 1, false);
        return GapFirstGrade(gaps.Recs[1]);
    }
    static QString PuzzleLetters(const Pair& p, const QString& codes) {
        PuzzleState s(CurrentLesson().Opts());
        PuzzleWord w;
        MakePuzzleLetters(s, w,
                          QStringLiteral("<ent><wrd><lin>") + Markup(p, codes) + QStringLiteral("</lin></wrd></ent>"),
                          PuzzleWordOptions{}, ProgramStyles());
        return w.Letters;
    }
    TempProgramFolder prg_;
    EntryWork work;     // the accepted answers graded against
    SpellGrade graded;  // of the last Grade
    GapTable gaps;      // gap 1 the one graded
};

TEST_F(EquivalentAnswers, AreRightInEveryModeThatComparesAnAnswer) {
    for (const Pair& p : kPairs) {
        SCOPED_TRACE(p.what);
        for (const auto& [answer, solution] : {std::pair{p.typed, p.stored}, std::pair{p.stored, p.typed}}) {
            Grade(p, answer, solution);
            EXPECT_FLOAT_EQ(graded.score, 100);
            EXPECT_EQ(graded.marks, QString(answer.size(), QLatin1Char(' ')));
            EXPECT_EQ(ChoiceGrade(p, answer, solution), 100);
        }
        EXPECT_EQ(FieldPlain(ProgramStyles(), Markup(p, p.typed)), FieldPlain(ProgramStyles(), Markup(p, p.stored)));
        const QString letters = PuzzleLetters(p, p.stored);
        EXPECT_GE(letters.size(), 3);
        EXPECT_EQ(PuzzleLetters(p, p.typed), letters);
    }
}

// What looks different stays wrong, and the error marks stand on the characters as
// typed: a letter and its vowel are marked together.
TEST_F(EquivalentAnswers, OtherLettersStayWrongAndMarksFollowTheTypedCodes) {
    const Pair& olam = kPairs[0];
    // עוֹלָה: he in place of final mem, vav and holam typed as two codes
    const QString other = "[Ow'lh";
    Grade(olam, other, olam.stored);
    EXPECT_LT(graded.score, 80);
    const QString drawn = MakePlainText(ProgramStyles(), Markup(olam, other));  // "hl'wO["
    ASSERT_GE(graded.marks.size(), drawn.size());
    EXPECT_EQ(graded.marks[0], QLatin1Char('x')) << graded.marks.toStdString();  // he
    EXPECT_EQ(graded.marks[3], graded.marks[4]) << graded.marks.toStdString();   // vav and its holam
    EXPECT_EQ(ChoiceGrade(olam, other, olam.stored), 0);
    EXPECT_NE(FieldPlain(ProgramStyles(), Markup(olam, other)), FieldPlain(ProgramStyles(), Markup(olam, olam.stored)));
}

// Words that look different to a reader, in the glyph fonts with character set 0
// as the new-file window makes such a side: each pair differs in one code, which
// a Latin case or accent rule would take for the same letter.
struct Different {
    const char* what;
    int32_t style;
    QString answer, solution;  // Unicode Hebrew, or codes
};

QString Codes(const Different& d, const QString& text) {
    bool hebrew = false;
    for (QChar c : text) hebrew = hebrew || (c.unicode() >= 0x0590 && c.unicode() <= 0x05FF);
    if (!hebrew) return text;
    FontSpec font;
    font.Name = QStringLiteral("Bwhebb");
    font.Backwards = true;
    const UnicodeCodes codes = CodesForUnicode(font, text, CodeOrder::Reading);
    EXPECT_TRUE(codes.ok()) << d.what;
    return codes.codes;
}

const Different kDifferent[] = {
    {"dalet without dagesh (d, D)", kHebrew, QStringLiteral(u"דָבָר"), QStringLiteral(u"דָּבָר")},
    {"kaf without dagesh (k, K)", kHebrew, QStringLiteral(u"כֶסֶף"), QStringLiteral(u"כֶּסֶף")},
    {"vav for shuruq (w, W)", kHebrew, QStringLiteral(u"יְרושָׁלַיִם"), QStringLiteral(u"יְרוּשָׁלַיִם")},
    {"alef for holam vav (a, A)", kHebrew, QStringLiteral(u"טאב"), QStringLiteral(u"טוֹב")},
    // טוֹב with a comma (its code 195 is no Western "Ã" that folds to "a", alef)
    {"alef for a comma", kHebrew, "jAba", QString("jAb") + Chr(195)},
    // πρός ending in a rough breathing (J) in place of final sigma (j)
    {"rough breathing for final sigma", kGreek, "pro,J", "pro,j"},
};

TEST_F(EquivalentAnswers, WhatLooksDifferentIsWrongInEveryModeThatGradesATypedAnswer) {
    for (const Different& d : kDifferent) {
        SCOPED_TRACE(d.what);
        const Pair p{d.what, d.style, 0, Codes(d, d.answer), Codes(d, d.solution)};
        ASSERT_NE(p.typed, p.stored);
        for (const auto& [answer, solution] : {std::pair{p.typed, p.stored}, std::pair{p.stored, p.typed}}) {
            Grade(p, answer, solution);  // the instant marks of the answer box
            EXPECT_LT(graded.score, 100);
            EXPECT_TRUE(graded.marks.contains(QLatin1Char('x'))) << graded.marks.toStdString();
            for (int16_t kind : {1, 4}) {
                const auto [grade, right] = TypedGrade(p, kind, answer, solution);
                EXPECT_LT(grade, 100) << "kind " << kind;
                EXPECT_FALSE(right) << "kind " << kind;
            }
        }
    }
}

// Capitals fold by the letter a Greek code shows: Θ and θ are one letter unless
// capitals count; a code that shows no letter has no capital.
TEST_F(EquivalentAnswers, GreekCapitalsFoldByTheLetterShown) {
    const Pair theos{"capital theta", kGreek, 0, "Qeo,j", "qeo,j"};
    for (int16_t kind : {1, 4}) {
        const auto [grade, right] = TypedGrade(theos, kind, theos.typed, theos.stored);
        EXPECT_EQ(grade, 100) << "kind " << kind;
        EXPECT_TRUE(right) << "kind " << kind;
    }
    CurrentSession().Opts.SetBool(Opt_RateCapitals, true);  // capitals count
    Grade(theos, theos.typed, theos.stored);
    EXPECT_LT(graded.score, 100);
    CurrentSession().Opts.SetBool(Opt_RateCapitals, false);
}

}  // namespace
