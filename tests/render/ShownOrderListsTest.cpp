// Short lists put in order by what their glyph codes show: the alternatives of a
// multiple-choice gap in alphabetical order. Hebrew stored with each vowel code
// before its letter would otherwise go by its first vowel, and letters with dagesh
// (codes of their own) after tav.
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "platform/fonts/UnicodeCodes.h"
#include "render/EntryWork.h"
#include "render/composer/ChoicePieces.h"
#include "render/styles/Styles.h"
#include "support/GlyphWordLists.h"
#include "support/ProgramOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownOrderListsTest, ChoiceAlternativesInAlphabeticalOrderGoByTheLettersShown) {
    KeptStyleTable kept;
    ClearProgramOptions();
    UseGlyphWordStyles();
    CurrentSession().Opts.SetBool(Opt_MCSort, true);
    EntryWork work;
    for (const GlyphWordList& list : GlyphWordLists()) {
        SCOPED_TRACE(list.style);
        std::vector<QString> expected;
        for (const QString& w : list.words)
            expected.push_back("<sty " + ProgramStyles().Styles[size_t(list.style)].Shortcut + ">" +
                               CodesForUnicode(GlyphStyleFont(list.style), w, CodeOrder::Reading).codes);
        ResetChoiceTables(work.Choices);
        for (int i : kShuffledWords) AppendTextPiece(work.Choices).text = expected[size_t(i)];
        OrderChoicePieces(ProgramStyles(), CurrentSession().Opts, work.Choices, 1, int32_t(expected.size()));
        std::vector<QString> got;
        for (int32_t i = 1; i <= int32_t(expected.size()); ++i) got.push_back(work.Choices.TextPieces[size_t(i)].text);
        EXPECT_EQ(got, expected);
    }
    // A list without glyph text keeps the order of lower-case codes.
    ResetChoiceTables(work.Choices);
    for (const char* w : {"Zebra", "äpfel", "Apfel"}) AppendTextPiece(work.Choices).text = QString::fromUtf8(w);
    OrderChoicePieces(ProgramStyles(), CurrentSession().Opts, work.Choices, 1, 3);
    EXPECT_EQ(work.Choices.TextPieces[1].text, QStringLiteral("Apfel"));
    EXPECT_EQ(work.Choices.TextPieces[2].text, QStringLiteral("Zebra"));
    EXPECT_EQ(work.Choices.TextPieces[3].text, QStringLiteral("äpfel"));
}

}  // namespace
