#pragma once
// The one display-string builder: the Unicode text that measuring, drawing and the
// widgets show for a run of codes. Every code becomes exactly one unit of the
// display text; a drawn-order Backwards run is wrapped in LRO ... PDF so that it is
// painted left to right as given, with each combining mark put back behind its
// base letter. Undefined code-page bytes show as private-use characters
// (U+F700 + byte) and come back as their byte.
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/FontSpec.h"

#include <QList>
#include <QString>

struct DisplayString {
    QString text;             // what is drawn, controls included
    QList<int> unitOfCode;    // display index of each code, in the caller's code order
    ResolvedFace face;        // the face that draws it
    bool drawnOrder = false;  // true: wrapped in LRO ... PDF, painted left to right as given
};

// Builds the display string of a run. For a Backwards run in reading order the codes
// are first reversed, so the result is what the layout will later draw.
DisplayString BuildDisplayString(const FontSpec& font, const QString& codes, CodeOrder order = CodeOrder::Drawn);

// The Unicode character of one code in a face (no controls, no reordering).
QChar CodeToDisplayChar(const ResolvedFace& face, QChar code);

// The code of one shown Unicode character in a face, or -1 when it has none.
int DisplayCharToCode(const ResolvedFace& face, QChar shown);

// Codes to shown Unicode and back, one character each, for widgets that show a run
// in logical order (no controls). Back: characters without a code become "?".
QString CodesToDisplay(const ResolvedFace& face, const QString& codes);
QString DisplayToCodes(const ResolvedFace& face, const QString& shown);

// True when text holds a bidi control or a private-use character (never stored).
bool HasDisplayOnlyCharacters(const QString& text);
