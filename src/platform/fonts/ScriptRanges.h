#pragma once
// The Unicode blocks of the Hebrew and Greek scripts, in the one place every
// check of "is this a Hebrew or Greek character" reads them from.
#include <QChar>

// Hebrew: the Hebrew block and the Hebrew presentation forms.
constexpr bool IsHebrewChar(char16_t u) { return (u >= 0x0590 && u <= 0x05FF) || (u >= 0xFB1D && u <= 0xFB4F); }
// Greek: the Greek and Coptic block and Greek Extended (the polytonic letters).
constexpr bool IsGreekChar(char16_t u) { return (u >= 0x0370 && u <= 0x03FF) || (u >= 0x1F00 && u <= 0x1FFF); }
constexpr bool IsHebrewOrGreekChar(char16_t u) { return IsHebrewChar(u) || IsGreekChar(u); }
// The combining diacritical marks, which decomposed Greek letters carry.
constexpr bool IsCombiningAccent(char16_t u) { return u >= 0x0300 && u <= 0x036F; }

inline bool IsHebrewOrGreek(QChar c) { return IsHebrewOrGreekChar(c.unicode()); }
