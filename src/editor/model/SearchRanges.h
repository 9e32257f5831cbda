#pragma once
// Where the search starts: the finders that turn the caret of a box into a
// position in the stored markup of a language part. Positions are 1-based; a range
// is its first content character (after the opening tag) and the position of its
// closing tag. A finder that does not find its range gives the empty range at the
// default place it names. Also the special codes of the search text and their
// insertion into the search or replacement box.
#include <QString>
#include <QStringList>
#include <cstdint>

struct ParsedEntry;

// The block of additional information of line `line`, or of one of its gaps when
// info entry e of the part belongs to a gap (its number goes to gapNo and its range
// to gapStart, gapEnd).
void FindAddRange(const ParsedEntry& parsed, const QString& text, int32_t lineStart, int32_t lineEnd, int16_t part,
                  int16_t line, int16_t e, int16_t& gapNo, int32_t& gapStart, int32_t& gapEnd, int32_t& start,
                  int32_t& end);
// Page n of result kind k inside an additional-information block.
void FindInfoRange(const QString& text, int32_t blockStart, int32_t blockEnd, int16_t k, int16_t n, int32_t& start,
                   int32_t& end);
// Gap number g of line `line` of the part, found by its place among the line's gaps.
void FindGapRange(const ParsedEntry& parsed, const QString& text, int16_t g, int32_t lineStart, int32_t lineEnd,
                  int16_t part, int16_t line, int32_t& start, int32_t& end);
// The n-th media block of a range, not counting blocks inside gaps and additions.
void FindMedBlockRange(const QString& text, int32_t rangeStart, int32_t rangeEnd, int16_t n, int32_t& start,
                       int32_t& end);
// The n-th element of media kind k inside a media block.
void FindMedKindRange(const QString& text, int32_t blockStart, int32_t blockEnd, int16_t k, int16_t n, int32_t& start,
                      int32_t& end);
// The markup position of caret c in the box that shows the range: a cell box
// (plain) shows the lead separator, a rich-text box the rest.
void CaretToTextPos(const QString& text, int32_t rangeStart, int32_t rangeEnd, int16_t plain, int32_t c,
                    int32_t& position);

// The items of the special-code list (item 0 is the heading) and their codes.
QStringList SpecialCharItems();
QString SpecialCode(int16_t item);
// Puts the code of the item in place of the selection of a box text; the caret
// goes behind it with nothing selected. Item 0 changes nothing.
void InsertSpecialCode(int16_t item, QString& text, int32_t& selStart, int32_t& selLength);
