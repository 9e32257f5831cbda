#pragma once
// Conversion of text in the legacy special fonts for Hebrew and Greek (Latin
// letters and punctuation standing for the script's glyphs) into the letters of
// the script's code page (1255 Hebrew, 1253 Greek), so that keys of pointed and
// unpointed spellings compare equal; Esperanto fonts give the x-digraphs; other
// text goes through the caller's accent folding.
#include "render/styles/StyleSource.h"

#include <QString>

#include <array>
#include <cstdint>

// The key table of a glyph font, made from the font's display table: what each
// code becomes in the key (its letters in the code page, or nothing).
struct SpecFontTable {
    QString FontName;  // lower case
    int32_t Charset;   // 161 Greek, 177 Hebrew
    std::array<QString, 256> Letters;
};

// The table of a font (name compared in lower case), or nullptr.
const SpecFontTable* FindSpecFontTable(const QString& fontName);

// Converts one run of text in the given style and character set and appends it to
// keyText (and a mask of the same length to maskText). text receives the converted
// run. noAccentFold switches the accent folding off. The style's font is read in
// styles.
void FoldSpecFontText(QString& text, bool maskFlag, QString& keyText, QString& maskText, int32_t style,
                      bool noAccentFold, int32_t charset, const QString& accentFrom, const QString& accentTo,
                      const QString& pairFrom, const QString& pairTo, const StyleSource& styles = CurrentStyles());

// Accent folding: a character of accentFrom becomes the character at its place in
// accentTo; a character of pairFrom (each followed by a blank there) becomes the
// two characters at its place in pairTo. Nothing happens when off is true.
void MapFontChars(QString& text, bool off, const QString& accentFrom, const QString& accentTo, const QString& pairFrom,
                  const QString& pairTo);

// Character n of chars becomes the trimmed characters 2n-1 and 2n of pairs.
void ReplaceCharsByPairs(QString& text, const QString& chars, const QString& pairs);

// keyText += text; maskText += one "x" (maskFlag) or blank per character of text.
void AppendFoldedRun(const QString& text, bool maskFlag, QString& keyText, QString& maskText);
