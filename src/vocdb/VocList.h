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

struct VocListEntry {
    uint8_t Selected = 0;   // 1 when the entry belongs to the current selection
    uint8_t Bookmark = 0;   // 1 when the user set a bookmark on it
    uint8_t Value = 0;      // learning value 0..100
    uint8_t RateCount = 0;  // number of evaluations, at most 255
    uint8_t Rating = 0;     // running mean of the evaluations
    int32_t LastLearn = 0;  // last learned, in 1/8640 day since day 0; 0 never
    int32_t SysPos = 0;     // Tutorium state: -1 new, 0 not in it, else box * 100000000 + position

    bool operator==(const VocListEntry&) const = default;
};

// The highest entry number the list holds; entries 1..gVocListSize are initialised.
extern int32_t gVocListSize;

// The most entries a list may hold. Entry numbers come from files; a number beyond
// this raises error 7 (out of memory) instead of taking all memory.
constexpr int32_t kMaxVocListSize = 10'000'000;

// Makes the list hold entries 1..n; new entries get the defaults (all 0, Tutorium
// state -1). n above kMaxVocListSize raises error 7.
void GrowVocList(int32_t n);
// Raises the capacity to at least n, keeping the contents; gVocListSize stays.
// n above kMaxVocListSize raises error 7.
void ReserveVocList(int32_t n);
// The highest entry number the list has room for without growing; it never shrinks
// while a file is open.
int32_t VocListCapacity();
// Empties the list and gives back its memory: size and capacity become 0.
void ClearVocList();
// Bytes the list's records take in memory.
int64_t VocListBytesHeld();

// Accessors by entry number n. Numbers below 1 address nothing: setters ignore
// them and getters return 0. A number above gVocListSize grows the list first, for
// setters and getters alike, so a value booked for an entry added after the list
// was sized is kept. Byte fields take 0..255; other values raise error 6.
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
// Counts the selected entries among 1..gVocListSize.
int32_t CountSelListed();
// Resets the learning results of entries 1..last (within the list): selection,
// value, rating count and mean, last-learned time. Bookmarks and Tutorium states stay.
void ResetVocResults(int32_t last);

// The list file (VocListFile.cpp).
//
// Reads a list file into the list: record 0 holds the format number (read, not
// tested), record i the entry with number i; gVocListSize becomes the number
// of entry records read. The capacity becomes at least max(records, minimum).
// Returns false when the file is broken: it could not be read, or it is shorter
// than its records (no whole header record, or a last record cut short); the whole
// records are read all the same. Never raises for a bad file.
bool ReadVocListFile(const QString& path, int32_t minimum);
// Loads the open file's list from its VocListPath, or makes a new one when there
// is none (all entries 0, not new to the Tutorium) and saves it. Entries the file
// lacks up to its MaxVocNr get the new-entry defaults. A broken file is reported to
// the user, kept beside the list as a ".bak" copy, and its whole records are used.
void LoadVocList(const OpenVocFile& file = CurrentVocFile());
// Writes the list to the open file's VocListPath (nothing when it is empty),
// creating missing folders. The new file replaces the old one only when it was written whole;
// failures end silently. Every record sits at its place in the file, but runs of
// records that are all zero bytes are left as holes (they read back as zeros and
// take no disk space), and so are whole pages of numbers no entry of the open file
// has whose records were never changed from the new-entry record; such records read
// back as all 0 (not in the Tutorium). So a file with one entry numbered 9,999,999
// keeps a list of 120 MB length but only a few blocks on disk.
// A failure leaves the old list file as it was and is silent here; the list in
// memory keeps every change for the next save.
void SaveVocList(const OpenVocFile& file = CurrentVocFile());
// The same save, raising the failure (70 when the Training folder or the list
// leads out of the users folder, 75 when the list cannot be written) so that the
// caller can tell the learner.
void WriteVocList(const OpenVocFile& file = CurrentVocFile());
// The same, written to another path (the first half of a paired save).
void WriteVocListTo(const QString& path);
