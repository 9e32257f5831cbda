#pragma once
// Result parts and media layers of single places of a parsed entry half: the
// additional text of a gap (or line) split into its given, right, wrong,
// information and puzzle parts, and the media blocks of a place read into layers
// of file names per media kind, with the caption naming the place. The boxes
// belong to whoever splits and reads them (PartBoxes): each window that shows or
// edits entries holds its own, so that one window's split never overwrites
// another's. Box 0 serves the composer and training, 1 and 2 the halves of an
// entry as the entry editor shows them.
#include "vocdb/EntryMarkup.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct ParsedEntry;

class QLabel;
struct OptTable;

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

// The result and media boxes of one owner, with the capacity their tables have
// grown to. A new set starts empty with room for 10 parts and 5 layers.
struct PartBoxes {
    PartBoxes();
    std::array<ResultBox, kResultBoxes> Results;
    std::array<MediaBox, kMediaBoxes> Media;
    int32_t PartCapacity = 0;   // the last part number every result table holds
    int32_t LayerCapacity = 0;  // the last layer number every media table holds
};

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
// box `box` of boxes; addEmpty appends one empty part to every kind (a given part
// only when there is none).
void ParseGapResults(PartBoxes& boxes, const ParsedEntry& parsed, int32_t slot, int32_t box, int32_t gap,
                     bool addEmpty);
// The separator for a new part n of a result kind in the box, tags included, or "".
QString GetResultSep(const PartBoxes& boxes, int32_t box, int32_t kind, int32_t n);
// Reads the media blocks of one place into layers of media box `box` of boxes.
// partKind 0 a line (index = line number), 1 a result part (index = gap index;
// resultKind and resultNo select the part in result box `box`, filled by
// ParseGapResults before), 2 a gap's content (index = gap number); negative: no
// place. With setCaption the
// label (may be null) gets the caption naming the place and the language of the
// slot, read in the file's options (fileOpts; none without them).
void ReadPartMedia(PartBoxes& boxes, const ParsedEntry& parsed, int32_t slot, int32_t box, int32_t partKind,
                   int32_t index, int32_t resultKind, int32_t resultNo, bool setCaption, QLabel* label,
                   const OptTable* fileOpts = nullptr);

// Set a capacity of every box of the set, keeping contents; tables never shrink.
void GrowBoxTables(PartBoxes& boxes, int32_t capacity);
void GrowMedTable(PartBoxes& boxes, int32_t capacity);
