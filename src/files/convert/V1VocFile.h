#pragma once
// The vocabulary file of version 1 (".voc"): one sequential text file in the
// Windows code page, read value by value. Reading is split in two, so that a file
// of an old format is refused before anything else is read. Every count read from
// the file is checked against what the file can still hold before it sizes
// anything; a file that breaks off or holds nonsense raises RunTimeError.
#include "render/styles/Styles.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class SeqReader;

// The oldest file version that can be converted.
constexpr int16_t kV1MinVersion = 35;
// Upper limit of the style count of a file (the style table of version 1 was far smaller).
constexpr int32_t kV1MaxStyles = 1000;

struct V1Entry {
    QString Text1, Text2;
    int16_t Chapter = 0;  // 1-based place in the chapter list; 0 none
    bool Learned = false;
    bool Selected = false;
    QString Attribute;
    QString Media1, Media2;  // "sound$picture$video" name lists
};

struct V1VocFile {
    // Records 1 and 2.
    QString Comment;
    int16_t EntryRecords = 0;    // entries plus the closing record
    int16_t ChapterRecords = 0;  // chapters plus the closing record
    int16_t Version = 0;
    // Records 3 to 10.
    QString SoundFolder, PatternFolder, PictureFolder, VideoFolder;
    QString Lang1, Lang2;
    int16_t ViewOption = 0;            // record 7's number (option 32007)
    QString Special1, Special2;        // after the suffixes were cut off
    std::array<int16_t, 3> Charset{};  // columns 0 .. 2
    QChar CodeChar;                    // character 129 unless the file names another
    QString SortMarker = QStringLiteral("°");
    int16_t AttributeFlag = 0;
    // Records 11 to 13: styles 1 .. n (element 0 unused).
    std::vector<StyleRec> Styles;
    int16_t StyAdd1 = 0;
    // Records 14 to 16 (entries and chapters 0-based, the closing record included).
    std::vector<V1Entry> Entries;
    QStringList Chapters;
    std::array<QString, 4> ChapterChoice;  // options 15016 .. 15019
};

// Records 1 and 2.
void ReadV1VocHead(SeqReader& in, V1VocFile& file);
// Records 3 to 16; progress(i, A) after each entry block. Values after record 16
// raise RunTimeError: the file does not hold what its counts say.
void ReadV1VocBody(SeqReader& in, V1VocFile& file, const std::function<void(int, int)>& progress = {});
// Cuts the character-set suffix (character 1 + code) off a special-characters
// text; the code, 255 taken as 0, is returned, -1 when there is no suffix.
int CutCharsetSuffix(QString& special);
// Cuts the conversion settings after the last character 2 off S1 into the file's
// code character and sort marker.
void CutConversionSettings(QString& special1, V1VocFile& file);
