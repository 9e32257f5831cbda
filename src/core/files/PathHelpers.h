#pragma once
// Path and file helpers. Paths are texts in either form: stored Windows-style paths
// ("C:\a\b", "\\server\x", "Latein\Cicero.vt2") keep their "\", Linux paths
// ("/home/x/") keep their "/". Where a separator is looked for, both count, except
// in SplitPath and GetLastPathPart (see there). Every file-system access turns the
// path into its file-system form first (ToFsPath).
#include <QString>

// The text before the last separator; "" when there is none.
QString GetPathFolder(const QString& path);
// The text after the last separator; the whole path when there is none.
QString GetPathFileName(const QString& path);
// Splits at the last "\" (at the last "/" in a path without any "\"): the folder
// up to and including it ("" when there is none), the name the rest.
void SplitPath(const QString& path, QString& folder, QString& name);
// The text after the last "."; "" when there is none or a separator follows it.
QString GetFileExt(const QString& path);
// The part after the last "\" (after the last "/" in a path without any "\"), one
// trailing separator ignored.
QString GetLastPathPart(const QString& path);
// Appends a separator to a non-empty path that does not end with one: "/" to a
// Linux-style path, else "\".
void AddBackslash(QString& path);
// The folder and the file name joined with exactly one separator ("/" for a
// Linux-style folder, else "\"). A name holding ":", or beginning with "\\" or
// "/", is a full path and comes back unchanged.
QString JoinPath(const QString& folder, const QString& fileName);
// A folder text typed by the user, tidied and ending in a separator; "*" and ""
// come back unchanged.
QString CleanFolderPath(const QString& folderText, bool colonAllowed);

// True when the path names a regular file this user may read (a folder, a pipe or
// a device is not a file); the file is not opened.
bool FileExists(const QString& path);
// True when a folder or a file of that path exists.
bool DirExists(const QString& path);
// Creates one folder; failures are ignored.
void MakeDir(const QString& path);
// Creates every missing level of a full path ("C:\...", or "/..."); with cutName the
// text after the last separator (a file name) is cut off first.
void CreateFolderPath(const QString& path, bool cutName);
// Deletes one file. Returns false when it was deleted; true when the path was
// refused (empty or holding "*") or the deletion failed.
bool KillFile(const QString& path);
// Copies a regular file over a target (which may exist): the copy is written beside
// the target under a work name and renamed over it, so the old target stays whole
// until the new one is complete. Keeps the source's modification time. False (and
// nothing changed) on any failure; why then gets the reason in the user's words
// ("der Datenträger ist voll").
bool CopyFileReplacing(const QString& source, const QString& target, QString* why = nullptr);
// A file name not yet used in the folder, made from the given name ("name*.ext"
// tries letters, else a "_" counter is stepped). The folder is created when missing
// and loses one trailing separator. "" when none was found or on failure.
QString MakeUniqueFileName(QString& folder, const QString& fileName);
