#pragma once
// Turns the failure being handled (inside a catch block) into the editor's message:
// the German description of its error number and what was not done.
#include <QString>

// The error number of the failure being handled: a run-time error's own number,
// 0 for any other failure.
int32_t CaughtErrorNumber();
// Shows the failure being handled with the routine's name and the detail.
void ReportCaught(const QString& routine, const QString& detail);
