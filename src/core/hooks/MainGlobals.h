#pragma once
// The main window as the windows of the other subsystems see it: its state
// object (the step of the step machine, the pending navigation request, the
// lesson to be resumed after an entry was corrected, the close flag; see
// core/hooks/MainState.h), the option keys of the main window and of the lesson
// that the main window reads.
#include "core/hooks/MainState.h"
#include "core/settings/UnitKeys.h"

#include <QString>
#include <cstdint>

// Asks the main window to change its step through the installed shell
// (core/hooks/Shell.h); nothing while the main window has not been made.
void MainSetMenuStep(bool doEventsFirst, int step);

// Option keys read and written by the main window.
constexpr int32_t Opt_MainPanelsShown = 81001;  // Boolean: side panels shown during a training
constexpr int32_t Opt_MainStatusLine = 81002;   // Boolean: the status line is shown
constexpr int32_t Opt_UserLevel = 82001;        // Integer: program level 1 to 3
constexpr int32_t Opt_FiVal = 12001;            // Integer: view flags of the file (1 criteria, 2 Tutorium)
constexpr int32_t Opt_FiEdLastNr = 13016;       // Long: entry the editor shows first
constexpr int32_t Opt_InputOn = 71020;          // Boolean: typed input in the query training
constexpr int32_t Opt_WindowMaximize = 72153;   // Integer: maximise the main window for a training

// The names of training types 1 to 11; "" for any other number.
QString TrainTypeName(int type);

// Reads the number of a request "3 n", "3-n" or "4 t": leading blanks skipped,
// the decimal number rounded; 0 when there is none.
int32_t RequestNumber(const QString& request);
// The request text for a first character and a number: a blank before a
// non-negative number, the minus sign before a negative one.
QString MakeRequest(QChar kind, int32_t number);
