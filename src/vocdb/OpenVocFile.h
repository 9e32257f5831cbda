#pragma once
// The open vocabulary file as one object: its database connection, its record
// (name, folder), how it is open, its entry counts and the flags that hold while it
// stays open. A file opened beside it (a comparison, a take-over) is an object of
// its own. Code below the windows takes the object or its database as a parameter;
// the windows that cannot receive it yet reach the program's open file through
// CurrentVocFile().
#include "core/settings/OptTable.h"
#include "platform/db/DbDatabase.h"
#include "vocdb/VocListStore.h"

#include <QString>
#include <cstdint>

// The record of the open file. An empty record holds three empty texts and False.
struct OpenFileRec {
    QString Name;          // file name without ".vt2"; "" when no file is open
    QString Folder;        // folder of the file, ending in a separator
    QString LangFolder;    // name of the language folder
    bool Private = false;  // the file lies below the user's private vocabulary root
};

struct OpenVocFile {
    DbDatabase Db;       // the open database; valid while Mode is not 0
    OpenFileRec File;    // the open file
    int16_t Mode = 0;    // 1 read-only, 2 writable, 0 closed
    int16_t Result = 0;  // result of the last OpenVocDB of the file
    int32_t Count = 0;   // the number of entries (table Voc), shown in the status line
    // The key of an entry that the editor added and that holds nothing yet (0: none):
    // it is counted in Count, but the status line does not count it as vocabulary,
    // so that a new, empty file does not show one entry.
    int32_t BlankNew = 0;
    int32_t MaxVocNr = 0;         // the highest entry number (Nr) of table Voc; 0 for an empty table
    bool MedNotFoundOff = false;  // the missing-media window is not shown again
    // The media folders were changed in memory (expanded from the installation medium
    // when the options were loaded, or set in the missing-media window): closing the
    // file stores them.
    bool MedFoldersChanged = false;
    // The editor run was prepared (PrepareUserDataTable): the personal-data table
    // User_Data may then be built on the editor's connection when a personal column is
    // first shown.
    bool UserDataReady = false;
    // The signed-in user's files of this file (options ".tro", personal list ".trt");
    // empty with no user or when the file's identity cannot name them.
    QString FiPath;
    QString VocListPath;
    // The signed-in user's learning results for the entries of this file, loaded from
    // VocListPath while the file is open (VocList.h); it stays in memory after the
    // file closes until the next file's list is loaded.
    VocList List;

    // The file's option groups: 1 (the signed-in user's settings for this file) and
    // 3 (the file's own options).
    OptTable& Opts() { return opts_; }
    const OptTable& Opts() const { return opts_; }

private:
    OptTable opts_{1, 3};
};

// The file the program has open (empty and closed when none is).
inline OpenVocFile& CurrentVocFile() {
    static OpenVocFile file;
    return file;
}
