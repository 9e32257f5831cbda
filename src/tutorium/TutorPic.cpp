#include "tutorium/TutorPic.h"

#include "core/settings/ProgramData.h"
#include "core/settings/UserRec.h"
#include "core/window/WindowPlacement.h"
#include "media/MergeDir.h"
#include "platform/ImageFile.h"
#include "platform/RunTimeError.h"

#include <algorithm>

#include <QDir>
#include <QLabel>
#include <QPixmap>

namespace {
// "*" and a no-break space before the name of a picture in the user's own folder.
const QString kOwnPrefix = QStringLiteral("*") + QChar(0xA0);
}  // namespace

bool IsSafeTutorPicName(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1String(".."))) return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u'*' || c == u'?' || c == u'[' || c == u']' || c.unicode() < 32)
            return false;
    return true;
}

QString GetTutorPicFile(const QString& name, const UserRec& user) {
    if (name.isEmpty()) return QString();
    QString bare = name;
    QString folder = Program().Paths.Pic;
    if (bare.startsWith(kOwnPrefix)) {
        bare = bare.mid(kOwnPrefix.size());
        folder = user.PicPath;
    }
    if (folder.isEmpty() || !IsSafeTutorPicName(bare)) return QString();
    QDir dir(folder);
    const QStringList files =
        // Only plain files: a link put among the pictures is not followed, and a pipe
        // or a device is never listed.
        dir.entryList({QStringLiteral("Tutor_") + bare + QStringLiteral(".*")}, QDir::Files | QDir::NoSymLinks,
                      QDir::Name | QDir::IgnoreCase);
    if (files.isEmpty()) return QString();
    return dir.filePath(files.first());
}

int32_t FindTutor(const QString& package, const QString& name, const QString& caption) {
    if (name.isEmpty() && caption.isEmpty()) return 0;
    const PictureLibrary& library = ProgramPictures();
    for (int32_t i = 1; i <= library.Count(); ++i) {
        const MergeDirEntry& e = library.Dir[size_t(i)];
        if (!package.isEmpty() && e.Package.compare(package, Qt::CaseInsensitive) != 0) continue;
        if (!name.isEmpty() && e.Name.compare(name, Qt::CaseInsensitive) != 0) continue;
        if (caption.isEmpty() || e.Caption.compare(caption, Qt::CaseInsensitive) == 0) return i;
    }
    return 0;
}

QImage LoadTutorPicRef(const QString& ref, const UserRec& user, QSize* size) {
    if (ref.isEmpty()) return {};
    if (ref.startsWith(u'$')) {
        const QString path = GetTutorPicFile(ref.mid(1), user);
        if (path.isEmpty()) return {};
        QImage img = ReadImageFile(path);
        if (size && !img.isNull()) *size = QSize(img.width() * 15, img.height() * 15);
        return img;
    }
    const int32_t i = FindTutor(QStringLiteral("tut"), ref, QString());
    if (i < 1) return {};
    const MergeDirEntry& e = ProgramPictures().Dir[size_t(i)];
    const QString path = MergeFileRead(user, 0, e.Name, QStringLiteral("tut"));
    QImage img;
    if (!path.isEmpty()) img = ReadImageFile(path);
    KillMergeTmp(user);
    if (size) *size = QSize(e.Width, e.Height);
    return img;
}

bool ShowTutorPicRef(const QString& ref, const UserRec& user, QLabel* image) {
    image->clear();
    QSize size;
    const QImage img = LoadTutorPicRef(ref, user, &size);
    if (img.isNull()) return false;
    try {
        FitToTagRect(image, int16_t(std::min(size.width(), 32767)), int16_t(std::min(size.height(), 32767)));
    } catch (const RunTimeError&) {
        // No place kept for the picture: it keeps the label's own rectangle.
    }
    image->setScaledContents(true);
    image->setPixmap(QPixmap::fromImage(img));
    return true;
}
