// Recordsets: table recordsets with Seek on the key, query recordsets with joins,
// moves, BOF and EOF, record counts, Null, AddNew/Edit/Update/Delete, entry numbers
// that never come back, and the checks of field sizes and kinds.
#include "platform/db/DbEngine.h"
#include "platform/RunTimeError.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <functional>

namespace {

class DbRecordsetTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("Rs.vt2");
        db_ = DbCreateDatabase(path_);
        db_.Execute(QStringLiteral("CREATE TABLE Kapitel (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Kapitel MEMO)"));
        db_.Execute(
            QStringLiteral("CREATE TABLE Voc ([Latein] MEMO, [Deutsch] MEMO, Filter BYTE, Sort LONG, "
                           "Edited DATETIME, Kapitel_Nr LONG, Note TEXT(8), Size SINGLE, Flag BIT)"));
        db_.AppendField(QStringLiteral("Voc"), DbFieldDef{QStringLiteral("Nr"), dbLong, 0, true});
        DbIndexDef nr;
        nr.name = QStringLiteral("Nr");
        nr.fields << QStringLiteral("Nr");
        nr.primary = nr.unique = true;
        db_.CreateIndex(QStringLiteral("Voc"), nr);
    }
    // Whatever a test made, the file is of the engine's form and opens again.
    void TearDown() override {
        DbCloseWorkspace();
        QString detail;
        EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(path_, false, true).Close(); }, &detail), 0) << detail.toStdString();
    }

    // Adds entries through a table recordset; returns their numbers.
    std::vector<int64_t> AddEntries(const QStringList& words) {
        std::vector<int64_t> numbers;
        DbRecordset rs = db_.OpenTable(QStringLiteral("Voc"));
        for (const QString& w : words) {
            rs.AddNew();
            numbers.push_back(rs.Value(QStringLiteral("Nr")).asInteger());
            rs.SetValue(QStringLiteral("Latein"), DbValue(w));
            rs.Update();
        }
        return numbers;
    }
    QStringList Words(DbRecordset& rs, const QString& field = QStringLiteral("Latein")) {
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext()) out << rs.Value(field).asText();
        return out;
    }

    QTemporaryDir dir_;
    QString path_;
    DbDatabase db_;
};

TEST_F(DbRecordsetTest, EmptyTableHasBothEndsAndNoRecord) {
    DbRecordset rs = db_.OpenTable(QStringLiteral("Voc"));
    rs.SetIndex(QStringLiteral("Nr"));
    EXPECT_TRUE(rs.Bof());
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(rs.EditMode(), dbEditNone);
    for (const auto& f : std::vector<std::function<void()>>{
             [&] { rs.MoveFirst(); }, [&] { rs.MoveLast(); }, [&] { rs.MoveNext(); }, [&] { rs.MovePrevious(); },
             [&] { rs.Value(0); }, [&] { rs.Edit(); }, [&] { rs.Delete(); }})
        EXPECT_EQ(ErrorOf(f), errDbNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs.SetValue(0, DbValue("x")); }), errDbUpdateWithoutEdit);
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), errDbUpdateWithoutEdit);
    rs.Seek(QStringLiteral("="), DbValue(1));
    EXPECT_TRUE(rs.NoMatch());
}

TEST_F(DbRecordsetTest, AddNewShowsTheNewNumberAndLeavesThePositionAlone) {
    const auto numbers = AddEntries({"amare", "laudare"});
    EXPECT_EQ(numbers, (std::vector<int64_t>{1, 2}));
    DbRecordset rs = db_.OpenTable(QStringLiteral("Voc"));
    rs.SetIndex(QStringLiteral("Nr"));
    EXPECT_EQ(rs.Value(QStringLiteral("Latein")).asText(), QStringLiteral("amare"));
    rs.AddNew();
    EXPECT_EQ(rs.EditMode(), dbEditAdd);
    EXPECT_EQ(rs.Value(QStringLiteral("Nr")).asInteger(), 3);
    EXPECT_TRUE(rs.Value(QStringLiteral("Latein")).isNull());
    EXPECT_EQ(ErrorOf([&] { rs.SetValue(QStringLiteral("Nr"), DbValue(9)); }), errDbFieldNotUpdatable);
    rs.SetValue(QStringLiteral("Latein"), DbValue("monere"));
    rs.Update();
    EXPECT_EQ(rs.EditMode(), dbEditNone);
    EXPECT_EQ(rs.Value(QStringLiteral("Latein")).asText(), QStringLiteral("amare"));  // still the row before AddNew
    EXPECT_EQ(rs.RecordCount(), 3);
    rs.MoveLast();
    EXPECT_EQ(rs.Value(QStringLiteral("Nr")).asInteger(), 3);
    // CancelUpdate drops the new row.
    rs.AddNew();
    rs.SetValue(QStringLiteral("Latein"), DbValue("x"));
    rs.CancelUpdate();
    EXPECT_EQ(rs.RecordCount(), 3);
}

