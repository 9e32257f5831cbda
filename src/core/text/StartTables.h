#pragma once
// Constant tables that the start procedure sets for the whole program: the
// character sets offered for a language, the media kinds with their extensions,
// bits, tags and messages, the rich-text marks of the editor, the separator of
// generated misspellings, the own-picture mark and the length of the Tutorium's
// day tables.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct CharsetRow {
    QString Name;    // shown name
    int16_t Number;  // character-set number
};
constexpr int kCharsetCount = 14;  // rows 0..13
extern std::array<CharsetRow, kCharsetCount> gCharsets;

struct MediaKindRec {
    QStringList Exts;     // extensions without the dot
    int32_t Bit = 0;      // 1, 2, 4, 8, 16, 32
    QString Tag, TagEnd;  // "<aud>", "</aud>"; empty for the pattern kind
    QString Message;      // shown when a file of another extension is chosen
    QString List;         // "*wav*mid*mp3*": search "*" + ext + "*"
    QString Pattern;      // "*.wav;*.mid;*.mp3"
};
constexpr int kMediaKindCount = 6;  // kinds 0..5; kinds 0..4 have a media folder
extern std::array<MediaKindRec, kMediaKindCount> gMediaKinds;

// Marks that stand for markup in the editor's rich text: "[", "]", "°", "•" and the
// four together.
extern QString gRtfGapOpen, gRtfGapClose, gRtfSortMark, gRtfMedMark, gRtfMarks;
// Separator between the generated wrong spellings of a word: "<+>" and a line break.
extern QString gAltSep;
// Marks the user's own tutor pictures: "*" and a no-break space.
extern QString gOwnPicMark;
// Length of the Tutorium's day tables and the longest course in days.
constexpr int32_t gTutDays = 1098;

// Sets the tables (the shown names and messages through LocText).
void InitStartTables();
