#pragma once
// The names of the program's work files: the files in which a job writes a file
// before it is moved into place (a save, a copy, a download, a recording, a new or
// compacted vocabulary file, the halves of a paired save, an unpacking's folder),
// the program's files in a user's Temp folder and the player's copies of
// recordings. Every one carries the program's own mark, ".glossa-work", which no
// other program and no learner gives a file: at the end of the name, or just before
// the one extension ".tmp" or ".wav" where players and copies look at the
// extension. The program removes only names of exactly these forms, never a
// learner's "Brief.txt.sicher", "Liste.trt.backup", "Notiz.tmp" or "Aufnahme.wav".
// The forms, the target's name T:
//   ".T.XXXXXX" + mark             a job's work file: six random letters or digits
//   ".T.xxxxxxxx.new" + mark       the engine's work file of a new or converted file,
//   ".T.xxxxxxxx.compact" + mark   of a compaction (eight hexadecimal digits), with
//                                  the journal or log SQLite keeps beside it
//                                  ("-journal", "-wal", "-shm" after the mark)
//   ".T.pair" + mark               a work file of a fixed name that its own writer
//                                  completes or takes over: a half of a paired save,
//                                  the update of the checked-files store
//   "T" + mark + ".tmp"            a file of the program in a Temp folder
//   "glossa-rec-XXXXXX" + mark + ".wav"
//                                  the player's copy of a recording in the system's
//                                  temporary folder
// Every name of these forms is read by ParseWorkFileName alone.
#include <QString>

// The mark at the end of every work file's name.
extern const QLatin1String kWorkFileMark;

// What a work file's name says.
struct WorkFileParts {
    enum Kind { Job, Engine, Pair, Temp, PlayCopy };
    Kind kind = Job;
    QString target;     // the name of the file it belongs to, without its folder
    QString code;       // the random letters or digits (Job, Engine, PlayCopy)
    QString engine;     // "new" or "compact" (Engine)
    QString companion;  // "-journal", "-wal", "-shm" or "" (Engine)
};

// True when a file's name (without its folder) is of one of the forms above;
// parts then gets what it says.
bool ParseWorkFileName(const QString& fileName, WorkFileParts* parts = nullptr);
// True when a file's name is a job's work file's name, as NewWorkFileName and
// WorkFileTemplate make them.
bool IsWorkFileName(const QString& fileName);

// A fresh work name beside target (same folder): "." + the target's name + "." +
// six random letters or digits + the mark. The caller creates it exclusively and
// asks again when it exists.
QString NewWorkFileName(const QString& target);
// The template of the same name for a QTemporaryFile or QTemporaryDir (six X where
// the letters go).
QString WorkFileTemplate(const QString& target);
// The engine's work name beside target for the kind ("new", "compact") with the
// code of eight hexadecimal digits.
QString EngineWorkFileName(const QString& target, const QString& engine, uint32_t code);
// The fixed work name beside target under which a paired save (or another writer
// that completes or takes over its own work) writes it first.
QString PairWorkFileName(const QString& target);
// The template for a QTemporaryFile of the player's copy of a recording in folder.
QString PlayCopyTemplate(const QString& folder);
// The name of the program's file of the base name ("ChapDir") in a Temp folder
// (folder ends in a separator, or is empty for a bare name):
// "ChapDir.glossa-work.tmp".
QString TempWorkFileName(const QString& folder, const QString& base);
