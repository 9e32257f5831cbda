#pragma once
// The main window's command bar as the windows of the lower layers reach it: the
// commands laid out for a window, a key passed to the bar, and the bookmark and
// correction images that show the entry on screen, through the installed shell
// (core/hooks/Shell.h); each call does nothing while the main window has not
// been made.
#include <QString>
#include <cstdint>

// Lays out the commands of the code genVis (e.g. "BZSI MX").
void MainShowCmdGen(const QString& genVis);
// Passes a key to the command bar, which may carry out its command and then
// clears the key; with onlyEsc only Escape is taken.
void MainGenKey(int& key, bool onlyEsc);
// The bookmark image for the entry (hidden for 0 or less).
void ShowBookmark(int32_t vocNr);
// The correction image for the entry.
void ShowCorrectButton(int32_t vocNr);
