#pragma once
// The one way the program opens a file to read it. Only a regular file is opened
// (a link is followed to what it names): a pipe, a device or a socket in a file's
// place is refused before anything waits on it, and a file larger than the bound of
// its kind is refused before it fills the memory. Paths are in file-system form.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <sys/stat.h>

// Bounds by kind of file; each is far above any file of that kind the program or
// its users make, and far below what would hold the program up.
constexpr qint64 kMaxSettingsFileSize = 64LL * 1024 * 1024;  // files of records, lists
constexpr qint64 kMaxPictureFileSize = 32LL * 1024 * 1024;   // pictures, keyboard maps
constexpr qint64 kMaxTextFileSize = 8LL * 1024 * 1024;       // text and RTF media
constexpr qint64 kMaxSoundFileSize = 512LL * 1024 * 1024;    // sound files read by the program itself

// Why a file was not opened.
enum class FileRefusal { None, Missing, NotRegular, TooLarge, Unreadable };

// True when the path names a regular file (following links); nothing is opened.
bool IsRegularFile(const QString& fsPath);
// True when the path names a regular file that this user may read; nothing is opened.
bool IsReadableRegularFile(const QString& fsPath);

// Opens a regular file of at most maxBytes for reading, without waiting; the
// descriptor (to be closed by the caller) or -1, with the reason in *why and the
// errno of a failed open kept in errno. *size receives the file's length.
int OpenRegularFile(const QString& fsPath, qint64 maxBytes, FileRefusal* why = nullptr, qint64* size = nullptr);

// Closes a descriptor (from OpenRegularFile or open) at the end of its scope, also
// when a failure is raised; -1 is left alone.
struct FdCloser {
    int fd;
    ~FdCloser();
};

// Reads a whole regular file of at most maxBytes; false (out empty) when it is
// refused or cannot be read. A file that grows past the bound while being read is
// refused too.
bool ReadRegularFile(const QString& fsPath, qint64 maxBytes, QByteArray& out, FileRefusal* why = nullptr);

// Reads exactly length bytes at offset of an open file; false on a read error or
// when the file ends first.
bool ReadFileRange(int fd, qint64 offset, qint64 length, char* buffer);

// Files the program keeps in its own folders (indexes, lists, work files) and files
// chosen for an import are read only when a regular file stands in their place
// itself: a symbolic link planted there is refused (as NotRegular), as a pipe or a
// device is. What stands at a path is asked without following a link.

// OpenRegularFile and ReadRegularFile that refuse a link in the file's own place.
int OpenPlainFile(const QString& fsPath, qint64 maxBytes, FileRefusal* why = nullptr, qint64* size = nullptr);
bool ReadPlainFile(const QString& fsPath, qint64 maxBytes, QByteArray& out, FileRefusal* why = nullptr);

// True when anything stands at the path itself, a dangling link included.
bool PathEntryExists(const QString& fsPath);
// True when a regular file stands at the path itself (not a link to one).
bool IsPlainRegularFile(const QString& fsPath);
// True when a save may put its file at the path: nothing stands there, or a regular
// file that is not a link. A save into the program's or a user's folders asks this
// first and writes nothing when a link, a pipe, a device or a folder stands there;
// its work file is then moved over the name itself, never through a link.
bool IsPlainFilePlace(const QString& fsPath);
// The same from one look at the place: found is what stands there (st_mode 0 when
// nothing does), so a save takes the permissions of the file it replaces from it.
bool IsPlainFilePlace(const QString& fsPath, struct stat& found);
