// A mark typed onto a letter of a glyph font: the letter with its marks takes the
// codes a pasted letter gets, waits where only a further mark makes a letter the
// font shows, and is refused where the font shows none.
#include "platform/fonts/LetterJoin.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterJoin, TypedMarksGiveThePastedLettersCodes) {
    const struct {
        const char* font;
        const char* letter;  // codes of the letter with its marks, drawn order
        const char16_t* marks;
        const char* codes;  // "" when not joined
        bool waits;
    } cases[] = {
        {"bwhebb", "b", u"\u05BC", "B", false},        // bet + dagesh: one code
        {"bwhebb", "w", u"\u05B9", "A", false},        // vav + holam: one code
        {"bwhebb", "d", u"\u05B4", "dI", false},       // hiriq under dalet: the narrow form
        {"bwhebb", "X", u"\u05BC", "", true},          // shin + dagesh waits for its dot
        {"bwhebb", "X", u"\u05BC\u05C1", "V", false},  // ... and takes the code of all three
        {"bwhebb", "X", u"\u05C1\u05BC", "V", false},  // in either order
        {"bwhebb", "a", u"\u05BC", "", false},         // alef has no dagesh
        {"bwgrkl", "A", u"\u0314", "JA", false},       // a capital's breathing stands before it
        {"bwgrkl", "a,", u"\u0313", "a;", false},      // breathing and accent: one code
        {"arial", "a", u"\u0301", "", false},          // no glyph font
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + c.letter);
        FontSpec font;
        font.Name = QString::fromLatin1(c.font);
        const JoinedLetter j = JoinMarksOnLetter(font, QString::fromLatin1(c.letter), QString::fromUtf16(c.marks));
        EXPECT_EQ(j.codes, QString::fromLatin1(c.codes));
        EXPECT_EQ(j.waits, c.waits);
    }
}

}  // namespace
