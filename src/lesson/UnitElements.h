#pragma once
// Visibility rules of the lesson settings: which pages, frames and controls the
// learner sees for a training type, content, training mode and user level, the
// allowed lesson directions of the two parts, the captions that depend on type and
// content, and the hints.
#include "lesson/UnitForm.h"
#include "vocdb/SelectionGlobals.h"

struct OptTable;

// What the rules read besides the window's own state.
struct ElementsContext {
    int16_t userLevel = 3;      // option 82001
    QString trainCont;          // option 35019: content and direction digits
    QString lang1, lang2;       // options 35003, 35004
    int32_t selShownCount = 0;  // entries of the selection shown by the main window
    bool examAvailable = true;  // the exam mode of the query and matching windows exists
};

// The rules in their order; ends by storing the form in lessonOpts, the lesson's
// option values (FormToOpt).
void ShowElements(UnitForm& f, const ElementsContext& c, OptTable& lessonOpts);
// Caption and tooltip of the direction button of part i from its current digit.
void ShowDirection(UnitForm& f, int i);
// A click on the direction button of part i: the next allowed direction.
void cmdDirec_Click(UnitForm& f, const ElementsContext& c, OptTable& lessonOpts, int i);
// The context of the running program: the open file's options (fileOpts), the
// learner's level (userOpts, the session's), the shown count of sel and the modes
// available.
ElementsContext CurrentElementsContext(const Selection& sel, const OptTable& fileOpts, const OptTable& userOpts);
