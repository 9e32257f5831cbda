#include "core/hooks/StatusLine.h"

QString gCurLangRec;
QString gStatusFile;
QString gStatusTrain;
bool gStatusTut = false;

void (*gStatusLineHook)() = nullptr;

void UpdateStatusLine() {
    if (gStatusLineHook) gStatusLineHook();
}
