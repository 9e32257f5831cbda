#pragma once
// Messages of a benchmark go to the terminal: no dialog may stop a benchmark. The
// dialog seam runs in test mode, as in the tests (tests/support/test_main.cpp): a
// message nobody queued an answer for is answered with its default at once and
// printed as "unexpected message", which fails the benchmark's smoke run.
#include "platform/Dialogs.h"

#include <cstdio>

namespace bench {

inline void QuietDialogs(const char* program) {
    static const char* name = program;
    DialogSeam::SetTestMode(true);
    DialogSeam::SetUnexpectedHandler(
        [](const ShownDialog& d) { std::fprintf(stderr, "%s: unexpected message: %s\n", name, qPrintable(d.text)); });
}

}  // namespace bench
