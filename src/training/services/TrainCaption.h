#pragma once
// What every training window shows in the main window when it starts or shows
// another entry: the caption with the training name and the entry's chapter, the
// information menu items of the open file, the bookmark and correction buttons,
// and the text that stands in for an entry deleted while the lesson ran.
#include "core/hooks/CommandBar.h"
#include "vocdb/OpenVocFile.h"

#include <QString>

#include <cstdint>
#include <optional>

class QAction;
struct Lesson;

// The caption: the training name of the lesson's option 22002, and with the user's
// option 71015 (userOpts) and an
// entry number above 0 ": " and the entry's chapter or lesson ("\" shown as ": ").
// Nothing when the chapter could not be read. The chapter is read from the open
// file, the entry sought through the lesson's recordset while it is open.
std::optional<QString> TrainCaptionText(OpenVocFile& file, Lesson& lesson, const OptTable& userOpts, int32_t vocNr);
// Sets the main window's caption to TrainCaptionText; without one it stays.
void ShowTrainCaption(OpenVocFile& file, Lesson& lesson, const OptTable& userOpts, int32_t vocNr);
// The information menu items of the open file: SetInfoMenus (mainwin/MenuStates.h).

// The main window's bookmark and correction buttons for the entry: ShowBookmark
// and ShowCorrectButton (core/hooks/CommandBar.h).
// The entry markup shown on both sides instead of a deleted entry.
QString MakeDeletedVocText();

constexpr int32_t Opt_ShowChapter = 71015;  // Boolean: the caption names the chapter
