#pragma once
// File-system services of the user accounts: the length of a file, the number
// of users, a random identity for a new user, and the clearing of the user's
// work files.
#include <QString>
#include <cstdint>

struct UserRec;

// The file's length in bytes; 0 when it cannot be read (or does not fit a Long).
int32_t GetFileLen(const QString& path);
// The number of user folders in Program().Paths.UserRoot, the anonymous user "anonym" (in
// any case) not counted.
int32_t CountUsers();
// A random identity from 0 to 2,147,483,647, drawn from the program's random
// generator (seeded from the clock once), so that two calls never repeat a
// sequence even within one second.
int32_t MakeRandomId();
// Holds the user's own folder for the session that starts with his sign-in in this
// instance of the program (rec.FolderInUse): every instance in which he is signed
// in holds it, until DeleteTempFiles ends the session.
void HoldUserFolder(UserRec& rec);
// Ends the user's session in this instance (the record's hold on his folder goes)
// and deletes the program's own files of his Temp folder, those with a Temp work
// name (WorkFileName.h), and no other; does nothing when the record names no user, when
// the folder, resolved, does not lie inside the users folder, or while another
// running instance in which he is signed in holds his folder (it works with them).
// A file that cannot be deleted stays: it is the program's and is made anew.
void DeleteTempFiles(UserRec& user);
