#include "editor/EntryList.h"

#include "core/text/LocText.h"
#include "editor/EditFailure.h"
#include "editor/EntryListQuery.h"
#include "platform/db/DbDatabase.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocSchema.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unordered_map>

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

void EntryList::Load(DbDatabase& db, const ListQuery& q) {
    Release();
    fields_ = q.fields;
    tables_ = q.tables;
    keyCol_ = -1;
    for (int i = 0; i < fields_.size(); ++i)
        if (keyCol_ < 0 && tables_[i] == kVocTable && fields_[i] == gKeyField) keyCol_ = i;
    std::vector<std::pair<int32_t, DbValue>> keys;
    try {
        db.ReadRows(q.keysSql, {}, [&keys, &q](const std::vector<DbValue>& row) {
            const int32_t nr = row[0].isNumber() ? int32_t(row[0].asDouble()) : -1;
            keys.emplace_back(nr, q.sortAfterRead && row.size() > 1 ? row[1] : DbValue());
        });
    } catch (...) {
        Release();
        throw;
    }
    // The numbers came in their order: a stable sort by the Sort value keeps entries
    // of equal Sort value in that order.
    if (q.sortAfterRead)
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return SortsBefore(a.second, b.second); });
    nrs_.reserve(keys.size());
    for (const auto& k : keys) nrs_.push_back(k.first);
    rows_.resize(nrs_.size());
    db_ = &db;
    blockSql_ = q.blockSql;
    bound_ = true;
    pos_ = 0;  // the first row, or past the end of an empty list
}

bool EntryList::NewestRows(DbDatabase& db, const ListQuery& q, int32_t nr,
                           std::vector<std::vector<DbValue>>& rows) const {
    rows.clear();
    if (!bound_ || keyCol_ < 0 || q.fields != fields_ || q.tables != tables_) return false;
    if (!nrs_.empty() && NrAt(Count() - 1) >= nr) return false;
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
    if (nrs_.empty()) return true;
    // The last listed row holds the highest Sort of the list; a row without one
    // there means none has one, and those come first.
    const DbValue last = sortOf(NrAt(Count() - 1));
    return last.isNull() || (last.isNumber() && last.asDouble() < mine.asDouble());
}


void EntryList::AppendRow(const std::vector<DbValue>& row) {
    const DbValue& key = keyCol_ >= 0 && size_t(keyCol_) < row.size() ? row[size_t(keyCol_)] : DbValue();
    nrs_.push_back(key.isNumber() ? int32_t(key.asDouble()) : -1);
    rows_.push_back(row);
}

std::vector<DbValue>& EntryList::Row(int32_t row) const {
    std::vector<DbValue>& r = rows_[size_t(row)];
    if (r.empty()) ReadBlock(row - row % ListQuery::kBlockRows);
    return r;
}

void EntryList::ReadBlock(int32_t first) const {
    const int32_t end = std::min(Count(), first + ListQuery::kBlockRows);
    std::vector<DbValue> params(size_t(ListQuery::kBlockRows));  // unused places stay NULL and match nothing
    for (int32_t r = first; r < end; ++r) params[size_t(r - first)] = DbValue(nrs_[size_t(r)]);
    // A row that is not found (the entry is gone) shows no values but its number.
    const size_t cols = size_t(std::max(1, ColumnCount()));
    for (int32_t r = first; r < end; ++r)
        if (rows_[size_t(r)].empty()) {
            rows_[size_t(r)].assign(cols, DbValue());
            if (keyCol_ >= 0) rows_[size_t(r)][size_t(keyCol_)] = DbValue(nrs_[size_t(r)]);
        }
    if (!db_ || blockSql_.isEmpty()) return;
    std::unordered_map<int32_t, std::vector<DbValue>> found;
    try {
        db_->ReadRows(blockSql_, params, [&](const std::vector<DbValue>& row) {
            const DbValue& key = keyCol_ >= 0 ? row[size_t(keyCol_)] : DbValue();
            if (key.isNumber()) found.emplace(int32_t(key.asDouble()), row);
        });
    } catch (...) {
        if (!readFailed_) {
            readFailed_ = true;
            ReportCaught(QStringLiteral("EntryList.ReadBlock"), LocText(QStringLiteral("Fehler beim Datenzugriff")));
        }
        return;
    }
    for (int32_t r = first; r < end; ++r) {
        const auto it = found.find(nrs_[size_t(r)]);
        if (it != found.end() && it->second.size() == cols) rows_[size_t(r)] = it->second;
    }
}

void EntryList::Release() {
    bound_ = false;
    rows_.clear();
    nrs_.clear();
    db_ = nullptr;
    readFailed_ = false;
    pos_ = -1;
}

void EntryList::ReleaseLater() {
    auto rows = std::make_shared<std::vector<std::vector<DbValue>>>(std::move(rows_));
    rows_.clear();
    Release();
    if (QCoreApplication* app = QCoreApplication::instance()) QTimer::singleShot(0, app, [rows] {});
}

void EntryList::MoveTo(int32_t pos) {
    if (nrs_.empty()) {
        pos_ = 0;
        return;
    }
    pos_ = std::clamp(pos, 0, Count() - 1);
}

int32_t EntryList::NrAt(int32_t row) const {
    if (keyCol_ < 0 || row < 0 || row >= Count()) return -1;
    return nrs_[size_t(row)];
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
    nrs_.erase(nrs_.begin() + row);
    if (pos_ > row) --pos_;
    if (pos_ >= Count()) pos_ = std::max(0, Count() - 1);
}
