#pragma once
// The colour dialog. In the dialogs' test mode (Dialogs.h) no dialog is shown:
// the answer comes from this dialog's own queue, and an empty queue cancels.
#include <cstdint>

// Starts on the colour (red + 256 * green + 65536 * blue); true with the chosen
// colour in it, false when the user cancelled.
bool ShowColorDialog(int32_t& colour);

namespace ColorDialogSeam {
// Queues the answer to the next colour dialog in test mode: a colour, or -1 for cancel.
void QueueColor(int32_t colour);
// How many colour dialogs were shown since the last call, and resets the count.
int TakeShownCount();
}  // namespace ColorDialogSeam
