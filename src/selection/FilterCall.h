#pragma once
// How the selection window was called: who receives the selection on OK, where
// Cancel returns, and whether the entry editor asked for a mass change. The caller
// hands it to the window when it opens it; the window keeps it until the next call.
#include <QString>

struct FilterCall {
    // Who receives the selection on OK: "MenuStep 4", "DBEdit", "TutStart",
    // "TextSave", "TextLoad", "ExportDB", "PrintCard" or "PrintList".
    QString caller;
    // Where Cancel returns: "MenuStep 2" or the calling window's word.
    QString returnTo;
    // The entry editor opened the window for a mass change of the selected entries.
    bool changeMode = false;
    // The window's activation has run since the step machine last handed a call.
    bool activated = false;
};
