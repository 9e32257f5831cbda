// The folds of Windows-1252 text: the lower case within the code page (which the
// case-blind order of every dictionary index is made with, so its bytes never
// change) and the plain form of accented letters and special signs.
#include "platform/LatinFold.h"
#include "platform/Win1252.h"

#include <gtest/gtest.h>

TEST(LatinFold, LowerCaseFoldsExactlyTheCodePagesCapitals) {
    // A to Z, À to Þ without ×, and Š, Œ, Ž, Ÿ: each to the code 32 (Ÿ: 96) above;
    // every other code stays, so indexes written before keep their order.
    for (int code = 0; code < 256; ++code) {
        int want = code;
        if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7)) want = code + 32;
        if (code == 0x8A || code == 0x8C || code == 0x8E) want = code + 16;
        if (code == 0x9F) want = 0xFF;
        EXPECT_EQ(Asc(LatinLower(Chr(code))), want) << code;
    }
    // a letter whose lower case lies outside the code page stays
    EXPECT_EQ(LatinLower(QChar(0x0391)), QChar(0x0391));  // Greek capital alpha
}

TEST(LatinFold, PlainFormsAreOneCharacterForOne) {
    struct Case {
        const char* from;
        const char* to;
    } cases[] = {
        {"Ärger", "Arger"}, {"Œuvre", "Ouvre"}, {"Straße", "Straße"}, {"ðÐ", "dD"},
        {"¿Qué?", "?Que?"}, {"x²", "x2"},       {"שָׁלוֹם", "שָׁלוֹם"},
    };
    for (const Case& c : cases) EXPECT_EQ(LatinPlainText(QString::fromUtf8(c.from)), QString::fromUtf8(c.to)) << c.from;
}
