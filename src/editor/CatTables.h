#pragma once
// Creating and deleting the additional categories of a vocabulary file: the
// checks of a new name, the type a proposed name preselects, and the removal of a
// category with its table, its column of Voc and its placeholders.
#include <QString>
#include <cstdint>

class DbDatabase;
struct OpenVocFile;

// The message that refuses name as a new category ("" when it may be created).
// existing: the file's tables and the columns of Voc are compared ignoring case.
QString CheckNewCatName(const DbDatabase& db, const QString& name);
// The index in the type list (0 = 11 ... 3 = 14) that a proposed name preselects,
// or -1 for any other name.
int PreselectTypeIndex(const QString& name);
// True when the typed character may stand in a category name.
bool IsCatNameChar(QChar c);
// The line of the category list: name, two blanks and the type name in
// parentheses; "" for an empty name; an empty line for a type outside 11 to 14.
QString CatListLine(const QString& name, int16_t type);
// The name of a category line: the text before its last "  (".
QString CatNameOfLine(const QString& line);

// Deletes category name of the file: its table, its column of Voc (with the
// column's FieldType) and its placeholders in the file's lists, as one transaction.
// False when Voc has no such category column of type 11 to 14 (nothing changes).
// Raises on failure.
bool DeleteCategory(OpenVocFile& file, const QString& name);
// Removes the first placeholder beginning with "{" + body from the field list, the
// available and the chosen lists of the file, rebuilds the join and cleans the
// user's lists (when the file has a user's options).
void RemoveFieldTemplates(OpenVocFile& file, const QString& body);
