#pragma once
// The lesson list: how the lesson start turns one selected entry into its items,
// one per entry, part and direction (or one per form or sentence asked on its
// own), with the status strings that say line by line what is asked ("3"), shown
// ("2"), shown without its solution ("1") or hidden ("0"). Comment lines
// (<lin.c>) take no character in any status string.
#include "lesson/EntryLines.h"
#include "lesson/UnitForm.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class DbRowView;
struct Lesson;
struct OpenVocFile;

// The running counts of one lesson start.
struct UnitListBuild {
    bool TwoSided = false;  // not dictation and translation content
    int16_t TrainType = 0;  // option 22002
    int32_t WordLimit = 0;  // txtLimit(0) as a whole number
    int32_t SentLimit = 0;  // txtLimit(1)
    int32_t ItemCount = 0;
    int32_t AskedWords = 0;
    int32_t AskedSents = 0;
    std::vector<int32_t> Positions;  // work array of the limits
};

// The items of entry i (row of Results) for direction d and part j (0 words,
// 1 sentences), from its two language texts (Null read as ""): appended to the
// lesson's UnitList.
void GatherEntryTexts(Lesson& lesson, const UnitForm& f, UnitListBuild& b, int32_t i, int16_t d, int j, const QString& lang1Text,
                      const QString& lang2Text);
// The same from the lines of the asked text q and the answer text a, read before
// (EntryLines.h). Type Super counts the reading time in the texts from their <ent>
// on (textQ, textA); the other types need no texts (null).
void GatherEntryItems(Lesson& lesson, const UnitForm& f, UnitListBuild& b, int32_t i, int16_t d, int j,
                      const TextLines& q, const TextLines& a, const QString* textQ, const QString* textA);
// The query that reads table Voc of file in key order from the key after its one
// parameter: the key and the two language texts (the fields named by options 35003
// and 35004, checked against the table; a missing field reads as Null); at most
// `limit` rows when it is not 0.
QString EntryTextsQuery(const OpenVocFile& file, int limit = 0);
// The numbers 1 to file.MaxVocNr selected in its list (VocList::Sel), ascending,
// read page by page rather than number by number.
std::vector<int32_t> SelectedVocNumbers(OpenVocFile& file);
// Visits the rows of table Voc of file whose numbers are selected (as
// SelectedVocNumbers gave them), in key order, with EntryTextsQuery's three
// columns, until visit gives false. Only those rows are read: a few entries of a
// large file by their keys, a large share of it in passes of blocks, so that a
// small selection costs the same in a file of any size.
void ScanSelectedEntries(OpenVocFile& file, const std::vector<int32_t>& selected,
                         const std::function<bool(const DbRowView& row)>& visit);
// Appends one item to the lesson's UnitList.
void AddUnitEntry(Lesson& lesson, const UnitForm& f, UnitListBuild& b, QString vocQ, QString vocA, QString sentQ, QString sentA,
                  const QString& textQ, const QString& textA, int32_t i, int16_t d, int j);
// Plain-text characters of the asked lines of one side text.
int32_t CountReadChars(const QString& text, const QString& vocStat, const QString& sentStat);
// Plain-text characters of the line whose tag stands at position p (0-based).
int32_t LineTextLen(qsizetype p, const QString& text);
// The text from its first <ent> on ("" without one).
QString CutToEntry(const QString& text);
