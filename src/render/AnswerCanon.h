#pragma once
// Answers compared as a reader sees them: before a typed or chosen answer is
// compared with its solution, both are put into the canonical form of their
// font's codes, so that two code sequences that show the same letters with the
// same marks count as the same answer.
#include "platform/fonts/CanonicalCodes.h"
#include "platform/fonts/FontSpec.h"

#include <QString>
#include <cstdint>

struct OptTable;
struct StyleTable;

// The font answers of a language side (1, 2) are written in: the font of the
// side's main style in styles, with the side's character set (both named in the
// file's options, fileOpts).
FontSpec SideAnswerFont(const StyleTable& styles, const OptTable& fileOpts, int16_t side);

// The font of a style of the table (Arial when it is none) with a character set.
FontSpec StyleAnswerFont(const StyleTable& styles, int32_t style, int charset);

// Entry markup with the text between its tags in canonical form, each stretch by
// the font of the style of styles in force there (reading order).
QString CanonicalMarkup(const StyleTable& styles, const QString& markup);

// Entry markup without regard to capitals, for ordering texts: text in a legacy
// glyph font as the keys of what it shows with capitals folded (ShownKeys), text of
// another code page than Western by the letters of its code page, other text in
// lower case; tags stay. The style tags name the styles of styles.
QString CaseFoldedMarkup(const StyleTable& styles, const QString& markup);

// What a stored half shows as text, for comparing it with text a learner typed:
// its key text (before "<ent>") as the codes of keyFont show it, then the markup,
// each stretch by the font of the style in force there. The codes of a legacy
// glyph font or of another code page than Western become the Unicode they show
// (letters with their marks, in reading order; "<lt>" and "<gt>" among them are the
// codes they stand for); Western text stays as it is. keepTags keeps the other
// tags; without it they are left out as RemoveEnclosed leaves them out. The markup
// names the styles of styles.
QString ShownHalfText(const StyleTable& styles, const QString& stored, bool keepTags, const FontSpec& keyFont);