// One recordset adding rows that set different fields: each row gets its own
// fields and nothing of the row before.
TEST_F(DbRecordsetTest, RowsAddedInTurnWriteTheirOwnFields) {
    struct Row {
        const char* latein;  // nullptr: not set
        const char* deutsch;
    };
    const Row rows[] = {{"a", nullptr}, {"b", "B"}, {"c", "C"}, {nullptr, "D"}, {nullptr, nullptr}, {"f", nullptr}};
    DbRecordset rs = db_.OpenTable(QStringLiteral("Voc"));
    for (const Row& r : rows) {
        rs.AddNew();
        if (r.latein) rs.SetValue(QStringLiteral("Latein"), DbValue(r.latein));
        if (r.deutsch) rs.SetValue(QStringLiteral("Deutsch"), DbValue(r.deutsch));
        rs.Update();
    }
    rs.SetIndex(QStringLiteral("Nr"));
    rs.MoveFirst();
    for (const Row& r : rows) {
        ASSERT_FALSE(rs.Eof());
        const DbValue l = rs.Value(QStringLiteral("Latein")), d = rs.Value(QStringLiteral("Deutsch"));
        EXPECT_EQ(l.isNull() ? QString() : l.asText(), QString::fromUtf8(r.latein ? r.latein : ""));
        EXPECT_EQ(d.isNull() ? QString() : d.asText(), QString::fromUtf8(r.deutsch ? r.deutsch : ""));
        EXPECT_EQ(l.isNull(), r.latein == nullptr);
        EXPECT_EQ(d.isNull(), r.deutsch == nullptr);
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.Eof());
}

TEST_F(DbRecordsetTest, MovesWalkTheIndexOrderBetweenBofAndEof) {
    AddEntries({"a", "b", "c"});
    DbRecordset rs = db_.OpenTable(QStringLiteral("Voc"));
    rs.SetIndex(QStringLiteral("Nr"));
    EXPECT_EQ(Words(rs), (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(rs.Eof());
    EXPECT_FALSE(rs.Bof());
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), errDbNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs.Value(0); }), errDbNoCurrentRecord);
    QStringList back;
    for (rs.MovePrevious(); !rs.Bof(); rs.MovePrevious()) back << rs.Value(QStringLiteral("Latein")).asText();
    EXPECT_EQ(back, (QStringList{"c", "b", "a"}));
    EXPECT_EQ(ErrorOf([&] { rs.MovePrevious(); }), errDbNoCurrentRecord);
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("Latein")).asText(), QStringLiteral("a"));
    rs.MoveLast();
    EXPECT_EQ(rs.Value(QStringLiteral("latein")).asText(), QStringLiteral("c"));  // names without case
    EXPECT_EQ(rs.Value(0).asText(), QStringLiteral("c"));
    EXPECT_EQ(ErrorOf([&] { rs.Value(QStringLiteral("Nope")); }), errDbItemNotFound);
    EXPECT_EQ(ErrorOf([&] { rs.Value(99); }), errDbItemNotFound);
}

