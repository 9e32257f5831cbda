#pragma once
// What the personal list file holds, as this run last read it whole (kept beside the
// per-file options in PersonalData.cpp): a save can tell that the list in memory still
// equals the file (nothing booked since the load, as for a file only exported into or
// looked at), and leaves the file as it is.
#include "vocdb/OpenVocFile.h"

#include <QString>
#include <cstdint>

// The identity, size and times of the list file at a path; not valid when no plain
// file stands there.
struct VocListFileStamp {
    bool valid = false;
    uint64_t dev = 0, ino = 0;
    int64_t size = 0, mtimeNs = 0, ctimeNs = 0;
    bool operator==(const VocListFileStamp&) const = default;
};
VocListFileStamp StampVocListFile(const QString& path);

// After the list was read whole from path, which showed stamp before and after the
// reading; list holds exactly the records read (before it is grown to the file).
void NoteVocListRead(const QString& path, const VocListFileStamp& stamp, const VocList& list);
// Forgets what was noted (a load that did not read the file whole).
void ForgetVocListOnDisk();
// True when the file at the open file's VocListPath is the one noted, unchanged since,
// and the list in memory holds its records; entries beyond those of the file count as
// held when they hold the new-entry record, which the load gives every entry the file
// lacks.
bool VocListUnchangedOnDisk(const OpenVocFile& file);
