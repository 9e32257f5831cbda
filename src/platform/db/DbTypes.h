#pragma once
// The kinds of column, and the definitions of fields, indexes and tables, that the
// database engine offers. The kind codes are those of the original engine, which the
// vocabulary file's callers pass around (3 Integer, 4 Long, 6 Single, 12 Memo, ...).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

enum DbType : int16_t {
    dbNone = 0,  // a computed column of a query: values as they come
    dbBoolean = 1,
    dbByte = 2,
    dbInteger = 3,  // 16-bit
    dbLong = 4,     // 32-bit
    dbSingle = 6,
    dbDouble = 7,
    dbDate = 8,   // day number, day 0 = 30 December 1899
    dbText = 10,  // Text(n), n = 1 to 255
    dbMemo = 12,
};

// The field attribute of an auto-increment (counter) field.
constexpr int dbAutoIncrField = 16;
// The size of a Text field created without one.
constexpr int kDbDefaultTextSize = 255;

struct DbFieldDef {
    QString name;
    DbType type = dbText;
    int size = 0;                  // Text only: the most characters it takes; 0 means 255
    bool autoIncrement = false;    // Long only; such a field is always the table's key
    bool allowZeroLength = false;  // Text and Memo: may hold ""; as in the original engine a
                                   // field made through a definition refuses "" unless asked
    bool required = false;         // refuses Null
    // The size in the original engine's sense: characters for Text, bytes for the
    // number kinds, 0 for Memo.
    int Size() const;
};

struct DbIndexDef {
    QString name;
    QStringList fields;
    bool primary = false;
    bool unique = false;
};

struct DbTableDef {
    QString name;
    std::vector<DbFieldDef> fields;
    std::vector<DbIndexDef> indexes;

    // -1 when there is none; names compare without regard to ASCII case, as the engine does.
    int FieldIndex(const QString& field) const;
    int IndexIndex(const QString& index) const;
    // The primary index, or nullptr.
    const DbIndexDef* PrimaryIndex() const;
    // The auto-increment field, or -1.
    int AutoIncrementField() const;
};

// Is the name the same identifier for the engine (ASCII letters compared without case).
bool DbSameName(const QString& a, const QString& b);
// The name of a kind for messages and tests ("Long", "Text", ...).
QString DbTypeName(DbType type);
bool DbIsTextType(DbType type);