TEST_F(DbRecordsetTest, SeekFindsByTheKey) {
    AddEntries({"a", "b", "c", "d"});
    db_.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr = 2"));
    DbRecordset rs = db_.OpenTable(QStringLiteral("Voc"));
    EXPECT_EQ(ErrorOf([&] { rs.Seek(QStringLiteral("="), DbValue(1)); }), errDbNoCurrentIndex);
    rs.SetIndex(QStringLiteral("Nr"));
    EXPECT_EQ(rs.Index(), QStringLiteral("Nr"));
    struct Case {
        const char* op;
        DbValue key;
        const char* found;  // nullptr: no match
    };
    const Case cases[] = {
        {"=", DbValue(3), "c"},     {"=", DbValue(2), nullptr}, {"=", DbValue("4"), "d"}, {">=", DbValue(2), "c"},
        {">", DbValue(3), "d"},     {"<", DbValue(3), "a"},     {"<=", DbValue(2), "a"},  {"<", DbValue(1), nullptr},
        {">", DbValue(4), nullptr}, {"=", DbValue(), nullptr},
    };
    for (const Case& c : cases) {
        rs.Seek(QString::fromLatin1(c.op), c.key);
        EXPECT_EQ(rs.NoMatch(), c.found == nullptr) << c.op;
        if (c.found) {
            EXPECT_EQ(rs.Value(QStringLiteral("Latein")).asText(), QString::fromLatin1(c.found)) << c.op;
        } else {
            EXPECT_TRUE(rs.Eof());
            EXPECT_EQ(ErrorOf([&] { rs.Value(0); }), errDbNoCurrentRecord);
        }
    }
    // After a seek the moves go on from the row found.
    rs.Seek(QStringLiteral("="), DbValue(3));
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("Latein")).asText(), QStringLiteral("d"));
    EXPECT_EQ(ErrorOf([&] { rs.Seek(QStringLiteral("=="), DbValue(3)); }), errInvalidProcCall);
    EXPECT_EQ(ErrorOf([&] { rs.SetIndex(QStringLiteral("Nope")); }), errDbItemNotFound);
    EXPECT_EQ(
        ErrorOf([&] { db_.OpenRecordset(QStringLiteral("SELECT * FROM Voc")).Seek(QStringLiteral("="), DbValue(1)); }),
        errDbNotSupported);
}

TEST_F(DbRecordsetTest, SeekOnASecondaryTextIndexUsesTheFilesTextOrder) {
    DbIndexDef byWord;
    byWord.name = QStringLiteral("Word");
    byWord.fields << QStringLiteral("Note") << QStringLiteral("Latein");
    db_.CreateIndex(QStringLiteral("Voc"), byWord);
    const QStringList notes = {"b", "A", "ä", "a", "B"};
    DbRecordset rs = db_.OpenTable(QStringLiteral("Voc"));
    for (qsizetype i = 0; i < notes.size(); ++i) {
        rs.AddNew();
        rs.SetValue(QStringLiteral("Note"), DbValue(notes[i]));
        rs.SetValue(QStringLiteral("Latein"), DbValue(QString::number(i)));
        rs.Update();
    }
    rs.AddNew();
    rs.SetValue(QStringLiteral("Latein"), DbValue("null"));  // Note stays Null: first in the order
    rs.Update();
    rs.SetIndex(QStringLiteral("Word"));
    QStringList order;
    for (; !rs.Eof(); rs.MoveNext()) order << rs.Value(QStringLiteral("Latein")).asText();
    EXPECT_EQ(order, (QStringList{"null", "1", "3", "2", "0", "4"}));  // A, a by number, then ä; b and B
    rs.Seek(QStringLiteral("="), DbValue("B"));                        // case does not count
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value(QStringLiteral("Latein")).asText(), QStringLiteral("0"));
    rs.Seek(QStringLiteral("="), std::vector<DbValue>{DbValue("a"), DbValue("3")});
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value(QStringLiteral("Note")).asText(), QStringLiteral("a"));
    rs.Seek(QStringLiteral(">"), DbValue("a"));
    EXPECT_EQ(rs.Value(QStringLiteral("Note")).asText(), QStringLiteral("ä"));
    // Editing and deleting keep the walk in order.
    rs.Edit();
    rs.SetValue(QStringLiteral("Note"), DbValue("c"));
    rs.Update();
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    rs.MoveFirst();
    rs.MoveNext();
    rs.Delete();
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("Latein")).asText(), QStringLiteral("3"));
    rs.MovePrevious();
    EXPECT_EQ(rs.Value(QStringLiteral("Latein")).asText(), QStringLiteral("null"));
}

