#pragma once
// Counting the entries of the open file into the statistics cells of the chapter
// directory: the rating and age restriction, the chapters of an entry on every
// level, the numbering of automatic blocks while the entries are walked.
#include <cstdint>

class ChapCells;
class DbValue;
struct ChapLevel;
struct ChapterDirectory;
struct OpenVocFile;
struct UserRec;
class VocList;
struct VocWalkRow;

// The bounds of the entries that are counted: rating 0..100, age in days 0..9999
// (an age-to of 9999 means no upper bound).
struct DirRestriction {
    int32_t ValFrom = 0;
    int32_t ValTo = 100;
    int32_t AgeFrom = 0;
    int32_t AgeTo = 9999;
};

// The age of an entry as the counting takes it: 10000 when it was never learned,
// else the days from its last-learn day to today, limited to 0..9999.
int32_t ChapEntryAge(int32_t lastLearn, int32_t today);

// Fills MatchList[level] and MatchCount[level] with the chapters that an entry
// with that field value belongs to on a field level: chapter 0 when the value is
// Null or matches no chapter. An automatic level gets the placeholder 0.
void BuildMatchList(ChapterDirectory& dir, int level, const DbValue& value);
// True when an entry with that field value falls into the unnamed chapter 0 of the
// level by the rules of BuildMatchList.
bool InUnnamedChapter(const ChapLevel& level, const DbValue& value);

// Counts one entry (the row of the walk over Voc, with the value fields of levels
// 1..LevelCount) into the cells, its flag and personal values read from list; today
// is the day number of today.
void CountEntryInChapDir(ChapterDirectory& dir, ChapCells& cells, VocList& list, const VocWalkRow& entry,
                         const DirRestriction& restriction, bool onlySelected, int32_t today);

// Opens and zeroes the cells of the present levels (in the user's Temp folder) and
// counts every entry of the file into them, in the file's entry order. The cell file stays open for the
// reading of the rows. Raises on any failure.
void FillChapCells(ChapterDirectory& dir, ChapCells& cells, OpenVocFile& file, const UserRec& user,
                   const DirRestriction& restriction, bool onlySelected);
