// Which sigmas of a typed Greek answer end a word, in the glyph font and in the
// Greek code page, beside accents, blanks and text in other fonts.
#include "training/query/FinalSigma.h"

#include "platform/Win1252.h"
#include "platform/fonts/FontCodePages.h"

#include <gtest/gtest.h>

namespace {

std::vector<TypedCode> InFont(const QString& codes, const QString& font, int16_t charset = 0) {
    std::vector<TypedCode> text;
    for (QChar c : codes) text.push_back({c, font, charset});
    return text;
}

// Greek letters as codes of the Greek code page (character set 161).
std::vector<TypedCode> InCodePage(const QString& greek) {
    QString codes;
    for (QChar c : greek) codes += Chr(UnicodeToCodePage(1253, c.unicode()));
    return InFont(codes, QStringLiteral("Arial"), 161);
}

TEST(FinalSigma, TheCodesOfBothSigmasInEachGreekFont) {
    const SigmaCodes glyph = SigmaCodesOf(QStringLiteral("Bwgrkl"), 0);
    EXPECT_EQ(glyph.medial, QLatin1Char('s'));
    EXPECT_EQ(glyph.final, QLatin1Char('j'));
    const SigmaCodes page = SigmaCodesOf(QStringLiteral("Arial"), 161);
    EXPECT_EQ(page.medial, Chr(0xF3));
    EXPECT_EQ(page.final, Chr(0xF2));
    // Latin text has no sigma to change; neither has Hebrew.
    EXPECT_TRUE(SigmaCodesOf(QStringLiteral("Arial"), 0).medial.isNull());
    EXPECT_TRUE(SigmaCodesOf(QStringLiteral("Bwhebb"), 0).medial.isNull());
}

TEST(FinalSigma, OnlyASigmaAfterALetterAtTheWordsEnd) {
    const QString grk = QStringLiteral("Bwgrkl");
    const struct {
        const char* name;
        QString codes;
        std::vector<int32_t> ends;
    } cases[] = {
        {"word end at the text's end", "logos", {4}},
        {"word end before a blank", "logos kai", {4}},
        {"inside a word", "logose", {}},
        {"both sigmas of a word", "sws", {2}},
        {"a sigma alone is no word end", "s", {}},
        {"after an accent of the vowel", "lo,gos", {5}},
        {"right after the accent of the letter before", "qeo,s", {4}},
        {"after a breathing and an accent", "av,s", {3}},
        {"marks without a letter before them", "/s", {}},
        {"already final", "lo,goj", {}},
        {"two words", "qeos logos", {3, 9}},
        {"an accent after the sigma keeps the word open", "os/", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WordEndSigmas(InFont(c.codes, grk)), c.ends);
    }
    EXPECT_EQ(WordEndSigmas(InCodePage(QStringLiteral("λόγοσ κόσμοσ"))), (std::vector<int32_t>{4, 11}));
    EXPECT_TRUE(WordEndSigmas(InFont(QStringLiteral("glass is"), QStringLiteral("Arial"))).empty());
}

}  // namespace
