#pragma once
// The chapter tree's display styles for a benchmark: the tree code reads them from
// the program's configuration tables, where DirStyle.dat puts them at start. The
// benchmark builds its styles and hands them over here once, before anything is
// timed.
#include "core/settings/ConfigTables.h"

#include <array>
#include <cstdint>

namespace bench {

// Styles 0 to highest are in use; a row deeper than highest takes style highest.
inline void UseDirStyles(const std::array<DirStyleRec, kDirStyleSlots>& styles, int16_t highest) {
    gDirStyles = styles;
    gDirStyleMax = highest;
}

}  // namespace bench