TEST_F(DbRecordsetTest, EditUpdateDeleteAndNull) {
    AddEntries({"a", "b", "c"});
    DbRecordset rs = db_.OpenTable(QStringLiteral("Voc"));
    rs.SetIndex(QStringLiteral("Nr"));
    rs.MoveNext();
    rs.Edit();
    EXPECT_EQ(rs.EditMode(), dbEditInProgress);
    rs.SetValue(QStringLiteral("Deutsch"), DbValue("be"));
    rs.SetValue(QStringLiteral("Sort"), DbValue(5));
    rs.SetValue(QStringLiteral("Edited"), DbValue(38700.5));
    EXPECT_EQ(rs.Value(QStringLiteral("Deutsch")).asText(), QStringLiteral("be"));  // the edit buffer
    rs.Update();
    EXPECT_EQ(rs.Value(QStringLiteral("Deutsch")).asText(), QStringLiteral("be"));
    EXPECT_EQ(rs.Value(QStringLiteral("Edited")).asDouble(), 38700.5);
    // Null in and out.
    rs.Edit();
    rs.SetValue(QStringLiteral("Deutsch"), DbValue());
    rs.Update();
    EXPECT_TRUE(rs.Value(QStringLiteral("Deutsch")).isNull());
    EXPECT_TRUE(rs.Value(QStringLiteral("Filter")).isNull());
    // Moving abandons an edit.
    rs.Edit();
    rs.SetValue(QStringLiteral("Latein"), DbValue("lost"));
    rs.MoveFirst();
    EXPECT_EQ(rs.EditMode(), dbEditNone);
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("Latein")).asText(), QStringLiteral("b"));
    // Delete: the row stays current as deleted; the next move goes on behind it.
    rs.Delete();
    EXPECT_EQ(ErrorOf([&] { rs.Value(0); }), errDbRecordDeleted);
    EXPECT_EQ(ErrorOf([&] { rs.Edit(); }), errDbRecordDeleted);
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("Latein")).asText(), QStringLiteral("c"));
    rs.MovePrevious();
    EXPECT_EQ(rs.Value(QStringLiteral("Latein")).asText(), QStringLiteral("a"));
    EXPECT_EQ(rs.RecordCount(), 2);
}

TEST_F(DbRecordsetTest, EntryNumbersNeverComeBack) {
    AddEntries({"a", "b", "c"});
    db_.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr = 3"));
    EXPECT_EQ(AddEntries({"d"}), std::vector<int64_t>{4});
    db_.Execute(QStringLiteral("DELETE FROM Voc"));
    db_.Close();
    db_ = DbOpenDatabase(path_, true, false);
    EXPECT_EQ(AddEntries({"e"}), std::vector<int64_t>{5});
    db_.Execute(QStringLiteral("INSERT INTO Voc (Latein) VALUES (?)"), {DbValue("f")});
    DbRecordset rs = db_.OpenRecordset(QStringLiteral("SELECT Nr FROM Voc WHERE Latein = ?"), {DbValue("f")});
    EXPECT_EQ(rs.Value(0).asInteger(), 6);
}

// A recordset that adds row after row knows its next number without asking the
// file; whatever else changed the file in between (another statement, another
// recordset, a rollback) it takes the number a fresh look-up gives.
TEST_F(DbRecordsetTest, ARecordsetAddingRowsFollowsWhatElseChangedTheFile) {
    DbRecordset rs = db_.OpenTable(QStringLiteral("Voc"));
    auto add = [&rs] {
        rs.AddNew();
        const int64_t nr = rs.Value(QStringLiteral("Nr")).asInteger();
        rs.SetValue(QStringLiteral("Latein"), DbValue("x"));
        rs.Update();
        return nr;
    };
    EXPECT_EQ(add(), 1);
    EXPECT_EQ(add(), 2);
    db_.Execute(QStringLiteral("INSERT INTO Voc (Latein) VALUES (?)"), {DbValue("y")});  // number 3
    EXPECT_EQ(add(), 4);
    db_.BeginTrans();
    EXPECT_EQ(add(), 5);
    EXPECT_EQ(add(), 6);
    db_.Rollback();
    EXPECT_EQ(add(), 5);
    EXPECT_EQ(AddEntries({"z"}), std::vector<int64_t>{6});
    EXPECT_EQ(add(), 7);
    db_.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr = 7"));
    EXPECT_EQ(add(), 8);
    rs.AddNew();
    rs.CancelUpdate();
    EXPECT_EQ(add(), 9);
}

