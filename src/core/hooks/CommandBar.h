#pragma once
// The main window's command bar as the windows of the lower layers reach it: the
// commands laid out for a window, a key passed to the bar, and the bookmark and
// correction images that show the entry on screen. The main window sets the
// hooks when it is linked in; each call does nothing while the main window has
// not been made.
#include <QString>
#include <cstdint>

struct CommandBarHooks {
    void (*showCmdGen)(const QString& genVis) = nullptr;
    void (*genKey)(int& key, bool onlyEsc) = nullptr;
    void (*showBookmark)(int32_t vocNr) = nullptr;
    void (*showCorrectButton)(int32_t vocNr) = nullptr;
};
extern CommandBarHooks gCommandBarHooks;

// Lays out the commands of the code genVis (e.g. "BZSI MX").
void MainShowCmdGen(const QString& genVis);
// Passes a key to the command bar, which may carry out its command and then
// clears the key; with onlyEsc only Escape is taken.
void MainGenKey(int& key, bool onlyEsc);
// The bookmark image for the entry (hidden for 0 or less).
void ShowBookmark(int32_t vocNr);
// The correction image for the entry.
void ShowCorrectButton(int32_t vocNr);
