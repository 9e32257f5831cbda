#include "core/hooks/StartQuestion.h"

#include "core/hooks/Shell.h"

bool AskConvertAtStart() {
    Shell* shell = InstalledShell();
    return shell && shell->AskConvertAtStart();
}
