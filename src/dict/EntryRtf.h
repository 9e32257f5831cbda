#pragma once
// Rendering one SGML or LFG dictionary entry as rich text: the markup is turned
// into style codes ("{a}" headword, "{n}" plain, ... "{-}" end of style), then the
// style-coded text into one RTF document in Times New Roman and Arial.
#include <QString>
#include <QStringList>
#include <cstdint>

class RichTextBox;

// The three size texts: A plain text, B headwords (half points), C homograph
// numbers (half points, "\up", raise).
struct EntryFontSizeTexts {
    QString A, B, C;
};
// From the items of the font-size box and its selected index (-1 none).
EntryFontSizeTexts EntryFontSizes(const QStringList& sizeItems, int selectedIndex);
// The sizes of the font-size box.
QStringList EntryFontSizeItems();

// The SGML text with a style code before each styled tag and "{-}" before its
// closing tag.
QString SgmlTagStyles(const QString& text);
// The conversion passes: entry markup to style-coded text.
QString SgmlStyleCodes(const QString& entryText);
QString LfgStyleCodes(const QString& entryText);
// The rich-text pass: style-coded text to an RTF document.
QString StyleCodesToRtf(const QString& coded, const EntryFontSizeTexts& sizes);
// Both passes for kind 0 (SGML) or 1 (LFG); another kind skips the conversion.
// An empty text gives "".
QString EntryRtf(const QString& entryText, int16_t kind, const EntryFontSizeTexts& sizes);

// What the window remembers of the entry it shows in its entry boxes.
struct DictShownEntry {
    QString Texts[2];
    int16_t Kind = -1;  // 0 SGML, 1 LFG, 2 vocabulary file, -1 nothing
    int32_t MediaCounts[2] = {0, 0};
};
// Remembers the entry, clears the media counts and shows it in the box.
void ShowEntryRtf(RichTextBox& box, DictShownEntry& shown, const QString& entryText, int16_t kind,
                  const EntryFontSizeTexts& sizes);

// Loads the abbreviation list fileName of Data/Dic/ into the box unless it is the
// list already shown (abbrevSource). A list that cannot be loaded is reported once,
// when abbrevChecked. Returns false when loading failed.
bool ShowAbbrevList(RichTextBox& box, QString& abbrevSource, const QString& fileName, bool abbrevChecked);
