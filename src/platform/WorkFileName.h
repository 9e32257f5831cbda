#pragma once
// The names of the program's work files: the files in which a job writes a file
// before it is moved into place (a save, a copy, a download, a recording, a new or
// compacted vocabulary file). Each is a hidden name beside its target that ends in
// the program's own mark, ".glossa-work", which no other program and no learner
// gives a file: the clean-up of a killed job's work files removes only names of
// this form, never a learner's "Brief.txt.sicher" or "Liste.trt.backup".
#include <QString>

// The mark at the end of every work file's name.
extern const QLatin1String kWorkFileMark;

// A fresh work name beside target (same folder): "." + the target's name + "." +
// six random letters or digits + the mark. The caller creates it exclusively and
// asks again when it exists.
QString NewWorkFileName(const QString& target);
// The template of the same name for a QTemporaryFile (six X where the letters go).
QString WorkFileTemplate(const QString& target);
// True when a file's name (without its folder) is a work file's name, as
// NewWorkFileName and WorkFileTemplate make them.
bool IsWorkFileName(const QString& fileName);
