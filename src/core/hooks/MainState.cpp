#include "core/hooks/MainState.h"

MainState& CurrentMainState() {
    static MainState state;
    return state;
}
