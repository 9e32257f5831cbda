#pragma once
// The chapter directory of the selection window: the rows of the tree of chapters
// with their statistics, built from the level text (option 15010) and the entries of
// the open file; the structure key and the saved open, marked and visible states of
// the rows (options 15016 to 15019).
#include "selection/ChapCells.h"
#include "selection/ChapCount.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct ChapState;
struct OpenVocFile;
struct UserRec;
struct ChapterDirectory;
struct DirStyleRec;

struct ChapDirRow {
    QString Text;       // one part of a chapter path
    int16_t Depth = 0;  // 0..30; -1 in the end marker
    bool Visible = false;
    bool Open = false;
    bool Marked = false;
    int32_t PosY = 0;  // top of the row in the whole tree
    int32_t DrawX = 0, DrawY = 0;
    int32_t TextWidth = 0;               // width of Text in the style of the row's depth
    int16_t FitLen = -1;                 // characters that fit the drawing width; -1 to be computed
    std::array<int32_t, 3> ChapterNo{};  // chapter number per level on the row that closes a path
    int32_t EntryCount = 0;
    int32_t LearnedCount = 0;
    int32_t ValueSum = 0;
    int32_t AgeSum = 0;
    bool IsLeaf = false;
    bool InSelection = false;
};

// Options of group 1 (per user and file).
constexpr int32_t Opt_FiChapKey = 15016;     // the structure key: one character 48 + Depth per row
constexpr int32_t Opt_FiChapState1 = 15017;  // "1" per open row
constexpr int32_t Opt_FiChapState2 = 15018;  // "1" per marked row
constexpr int32_t Opt_FiChapState3 = 15019;  // "1" per visible row

// Grows the row table to hold rows up to n; keeps every row, never shrinks.
void GrowChapDir(ChapterDirectory& dir, int32_t n);

// Builds the directory into the row table from the level text of option 15010 and
// the entries of the file that pass the restriction (with onlySelected only the
// selected ones: the Tutorium's build). Nothing happens when no file is open. Any
// failure leaves the directory empty; a level choice with more chapters than the
// directory can hold is refused with a message.
void ChapDirCreate(ChapterDirectory& dir, OpenVocFile& file, const UserRec& user, int32_t valFrom, int32_t valTo,
                   int32_t ageFrom, int32_t ageTo, bool onlySelected, bool showID = false);
// The selection window's build: its restriction, all entries, then the pending
// rebuild is cleared.
void ChapDirCallCreate(ChapterDirectory& dir, OpenVocFile& file, const UserRec& user, ChapState& state);
// The restriction that the window's controls give.
DirRestriction ReadDirRestriction(const ChapState& state);

// The previous path of a build, position by position: text and level of each part.
struct ChapPath {
    std::vector<QString> Text;
    std::vector<int16_t> Level;
};
// Adds the rows of one non-empty cell whose chapter numbers per level are
// chapters[1..LevelCount] (blocks[i]: the number of blocks under the parent of the
// automatic level i), appending to the structure key.
void AddChapDirRows(ChapterDirectory& dir, QString& structureKey, ChapPath& previous, bool lessonWording,
                    const ChapDirCell& cell, const std::array<int32_t, 4>& chapters, int32_t blocks, bool showID);

// True when the file's database holds a table named with the localised word
// "Lektion": automatic blocks are then called "Abschnitt".
bool ChapLessonWording(OpenVocFile& file);

// The widths of row texts in the display styles, in pixels: measured by the font
// module (or by the tests' measure). The widths a build measures are kept from build
// to build: the same texts ("Kapitel 3", "Lektion 12") come back at every build.
class ChapRowMeasure {
public:
    // Tests only: measures a row text in a display style instead of the font module.
    using Measure = std::function<double(const DirStyleRec& style, const QString& text)>;
    Measure Override;

    // The width of a row text in a display style.
    double Width(const DirStyleRec& style, const QString& text) const;
    // The same rounded to whole pixels, taken from the kept widths when the text was
    // measured before in that style for the same file (file: the open file's path).
    int32_t KeptWidth(const DirStyleRec& style, const QString& text, const QString& file);

private:
    // The key holds the style's font, size and marks with the text; the widths are
    // dropped when another file is open (its fonts may differ) and when they grow many.
    QString file_;
    QHash<QString, int32_t> widths_;
};
