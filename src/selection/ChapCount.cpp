#include "selection/ChapterDirectory.h"
#include "selection/ChapCount.h"

#include "core/settings/UserRec.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/RunTimeError.h"
#include "selection/ChapCells.h"
#include "selection/ChapLevels.h"
#include "selection/ChapSel.h"
#include "selection/VocWalk.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

#include <algorithm>
#include <cmath>

int32_t ChapEntryAge(int32_t lastLearn, int32_t today) {
    // The day is taken as a Single, as the stored stamp was always read.
    const float days = float(double(lastLearn) / 8640.0);
    if (days == 0) return 10000;
    const double age = double(today) - std::floor(double(days));
    return int32_t(std::clamp(age, 0.0, 9999.0));
}

namespace {

// Calls add for every chapter j = 1..count that a value of a kind 12 to 14 level
// falls into, in ascending j; returns how many there were.
template <class Add>
int ForEachRangeChapter(const ChapLevel& l, const DbValue& value, Add&& add) {
    int found = 0;
    if (l.Kind == kKindNumber) {
        const float x = NullToSng(value);
        for (int32_t j = 1; j <= l.ChapterCount; ++j)
            if (l.LowNum[size_t(j)] <= x && x <= l.HighNum[size_t(j)]) ++found, add(j);
    } else if (l.Kind == kKindRange) {
        const QString s = NullToStr(value);
        for (int32_t j = 1; j <= l.ChapterCount; ++j)
            if (CompareCodes(l.LowText[size_t(j)], s) <= 0 && CompareCodes(s, l.HighText[size_t(j)]) <= 0)
                ++found, add(j);
    } else if (l.Kind == kKindKeyword) {
        const QString s = NullToStr(value);
        for (int32_t j = 1; j <= l.ChapterCount; ++j) {
            if (AliasMatches(l.LowText[size_t(j)], s)) ++found, add(j);
        }
    }
    return found;
}

}  // namespace

int32_t LinkChapterOf(const ChapLevel& l, const DbValue& value) {
    const int32_t v = NullToLong(value);
    return v >= 1 && v <= l.ChapterCount ? v : 0;
}

void BuildMatchList(ChapterDirectory& dir, int level, const DbValue& value) {
    const ChapLevel& l = dir.Levels[size_t(level)];
    std::vector<int32_t>& list = dir.MatchList[size_t(level)];
    int32_t& count = dir.MatchCount[size_t(level)];
    count = 0;
    if (l.Kind != kKindAutoBlocks && !value.isNull()) {
        if (l.Kind == kKindLink) {
            if (const int32_t c = LinkChapterOf(l, value)) list[0] = c, count = 1;
        } else {
            ForEachRangeChapter(l, value, [&](int32_t j) { list[size_t(count++)] = j; });
        }
    }
    if (count == 0) list[0] = 0, count = 1;
}

bool InUnnamedChapter(const ChapLevel& l, const DbValue& value) {
    if (l.Kind == kKindAutoBlocks) return false;
    if (value.isNull()) return true;
    if (l.Kind == kKindLink) return LinkChapterOf(l, value) == 0;
    return ForEachRangeChapter(l, value, [](int32_t) {}) == 0;
}

namespace {

// Walks every combination of one listed chapter per level from level i on; base is
// the cell sum of the levels above. The automatic level numbers the entry's block
// within its parent cell.
void AddCombinations(const ChapterDirectory& dir, ChapCells& cells, int i, int64_t base, int32_t value, int32_t age) {
    const ChapLevel& l = dir.Levels[size_t(i)];
    auto next = [&](int64_t cell) {
        if (i == dir.LevelCount) cells.Add(cell, value, age);
        else AddCombinations(dir, cells, i + 1, cell, value, age);
    };
    if (i == dir.AutoLevel) {
        const uint32_t placed = cells.BumpEntries(base);
        const int64_t block = int64_t(placed - 1) / l.BlockSize + 1;
        if (block > l.ChapterCount) RaiseError(errSubscriptOutOfRange);
        next(base + block * l.Stride);
        return;
    }
    for (int32_t m = 0; m < dir.MatchCount[size_t(i)]; ++m)
        next(base + int64_t(dir.MatchList[size_t(i)][size_t(m)]) * l.Stride);
}

}  // namespace

void CountEntryInChapDir(ChapterDirectory& dir, ChapCells& cells, VocList& list, const VocWalkRow& entry,
                         const DirRestriction& r, bool onlySelected, int32_t today) {
    const int32_t nr = entry.Nr;
    if (onlySelected && list.Sel(nr) == 0) return;
    const int32_t value = list.Value(nr);
    int32_t age = ChapEntryAge(list.LastLearn(nr), today);
    if (value < r.ValFrom || value > r.ValTo) return;
    if (age < r.AgeFrom || (age > r.AgeTo && r.AgeTo != 9999)) return;
    // Only learned entries (value above 0) add their age, so that the age sum and
    // its divisor, the learned count, speak of the same entries.
    if (age == 10000 || value <= 0) age = 0;
    if (dir.LevelCount == 0) {
        cells.Add(0, value, age);
        return;
    }
    for (int i = 1; i <= dir.LevelCount; ++i) BuildMatchList(dir, i, entry.Values[size_t(i - 1)]);
    AddCombinations(dir, cells, 1, 0, value, age);
}

void FillChapCells(ChapterDirectory& dir, ChapCells& cells, OpenVocFile& file, const UserRec& user,
                   const DirRestriction& restriction, bool onlySelected) {
    cells.Open(user.TempPath, dir.CellCount);
    std::array<QString, 3> fields;
    for (int i = 1; i <= dir.LevelCount; ++i) fields[size_t(i - 1)] = dir.Levels[size_t(i)].ValueField;
    const int32_t today = int32_t(TodayDayNumber());
    WalkVocEntries(file.Db, file.Opts(), fields, [&](const VocWalkRow& row) {
        CountEntryInChapDir(dir, cells, file.List, row, restriction, onlySelected, today);
    });
}
