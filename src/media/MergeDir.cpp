#include "media/MergeDir.h"

#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/settings/UserRec.h"
#include "core/text/BigEndian.h"
#include "core/text/LocText.h"
#include "core/window/ErrorReport.h"
#include "media/MergeCaptions.h"
#include "platform/FsPath.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"
#include "platform/WorkFileHold.h"
#include "platform/WorkFileName.h"

#include <QDir>
#include <QHash>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

constexpr qint64 kEntrySize = 57;
constexpr qint64 kNameSize = 40;
// Every position in a package is a number below 2^31, so no package is larger.
constexpr qint64 kMaxPackageSize = (qint64(1) << 31) - 1;

// The library the start read, which every window reads; replaced only by a new
// reading (the start, or a test through ProgramPicturesScope).
PictureLibrary gProgramPictures;

QString MergeFilePath(const PictureLibrary& library, const QString& package) {
    const auto it = library.Files.constFind(package);
    return Program().Paths.Mrg +
           (it != library.Files.constEnd() ? *it : QStringLiteral("Merge_") + package + QStringLiteral(".dat"));
}

QString MergeTmpPath(const QString& tempPath) { return TempWorkFileName(tempPath, QStringLiteral("Merge")); }

// The number in four bytes of a package, read as the program's other binary data files are.
int32_t NumberAt(const QByteArray& bytes, qint64 offset) {
    return Str4ToLongBE(DecodeCp1252(bytes.mid(qsizetype(offset), 4)));
}

// The package files of the folder, in name order without regard to case.
QStringList PackageFileNames() {
    QStringList names;
    const QString folder = ToFsPath(Program().Paths.Mrg);
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.startsWith(QStringLiteral("Merge_"), Qt::CaseInsensitive) &&
            name.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive) && IsRegularFile(folder + name))
            names << name;
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

// More pictures than a package can sensibly hold mark a damaged file; the shipped
// packages hold a few hundred.
constexpr int32_t kMaxPackEntries = 100000;
// Directory entries read from the file at a time.
constexpr int32_t kEntriesPerRead = 1024;

// Appends the directory of one package file to dir. Everything the file says is
// checked before it is used: the count must be sensible and fit the file, and each
// entry is checked as it is read (its picture inside the file, with a size), so a
// damaged package is refused before it takes more memory than its good entries.
void ReadPackage(const QString& fileName, const QString& package, std::vector<MergeDirEntry>& dir) {
    qint64 size = 0;
    FileRefusal why = FileRefusal::None;
    const FdCloser file{OpenRegularFile(ToFsPath(Program().Paths.Mrg) + fileName, kMaxPackageSize, &why, &size)};
    if (file.fd < 0) RaiseError(why == FileRefusal::Missing ? errFileNotFound : errPathFileAccess, fileName);

    QByteArray head(4, '\0');
    if (size < 4 || !ReadFileRange(file.fd, 0, 4, head.data())) RaiseError(errInputPastEnd, fileName);
    const int32_t n = NumberAt(head, 0);
    if (n > (size - 4) / kEntrySize) RaiseError(errInputPastEnd, fileName);
    if (n > kMaxPackEntries) RaiseError(errOutOfMemory, fileName);

    QByteArray block;
    for (int32_t first = 0; first < n; first += kEntriesPerRead) {
        const int32_t count = std::min(kEntriesPerRead, n - first);
        block.resize(qsizetype(count * kEntrySize));
        if (!ReadFileRange(file.fd, 4 + first * kEntrySize, count * kEntrySize, block.data()))
            RaiseError(errInputPastEnd, fileName);
        for (int32_t k = 0; k < count; ++k) {
            const qint64 at = k * kEntrySize;
            QByteArray name = block.mid(qsizetype(at), kNameSize);
            const qsizetype end = name.indexOf('\0');
            if (end >= 0) name.truncate(end);

            MergeDirEntry e;
            e.Start = NumberAt(block, at + 40);
            e.Length = NumberAt(block, at + 44);
            e.Width = NumberAt(block, at + 49);
            e.Height = NumberAt(block, at + 53);
            if (e.Start < 1 || qint64(e.Start) - 1 + e.Length > size) RaiseError(errInputPastEnd, fileName);
            if (e.Width <= 0 || e.Height <= 0) RaiseError(errInvalidProcCall, fileName);
            e.Name = DecodeCp1252(name).toLower();
            e.Package = package;
            dir.push_back(std::move(e));
        }
    }
}

}  // namespace

bool PictureLibrary::HasPackage(const QString& package) const {
    return Packages.contains(QLatin1Char('/') + package + QLatin1Char('/'));
}

