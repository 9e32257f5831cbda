#pragma once
// The personal vocabulary list: the current user's learning results for the open
// vocabulary file, one small record per entry number (selection flag, bookmark,
// value, ratings, last-learned time, Tutorium state). It is held in memory while
// the file is open and kept in a binary file of 12-byte records in the user's
// Training folder (OpenVocFile::VocListPath). Every part of the system reads and
// changes it through the accessors below. Memory and disk follow the entries that exist, not
// the highest entry number (see VocListStore.h and SaveVocList).
#include "vocdb/OpenVocFile.h"

#include <QString>
#include <cstdint>

class DbDatabase;

// The list itself is a VocList (VocListStore.h) held by the open file as
// OpenVocFile::List; the accessors below reach the list of the program's open file.

// Makes the open file's list hold entries 1..n (VocList::Grow).
void GrowVocList(int32_t n);
// Raises the capacity of the open file's list to at least n (VocList::Reserve).
void ReserveVocList(int32_t n);
// The room of the open file's list (VocList::Capacity).
int32_t VocListCapacity();
// Empties the open file's list and gives back its memory.
void ClearVocList();
// Bytes the open file's list takes in memory.
int64_t VocListBytesHeld();

// Accessors of the open file's list by entry number n, as VocList's.
void SetVocListItem(int32_t n, int32_t selected, int32_t value, int32_t rateCount, int32_t rating, int32_t lastLearn,
                    int32_t sysPos, int32_t bookmark);
void SetVocSel(int32_t n, int32_t flag);
uint8_t GetVocSel(int32_t n);
void SetVocBook(int32_t n, int32_t flag);
uint8_t GetVocBook(int32_t n);
void SetVocValue(int32_t n, int32_t value);
uint8_t GetVocValue(int32_t n);
void SetVocRateCount(int32_t n, int32_t count);
uint8_t GetVocRateCount(int32_t n);
void SetVocRating(int32_t n, int32_t mean);
uint8_t GetVocRating(int32_t n);
void SetVocLastLearn(int32_t n, int32_t time);
int32_t GetVocLastLearn(int32_t n);
void SetVocSysPos(int32_t n, int32_t state);
int32_t GetVocSysPos(int32_t n);

// Sets the open file's MaxVocNr from its table Voc (0 when no file is open, the
// table is empty or cannot be read) and grows the list to it.
void LoadMaxVocNr(OpenVocFile& file = CurrentVocFile());
// The highest entry number of table Voc of a database; 0 when the table is empty
// or cannot be read.
int32_t ReadMaxVocNr(DbDatabase& db);
// Refreshes the open file's MaxVocNr, then counts the selected entries among
// 1..MaxVocNr.
int32_t CountSelVocs();
// Counts the selected entries among 1..the size of the open file's list.
int32_t CountSelListed();
// Resets the learning results of entries 1..last (within the list): selection,
// value, rating count and mean, last-learned time. Bookmarks and Tutorium states stay.
void ResetVocResults(int32_t last);

// The list file (VocListFile.cpp).
//
// Reads a list file into the list: record 0 holds the format number (read, not
// tested), record i the entry with number i; the list's size becomes the number
// of entry records read. The capacity becomes at least max(records, minimum).
// Returns false when the file is broken: it could not be read, or it is shorter
// than its records (no whole header record, or a last record cut short); the whole
// records are read all the same. Never raises for a bad file.
bool ReadVocListFile(const QString& path, int32_t minimum, VocList& list = CurrentVocFile().List);
// Loads the file's list from its VocListPath, or makes a new one when there
// is none (all entries 0, not new to the Tutorium) and saves it. Entries the file
// lacks up to its MaxVocNr get the new-entry defaults. A broken file is reported to
// the user, kept beside the list as a ".bak" copy, and its whole records are used.
void LoadVocList(OpenVocFile& file = CurrentVocFile());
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
void SaveVocList(OpenVocFile& file = CurrentVocFile());
// The same save, raising the failure (70 when the Training folder or the list
// leads out of the users folder, 75 when the list cannot be written) so that the
// caller can tell the learner.
void WriteVocList(OpenVocFile& file = CurrentVocFile());
// The same, written to another path (the first half of a paired save).
void WriteVocListTo(const QString& path, OpenVocFile& file = CurrentVocFile());
