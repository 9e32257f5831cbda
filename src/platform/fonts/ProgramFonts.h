#pragma once
// The program's own fonts: the generated legacy Greek and Hebrew fonts shipped in
// the program folder (Data/Fonts/), loaded into the application at start without
// installing anything into the system.
#include <QString>

// Loads every font file of <programFolder>/Data/Fonts/ into the application once;
// returns the number of fonts loaded (0 when the folder is missing).
int RegisterProgramFonts(const QString& programFolder);

// Notes the program folder whose fonts are loaded when first needed: by the
// questions below, by IsFontPresent, or by LoadNotedProgramFonts, which the start
// calls once its first window is shown (that window draws in the desktop's font).
void NoteProgramFonts(const QString& programFolder);
// Loads the fonts of a noted folder now; nothing when none is noted or they are loaded.
void LoadNotedProgramFonts();

// The family of the generated font for a legacy font name (lower case), or an empty
// string when that font is not loaded (noted fonts are loaded first).
QString ProgramFontFamily(const QString& legacyName);

// The family name the generated font of a legacy font carries (a neutral name of
// our own such as "Glossa Hebrew A"); empty for other names.
QString GeneratedFamilyName(const QString& legacyName);

// The legacy font name a generated family stands for ("Glossa Hebrew A" gives
// "Bwhebb"); every other name comes back as it is. A style set to a generated
// family then behaves as one set to its legacy font: code layout, point placement,
// writing direction and keyboard map all key on the legacy name.
QString LegacyFontName(const QString& fontName);

// True for the legacy Hebrew glyph fonts (and the generated families standing for them).
bool IsHebrewGlyphFont(const QString& fontName);

// True for the families of the generated fonts: lists of "every screen font" show
// the legacy names instead of these.
bool IsProgramFontFamily(const QString& family);

// Counts the changes to the application's fonts, so that caches of family lists
// know when to refresh (noted fonts are loaded first).
int ProgramFontsGeneration();
