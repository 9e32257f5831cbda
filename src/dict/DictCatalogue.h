#pragma once
// The catalogue of the dictionary files, Data/Cfg/DicNames.dat: per dictionary its
// file in Data/Dic/, its abbreviation list, title and the two language folders.
#include <QString>
#include <cstdint>
#include <vector>

struct DictCatRec {
    QString FileName;
    QString AbbrevFile;
    QString Title;
    QString Lang1;
    QString Lang2;
    int16_t Kind = 1;  // 0 SGML (".SGM" in the upper-cased name), 1 LFG
};

// What is kept of one value of the catalogue at most; a longer one is cut.
constexpr qsizetype kDictCatValueMax = 255;

struct DictCatalogue {
    std::vector<DictCatRec> Rows = std::vector<DictCatRec>(1);  // 1 to Count; entry 0 stays empty
    int32_t Count = 0;
    bool Cut = false;  // a value was longer than kDictCatValueMax and was cut
};

// Reads Data/Cfg/DicNames.dat; on failure the count is 0 and the error is reported.
DictCatalogue LoadDict();
// Writes a catalogue (the build of the shipped dictionaries).
void WriteDictCatalogue(const QString& path, const std::vector<DictCatRec>& rows);
