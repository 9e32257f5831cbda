#pragma once
// What is wrong with a file that the engine refused as no vocabulary database or as
// damaged, read from the file's own header, so that the learner is told what the
// file is instead of a matter of access rights.
#include <QString>

enum class DbFileDamage {
    Empty,         // the file holds no byte
    OldEngine,     // a file of the original Windows database engine
    NoDatabase,    // no SQLite database at all (another kind of file, random bytes)
    CutShort,      // a database whose last page is cut off
    OtherProgram,  // a SQLite database of another program
    NewerLayout,   // a vocabulary database of a later layout than this build reads
    Inside,        // a vocabulary database whose inside is damaged or changed outside the program
};

// path in file-system form; a file that cannot be read counts as NoDatabase.
DbFileDamage DbDamageOf(const QString& path);
