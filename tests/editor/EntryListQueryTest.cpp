#include "EditorFileFixture.h"

#include "core/settings/Session.h"
#include "editor/EntryList.h"
#include "editor/EntryListQuery.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"

class EntryListQueryTest : public EditorFileFixture {};

TEST_F(EntryListQueryTest, QueryFromPlaceholdersFilterAndOrder) {
    ListQueryInput in;
    in.viewCols = QStringLiteral("{Voc.[Nr]}{Voc.[1]}{Voc.[2]}");
    in.filterOn = true;
    ListQuery q = BuildListQuery(CurrentVocFile().Db, CurrentVocFile().Opts(), in);
    EXPECT_EQ(q.sql, QStringLiteral("SELECT \"Voc\".\"Nr\", \"Voc\".\"L1\", \"Voc\".\"L2\" FROM \"Voc\" WHERE "
                                    "\"Voc\".\"Filter\" > 0 ORDER BY \"Voc\".\"Nr\""));
    EXPECT_FALSE(q.keyColAdded);

    in.viewCols = QStringLiteral("{Voc.[1]}");
    in.filterOn = false;
    in.sortSet = true;
    q = BuildListQuery(CurrentVocFile().Db, CurrentVocFile().Opts(), in);
    EXPECT_EQ(q.sql, QStringLiteral("SELECT \"Voc\".\"L1\", \"Voc\".\"Nr\" FROM \"Voc\" ORDER BY \"Voc\".\"Sort\""));
    EXPECT_TRUE(q.keyColAdded);

    // Nothing chosen: every column of Voc, the key among them.
    in.viewCols.clear();
    q = BuildListQuery(CurrentVocFile().Db, CurrentVocFile().Opts(), in);
    EXPECT_FALSE(q.keyColAdded);
    EXPECT_TRUE(q.fields.contains(QStringLiteral("Edited")));
}

TEST_F(EntryListQueryTest, HostilePlaceholdersNeverReachTheStatement) {
    ListQueryInput in;
    in.viewCols = QStringLiteral(
        "{Voc.[L1]\"; DROP TABLE Voc; --]}{x\".[y]}{Voc.[Nr]) FROM Style; --]}"
        "{Style.[Nr]}{Voc.[L2]}{Voc.[nosuch]}");
    const ListQuery q = BuildListQuery(CurrentVocFile().Db, CurrentVocFile().Opts(), in);
    EXPECT_EQ(q.sql, QStringLiteral("SELECT \"Voc\".\"L2\", \"Voc\".\"Nr\" FROM \"Voc\" ORDER BY \"Voc\".\"Nr\""));
    EntryList list;
    AddEntries(3);
    list.Load(CurrentVocFile().Db, q);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(CurrentVocFile().Db.TableExists(QStringLiteral("Voc")));
}

