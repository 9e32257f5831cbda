#include "vocdb/CategoryColumns.h"

#include "platform/RunTimeError.h"
#include "platform/db/DbDatabase.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocSchema.h"

std::vector<VocCategory> VocCategories(const DbDatabase& db) {
    std::vector<VocCategory> out;
    try {
        for (const QString& col : db.FieldNames(kVocTable)) {
            const int16_t kind = GetFieldType(db, col);
            if (kind == kKindLink) out.push_back({StripLinkSuffix(col), col, kind});
            else if (kind >= kKindNumber && kind <= kKindKeyword) out.push_back({col, col, kind});
        }
    } catch (const RunTimeError&) {
        out.clear();  // only read: a file whose table cannot be read offers no category
    }
    return out;
}

QString CategoryColumnOfName(const DbDatabase& db, const QString& name) {
    for (const VocCategory& c : VocCategories(db))
        if (c.Name == name) return c.Column;
    return {};
}
