#pragma once
// The edit model's frontend when no window shows it: every request does nothing.
// Model tests derive from it and note the requests they look at.
#include "editor/model/EditView.h"

class NoWindowFrontend : public EditFrontend {
public:
    void ShowLines(int16_t, int16_t, int16_t) override {}
    void SetAddScroll(int16_t, int16_t) override {}
    void ShowInfoRows(int16_t, int16_t, int16_t, int16_t, bool) override {}
    void EnableMedMenus() override {}
    void FocusLine(int16_t, int16_t, int16_t, int16_t, int16_t) override {}
    void FocusGap(int16_t) override {}
    void GoToInfoEntry(int16_t, int16_t, int16_t, int16_t, int16_t, bool) override {}
    void SetActiveBoxes(int16_t, int16_t, int16_t) override {}
    void SyncMedLink(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) override {}
    void ScrollBarsChanged() override {}
};
