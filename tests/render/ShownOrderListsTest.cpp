// Short lists put in order by what their glyph codes show: the alternatives of a
// multiple-choice gap in alphabetical order. Hebrew stored with each vowel code
// before its letter would otherwise go by its first vowel, and letters with dagesh
// (codes of their own) after tav.
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "platform/fonts/UnicodeCodes.h"
#include "render/composer/ChoicePieces.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownOrderListsTest, ChoiceAlternativesInAlphabeticalOrderGoByTheLettersShown) {
    KeptStyleTable kept;
    OptStore();
    UseStyles({{"h", "Bwhebb"}, {"g", "Bwgrkl"}, {"0", "Arial"}});
    gStyles[1].Backwards = true;
    SetOptBool(Opt_MCSort, true);
    struct Case {
        const char* style;
        bool backwards;
        const char* font;
        QStringList words;  // in the order expected
    };
    const Case cases[] = {
        {"h", true, "Bwhebb", {"אָב", "בַּיִת", "גָּדוֹל", "דָּבָר", "זָהָב", "שָׁלוֹם", "תּוֹרָה"}},
        {"g", false, "Bwgrkl", {"ἀγαθός", "βίος", "δόξα", "ἡμέρα", "Θεός", "λόγος", "χάρις"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        FontSpec font;
        font.Name = QString::fromLatin1(c.font);
        font.Backwards = c.backwards;
        std::vector<QString> expected;
        for (const QString& w : c.words)
            expected.push_back("<sty " + QString::fromLatin1(c.style) + ">" +
                               CodesForUnicode(font, w, CodeOrder::Reading).codes);
        ResetChoiceTables();
        for (int i : {3, 6, 0, 5, 2, 4, 1}) AppendTextPiece().text = expected[size_t(i)];
        OrderChoicePieces(1, int32_t(expected.size()));
        std::vector<QString> got;
        for (int32_t i = 1; i <= int32_t(expected.size()); ++i) got.push_back(gTextPieces[size_t(i)].text);
        EXPECT_EQ(got, expected);
    }
    // A list without glyph text keeps the order of lower-case codes.
    ResetChoiceTables();
    for (const char* w : {"Zebra", "äpfel", "Apfel"}) AppendTextPiece().text = QString::fromUtf8(w);
    OrderChoicePieces(1, 3);
    EXPECT_EQ(gTextPieces[1].text, QStringLiteral("Apfel"));
    EXPECT_EQ(gTextPieces[2].text, QStringLiteral("Zebra"));
    EXPECT_EQ(gTextPieces[3].text, QStringLiteral("äpfel"));
}

}  // namespace
