#include "render/RunRec.h"

GapTable gGaps;
