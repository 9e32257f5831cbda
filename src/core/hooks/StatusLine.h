#pragma once
// The request to show the main window's status line and caption again. Their
// inputs are in the main window's state (core/hooks/MainState.h); whoever changes
// one calls UpdateStatusLine, which asks the installed shell
// (core/hooks/Shell.h) to rebuild the line.
#include "core/hooks/MainState.h"

// Rebuilds the status line and the caption of the main window; nothing while the
// main window does not exist.
void UpdateStatusLine();
