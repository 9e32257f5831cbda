// The category editor against a real file: listing, loading with counts, and the
// write-back with its renumbering, all or nothing.
#include "EditorFileFixture.h"
#include "IntegrityCheck.h"

#include "editor/CatChoice.h"
#include "editor/CatLoad.h"
#include "editor/CatRows.h"
#include "vocdb/CatList.h"
#include "vocdb/FieldNames.h"
#include "platform/db/DbNames.h"
#include "support/KillChild.h"

#include <QFile>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class CatLoadTest : public EditorFileFixture {
protected:
    // A category with its list rows (Nr, text) and entries linking or valued as given.
    static void MakeCat(const QString& name, int16_t kind, const std::vector<std::pair<int, QString>>& rows) {
        NewTable(CurrentVocFile(), name, kind, 0, 1, false);
        for (const auto& [nr, text] : rows)
            CurrentVocFile().Db.Execute(
                "INSERT INTO " + DbQuoteName(name) + " (\"Nr\", " + DbQuoteName(name) + ") VALUES (?, ?)",
                {DbValue(nr), DbValue(text)});
    }
    static int32_t AddLinked(const QString& column, const DbValue& v) {
        const int32_t n = Add(QStringLiteral("a"), QStringLiteral("b"));
        CurrentVocFile().Db.Execute("UPDATE \"Voc\" SET " + DbQuoteName(column) + " = ? WHERE \"Nr\" = ?",
                                    {v, DbValue(n)});
        return n;
    }
    static QStringList TableRows(const QString& name) {
        QStringList out;
        CurrentVocFile().Db.ReadRows(
            "SELECT \"Nr\", " + DbQuoteName(name) + " FROM " + DbQuoteName(name) + " ORDER BY \"Nr\"", {},
            [&](const std::vector<DbValue>& r) { out << QString::number(r[0].asInteger()) + ":" + r[1].asText(); });
        return out;
    }
    static std::vector<int32_t> Counts(const CatRowList& l) {
        std::vector<int32_t> c;
        for (int32_t i = 1; i <= l.last; ++i) c.push_back(l.rows[size_t(i)].Count);
        return c;
    }
};

}  // namespace

TEST_F(CatLoadTest, ListsTheCategoriesOfVoc) {
    MakeCat(QStringLiteral("Kapitel"), kKindLink, {});
    MakeCat(QStringLiteral("Wert"), kKindNumber, {});
    const auto cats = ListCatCategories(CurrentVocFile().Db);
    ASSERT_EQ(cats.size(), 2u);
    EXPECT_EQ(cats[0].name, QStringLiteral("Kapitel"));
    EXPECT_EQ(cats[0].type, kKindLink);
    EXPECT_EQ(cats[1].name, QStringLiteral("Wert"));
    EXPECT_EQ(cats[1].type, kKindNumber);
}

TEST_F(CatLoadTest, LinkCategoryLoadsRenumbersAndWritesBack) {
    MakeCat(QStringLiteral("Kapitel"), kKindLink, {{1, "A"}, {2, "B"}, {5, "C"}});
    const QString link = QStringLiteral("Kapitel_Nr");
    const int32_t toA = AddLinked(link, DbValue(1));
    const int32_t toC1 = AddLinked(link, DbValue(5));
    const int32_t toC2 = AddLinked(link, DbValue(5));
    const int32_t to3 = AddLinked(link, DbValue(3));      // names no row
    const int32_t toNull = AddLinked(link, DbValue());    // no link
    const int32_t toHigh = AddLinked(link, DbValue(77));  // above the highest Nr

    CatRowList l;
    ASSERT_TRUE(LoadCatTable(CurrentVocFile().Db, l, QStringLiteral("Kapitel"), kKindLink));
    EXPECT_EQ(l.last, 4);
    EXPECT_EQ(l.highest, 5);
    EXPECT_EQ(Counts(l), (std::vector<int32_t>{1, 0, 2, 2}));  // "*": Null and 77; 3 is no line's
    EXPECT_FALSE(l.changed);

    l.SetCell(2, 1, QStringLiteral("B2"));
    ASSERT_TRUE(ApplyCatChanges(CurrentVocFile(), CurrentSelection(), l, QString()));
    EXPECT_EQ(TableRows(QStringLiteral("Kapitel")), QStringList({"1:A", "2:B2", "3:C"}));
    EXPECT_EQ(Cell(toA, link).asInteger(), 1);
    EXPECT_EQ(Cell(toC1, link).asInteger(), 3);
    EXPECT_EQ(Cell(toC2, link).asInteger(), 3);
    for (int32_t n : {to3, toNull, toHigh}) EXPECT_EQ(Cell(n, link).asInteger(), 0) << n;

    // Naming the "*" line gives all entries without a row its number.
    ASSERT_TRUE(LoadCatTable(CurrentVocFile().Db, l, QStringLiteral("Kapitel"), kKindLink));
    EXPECT_EQ(l.rows[4].Count, 3);
    l.SetCell(4, 1, QStringLiteral("D"));
    ASSERT_TRUE(ApplyCatChanges(CurrentVocFile(), CurrentSelection(), l, QString()));
    for (int32_t n : {to3, toNull, toHigh}) EXPECT_EQ(Cell(n, link).asInteger(), 4) << n;
    EXPECT_EQ(TableRows(QStringLiteral("Kapitel")).last(), QStringLiteral("4:D"));
}

