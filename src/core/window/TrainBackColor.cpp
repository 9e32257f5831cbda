// The background colour of the statistics and status fields of the training
// windows; kept apart because it reads the option store.
#include "core/settings/OptTable.h"
#include "core/text/ValueHelpers.h"
#include "core/window/SysColors.h"

namespace {
constexpr int32_t Opt_StyleStat = 72017;  // frame style of the statistics field
constexpr int32_t Opt_ColStat = 73006;    // colour of the statistics field
}  // namespace

int32_t GetTrainBackColor(const OptTable& userOpts) {
    switch (userOpts.Int(Opt_StyleStat)) {
        case 0:
        case 1: return MapSysColor(kSysButtonFace, false);
        case 2:
        case 3: return userOpts.Long(Opt_ColStat);
        default: return 0;
    }
}
