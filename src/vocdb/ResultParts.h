#pragma once
// Result parts and media layers of single places of a parsed entry half: the
// additional text of a gap (or line) split into its given, right, wrong,
// information and puzzle parts, and the media blocks of a place read into layers
// of file names per media kind, with the caption naming the place. Boxes let
// callers hold up to three places at once (0 composer and training, 1 and 2 the
// halves shown by the crossword window and the entry editor).
#include "vocdb/EntryMarkup.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct ParsedEntry;

class QLabel;

constexpr int kResultBoxes = 3;
constexpr int kMediaBoxes = 5;

struct ResultPart {
    QString Text;       // the content without its media blocks
    QString MediaText;  // its media blocks
};

struct ResultBox {
    int32_t Total = 0;                          // parts read or added by the last split
    std::array<int32_t, kResultKinds> Count{};  // parts per result kind
    // Per result kind, parts 1 to Count (element 0 unused; capacity + 1 places).
    std::array<std::vector<ResultPart>, kResultKinds> Parts;
};

struct MediaBox {
    int32_t LayerCount = 0;
    // Per media kind, layer 0 to the capacity: the file name given, or "".
    std::array<std::vector<QString>, kMediaKinds> File;
};

extern std::array<ResultBox, kResultBoxes> gResultBoxes;
extern std::array<MediaBox, kMediaBoxes> gMediaBoxes;
extern int32_t gResultPartCapacity;
extern int32_t gMediaLayerCapacity;

// The caption of a result kind (0 to kResultKinds - 1), through LocText.
const QString& ResultCaption(int kind);

// Where a result part stands in an additional text: its kind and [start of its
// opening tag, end of its closing tag).
struct ResultSpan {
    int Kind = 0;
    qsizetype Start = 0;
    qsizetype End = 0;
};
// The result parts of an additional text in text order; an opening tag without its
// closing tag is no part, and text between the parts belongs to none.
std::vector<ResultSpan> FindResultParts(const QString& addText);
// Splits the additional text of gap index gap of the slot into the result parts of
// the box; addEmpty appends one empty part to every kind (a given part only when
// there is none).
void ParseGapResults(const ParsedEntry& parsed, int32_t slot, int32_t box, int32_t gap, bool addEmpty);
// The separator for a new part n of a result kind in the box, tags included, or "".
QString GetResultSep(int32_t box, int32_t kind, int32_t n);
// Reads the media blocks of one place into layers of the box. partKind 0 a line
// (index = line number), 1 a result part (index = gap index; resultKind and
// resultNo select the part in the box, filled by ParseGapResults before), 2 a
// gap's content (index = gap number); negative: no place. With setCaption the
// label (may be null) gets the caption naming the place.
void ReadPartMedia(const ParsedEntry& parsed, int32_t slot, int32_t box, int32_t partKind, int32_t index,
                   int32_t resultKind, int32_t resultNo, bool setCaption, QLabel* label);

// Set a capacity, keeping contents; tables never shrink.
void GrowBoxTables(int32_t capacity);
void GrowMedTable(int32_t capacity);
// Empties every box and sets the start capacities (parts 10, layers 5).
void ResetResultParts();
