#pragma once
// The entry parser and key text before the one-pass rewrite, as a reference for the
// differential test. Same records as the program's parser, tables of their own.
#include "vocdb/EntryParser.h"
#include "vocdb/KeyText.h"

namespace ref {

extern std::array<ParsedSlot, kParsedSlots> gParsed;
extern int32_t gGapCounter;
extern std::vector<GapNumberRec> gGapNumbers;
extern QString gMedText;
extern int32_t gLineCapacity;
extern int32_t gGapCapacity;
extern int32_t gMedLinkCapacity;

void ParseVocText(int32_t slot, const QString& text, bool addEmptyLines, const QString& infFill);
QString GetLineSep(int32_t slot, bool phrasePart, int32_t n);
QString SplitMedTags(const QString& text);
void NumberEntryParts(int32_t slot);
void NumberVocGaps(int32_t slot, bool includeEmpty);
void CollectMedLinks(int32_t slot);
void GrowLineTables(int32_t capacity);
void GrowGapTables(int32_t capacity);
void GrowMedLinks(int32_t capacity);
void GrowGapNumbers(int32_t highestNumber);
void ResetEntryParser();
QString RemoveMedTags(const QString& text);
QString RemoveGapTags(const QString& text);
QString RemoveLeadSep(const QString& text);
QString RemoveAddTags(const QString& text);
FoldLists FoldListsFor(int32_t charset);
QString MakeKeyText(const QString& text, int32_t column, int16_t& charset, int16_t& srtRestart);
QString MakeKeyText(const QString& text, int32_t column = 0);

}  // namespace ref