TEST_F(DbRecordsetTest, FieldsCheckSizeAndKind) {
    DbRecordset rs = db_.OpenTable(QStringLiteral("Voc"));
    rs.AddNew();
    struct Case {
        const char* field;
        DbValue in;
        int error;
        DbValue stored;
    };
    const Case cases[] = {
        {"Note", DbValue("12345678"), 0, DbValue("12345678")},
        {"Note", DbValue("123456789"), errDbFieldTooSmall, DbValue()},
        {"Note", DbValue(12), 0, DbValue("12")},
        {"Sort", DbValue("12"), 0, DbValue(12)},
        {"Sort", DbValue(" 7 "), 0, DbValue(7)},
        {"Sort", DbValue(2.5), 0, DbValue(2)},  // halves to even
        {"Sort", DbValue("zwölf"), errDbConversion, DbValue()},
        {"Sort", DbValue(int64_t(3000000000)), errDbNumericOverflow, DbValue()},
        {"Filter", DbValue(255), 0, DbValue(255)},
        {"Filter", DbValue(256), errDbNumericOverflow, DbValue()},
        {"Filter", DbValue(-1), errDbNumericOverflow, DbValue()},
        {"Size", DbValue(0.1), 0, DbValue(double(0.1f))},
        {"Size", DbValue(1e300), errDbNumericOverflow, DbValue()},
        {"Flag", DbValue(true), 0, DbValue(-1)},
        {"Flag", DbValue(5), 0, DbValue(-1)},
        {"Flag", DbValue("False"), 0, DbValue(0)},
        {"Edited", DbValue(38700), 0, DbValue(38700.0)},
    };
    for (const Case& c : cases) {
        const QString field = QString::fromLatin1(c.field);
        EXPECT_EQ(ErrorOf([&] { rs.SetValue(field, c.in); }), c.error) << c.field;
        if (c.error == 0) {
            EXPECT_EQ(rs.Value(field), c.stored) << c.field;
        }
    }
    rs.SetValue(QStringLiteral("Note"), DbValue("abcdefghij"), DbFit::Cut);
    EXPECT_EQ(rs.Value(QStringLiteral("Note")).asText(), QStringLiteral("abcdefgh"));
    rs.Update();
    // Stored values read back in their kinds.
    rs.MoveFirst();
    EXPECT_EQ(rs.Value(QStringLiteral("Size")), DbValue(double(0.1f)));
    EXPECT_EQ(rs.Value(QStringLiteral("Flag")), DbValue(0));
    EXPECT_EQ(rs.Value(QStringLiteral("Edited")), DbValue(38700.0));
    EXPECT_EQ(rs.Field(QStringLiteral("Note")).Size(), 8);
    EXPECT_EQ(rs.Field(QStringLiteral("Note")).type, dbText);
    // The file itself holds the size: statements of callers are refused too.
    EXPECT_EQ(ErrorOf([&] { db_.Execute(QStringLiteral("UPDATE Voc SET Note = ?"), {DbValue("123456789")}); }),
              errDbFieldTooSmall);
}

TEST_F(DbRecordsetTest, FieldsThatRefuseZeroLengthOrNull) {
    DbTableDef list;
    list.name = QStringLiteral("Thema");
    list.fields = {DbFieldDef{QStringLiteral("Nr"), dbLong, 0, true}, DbFieldDef{QStringLiteral("Thema"), dbMemo},
                   DbFieldDef{QStringLiteral("Alias"), dbMemo, 0, false, true}};
    db_.CreateTable(list);
    DbRecordset rs = db_.OpenTable(QStringLiteral("Thema"));
    rs.AddNew();
    EXPECT_EQ(ErrorOf([&] { rs.SetValue(QStringLiteral("Thema"), DbValue("")); }), errDbZeroLength);
    rs.SetValue(QStringLiteral("Alias"), DbValue(""));
    rs.SetValue(QStringLiteral("Thema"), DbValue("Krieg"));
    rs.Update();
    EXPECT_EQ(ErrorOf([&] { db_.Execute(QStringLiteral("UPDATE Thema SET Thema = ''")); }), errDbZeroLength);
    // A key that is not a counter refuses Null.
    db_.Execute(QStringLiteral("CREATE TABLE Style (Nr LONG CONSTRAINT Nr PRIMARY KEY, StyleName TEXT(32))"));
    DbRecordset st = db_.OpenTable(QStringLiteral("Style"));
    st.AddNew();
    st.SetValue(QStringLiteral("StyleName"), DbValue("Standard"));
    EXPECT_EQ(ErrorOf([&] { st.Update(); }), errDbNullInIndex);
    EXPECT_EQ(st.EditMode(), dbEditAdd);  // a failed Update keeps the edit
    st.SetValue(QStringLiteral("Nr"), DbValue(1));
    st.Update();
    st.AddNew();
    st.SetValue(QStringLiteral("Nr"), DbValue(1));
    EXPECT_EQ(ErrorOf([&] { st.Update(); }), errDbDuplicateKey);
}

