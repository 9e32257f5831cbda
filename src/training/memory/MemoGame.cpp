#include "training/memory/MemoGame.h"

#include <cmath>

void MemoGame::EnsureCapacity(int32_t n) {
    if (n <= CardCapacity) return;
    CardCapacity = n;
    Cards.assign(size_t(n) + 1, MemoCard{});
}

int MemoGame::TakenCount() const {
    int n = 0;
    for (int i = 0; i < kMemoSeats; ++i) n += Taken(i) ? 1 : 0;
    return n;
}

int32_t MemoNearest(double x) { return int32_t(std::nearbyint(x)); }
