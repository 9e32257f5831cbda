#include "selection/VocWalk.h"

#include "core/settings/OptTable.h"
#include "core/text/Random.h"
#include "core/text/ValueHelpers.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbRowView.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <algorithm>

std::vector<int32_t> ShuffledVocNos(DbDatabase& db) {
    // A list cut short would leave entries out unseen: a failure reaches the caller,
    // who reports it, and no list is handed on.
    std::vector<int32_t> nos(1);
    DbRecordset rs = db.OpenTable(kVocTable);
    rs.SetIndex(QString());  // the table's stored order
    const int key = rs.FieldIndex(gKeyField);
    while (!rs.Eof()) {
        nos.push_back(NullToLong(rs.Value(key)));
        rs.MoveNext();
    }
    rs.Close();
    const int32_t n = int32_t(nos.size()) - 1;
    for (int32_t i = 1; i <= n; ++i) {
        // The draw depends on the position alone, so the order is the same in every build.
        const int32_t j = std::clamp(int32_t(double(RndOf(uint64_t(i))) * n) + 1, 1, n);
        std::swap(nos[size_t(i)], nos[size_t(j)]);
    }
    return nos;
}

namespace {

// Only the key and the fields asked for are read.
QString SelectText(const std::array<QString, 3>& fields, const QString& order) {
    QString sql = "SELECT " + DbQuoteName(gKeyField);
    for (const QString& f : fields)
        if (!f.isEmpty()) sql += ", " + DbQuoteName(f);
    return sql + " FROM " + DbQuoteName(kVocTable) + " ORDER BY " + order;
}

// Fills row from the columns of one result row; row is reused from row to row, so
// its values are written in place rather than built anew.
void FillRow(const DbRowView& values, const std::array<QString, 3>& fields, VocWalkRow& row) {
    row.Nr = NullToLong(values.Value(0));
    int column = 1;
    for (size_t k = 0; k < 3; ++k)
        if (!fields[k].isEmpty()) row.Values[k] = values.Value(column++);
}

}  // namespace

void WalkVocEntries(DbDatabase& db, const OptTable& fileOpts, const std::array<QString, 3>& fields,
                    const std::function<void(const VocWalkRow&)>& visit) {
    const int16_t order = fileOpts.Int(Opt_FilterSort);
    if (order == 2) {
        const std::vector<int32_t> shuffled = ShuffledVocNos(db);
        if (shuffled.size() > 1) {
            // All rows in key order, then visited in the shuffled order; numbers no
            // longer found are skipped.
            std::vector<VocWalkRow> rows;
            db.ScanRows(SelectText(fields, DbQuoteName(gKeyField)), {},
                        [&](const DbRowView& values) { FillRow(values, fields, rows.emplace_back()); });
            auto byNr = [](const VocWalkRow& r, int32_t nr) { return r.Nr < nr; };
            for (size_t i = 1; i < shuffled.size(); ++i) {
                const int32_t nr = shuffled[i];
                const auto it = std::lower_bound(rows.begin(), rows.end(), nr, byNr);
                if (it != rows.end() && it->Nr == nr) visit(*it);
            }
            return;
        }
    }
    const QString by =
        order == 1 ? DbQuoteName(QStringLiteral("Sort")) + ", " + DbQuoteName(gKeyField) : DbQuoteName(gKeyField);
    VocWalkRow row;
    db.ScanRows(SelectText(fields, by), {}, [&](const DbRowView& values) {
        FillRow(values, fields, row);
        visit(row);
    });
}
