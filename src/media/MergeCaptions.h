#pragma once
// The captions of the pictures of the packages "mem" (memory-game cards, grouped by
// country or region) and "tut" (tutor figures, grouped by theme), built into the
// program. A caption is group + ": " + subject, with " (1)", " (2)" after a subject
// that has several pictures, and ends in its localisation marker.
#include <QString>
#include <span>

struct MergeCaptionRow {
    const char* Name;     // picture name in upper case ("ANIM0279.WMF")
    const char* Caption;  // UTF-8, with marker
};

// The table of the package (lower case); empty for any other package.
std::span<const MergeCaptionRow> MergeCaptionTable(const QString& package);

// The caption (with its marker) of the picture name in the package's table; "" when
// the package has no table or the name is not in it.
QString MergeCaption(const QString& package, const QString& name);
