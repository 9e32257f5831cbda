#pragma once
// Constant tables of the whole program: the character sets offered for a
// language, the media kinds with their extensions, bits, tags and messages, the
// rich-text marks of the editor, the separator of generated misspellings, the
// own-picture mark and the length of the Tutorium's day tables. The tables are
// built on first use and never change.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct CharsetRow {
    QString Name;    // shown name
    int16_t Number;  // character-set number
};
constexpr int kCharsetCount = 14;  // rows 0..13
const std::array<CharsetRow, kCharsetCount>& Charsets();

struct MediaKindRec {
    QStringList Exts;     // extensions without the dot
    int32_t Bit = 0;      // 1, 2, 4, 8, 16, 32
    QString Tag, TagEnd;  // "<aud>", "</aud>"; empty for the pattern kind
    QString Message;      // shown when a file of another extension is chosen
    QString List;         // "*wav*mid*mp3*": search "*" + ext + "*"
    QString Pattern;      // "*.wav;*.mid;*.mp3"
};
constexpr int kMediaKindCount = 6;  // kinds 0..5; kinds 0..4 have a media folder
const std::array<MediaKindRec, kMediaKindCount>& MediaKinds();

// Marks that stand for markup in the editor's rich text: "[", "]", "°", "•" and the
// four together.
inline const QString kRtfGapOpen = QStringLiteral("[");
inline const QString kRtfGapClose = QStringLiteral("]");
inline const QString kRtfSortMark = QString(QChar(0xB0));   // character 176
inline const QString kRtfMedMark = QString(QChar(0x2022));  // character 149
inline const QString kRtfMarks = kRtfGapOpen + kRtfGapClose + kRtfSortMark + kRtfMedMark;
// Separator between the generated wrong spellings of a word: "<+>" and a line break.
inline const QString kAltSep = QStringLiteral("<+>\r\n");
// Marks the user's own tutor pictures: "*" and a no-break space.
inline const QString kOwnPicMark = QStringLiteral("*") + QChar(160);
// Length of the Tutorium's day tables and the longest course in days.
constexpr int32_t gTutDays = 1098;
