#pragma once
// The help module: opens the program's help file at the page of a context number.
// The help file is named in gHelpFile ("Marnoxe-V2-A.hlp" in the program folder);
// we can show it in its HTML form, the file of the same name ending in ".html"
// beside it, whose pages are its anchors "#<context number>". The program ships
// no help file; then the user is told so in one message.
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>

// The program's help file (set by the start procedure).
extern QString gHelpFile;

// The HTML form of the help file when it is installed, else "".
QString HelpHtmlPath();
// Shows the page of the context number (the first page for 0). True when the
// page was opened; false when no help file is installed, after the message saying
// so. Raises a run-time error when an installed help file cannot be opened.
bool ShowHelpContext(int32_t context);

namespace HelpSeam {
// Tests only: receives the address instead of the desktop's browser; its result
// tells whether it could be opened. nullptr restores the desktop.
void SetOpener(std::function<bool(const QUrl&)> opener);
}  // namespace HelpSeam
