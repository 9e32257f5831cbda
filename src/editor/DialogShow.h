#pragma once
// Shows one of the editor's dialogs modally through the main window (or on its own
// when there is none, as in tests); returns when the dialog is hidden.
#include <QString>

class QWidget;
void ShowEditorDialog(QWidget* dialog, const QString& name);
