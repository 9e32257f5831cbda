#pragma once
// A typed or pasted character at the caret becomes the code of the run's face there;
// one without a code is refused with the error signal.
#include "platform/fonts/FontSpec.h"

#include <QString>

// The code of a typed character in the font at the caret, or -1 after the error
// signal (Sound 1) when the face has no code for it.
int TypedCharCode(const FontSpec& font, QChar typed);

// The codes of pasted text; on a character without a code the error signal sounds
// and ok is false (nothing is to be inserted then).
QString PastedCodes(const FontSpec& font, const QString& pasted, bool* ok);
