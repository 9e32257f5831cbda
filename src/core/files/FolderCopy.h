#pragma once
// Copying and moving whole folder trees of a user between accounts, and the size
// of a folder tree. Folders are walked level by level (breadth first).
#include <QString>
#include <QtGlobal>
#include <cstdint>

class QLabel;

// What FolderCopy does when a target file exists.
enum FolderCopyMode : int16_t {
    kCopyKeep = 0,        // the file is not copied
    kCopyAsk = 1,         // ask for each file: Yes replaces, No leaves, Cancel ends the copy
    kCopyIfNewer = 2,     // replace when the source is newer, else leave
    kCopyAskIfOlder = 3,  // replace when the source is as new or newer, else ask
    kCopyReplace = 4,     // always replace
};

// Copies (copyFiles True) or moves the files of source into target, with the
// subfolders when withSubfolders is True; progressLabel shows the file at work.
// Returns True when the user cancelled. A target that is the source or lies inside
// it is refused with a report, so nothing is deleted and the walk ends. Errors are
// reported ("modMain.FolderCopy") and skip the rest of that folder. Moving leaves
// the emptied source folders in place. Copies keep the source's modification time.
// Links (to files or folders) are never followed nor copied: they are left out and
// named in one message at the end.
// A file larger than askAbove bytes (when askAbove is above 0) is copied only when
// the user says Yes; No leaves it, Cancel ends the copy.
bool FolderCopy(const QString& source, const QString& target, bool withSubfolders, bool copyFiles, int16_t mode,
                QLabel* progressLabel, qint64 askAbove = 0);
// Adds the length of every file in folder and its subfolders to both counters and
// keeps the two labels current (ShowFolderSizes); links are not followed. Errors are reported
// ("modMain.FolderSize") and the count goes on with the next folder.
void FolderSize(const QString& folder, int32_t& total1, QLabel* label1, int32_t& total2, QLabel* label2);
