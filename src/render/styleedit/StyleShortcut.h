#pragma once
// A style's shortcut in the entries of a vocabulary file: the look for an entry
// that uses the style's tag, and the replacement of the tag in all entries
// together with the file's style table, in one transaction.
//
// A tag names a style by its shortcut, "<sty x>", or by its shortcut and a
// character set, "<sty x-177>"; both forms count and both are replaced, so that
// Hebrew and Greek entries keep their style.
#include <QString>

class DbDatabase;
struct StyleTable;

// True when an entry of table Voc holds a tag of the shortcut in one of its two
// language fields (field names lang1 and lang2). Raises on a database failure.
bool EntriesUseShortcut(DbDatabase& db, const QString& lang1, const QString& lang2, const QString& shortcut);

// Replaces every tag of oldCut by the tag of newCut in both language fields of all
// entries (case-sensitive) and writes the style table (which the caller has given
// the new shortcut) into table Style, in one transaction: either all of it is
// stored or nothing. False after a failure, which is reported
// ("frmStyle.ChangeShortcut"); the file then keeps its former entries and styles.
bool ChangeShortcut(DbDatabase& db, const StyleTable& styles, const QString& path, const QString& lang1,
                    const QString& lang2, const QString& oldCut, const QString& newCut);
