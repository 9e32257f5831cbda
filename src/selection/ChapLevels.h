#pragma once
// The levels of the chapter directory as the counting and the selection see them:
// up to three levels, each a group field of the open file (link, number range, text
// range, alias) or automatic blocks of a fixed number of entries; the strides that
// give every combination of chapter numbers its cell; the per-level match lists of
// the entry being counted, which the chapter selection also uses as its leaf table.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct ChapterDirectory;

// Kind of an automatic level (the group field kinds are 11 to 14 of VocSchema.h).
constexpr int16_t kKindAutoBlocks = -4;

// The most cells (combinations of chapter numbers) a directory may have, and so the
// most chapters of one level. A list table whose highest "Nr" is beyond it cannot be
// shown; the cell file then never grows beyond 256 MB.
constexpr int64_t kMaxChapCells = int64_t(1) << 24;

struct ChapLevel {
    QString FieldName;   // group field and list table, or "*Group*"
    QString ValueField;  // field of Voc read per entry ("F_Nr" for a link field); "" for blocks
    int16_t Kind = 0;    // 11..14, kKindAutoBlocks, 0 when the named field is no group field
    int32_t ChapterCount = 0;
    int32_t BlockSize = 0;
    // Per chapter number 0..ChapterCount (0 unused): the name, and the bounds of a
    // number range (kind 12), of a text range (kind 13) or the alias (kind 14, in
    // LowText).
    std::vector<QString> Names;
    std::vector<float> LowNum, HighNum;
    std::vector<QString> LowText, HighText;
    int64_t Stride = 1;
};

// Empties the three levels: no names, kind 0, no chapters, strides 1.
void ClearChapLevels(ChapterDirectory& dir);
// Sets the strides of the levels and the directory's cell count; false when the cells would be
// more than kMaxChapCells.
bool CalcChapStrides(ChapterDirectory& dir);

// Grows the match lists and the leaf counters to at least n places each, keeping
// their contents; never shrinks them.
void EnsureMatchCapacity(ChapterDirectory& dir, int64_t n);

// Compares two texts by character codes: Windows-1252 codes where a character has
// one, characters without one after all of them by their own value. Negative, 0 or
// positive as a is before, equal to or after b.
int CompareCodes(const QString& a, const QString& b);
