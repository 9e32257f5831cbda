#pragma once
// Hebrew and Greek words in the order of their alphabets, written in the legacy
// glyph fonts of the program's style table, for tests of lists put in order by what
// the codes show: Hebrew whose vowel codes stand before their letters and whose
// letters with dagesh have codes of their own, Greek with breathings, accents and
// capitals.
#include "platform/fonts/FontSpec.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"

#include <QStringList>
#include <array>
#include <cstdint>

struct GlyphWordList {
    int32_t style;  // in the table UseGlyphWordStyles makes
    QStringList words;
};

// Style 1 "h" in Bwhebb (backwards), style 2 "g" in Bwgrkl, style 3 "0" in Arial.
inline void UseGlyphWordStyles() {
    UseStyles({{"h", "Bwhebb"}, {"g", "Bwgrkl"}, {"0", "Arial"}});
    ProgramStyles().Styles[1].Backwards = true;
}

inline const std::array<GlyphWordList, 2>& GlyphWordLists() {
    static const std::array<GlyphWordList, 2> lists = {{
        {1, {"אָב", "בַּיִת", "גָּדוֹל", "דָּבָר", "זָהָב", "שָׁלוֹם", "תּוֹרָה"}},
        {2, {"ἀγαθός", "βίος", "Δόξα", "ἡμέρα", "Θεός", "λόγος", "χάρις"}},
    }};
    return lists;
}

// The font of a style of the program's table.
inline FontSpec GlyphStyleFont(int32_t style) {
    const StyleRec& s = ProgramStyles().Styles[size_t(style)];
    FontSpec font;
    font.Name = s.FontName;
    font.Backwards = s.Backwards;
    return font;
}

// The seven words of a list in an order that is neither theirs nor its reverse:
// place k (0-based) holds word kShuffledWords[k]. Put in order, the places (1-based)
// come as kShuffledSorted.
constexpr std::array<int, 7> kShuffledWords = {3, 6, 0, 5, 2, 4, 1};
constexpr std::array<int32_t, 7> kShuffledSorted = {3, 7, 5, 1, 6, 4, 2};
