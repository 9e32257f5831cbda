#pragma once
// The kinds of sort keys: a column of table Voc has the kind of its FieldType
// (0 Nr, 1 language, 2 Filter, 3 Edited, 4 Sort, 11 to 14 categories); the special
// keys and the names that are no column have kinds of their own.
#include <QString>
#include <cstdint>

class DbDatabase;

constexpr int16_t kSortKindUserAge = -1;        // "User-Age"
constexpr int16_t kSortKindUserLastLearn = -2;  // "User-LastLearn"
constexpr int16_t kSortKindUserValue = -3;      // "User-Value"
constexpr int16_t kSortKindCategory = -6;       // the name of a category list table
constexpr int16_t kSortKindRndVar = -8;         // "Rnd-Var"
constexpr int16_t kSortKindRndFix = -9;         // "Rnd-Fix"
constexpr int16_t kSortKindUserBook = -10;      // "User-Book"
constexpr int16_t kSortKindMissing = -100;      // a name that nothing of the file has
constexpr int16_t kSortKindNone = -1;           // an unused place of the key table

// The names of the special keys.
extern const QString kSortRndVar;
extern const QString kSortRndFix;
extern const QString kSortUserValue;
extern const QString kSortUserAge;
extern const QString kSortUserLastLearn;
extern const QString kSortUserBook;

// The kind of a special key (exact name), else the FieldType of the column of Voc
// of the file's database db with that name (without regard to case); 0 when there
// is none or it cannot be read.
int16_t GetSortKeyKind(const QString& name, const DbDatabase& db);
// True for the six special names (exact comparison).
bool IsSpecialSortKey(const QString& name);
