#pragma once
// Opens the editor of the learning systems (kind 0) or the tutor systems (kind 1)
// as a modal dialog; nothing when it is already visible. The lesson settings
// window and the settings menu call it.
void ShowSysEditor(int kind);
