#pragma once
// The layout's view of a composed run: the measured values it keeps in the run's
// layout fields, and the two values it derives from the composer's fields.
#include "render/RunRec.h"

inline int32_t& RunWidth(RunRec& r) { return r.lay1; }
inline int32_t& RunNaturalWidth(RunRec& r) { return r.lay2; }  // before widening for a gap
inline int32_t& RunHeight(RunRec& r) { return r.lay3; }
inline int32_t& RunCharEnd(RunRec& r) { return r.lay4; }  // characters of runs 1..this one

// -1 text of an entry part, 0 template text or separator, 1 a symbol or media run
// of a template section.
inline int16_t RunOrigin(const RunRec& r) {
    if (r.kind == 1) return -1;
    if (r.kind == 3 || r.kind == 4 || r.kind == 5) return 1;
    return 0;
}

// The choice item a run belongs to: in the alternatives slot every alternative is
// one entry line, so its number is the run's line; -1 elsewhere and for texts of
// no line.
constexpr int16_t kChoiceSlot = 4;
inline int16_t RunItemNo(int16_t slot, const RunRec& r) {
    return slot == kChoiceSlot && r.lineNo > 0 ? r.lineNo : int16_t(-1);
}

// Media links shown as symbols, hidden-result and end-mark runs: placed as pictures.
inline bool RunIsSymbol(const RunRec& r) { return (r.kind == 3 && r.showMode < 2) || r.kind == 4 || r.kind == 5; }
