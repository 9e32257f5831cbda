#include "editor/EntryList.h"

#include "editor/EntryListQuery.h"
#include "platform/db/DbDatabase.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocSchema.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

void EntryList::Load(DbDatabase& db, const ListQuery& q) {
    Release();
    fields_ = q.fields;
    tables_ = q.tables;
    keyCol_ = -1;
    for (int i = 0; i < fields_.size(); ++i)
        if (keyCol_ < 0 && tables_[i] == kVocTable && fields_[i] == gKeyField) keyCol_ = i;
    try {
        db.ReadRows(q.readSql.isEmpty() ? q.sql : q.readSql, {},
                    [this](const std::vector<DbValue>& row) { rows_.push_back(row); });
    } catch (...) {
        Release();
        throw;
    }
    if (q.sortAfterRead) SortBySortColumn();
    bound_ = true;
    pos_ = 0;  // the first row, or past the end of an empty list
}

bool EntryList::NewestRows(DbDatabase& db, const ListQuery& q, int32_t nr,
                           std::vector<std::vector<DbValue>>& rows) const {
    rows.clear();
    if (!bound_ || keyCol_ < 0 || q.fields != fields_ || q.tables != tables_) return false;
    if (!rows_.empty() && NrAt(Count() - 1) >= nr) return false;
    if (!q.byKey && !SortsLast(db, q, nr)) return false;
    db.ReadRows(q.rowSql, {DbValue(nr)}, [&rows](const std::vector<DbValue>& row) { rows.push_back(row); });
    return true;
}

bool EntryList::SortsLast(DbDatabase& db, const ListQuery& q, int32_t nr) const {
    if (q.sortOfSql.isEmpty()) return false;
    auto sortOf = [&](int32_t k) {
        DbValue v;
        db.ReadRows(q.sortOfSql, {DbValue(k)}, [&v](const std::vector<DbValue>& row) {
            if (!row.empty()) v = row[0];
        });
        return v;
    };
    const DbValue mine = sortOf(nr);
    if (!mine.isNumber()) return false;
    if (rows_.empty()) return true;
    // The last listed row holds the highest Sort of the list; a row without one
    // there means none has one, and those come first.
    const DbValue last = sortOf(NrAt(Count() - 1));
    return last.isNull() || (last.isNumber() && last.asDouble() < mine.asDouble());
}

namespace {
// The order of the database engine: no value, then numbers, then texts (by their
// UTF-8 bytes), then binary values.
int ValueClass(const DbValue& v) { return v.isNull() ? 0 : v.isNumber() ? 1 : v.isText() ? 2 : 3; }

bool SortsBefore(const DbValue& a, const DbValue& b) {
    const int ca = ValueClass(a), cb = ValueClass(b);
    if (ca != cb) return ca < cb;
    if (ca == 1) return a.asDouble() < b.asDouble();
    if (ca == 2) return a.asText().toUtf8() < b.asText().toUtf8();
    if (ca == 3) return a.asBlob() < b.asBlob();
    return false;
}
}  // namespace

void EntryList::SortBySortColumn() {
    // The rows came in the order of the entry numbers: a stable sort keeps entries
    // of equal Sort value in that order. The Sort value is then dropped.
    std::stable_sort(rows_.begin(), rows_.end(), [](const std::vector<DbValue>& a, const std::vector<DbValue>& b) {
        return SortsBefore(a.back(), b.back());
    });
    for (std::vector<DbValue>& row : rows_) row.pop_back();
}

void EntryList::Release() {
    bound_ = false;
    rows_.clear();
    pos_ = -1;
}

void EntryList::ReleaseLater() {
    auto rows = std::make_shared<std::vector<std::vector<DbValue>>>(std::move(rows_));
    rows_.clear();
    Release();
    if (QCoreApplication* app = QCoreApplication::instance()) QTimer::singleShot(0, app, [rows] {});
}

void EntryList::MoveTo(int32_t pos) {
    if (rows_.empty()) {
        pos_ = 0;
        return;
    }
    pos_ = std::clamp(pos, 0, Count() - 1);
}

int32_t EntryList::NrAt(int32_t row) const {
    if (keyCol_ < 0 || row < 0 || row >= Count()) return -1;
    const DbValue& v = rows_[size_t(row)][size_t(keyCol_)];
    return v.isNumber() ? int32_t(v.asDouble()) : -1;
}

int32_t EntryList::RowOf(int32_t nr) const {
    // The rows the editor's steps ask for most come first: the current row, the next,
    // the one before and the last (a new entry); only then the whole list in turn.
    for (const int32_t r : {pos_, pos_ + 1, pos_ - 1, Count() - 1})
        if (r >= 0 && r < Count() && NrAt(r) == nr) return r;
    for (int32_t r = 0; r < Count(); ++r)
        if (NrAt(r) == nr) return r;
    return -1;
}

bool EntryList::FindNr(int32_t nr) {
    const int32_t r = RowOf(nr);
    MoveTo(r < 0 ? 0 : r);
    return r >= 0;
}

void EntryList::RemoveRow(int32_t row) {
    if (row < 0 || row >= Count()) return;
    rows_.erase(rows_.begin() + row);
    if (pos_ > row) --pos_;
    if (pos_ >= Count()) pos_ = std::max(0, Count() - 1);
}
