#include "vocdb/SelectionGlobals.h"

#include "platform/RunTimeError.h"

#include <new>

Selection& CurrentSelection() {
    static Selection selection;
    return selection;
}

namespace {

void Resize(std::vector<int32_t>& v, int32_t capacity) {
    try {
        v.resize(static_cast<size_t>(capacity) + 1);
    } catch (const std::bad_alloc&) {
        RaiseError(errOutOfMemory);
    } catch (const std::length_error&) {
        RaiseError(errOutOfMemory);
    }
}

}  // namespace

void SelList::Recreate(int32_t capacity) {
    std::vector<int32_t> fresh;
    Resize(fresh, capacity < 0 ? 0 : capacity);
    nr_.swap(fresh);
}

void SelList::Grow(int32_t capacity) {
    if (capacity > Capacity()) Resize(nr_, capacity);
}

int32_t& SelList::operator[](int32_t i) {
    if (i < 1 || i > Capacity()) RaiseError(errSubscriptOutOfRange);
    return nr_[static_cast<size_t>(i)];
}

int32_t SelList::operator[](int32_t i) const {
    if (i < 1 || i > Capacity()) RaiseError(errSubscriptOutOfRange);
    return nr_[static_cast<size_t>(i)];
}
