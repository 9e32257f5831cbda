#pragma once
// The question at the start whether data of version 1 is to be imported, asked
// through the installed shell (core/hooks/Shell.h); without one nothing is asked.

struct OptTable;
struct UserRec;

// Shows the question when it is due for the signed-in user (userOpts: the user's
// settings); true when it was shown (the question window then leads to the next
// step itself).
bool AskConvertAtStart(const UserRec& user, const OptTable& userOpts);
