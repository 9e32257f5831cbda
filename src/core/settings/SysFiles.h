#pragma once
// The files of the learning systems ("LearnSys.dat", kind 0) and the tutor
// systems ("TutSys.dat", kind 1), and the two factors with which a running
// lesson adapts its learning system (SysChangeFactors).
//
// A system file keeps every system twice: first in the old short form (name,
// information, at most 8 boxes with one delay each), which earlier program
// versions read, then in the full text form of the system record. The tables
// they fill (SysTables) are in core/settings/SysRec.h.
#include "core/settings/SysRec.h"

#include <QString>
#include <cstdint>

// The file name of the systems of a kind: "LearnSys.dat" or "TutSys.dat".
QString SysFileName(int kind);

// Reads the systems of a kind from the user's copy (when useUserCopy is set and
// the user has one) or from the program's default settings folder into the
// kind's rows, count and built-in count of the tables; only a whole file is
// taken. A failure of the program's file is reported as "modMain.LoadSys" with the
// path and the systems held before stay; a user's own file that cannot be read gives
// the program's systems (none when that fails too) with a message and is not saved
// over (ReadSettingsWhole).
void LoadSys(SysTables& systems, bool useUserCopy, int kind);

// Writes the systems of a kind of the tables into the user's personal settings folder
// (created when missing) or, with useUserCopy False, into the program's default
// settings folder. A failure is reported as "modMain.SaveSys" with the path; a file
// that could not be read whole is left as it is.
void SaveSys(const SysTables& systems, bool useUserCopy, int kind);

// Sets the adaptation factors from the target error rate in percent (the
// training option Opt_SysChangeGoal): up is 1.01, and down is chosen so that at
// the target rate the product of the factors over a run of answers stays 1.
void CalcSysChangeFactor(SysChangeFactors& change, float goal);
