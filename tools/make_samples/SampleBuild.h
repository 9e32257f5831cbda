#pragma once
// Builds a shipped sample vocabulary file from its source (SampleSource.h) with the
// program's own code: NewDatabase, the chapter category, the file options and
// styles a file of that language gets, and the entries in the entry markup with
// their key texts. Language-1 text in a legacy font is converted from Unicode into
// that font's codes; a character without a code stops the build.
#include "SampleSource.h"

#include <QString>

// How the text of language 1 is stored and shown.
struct SampleScript {
    QString LegacyFont;   // "" (plain Windows-1252 text), "bwhebb" or "bwgrkl"
    QString StyleName;    // the user style added for language 1 ("" none)
    QString Shortcut;
    QString FontName;
    float SizeSteps = 0;  // relative to the base style
    bool Backwards = false;
    int16_t TableCharset = 0;  // character set of the entry table and the key texts
};

// The script of a source file's "@font" setting; false for an unknown font.
bool SampleScriptOf(const QString& font, SampleScript& out);

// Language-1 text (Unicode, one segment without gap brackets) as stored codes, in
// the order the entry markup keeps them; false with the characters that have no
// code in error.
bool EncodeSampleText(const SampleScript& script, const QString& text, QString& codes, QString& error);

// The stored value of one half: key text, CR LF, the markup with the word lines and
// the phrase lines, each line opened by styleTag. Text is encoded by the script
// (nullptr: plain Windows-1252 text).
bool MakeSampleHalf(const QStringList& words, const QStringList& phrases, const SampleScript* script,
                    int32_t column, QString& half, QString& error);

// Builds targetPath (".../<language folder>/<name>.vt2") from the source. The
// folder globals and the option store must be set up (InitFolderGlobals, OptStore);
// the default styles are read from the program folder. False with a message.
bool BuildSampleFile(const SampleFile& source, const QString& targetPath, QString& error);

// Day number and time (hundredths of seconds) of the fixed creation stamp that the
// sample files carry with their fixed identities: 2 February 2002, 02:02:02.
double SampleCreateDay();
int32_t SampleCreateTime();
