#pragma once
// The display tables of the legacy Greek and Hebrew glyph fonts: what each code
// (32-255) of such a font shows. The generated fonts are built from the same
// tables, so what is drawn and what the tables say cannot differ.
#include <QString>

enum class LegacyClass { None, Base, Mark };

// On which neighbour in drawn order a mark code is drawn: the glyph to its left
// (Hebrew vowels, Greek marks of small letters) or the letter to its right (Greek
// breathings and accents standing before a capital).
enum class LegacyAttach { None, Prev, Next };

struct LegacyEntry {
    LegacyClass cls = LegacyClass::None;  // None: no identity, drawn as the placeholder
    QString display;                      // Unicode sequence the code shows (empty for None)
    LegacyAttach attach = LegacyAttach::None;
    // Hebrew marks: the letters whose vowel form this is ("wide", "narrow", "lamed");
    // Hebrew letters: which vowel form they take ("wide", "narrow", "stem" for dalet
    // and resh, "lamed"); Greek marks: "above", "below" or "capital".
    QString variant;
};

// The entry of a code in a legacy font (lower-case name); None for unknown fonts or codes.
LegacyEntry LegacyTableEntry(const QString& legacyName, int code);

// The code that shows a Hebrew or Greek letter alone (the first base code whose
// display is exactly that character), or a Hebrew point or Greek mark alone (its
// plain key: the wide vowel form, the mark over a small letter), or -1.
int LegacyCodeOfLetter(const QString& legacyName, QChar letter);

// The code that shows the letter of letterCode with mark added (a dagesh, shin or
// sin dot typed after its letter: bet becomes bet with dagesh, shin with shin dot
// and dagesh), or -1 when the font has no such code or letterCode is no letter.
int LegacyCodeWithMark(const QString& legacyName, int letterCode, QChar mark);

// The codes a learner needs from the character bar when writing in a legacy font
// (lower-case name): what a German keyboard cannot type or does not show. bwhebb:
// patah, qamats, segol, tsere, hiriq, hataf patah, hataf qamats, hataf segol,
// holam, qubuts, sheva (the vowel rule picks the form for a narrow letter). bwgrkl:
// acute, grave, circumflex, smooth and rough breathing, the two breathings with
// each accent, diaeresis (alone and with the accents), iota subscript, final sigma.
// "" for other fonts.
QString LegacyBarCodes(const QString& legacyName);

// The code page of the script a legacy font writes (1255 Hebrew, 1253 Greek), or 0.
int LegacyScriptCodePage(const QString& legacyName);

// The letters, digits or punctuation a code of a legacy font shows, without its
// points, accents and breathings, as characters of the script's code page (each
// held as the Windows-1252 character of its byte): bet with dagesh gives bet, a
// Greek capital with its breathing the capital. Empty for a mark, a code without an
// identity and a character the code page lacks.
QString LegacyCodePageLetters(const QString& legacyName, int code);
