#pragma once
// The saved lessons of the open vocabulary file as the window "Unterbrochene
// Lektion fortsetzen" lists them: which files of the learner's Training folder
// count as such lessons, the summary in the head of each lesson file, and the texts
// that the list and the detail fields show. The lesson itself is read by LoadUnit.
#include <QString>
#include <QStringList>
#include <cstdint>

// One listed lesson: the file and the summary read from its head.
struct SavedUnitInfo {
    QString FileName;        // name of the lesson file without folder
    QString ListText;        // the line of the list
    int32_t StartDate = 0;   // day number of the lesson's start
    int32_t StartTime = 0;   // seconds since midnight at the start
    int32_t SaveDate = 0;    // day number of the last save
    int32_t SaveTime = 0;    // seconds since midnight at the last save
    int16_t TrainType = 0;   // 1 to 9
    bool IsTut = false;      // a Tutorium lesson
    int32_t EntryCount = 0;  // number of entries
    int32_t LearnTime = 0;   // learning time in hundredths of a second (memory game: points)
    float Progress = 0;      // percent done
};

// The pattern of the saved lessons of a file: the file id, "*" and ".tru"; "" when
// the id cannot name files (it did not pass the check of the file identity).
QString SavedUnitPattern(const QString& fileId);

// True when name is the name of a saved lesson for the pattern: the file id, "_",
// three digits and ".tru" (the names the lesson services give), without regard to
// case. Anything else (another file whose id begins with this one, a name with a
// separator) is not a lesson of this file.
bool IsSavedUnitName(const QString& name, const QString& pattern);

// The saved lessons of the pattern in the folder, in name order: regular files
// only, no links, at most limit names (all when limit < 0).
QStringList SavedUnitFiles(const QString& folder, const QString& pattern, int limit = -1);

// Reads the head of a lesson file into rec (file name set, list text not built).
// False when the file cannot be read, is no lesson file, or its head is damaged or
// holds no entries: such a file is not listed. The version in the head becomes the
// version of the last settings file read.
bool ReadUnitHeader(const QString& folder, const QString& name, SavedUnitInfo& rec);

// The line of the list for the lesson listed as number no, with today's day number:
// "2. Trainieren (35% bearbeitet) von gestern, 17:04:12 Uhr".
QString SavedUnitListText(const SavedUnitInfo& rec, int no, int32_t today);

// The texts of the detail fields (each but the entry count and the progress
// begins with a blank).
QString SavedUnitTypeText(const SavedUnitInfo& rec);
QString SavedUnitDayText(int32_t day, int32_t seconds, int32_t today);  // " Gestern, 17:04:12 Uhr"
QString SavedUnitTimeText(const SavedUnitInfo& rec);                    // " 00:12:31", memory game " 120"
QString SavedUnitTimeCaption(const SavedUnitInfo& rec);                 // "Lernzeit bisher:" for every training type
QString SavedUnitProgressText(float progress);                          // "34,5%"

// Deletes a listed lesson file: only a regular file of the folder whose name is a
// lesson name of the pattern. False when it was refused or could not be deleted.
bool DeleteSavedUnit(const QString& folder, const QString& name, const QString& pattern);
