#pragma once
// Building and checking the index of a vocabulary file used as a dictionary
// (layout in IndexFile.h). Keys are made from the word lines of each entry half by
// the entry-markup key builder, so a search term prepared the same way finds them.
// The index is built in memory and written through a temporary file that takes its
// name only when complete: a stop or a crash leaves the old index or none.
#include "dict/IndexFile.h"
#include "platform/fonts/FontSpec.h"
#include "render/styles/StyleSource.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class DbDatabase;
class QLabel;
struct UserRec;

// Options of the indexed file, read into the second-file group (45xxx = 35xxx + 10000).
constexpr int32_t Opt_SecMainSty0 = 42001;
constexpr int32_t Opt_SecCharSet0 = 42004;
constexpr int32_t Opt_SecCharSet1 = 42005;
constexpr int32_t Opt_SecCharSet2 = 42006;
constexpr int32_t Opt_SecMedNameMode = 42010;
constexpr int32_t Opt_SecFileChangeDate = 43004;
constexpr int32_t Opt_SecFileChangeTime = 43005;
constexpr int32_t Opt_SecLangName1 = 45003;
constexpr int32_t Opt_SecLangName2 = 45004;
constexpr int32_t Opt_SecMedFolder0 = 45020;
constexpr int32_t Opt_SecFileId = 45090;
constexpr int32_t Opt_SecAbbrevList = 45012;

// Results of IndexCreate.
constexpr int32_t kIdxOk = 0;           // current (check) or built
constexpr int32_t kIdxNotDeleted = -1;  // rebuild asked, the old index could not be deleted
constexpr int32_t kIdxStopped = -2;     // stopped through the caller's stop flag; no index remains
constexpr int32_t kIdxOutOfDate = -3;   // out of date or damaged (check)
constexpr int32_t kIdxMissing = -4;     // no index and create if missing not set
constexpr int32_t kIdxFailed = -10;     // a run-time failure

// What IndexCreate tells about the file, filled before the index is looked at.
struct IndexInfo {
    QString IdxPath;
    QString LangName1, LangName2;
    int16_t CharSet0 = 0, CharSet1 = 0, CharSet2 = 0;  // general, part 1, part 2
    int16_t MedNameMode = 0;
    bool Damaged = false;  // the check found the index damaged (it counts as out of date)
    std::array<QString, 6> MediaFolders;  // the file's media folders, kinds 0 to 5
    // Per part (0: part 1): the font of its main style when its keys are the codes of
    // a legacy glyph font (character set 0; Name empty otherwise). A term is turned
    // into its codes, keys into what they show.
    FontSpec GlyphFont[2];
};

// The folder of a vocabulary file's index: with privateIdx the user's own Idx
// folder, else the program's Data/Idx/.
QString IndexFolder(bool privateIdx, const UserRec& user);

// Checks, builds or rebuilds the index of the open vocabulary database db (whose
// options go into the second-file group) in idxFolder (IndexFolder). An existing
// index is only checked unless rebuild
// is set; createIfMissing matters only when there is none. A damaged index counts
// as out of date. onBuildStart runs when a build begins (the caller's window goes
// into its building state); progress, when given, shows the percentage. stop, when
// given, is the caller's request to stop: its Stop button sets it while the build
// lets the window work, the caller clears it before the call, the build only reads it.
int32_t IndexCreate(DbDatabase& db, const QString& idxFolder, bool createIfMissing, bool rebuild, QLabel* progress,
                    IndexInfo& info, const bool* stop = nullptr, const std::function<void()>& onBuildStart = {});

// One key of the part being built; the sort permutes only Link.
struct IdxKeyRec {
    int32_t EntryNr = 0;
    int32_t KeyOffset = 0;
    uint8_t KeyLen = 0;
    int32_t Link = 0;
};

// The keys of one part while it is built: the key area and the key table (1-based).
struct IdxPartBuild {
    QByteArray KeyArea;
    std::vector<IdxKeyRec> Keys{1};
    // Per row: the keys taken so far and the bytes the row wrote.
    std::vector<QByteArray> RowKeys;
    QByteArray RowWritten;
    void StartRow() {
        RowKeys.clear();
        RowWritten.clear();
    }
};

// Takes the keys of one entry half's stored text for the part (word lines, their
// right answers and puzzle texts; remark and phrase lines give none).
// The keys are made in styles, the style table of the indexed file.
void IndexEntryKeys(const QString& text, int16_t charSet, int32_t entryNr, int part, IdxPartBuild& build,
                    const StyleSource& styles = CurrentStyles());
// Makes the key of one line (wrapped as the only word line of an entry) and adds it,
// with the sort-key form too when the line holds "<srt>".
void IndexDictLine(QString line, int16_t charSet, int32_t entryNr, int part, IdxPartBuild& build,
                   const StyleSource& styles = CurrentStyles());
// Adds one key: character 0 removed, trimmed, cut to 127; empty and repeated keys
// of the row are dropped; a key found in the row's written bytes points there.
void AddIdxKey(const QString& key, int32_t entryNr, IdxPartBuild& build);

// The number of compare-exchanges the sort makes for n keys.
int64_t BlockSortSteps(int32_t n);
// Sorts the links 1 to n of keys by key (compare mode) and entry number with the
// fixed block-exchange network. afterPass gets the compare-exchanges done and the
// total after each pass and returns false to stop; the result is then false.
bool BlockExchangeSort(std::vector<IdxKeyRec>& keys, int32_t n, const QByteArray& keyArea, int16_t mode,
                       const std::function<bool(int64_t done, int64_t total)>& afterPass = {});
// The same in the order of byte weights (nullptr: the bytes themselves).
bool BlockExchangeSort(std::vector<IdxKeyRec>& keys, int32_t n, const QByteArray& keyArea,
                       const IndexKeyWeights* weights,
                       const std::function<bool(int64_t done, int64_t total)>& afterPass = {});
// The same in the order of a part (by the text glyph-font codes show, or weights).
bool BlockExchangeSort(std::vector<IdxKeyRec>& keys, int32_t n, const QByteArray& keyArea, const IndexKeyOrder& order,
                       const std::function<bool(int64_t done, int64_t total)>& afterPass = {});