TEST_F(DbRecordsetTest, QueryWithJoinWhereAndOrder) {
    db_.Execute(QStringLiteral("INSERT INTO Kapitel (Kapitel) VALUES (?)"), {DbValue("Verben")});
    AddEntries({"laudare", "amare", "rosa", "monere"});
    db_.Execute(QStringLiteral("UPDATE Voc SET Kapitel_Nr = 1 WHERE Latein <> ?"), {DbValue("rosa")});
    const QString sql = QStringLiteral(
        "SELECT Voc.[Nr], Voc.[Latein], Kapitel.[Kapitel] FROM Voc LEFT JOIN [Kapitel] ON Voc.[Kapitel_Nr] = "
        "Kapitel.[Nr] "
        "WHERE Voc.[Nr] > ? ORDER BY Voc.[Latein]");
    DbRecordset rs = db_.OpenRecordset(sql, {DbValue(1)});
    EXPECT_EQ(rs.Type(), dbOpenDynaset);
    EXPECT_EQ(rs.RecordCount(), 1);  // the rows reached so far
    rs.MoveLast();
    EXPECT_EQ(rs.RecordCount(), 3);
    rs.MoveFirst();
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows << rs.Value(QStringLiteral("Latein")).asText() + QLatin1Char('/') +
                    (rs.Value(QStringLiteral("Kapitel")).isNull() ? QStringLiteral("Null")
                                                                  : rs.Value(QStringLiteral("Kapitel")).asText());
    EXPECT_EQ(rows, (QStringList{"amare/Verben", "monere/Verben", "rosa/Null"}));
    EXPECT_EQ(rs.Field(QStringLiteral("Kapitel")).type, dbMemo);
    EXPECT_EQ(rs.FieldIndex(QStringLiteral("Voc.Nr")), 0);
    // An empty query has both ends.
    DbRecordset none = db_.OpenRecordset(QStringLiteral("SELECT Nr FROM Voc WHERE Nr > 100"));
    EXPECT_TRUE(none.Bof() && none.Eof());
    EXPECT_EQ(none.RecordCount(), 0);
    EXPECT_EQ(ErrorOf([&] { none.MoveLast(); }), errDbNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { db_.OpenRecordset(QStringLiteral("DELETE FROM Voc")); }), errDbNotSupported);
    EXPECT_EQ(ErrorOf([&] { db_.OpenRecordset(QStringLiteral("SELECT Nope FROM Voc")); }), errDbTooFewParameters);
    // A name in double quotes is always a name, never a text.
    EXPECT_EQ(ErrorOf([&] { db_.OpenRecordset(QStringLiteral("SELECT \"Nope\" FROM Voc")); }), errDbTooFewParameters);
}

