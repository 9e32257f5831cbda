#include "selection/ChapLevels.h"

#include "platform/RunTimeError.h"
#include "platform/Win1252.h"

#include <new>

std::array<ChapLevel, 4> ChapLevels;
int16_t LevelCount = 0;
int16_t AutoLevel = 0;
int64_t ChapCellCount = 1;

std::array<std::vector<int32_t>, 4> MatchList;
std::array<int32_t, 4> MatchCount{};
std::vector<int32_t> LeafCounter;

void ClearChapLevels() {
    for (ChapLevel& l : ChapLevels) l = ChapLevel();
    LevelCount = 0;
    AutoLevel = 0;
    ChapCellCount = 1;
    MatchCount = {};
}

bool CalcChapStrides() {
    for (ChapLevel& l : ChapLevels) l.Stride = 1;
    // The stride of a level is the product of the chapter numbers (0..count) of
    // the levels inside it; each step is checked before it can overflow.
    int64_t stride = 1;
    for (int i = LevelCount; i >= 1; --i) {
        ChapLevels[size_t(i)].Stride = stride;
        const int64_t width = int64_t(ChapLevels[size_t(i)].ChapterCount) + 1;
        if (width < 1 || width > kMaxChapCells || stride > kMaxChapCells / width) return false;
        stride *= width;
    }
    ChapCellCount = stride;
    return true;
}

void EnsureMatchCapacity(int64_t n) {
    if (n > kMaxChapCells) RaiseError(errOutOfMemory);
    try {
        for (std::vector<int32_t>& list : MatchList)
            if (int64_t(list.size()) < n) list.resize(size_t(n));
        if (int64_t(LeafCounter.size()) < n + 1) LeafCounter.resize(size_t(n) + 1);
    } catch (const std::bad_alloc&) {
        RaiseError(errOutOfMemory);
    }
}

namespace {

int CodeOf(QChar c) { return HasCode1252(c) ? Asc(c) : 256 + c.unicode(); }

}  // namespace

int CompareCodes(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int x = CodeOf(a[i]), y = CodeOf(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}
