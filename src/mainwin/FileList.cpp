#include "mainwin/FileList.h"

void FileList::Grow(int32_t n) {
    if (n > int32_t(Entries.size()) - 1) Entries.resize(size_t(n) + 1);
}
