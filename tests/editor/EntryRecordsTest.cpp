#include "EditorFileFixture.h"

#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "editor/EntryRecords.h"
#include "editor/EntryText.h"
#include "selection/frmFilter.h"
#include "selection/FilterColumnSync.h"
#include "support/TestSession.h"
#include "vocdb/VocList.h"

class EntryRecordsTest : public EditorFileFixture {
protected:
    static QString Part(const QString& words) {
        return QStringLiteral("<ent>\r\n <lin><wrd>") + words + QStringLiteral("</wrd></lin>\r\n</ent>");
    }
};

TEST_F(EntryRecordsTest, NewEntryEarnsEnteredAndPointsLaterChangesLess) {
    const int32_t n = AppendEmptyEntry(CurrentVocFile().Db, CurrentVocFile().Opts());
    ASSERT_GT(n, 0);
    EXPECT_EQ(Cell(n, "Sort").asDouble(), n);
    EXPECT_EQ(Cell(n, "Filter").asDouble(), 1);
    EntrySave s;
    s.nr = n;
    s.hasPart[0] = s.hasPart[1] = true;
    s.part[0] = Part(QString(100, 'a'));
    s.part[1] = Part(QString());
    s.countStats = true;
    s.countsAsNew = true;
    SaveOutcome out = SaveEntry(CurrentVocFile().Db, CurrentVocFile().Opts(), s);
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(out.entered, 1);
    EXPECT_EQ(out.points, 30);
    EXPECT_EQ(Cell(n, "L1").asText(), s.part[0]);
    // A later change of 3 characters earns one point, of 2 none.
    s.countsAsNew = false;
    s.part[0] = Part(QString(103, 'a'));
    EXPECT_EQ(SaveEntry(CurrentVocFile().Db, CurrentVocFile().Opts(), s).points, 1);
    s.part[0] = Part(QString(105, 'a'));
    out = SaveEntry(CurrentVocFile().Db, CurrentVocFile().Opts(), s);
    EXPECT_TRUE(out.counted);
    EXPECT_EQ(out.points, 0);
    // Saving the same text again writes nothing and counts nothing.
    out = SaveEntry(CurrentVocFile().Db, CurrentVocFile().Opts(), s);
    EXPECT_FALSE(out.changed);
    EXPECT_FALSE(out.wrote);
    EXPECT_FALSE(out.counted);
}

TEST_F(EntryRecordsTest, ApplyingAnOutcomeCountsTheSessionOnce) {
    Session session;
    session.User.Sessions = 4;
    session.StartCount = 4;
    SaveOutcome out;
    out.counted = true;
    out.entered = 1;
    out.points = 30;
    ApplySaveOutcome(session, CurrentVocFile().Opts(), out);
    ApplySaveOutcome(session, CurrentVocFile().Opts(), out);
    EXPECT_EQ(session.User.EnteredCount, 2);
    EXPECT_EQ(session.User.EntryBonus, 60);
    EXPECT_EQ(session.User.Sessions, 5);
}

TEST_F(EntryRecordsTest, ShowingWritesOnlyMissingDateAndSort) {
    const int32_t n = Add(QStringLiteral("amicus"), QStringLiteral("Freund"));
    EXPECT_TRUE(FixEntryStamps(CurrentVocFile().Db, n));
    EXPECT_EQ(Cell(n, "Sort").asDouble(), n);
    EXPECT_EQ(Cell(n, "Filter").asDouble(), 1);
    EXPECT_FALSE(Cell(n, "Edited").isNull());
    EXPECT_EQ(Cell(n, "L1").asText(), QStringLiteral("amicus"));  // the text is left alone
    EXPECT_FALSE(FixEntryStamps(CurrentVocFile().Db, n));
    EXPECT_FALSE(FixEntryStamps(CurrentVocFile().Db, n + 100));  // no such entry
}

TEST_F(EntryRecordsTest, MissingEntryIsNotSaved) {
    EntrySave s;
    s.nr = 999;
    s.hasPart[0] = true;
    s.part[0] = QStringLiteral("x");
    const SaveOutcome out = SaveEntry(CurrentVocFile().Db, CurrentVocFile().Opts(), s);
    EXPECT_FALSE(out.found);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Voc\""), 0);
    EntryRecord rec;
    EXPECT_FALSE(ReadEntry(CurrentVocFile().Db, CurrentVocFile().Opts(), 999, rec));
}

TEST_F(EntryRecordsTest, ClosingRemovesEmptyEntriesAtTheEndOnly) {
    const QString empty = QStringLiteral("<ent>\r\n <lin><wrd> </wrd></lin>\r\n</ent>");
    const int32_t a = Add(empty, empty);  // an empty entry in the middle stays
    const int32_t b = Add(QStringLiteral("x"), QString());
    const int32_t c = Add(empty, QString());
    const int32_t d = Add(QString(), empty);
    EXPECT_EQ(RemoveEmptyTrailing(CurrentVocFile().Db, CurrentVocFile().Opts()), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Voc\""), 2);
    EXPECT_FALSE(Cell(a, "Nr").isNull());
    EXPECT_FALSE(Cell(b, "Nr").isNull());
    EXPECT_TRUE(Cell(c, "Nr").isNull());
    EXPECT_TRUE(Cell(d, "Nr").isNull());
    // The last remaining entry is never removed.
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM \"Voc\" WHERE \"Nr\" = ?"), {DbValue(b)});
    EXPECT_EQ(RemoveEmptyTrailing(CurrentVocFile().Db, CurrentVocFile().Opts()), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Voc\""), 1);
}

TEST_F(EntryRecordsTest, CategoryValueAloneStampsDateButEarnsNothing) {
    NewTable(CurrentVocFile(), QStringLiteral("Seite"), kKindNumber, 0, 1, false);
    const int32_t n = Add(QStringLiteral("a"), QStringLiteral("b"));
    EntrySave s;
    s.nr = n;
    s.countStats = true;
    s.cats.push_back({QStringLiteral("Seite"), kKindNumber, DbValue(QStringLiteral("12"))});
    const SaveOutcome out = SaveEntry(CurrentVocFile().Db, CurrentVocFile().Opts(), s);
    EXPECT_TRUE(out.changed);
    EXPECT_FALSE(out.counted);
    EXPECT_EQ(Cell(n, "Seite").asDouble(), 12.0);
    EXPECT_FALSE(Cell(n, "Edited").isNull());
}

TEST_F(EntryRecordsTest, SelectionForTheEditorBringsFilterInLineWithTheFlags) {
    const int32_t a = Add(QStringLiteral("a"), QStringLiteral("b"));
    const int32_t b = Add(QStringLiteral("c"), QStringLiteral("d"));
    file_.List.Grow(b);
    file_.List.SetSel(a, 1);
    file_.List.SetSel(b, 0);
    CurrentVocFile().Db.Execute(QStringLiteral("UPDATE \"Voc\" SET \"Filter\" = 1"));
    SyncVocFilterColumn(CurrentVocFile());
    EXPECT_EQ(Cell(a, "Filter").asDouble(), 1);
    EXPECT_EQ(Cell(b, "Filter").asDouble(), 0);
}
