#pragma once
// The media folders of a vocabulary file: each media kind's folder setting
// (options 35020-35024) names a folder relative to the file's own media folder
// ("*"), to the program folder ("$"), to the vocabulary file's folder, or a full
// path. Also the exchange with the missing-media window.
#include <QString>
#include <cstdint>

struct OpenVocFile;

// The folder a setting names, ending in a separator; "" for an empty setting unless
// emptyMeansOwn, which makes it the file's own media folder. A private file's own
// folder lies below userMediaRoot (the signed-in user's media folder), any other
// file's below the program's.
QString ResolveMedFolder(const QString& setting, bool emptyMeansOwn, const QString& vocFolder,
                         const QString& langFolder, const QString& fileName, bool isPrivate,
                         const QString& userMediaRoot);
// ResolveMedFolder with the data of the vocabulary file.
QString ResolveFileMedFolder(const OpenVocFile& file, const QString& userMediaRoot, const QString& setting,
                             bool emptyMeansOwn);
// The file a media link names inside its folder; "" for a link that may not be
// followed (a full path, a network path, or one that climbs out with ".."). Doubled
// separators inside the name are one separator; a file that exists must lie in the
// folder after its links are resolved.
QString MediaLinkPath(const QString& folder, const QString& name);

// A media file an entry names that was not found, as the missing-media window shows it.
struct MissingMedia {
    QString Name;      // the name as stored in the entry
    QString Folder;    // the resolved folder that was searched
    int16_t Kind = 0;  // 0..3
};
// The open file's MedNotFoundOff (the user asked not to see the missing-media window again) is in
// vocdb/OpenVocFile.h, since loading a file clears it.
