#pragma once
// The face resolver: which installed or program font draws a run, and how its
// codes become Unicode. Legacy Greek and Hebrew glyph fonts resolve to the program's
// generated fonts in their own code layout (codes drawn as they are); the Hebrew and
// Greek fonts whose text is already a code page resolve to that code page in a Hebrew
// or Greek face; the Esperanto fonts to Western text with their twelve letters; every
// other name to its installed family or metric twin, with the code page of the
// run's character set.
#include "platform/fonts/FontSpec.h"

#include <QFont>
#include <QString>

enum class FaceKind {
    Ordinary,      // any other font: code page of the character set
    CodePageFont,  // a font whose codes are one fixed code page whatever the character set
    Legacy,        // a legacy glyph font: codes drawn literally in its generated font
    Esperanto,     // Western codes with the twelve Esperanto letters
};

struct ResolvedFace {
    FaceKind kind = FaceKind::Ordinary;
    QString family;       // the family that draws the run
    int codePage = 1252;  // how codes map to Unicode (1252 for legacy fonts: drawn literally)
    QString legacyName;   // lower-case legacy font name for Legacy, else empty
};

// Resolves a font name and a run character set to the face that draws it.
ResolvedFace ResolveFace(const QString& fontName, int charset);

// The face for a run whose display text is known: as ResolveFace, but when the
// family lacks a character of the text, the whole run moves to a Hebrew, Greek or
// general fallback face, so that a letter and its marks are never drawn in two fonts.
ResolvedFace ResolveFaceForText(const QString& fontName, int charset, const QString& display);

// The Qt font of a font record drawn with a family (size, bold, italic, underline, strike).
QFont MakeQFont(const FontSpec& font, const QString& family);

// True for the legacy glyph fonts that the program draws with fonts of its own.
bool IsLegacyGlyphFont(const QString& fontName);
// The name the tables of a legacy glyph font go by (lower case), for the font by
// any of its names (a generated family gives the legacy font it stands for); ""
// for every other font. The same as ResolveFace(fontName, ...).legacyName.
QString LegacyNameOf(const QString& fontName);
