#include "support/TempProgramFolder.h"

#include "BuildPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

TempProgramFolder::TempProgramFolder(bool copyData) {
    // The public vocabulary root starts empty: the shipped sample files stay out, so
    // that tests see only the files they make (tests of the samples copy them).
    if (copyData) {
        for (const auto& entry : std::filesystem::directory_iterator(GLOSSA_DATA_DIR)) {
            if (entry.path().filename() == "Vokabeln") continue;
            std::filesystem::copy(entry.path(),
                                  std::filesystem::path(dir_.path().toStdString()) / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
        // The picture library's packs are drawn at build time into the build's
        // program folder; they belong to the program folder as the shipped files do.
        const std::filesystem::path mrg = std::filesystem::path(dir_.path().toStdString()) / "Data" / "Mrg";
        std::filesystem::create_directories(mrg);
        for (const char* pack : {"Merge_mem.dat", "Merge_tut.dat"}) {
            const std::filesystem::path built = std::filesystem::path(GLOSSA_MRG_PACKS_DIR) / pack;
            if (std::filesystem::exists(built)) std::filesystem::copy_file(built, mrg / pack);
        }
    }
    program_.emplace(path());
}

void TempProgramFolder::LinkRecordings() const {
    // The folder is linked, not copied, as it is large; the media layer resolves its
    // files inside it, so that the link names the folder as a whole.
    const std::filesystem::path media = std::filesystem::path(GLOSSA_MRG_PACKS_DIR) / ".." / ".." / "Media";
    std::error_code ec;
    if (std::filesystem::is_directory(media, ec))
        std::filesystem::create_directory_symlink(std::filesystem::canonical(media, ec),
                                                  std::filesystem::path(dir_.path().toStdString()) / "Media", ec);
}

QString TempProgramFolder::path() const { return dir_.path() + '/'; }

QString TempProgramFolder::file(const QString& relative) const { return path() + relative; }

void TempProgramFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString full = file(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray TempProgramFolder::read(const QString& relative) const {
    QFile f(file(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ShippedDataDir() { return QStringLiteral(GLOSSA_DATA_DIR "/"); }
QString FixturesDir() { return QStringLiteral(GLOSSA_FIXTURES_DIR "/"); }
QString BuiltPacksDir() { return QStringLiteral(GLOSSA_MRG_PACKS_DIR "/"); }