PictureLibrary ReadPictureLibrary() {
    PictureLibrary library;
    QStringList files, packages;
    library.Packages = QStringLiteral("/");
    for (const QString& fileName : PackageFileNames()) {
        const QString package = fileName.left(fileName.size() - 4).mid(6).toLower();
        // A second file of the same package in other case is left out: the first
        // in name order is the package.
        if (library.Files.contains(package)) continue;
        library.Files.insert(package, fileName);
        files << fileName;
        packages << package;
        library.Packages += package + QLatin1Char('/');
    }

    // The directories are gathered apart and taken only when every package was whole;
    // a refused package leaves an empty library and releases what was read.
    std::vector<MergeDirEntry> dir(1);
    try {
        for (int i = 0; i < files.size(); ++i) ReadPackage(files[i], packages[i], dir);
    } catch (const RunTimeError& e) {
        std::vector<MergeDirEntry>().swap(dir);
        ReportError(1, e.number(), QStringLiteral("modMain.LoadMergeDir"),
                    LocText(QStringLiteral("Fehler beim Lesen des Bilder-Verzeichnisses")));
        return library;
    }

    library.Dir.swap(dir);
    for (int32_t i = 1; i <= library.Count(); ++i) {
        MergeDirEntry& e = library.Dir[size_t(i)];
        e.Caption = LocText(MergeCaption(e.Package, e.Name.toUpper()));
    }
    return library;
}

const PictureLibrary& ProgramPictures() { return gProgramPictures; }

void LoadMergeDir() { gProgramPictures = ReadPictureLibrary(); }

ProgramPicturesScope::ProgramPicturesScope(PictureLibrary library) : saved_(std::move(gProgramPictures)) {
    gProgramPictures = std::move(library);
}

ProgramPicturesScope::~ProgramPicturesScope() { gProgramPictures = std::move(saved_); }

namespace {

// Copies length bytes from position start (from 1) of the open package into a new
// work file in the Temp folder, in blocks of 256 bytes, and moves it into place as
// target. The work file is new (never a file or link found there), and the rename
// replaces whatever stands at the target's name instead of writing through it.
void CopyPicture(const QString& tempPath, int fd, int32_t start, int32_t length, const QString& target) {
    const QString folder = ToFsPath(tempPath);
    QTemporaryFile work(WorkFileTemplate(folder + QStringLiteral("Merge")));
    if (!work.open()) RaiseError(errPathFileAccess, target);
    const WorkFileHold hold(work);

    constexpr int32_t kBlock = 256;
    const int32_t blocks = length / kBlock;
    const int32_t rest = length - kBlock * blocks;
    char buffer[kBlock];
    qint64 readAt = qint64(start) - 1;
    for (int32_t b = 0; b < blocks; ++b) {
        if (!ReadFileRange(fd, readAt, kBlock, buffer)) RaiseError(errInputPastEnd, target);
        if (work.write(buffer, kBlock) != kBlock) RaiseError(errDeviceIO, target);
        readAt += kBlock;
    }
    if (rest > 0) {
        if (!ReadFileRange(fd, readAt, rest, buffer)) RaiseError(errInputPastEnd, target);
        if (work.write(buffer, rest) != rest) RaiseError(errDeviceIO, target);
    }
    if (!work.flush()) RaiseError(errDeviceIO, target);
    work.close();
    if (std::rename(QFile::encodeName(work.fileName()).constData(), QFile::encodeName(ToFsPath(target)).constData()) !=
        0)
        RaiseError(errPathFileAccess, target);
    work.setAutoRemove(false);
}

}  // namespace

QString MergeFileRead(const UserRec& user, int32_t number, const QString& name, const QString& package) {
    if (gProgramPictures.Packages.isEmpty()) LoadMergeDir();
    return MergeFileRead(user, gProgramPictures, number, name, package);
}

QString MergeFileRead(const UserRec& user, const PictureLibrary& library, int32_t number, const QString& name,
                      const QString& package) {
    QString p = package.toLower();
    // A package is one part of a file name; one holding a separator is none of ours.
    if (p.contains(QLatin1Char('/')) || p.contains(QLatin1Char('\\'))) return QString();
    if (!library.HasPackage(p)) return QString();

    QString pictureName = name;
    try {
        const MergeDirEntry* entry = nullptr;
        if (number != 0) {
            entry = library.Entry(number);
            if (!entry) RaiseError(errSubscriptOutOfRange);
            pictureName = entry->Name;
            p = entry->Package;  // the entry decides which file holds it
        } else {
            const QString wanted = name.toLower();
            for (int32_t i = 1; i <= library.Count() && !entry; ++i)
                if (library.Dir[size_t(i)].Package == p && library.Dir[size_t(i)].Name == wanted)
                    entry = &library.Dir[size_t(i)];
            if (!entry) return QString();
        }

        const QString packagePath = MergeFilePath(library, p);
        if (!FileExists(packagePath)) return QString();
        if (user.TempPath.isEmpty()) RaiseError(errPathNotFound);
        const FdCloser file{OpenRegularFile(ToFsPath(packagePath), kMaxPackageSize)};
        if (file.fd < 0) RaiseError(errPathFileAccess, packagePath);

        const QString target = MergeTmpPath(user.TempPath);
        KillFile(target);
        CreateFolderPath(user.TempPath, false);
        CopyPicture(user.TempPath, file.fd, entry->Start, entry->Length, target);
        return target;
    } catch (const RunTimeError& e) {
        QString detail = LocText(QStringLiteral("Fehler beim Laden des Bildes ~1"));
        ReportError(2, e.number(), QStringLiteral("modMain.MergeFileRead"), FormatMsg(detail, {pictureName}));
        return QString();
    }
}

void KillMergeTmp(const UserRec& user) {
    // Without a user there is no Temp folder, and no work file to delete.
    if (user.TempPath.isEmpty()) return;
    KillFile(MergeTmpPath(user.TempPath));
}
