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

// The number in a box where the learner types a decimal number (a factor, a
// delay, a length in cm, a font size): its leading number, where a comma stands
// for the decimal point as a German learner types it ("0,5", "1,5 cm", ",5"). A
// text with a point, or without a comma, reads as LeadingNumber reads it, so
// the texts of saved settings and whole numbers read as they always did.
double BoxDecimal(const QString& text);
// The text of such a number in a box: the number-text rule (a point, no trailing
// zeros) with a zero before a leading point ("0.5", "-0.5"). Files keep this
// text, and LeadingNumber and BoxDecimal read it back as the same number.
QString BoxDecimalText(float value);
// The two rules behind them, on texts: a decimal comma becomes the point where
// BoxDecimal reads it so ("1,5 cm" -> "1.5 cm"), and a zero goes before a
// leading point (".5 cm " -> "0.5 cm ", "-.5" -> "-0.5").
QString BoxPointText(const QString& text);
QString ZeroBeforePoint(const QString& text);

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
