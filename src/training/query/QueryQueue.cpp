#include "training/query/QueryQueue.h"

#include "core/text/NumberRules.h"
#include "core/text/Random.h"
#include "core/text/ValueHelpers.h"

#include <algorithm>
#include <cmath>

namespace {
int32_t Slot(const std::vector<int32_t>& queue, int32_t k) {
    return k >= 1 && k < int32_t(queue.size()) ? queue[size_t(k)] : 0;
}
void SetSlot(std::vector<int32_t>& queue, int32_t k, int32_t value) {
    if (k < 1) return;
    if (k >= int32_t(queue.size())) queue.resize(size_t(k) + 1, 0);
    queue[size_t(k)] = value;
}
}  // namespace

bool CompactQueue(std::vector<int32_t>& queue, int32_t& length) {
    int32_t c = 1;
    while (c <= length && Slot(queue, c) == 0) ++c;
    if (c > length) {
        for (int32_t k = 1; k <= length; ++k) SetSlot(queue, k, 0);
        length = 0;
        return false;
    }
    if (c == 1) return true;
    const int32_t oldLength = length;
    for (int32_t k = c; k <= oldLength; ++k) SetSlot(queue, k - c + 1, Slot(queue, k));
    length = oldLength - c + 1;
    for (int32_t k = length + 1; k <= oldLength; ++k) SetSlot(queue, k, 0);
    return true;
}

void AvoidRepeat(std::vector<int32_t>& queue, int32_t& length, int32_t lastPos) {
    if (length <= 1 || Slot(queue, 1) != lastPos) return;
    int32_t k = 2;
    while (k <= length && Slot(queue, k) == 0) ++k;
    if (k > length) return;
    const int32_t first = Slot(queue, 1);
    SetSlot(queue, 1, Slot(queue, k));
    SetSlot(queue, k, 0);
    SetSlot(queue, 2, first);
    if (k == length) length = 2;
}

int32_t TakePutBack(QString& list, int32_t& count) {
    const int32_t row = int32_t(LeadingNumber(list));
    --count;
    const int cut = list.indexOf(QStringLiteral(" /"));
    list = cut < 0 ? QString() : list.mid(cut + 2);
    if (count < 1) list.clear();
    return row;
}

int32_t PlaceInQueue(std::vector<int32_t>& queue, int32_t& length, int32_t delay, int32_t listPos, bool superlearning) {
    if (delay <= 0) return 0;
    const float spread = float(delay) / (superlearning ? 3.0f : 5.0f) + 1.0f;
    const int32_t offset = int32_t(std::floor(Rnd() * spread));
    const int32_t earliest = MaxLong(CLng(double(float(delay) - spread)), 1) + 1;
    const int32_t target = MaxLong(Rnd() > 0.5f ? delay + offset : delay - offset, 1) + 1;
    int32_t slot = target;
    for (int32_t n = 0;; ++n) {
        if (target + n > length || Slot(queue, target + n) == 0) {
            slot = target + n;
            break;
        }
        if (target - n >= earliest && Slot(queue, target - n) == 0) {
            slot = target - n;
            break;
        }
    }
    if (slot + 10 > int32_t(queue.size()) - 1) queue.resize(size_t(slot) + 11, 0);
    if (slot > length) {
        for (int32_t k = length + 1; k < slot; ++k) queue[size_t(k)] = 0;
        length = slot;
    }
    queue[size_t(slot)] = listPos;
    return slot;
}
