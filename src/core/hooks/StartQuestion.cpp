#include "core/hooks/StartQuestion.h"

#include "core/hooks/Shell.h"

bool AskConvertAtStart(const UserRec& user) {
    Shell* shell = InstalledShell();
    return shell && shell->AskConvertAtStart(user);
}
