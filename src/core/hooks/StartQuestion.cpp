#include "core/hooks/StartQuestion.h"

#include "core/hooks/Shell.h"

bool AskConvertAtStart(const UserRec& user, const OptTable& userOpts) {
    Shell* shell = InstalledShell();
    return shell && shell->AskConvertAtStart(user, userOpts);
}
