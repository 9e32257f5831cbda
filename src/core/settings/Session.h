#pragma once
// The session: the signed-in user's record, the counters and flags that last
// from one sign-in to the next, the user's learning and tutor systems, and the
// option store (the user's settings, the open file's and the lesson's). The
// sign-in fills it, the sign-out empties its user; code below the windows takes
// the part it reads (UserRec&, SysTables&, PrinterSettings&, OptTable&) as a
// parameter.
#include "core/settings/OptTable.h"
#include "core/settings/PrinterMargins.h"
#include "core/settings/SysRec.h"
#include "core/settings/TemplateTable.h"
#include "core/settings/UserRec.h"

#include <cstdint>

struct Session {
    // The signed-in user; an empty ShortName means that no user is signed in.
    UserRec User;
    // User.Sessions at the start of the session.
    int32_t StartCount = 0;
    // Set at each session start; the card-printing, list-printing and text-export
    // windows clear theirs on their first activation in the session.
    bool FirstPrintCard = false;
    bool FirstPrintList = false;
    bool FirstTextSave = false;
    // Set once a user was taken over from a version-1 installation in this run: a
    // further take-over adds no statistics.
    bool V1UserTakenOver = false;
    // The learning systems (kind 0) and tutor systems (kind 1) the user works with.
    SysTables Systems;
    // The printer settings: the program's at start, the user's from the sign-in.
    PrinterSettings Printer;
    // The tester level of the sign-in: 0, 20 or 100 after the tester sign-in;
    // windows with test aids show them at higher levels. Cleared at each sign-in
    // and sign-out.
    int16_t TesterLevel = 0;
    // The user's options (OptStore.h), loaded at the sign-in: group 7 (training)
    // and group 8 (windows and program). The open file and the lesson hold their
    // own groups.
    OptTable Opts{7, 8};

    // The templates of Template.dat read at the sign-in: the user's, else the program's.
    TemplateSet Templates;
};

// The session of this instance of the program, for the windows that are not yet
// handed it at construction.
Session& CurrentSession();
