#pragma once
// The style table a benchmark builds for code that reads the program's table (the
// layout, the drawing, the rich-text writer), handed over once before anything is
// timed. The benchmark builds it as a table of its own; only this hand-over makes it
// the program's.
#include "render/styles/Styles.h"

#include <utility>

namespace bench {

inline void UseStyleTable(StyleTable table) { ProgramStyles() = std::move(table); }

}  // namespace bench
