// The one place where the personal list reads the vocabulary file: the highest
// entry number of table Voc.
#include "vocdb/VocList.h"

#include "platform/RunTimeError.h"
#include "platform/db/DbRowView.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocListStore.h"

#include <algorithm>
#include <limits>

int32_t ReadMaxVocNr(DbDatabase& db) {
    try {
        // Asked after every change of the list and several times per lesson: the
        // connection keeps the statement prepared.
        DbCommand max = db.Prepare(QStringLiteral("SELECT MAX(Nr) FROM Voc"));
        const DbValue v = max.Run({}) ? max.Column(0) : DbValue();
        if (!v.isInteger()) return 0;
        const int64_t nr = v.asInteger();
        return nr < 0 || nr > std::numeric_limits<int32_t>::max() ? 0 : static_cast<int32_t>(nr);
    } catch (const RunTimeError&) {
        return 0;
    }
}

void LoadMaxVocNr(OpenVocFile& file) {
    file.MaxVocNr = file.Db.IsOpen() ? ReadMaxVocNr(file.Db) : 0;
    file.List.Grow(file.MaxVocNr);
}

bool ReadVocNumbers(DbDatabase& db, std::vector<int32_t>& numbers) {
    numbers.clear();
    if (!db.IsOpen()) return false;
    try {
        // One forward pass that keeps no row: the list of a large file is saved often.
        db.ScanRows(QStringLiteral("SELECT Nr FROM Voc ORDER BY Nr"), {}, [&](const DbRowView& row) {
            const DbValue v = row.Value(0);
            if (v.isInteger() && v.asInteger() >= 1 && v.asInteger() <= std::numeric_limits<int32_t>::max())
                numbers.push_back(static_cast<int32_t>(v.asInteger()));
        });
        return true;
    } catch (const RunTimeError&) {
        numbers.clear();
        return false;
    }
}

bool VocNumberProbe::AnyIn(int32_t first, int32_t last) {
    if (way_ == Way::Unknown) {
        way_ = Way::Read;
        try {
            const DbTableDef def = db_.TableDef(QStringLiteral("Voc"));
            const int key = def.FieldIndex(QStringLiteral("Nr"));
            if (key >= 0 && def.fields[size_t(key)].autoIncrement) way_ = Way::Seek;
        } catch (const RunTimeError&) {
            // Read as a whole below, where a failure counts every number as used.
        }
        if (way_ == Way::Read) known_ = ReadVocNumbers(db_, numbers_);
    }
    if (way_ == Way::Read) {
        if (!known_) return true;
        const auto it = std::lower_bound(numbers_.begin(), numbers_.end(), first);
        return it != numbers_.end() && *it <= last;
    }
    try {
        // A few pages of the table per range instead of a pass over all its rows.
        if (!seek_)
            seek_ = db_.Prepare(QStringLiteral("SELECT 1 FROM Voc WHERE Nr >= ? AND Nr <= ? LIMIT 1"));
        return seek_->Run({DbValue(int(first)), DbValue(int(last))});
    } catch (const RunTimeError&) {
        return true;
    }
}
