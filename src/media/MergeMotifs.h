#pragma once
// What each picture of the picture library shows: the table from which the packs
// of Data/Mrg/ are drawn at build time (tools/make_merge). It names the same
// pictures as the caption tables (MergeCaptions.h). A motif is one or two emoji of
// the colour emoji font, separated by a space, or "@face:" and an expression for a
// face drawn in lines.
#include <QString>
#include <cstdint>
#include <span>

struct MergeMotifRow {
    const char* Name;   // picture name in upper case, as in the caption table
    const char* Motif;  // UTF-8
};

// How the pictures of one caption group look: the colour of the plate they stand
// on and, for a card of a country with a flag, that flag.
struct MergeGroupLook {
    const char* Group;  // UTF-8, as in the captions
    uint32_t Plate;     // 0xRRGGBB
    const char* Flag;   // UTF-8 flag emoji, "" when the region has none
};

// The motifs of the package ("mem" or "tut"); empty for any other.
std::span<const MergeMotifRow> MergeMotifTable(const QString& package);

// The look of a caption group of the package; nullptr when the group is unknown.
const MergeGroupLook* MergeGroupLookOf(const QString& package, const QString& group);
