#pragma once
// Imported language text goes into the codes of its side's font the way typed and
// pasted text does: the text of the markup lines that the import builds is turned
// into codes stretch by stretch, so that a Hebrew or Greek word list in Unicode is
// stored as the glyph font's letters and marks, and what already is the font's
// codes (as the program's own export writes them) stays as it is.
#include "platform/fonts/FontSpec.h"

#include <QString>

struct OptTable;
struct StyleTable;

// The markup with every stretch of text outside its tags in the codes of font, in
// reading order (as entry markup holds it). Separators (<sep>...</sep>) and media
// parts (<med>...</med>) stay as they stand. Characters without a code are left
// out and appended to refused. A run of a script the font cannot show goes into
// the style of the table that shows it (the file's languages' styles, from
// fileOpts, first).
QString MarkupTextToCodes(const QString& markup, const FontSpec& font, QString& refused, const StyleTable& styles,
                          const OptTable& fileOpts);
