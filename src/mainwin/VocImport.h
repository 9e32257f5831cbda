#pragma once
// Taking a vocabulary file from anywhere on disk into the program's folder tree
// (the file menu's import of a version-2 file), and the helpers that the import
// commands share.
#include <QString>

// True when no vocabulary file is open, or after the user agreed to close it.
bool AskCloseFile();
// True when the path lies in the current user's private vocabulary root.
bool IsInPrivVocDir(const QString& path);
// The import: choose a file, choose private or public, copy it into the language
// folder its options name, register it as a recent file and show that folder.
void mnuAdopt_Click();
