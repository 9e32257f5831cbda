#pragma once
// Installing a downloaded vocabulary file of the download list: the file is
// checked against its entry (size and SHA-256 digest), unpacked when packed,
// opened read-only with the engine's full check of a vocabulary file, and only
// then put into its language folder. A file that fails any check installs nothing.
#include "files/web/WebList.h"

#include <QString>

// The path of the entry's file under the root (ending in "/"); "" when the entry
// cannot be offered or the root is empty.
QString WebTargetPath(const QString& root, const WebFileEntry& entry);

// The downloaded file has the listed size and digest; else why not, in the user's words.
bool CheckWebDownload(const QString& downloaded, const WebFileEntry& entry, QString& why);

// Unpacks or takes the downloaded file, checks it as a vocabulary file and puts it
// at target (its language folder made first; an existing file replaced whole).
// workPath is where a packed file is unpacked to. False, with why, when it fails.
bool InstallWebFile(const QString& downloaded, const WebFileEntry& entry, const QString& workPath,
                    const QString& target, QString& why);
