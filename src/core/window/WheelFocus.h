#pragma once
// Combo boxes and spin boxes on a page that scrolls: the mouse wheel over one that
// has no focus scrolls the page instead of changing the setting. A click (or the
// tab key) gives such a control the focus; then the wheel steps it as usual.
class QWidget;

// Applies the rule to every combo box and spin box inside root, now present.
void WheelOnlyWhenFocused(QWidget* root);