TEST_F(DbRecordsetTest, QueryRowsCanBeEditedAddedAndDeleted) {
    db_.Execute(QStringLiteral("INSERT INTO Kapitel (Kapitel) VALUES (?)"), {DbValue("Verben")});
    AddEntries({"amare", "laudare"});
    db_.Execute(QStringLiteral("UPDATE Voc SET Kapitel_Nr = 1"));
    // Through a join: fields of tables whose key is selected can be changed.
    DbRecordset rs = db_.OpenRecordset(
        QStringLiteral("SELECT Voc.Nr, Voc.Latein, Kapitel.Nr AS KNr, Kapitel.Kapitel, length(Voc.Latein) AS Len "
                       "FROM Voc LEFT JOIN Kapitel ON Voc.Kapitel_Nr = Kapitel.Nr ORDER BY Voc.Nr"));
    rs.Edit();
    rs.SetValue(QStringLiteral("Latein"), DbValue("amo"));
    rs.SetValue(QStringLiteral("Kapitel"), DbValue("Verba"));
    EXPECT_EQ(ErrorOf([&] { rs.SetValue(QStringLiteral("Len"), DbValue(1)); }), errDbFieldNotUpdatable);
    rs.Update();
    EXPECT_EQ(rs.Value(QStringLiteral("Latein")).asText(), QStringLiteral("amo"));
    EXPECT_EQ(db_.OpenRecordset(QStringLiteral("SELECT Kapitel FROM Kapitel")).Value(0).asText(),
              QStringLiteral("Verba"));
    EXPECT_EQ(ErrorOf([&] { rs.AddNew(); }), errDbReadOnly);  // two tables: no new rows
    // A query on one table takes new rows (at its end) and deletions.
    DbRecordset one = db_.OpenRecordset(QStringLiteral("SELECT Nr, Latein FROM Voc ORDER BY Latein DESC"));
    one.AddNew();
    EXPECT_EQ(one.Value(QStringLiteral("Nr")).asInteger(), 3);
    one.SetValue(QStringLiteral("Latein"), DbValue("zzz"));
    one.Update();
    EXPECT_EQ(Words(one), (QStringList{"laudare", "amo", "zzz"}));
    one.MoveFirst();
    one.Delete();
    EXPECT_EQ(ErrorOf([&] { one.Value(0); }), errDbRecordDeleted);
    one.MoveNext();
    EXPECT_EQ(one.Value(QStringLiteral("Latein")).asText(), QStringLiteral("amo"));
    one.MovePrevious();
    EXPECT_TRUE(one.Bof());  // the deleted row is skipped
    EXPECT_EQ(one.RecordCount(), 2);
    // Without the key among the columns the rows cannot be changed, nor in a table
    // joined with itself, where the row of a field is not known.
    DbRecordset keyless = db_.OpenRecordset(QStringLiteral("SELECT Latein FROM Voc"));
    EXPECT_EQ(ErrorOf([&] { keyless.Edit(); }), errDbReadOnly);
    DbRecordset self =
        db_.OpenRecordset(QStringLiteral("SELECT a.Nr, b.Latein FROM Voc AS a JOIN [Voc] AS b ON b.Nr = a.Nr"));
    EXPECT_EQ(ErrorOf([&] { self.Edit(); }), errDbReadOnly);
}

TEST_F(DbRecordsetTest, QueryKeepsItsRowsWhileTheTableChanges) {
    AddEntries({"a", "b", "c", "d"});
    DbRecordset scan = db_.OpenRecordset(QStringLiteral("SELECT Nr, Latein FROM Voc ORDER BY Nr"));
    DbRecordset table = db_.OpenTable(QStringLiteral("Voc"));
    table.SetIndex(QStringLiteral("Nr"));
    QStringList seen;
    for (; !scan.Eof(); scan.MoveNext()) {
        seen << scan.Value(QStringLiteral("Latein")).asText();
        table.AddNew();  // rows added meanwhile do not join the running query
        table.SetValue(QStringLiteral("Latein"),
                       DbValue(scan.Value(QStringLiteral("Latein")).asText() + QStringLiteral("2")));
        table.Update();
    }
    EXPECT_EQ(seen, (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(table.RecordCount(), 8);
}

TEST_F(DbRecordsetTest, ClosingTheDatabaseClosesItsRecordsets) {
    AddEntries({"a"});
    DbRecordset rs = db_.OpenTable(QStringLiteral("Voc"));
    DbRecordset q = db_.OpenRecordset(QStringLiteral("SELECT * FROM Voc"));
    rs.AddNew();
    db_.Close();
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), errDbObjectInvalid);
    EXPECT_EQ(ErrorOf([&] { q.MoveFirst(); }), errDbObjectInvalid);
    rs.Close();  // closing again is harmless
    db_ = DbOpenDatabase(path_, true, false);
    EXPECT_EQ(db_.OpenTable(QStringLiteral("Voc")).RecordCount(), 1);  // the pending AddNew was not stored
}

TEST_F(DbRecordsetTest, TransactionsCommitAndRollBack) {
    db_.BeginTrans();
    AddEntries({"a", "b"});
    db_.Rollback();
    EXPECT_EQ(db_.OpenTable(QStringLiteral("Voc")).RecordCount(), 0);
    db_.BeginTrans();
    AddEntries({"c"});
    db_.BeginTrans();
    AddEntries({"d"});
    db_.Rollback();
    db_.CommitTrans();
    DbRecordset rs = db_.OpenTable(QStringLiteral("Voc"));
    EXPECT_EQ(Words(rs), QStringList{"c"});
    EXPECT_EQ(ErrorOf([&] { db_.CommitTrans(); }), errDbNoTransaction);
    // What is open at the close is rolled back.
    db_.BeginTrans();
    AddEntries({"e"});
    db_.Close();
    db_ = DbOpenDatabase(path_, true, false);
    EXPECT_EQ(db_.OpenTable(QStringLiteral("Voc")).RecordCount(), 1);
}

