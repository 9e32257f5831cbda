#pragma once
// The steps of the program's start as they begin: the main window's spy, set once
// in a child process that runs the start, writes each step's name to stderr with
// the ms since the child's main() began, to show where the time of the start goes.
#include "mainwin/mdiFrame.h"

#include <chrono>
#include <cstdio>

namespace bench {

inline void WriteStartSteps(std::chrono::steady_clock::time_point t0) {
    gMainSpy = [t0](const QString& step) {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        std::fprintf(stderr, "%8.1f ms  %s\n", ms, qPrintable(step));
    };
}

}  // namespace bench
