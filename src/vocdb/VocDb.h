#pragma once
// Opening, closing and compacting a vocabulary file (the open file itself is an
// OpenVocFile: its connection, record, open state and entry count), the
// recent-files list, and the small helpers that release and test engine objects.
//
// A file is normally held open read-only. Code that changes the file closes it,
// reopens it for writing (exclusively), changes it, closes it and reopens it
// read-only. A refused write open falls back to read-only (result -2).
#include "core/settings/OptKeys.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbRecordset.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocCount.h"

#include <QString>
#include <cstdint>

class QLabel;
struct Selection;
struct UserRec;

// The extension of vocabulary files and of the temporary file of a compaction.
extern const QString kVocExt;  // ".vt2"

// Results of OpenVocDB.
constexpr int16_t kOpenOk = 0;             // opened as asked
constexpr int16_t kOpenWriteRefused = -2;  // writing refused, open read-only
constexpr int16_t kOpenFailed = -1;        // not opened
constexpr int16_t kOpenNoWorkspace = -3;   // the engine's workspace was not obtained

extern bool gWorkspaceOpen;  // the engine's workspace has been taken

// Opens the file at path into db: with the write flag exclusively and writable,
// else read-only (exclusive when Data/Cfg/ReadExclusive.dat exists). Returns one
// of the kOpen* results and tells the user about a failure itself. A refused write
// open falls back to read-only and returns kOpenWriteRefused.
// mode becomes how it opened (2 writable, 1 read-only, 0 not open). After any open
// the chapter directory of the selection is made anew: chapterDirReady is cleared.
int16_t OpenVocDB(DbDatabase& db, const QString& path, bool writeFlag, int16_t& mode, bool& chapterDirReady);
// The same for the open file: opens into its database and sets its Mode; the
// selection is the open file's, whose chapter directory is made anew.
int16_t OpenVocDB(OpenVocFile& file, const QString& path, bool writeFlag, Selection& selection);
// Opens another vocabulary file read-only beside the open one (a file whose
// information is shown, an import's or an export's source, a dictionary): as
// OpenVocDB without the write flag, but how the open file is open stays as it is.
// The selection's chapter directory is made anew all the same (chapterDirReady).
int16_t OpenOtherVocDB(DbDatabase& db, const QString& path, bool& chapterDirReady);
// The message of a vocabulary file that cannot be opened (missing, refused, or no
// vocabulary file, as the run-time number says).
void ShowOpenRefused(const QString& path, int32_t number);
// Closes the open file's database; with the flag also gives the workspace up. Its
// Mode becomes 0.
// Errors are ignored.
void CloseVocDB(bool closeWorkspace, OpenVocFile& file);
// Forgets the open file without touching the database.
void ClearFileRec(OpenVocFile& file);
// True when the calling action must stop (no open file, or no entries), after
// telling the user why.
bool CheckVocFileReady(OpenVocFile& file);
// Compacts the closed file folder & name & ".vt2"; the label shows the progress.
void CompactDB(const QString& folder, const QString& name, QLabel* statusLabel);

// The recent-files list of a user (slots 1 to 10 of the user's RecentFiles).
void AddRecentFile(UserRec& user, bool privateFlag, const QString& langFolder, const QString& fileName);
void RemoveRecentFile(UserRec& user, bool privateFlag, const QString& langFolder, const QString& fileName);

// Close the object when its flag is set and clear the flag; errors are ignored.
void CloseRecordset(DbRecordset& rs, bool& openFlag);
void CloseDatabase(DbDatabase& db, bool& openFlag);
// True when the recordset's edit state can be read.
bool IsRecordsetOpen(const DbRecordset& rs);
// True when the open database has a table of exactly that name (same case).
bool TableExists(const QString& name, const DbDatabase& db);

// Keys of the file options (option group 3) named by the vocabulary-file code.
constexpr int32_t Opt_FiTutRunning = 11004;  // Boolean (group 1): a Tutorium is running
constexpr int32_t Opt_IMESupport0 = 31002;   // Boolean, 31002 to 31004 for column 0, languages 1, 2
constexpr int32_t Opt_IMESupport1 = 31003;
constexpr int32_t Opt_IMESupport2 = 31004;
constexpr int32_t Opt_AlignMirror0 = 31005;    // Boolean, 31005 to 31007
constexpr int32_t Opt_EnterAuthor = 31008;     // Boolean: stamp the editor into "Bearbeiter"
constexpr int32_t Opt_FileFormat = 32008;      // Integer: format number of the file
constexpr int32_t Opt_FileTrainType = 32009;   // Integer: default training type, -1 none
constexpr int32_t Opt_FilterSort = 32011;      // Integer: sort of the selection list
constexpr int32_t Opt_EntryCount = 33001;      // Long: entries at the last save
constexpr int32_t Opt_CreateDate = 33002;      // Long: creation day number
constexpr int32_t Opt_CreateTime = 33003;      // Long: creation time, seconds * 100
constexpr int32_t Opt_ChangeDate = 33004;      // Long: day number of the last change
constexpr int32_t Opt_ChangeTime = 33005;      // Long: seconds since midnight of the last change
constexpr int32_t Opt_SavedVersion = 33006;    // Long: program version of the last save
constexpr int32_t Opt_StandardFolder = 35001;  // String: standard language folder
constexpr int32_t Opt_HAPILang1 = 35006;
constexpr int32_t Opt_HAPILang2 = 35007;
constexpr int32_t Opt_Author = 35008;
constexpr int32_t Opt_Copyright = 35009;
constexpr int32_t Opt_Content = 35010;
constexpr int32_t Opt_Comment = 35011;
constexpr int32_t Opt_Abbrev = 35012;
constexpr int32_t Opt_SpecialChars1 = 35016;
constexpr int32_t Opt_SpecialChars2 = 35017;
constexpr int32_t Opt_TrainTypes = 35018;
constexpr int32_t Opt_TrainCont = 35019;
constexpr int32_t Opt_MedFolder0 = 35020;  // String, 35020 to 35024 for media kinds 0 to 4
constexpr int32_t Opt_MedFolder4 = 35024;
constexpr int32_t Opt_FieldList = 35031;  // String: placeholders of all columns
constexpr int32_t Opt_FromText = 35032;   // String: FROM text joining the list tables
constexpr int32_t Opt_Sort = 35033;       // String: in-use lists 1 to 8 are 35033 to 35040
constexpr int32_t Opt_SortTut = 35034;
constexpr int32_t Opt_Chapter = 35035;
constexpr int32_t Opt_ViewCols = 35038;
constexpr int32_t Opt_ViewCols2 = 35039;
constexpr int32_t Opt_ViewCols3 = 35040;
constexpr int32_t Opt_UnitSetup0 = 35049;  // String, 35049 to 35089
constexpr int32_t Opt_FileId = 35090;      // String: identity of the file
