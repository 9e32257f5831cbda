// The box counts belong to the records of the running lesson, which define them.
// This weak definition only stands in where those records are not linked in, so
// the chart links on its own; the lesson records' definition takes its place.
#include "lesson/SysChart.h"

[[gnu::weak]] std::array<std::array<int32_t, kSysChartBoxes>, 2> gBoxCount{};
