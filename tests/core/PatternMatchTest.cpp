// The wildcard matcher of criteria, search and import: "*", "?", "#", lists and
// ranges in brackets, negated lists, case, and the characters that SQL patterns
// would read differently ("%", "_", "^").
#include "core/text/PatternMatch.h"

#include <gtest/gtest.h>

TEST(PatternMatch, MatchesTheWildcardsAndNothingElse) {
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    };
    const Case cases[] = {
        // Without wildcards the whole text must be equal, with regard to case.
        {"bauen", "bauen", true},
        {"Bauen", "bauen", false},
        {"bauen", "bau", false},
        {"", "", true},
        {"a", "", false},
        // "*": any run, also none; several stars; backtracking.
        {"bauen", "b*", true},
        {"Bauen", "b*", false},
        {"", "*", true},
        {"Verbrauch", "*ver*", false},
        {"verbrauchen", "*ver*", true},
        {"abcabcx", "*abc*x", true},
        {"abcabcy", "*abc*x", false},
        {"aXbXc", "a*b*c", true},
        {"Haus, Hof", "*,*", true},
        {"Haus", "*,*", false},
        // "?": exactly one character.
        {"Hand", "H?nd", true},
        {"Hnd", "H?nd", false},
        {"Häend", "H??nd", true},
        // "#": one digit 0 to 9.
        {"Lektion 7", "Lektion #", true},
        {"Lektion x", "Lektion #", false},
        {"Lektion 12", "Lektion #", false},
        {"Lektion 12", "Lektion ##", true},
        // Lists, ranges, negation; "-" at an end stands for itself.
        {"b", "[abc]", true},
        {"d", "[abc]", false},
        {"m", "[a-z]", true},
        {"M", "[a-z]", false},
        {"M", "[!a-z]", true},
        {"m", "[!a-z]", false},
        {"-", "[a-]", true},
        {"-", "[-a]", true},
        {"b", "[a-]", false},
        {"Haus1", "Haus[0-9]", true},
        {"*", "[*]", true},
        {"x", "[*]", false},
        {"?", "[?]", true},
        {"#", "[#]", true},
        // Ranges by Windows-1252 codes: "ä" (228) lies in "[à-ÿ]" (224-255).
        {"ä", "[à-ÿ]", true},
        {"a", "[à-ÿ]", false},
        // An unclosed "[" stands for itself; "[]" for nothing.
        {"[a", "[a", true},
        {"ab", "a[]b", true},
        // SQL wildcards are plain characters here.
        {"100%", "100%", true},
        {"1000", "100%", false},
        {"a_b", "a_b", true},
        {"axb", "a_b", false},
        {"^", "[^]", true},
        // Markup tags are just characters.
        {"der <gap>Hund</gap>", "*<gap>*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchPattern(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.match)
            << c.text << " ~ " << c.pattern;
}

TEST(PatternMatch, ManyStarsOnALongTextStayFast) {
    const QString text = QString(20000, QLatin1Char('a'));
    EXPECT_FALSE(MatchPattern(text, QStringLiteral("*a*a*a*a*a*a*a*a*b")));
    EXPECT_TRUE(MatchPattern(text + "b", QStringLiteral("*a*a*a*a*a*a*a*a*b")));
}
