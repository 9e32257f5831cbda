#include "selection/ChapterDirectory.h"
#include "selection/ChapLevels.h"

#include "platform/RunTimeError.h"
#include "platform/Win1252.h"

#include <new>

void ClearChapLevels(ChapterDirectory& dir) {
    for (ChapLevel& l : dir.Levels) l = ChapLevel();
    dir.LevelCount = 0;
    dir.AutoLevel = 0;
    dir.CellCount = 1;
    dir.MatchCount = {};
}

bool CalcChapStrides(ChapterDirectory& dir) {
    for (ChapLevel& l : dir.Levels) l.Stride = 1;
    // The stride of a level is the product of the chapter numbers (0..count) of
    // the levels inside it; each step is checked before it can overflow.
    int64_t stride = 1;
    for (int i = dir.LevelCount; i >= 1; --i) {
        dir.Levels[size_t(i)].Stride = stride;
        const int64_t width = int64_t(dir.Levels[size_t(i)].ChapterCount) + 1;
        if (width < 1 || width > kMaxChapCells || stride > kMaxChapCells / width) return false;
        stride *= width;
    }
    dir.CellCount = stride;
    return true;
}

void EnsureMatchCapacity(ChapterDirectory& dir, int64_t n) {
    if (n > kMaxChapCells) RaiseError(errOutOfMemory);
    try {
        for (std::vector<int32_t>& list : dir.MatchList)
            if (int64_t(list.size()) < n) list.resize(size_t(n));
        if (int64_t(dir.LeafCounter.size()) < n + 1) dir.LeafCounter.resize(size_t(n) + 1);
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
