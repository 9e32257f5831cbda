#include "platform/db/DbTypes.h"

int DbFieldDef::Size() const {
    switch (type) {
        case dbBoolean:
        case dbByte: return 1;
        case dbInteger: return 2;
        case dbLong:
        case dbSingle: return 4;
        case dbDouble:
        case dbDate: return 8;
        case dbText: return size > 0 ? size : kDbDefaultTextSize;
        default: return 0;
    }
}

int DbTableDef::FieldIndex(const QString& field) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (DbSameName(fields[i].name, field)) return int(i);
    return -1;
}

int DbTableDef::IndexIndex(const QString& index) const {
    for (size_t i = 0; i < indexes.size(); ++i)
        if (DbSameName(indexes[i].name, index)) return int(i);
    return -1;
}

const DbIndexDef* DbTableDef::PrimaryIndex() const {
    for (const auto& ix : indexes)
        if (ix.primary) return &ix;
    return nullptr;
}

int DbTableDef::AutoIncrementField() const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].autoIncrement) return int(i);
    return -1;
}

bool DbSameName(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 'A' && x <= 'Z') x += 32;
        if (y >= 'A' && y <= 'Z') y += 32;
        if (x != y) return false;
    }
    return true;
}

QString DbTypeName(DbType type) {
    switch (type) {
        case dbBoolean: return QStringLiteral("Boolean");
        case dbByte: return QStringLiteral("Byte");
        case dbInteger: return QStringLiteral("Integer");
        case dbLong: return QStringLiteral("Long");
        case dbSingle: return QStringLiteral("Single");
        case dbDouble: return QStringLiteral("Double");
        case dbDate: return QStringLiteral("Date");
        case dbText: return QStringLiteral("Text");
        case dbMemo: return QStringLiteral("Memo");
        default: return QStringLiteral("Value");
    }
}

bool DbIsTextType(DbType type) { return type == dbText || type == dbMemo; }
