#pragma once
// Text of more than one script (a German answer with a Hebrew word in it) is held
// in runs of different fonts: each run in a font that shows its letters. These
// helpers say which script a character is written in, part a text into its runs and
// tell whether a font shows a character, for typing and pasting alike.
#include "platform/fonts/FontSpec.h"

#include <QList>
#include <QString>

enum class Script { Neutral, Hebrew, Greek, Other };

// The script of a character: Hebrew or Greek (their letters, points and accents),
// Neutral for blanks, digits, punctuation and a combining mark of no script, Other
// for any other letter (Latin).
Script ScriptOf(QChar c);

struct ScriptRun {
    Script script = Script::Neutral;  // Neutral only for a text without letters
    QString text;
};

// The text parted where its script changes, in logical order: a blank or a
// punctuation mark stays with the run before it (at the start, with the first run),
// a combining accent with its letter.
QList<ScriptRun> ScriptRunsOf(const QString& text);

// True when a character typed or pasted in the font has a code there that shows it:
// a Hebrew or Greek letter in a font of its script, another letter only in a font
// that is no glyph font (a glyph font holds Latin keys as its own letters).
bool FontShowsChar(const FontSpec& font, QChar c);
