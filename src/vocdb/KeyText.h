#pragma once
// The key text of an entry half: the visible text of its word lines up to the
// first paragraph break, without additional texts and media, with special-font
// characters converted to code-page letters and accents folded by the character
// set, so that the database can sort and search the halves.
#include <QString>

class StyleSource;
struct OptTable;
#include <cstdint>

// The four folding lists of a character set.
struct FoldLists {
    QString AccentFrom;
    QString AccentTo;
    QString PairFrom;  // each letter followed by a blank
    QString PairTo;    // two letters per letter of PairFrom
};
FoldLists FoldListsFor(int32_t charset);

// The key text of a half's markup. column is not used. A negative charset is
// replaced, also in the caller's variable, by the character set of column 0; a
// srtRestart that is not 0 (below -1 counts as True as well) makes the first
// "<srt>" start the key anew. Markup without "<ent>" or without a line gives "";
// a key without visible text is "----------".
QString MakeKeyText(const QString& text, int32_t column, int16_t& charset, int16_t& srtRestart);
// The same in the styles of a table of its own (another file's, read as a dictionary).
QString MakeKeyText(const QString& text, int32_t column, int16_t& charset, int16_t& srtRestart,
                    const StyleSource& styles);
// The same with the defaults (-2 for both).
QString MakeKeyText(const QString& text, int32_t column = 0);

// The character set in which a column's key texts are shown: the column's own
// when it has one, else the code page into which the legacy special font of the
// column's main style converts its letters (key texts hold code-page letters for
// those fonts), else 0.
int32_t KeyTextCharset(const OptTable& fileOpts, int32_t column);
