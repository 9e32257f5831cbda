#pragma once
// A temporary program folder for one test: a copy of the shipped data/ tree in a
// temporary directory, installed as the program's folders while it lives. Tests never touch
// the shipped tree or the home folder.
#include "core/settings/ProgramData.h"

#include <QString>
#include <QTemporaryDir>
#include <optional>

class TempProgramFolder {
public:
    // copyData: copy the shipped data/ tree without the sample files of its public
    // vocabulary root Vokabeln/, and the picture library's packs made by the build
    // (false: an empty program folder).
    explicit TempProgramFolder(bool copyData = true);
    // Links the build's recordings of the sample files as the program folder's Media
    // folder, for tests that run lessons on the sample files. Only for tests that
    // never write media files: they would land in the build's folder.
    void LinkRecordings() const;
    // The program folder, ending in "/".
    QString path() const;
    // A path inside the program folder.
    QString file(const QString& relative) const;
    // Writes a file with the given bytes, creating its folders.
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir dir_;
    std::optional<ProgramDataScope> program_;  // the folder as the program's, till the folder goes
};

// The shipped data/ folder of the source tree and the fixtures folder, ending in "/".
QString ShippedDataDir();
QString FixturesDir();
// The build's Data/Mrg/ folder with the picture library's packs, ending in "/".
QString BuiltPacksDir();
