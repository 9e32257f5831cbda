#include "files/ExportEntryWriter.h"

#include "platform/RunTimeError.h"
#include "platform/db/DbConvert.h"
#include "platform/db/DbNames.h"

#include <QStringList>
#include <algorithm>
#include <limits>

ExportEntryWriter::ExportEntryWriter(DbDatabase& db, const QString& table, const QString& keyField,
                                     const std::vector<QString>& columns)
    : db_(db), table_(table), columns_(columns) {
    DbRecordset rs = db.OpenTable(table);
    for (const QString& name : columns_) {
        const int f = rs.FieldIndex(name);
        field_.push_back(f);
        defs_.push_back(f >= 0 ? rs.Field(f) : DbFieldDef{});
    }
    const int key = rs.FieldIndex(keyField);
    if (key >= 0 && rs.Field(key).autoIncrement) {
        key_ = key;
        keyName_ = rs.Field(key).name;
        // A new row shows the counter's next number; it is only looked at.
        rs.AddNew();
        const DbValue first = rs.Value(key);
        next_ = first.isNull() ? 0 : int64_t(first.asDouble());
        rs.CancelUpdate();
    }
    rs.Close();
    set_.fill('0', qsizetype(columns_.size()));
    values_.resize(columns_.size());
    utf8_.assign(columns_.size(), nullptr);
}

void ExportEntryWriter::Begin() {
    set_.fill('0');
    std::fill(utf8_.begin(), utf8_.end(), nullptr);
}

void ExportEntryWriter::Set(int c, const DbValue& value) {
    const size_t i = size_t(c);
    if (field_[i] < 0) RaiseError(errDbItemNotFound, columns_[i]);
    values_[i] = DbToFieldValue(defs_[i], value);
    utf8_[i] = nullptr;
    set_[qsizetype(i)] = '1';
}

bool ExportEntryWriter::SetUtf8(int c, const QByteArray& utf8) {
    const size_t i = size_t(c);
    if (field_[i] < 0) return false;
    const DbFieldDef& f = defs_[i];
    // A text of n bytes has at most n characters.
    const bool fits = f.type == dbMemo || f.type == dbNone || (f.type == dbText && utf8.size() <= f.Size());
    if (!fits || (utf8.isEmpty() && !f.allowZeroLength)) return false;
    values_[i] = DbValue();
    utf8_[i] = &utf8;
    set_[qsizetype(i)] = '1';
    return true;
}

void ExportEntryWriter::Write() {
    if (next_ < 1 || next_ > std::numeric_limits<int32_t>::max()) RaiseError(errDbNumericOverflow, table_);
    auto it = inserts_.find(set_);
    if (it == inserts_.end()) {
        QStringList cols{DbQuoteName(keyName_)}, marks{QStringLiteral("?")};
        for (size_t i = 0; i < columns_.size(); ++i)
            if (set_[qsizetype(i)] == '1') {
                cols << DbQuoteName(defs_[i].name);
                marks << QStringLiteral("?");
            }
        it = inserts_.insert(set_, db_.Prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                   .arg(DbQuoteName(table_), cols.join(QLatin1String(", ")),
                                                        marks.join(QLatin1String(", ")))));
    }
    params_.assign(1, DbValue(next_));
    utf8Params_.assign(1, nullptr);
    for (size_t i = 0; i < columns_.size(); ++i)
        if (set_[qsizetype(i)] == '1') {
            params_.push_back(values_[i]);
            utf8Params_.push_back(utf8_[i]);
        }
    it.value().Run(params_, utf8Params_);
    ++next_;
}
