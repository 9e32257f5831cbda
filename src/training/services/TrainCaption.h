#pragma once
// What every training window shows in the main window when it starts or shows
// another entry: the caption with the training name and the entry's chapter, the
// information menu items of the open file, the bookmark and correction buttons,
// and the text that stands in for an entry deleted while the lesson ran.
#include <cstdint>

class QAction;
class QString;

// The caption: the training name of option 22002, and with option 71015 and an
// entry number above 0 ": " and the entry's chapter or lesson ("\" shown as ": ").
QString TrainCaptionText(int32_t vocNr);
// Sets the main window's caption to TrainCaptionText.
void ShowTrainCaption(int32_t vocNr);
// Names and shows the calling window's information items for the open file.
void SetInfoMenus(QAction* separator, QAction* infoItem, QAction* abbrevItem, QAction* musicItem);
// The main window's bookmark button for the entry (0 or less hides it).
void ShowBookmark(int32_t vocNr);
// The main window's correction button for the entry (0 or less hides it).
void ShowCorrectButton(int32_t vocNr);
// The entry markup shown on both sides instead of a deleted entry.
QString MakeDeletedVocText();

constexpr int32_t Opt_ShowChapter = 71015;  // Boolean: the caption names the chapter
