#pragma once
// The personal vocabulary list: the current user's learning results for the open
// vocabulary file, one small record per entry number (selection flag, bookmark,
// value, ratings, last-learned time, Tutorium state). It is held in memory while
// the file is open and kept in a binary file of 12-byte records in the user's
// Training folder (OpenVocFile::VocListPath). Code reads and changes it through the
// VocList it is handed (VocListStore.h). Memory and disk follow the entries that exist, not
// the highest entry number (see VocListStore.h and SaveVocList).
#include "vocdb/OpenVocFile.h"

#include <QString>
#include <cstdint>

class DbDatabase;

// The list itself is a VocList (VocListStore.h) held by the open file as
// OpenVocFile::List; code reads and changes it through the VocList it is handed.

// Sets the file's MaxVocNr from its table Voc (0 when the file is not open, the
// table is empty or cannot be read) and grows its list to it.
void LoadMaxVocNr(OpenVocFile& file);
// The highest entry number of table Voc of a database; 0 when the table is empty
// or cannot be read.
int32_t ReadMaxVocNr(DbDatabase& db);
// Refreshes the file's MaxVocNr, then counts the selected entries of its list among
// 1..MaxVocNr.
int32_t CountSelVocs(OpenVocFile& file);

// The list file (VocListFile.cpp).
//
// Reads a list file into the list: record 0 holds the format number (read, not
// tested), record i the entry with number i; the list's size becomes the number
// of entry records read. The capacity becomes at least max(records, minimum).
// Returns false when the file is broken: it could not be read, or it is shorter
// than its records (no whole header record, or a last record cut short); the whole
// records are read all the same. Never raises for a bad file.
bool ReadVocListFile(const QString& path, int32_t minimum, VocList& list);
// Loads the file's list from its VocListPath, or makes a new one when there
// is none (all entries 0, not new to the Tutorium) and saves it. Entries the file
// lacks up to its MaxVocNr get the new-entry defaults. A broken file is reported to
// the user, kept beside the list as a ".bak" copy, and its whole records are used.
void LoadVocList(OpenVocFile& file);
// Writes the file's list to its VocListPath (nothing when it is empty),
// creating missing folders. The new file replaces the old one only when it was written whole;
// failures end silently. Every record sits at its place in the file, but runs of
// records that are all zero bytes are left as holes (they read back as zeros and
// take no disk space), and so are whole pages of numbers no entry of the open file
// has whose records were never changed from the new-entry record; such records read
// back as all 0 (not in the Tutorium). So a file with one entry numbered 9,999,999
// keeps a list of 120 MB length but only a few blocks on disk.
// A failure leaves the old list file as it was and is silent here; the list in
// memory keeps every change for the next save.
void SaveVocList(OpenVocFile& file);
// The same save, raising the failure (70 when the Training folder or the list
// leads out of the users folder, 75 when the list cannot be written) so that the
// caller can tell the learner.
void WriteVocList(OpenVocFile& file);
// The same, written to another path (the first half of a paired save).
void WriteVocListTo(const QString& path, OpenVocFile& file);
