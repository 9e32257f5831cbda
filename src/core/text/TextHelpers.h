#pragma once
// Small text helpers and the "/"-list, 0-list and item-list pops used by the
// settings readers. Positions in texts count from 1.
#include <QString>
#include <cstdint>

// Every occurrence of search replaced; the search goes on after each inserted
// replacement. Nothing happens for an empty search text.
void ReplaceAll(QString& text, const QString& search, const QString& replacement);
// The text without the characters from position first to position last, both included.
QString CutRange(const QString& text, int32_t first, int32_t last);
// The text without the ending when it ends with it (compared without regard to case).
QString StripSuffix(const QString& text, const QString& ending);
// Exact comparison; an empty part gives true.
bool StartsWith(const QString& text, const QString& part);
bool EndsWith(const QString& text, const QString& part);
// Occurrences of search from position start on (overlapping ones count); with a
// limit above 0 only those that end at or before the limit.
int32_t CountOccur(const QString& text, const QString& search, int32_t start, int32_t limit);
// Fills up with blanks or cuts the text to exactly length characters.
void SetStrLen(QString& text, int32_t length);
// "-1.234": "." between groups of three digits; "" on failure.
QString FormatThousands(int32_t value);
// The singular text for 1 and -1, else the plural text.
QString PickSgPl(const QString& singular, const QString& plural, float number);
// The Windows-1252 code of the first character; 0 for an empty text.
int16_t AscFirst(const QString& text);
// Four characters as a Long, the first character in the lowest byte; a fourth
// character of code 128 or more raises error 6 (overflow).
int32_t Str4ToLong(const QString& text);

// Compare modes: exact, or without regard to case.
constexpr int16_t kCompareExact = 0;
constexpr int16_t kCompareNoCase = 1;
// The compare mode for texts in a Windows character set: exact for the sets whose
// letters are not Latin (Japanese, Korean, Chinese, Greek, Hebrew, Arabic, Cyrillic).
int16_t GetCmpMode(int16_t charSet);

// List pops: each takes the first item off the list together with its separator.
// The numeric pops read the item by the leading-number rule and round it by the
// whole-number rule (overflow raises error 6 and leaves the list unchanged); without
// a separator they read the whole list and empty it. The text pops return "" and
// leave the list unchanged when it holds no separator.
int16_t PopListInt(QString& list);
int32_t PopListLong(QString& list);
float PopListSng(QString& list);
QString PopListStr(QString& list);
int16_t PopNulInt(QString& list);
int32_t PopNulLong(QString& list);
float PopNulSng(QString& list);
QString PopNulStr(QString& list);
QString PopItem(QString& list, const QString& separator);
