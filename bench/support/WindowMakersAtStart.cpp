// Linked into every benchmark program: the makers of the program's windows are set
// as the start sets them, once the benchmark has made its application, so that a
// window's Default() (called by the benchmark or by the code it drives) makes the
// window on the program's objects.
#include "mainwin/ProgramState.h"
#include "mainwin/WindowMakers.h"

#include <QCoreApplication>

namespace {

void SetWindowMakers() { RegisterWindowMakers(ProgramState::Make()); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(SetWindowMakers)