TEST_F(CatLoadTest, SplitHandsEntriesOutInSortOrderAndEmptyTextsBecomeQuestionMarks) {
    MakeCat(QStringLiteral("Kapitel"), kKindLink, {{1, "A"}});
    std::vector<int32_t> nrs;
    for (int i = 0; i < 10; ++i) {
        const int32_t n = Add(QString(QChar('j' - i)), QStringLiteral("x"));  // j, i, h ... a
        CurrentVocFile().Db.Execute("UPDATE \"Voc\" SET \"Kapitel_Nr\" = 1 WHERE \"Nr\" = ?", {DbValue(n)});
        nrs.push_back(n);
    }
    CatRowList l;
    ASSERT_TRUE(LoadCatTable(CurrentVocFile().Db, l, QStringLiteral("Kapitel"), kKindLink));
    ASSERT_TRUE(l.Split(1, 1, 3, QStringLiteral("T")));
    l.InsertEmpty(4, 1);  // a fresh empty row
    ASSERT_TRUE(ApplyCatChanges(CurrentVocFile(), CurrentSelection(), l, QStringLiteral("{Voc.[1]}")));
    EXPECT_EQ(TableRows(QStringLiteral("Kapitel")), QStringList({"1:T", "2:T", "3:T", "4:?"}));
    // In the order of L1 (a .. j): the first 3 to line 1, the next 4 to 2, the last 3 to 3.
    const int want[10] = {3, 3, 3, 2, 2, 2, 2, 1, 1, 1};  // j .. a
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Cell(nrs[size_t(i)], QStringLiteral("Kapitel_Nr")).asInteger(), want[i]);
}

TEST_F(CatLoadTest, ValueKindsCountByRangeAndAlias) {
    NewTable(CurrentVocFile(), QStringLiteral("Wert"), kKindNumber, 0, 1, false);
    CurrentVocFile().Db.Execute("INSERT INTO \"Wert\" (\"Wert\", \"Min\", \"Max\") VALUES ('lo', 1, 5), ('hi', 5, 10)");
    for (double v : {5.0, 7.0, 0.0}) AddLinked(QStringLiteral("Wert"), DbValue(v));
    NewTable(CurrentVocFile(), QStringLiteral("Wort"), kKindKeyword, 0, 1, false);
    CurrentVocFile().Db.Execute("INSERT INTO \"Wort\" (\"Wort\", \"Alias\") VALUES ('x', 'ab')");
    for (const char* s : {"abc", "cab", "AB"}) AddLinked(QStringLiteral("Wort"), DbValue(QString::fromUtf8(s)));

    CatRowList l;
    ASSERT_TRUE(LoadCatTable(CurrentVocFile().Db, l, QStringLiteral("Wert"), kKindNumber));
    EXPECT_EQ(Counts(l), (std::vector<int32_t>{1, 2, 0}));
    ASSERT_TRUE(LoadCatTable(CurrentVocFile().Db, l, QStringLiteral("Wort"), kKindKeyword));
    EXPECT_EQ(Counts(l), (std::vector<int32_t>{2, 0}));
    l.SetCell(1, 2, QStringLiteral("AB"));
    EXPECT_TRUE(l.countsStale);
    ASSERT_TRUE(CountCatValues(CurrentVocFile().Db, l));
    EXPECT_EQ(Counts(l), (std::vector<int32_t>{1, 0}));
    EXPECT_FALSE(l.countsStale);
    l.InsertEmpty(2, 1);
    ASSERT_TRUE(ApplyCatChanges(CurrentVocFile(), CurrentSelection(), l, QString()));
    EXPECT_EQ(TableRows(QStringLiteral("Wort")), QStringList({"1:x", "2:?"}));
}

TEST_F(CatLoadTest, HostileNamesAndHugeNumbersStayHarmless) {
    const QString name = QStringLiteral("K\"a'p;(x)");
    MakeCat(name, kKindLink, {{1, "A"}, {100000000, "Z"}});
    const QString link = GetLinkFieldName(name);
    const int32_t e = AddLinked(link, DbValue(100000000));
    const auto cats = ListCatCategories(CurrentVocFile().Db);
    ASSERT_EQ(cats.size(), 1u);
    EXPECT_EQ(cats[0].name, name);
    CatRowList l;
    ASSERT_TRUE(LoadCatTable(CurrentVocFile().Db, l, name, kKindLink));
    EXPECT_EQ(l.highest, 100000000);
    EXPECT_EQ(Counts(l), (std::vector<int32_t>{0, 1, 0}));
    l.SetCell(1, 1, QStringLiteral("'); DROP TABLE \"Voc\"; --"));
    ASSERT_TRUE(ApplyCatChanges(CurrentVocFile(), CurrentSelection(), l, QString()));
    EXPECT_EQ(TableRows(name), QStringList({"1:'); DROP TABLE \"Voc\"; --", "2:Z"}));
    DbRecordset rs = CurrentVocFile().Db.OpenRecordset("SELECT " + DbQuoteName(link) + " FROM \"Voc\" WHERE \"Nr\" = ?",
                                                       {DbValue(e)});
    EXPECT_EQ(rs.Value(0).asInteger(), 2);
    rs.Close();
    // A name the file does not hold loads nothing.
    EXPECT_FALSE(LoadCatTable(CurrentVocFile().Db, l, QStringLiteral("Fehlt"), kKindLink));
    EXPECT_EQ(l.last, 1);
}

