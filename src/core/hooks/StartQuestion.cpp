#include "core/hooks/StartQuestion.h"

bool (*gAskConvertHook)() = nullptr;

bool AskConvertAtStart() { return gAskConvertHook && gAskConvertHook(); }
