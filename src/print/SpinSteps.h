#pragma once
// What one click on the up or down button beside a number box of the printing
// windows makes of the box's text (dir +1 up, -1 down). A step that would leave
// the range changes nothing.
#include <QString>

// A whole number (sheet divisions): one up unless at or above most, one down
// unless at or below least.
QString StepWholeText(const QString& text, int dir, int least, int most);
// A card border "p%": p rounded, 5 up or down within 0 to 40.
QString StepBorderText(const QString& text, int dir);
// A font size: the next listed size up or down, not beyond the list's ends;
// the size followed by tail (the card boxes keep a blank after it).
QString StepSizeText(const QString& text, int dir, const QString& tail);
