#include "core/window/DoEvents.h"

#include <QCoreApplication>

namespace {
int gShowingDepth = 0;
}

ShowingWindow::ShowingWindow() { ++gShowingDepth; }
ShowingWindow::~ShowingWindow() { --gShowingDepth; }

void DoEvents() {
    if (gShowingDepth == 0) QCoreApplication::processEvents();
}
