#include "core/hooks/MainWindow.h"

#include "core/text/NumberRules.h"

#include <QMdiArea>

MainWindowHooks gMainWindowHooks;

QMainWindow* MainWindow() { return gMainWindowHooks.existing ? gMainWindowHooks.existing() : nullptr; }

QMainWindow* MainWindowMade() { return gMainWindowHooks.made ? gMainWindowHooks.made() : nullptr; }

QMdiArea* MainClientArea() {
    if (!MainWindowMade() || !gMainWindowHooks.client) return nullptr;
    return gMainWindowHooks.client();
}

void MainShowSidePanels() {
    if (gMainWindowHooks.showSidePanels) gMainWindowHooks.showSidePanels();
}

int32_t MainScaleWidth() {
    const QMdiArea* client = MainClientArea();
    return client ? client->width() * kTwipsPerPixel : 0;
}

int32_t MainScaleHeight() {
    const QMdiArea* client = MainClientArea();
    return client ? client->height() * kTwipsPerPixel : 0;
}
