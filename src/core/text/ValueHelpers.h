#pragma once
// Small value helpers used all over the program: limiting a value to a range,
// the larger and smaller of two values, reading a number with a fallback, plain
// values from database values that may be Null, choosing and swapping values,
// the file forms of Booleans, usage counters, the current date, date texts and
// colour mixing. Numbers and dates are read and written by the program's own
// rules (NumberRules.h), never by the machine's locale.
#include <QString>
#include <cstdint>
#include <utility>

class DbValue;
struct OptTable;

// Raise to the minimum first, then lower to the maximum (so a minimum above the
// maximum gives the maximum).
int32_t ClampLong(int32_t value, int32_t minimum, int32_t maximum);
int16_t ClampInt(int16_t value, int16_t minimum, int16_t maximum);
float ClampSng(float value, float minimum, float maximum);

inline int32_t MaxLong(int32_t a, int32_t b) { return a > b ? a : b; }
inline int16_t MaxInt(int16_t a, int16_t b) { return a > b ? a : b; }
inline float MaxSng(float a, float b) { return a > b ? a : b; }
inline int32_t MinLong(int32_t a, int32_t b) { return a < b ? a : b; }
inline int16_t MinInt(int16_t a, int16_t b) { return a < b ? a : b; }
inline float MinSng(float a, float b) { return a < b ? a : b; }

// The text's leading number in the type; the default only when the number does
// not fit the type. A text without a number gives 0.
int16_t ValInt(const QString& text, int16_t defaultValue);
int32_t ValLong(const QString& text, int32_t defaultValue);
float ValSng(const QString& text, float defaultValue);

// Plain values of database values: Null gives "", 0, 0 and day 0. A value that
// cannot be converted (a text that is no number or date) raises error 13, a
// number out of the type's range error 6.
QString NullToStr(const DbValue& value);
int32_t NullToLong(const DbValue& value);
float NullToSng(const DbValue& value);
double NullToDate(const DbValue& value);

inline int32_t IIfLong(bool flag, int32_t whenTrue, int32_t whenFalse) { return flag ? whenTrue : whenFalse; }
inline int16_t IIfInt(bool flag, int16_t whenTrue, int16_t whenFalse) { return flag ? whenTrue : whenFalse; }
inline float IIfSng(bool flag, float whenTrue, float whenFalse) { return flag ? whenTrue : whenFalse; }
inline QString IIfStr(bool flag, const QString& whenTrue, const QString& whenFalse) {
    return flag ? whenTrue : whenFalse;
}

inline void SwapLong(int32_t& a, int32_t& b) { std::swap(a, b); }
inline void SwapInt(int16_t& a, int16_t& b) { std::swap(a, b); }
inline void SwapBool(bool& a, bool& b) { std::swap(a, b); }
inline void SwapSng(float& a, float& b) { std::swap(a, b); }
inline void SwapStr(QString& a, QString& b) { a.swap(b); }

// File forms of Booleans: True is -1, False 0.
inline int16_t BoolToInt(bool value) { return value ? -1 : 0; }
inline QString BoolToStr(bool value) { return value ? QStringLiteral("-1") : QStringLiteral("0"); }
// False only for "0" (blanks at both ends ignored); every other text is True.
bool StrToBool(const QString& text);
inline bool IntToBool(int16_t value) { return value != 0; }

// Usage counters stop at 2000000000 instead of overflowing.
int32_t CapCount(int32_t value);

// Today's day number (dateOnly) or now with the time of day, as a Single.
float GetNowSng(bool dateOnly);

// The date text of a day number: "dd.MM.yyyy", followed by a blank and the time
// "HH:mm:ss" when the day number has a fraction. A day number outside the years
// 100 to 9999 raises error 6.
QString DateToText(double day);
// Reads a date text back (day, month and year separated by ".", a two-digit year
// meaning 1930 to 2029, optionally a blank and "H:mm" or "H:mm:ss"); false when
// the text is no date.
bool TextToDate(const QString& text, double& day);

// The colour between two colours (system colours are resolved first); weight 0
// gives the first, 1 the second, the weight is limited to 0 to 1.
int32_t MixColor(int32_t colour1, int32_t colour2, float weight);

// Background colour of the statistics and status fields of the training windows,
// by the statistics field's frame style (option 72017).
int32_t GetTrainBackColor(const OptTable& userOpts);
