#pragma once
// File-system services of the user accounts: the length of a file, the number
// of users, a random identity for a new user, and the clearing of the user's
// work files.
#include <QString>
#include <cstdint>

// The file's length in bytes; 0 when it cannot be read (or does not fit a Long).
int32_t GetFileLen(const QString& path);
// The number of user folders in gUserRootPath, the anonymous user "anonym" (in
// any case) not counted.
int32_t CountUsers();
// A random identity from 0 to 2,147,483,647, drawn from the program's random
// generator (seeded from the clock once), so that two calls never repeat a
// sequence even within one second.
int32_t MakeRandomId();
// Deletes the program's own files of the signed-in user's Temp folder, those with
// a Temp work name (WorkFileName.h), and no other; does nothing when no user is
// signed in or when the folder, resolved, does not lie inside the users folder. A
// file that cannot be deleted stays: it is the program's and is made anew.
void DeleteTempFiles();
