#pragma once
// The question at the start whether data of version 1 is to be imported, asked
// through the installed shell (core/hooks/Shell.h); without one nothing is asked.

// Shows the question when it is due; true when it was shown (the question window
// then leads to the next step itself).
bool AskConvertAtStart();
