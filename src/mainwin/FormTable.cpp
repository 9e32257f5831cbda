// The windows of this program by name (see FormRegistry.h). Each subsystem adds
// its windows here as it comes.
#include "mainwin/FormRegistry.h"
#include "mainwin/frmTitle.h"

void RegisterProgramForms() {
    RegisterForm("frmTitle", [] { return &frmTitle::Default(); });
}
