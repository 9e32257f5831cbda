#pragma once
// A caption of the input page that names a line or part: left of a line or
// information box ("Wort 1", "W-Anm 2", "Vorgeben") or above a media panel ("Media:
// Satz 1, Lücke 1: Richtig 1 (Griechisch)"). It keeps to its label: a caption wider
// than the label is drawn in a smaller font, so that its end stays whole instead of
// being cut.
#include <QString>

class QLabel;

void SetRowLabel(QLabel* label, const QString& text);
