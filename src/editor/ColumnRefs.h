#pragma once
// Column placeholders "{table.[field]}" as the file's and the user's column lists
// hold them, turned into SQL only through the schema: each placeholder is parsed
// into table and field, looked up among the tables and columns of the open file
// and quoted; one that names nothing there is dropped. Nothing of the text of a
// placeholder reaches a statement as it stands.
#include <QString>
#include <QStringList>
#include <vector>

class DbDatabase;
struct OptTable;

// One placeholder split into its parts ("[1]" and "[2]" already replaced by the
// language column names).
struct ColumnRef {
    QString table;
    QString field;
};

// The placeholders of a list in order, from each "{" to the next "}"; the scan ends
// at a "{" without a closing "}". Bodies without ".[" ... "]" are skipped. The
// file's options give the language column names.
std::vector<ColumnRef> ParseColumnRefs(const OptTable& fileOpts, const QString& list);

// A list category of type 11 that joins into the entry list: its link column of Voc
// and its table, with the names as the schema spells them.
struct JoinedCategory {
    QString linkColumn;  // K_Nr
    QString table;       // K, holding the columns Nr and K
};
std::vector<JoinedCategory> JoinedCategories(const DbDatabase& db);

// The FROM text of the entry list, built from the schema: Voc with a LEFT JOIN of
// each joined category table (of those named in used only, when it is given; a
// join on the table's key adds no rows, so an unused one is left out).
QString SchemaFromText(const DbDatabase& db, const QStringList* used = nullptr);

// The quoted "table"."field" of a placeholder that names a column of Voc or of a
// joined category table (letter case as the schema has it), or "" when it names none.
QString ResolveColumnRef(const DbDatabase& db, const std::vector<JoinedCategory>& joins, const ColumnRef& ref);
// The same placeholder with table and field as the schema spells them (both empty
// when it names nothing).
ColumnRef SchemaNames(const DbDatabase& db, const std::vector<JoinedCategory>& joins, const ColumnRef& ref);
