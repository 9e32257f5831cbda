#pragma once
// The schema of the vocabulary file and its creation: table Voc with the two
// language columns, Filter, Sort, Edited and the key Nr, one column per category
// with a list table of its own, table Style, and the database properties nSty,
// StyAdd1 and ParaFact; the file options of a new file and its identity.
#include <QString>
#include <cstdint>

class DbDatabase;
struct MainState;
struct OpenVocFile;
struct OptTable;
struct StyleTable;

// Kinds of the columns of Voc (the Integer property FieldType of each column).
constexpr int16_t kKindKey = 0;   // Nr
constexpr int16_t kKindLang = 1;  // the two language columns
constexpr int16_t kKindFilter = 2;
constexpr int16_t kKindEdited = 3;
constexpr int16_t kKindSort = 4;
constexpr int16_t kKindLink = 11;     // F_Nr: the Nr of a row of list table F
constexpr int16_t kKindNumber = 12;   // [F] Single; list rows name ranges of numbers
constexpr int16_t kKindRange = 13;    // [F] Memo; list rows name ranges of texts
constexpr int16_t kKindKeyword = 14;  // [F] Memo; keywords with their quoted aliases

extern const QString kFieldTypeProp;  // "FieldType"
extern const QString kVocTable;       // "Voc"
extern const QString kStyleTable;     // "Style"
extern const QString kStyleTableSql;  // the statement that creates table Style

// Creates the file folder & fileName (ending in ".vt2") with its tables, properties
// and the styles, and sets the options of group 3 of fileOpts (the table of the file
// that is to open it) to the defaults of a new file; the main window's remembered
// language folder (main.CurLangRec) is cleared. The file is built under a temporary name beside its place and takes the
// name only when it is complete, so a failure leaves a former file of that name whole. A failure is reported; there is
// no result.
void NewDatabase(OptTable& fileOpts, MainState& main, const StyleTable& styles, const QString& folder,
                 const QString& fileName, const QString& langFolder, const QString& langName1,
                 const QString& langName2);
// Turns name into the column name of language n (1 or 2).
void MakeColName(QString& name, int16_t n);
// Creates the Integer property FieldType = kind on that column of Voc.
void SetFieldType(DbDatabase& db, int16_t kind, const QString& column);
// Adds category name of kind 11 to 14 (its list table and its column of Voc) to the
// file and registers its placeholders in the field lists of its options. Levels are
// 0, 1 or 2.
void NewTable(OpenVocFile& file, const QString& name, int16_t kind, int16_t chapterLevel, int16_t viewLevel,
              bool personal);
// Creates list table name in db: False on success, True when anything failed (then
// nothing was created).
bool NewListTable(DbDatabase& db, const QString& name, int16_t kind);
// The number's digits with leading zeros to the width; of a longer number its last
// width characters.
QString PadZero(int32_t number, int16_t width);
// The identity of a new file: language folder, file name, date and time, and eight
// random hexadecimal digits ("Lat-Cic-20050321-143005-1a2b3c4d").
QString MakeFileId(const QString& langFolder, const QString& fileName, double day, int32_t seconds);
