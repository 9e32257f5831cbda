#pragma once
// The editor stamp: while file option 31008 (Opt_EnterAuthor) is set, the entry
// editor registers the signed-in user in the author category "Bearbeiter" (a
// keyword category whose rows are the user's name and the quoted short name), and
// every stored entry lists the quoted short names of its editors, separated by ", ".
#include <QString>

class DbRecordset;
struct OpenVocFile;
struct Selection;

extern const QString kAuthorCategory;  // "Bearbeiter"

// Opens the file for writing (the outcome in its Result), creates the author category when missing, adds a row for the user unless one has
// the same quoted short name, and closes the file with the workspace. Quiet: any
// failure just closes the file.
void RegisterEditor(OpenVocFile& file, Selection& selection, const QString& userName, const QString& shortName);
// Adds the quoted short name to the entry's "Bearbeiter" field of the row being
// edited or added, unless it is there already. Failures are ignored.
void StampEditor(DbRecordset& rs, const QString& shortName);
// The "Bearbeiter" field of an entry once the user has edited it: editors as stored,
// with the quoted short name added unless it is there already.
QString StampedEditors(const QString& editors, const QString& shortName);
