#pragma once
// Files of a user are written only inside his own folder of the users folder: a
// folder or a file of a user that is a symbolic link leading elsewhere (out of the
// users folder, or into another user's folder) must not carry a save there.
#include <QString>

// True unless path (file-system form) names a place inside a user's folder of the
// users folder ("Anwender/bert/...") that, once every link on the way is resolved,
// lies outside that same user's folder (a dangling link counts as outside). Paths
// outside the users folder are not judged here. The sign-in checks every folder of
// a user by this rule before anything of his is read.
bool WriteStaysInUsersFolder(const QString& path);
