#include "core/hooks/Shell.h"

namespace {
// Set once at the start by the main window's module, and by tests for their stand-ins.
Shell* gShell = nullptr;
}  // namespace

Shell* InstalledShell() { return gShell; }

Shell* InstallShell(Shell* shell) {
    Shell* const before = gShell;
    gShell = shell;
    return before;
}
