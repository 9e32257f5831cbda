#include "editor/CatTableModel.h"

#include "editor/EditFailure.h"

#include "core/text/NumberRules.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"

#include <algorithm>

void CatTableModel::Load(const QString& table, int16_t type) {
    beginResetModel();
    table_.clear();
    type_ = type;
    fields_.clear();
    rows_.clear();
    keyCol_ = -1;
    try {
        if (!table.isEmpty() && db_.TableExists(table)) {
            fields_ = db_.FieldNames(table);
            for (int i = 0; i < fields_.size(); ++i)
                if (IsIdFieldName(fields_[i])) keyCol_ = i;
            if (keyCol_ >= 0) {
                db_.ReadRows(
                    "SELECT * FROM " + DbQuoteName(table) + " ORDER BY " + DbQuoteName(table, fields_[keyCol_]), {},
                    [this](const std::vector<DbValue>& r) { rows_.push_back(r); });
                table_ = table;
            }
        }
    } catch (...) {
        // Only read: the grid shows no rows, and nothing is written.
        fields_.clear();
        rows_.clear();
    }
    if (table_.isEmpty()) fields_.clear();
    endResetModel();
}

int CatTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || table_.isEmpty() ? 0 : int(rows_.size()) + 1;  // the last row adds
}
int CatTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(fields_.size()); }

QVariant CatTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    if (size_t(index.row()) >= rows_.size()) return QString();
    const DbValue& v = rows_[size_t(index.row())][size_t(index.column())];
    if (v.isText()) return v.asText();
    if (v.isInteger()) return QString::number(v.asInteger());
    if (v.isDouble()) return DblToText(v.asDouble());
    return QString();
}

QVariant CatTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= fields_.size()) return {};
    return fields_[section];
}

Qt::ItemFlags CatTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() != keyCol_) f |= Qt::ItemIsEditable;
    return f;
}

bool CatTableModel::IsRefusedChar(QChar c) { return QStringLiteral("?*#[]'").contains(c); }

bool CatTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() == keyCol_ || table_.isEmpty()) return false;
    const QString text = value.toString();
    for (QChar c : text)
        if (IsRefusedChar(c)) return false;
    // The adding row left empty (or only blanks) adds no row: an empty row would
    // stand in the grid and the value lists as a choice without text.
    if (size_t(index.row()) >= rows_.size() && text.trimmed().isEmpty()) return false;
    const QString field = fields_[index.column()];
    const DbValue v = text.isEmpty() ? DbValue() : DbValue(text);
    try {
        db_.BeginTrans();
        try {
            if (size_t(index.row()) >= rows_.size()) {
                db_.Execute("INSERT INTO " + DbQuoteName(table_) + " (" + DbQuoteName(field) + ") VALUES (?)", {v});
                DbRecordset rs = db_.OpenRecordset(
                    "SELECT * FROM " + DbQuoteName(table_) + " WHERE " + DbQuoteName(fields_[keyCol_]) +
                    " = (SELECT MAX(" + DbQuoteName(fields_[keyCol_]) + ") FROM " + DbQuoteName(table_) + ")");
                std::vector<DbValue> row;
                for (int i = 0; i < rs.FieldCount(); ++i) row.push_back(rs.Value(i));
                rs.Close();
                db_.CommitTrans();
                beginInsertRows({}, int(rows_.size()) + 1, int(rows_.size()) + 1);
                rows_.push_back(row);
                endInsertRows();
            } else {
                db_.Execute("UPDATE " + DbQuoteName(table_) + " SET " + DbQuoteName(field) + " = ? WHERE " +
                                DbQuoteName(fields_[keyCol_]) + " = ?",
                            {v, rows_[size_t(index.row())][size_t(keyCol_)]});
                db_.CommitTrans();
                rows_[size_t(index.row())][size_t(index.column())] = v;
            }
        } catch (...) {
            db_.Rollback();
            throw;
        }
    } catch (...) {
        ReportCaught(QStringLiteral("frmDBEdit.dbgrdEdit"), table_);
        return false;
    }
    emit dataChanged(index, index);
    const int written = std::min(index.row(), int(rows_.size()) - 1);
    if (type_ == 14 && written >= 0) FillEmptyAlias(written);
    emit RowWritten();
    return true;
}

void CatTableModel::FillEmptyAlias(int row) {
    // A keyword without an alias gets its own text as the alias.
    int alias = -1, text = -1;
    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_[i].compare(QStringLiteral("Alias"), Qt::CaseInsensitive) == 0) alias = i;
        if (fields_[i].compare(table_, Qt::CaseInsensitive) == 0) text = i;
    }
    if (alias < 0 || text < 0 || keyCol_ < 0) return;
    std::vector<DbValue>& r = rows_[size_t(row)];
    if (!r[size_t(alias)].isNull() || r[size_t(text)].isNull()) return;
    try {
        db_.Execute("UPDATE " + DbQuoteName(table_) + " SET " + DbQuoteName(fields_[alias]) + " = ? WHERE " +
                        DbQuoteName(fields_[keyCol_]) + " = ?",
                    {r[size_t(text)], r[size_t(keyCol_)]});
    } catch (...) {
        // The row stays as it was written; the alias is only a copy of its text.
        return;
    }
    r[size_t(alias)] = r[size_t(text)];
    emit dataChanged(this->index(row, alias), this->index(row, alias));
}

bool CatTableModel::DeleteRow(int row) {
    if (size_t(row) >= rows_.size() || keyCol_ < 0) return false;
    try {
        db_.Execute("DELETE FROM " + DbQuoteName(table_) + " WHERE " + DbQuoteName(fields_[keyCol_]) + " = ?",
                    {rows_[size_t(row)][size_t(keyCol_)]});
    } catch (...) {
        ReportCaught(QStringLiteral("frmDBEdit.dbgrdEdit"), table_);
        return false;
    }
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    return true;
}
