#pragma once
// File and folder management from the browser's context menus: renaming, deleting,
// moving and copying vocabulary files between language folders and between the
// public and the private root, and adding, renaming and deleting language
// folders. Every target is built from a root, a language folder name and a file
// name that each pass the name checks below, so nothing is written outside the
// two roots.
#include "core/files/FileNameRule.h"

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;
class VocBrowser;

// A name as a message shows it: each control character as a visible mark.
QString ShownName(const QString& name);

// Asks for a new name until it is safe or empty; "" when the user gives none or
// confirms the proposal unchanged. A file name loses a trailing ".vt2".
QString AskNewName(QString proposal, const QString& prompt, const QString& title, bool folderFlag);

// Moves a file by a rename; -1 when a file exists at the new path, else 0 (also
// after a reported failure). Creates the target folder; closes the open file when
// it is the one moved; goes to step 2.
int MoveVFile(VocBrowser& b, const QString& oldPath, const QString& newPath);
// Copies a file byte for byte; 0 when copied, else -1. Asks before replacing an
// existing target and never deletes the source: a target that is the source
// itself is refused. An existing target is replaced by a rename of the finished
// copy, so it is never lost to a copy that fails.
int CopyVFile(VocBrowser& b, const QString& source, const QString& target);

// The commands of the file and folder context menus (on the browser's entry and
// folder row of the last right click); they close files and change steps through
// the browser's window.
void mnuVFileRename_Click(VocBrowser& b);
void mnuVFileDelete_Click(VocBrowser& b);
void mnuVFileMoveFolder_Click(VocBrowser& b);
void mnuVFileMovePrivate_Click(VocBrowser& b);
void mnuVFileMovePublic_Click(VocBrowser& b);
void mnuVFileCopyFolder_Click(VocBrowser& b);
void mnuVFileCopyPrivate_Click(VocBrowser& b);
void mnuVFileCopyPublic_Click(VocBrowser& b);
void mnuVFileCopyName_Click(VocBrowser& b);
// Shows the information of the file without opening it.
void mnuVFileInfo_Click(VocBrowser& b);
void mnuVPathAdd_Click(VocBrowser& b);
void mnuVPathRename_Click(VocBrowser& b);
void mnuVPathDelete_Click(VocBrowser& b);

// Makes the two context menus mnuVFile and mnuVPath of the browser as children of
// the window; the call that pops them up for a right click on a file row (onFile) or a folder row.
std::function<void(bool onFile, bool privateEntry)> CreateBrowserMenus(QWidget* window, VocBrowser& b);
