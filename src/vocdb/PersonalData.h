#pragma once
// The signed-in user's personal data of the open vocabulary file: the personal
// vocabulary list (".trt", VocList.h) and the per-file options (".tro", option
// group 1), both in the user's Training folder and named by the file's identity
// (option 35090); and the table User_Data, which mirrors the user's value, age and
// bookmark of every entry into the vocabulary file while the entry editor is open.
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QString>
#include <cstdint>

class DbRecordset;
struct OptTable;

// True when the identity of a file can name the user's personal files: one path
// element (not empty, not "." or "..", no separator, no control character) short
// enough for a file name with its extension.
bool IsValidFileId(const QString& fileId);

// Loads the personal list and the per-file options of the open file; a user who
// opens the file for the first time gets the options made from the defaults (the
// file itself is written by the next SaveFi). The options file is read by the rule
// of every file the user owns (ReadUsersFileWhole): one that cannot be read whole
// is named once and gives the defaults as well; it is kept as it is, and SaveFi
// writes the list alone until a load reads it whole again. Failures other than
// those of the list and the options file are reported ("modMain.LoadOrCreateFi").
// The selection's chapter directory is marked out of date. The options are read
// into group 1 of the file's table; a first opening takes the user's defaults of
// the editor and the filter from userOpts (the session's options).
void LoadOrCreateFi(OpenVocFile& file, Selection& selection, const OptTable& userOpts);

// Writes the personal list and the per-file options (group 1 of the file's table;
// never over an options file that could not be read); nothing when the file's
// FiPath is empty.
void SaveFi(OpenVocFile& file);

// The editor's start on the open file's writable connection: a User_Data left in
// the file by an editor run that did not end is dropped, and the table is built
// only when the editor first shows a personal column (EnsureUserDataTable), so that
// opening the editor does not copy the personal data of every entry. True when the
// personal columns can be offered.
bool PrepareUserDataTable(OpenVocFile& file);
// Builds User_Data on the open file's writable connection from the personal list,
// one row per entry the file holds, unless it is there already. False (and the
// personal columns are left out from then on) when it is not ready or cannot be built.
bool EnsureUserDataTable(OpenVocFile& file);
// Removes a table of the open file; errors are ignored.
void DeleteTable(const QString& name, DbDatabase& db);
// Writes the row of entry n into the file's User_Data from its personal list,
// appending the rows up to it when the table ends before.
void SaveUserDataRow(OpenVocFile& file, int32_t n);
// Copies entry n's value, age and bookmark from the list into the current row of a recordset on
// User_Data that is being edited or added.
void SetUserDataFields(VocList& list, int32_t n, DbRecordset& row);
// Rewrites every row and appends the missing ones up to the highest entry number.
void SaveUserData(OpenVocFile& file);
