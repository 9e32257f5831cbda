#pragma once
// The number rules used by every file and every text of the system, independent
// of the machine's locale: the leading-number rule (reading), the whole-number rule
// (rounding to Integer and Long, halves to even, overflow is error 6), the
// number-text rule (writing), day numbers, and the twips-to-pixels factor.
#include "platform/Twips.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

// Reads the leading decimal number of a text (blanks, tabs and line feeds are
// skipped wherever they stand; "&H" and "&O" read hexadecimal and octal);
// a text that does not begin with a number gives 0.
double LeadingNumber(const QString& text);

// Whole-number rule: nearest whole number, halves to even; out of range raises
// error 6 (overflow).
int16_t CInt(double value);
int32_t CLng(double value);
// To Single; out of range raises error 6.
float CSng(double value);
// The integer part, cut towards minus infinity.
double IntPart(double value);

// Number-text rule: "." as decimal point, no thousands separators, no leading
// blank, no zero before the point of a value between -1 and 1 (".5"); Singles
// with at most 7 significant digits, Doubles with at most 15; exponent form when
// the plain form would need more digits than that ("1E+20", "1.5E-07",
// "9.090909E-02" for a Single 1/11). Independent of the machine's locale.
QString SngToText(float value);
QString DblToText(double value);
QString LongToText(int64_t value);

// A number as shown to the user under the German locale: decimal comma, a zero
// before the comma, no thousands separators (used to fill message placeholders).
QString LocaleNumText(double value);
// A whole number with "." between groups of three digits ("1.953").
QString LocaleThousands(int64_t value);

// Day numbers: day 0 is 30 December 1899, the fraction is the time of day (local time).
double DateTimeToDayNumber(const QDateTime& dt);
double DateToDayNumber(const QDate& d);
QDateTime DayNumberToDateTime(double day);
QDate DayNumberToDate(double day);
// Today as a day number (whole), and now with the time of day.
double TodayDayNumber();
double NowDayNumber();
// Seconds since midnight, with fractions (the original Timer).
double SecondsOfDay();

// Screen pixels and twips: kTwipsPerPixel (platform/Twips.h).
constexpr int kTwipsPerCm = 567;
