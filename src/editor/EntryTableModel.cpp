#include "editor/EntryTableModel.h"

#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "editor/EditFailure.h"
#include "editor/EntryList.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "vocdb/FieldNames.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

EntryTableModel::EntryTableModel(EntryList& list, QObject* parent) : QAbstractTableModel(parent), list_(list) {}

void EntryTableModel::Reset(const std::vector<bool>& locked) {
    beginResetModel();
    locked_ = locked;
    endResetModel();
}

int EntryTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : list_.Count(); }
int EntryTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : list_.ColumnCount(); }

QVariant EntryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const DbValue& v = list_.Value(index.row(), index.column());
    const QString& field = list_.Fields()[index.column()];
    if (v.isNull()) return QString();
    if (field == QLatin1String("Edited") && v.isNumber())
        return DayNumberToDate(v.asDouble()).toString(QStringLiteral("dd.MM.yyyy"));
    if (field == gUserDataBookCol && list_.Tables()[index.column()] == gUserDataTable)
        return v.isText() && v.asText().trimmed() == QLatin1String("X") ? QStringLiteral("X") : QString();
    if (v.isText()) return v.asText();
    if (v.isInteger()) return QString::number(v.asInteger());
    if (v.isDouble()) return DblToText(v.asDouble());
    return {};
}

QVariant EntryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= list_.ColumnCount()) return {};
    const QString& f = list_.Fields()[section];
    return f == QLatin1String("Edited") ? gEditedColName : f;
}

Qt::ItemFlags EntryTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && size_t(index.column()) < locked_.size() && !locked_[size_t(index.column())])
        f |= Qt::ItemIsEditable;
    return f;
}

bool EntryTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid()) return false;
    if (!WriteCell(index.row(), index.column(), value.toString())) return false;
    emit dataChanged(index, index);
    return true;
}

bool EntryTableModel::WriteCell(int row, int col, const QString& text) {
    if (size_t(col) >= locked_.size() || locked_[size_t(col)]) return false;
    const int32_t nr = list_.NrAt(row);
    if (nr < 0) return false;
    const QString table = list_.Tables()[col];
    const QString field = list_.Fields()[col];
    if (table == gUserDataTable) {
        if (field != gUserDataBookCol) return false;
        const bool on = text.trimmed().compare(QLatin1String("X"), Qt::CaseInsensitive) == 0 ||
                        text.trimmed() == QLatin1String("1");
        SetVocBook(nr, on ? 1 : 0);
        SaveUserDataRow(nr);
        list_.SetValue(row, col, DbValue(on ? QStringLiteral("X") : QStringLiteral(" ")));
        return true;
    }
    if (table != kVocTable) return false;
    DbValue v;
    const QString t = text.trimmed();
    if (field == QLatin1String("Edited")) {
        if (!t.isEmpty()) {
            const QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
            if (!d.isValid()) return false;
            v = DbValue(DateToDayNumber(d));
        }
    } else if (field == QLatin1String("Filter") || field == QLatin1String("Sort") || IsLinkFieldName(field)) {
        if (!t.isEmpty()) {
            bool ok = false;
            const qlonglong n = t.toLongLong(&ok);
            if (!ok || (field == QLatin1String("Filter") && (n < 0 || n > 255))) return false;
            v = DbValue(int64_t(n));
        }
    } else {
        v = text.isEmpty() ? DbValue() : DbValue(text);
    }
    try {
        gVocDb.BeginTrans();
        gVocDb.Execute("UPDATE " + DbQuoteName(kVocTable) + " SET " + DbQuoteName(field) + " = ? WHERE " +
                           DbQuoteName(gKeyField) + " = ?",
                       {v, DbValue(int64_t(nr))});
        gVocDb.CommitTrans();
    } catch (...) {
        ReportCaught(QStringLiteral("frmDBEdit.dbgrdEdit0"), field);
        try {
            gVocDb.Rollback();
        } catch (...) {
            // Reported above; a transaction left open is undone when the file closes.
        }
        return false;
    }
    list_.SetValue(row, col, v);
    return true;
}

void EntryTableModel::RemoveListRow(int row) {
    beginRemoveRows({}, row, row);
    list_.RemoveRow(row);
    endRemoveRows();
}
