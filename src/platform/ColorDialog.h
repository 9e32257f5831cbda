#pragma once
// The colour picker of the common dialog: opens at a colour and gives the chosen
// one. In the dialogs' test mode (Dialogs.h) nothing is shown: the answer comes
// from the queue of this module, and an empty queue cancels.
#include <cstdint>

// Shows the colour dialog at colour (Long form, red + 256 x green + 65536 x blue);
// true with the chosen colour in colour, false (colour unchanged) when cancelled.
bool ShowColorDialog(int32_t& colour);

namespace ColorDialogSeam {
// Queues the answer to the next colour dialog in test mode; -1 cancels.
void QueueColor(int32_t colour);
// How many colour dialogs were shown since the start.
int ShownCount();
}  // namespace ColorDialogSeam
