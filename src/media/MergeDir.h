#pragma once
// The picture library: the pictures the program brings for the memory game's cards
// (package "mem") and the Tutorium's tutor figures (package "tut"), packed into one
// file per package, Data/Mrg/"Merge_" + package + ".dat". At start the directories
// of all packages are read into gMergeDir; a picture is used by copying it into the
// work file Merge.tmp in the user's Temp folder (MergeFileRead), loading that file
// by its content and deleting it again (KillMergeTmp).
//
// A package file holds 32-bit big-endian numbers below 2^31: the number of pictures
// n, then n directory entries of 57 bytes (name of 40 single-byte characters ending
// at the first 0 byte, start counted from 1, length, one unused byte, width,
// height), then the picture data the entries address.
#include <QString>
#include <cstdint>
#include <vector>

struct MergeDirEntry {
    QString Name;        // lower case
    QString Package;     // lower case
    QString Caption;     // from the built-in table of the package, empty when none
    int32_t Start = 0;   // first byte of the picture in the package file, from 1
    int32_t Length = 0;  // bytes of picture data
    int32_t Width = 0;
    int32_t Height = 0;
};

extern std::vector<MergeDirEntry> gMergeDir;  // 1 to gMergeCount (0 unused)
extern int32_t gMergeCount;
// "/" and each package in lower case followed by "/" ("/mem/tut/"); empty before
// the first LoadMergeDir.
extern QString gMergePackages;

// Reads the directories of all package files of Data/Mrg/ (in name order without
// regard to case). A package that cannot be read, whose numbers do not fit the file
// or that holds more pictures than a package sensibly can (100000) is reported
// (level 1) and leaves no picture in the library.
void LoadMergeDir();

// Copies the picture of entry number (or, for number 0, of the entry with that name
// in that package) into Merge.tmp in the user's Temp folder and returns that file's
// path; "" when the package or the entry is unknown or the copy failed.
QString MergeFileRead(int32_t number, const QString& name, const QString& package);

// Deletes Merge.tmp in the user's Temp folder; a missing file or a failure is ignored.
void KillMergeTmp();
