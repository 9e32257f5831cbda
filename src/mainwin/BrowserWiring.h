#pragma once
// Puts the folder and file browser, the training-type panel and the browser's
// context menus into the main window: hands them the window's controls and lets
// them reach its step machine, its commands and its child windows.
class mdiFrame;

// Called once while the main window is built, after its menus.
void WireBrowser(mdiFrame& frame);
// Called when the main window goes away: the browser and the panel forget its
// controls and calls.
void UnwireBrowser(mdiFrame& frame);
