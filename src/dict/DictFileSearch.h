#pragma once
// The search of one term in one source of the dictionary window: a sorted
// dictionary file (SGML or LFG, Windows-1252) bisected on byte positions, or a
// vocabulary file through its index.
#include <QString>
#include <cstdint>

// The index search of vocabulary files used as dictionaries: the hit list of one
// part (items ended by character 0).
using DictIndexSearchFn = QString (*)(const QString& indexPath, int16_t part, const QString& term, bool caseSensitive);

// Limits of the search in a dictionary file.
constexpr int32_t kDictReadSize = 128;
constexpr int32_t kDictMaxPasses = 100;
constexpr int32_t kDictLinearBefore = 5000;
constexpr int32_t kDictLinearWindow = 10000;

// folder ends with "/" (file-system form); kind 0 SGML, 1 LFG, 2 vocabulary file;
// part 0 both parts, 1 or 2 one part (vocabulary files only). found: an exact hit;
// listText: the headword, or "-----  " and the nearest headword, or the index hit
// list; entryText: the prepared entry ("" for vocabulary files); position: the
// 1-based file position of the entry's start tag (0 for vocabulary files). Any
// failure gives not found with empty texts. A vocabulary file is searched through
// indexSearch; without one it gives no hits.
void SearchDictFile(const QString& folder, const QString& fileName, const QString& indexPath, int16_t kind,
                    bool isDictionary, const QString& term, bool caseSensitive, bool& found, int16_t part,
                    QString& listText, QString& entryText, int32_t& position, DictIndexSearchFn indexSearch = nullptr);
