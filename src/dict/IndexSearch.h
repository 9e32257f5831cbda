#pragma once
// Looking a term up in one language part of a vocabulary file's index, and reading
// the records around one for the browse list.
#include "dict/IndexFile.h"

#include <QString>
#include <cstdint>
#include <vector>

// Searches the part (1 or 2) of the index at path by bisection. The result is a
// text of items, each ended by character 0: "=" part "/" record "/" entry "/" key
// for every record whose key equals the term (a run of equal keys marks each key
// with a no-break space and "[place]"; at most 1000 records each way of the one
// the bisection meets), or one "~" item for the nearest record when there is no
// hit. With exact, only keys equal to the term byte for byte count (in a part of a
// glyph font: codes that show the same). The part's order is that of its head
// (IndexPartOrder). "" when the index cannot be read or is damaged.
QString IndexSearch(const QString& path, int part, const QString& term, bool exact);

// One line of the browse list.
struct BrowseLineRec {
    QString Display;
    QString Key;
    int32_t RecNr = 0;
    int32_t EntryNr = 0;
};

// The state of a browse fill over one open part.
struct BrowseState {
    int32_t Current = 0;     // the current record
    int32_t PrevEntry = -1;  // the entry of the line filled last; negative before the first
    bool More = true;
    int32_t FirstEntry = 0;
    QString FirstKey;
};

// Moves one step (backward when line < middle, else forward) and fills line with
// the next record of another entry than the line filled before. A run of adjacent
// records of one entry is shown by its first record when going backward. At either
// end of the part, or on a damaged record, More is cleared and nothing is stored.
// Returns true when the line was filled.
bool IndexBrowseStep(const IndexReader& file, const IndexHead& head, int line, int middle, BrowseState& state,
                     BrowseLineRec& out);

// The lines of the browse list around record recNr of one part of the index at
// path: of rows lines, the one of the record's entry stands at line rows / 2, the
// entries before it above, those after it below, each entry once. Lines beyond
// either end of the part stay out. False when the part's head cannot be read.
struct BrowseRows {
    std::vector<BrowseLineRec> Lines;
    int Current = -1;  // the line (in Lines) of the record's entry, -1 none
};
bool IndexBrowseRows(const QString& path, int part, int32_t recNr, int rows, BrowseRows& out);
