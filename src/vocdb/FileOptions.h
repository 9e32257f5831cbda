#pragma once
// The options of a vocabulary file. In memory they are option group 3 of the
// file's table (OpenVocFile::Opts) or group 4 of a table of their own (a second file
// only looked at, keys + 10000); in the file they
// are the text form of the group cut into chunks of 2000 characters, kept in the
// database properties "Seq_1", "Seq_2", ... (Memo). Also here: the save with a
// fresh entry count, the change stamp, the copy of the file's references into the
// user's personal settings, the input-method flag of a language column, the count
// of entries in use, the full path of a media file and the path of the open file.
#include "core/settings/OptTable.h"
#include "vocdb/OpenVocFile.h"

#include <QString>
#include <cstdint>

class QDateTime;
class QAbstractButton;
class QLabel;
struct Selection;

// Characters per chunk property.
constexpr int kPropChunkSize = 2000;

// The name of chunk property n ("Seq_" and n).
QString PropChunkName(int32_t n);

// Reads the options of the file's database into group 3 of its table: the chunks "Seq_1",
// "Seq_2", ... up to the first missing number, joined. Then the fix-ups of older
// files: media folders on the installation medium ("0:") are expanded, the special
// characters of the shipped French and Spanish files are filled in, and flags that
// older versions did not know are cleared. A failure is reported
// ("modMain.LoadProp"); the group then stays as it was and the fix-ups are skipped.
// True when a media folder was expanded: the caller then marks the file's media
// folders as changed (OpenVocFile::MedFoldersChanged), so that closing it stores them.
bool LoadProp(OpenVocFile& file);

// Reads the options of a second file, only looked at, in the same way into group 4
// (the keys of group 3 + 10000) of a table of its own, which the caller keeps for
// as long as it needs them. A failure is reported ("modMain.LoadProp") and gives a
// table of neutral values: never the options of a file read before.
OptTable LoadSecondProp(DbDatabase& db);

// Writes option group 3 of the file's table into its properties (it must be open
// for writing), chunk by chunk, in one transaction: a failure leaves the former
// options whole. Chunks left from a longer earlier text are removed. A failure is
// reported ("modMain.SaveProp", the path of the file as detail).
void SaveProp(OpenVocFile& file);

// When a file is open: stores its entry count and the program version of this save
// into the options, then SaveProp.
void SavePropCount(OpenVocFile& file);

// Stamps the file's options (fileOpts) with the time of the last change of an entry
// (today's day number and the seconds since midnight); the stamp reaches the file
// with the next SaveProp.
void SetFiChangeTime(OptTable& fileOpts);
// The same for a moment the caller has read already (one clock reading serves a
// whole write).
void SetFiChangeTime(OptTable& fileOpts, const QDateTime& now);

// Copies the references of the file (language names, language folder, folder,
// name, entry count) into the user's personal settings of it (option group 1).
void StoreFileRefsFi(OpenVocFile& file);

// The input-method flag of language column 1 or 2 in the file's options; False for
// any other column.
bool GetColIme(const OptTable& fileOpts, int16_t column);

// Shows the number of entries in use in the label: the count of the last selection
// when the button is checked, else the number of entries of the file. The count
// goes to the selection's count and the status line is rebuilt.
void ShowSelCount(Selection& selection, const OpenVocFile& file, QAbstractButton* lastSelection, QLabel* label);

// The full path of a media file stored in an entry, in the open file's media folder
// of its kind (0 sound, 1 picture, 2 video, 3 text, 4 transcription). A
// transcription is a text and comes back unchanged. A stored path holding ":" (a
// drive) or a ".." element (leaving the media folder) gives "".
QString GetMedFullPath(const OptTable& fileOpts, const QString& storedPath, int16_t kind);

// The path of the open vocabulary database; "" when none is open or on failure.
QString GetDbName(const DbDatabase& db);
