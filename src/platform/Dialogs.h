#pragma once
// Message boxes, input boxes and the file open and save dialogs, with the
// arguments and results of the original functions. Tests switch the module into
// test mode: then no dialog is ever shown, answers come from a queue and every
// box is recorded, so a test can read what was shown and no modal box blocks it.
#include <QList>
#include <QString>
#include <functional>

// Button sets, icons and default buttons of a message box, added together.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
};
// The button the user chose.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Shows a message box; an empty title gives the program's default title.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

// Asks for a line of text; returns "" when the user cancels.
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

// What the file dialogs are given. The filter has the original form:
// "Vokabeldateien (*.vt2)|*.vt2|Alle Dateien (*.*)|*.*".
struct FileDialogArgs {
    QString title;
    QString filter;
    int filterIndex = 1;
    QString initDir;
    QString fileName;
    QString defaultExt;           // added to a typed name without an extension (".vt2")
    bool overwritePrompt = true;  // save dialog only
    bool fileMustExist = true;    // open dialog only
};
// The chosen full path, or "" when the user cancelled.
QString ShowOpenDialog(const FileDialogArgs& args);
QString ShowSaveDialog(const FileDialogArgs& args);

// One dialog as it was shown (recorded in test mode).
struct ShownDialog {
    enum Kind { Message, Input, OpenFile, SaveFile } kind = Message;
    QString title;
    QString text;           // prompt of a message or input box
    int buttons = 0;        // style & 7
    int icon = 0;           // style & 112
    int defaultButton = 1;  // 1, 2 or 3
    QString defaultText;    // input box default, file dialog's file name
    QString filter;         // file dialogs
    QString initDir;        // file dialogs
    QString defaultExt;     // file dialogs
};

namespace DialogSeam {
// In test mode no dialog is shown: answers come from the queue.
void SetTestMode(bool on);
bool TestMode();
// Queue the answer to the next dialog: a button for a message box, a text for
// an input box (or "" for cancel), a path for a file dialog (or "" for cancel).
void QueueButton(int button);
void QueueText(const QString& text);
// Every dialog shown since the last Clear.
const QList<ShownDialog>& Shown();
void Clear();
// Answers still waiting in the queue.
int PendingAnswers();
// Called when a dialog is shown in test mode with an empty queue; the dialog then
// answers with its default (the default button, the default text, "").
void SetUnexpectedHandler(std::function<void(const ShownDialog&)> handler);
// The default title of message boxes (the program title).
void SetDefaultTitle(const QString& title);
QString DefaultTitle();
}  // namespace DialogSeam
