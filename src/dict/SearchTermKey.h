#pragma once
// The key of a search term that holds letters of another code page than Western:
// a word looked up from the text source or typed in Greek or Hebrew letters. Keys
// hold code-page text as its codes; the glyph fonts of Greek and Hebrew write
// accents, breathings and vowel points as characters of their own, which keys drop,
// so a word as it stands in a Greek or Hebrew text is also looked for by its bare
// letters.
#include <QString>
#include <cstdint>

// The codes of a term in the character sets that hold its letters: Western letters
// stay Western, any other letter goes to the code page of preferredCharset first,
// then to the first code page that has it. charset is the one non-Western character
// set used, 0 when the term is all Western (it is then its own text, unchanged).
QString SearchTermCodes(const QString& term, int16_t preferredCharset, int16_t& charset);

// The code-page key with the accents, breathings and vowel points of its letters
// dropped, each letter kept as its base letter ("λόγος" gives "λογος", "אָב" gives
// "אב"); a Western key (charset 0) comes back unchanged.
QString BareLetterKey(const QString& key, int16_t charset);

// The Unicode letters of codes of a character set, as the plain search field shows
// them (Western codes are their own letters).
QString CodesToUnicode(const QString& codes, int16_t charset);
