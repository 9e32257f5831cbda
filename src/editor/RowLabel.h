#pragma once
// The caption left of a line or information box ("Wort 1", "W-Anm 2", "Vorgeben"):
// it keeps to the room before the box. A caption wider than its label is drawn in a
// smaller font, so that the number after it stays whole instead of being cut.
#include <QString>

class QLabel;

void SetRowLabel(QLabel* label, const QString& text);
