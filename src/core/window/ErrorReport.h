#pragma once
// The one place where a trapped failure is turned into words for the user. A
// procedure that caught a failure closes what it opened and calls ReportError with
// a level, the error number, its own name ("modMain.LoadSys") and a detail (mostly
// a path). Levels below 2 show the message, higher levels stay silent.
#include <QString>
#include <cstdint>

// The message: the German description of the number, " (detail)" when a detail is
// given, and a new line with "[Routine name]" when a routine name is given.
QString ErrorMessageText(int32_t number, const QString& routine, const QString& detail);

// Builds the message and, for levels below 2, shows it in a message box with the
// exclamation icon, an OK button and the title "Fehler". Never fails.
void ReportError(int16_t level, int32_t number, const QString& routine, const QString& detail);

namespace ErrorReportSeam {
// Tests only: called with every report before it is shown or kept silent, so that
// the silent levels can be checked too. nullptr removes the listener.
using Listener = void (*)(int16_t level, int32_t number, const QString& routine, const QString& detail);
void SetListener(Listener listener);
}  // namespace ErrorReportSeam
