#pragma once
// Files of a user are written only inside the users folder: a folder or a file of
// a user that is a symbolic link leading elsewhere must not carry a save out of it.
#include <QString>

// True unless path (file-system form) names a place inside the users folder
// that, once every link on the way is resolved, lies outside it (a dangling link
// counts as outside). Paths outside the users folder are not judged here.
bool WriteStaysInUsersFolder(const QString& path);
