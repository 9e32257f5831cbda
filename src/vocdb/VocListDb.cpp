// The one place where the personal list reads the vocabulary file: the highest
// entry number of table Voc.
#include "vocdb/VocList.h"

#include "platform/RunTimeError.h"
#include "platform/db/DbRowView.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocListStore.h"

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
    GrowVocList(file.MaxVocNr);
}

bool ReadVocNumbers(std::vector<int32_t>& numbers) {
    numbers.clear();
    if (!CurrentVocFile().Db.IsOpen()) return false;
    try {
        // One forward pass that keeps no row: the list of a large file is saved often.
        CurrentVocFile().Db.ScanRows(QStringLiteral("SELECT Nr FROM Voc ORDER BY Nr"), {}, [&](const DbRowView& row) {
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
