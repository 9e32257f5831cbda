#pragma once
// What the font module needs to know of a run's font: the font as a style or a
// control names it (the legacy font names included), the character set of its
// codes, the size and the attributes. The fields carry the names of the layout's
// font record, so that one is filled from the other field by field.
#include <QString>
#include <QList>

class QPaintDevice;

struct FontSpec {
    QString Name;      // font name as stored ("Arial", "bwhebb", ...)
    int Charset = 0;   // character set of the codes (0 Western, 161 Greek, 177 Hebrew, ...)
    double Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    bool Backwards = false;  // right-to-left style whose characters the program reverses itself
};

// The order in which the caller holds the codes of a Backwards run: the reading
// order (as in entry markup, before the layout reverses a fragment) or the drawn
// order (laid-out fragments, rich-text boxes). Runs that are not Backwards ignore it.
enum class CodeOrder { Reading, Drawn };

// Where text is measured: the paint device whose resolution the font takes
// (nullptr: the screen) and how many of the caller's units make an inch
// (0: the device's own pixels; 1440 for twips).
struct TextDevice {
    const QPaintDevice* device = nullptr;
    double unitsPerInch = 0;
};

// A stretch of codes (0-based start, length) in the order the caller holds them.
struct CodeRange {
    int start = 0;
    int length = 0;
};
