#include "editor/DialogShow.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/window/FormTracking.h"

#include <QWidget>

void ShowEditorDialog(QWidget* dialog, const QString& name) {
    if (MainWindow()) MainShowWithCmdGen(dialog, name);
    else ShowFormTracked(dialog, 1);
}