TEST_F(DbRecordsetTest, FiftyThousandEntries) {
    constexpr int kCount = 50000;
    const QString text = QStringLiteral("amare\r\n<ent>\r\n <wrd>\r\n  <lin>amare</lin>\r\n </wrd>\r\n</ent>");
    QElapsedTimer timer;
    timer.start();
    db_.BeginTrans();
    {
        DbRecordset rs = db_.OpenTable(QStringLiteral("Voc"));
        for (int i = 0; i < kCount; ++i) {
            rs.AddNew();
            rs.SetValue(0, DbValue(text));
            rs.SetValue(1, DbValue(text));
            rs.SetValue(QStringLiteral("Sort"), DbValue(kCount - i));
            rs.Update();
        }
    }
    db_.CommitTrans();
    const qint64 fill = timer.restart();
    DbRecordset rs = db_.OpenTable(QStringLiteral("Voc"));
    rs.SetIndex(QStringLiteral("Nr"));
    int64_t expected = 1, n = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++n) ASSERT_EQ(rs.Value(QStringLiteral("Nr")).asInteger(), expected++);
    EXPECT_EQ(n, kCount);
    const qint64 walk = timer.restart();
    for (int nr = 1; nr <= kCount; nr += 7) {
        rs.Seek(QStringLiteral("="), DbValue(nr));
        ASSERT_FALSE(rs.NoMatch());
    }
    const qint64 seek = timer.restart();
    DbRecordset q = db_.OpenRecordset(QStringLiteral("SELECT Nr, Latein FROM Voc ORDER BY Sort"));
    q.MoveLast();
    EXPECT_EQ(q.RecordCount(), kCount);
    EXPECT_EQ(q.Value(QStringLiteral("Nr")).asInteger(), 1);
    const qint64 query = timer.restart();
    // Edit every row of the walk, each change on its own.
    rs.MoveFirst();
    for (; !rs.Eof(); rs.MoveNext()) {
        rs.Edit();
        rs.SetValue(QStringLiteral("Filter"), DbValue(1));
        rs.Update();
    }
    const qint64 edit = timer.restart();
    EXPECT_EQ(db_.OpenRecordset(QStringLiteral("SELECT count(*) FROM Voc WHERE Filter = 1")).Value(0).asInteger(),
              kCount);
    std::printf("50000 entries: fill %lld ms, walk %lld ms, seek %lld ms, query %lld ms, edit %lld ms\n", fill, walk,
                seek, query, edit);
}

// The forward-only read gives every row with the values a query recordset gives.
TEST_F(DbRecordsetTest, ReadRowsGivesWhatARecordsetGives) {
    AddEntries({QStringLiteral("amare"), QStringLiteral("laudare"), QStringLiteral("monere")});
    db_.Execute(QStringLiteral("UPDATE Voc SET Flag = 1, Size = 1.5, Edited = 45000.25 WHERE Nr = 2"));
    const QString sql =
        QStringLiteral("SELECT Nr, Latein, Flag, Size, Edited, Kapitel_Nr, 1 + 1 FROM Voc WHERE Nr > ? ORDER BY Nr");
    std::vector<std::vector<DbValue>> expected;
    for (DbRecordset rs = db_.OpenRecordset(sql, {DbValue(1)}); !rs.Eof(); rs.MoveNext()) {
        std::vector<DbValue> row;
        for (int i = 0; i < rs.FieldCount(); ++i) row.push_back(rs.Value(i));
        expected.push_back(row);
    }
    std::vector<std::vector<DbValue>> read;
    db_.ReadRows(sql, {DbValue(1)}, [&](const std::vector<DbValue>& row) { read.push_back(row); });
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(read == expected);
    EXPECT_EQ(read[0][2], DbValue(true));
    EXPECT_EQ(ErrorOf([&] { db_.ReadRows(QStringLiteral("DELETE FROM Voc"), {}, [](const std::vector<DbValue>&) {}); }),
              errDbNotSupported);
    EXPECT_EQ(db_.OpenRecordset(QStringLiteral("SELECT count(*) FROM Voc")).Value(0).asInteger(), 3);
}

}  // namespace