TEST_F(CatLoadTest, FailedWriteBackLeavesTheFileAsBefore) {
    MakeCat(QStringLiteral("Kapitel"), kKindLink, {{1, "A"}, {2, "B"}});
    const QString link = QStringLiteral("Kapitel_Nr");
    const int32_t e = AddLinked(link, DbValue(2));
    CatRowList l;
    ASSERT_TRUE(LoadCatTable(CurrentVocFile().Db, l, QStringLiteral("Kapitel"), kKindLink));
    l.MoveDown(1, 1, 1);  // B first: its entry would get 1, A's entries 2
    // A reference above the highest number is refused before anything is written.
    CatRowList bad = l;
    bad.rows[1].Refs = RefListText({{9, 1}});
    EXPECT_FALSE(ApplyCatChanges(CurrentVocFile(), CurrentSelection(), bad, QString()));
    EXPECT_EQ(Cell(e, link).asInteger(), 2);
    // A write that fails half-way (read-only file) changes nothing.
    const QString path = CurrentVocFile().Db.Name();
    CloseVocDB(false, CurrentVocFile());
    QFile::setPermissions(path, QFile::ReadOwner);
    ASSERT_NE(OpenVocDB(CurrentVocFile(), path, false, CurrentSelection()), kOpenFailed);
    file_.Mode = 1;
    DialogSeam::QueueButton(vbOK);  // writing refused
    EXPECT_FALSE(ApplyCatChanges(CurrentVocFile(), CurrentSelection(), l, QString()));
    EXPECT_EQ(DialogSeam::PendingAnswers(), 0);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    if (!CurrentVocFile().Db.IsOpen()) {
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()), kOpenOk);
    }
    EXPECT_EQ(Cell(e, link).asInteger(), 2);
    EXPECT_EQ(TableRows(QStringLiteral("Kapitel")), QStringList({"1:A", "2:B"}));
}

// The write-back killed at random moments: the links and the list table always
// agree, as before or as applied, and the file passes the integrity check.
TEST_F(CatLoadTest, KilledWriteBacksLeaveBeforeOrAfter) {
    MakeCat(QStringLiteral("Kapitel"), kKindLink, {{1, "A"}, {2, "B"}});
    const QString link = QStringLiteral("Kapitel_Nr");
    CurrentVocFile().Db.BeginTrans();
    std::vector<int32_t> ofA, ofB;
    for (int i = 0; i < 600; ++i) (i % 3 ? ofB : ofA).push_back(AddLinked(link, DbValue(i % 3 ? 2 : 1)));
    CurrentVocFile().Db.CommitTrans();
    const QString path = CurrentVocFile().Db.Name();
    CloseVocDB(true, CurrentVocFile());
    std::mt19937 gen(11);
    for (int round = 0; round < 50; ++round) {
        const int status = RunChildKilledAfter(
            [&] {
                if (OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()) != kOpenOk) ::_exit(2);
                for (;;) {
                    CatRowList l;
                    if (!LoadCatTable(CurrentVocFile().Db, l, QStringLiteral("Kapitel"), kKindLink)) ::_exit(3);
                    l.MoveDown(1, 1, 1);
                    if (!ApplyCatChanges(CurrentVocFile(), CurrentSelection(), l, QString())) ::_exit(4);
                }
            },
            useconds_t(5000 + gen() % 40000));
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << " exit " << WEXITSTATUS(status);
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()), kOpenOk);
        const QStringList t = TableRows(QStringLiteral("Kapitel"));
        ASSERT_TRUE(t == QStringList({"1:A", "2:B"}) || t == QStringList({"1:B", "2:A"})) << t.join(",").toStdString();
        const int64_t a = t[0] == QStringLiteral("1:A") ? 1 : 2;
        EXPECT_EQ(Count("SELECT count(*) FROM \"Voc\" WHERE \"Kapitel_Nr\" = " + QString::number(a)),
                  int64_t(ofA.size()))
            << "round " << round;
        EXPECT_EQ(Count("SELECT count(*) FROM \"Voc\" WHERE \"Kapitel_Nr\" = " + QString::number(3 - a)),
                  int64_t(ofB.size()));
        CloseVocDB(true, CurrentVocFile());
        ASSERT_EQ(IntegrityCheck(path), "ok") << "round " << round;
    }
}
