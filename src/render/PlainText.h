#pragma once
// The plain characters a reader sees of a text in entry markup: tags removed, the
// escapes of angle brackets resolved and the stretches of right-to-left
// (backwards) styles turned into reading order as they are drawn.
#include <QString>

struct StyleTable;

// A plain text with, per character, its style number and its character-set
// number, each as a character code (modulo 256).
struct StyledPlainText {
    QString text;
    QString styles;
    QString charsets;
};

// The plain text of markup whose style tags name the styles of styles.
QString MakePlainText(const StyleTable& styles, const QString& text);
// The same with the style and the character set of every character.
StyledPlainText MakeStyledPlainText(const StyleTable& styles, const QString& text);
