#pragma once
// The picture library: the pictures the program brings for the memory game's cards
// (package "mem") and the Tutorium's tutor figures (package "tut"), packed into one
// file per package, Data/Mrg/"Merge_" + package + ".dat". At start the directories
// of all packages are read into the program's library (LoadMergeDir); a picture is
// used by copying it into the work file Merge.tmp in the user's Temp folder
// (MergeFileRead), loading that file by its content and deleting it again
// (KillMergeTmp).
//
// A package file holds 32-bit big-endian numbers below 2^31: the number of pictures
// n, then n directory entries of 57 bytes (name of 40 single-byte characters ending
// at the first 0 byte, start counted from 1, length, one unused byte, width,
// height), then the picture data the entries address.
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

struct UserRec;

struct MergeDirEntry {
    QString Name;        // lower case
    QString Package;     // lower case
    QString Caption;     // from the built-in table of the package, empty when none
    int32_t Start = 0;   // first byte of the picture in the package file, from 1
    int32_t Length = 0;  // bytes of picture data
    int32_t Width = 0;
    int32_t Height = 0;
};

// The directories of the package files as one reading found them.
struct PictureLibrary {
    std::vector<MergeDirEntry> Dir = std::vector<MergeDirEntry>(1);  // 1 to Count() (0 unused)
    // "/" and each package in lower case followed by "/" ("/mem/tut/"); empty for a
    // library never read.
    QString Packages;
    // Per package (lower case): the file its directory was read from. Names that
    // differ only in case are one package, so its pictures are always read from
    // that one file.
    QHash<QString, QString> Files;

    int32_t Count() const { return int32_t(Dir.size()) - 1; }
    // The entry of number i; nullptr outside 1 to Count().
    const MergeDirEntry* Entry(int32_t i) const { return i >= 1 && i <= Count() ? &Dir[size_t(i)] : nullptr; }
    // The package (lower case) was listed.
    bool HasPackage(const QString& package) const;
};

// Reads the directories of all package files of Data/Mrg/ (in name order without
// regard to case). A package that cannot be read, whose numbers do not fit the file
// or that holds more pictures than a package sensibly can (100000) is reported
// (level 1) and leaves no picture in the library (its packages stay listed).
PictureLibrary ReadPictureLibrary();

// The program's library: read by the start (LoadMergeDir), empty before it.
const PictureLibrary& ProgramPictures();
// Reads the library into the program's (the start's step; a test that calls it
// holds a ProgramPicturesScope).
void LoadMergeDir();

// Installs a library as the program's for its lifetime and puts the one before it
// back: a test sets up the pictures it runs with.
class ProgramPicturesScope {
public:
    explicit ProgramPicturesScope(PictureLibrary library = {});
    ~ProgramPicturesScope();
    ProgramPicturesScope(const ProgramPicturesScope&) = delete;
    ProgramPicturesScope& operator=(const ProgramPicturesScope&) = delete;

private:
    PictureLibrary saved_;
};

// Copies the picture of entry number (or, for number 0, of the entry with that name
// in that package) of the library into Merge.tmp in the user's Temp folder and
// returns that file's path; "" when the package or the entry is unknown or the copy
// failed.
QString MergeFileRead(const UserRec& user, const PictureLibrary& library, int32_t number, const QString& name,
                      const QString& package);
// The same in the program's library, read first when the start has not read it.
QString MergeFileRead(const UserRec& user, int32_t number, const QString& name, const QString& package);

// Deletes Merge.tmp in the user's Temp folder; a missing file or a failure is ignored.
void KillMergeTmp(const UserRec& user);
