#pragma once
// The plain characters a reader sees of a text in entry markup: tags removed, the
// escapes of angle brackets resolved and the stretches of right-to-left
// (backwards) styles turned into reading order as they are drawn.
#include <QString>

// Per character of the last MakePlainText with styles: its style number and its
// character-set number, each as a character code (modulo 256).
extern QString gPlainStyles;
extern QString gPlainCharsets;

// The plain text of markup; withStyles also fills gPlainStyles and gPlainCharsets.
QString MakePlainText(const QString& text, bool withStyles);