TEST_F(EntryListQueryTest, ListCategoryJoinsFromTheSchema) {
    NewTable(CurrentVocFile(), QStringLiteral("Kapitel"), kKindLink, 1, 2, false);
    CurrentVocFile().Opts().SetStr(Opt_FromText, QStringLiteral("Voc; DELETE FROM Voc"));  // never read
    ListQueryInput in;
    in.viewCols = QStringLiteral("{Voc.[Nr]}{Kapitel.[Kapitel]}{Voc.[Kapitel_Nr]}");
    const ListQuery q = BuildListQuery(CurrentVocFile().Db, CurrentVocFile().Opts(), in);
    EXPECT_EQ(q.sql,
              QStringLiteral("SELECT \"Voc\".\"Nr\", \"Kapitel\".\"Kapitel\", \"Voc\".\"Kapitel_Nr\" FROM \"Voc\" "
                             "LEFT JOIN \"Kapitel\" ON \"Voc\".\"Kapitel_Nr\" = \"Kapitel\".\"Nr\" ORDER BY "
                             "\"Voc\".\"Nr\""));
    AddEntries(2);
    EntryList list;
    list.Load(CurrentVocFile().Db, q);
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(EntryListQueryTest, PersonalColumnsOnlyWithUserData) {
    ListQueryInput in;
    in.viewCols = QStringLiteral("{Voc.[Nr]}");
    in.userBook = true;
    const ListQuery q = BuildListQuery(CurrentVocFile().Db, CurrentVocFile().Opts(), in);
    EXPECT_TRUE(q.sql.contains(QStringLiteral("LEFT JOIN \"User_Data\"")));
    CurrentSession().Opts.SetBool(Opt_FiDBBook, true);
    file_.UserDataReady = false;
    EXPECT_FALSE(
        BuildListQueryFromOptions(CurrentVocFile(), CurrentSession().Opts).sql.contains(QStringLiteral("User_Data")));
}

TEST(EntryListBar, MapsPositionsOntoTheBar) {
    struct Case {
        int32_t count, value, pos;
    } toPos[] = {{50000, 16000, 25000}, {50000, 32000, 49999}, {1, 0, 0}, {10, 9, 9}, {10, 20, 9}, {0, 0, -1}};
    for (const Case& c : toPos) EXPECT_EQ(BarToPos(c.value, c.count), c.pos) << c.count << " " << c.value;
    EXPECT_EQ(PosToBar(49999, 50000), 31999);
    EXPECT_EQ(PosToBar(5, 10), 5);
    EXPECT_EQ(PosBarMax(50000), 32000);
    EXPECT_EQ(PosBarMax(1), 0);
    EXPECT_EQ(PosBarMax(32000), 31999);
    EXPECT_EQ(NumPosText(17, 4), QStringLiteral("Nr 17  /  Pos 5"));
    EXPECT_EQ(NumPosText(-1, -1), QStringLiteral("Pos 0"));
}

TEST(EntryListMoves, PositionsLikeADataControl) {
    EntryList list;
    EXPECT_TRUE(list.Bof());
    EXPECT_TRUE(list.Eof());
    EXPECT_EQ(list.CurNr(), -1);
}

// In the order of column Sort the list reads the rows by number and sorts them
// itself: the order is the engine's (no value first, then by value; equal values in
// the order of their numbers), the filter holds, and the Sort value stays out of
// the list's columns.
TEST_F(EntryListQueryTest, TheListSortsItselfAsTheEngineWould) {
    const struct {
        DbValue sort;
        int filter;
    } rows[] = {{DbValue(5.5), 1}, {DbValue(), 1},           {DbValue(-2), 1}, {DbValue(5.5), 1},  {DbValue(3), 0},
                {DbValue(1e9), 1}, {DbValue(int64_t(0)), 1}, {DbValue(), 1},   {DbValue(2.25), 1}, {DbValue(-2), 1}};
    for (const auto& r : rows) {
        const int32_t nr = Add(QStringLiteral("a"), QStringLiteral("b"));
        CurrentVocFile().Db.Execute(QStringLiteral("UPDATE \"Voc\" SET \"Sort\" = ?, \"Filter\" = ? WHERE \"Nr\" = ?"),
                                    {r.sort, DbValue(r.filter), DbValue(nr)});
    }
    for (const bool filterOn : {false, true}) {
        ListQueryInput in;
        in.viewCols = QStringLiteral("{Voc.[1]}{Voc.[Nr]}");
        in.filterOn = filterOn;
        in.sortSet = true;
        const ListQuery q = BuildListQuery(CurrentVocFile().Db, CurrentVocFile().Opts(), in);
        ASSERT_TRUE(q.sortAfterRead);
        EntryList list;
        list.Load(CurrentVocFile().Db, q);
        QList<int32_t> expected;
        CurrentVocFile().Db.ReadRows(QStringLiteral("SELECT \"Nr\" FROM \"Voc\"") +
                                         (filterOn ? " WHERE \"Filter\" > 0" : "") + " ORDER BY \"Sort\", \"Nr\"",
                                     {}, [&](const std::vector<DbValue>& r) { expected << int32_t(r[0].asDouble()); });
        QList<int32_t> got;
        for (int32_t i = 0; i < list.Count(); ++i) got << list.NrAt(i);
        EXPECT_EQ(got, expected) << "filter " << filterOn;
        EXPECT_EQ(list.ColumnCount(), 2);
        ASSERT_GT(list.Count(), 0);
        EXPECT_EQ(list.Value(0, 0).asText(), "a");
        EXPECT_EQ(int(list.Fields().size()), 2);
    }
}

// The list reads a row's columns only when asked, a block of rows at a time: over
// more rows than two blocks, in the order of column Sort (reversed against the
// numbers) and with the filter on, each row shows its own entry's texts, whichever
// row is asked first; a value set, a row removed and a row appended keep to their
// rows, and a row whose entry is gone shows its number and no texts.
TEST_F(EntryListQueryTest, RowsReadWhenShownKeepToTheirEntries) {
    const int kEntries = 2 * ListQuery::kBlockRows + 7;
    for (int i = 0; i < kEntries; ++i) {
        const int32_t nr = Add(QStringLiteral("a%1").arg(i), QStringLiteral("b%1").arg(i));
        CurrentVocFile().Db.Execute(QStringLiteral("UPDATE \"Voc\" SET \"Sort\" = ?, \"Filter\" = ? WHERE \"Nr\" = ?"),
                                    {DbValue(kEntries - i), DbValue(i % 5 == 0 ? 0 : 1), DbValue(nr)});
    }
    ListQueryInput in;
    in.viewCols = QStringLiteral("{Voc.[1]}{Voc.[Nr]}{Voc.[2]}");
    in.filterOn = true;
    in.sortSet = true;
    const ListQuery q = BuildListQuery(CurrentVocFile().Db, CurrentVocFile().Opts(), in);
    EntryList list;
    list.Load(CurrentVocFile().Db, q);
    QList<int32_t> nrs;
    QStringList l1, l2;
    CurrentVocFile().Db.ReadRows(
        QStringLiteral("SELECT \"Nr\", \"L1\", \"L2\" FROM \"Voc\" WHERE \"Filter\" > 0 ORDER BY \"Sort\""), {},
        [&](const std::vector<DbValue>& r) {
            nrs << int32_t(r[0].asDouble());
            l1 << r[1].asText();
            l2 << r[2].asText();
        });
    ASSERT_EQ(list.Count(), nrs.size());
    // Asked from the last row back, so that each block is read from its end first.
    for (int32_t row = list.Count() - 1; row >= 0; --row) {
        EXPECT_EQ(list.NrAt(row), nrs[row]) << row;
        EXPECT_EQ(list.Value(row, 0).asText(), l1[row]) << row;
        EXPECT_EQ(int32_t(list.Value(row, 1).asDouble()), nrs[row]) << row;
        EXPECT_EQ(list.Value(row, 2).asText(), l2[row]) << row;
    }
    const int32_t late = ListQuery::kBlockRows + 3;  // in a block not read yet
    EntryList edited;
    edited.Load(CurrentVocFile().Db, q);
    edited.SetValue(late, 0, DbValue(QStringLiteral("neu")));
    edited.RemoveRow(0);
    edited.AppendRow({DbValue(QStringLiteral("x")), DbValue(9999), DbValue(QStringLiteral("y"))});
    EXPECT_EQ(edited.Value(late - 1, 0).asText(), "neu");
    EXPECT_EQ(edited.Value(late - 1, 2).asText(), l2[late]);
    EXPECT_EQ(edited.Value(late, 0).asText(), l1[late + 1]);
    EXPECT_EQ(edited.NrAt(edited.Count() - 1), 9999);
    EXPECT_EQ(edited.Value(edited.Count() - 1, 2).asText(), "y");
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM \"Voc\" WHERE \"Nr\" = ?"), {DbValue(nrs.last())});
    EntryList gone;
    gone.Load(CurrentVocFile().Db, q);
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM \"Voc\" WHERE \"Nr\" = ?"), {DbValue(nrs.first())});
    EXPECT_EQ(gone.NrAt(0), nrs.first());
    EXPECT_EQ(int32_t(gone.Value(0, 1).asDouble()), nrs.first());
    EXPECT_TRUE(gone.Value(0, 0).isNull());
    EXPECT_EQ(gone.Value(1, 0).asText(), l1[1]);
}
