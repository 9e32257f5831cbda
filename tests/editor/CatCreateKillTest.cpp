// Categories made in a loop and killed at random moments: the file always passes the
// engine's integrity check, and every list table made has its column in Voc with
// its kind, and every such column its list table.
#include "EditorFileFixture.h"
#include "IntegrityCheck.h"

#include "platform/db/DbEngine.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"
#include "support/KillChild.h"

#include <random>
#include <unistd.h>

class CatCreateKill : public EditorFileFixture {};

TEST_F(CatCreateKill, KilledCreationsLeaveNoTableWithoutItsColumn) {
    const QString path = CurrentVocFile().Db.Name();
    const QStringList before = CurrentVocFile().Db.TableNames();
    CloseVocDB(true, CurrentVocFile());
    std::mt19937 gen(11);
    const int16_t kinds[] = {kKindLink, kKindNumber, kKindRange, kKindKeyword};
    int made = 0;
    for (int round = 0; round < 30; ++round) {
        // The child says through the pipe when its first list is made, so even a slow
        // build (sanitizers, a busy machine) is killed while creating, not while opening.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        RunChildKilledAfter(
            [&] {
                ::close(ready[0]);
                file_.Db = DbOpenDatabase(path, true, false);
                for (int k = 0;; ++k) {
                    const QString name = QStringLiteral("K%1x%2").arg(round).arg(k);
                    NewTable(CurrentVocFile(), name, kinds[k % 4], 0, 1, false);
                    if (k == 0) {
                        const char one = 1;
                        (void)!::write(ready[1], &one, 1);
                        ::close(ready[1]);
                    }
                }
            },
            useconds_t(gen() % 200000),
            [&] {
                ::close(ready[1]);
                char got = 0;
                (void)!::read(ready[0], &got, 1);  // end of file when the child died first
                ::close(ready[0]);
                return true;
            });
        ASSERT_EQ(IntegrityCheck(path), "ok") << "round " << round;
        DbDatabase db = DbOpenDatabase(path, false, true);
        const QStringList columns = db.FieldNames(kVocTable);
        for (const QString& t : db.TableNames()) {
            if (before.contains(t)) continue;
            ++made;
            const QString column = columns.contains(t + kLinkSuffix) ? t + kLinkSuffix : t;
            ASSERT_TRUE(columns.contains(column)) << t.toStdString() << " in round " << round;
            const int16_t kind = GetFieldType(db, column);
            EXPECT_TRUE(kind >= kKindLink && kind <= kKindKeyword) << t.toStdString();
        }
        for (const QString& c : columns) {
            const int16_t kind = GetFieldType(db, c);
            if (kind < kKindLink || kind > kKindKeyword) continue;
            EXPECT_TRUE(db.TableExists(kind == kKindLink ? StripLinkSuffix(c) : c)) << c.toStdString();
        }
        db.Close();
    }
    EXPECT_GT(made, 0);
}
