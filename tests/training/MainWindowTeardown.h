#pragma once
// Ends a test that showed windows inside the main window: the query window, the
// media window and the main window with its child windows go, so that the next
// test of the same run starts without them (a main window left over keeps focus,
// timers and the last lesson's state). A program end begun in the test is over
// with it: left set, the next lesson's end would end the whole test run.
#include "core/hooks/MainGlobals.h"
#include "mainwin/mdiFrame.h"
#include "media/frmMedShow.h"
#include "training/query/frmAbfrage.h"

inline void CloseMainWindow() {
    if (frmAbfrage::Exists()) delete &frmAbfrage::Default();
    if (frmMedShow::Exists()) delete &frmMedShow::Default();
    if (mdiFrame::Exists()) delete &mdiFrame::Default();
    CurrentMainState().Closing = false;
}
