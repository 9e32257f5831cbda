#include "core/hooks/MainWindow.h"

#include "core/hooks/Shell.h"
#include "core/text/NumberRules.h"

#include <QMdiArea>

QMainWindow* MainWindow() {
    Shell* shell = InstalledShell();
    return shell ? shell->ExistingWindow() : nullptr;
}

QMainWindow* MainWindowMade() {
    Shell* shell = InstalledShell();
    return shell ? shell->MadeWindow() : nullptr;
}

QMdiArea* MainClientArea() {
    if (!MainWindowMade()) return nullptr;
    return InstalledShell()->ClientArea();
}

void MainShowSidePanels() {
    if (Shell* shell = InstalledShell()) shell->ShowSidePanels();
}

int32_t MainScaleWidth() {
    const QMdiArea* client = MainClientArea();
    return client ? client->width() * kTwipsPerPixel : 0;
}

int32_t MainScaleHeight() {
    const QMdiArea* client = MainClientArea();
    return client ? client->height() * kTwipsPerPixel : 0;
}
