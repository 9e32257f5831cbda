#pragma once
// The rules of the system editor on a system record: bounds, a new box, the
// delay as shown, the change test, and what follows when a learning system is
// deleted. Kept apart from the editor window so that they are tested alone.
#include "core/settings/SysRec.h"
#include "core/settings/UserRec.h"

#include <QString>

struct OptTable;
#include <array>
#include <cstdint>

// NormalizeSys brings a system into its allowed ranges (core/settings/SysRec.h).

// Appends one query box (for at most 15 boxes): the box that led to the learned
// box gets a right delay that continues the growth of the delays, the new box a
// wrong delay and arrows into the learned box and back to the box before it.
// Values kept from an earlier, larger box count are used again.
void AddSysBox(SysRec& sys, int kind);

// A delay as the editor shows it: tutor delays to a tenth, learning delays whole.
QString FormatDelay(int kind, float delay);

// The working copy differs from the stored system. Delays are compared as the
// editor shows them (tenths for tutor systems), so a change of tenths counts;
// the name also counts as unchanged when it is the stored name's translation.
bool IsSysChanged(const SysRec& work, const SysRec& stored, int kind);

// After learning system `deletedNo` was deleted and the later ones moved up by
// one: the references to learning systems by number follow, and references to
// the deleted one fall back to the first built-in system. Changes the tutor
// systems' lesson systems (the tutor systems of the tables and tutorInUse, the tutor
// system of the lesson), option 62002
// (a list row) in the lesson's options (lessonOpts) and in the user's lesson
// setups, and option 22003. Returns true when a tutor system changed (TutSys.dat
// is to be saved).
bool RenumberLearnSysRefs(SysTables& systems, SysRec& tutorInUse, UserRec& user, OptTable& lessonOpts,
                          int32_t deletedNo);
// The list row of option 62002 after deleting a learning system (-1 stays -1).
int16_t RenumberLearnSysRow(int16_t row, int32_t deletedNo);

// What the system editor shares with the windows that choose a system: the
// selected system per kind, which the lesson and tutor start windows set to
// their choice, and the flag that the systems may have changed. The windows hold
// a reference to the program's one, handed to them when they are made.
struct SysEditState {
    // The number of the selected system per kind in the editor.
    std::array<int32_t, 2> EditNo{0, 0};
    // Set when the systems may have changed, so that lists of systems are filled
    // anew on their next showing.
    bool ListDirty = false;
};

// The system edit state of this instance of the program, for the windows.
SysEditState& CurrentSysEdit();
