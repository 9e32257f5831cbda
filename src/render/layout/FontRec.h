#pragma once
// The font state of laid-out text: the resolved font of a run, the font last set
// on the measuring surface, and the font every fragment is drawn with.
#include "platform/fonts/FontSpec.h"

#include <QString>
#include <cstdint>

struct FontRec {
    QString Name;
    int16_t Charset = 0;
    float Size = 0;     // points
    int32_t Color = 0;  // RGB, or a system colour as in the style
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    bool Superscript = false;
    bool Subscript = false;
    bool Hidden = false;
    bool Backwards = false;  // right-to-left text, reversed for output

    bool operator==(const FontRec&) const = default;
};

// The font module's record of the same font: what measuring and drawing need.
inline FontSpec SpecOf(const FontRec& f) {
    FontSpec s;
    s.Name = f.Name;
    s.Charset = f.Charset;
    s.Size = f.Size;
    s.Bold = f.Bold;
    s.Italic = f.Italic;
    s.Underline = f.Underline;
    s.Strike = f.Strike;
    s.Backwards = f.Backwards;
    return s;
}
