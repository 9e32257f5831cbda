// Saving entries in a loop and killed at random moments: the file always passes the
// engine's integrity check and every entry holds its old or its new text.
#include "EditorFileFixture.h"
#include "IntegrityCheck.h"

#include "editor/EntryRecords.h"
#include "platform/db/DbEngine.h"
#include "support/KillChild.h"

#include <random>

class EntrySaveKill : public EditorFileFixture {};

TEST_F(EntrySaveKill, KilledSavesLeaveOldOrNewEntries) {
    constexpr int kEntries = 20;
    std::vector<int32_t> nrs;
    for (int i = 0; i < kEntries; ++i) nrs.push_back(Add(QStringLiteral("old"), QStringLiteral("old")));
    const QString path = CurrentVocFile().Db.Name();
    CloseVocDB(true, CurrentVocFile());
    std::mt19937 gen(7);
    for (int round = 0; round < 100; ++round) {
        RunChildKilledAfter(
            [&] {
                DbDatabase db = DbOpenDatabase(path, true, false);
                for (int k = 0;; ++k) {
                    EntrySave s;
                    s.nr = nrs[size_t(k % kEntries)];
                    s.hasPart[0] = s.hasPart[1] = true;
                    // Both parts of an entry change together: new texts of one save.
                    s.part[0] = s.part[1] = QStringLiteral("new %1 ").arg(k) + QString(200 + k % 50, 'x');
                    SaveEntry(db, CurrentVocFile().Opts(), s);
                }
            },
            useconds_t(2000 + gen() % 20000));
        ASSERT_EQ(IntegrityCheck(path), "ok") << "round " << round;
        DbDatabase db = DbOpenDatabase(path, false, true);
        db.ReadRows(QStringLiteral("SELECT \"L1\", \"L2\" FROM \"Voc\""), {}, [&](const std::vector<DbValue>& row) {
            const QString a = row[0].asText(), b = row[1].asText();
            EXPECT_TRUE(a == QStringLiteral("old") || a.startsWith(QStringLiteral("new "))) << "round " << round;
            EXPECT_EQ(a, b) << "round " << round;  // never half of a save
        });
        db.Close();
    }
}
