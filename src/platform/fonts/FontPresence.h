#pragma once
// The font module's answer to "is this font present": whether a font name that a
// style or a setting names can be drawn on this machine. A font counts as present
// when the machine has a font family of that name, or the metric twin that the
// program installs in its place (Arial, Times New Roman and Courier New through
// the Liberation fonts, MS Sans Serif through DejaVu Sans), or when it is one of
// the legacy Greek and Hebrew fonts whose text the font module itself draws.
// Names are compared without regard to case.
#include <QString>

bool IsFontPresent(const QString& fontName);

// True for the legacy Greek and Hebrew fonts that the font module provides.
bool IsModuleFont(const QString& fontName);

// The font that replaces a missing one: the family that draws the desktop's
// general font, else the first installed family in name order.
QString FirstScreenFont();
