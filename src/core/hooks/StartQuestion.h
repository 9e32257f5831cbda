#pragma once
// The question at the start whether data of version 1 is to be imported. The
// import windows set the hook when they are linked in; without them nothing is asked.

extern bool (*gAskConvertHook)();

// Shows the question when it is due; true when it was shown (the question window
// then leads to the next step itself).
bool AskConvertAtStart();
