#pragma once
// Composing the entries of a take-over from the ticked suggestions: the two
// language parts of each new entry in the entry markup (word blocks, phrase blocks,
// lines with separators, additional information, labels), and the media files
// their references name, waiting to be copied.
#include "dict/ChoiceRecords.h"

#include <vector>

// One media file waiting to be copied with the entry that refers to it.
struct MedCopyRec {
    int16_t Column = 1;  // 1 or 2: the language part holding the reference
    int16_t Kind = 0;    // 0 sound, 1 picture, 2 video, 3 text
    QString SourcePath;  // "" when the reference may not be followed
    QString TargetPath;  // set when copied
    QString KeptName;    // the reference as it stays; "" for a generated name
    QString Name;        // the reference as the dictionary writes it
    QString Ext;
    char16_t Letter = u'a';  // where the reference stands: a to h in part 1, n to u in part 2
};

// The two parts of one entry being taken over, index 0 the dictionary's first
// language, with the media copies its placeholders "<mc-n>" stand for.
struct TakeText {
    QString Text[2];
    std::vector<MedCopyRec> MedCopies;
    // The files are copied; else a reference stays only where the learner's file
    // reaches the file it names from its own media folders.
    bool CopyMedia = true;
};

struct TakeOverOptions {
    bool PhraseSingle = false;  // each phrase an entry of its own
    bool EnterAdd = true;       // additional information along
    bool EnterMedRef = true;    // media references along
    bool EnterMedFile = true;   // media files copied along
};

// The entries made of the ticked records of an SGML or LFG entry: one of the
// group (all records when the set has no groups), and with PhraseSingle one
// more per ticked phrase. heads[j] and choices[i] are the ticks of headword j and
// suggestion i.
std::vector<TakeText> EnterChoiceToVoc(const ChoiceSet& set, const std::vector<bool>& heads,
                                       const std::vector<bool>& choices, int32_t group, const TakeOverOptions& opt);

// The media folder of a dictionary file and kind, and its media-name mode, for
// the registration of media references.
struct DictMediaSource {
    QString Folders[4];  // resolved, ending in a separator; "" when unknown
    int16_t NameMode = 0;
};

// The entry made of the ticked lines of a vocabulary-file entry (shown: its two
// stored half texts; ticks[i] the tick of line i of the set). Its media references
// wait as placeholders for the write, which copies the files or keeps the
// references the learner's file reaches.
TakeText EnterVocLinesToVoc(const ChoiceSet& set, const std::vector<bool>& ticks, const QString shown[2],
                            const TakeOverOptions& opt, const DictMediaSource& media);

// Registers the media name that stands in link between nameStart and nameEnd
// (0-based, end excluded) and at partPos of take.Text[column - 1]; the name is
// replaced by "<mc-n>" in both. A name that is no plain relative name below the
// folder gets no source path (it is not copied).
void MedCopyAdd(TakeText& take, int16_t column, int16_t kind, QString& link, qsizetype nameStart, qsizetype nameEnd,
                qsizetype partPos, const DictMediaSource& media);
