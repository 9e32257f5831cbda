// Linked into every benchmark program: the dialog seam is in test mode before main
// runs, so that no benchmark can forget it and a message never waits for a click
// that never comes. A benchmark may still set a handler of its own.
#include "support/QuietDialogs.h"

#include <cerrno>

namespace {

const bool kQuiet = [] {
    bench::QuietDialogs(program_invocation_short_name);
    return true;
}();

}  // namespace
