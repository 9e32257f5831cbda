#pragma once
// The import's entry texts: the text of a language element becomes lines of entry
// markup (keywords one line each, additional information in " (...)" an <add>
// part, file names between the media marks a <med> part, text between the gap
// marks a gap in sentences), and the lines of an entry become a language column.
#include "files/TextTemplate.h"
#include "platform/fonts/FontSpec.h"

#include <QString>

struct OptTable;
struct StyleTable;

// What the conversion needs besides the text.
struct VocLineRules {
    TextMarks Marks;
    bool ShowAdd = true;       // additional information is taken apart
    int16_t MedMarkStyle = 1;  // list index of the media marks, -1 typed
    QString StyleTag[3];       // per side 1, 2: the side's style tag ("" for the base style)
    FontSpec Font[3];          // per side 1, 2: the font of that style, whose codes the text becomes
    // The styles a run of another script than its side's may go into (the file's);
    // none: every run stays in its side's style.
    const StyleTable* Styles = nullptr;
    // The options of the file the styles belong to (its languages' main styles);
    // set together with Styles.
    const OptTable* FileOpts = nullptr;
};

// A media name the import may link: one plain name or a relative path without
// "..", drive, or leading separator.
bool IsSafeMediaName(const QString& name);

// Both take parts out of text (a character 0 resp. 1 marks each place) and build
// their list; the Insert forms put them back as <med> and <add> parts.
void ExtractMedParts(QString& text, QString& list, const VocLineRules& r);
void ExtractAddParts(QString& text, QString& list, const VocLineRules& r);
void InsertAddParts(QString& text, QString& list);
void InsertMedParts(QString& text, QString& list);
// The markup lines (each beginning with CR LF) for one element text of side 1 or 2;
// part 1 keywords, any other sentences. Text outside the parts taken apart is
// escaped, so a file never adds tags of its own, and turned into the codes of the
// side's font; characters without a code are left out and appended to refused.
QString TextToVocLines(const QString& text, int16_t side, int16_t part, const VocLineRules& r,
                       QString* refused = nullptr);
// The stored column (key text, CR LF, markup) of collected keyword and sentence
// lines.
QString ImportColumnText(const QString& keywords, const QString& sentences);
// The stored column of a new entry's side that no element touched.
QString UntouchedColumnText();
