#pragma once
// The style a letter of another script is written in: a Hebrew letter typed or
// pasted into a German answer goes into the Hebrew style, a German word pasted into
// a Hebrew line into a style with Latin letters. The one choice for every box that
// holds text of more than one script.
#include "platform/fonts/FontSpec.h"

#include <QChar>
#include <QString>
#include <cstdint>

struct OptTable;
struct StyleTable;

struct StyleOfScript {
    int32_t style = 0;  // 0: no style shows the letter
    int16_t charset = 0;
};

// The style, with the character set to write it in, whose font shows the letter c:
// the main style of language 1 or 2 in that language's character set, else the
// first user style in the Western set. style 0 when none does. The styles are
// those of the table, the languages' main styles and character sets the file's
// options in fileOpts.
StyleOfScript StyleShowingLetter(QChar c, const StyleTable& styles, const OptTable& fileOpts);

// The font of text written in the style (its Backwards attribute included).
FontSpec FontOfScriptStyle(const StyleOfScript& s, const StyleTable& styles);

// The markup tag that begins text in the style ("<sty h>", "<sty 0-177>").
QString ScriptStyleTag(const StyleOfScript& s, const StyleTable& styles);
