#include "render/RunRec.h"

std::array<std::vector<RunRec>, kTextSlots> gRuns;
std::array<int16_t, kTextSlots> gRunCount{};
std::array<std::array<std::vector<QString>, kSlotMediaKinds>, kTextSlots> gSlotMedia;
std::array<int16_t, kTextSlots> gSlotMediaCount{};

std::vector<GapRec> gGaps;
int32_t gGapBase = 0;
int32_t gGapCount = 0;
