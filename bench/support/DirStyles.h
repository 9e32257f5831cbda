#pragma once
// The chapter tree's display styles for a benchmark: the tree code reads them from
// the chapter directory it is handed, where the start puts those of DirStyle.dat.
// The benchmark builds its styles and hands them to its directory here once,
// before anything is timed.
#include "core/settings/ConfigTables.h"
#include "selection/ChapterDirectory.h"

#include <array>
#include <cstdint>

namespace bench {

// Styles 0 to highest are in use; a row deeper than highest takes style highest.
inline void UseDirStyles(ChapterDirectory& dir, const std::array<DirStyleRec, kDirStyleSlots>& styles,
                         int16_t highest) {
    dir.Styles.Levels = styles;
    dir.Styles.Max = highest;
}

}  // namespace bench
