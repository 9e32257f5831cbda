#pragma once
// Taking a vocabulary file from anywhere on disk into the program's folder tree
// (the file menu's import of a version-2 file), and the helpers that the import
// commands share.
#include <QString>
#include <cstdint>

class VocBrowser;
struct OpenVocFile;
struct UserRec;

// True when no vocabulary file is open, or after the user agreed to close it.
bool AskCloseFile(VocBrowser& b);
// True when the path lies in the user's private vocabulary root.
bool IsInPrivVocDir(const UserRec& user, const QString& path);
// The import: choose a file, choose private or public, copy it into the language
// folder its options name, register it as a recent file and show that folder. The
// browser remembers the folder of the last import.
void mnuAdopt_Click(VocBrowser& b);
// The file menu's copy of the open file: the copy window asks for the private or
// the public root; in the file's own root the copy also needs a new name. As the
// copy commands of the file list, it closes the file and shows the file list.
void mnuSaveAs_Click(VocBrowser& b);
// The media-folder settings of the open file (a copy just taken in) become full
// paths, resolved from the folder the file was copied from (settings of the file's
// own media folder stay; userMediaRoot is the signed-in user's media folder).
constexpr int32_t kOptMedFolderFirst = 35020, kOptMedFolderLast = 35025;
void ResolveCopiedMedFolders(OpenVocFile& file, const QString& sourceFolder, const QString& userMediaRoot);
