#pragma once
// Wildcard patterns as the user types them in criteria, search and import: "*"
// stands for any run of characters (also none), "?" for any one character, "#"
// for any one digit 0 to 9, "[...]" for one character of the list (a range of two
// characters joined by "-" allowed, a "-" at the start or end of the list stands for
// itself) and "[!...]" for one character not in the list; every other character
// stands for itself. Matching regards case. Ranges compare Windows-1252 codes.
// A "[" without a closing "]" stands for itself; "[]" stands for nothing.
#include <QString>

// True when the whole text matches the pattern.
bool MatchPattern(const QString& text, const QString& pattern);
