#pragma once
// Messages that do not wait for an answer (beside the message boxes of Dialogs.h,
// whose test mode records them as well).
#include "platform/Dialogs.h"

#include <QString>

// Shows a message that does not wait for an answer: the call returns at once, but
// the notice takes the keyboard as a modal box does (Return or Escape closes it)
// and then gives it back to the field that had it. While the notice of the same
// id is open, a new text replaces the text it shows rather than opening another
// one (in test mode: the recorded message's text, until DialogSeam::Clear).
void ShowNotice(const QString& id, const QString& prompt, int style = vbOKOnly);
// True while the notice of the id is open.
bool NoticeOpen(const QString& id);
