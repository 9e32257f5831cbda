#include "vocdb/CatList.h"

void CatList::Grow(int32_t n) {
    if (n > int32_t(Rows.size()) - 1) Rows.resize(size_t(n) + 1);
}
