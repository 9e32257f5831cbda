#pragma once
// Builds a shipped sample vocabulary file from its source (SampleSource.h) with the
// program's own code: NewDatabase, the chapter category, the file options and
// styles a file of that language gets, and the entries in the entry markup with
// their key texts. Language-1 text in a legacy font is converted from Unicode into
// that font's codes; a character without a code stops the build.
#include "SampleSource.h"

#include <QString>
#include <vector>

// How the text of language 1 is stored and shown.
struct SampleScript {
    QString LegacyFont;  // "" (plain Windows-1252 text), "bwhebb" or "bwgrkl"
    QString StyleName;   // the user style added for language 1 ("" none)
    QString Shortcut;
    QString FontName;
    float SizeSteps = 0;  // relative to the base style
    bool Backwards = false;
    int16_t TableCharset = 0;  // character set of the entry table and the key texts
    QString SpecialChars;      // the special-character bar: the font's codes of the marks a learner types
};

// The script of a source file's "@font" setting; false for an unknown font.
bool SampleScriptOf(const QString& font, SampleScript& out);

// Language-1 text (Unicode, one segment without gap brackets) as stored codes, in
// the order the entry markup keeps them; false with the characters that have no
// code in error.
bool EncodeSampleText(const SampleScript& script, const QString& text, QString& codes, QString& error);

// The stored value of one half: key text, CR LF, the markup with the word lines and
// the phrase lines, each line opened by styleTag. Text is encoded by the script
// (nullptr: plain Windows-1252 text). A comment ends the word lines as a comment line. With a recording stem
// (SampleSoundStem) every line ends with the link to its recording (SampleSoundLink) in the language code.
bool MakeSampleHalf(const QStringList& words, const QStringList& phrases, const SampleScript* script, int32_t column,
                    QString& half, QString& error, const QString& soundStem = QString(),
                    const QString& langCode = QString(), const QString& comment = QString());

// ---- Recordings of the sample files
// Every word line and phrase line of both halves has a recording, spoken by the
// tool make_speech. The files lie in the program folder under Media\<code>\, the
// folder where the voice-recording list's recordings of that language are found;
// the sample files' audio folder is "$Media\" (the program folder's Media\), and
// each line links "<code>\<stem>-<nn>.wav".

// The audio folder setting of the sample files.
QString SampleSoundFolder();
// The two-letter code of a language name of the voice-recording list ("la" for
// Latein, "gr", "he", "de", ...); "" for a language without one.
QString SampleLangCode(const QString& languageName);
// The stem of the recordings of an entry of a file: the code of the file's
// language 1, "-" and the entry's number from 1 in four digits ("la-0007").
QString SampleSoundStem(const QString& fileLangCode, int entryNo);
// The file name (without ".wav") of word line i or phrase line i (from 1) of a half:
// stem + "-01" to "-20" for words, the sentence endings "-21" to "-40" without
// "-29" for phrases (the voice-recording list tells sentences by them); "" when
// the half has more lines than names.
QString SampleSoundName(const QString& stem, int line, bool phrase);
// The link of a line's recording in the entry markup: "<code>\<name>.wav".
QString SampleSoundLink(const QString& langCode, const QString& name);

// One recording: its language code, file name without ".wav", the line's text as
// the entry stores it (codes, gap brackets left out) and the font of those codes.
struct SampleSound {
    QString LangCode;
    QString Name;
    QString Codes;
    QString FontName;  // "" plain Windows-1252 text
    bool Backwards = false;
};
// The recordings of a sample file, in the order of its entries; false with a message.
bool ListSampleSounds(const SampleFile& source, std::vector<SampleSound>& out, QString& error);

// Builds targetPath (".../<language folder>/<name>.vt2") from the source. The
// program folders and the option store must be set up (SetProgramFolder, OptStore);
// the default styles are read from the program folder. False with a message.
bool BuildSampleFile(const SampleFile& source, const QString& targetPath, QString& error);

// Writes the style set a new file of the source's language 1 gets (the program's
// default styles with the language's own style, as the sample file has them) to
// targetPath, ".../Data/Sty/<language 1>.sty". False with a message.
bool BuildStylePreset(const SampleFile& source, const QString& targetPath, QString& error);

// Day number and time (hundredths of seconds) of the fixed creation stamp that the
// sample files carry with their fixed identities: 2 February 2002, 02:02:02.
double SampleCreateDay();
int32_t SampleCreateTime();
