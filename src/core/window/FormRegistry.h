#pragma once
// The program's windows by name. Each window class that exists in this build is
// listed once in RegisterProgramForms with the accessor of its default instance;
// a name that is not listed is a window this build does not have: the commands
// that would show it are disabled and the step machine skips it.
//
// Members that the main window calls by name (the command bar's dispatch, the
// cancel commands of the training windows, CloseForm, SetTrain ...) are the
// windows' public slots or Q_INVOKABLE members.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QWidget;
struct OptTable;
struct UnitFileParts;

using FormAccessor = std::function<QWidget*()>;

// Lists a window; a later call for the same name replaces the accessor.
void RegisterForm(const QString& name, FormAccessor accessor);
// Removes a window from the list (tests).
void UnregisterForm(const QString& name);
// True when this build has the window.
bool FormAvailable(const QString& name);
// The names of the windows listed, sorted.
QStringList FormNames();
// The window's default instance, created on first use; nullptr when it does not exist.
QWidget* FormByName(const QString& name);
// The window when it has already been created, else nullptr (never creates it).
QWidget* LoadedForm(const QString& name);
// The window unloads itself (it is deleted a moment later): from now on the name
// gives no window, and FormByName makes a new one.
void FormUnloaded(const QString& name);

// Binds a member of a window that is no slot (a plain public member) to its name,
// so that calls by name reach it. The call gets the window and returns false
// when the window is not of its class.
void RegisterFormMember(const QString& form, const QString& member, std::function<bool(QWidget*)> call);

// Calls a member of a window by its name; false when the window or the member is
// missing. Up to two arguments.
bool CallFormMember(QWidget* form, const char* member);
bool CallFormMember(QWidget* form, const char* member, const QVariant& arg);
bool CallFormMember(QWidget* form, const char* member, const QVariant& arg1, const QVariant& arg2);
// The same by the window's name, only when the window has been created.
bool CallFormMember(const QString& name, const char* member);
bool CallFormMember(const QString& name, const char* member, const QVariant& arg);

// True when the window has a control of that name that is visible within it.
bool IsControlVisible(QWidget* form, const QString& control);

// Lists the windows of this program and gives the lesson's file parts the games'
// parts of the lesson file (the memory game's, the crossword's); the memory game's
// part reads the lesson's list length from lessonOpts. Called once by the start
// procedure with the program's lesson.
void RegisterProgramForms(UnitFileParts& lessonParts, const OptTable& lessonOpts);
