#include "editor/CatLoad.h"

#include "platform/RunTimeError.h"
#include "core/files/PathHelpers.h"
#include "core/text/TextHelpers.h"
#include "core/text/ValueHelpers.h"
#include "editor/CatChoice.h"
#include "editor/CatRows.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbRowView.h"
#include "vocdb/FieldNames.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/SortEngine.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace {

// The list table's name exactly as the file spells it, checked; "" when the file
// has no such table.
QString CheckedTable(const DbDatabase& db, const QString& name) {
    if (!DbIsValidName(name) || !db.TableExists(name)) return QString();
    return name;
}

// Texts compared by their Windows-1252 codes, as the file's texts are held.
int CompareCodes(const QString& a, const QString& b) {
    const int n = int(std::min(a.size(), b.size()));
    for (int i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        const int ca = AscFirst(a.mid(i, 1)), cb = AscFirst(b.mid(i, 1));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

QString ValueColumn(const CatRowList& rows) { return rows.kind == kKindLink ? GetLinkFieldName(rows.name) : rows.name; }

}  // namespace

std::vector<OfferedCategory> ListCatCategories(const DbDatabase& db) {
    std::vector<OfferedCategory> out;
    for (const QString& field : db.FieldNames(kVocTable)) {
        const int16_t kind = GetFieldType(db, field);
        if (kind < kKindLink || kind > kKindKeyword) continue;
        const QString name = kind == kKindLink ? field.left(field.size() - 3) : field;
        out.push_back({name, kind});
    }
    return out;
}

bool LoadCatTable(DbDatabase& db, CatRowList& rows, const QString& name, int16_t kind) {
    rows.Reset();
    rows.name = name;
    rows.kind = kind;
    try {
        const QString table = CheckedTable(db, name);
        if (table.isEmpty()) return false;
        QString cols = DbQuoteName(GetIdFieldName(table)) + ", " + DbQuoteName(table);
        if (kind == kKindNumber || kind == kKindRange) cols += QStringLiteral(", \"Min\", \"Max\"");
        else if (kind == kKindKeyword) cols += QStringLiteral(", \"Alias\"");
        std::vector<int32_t> olds(1, 0);
        std::vector<CatRow> loaded(1);
        int32_t highest = 0;
        db.ScanRows(
            "SELECT " + cols + " FROM " + DbQuoteName(table) + " ORDER BY " + DbQuoteName(table, GetIdFieldName(table)),
            {}, [&](const DbRowView& r) {
                const int32_t nr = NullToLong(r.Value(0));
                highest = std::max(highest, nr);
                CatRow row;
                row.Text = NullToStr(r.Value(1));
                if (kind == kKindNumber) {
                    row.Min = NullToSng(r.Value(2));
                    row.Max = NullToSng(r.Value(3));
                } else if (kind == kKindRange) {
                    row.MinText = NullToStr(r.Value(2));
                    row.MaxText = NullToStr(r.Value(3));
                } else if (kind == kKindKeyword) {
                    row.Alias = NullToStr(r.Value(2));
                }
                olds.push_back(nr);
                loaded.push_back(std::move(row));
            });
        loaded.push_back(CatRow());  // the new-row line
        olds.push_back(0);
        if (kind == kKindLink) {
            // Entries per link value, kept only for the numbers that occur: a
            // crafted table with a huge Nr costs nothing.
            std::unordered_map<int32_t, int32_t> counter;
            const QString link = GetLinkFieldName(name);
            if (!DbIsValidName(link)) return false;
            db.ScanRows("SELECT " + DbQuoteName(link) + " FROM " + DbQuoteName(kVocTable), {}, [&](const DbRowView& r) {
                int32_t v = NullToLong(r.Value(0));
                if (v > highest || v < 0) v = 0;
                ++counter[v];
            });
            for (size_t j = 1; j < loaded.size(); ++j) {
                auto it = counter.find(olds[j]);
                const int32_t n = it == counter.end() ? 0 : it->second;
                loaded[j].Refs = RefListText({{olds[j], n}});
                loaded[j].Count = n;
                if (it != counter.end()) it->second = 0;
            }
        }
        rows.rows = std::move(loaded);
        rows.last = int32_t(rows.rows.size()) - 1;
        rows.highest = highest;
        rows.changed = false;
        if (kind != kKindLink) return CountCatValues(db, rows);
        return true;
    } catch (...) {
        // A half-loaded list is never shown: only the new-row line stays.
        rows.Reset();
        rows.name = name;
        rows.kind = kind;
        return false;
    }
}

bool CountCatValues(DbDatabase& db, CatRowList& rows) {
    const int16_t kind = rows.kind;
    if (kind == kKindLink) return true;
    std::vector<int32_t> counts(size_t(rows.last) + 1, 0);
    try {
        const QString column = ValueColumn(rows);
        if (!DbIsValidName(column)) return false;
        db.ScanRows("SELECT " + DbQuoteName(column) + " FROM " + DbQuoteName(kVocTable), {}, [&](const DbRowView& r) {
            const DbValue v = r.Value(0);
            if (kind == kKindNumber) {
                const float x = NullToSng(v);
                for (int32_t i = 1; i < rows.last; ++i) {
                    const CatRow& row = rows.rows[size_t(i)];
                    if (row.Min <= x && x <= row.Max) ++counts[size_t(i)];
                }
            } else {
                const QString s = NullToStr(v);
                for (int32_t i = 1; i < rows.last; ++i) {
                    const CatRow& row = rows.rows[size_t(i)];
                    if (kind == kKindRange) {
                        if (CompareCodes(row.MinText, s) <= 0 && CompareCodes(s, row.MaxText) <= 0) ++counts[size_t(i)];
                    } else if (row.Alias.isEmpty() ? !s.isEmpty() : s.contains(row.Alias, Qt::CaseSensitive)) {
                        ++counts[size_t(i)];
                    }
                }
            }
        });
    } catch (...) {
        return false;  // only read: the counts stay unknown, and nothing is written
    }
    for (int32_t i = 1; i < rows.last; ++i) rows.rows[size_t(i)].Count = counts[size_t(i)];
    rows.countsStale = false;
    return true;
}

namespace {

// Makes sure the file's database is open for writing; false when it cannot be (OpenVocDB has
// told the user why).
bool OpenForWriting(OpenVocFile& file, Selection& sel) {
    if (file.Db.IsOpen() && !file.Db.ReadOnly()) return true;
    CloseVocDB(false, file);
    file.Result = OpenVocDB(file, JoinPath(file.File.Folder, file.File.Name + ".vt2"), true, sel);
    if (file.Result >= -3 && file.Result <= -1) return false;
    file.Mode = 2;
    return true;
}

// Kind 11: gives every entry of Voc the new number of the row whose reference
// list claims it; entries of one old number in the order of the selection list.
void RenumberLinks(DbDatabase& db, const Selection& sel, const CatRowList& rows,
                   std::unordered_map<int32_t, std::deque<RefPair>>& out) {
    const QString link = GetLinkFieldName(rows.name);
    DbCheckName(link);
    const QString key = GetIdFieldName(kVocTable);
    std::unordered_map<int32_t, DbValue> links;
    db.ScanRows(
        "SELECT " + DbQuoteName(key) + ", " + DbQuoteName(link) + " FROM " + DbQuoteName(kVocTable), {},
        [&](const DbRowView& r) { links.emplace(NullToLong(r.Value(0)), r.Value(1)); });
    // One statement for every changed link, prepared once.
    DbCommand update = db.Prepare("UPDATE " + DbQuoteName(kVocTable) + " SET " + DbQuoteName(link) + " = ? WHERE " +
                                  DbQuoteName(key) + " = ?");
    auto visit = [&](int32_t nr) {
        auto it = links.find(nr);
        if (it == links.end()) return;
        int32_t old = NullToLong(it->second);
        // A link that names no number of the table belongs with the "*" line, so it
        // can never come to name one of the rebuilt rows by chance.
        if (old < 0 || old > rows.highest) old = 0;
        int32_t to = 0;
        auto o = out.find(old);
        if (o != out.end()) {
            std::deque<RefPair>& q = o->second;
            while (!q.empty() && q.front().Count <= 0) q.pop_front();
            if (!q.empty()) {
                to = q.front().Old;
                if (--q.front().Count <= 0) q.pop_front();
            }
        }
        const DbValue cur = it->second;
        if (!(cur.isNumber() && cur.asDouble() == to)) update.Run({DbValue(to), DbValue(nr)});
        links.erase(it);
    };
    for (int32_t i = 1; i <= sel.count; ++i) visit(sel.list[i]);
    // Entries the sort left out (it ends quietly on a failure) in number order.
    std::vector<int32_t> rest;
    for (const auto& [nr, v] : links) rest.push_back(nr);
    std::sort(rest.begin(), rest.end());
    for (int32_t nr : rest) visit(nr);
}

void RebuildListTable(DbDatabase& db, const CatRowList& rows) {
    const QString& name = rows.name;
    DbCheckName(name);
    if (db.TableExists(name)) db.DeleteTable(name);
    if (NewListTable(db, name, rows.kind)) RaiseError(errDbInvalidName, name);
    QString cols = DbQuoteName(GetIdFieldName(name)) + ", " + DbQuoteName(name);
    QString marks = QStringLiteral("?, ?");
    if (rows.kind == kKindNumber || rows.kind == kKindRange) {
        cols += QStringLiteral(", \"Min\", \"Max\"");
        marks += QStringLiteral(", ?, ?");
    } else if (rows.kind == kKindKeyword) {
        cols += QStringLiteral(", \"Alias\"");
        marks += QStringLiteral(", ?");
    }
    const QString sql = "INSERT INTO " + DbQuoteName(name) + " (" + cols + ") VALUES (" + marks + ")";
    auto orQ = [](const QString& s) { return s.isEmpty() ? QStringLiteral("?") : s; };
    for (int32_t i = 1; i < rows.last; ++i) {
        const CatRow& r = rows.rows[size_t(i)];
        std::vector<DbValue> v{DbValue(i), DbValue(orQ(r.Text))};
        if (rows.kind == kKindNumber) {
            v.emplace_back(double(r.Min));
            v.emplace_back(double(r.Max));
        } else if (rows.kind == kKindRange) {
            v.emplace_back(orQ(r.MinText));
            v.emplace_back(orQ(r.MaxText));
        } else if (rows.kind == kKindKeyword) {
            v.emplace_back(orQ(r.Alias));
        }
        db.Execute(sql, v);
    }
}

}  // namespace

bool ApplyCatChanges(OpenVocFile& file, Selection& sel, const CatRowList& rows, const QString& sortStr) {
    std::unordered_map<int32_t, std::deque<RefPair>> out;
    if (rows.kind == kKindLink) {
        for (int32_t i = 1; i < rows.last; ++i) {
            for (const RefPair& p : ParseRefList(rows.rows[size_t(i)].Refs)) {
                if (p.Old > rows.highest || p.Old < 0) return false;  // before the file is touched
                out[p.Old].push_back({i, p.Count});
            }
        }
    }
    try {
        if (!OpenForWriting(file, sel)) return false;
        if (rows.kind == kKindLink) SortSelection(file, sel, true, sortStr);
        file.Db.BeginTrans();
        try {
            if (rows.kind == kKindLink) RenumberLinks(file.Db, sel, rows, out);
            RebuildListTable(file.Db, rows);
            file.Db.CommitTrans();
        } catch (...) {
            file.Db.Rollback();
            throw;
        }
        return true;
    } catch (...) {
        return false;  // rolled back: the caller tells the learner, and the rows stay in the window
    }
}
