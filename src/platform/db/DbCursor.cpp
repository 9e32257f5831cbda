#include "platform/db/DbCursor.h"

#include "platform/db/DbConnection.h"

DbCursor::DbCursor(std::shared_ptr<DbConnection> conn) : conn_(std::move(conn)) { conn_->Register(this); }

DbCursor::~DbCursor() {
    if (conn_) conn_->Unregister(this);
}

void DbCursor::Invalidate() { open_ = false; }

void DbCursor::BuildFieldNames() {
    lowerNames_.clear();
    lowerQualified_.clear();
    for (const DbRsField& f : fields_) {
        lowerNames_.push_back(f.def.name.toLower());
        lowerQualified_.push_back(f.table.isEmpty() ? QString() : (f.table + QLatin1Char('.') + f.column).toLower());
    }
}

int DbCursor::FieldIndex(const QString& name) const {
    const QString lower = name.toLower();
    for (size_t i = 0; i < lowerNames_.size(); ++i)
        if (lowerNames_[i] == lower) return int(i);
    for (size_t i = 0; i < lowerQualified_.size(); ++i)
        if (!lowerQualified_[i].isEmpty() && lowerQualified_[i] == lower) return int(i);
    return -1;
}
