#pragma once
// Opening the file settings window and what it needs of the windows above it.
#include <QString>
#include <cstdint>

class DbDatabase;
class QLabel;
struct UserRec;

// Shows the window in a mode, through the main window when there is one: 0 the
// settings of the open file, 1 a new file from the file menu, 2 a new personal
// file from the new-file row of a language folder's list.
void OpenFileInfo(int16_t mode);

// The main window's lists, set by the main window when it is linked in; an unset
// call does nothing.
struct FileInfoMainCalls {
    void (*createPathList)() = nullptr;                           // the list of language folders
    void (*createFileList)(const QString& langFolder) = nullptr;  // a folder's file list
    void (*showVFileMark)() = nullptr;                            // marks the open file in it
};
extern FileInfoMainCalls gFileInfoMainCalls;

// The dictionary index of the vocabulary file open on db, set by the dictionary
// when it is linked in; the private index lies in the user's folder. check: 0 current, -3 out of date, -4 none, other values an
// error; build: builds it (the label shows the progress; it stops when the window's
// *stop is set), its result as check's.
struct FileIndexCalls {
    int (*check)(DbDatabase& db, bool privateFolder, const UserRec& user) = nullptr;
    int (*build)(DbDatabase& db, bool privateFolder, const UserRec& user, QLabel* progress, const bool* stop) = nullptr;
};
extern FileIndexCalls gFileIndexCalls;
