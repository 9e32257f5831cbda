#pragma once
// A point, accent or breathing typed onto a letter of a glyph font. The letter with
// the marks it already has and the new ones go through Unicode and back through the
// one conversion from Unicode (CodesForUnicode), so that a letter typed key by key,
// in any order of its marks, clicked together from a bar, pasted or imported holds
// the same codes: a Greek capital with a breathing gets the breathing before it,
// vav with holam the one code of both, a vowel the form made for its letter.
#include "platform/fonts/FontSpec.h"

#include <QString>

struct JoinedLetter {
    QString codes;       // the letter's codes with the marks, in drawn order; empty when not joined
    bool waits = false;  // not joined yet, but a further mark can make a letter the font shows
                         // (shin with dagesh waits for its shin dot)
};

// letterCodes: the codes of one letter with its marks as a box holds them (drawn
// order); marks: the Unicode marks typed onto it. Empty codes when the font shows
// no letter with these marks or a code of letterCodes has no identity.
JoinedLetter JoinMarksOnLetter(const FontSpec& font, const QString& letterCodes, const QString& marks);
