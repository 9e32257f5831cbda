#pragma once
// The character and word hints of a typed answer ("Tipp" and "Tipps"): the answer
// is compared with the solution unit by unit (a character, or a tag of the entry
// markup); the first wrong unit is corrected, a missing one inserted, a surplus
// one removed, and the caret goes behind the revealed part.
#include <QString>
#include <cstdint>

struct HintResult {
    QString answer;         // the corrected answer in entry markup
    int32_t caret = 0;      // units of the answer up to the revealed part
    bool revealed = false;  // false: the answer already was the solution
};

// answer and solution in entry markup; startTag is the opening style tag of the
// language's main style, the style both texts start in. wholeWord reveals up to
// the next blank of the solution, else one character (and the one after a blank).
HintResult RevealHint(const QString& answer, const QString& solution, const QString& startTag, bool wholeWord);
