#pragma once
// Headword keys of dictionary entries and the comparison of the entry found at a
// probe of the bisection search with the search key.
#include <QString>
#include <cstdint>

// The four markers of an entry by kind (0 SGML, 1 LFG).
struct DictEntryTags {
    QString EntryStart, EntryEnd, LemmaStart, LemmaEnd;
};
DictEntryTags DictTagsOf(int16_t kind);

// The plain headword of an LFG "<FG" element's content ("" when it has none).
QString LfgHeadword(const QString& lemmaContent);

// The key comparison. Returns 0 when the headword key equals the search key,
// 1 when the headword sorts after it, -1 when it sorts before. hyphenAsBlank is the
// per-file rule (DictFileRule).
int CompareKeys(const QString& searchKey, const QString& headwordKey, bool caseSensitive, bool hyphenAsBlank);

// A key with the cleaning steps of the comparison done once, for comparing one key
// with many (sorting a dictionary): CompareKeys(a, b) == ComparePrepared(Prepare(a),
// Prepare(b)).
struct PreparedKey {
    QString Raw, Stripped, Folded;
};
PreparedKey PrepareKey(const QString& key, bool caseSensitive, bool hyphenAsBlank);
int ComparePrepared(const PreparedKey& search, const PreparedKey& headword);

// The state of one search in a dictionary file. Positions in the file count from 1;
// positions in Text count from 1 as well (0 = none).
struct DictSearchState {
    int32_t FileLength = 0;
    int32_t Probe = 0;
    int32_t Low = 0;
    int32_t High = 0;
    bool Found = false;
    QString Text;            // what the current pass read, from Base on
    int32_t EntryStart = 0;  // position in Text of the entry start tag
    int32_t EntryEnd = 0;    // position in Text of the entry end tag
    QString Headword;        // cleaned headword of the exact hit
    QString NearestHeadword;
    int32_t NearestPosition = 0;
    QString NearestEntry;
    QString Key;  // the term, lower-cased unless case-sensitive
    bool Linear = false;
    int32_t Base = 0;   // file position of the first character of Text
    int32_t Count = 0;  // passes so far
    bool Stop = false;
    DictEntryTags Tags;
    int16_t Kind = 0;
    bool CaseSensitive = false;
    QString FileName;  // the dictionary file's name, for its rules
};

// Compares the entry between EntryStart and EntryEnd of the state's Text with its
// key and moves the bounds (bisection) or the scan position (linear scan).
void CompareEntryKey(DictSearchState& st);
