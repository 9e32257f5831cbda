#include "vocdb/SortKeyKind.h"

#include "vocdb/FieldNames.h"

const QString kSortRndVar = QStringLiteral("Rnd-Var");
const QString kSortRndFix = QStringLiteral("Rnd-Fix");
const QString kSortUserValue = QStringLiteral("User-Value");
const QString kSortUserAge = QStringLiteral("User-Age");
const QString kSortUserLastLearn = QStringLiteral("User-LastLearn");
const QString kSortUserBook = QStringLiteral("User-Book");

namespace {

int16_t SpecialKind(const QString& name) {
    if (name == kSortRndVar) return kSortKindRndVar;
    if (name == kSortRndFix) return kSortKindRndFix;
    if (name == kSortUserValue) return kSortKindUserValue;
    if (name == kSortUserAge) return kSortKindUserAge;
    if (name == kSortUserLastLearn) return kSortKindUserLastLearn;
    if (name == kSortUserBook) return kSortKindUserBook;
    return 0;
}

}  // namespace

bool IsSpecialSortKey(const QString& name) { return SpecialKind(name) != 0; }

int16_t GetSortKeyKind(const QString& name, const DbDatabase& db) {
    const int16_t special = SpecialKind(name);
    return special != 0 ? special : GetFieldType(db, name);
}
