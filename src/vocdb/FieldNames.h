#pragma once
// Field names of the vocabulary file: the key and link columns, the kind of a
// column, counts and maxima, the FROM text that joins table Voc with the list tables
// of its categories, and the placeholders "{table.[column]}" by which sort orders,
// chapter lists, table views and text layouts name columns; the per-file and
// per-user lists of those placeholders; the columns offered in combo boxes.
//
// Every helper is quiet: a failure gives the neutral result (0, False, the
// unchanged option or text) and no message.
#include "vocdb/OpenVocFile.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;

// The key column of every table, and the suffix of a category's link column.
extern const QString gKeyField;    // "Nr"
extern const QString kLinkSuffix;  // "_Nr"

// Options of the field lists. List n (1 to 8): available in the file 35040 + n, in
// use in the file 35032 + n, in use for the user 15007 + n.
constexpr int32_t kOptAvailBase = 35040;
constexpr int32_t kOptInUseBase = 35032;
constexpr int32_t kOptUserBase = 15007;
constexpr int32_t Opt_FiKnownFields = 15007;  // placeholders the user's lists know
constexpr int32_t Opt_FiChapter = 15010;
constexpr int kFieldLists = 8;

QString GetIdFieldName(const QString& table);
QString GetLinkFieldName(const QString& category);
QString StripLinkSuffix(const QString& name);
bool IsLinkFieldName(const QString& name);  // ends in "_Nr", any case
bool IsIdFieldName(const QString& name);    // "Nr", any case

// The FieldType property of a column of Voc; 0 when it has none or on any failure.
int16_t GetFieldType(const DbDatabase& db, const QString& column);
// The highest Nr of a table of the open file; 0 for an empty or missing table.
int32_t GetMaxTableNr(const QString& table, DbDatabase& db);
// Sets the file's Count to the number of rows of its Voc (0 on any failure).
void CountVocs(OpenVocFile& file);
// Voc of the open file has a column of exactly that name (same case).
bool VocFieldExists(const QString& name, const DbDatabase& db);
// The database has a property of exactly that name; False on any failure.
bool PropExists(const DbDatabase& db, const QString& name);

// Rebuilds the field list (option 35031) and the FROM text (35032) of fileOpts (the
// file's options) from the columns of Voc. A link column's list table joins only when the table exists with its text
// column; its name is bracketed so that it stays one name in the SQL text.
void BuildJoinFrom(const DbDatabase& db, OptTable& fileOpts);
// prefix & "{" & table & ".[" & column & "]}"
QString MakeFieldRef(const QString& prefix, const QString& table, const QString& column);
// Appends "{" & text & "}" to the lists of fileOpts by level (0 not offered, 1 available,
// 2 available and in use; with the personal flag also the user's in-use lists).
void AddFieldToTemplates(OptTable& fileOpts, const QString& text, const std::array<int16_t, kFieldLists>& levels,
                         bool personal);
// Brings the user's in-use lists (group 1 of fileOpts) in step with the columns of
// the file (its group 3).
void CleanFieldTemplates(OptTable& fileOpts);
// The text without its first placeholder that begins with "{" & name.
QString RemoveTemplateField(const QString& text, const QString& name);
// Between the stored ("[1]", "[2]", "1", "2") and the shown forms (the names in
// options 35003 and 35004 of fileOpts) of the language columns.
QString ColRefsToNames(const OptTable& fileOpts, const QString& text);
QString NamesToColRefs(const OptTable& fileOpts, const QString& text);

// An element that the text layouts can insert.
struct TemplateElem {
    QString Caption;
    QString Table;
    QString Column;
    int16_t Kind = 0;   // the column's kind, or -6 for a category offered by its name
    int16_t Extra = 0;  // used by the text layouts
    QString LinkColumn;
};
constexpr int16_t kElemCategory = -6;
// The elements a text layout can insert, built for the open file by the window
// that offers them and handed to the code that reads them.
struct TemplateElems {
    // Elements 1 to Count (element 0 unused); the capacity is Items.size() - 1.
    std::vector<TemplateElem> Items = std::vector<TemplateElem>(1);
    int32_t Count = 0;
    // Makes room for one more element (capacity the new count + 5 when full) and
    // returns it, counted and empty.
    TemplateElem& Add();
    const TemplateElem& operator[](int32_t i) const { return Items[size_t(i)]; }
};
// Appends {name, "Voc", name, kind, 0, ""}.
void AddTemplateElem(TemplateElems& elems, int16_t kind, const QString& name);
// Fills a combo with the columns of Voc of the file open on db: categories by name, value
// categories, then (after a line of dashes) the key and the link columns. With
// registered, each column offered is also appended to it as an element.
void FillFieldCombo(const DbDatabase& db, QComboBox* combo, bool valueCats, bool keyAndLinks, bool categories,
                    TemplateElems* registered = nullptr);
