// Tables, fields and indexes: the original engine's table statements and table
// definitions, their kinds and sizes read back, the engine's own table kept out of
// sight and reach, and the text order of the files.
#include "platform/db/DbCollation.h"
#include "platform/db/DbEngine.h"
#include "platform/db/DbNames.h"
#include "platform/RunTimeError.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

namespace {

DbFieldDef Field(const QString& name, DbType type, bool autoIncrement = false, bool allowZeroLength = false) {
    DbFieldDef f;
    f.name = name;
    f.type = type;
    f.autoIncrement = autoIncrement;
    f.allowZeroLength = allowZeroLength;
    return f;
}

DbIndexDef PrimaryIndex(const QString& name, const QString& field) {
    DbIndexDef ix;
    ix.name = name;
    ix.fields << field;
    ix.primary = ix.unique = true;
    return ix;
}

class DbSchema : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        db_ = DbCreateDatabase(dir_.filePath("Schema.vt2"));
    }
    // Whatever a test made, the file is of the engine's form and opens again.
    void TearDown() override {
        DbCloseWorkspace();
        QString detail;
        EXPECT_EQ(ErrorOf([&] { DbOpenDatabase(dir_.filePath("Schema.vt2"), false, true).Close(); }, &detail), 0)
            << detail.toStdString();
    }
    QTemporaryDir dir_;
    DbDatabase db_;
};

TEST_F(DbSchema, VocabularyTableFromStatementAndAppendedKey) {
    db_.Execute(
        QStringLiteral("CREATE TABLE Voc([Latein] MEMO, [Deutsch] MEMO, Filter BYTE, Sort LONG, Edited DATETIME)"));
    db_.AppendField(QStringLiteral("Voc"), Field(QStringLiteral("Nr"), dbLong, true));
    db_.CreateIndex(QStringLiteral("Voc"), PrimaryIndex(QStringLiteral("Nr"), QStringLiteral("Nr")));
    const DbTableDef def = db_.TableDef(QStringLiteral("Voc"));
    const std::vector<std::pair<QString, DbType>> expected = {{"Latein", dbMemo}, {"Deutsch", dbMemo},
                                                              {"Filter", dbByte}, {"Sort", dbLong},
                                                              {"Edited", dbDate}, {"Nr", dbLong}};
    ASSERT_EQ(def.fields.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(def.fields[i].name, expected[i].first);
        EXPECT_EQ(def.fields[i].type, expected[i].second) << i;
        EXPECT_EQ(def.fields[i].autoIncrement, i == 5);
    }
    ASSERT_NE(def.PrimaryIndex(), nullptr);
    EXPECT_EQ(def.PrimaryIndex()->name, QStringLiteral("Nr"));
    EXPECT_EQ(def.PrimaryIndex()->fields, QStringList{QStringLiteral("Nr")});
    EXPECT_EQ(db_.FieldNames(QStringLiteral("voc")),
              (QStringList{"Latein", "Deutsch", "Filter", "Sort", "Edited", "Nr"}));
}

TEST_F(DbSchema, StyleStatementGivesKindsAndSizes) {
    db_.Execute(
        QStringLiteral("CREATE TABLE Style (Nr LONG CONSTRAINT Nr PRIMARY KEY, StyleName TEXT(32), Shortcut TEXT(1), "
                       "FontName TEXT(32), "
                       "Size SINGLE, Color LONG, Bold BIT, Italic BIT, Underline BIT, StrikeThrough BIT, Superscript "
                       "BIT, Subscript BIT, "
                       "Hidden BIT, Backwards BIT, FixStyle TEXT(16))"));
    const DbTableDef def = db_.TableDef(QStringLiteral("Style"));
    ASSERT_EQ(def.fields.size(), 15u);
    struct Expect {
        int field;
        DbType type;
        int size;
    };
    for (const Expect& e : {Expect{0, dbLong, 4}, Expect{1, dbText, 32}, Expect{2, dbText, 1}, Expect{4, dbSingle, 4},
                            Expect{6, dbBoolean, 1}, Expect{14, dbText, 16}}) {
        EXPECT_EQ(def.fields[size_t(e.field)].type, e.type) << e.field;
        EXPECT_EQ(def.fields[size_t(e.field)].Size(), e.size) << e.field;
    }
    EXPECT_FALSE(def.fields[0].autoIncrement);
    // Texts of table statements take "", as the style table's empty FixStyle needs.
    EXPECT_TRUE(def.fields[14].allowZeroLength);
    ASSERT_NE(def.PrimaryIndex(), nullptr);
    EXPECT_EQ(def.PrimaryIndex()->name, QStringLiteral("Nr"));
}

TEST_F(DbSchema, ListTableDefinitionRoundTrips) {
    DbTableDef def;
    def.name = QStringLiteral("Kapitel");
    def.fields = {Field("Nr", dbLong, true), Field("Kapitel", dbMemo), Field("Min", dbSingle), Field("Max", dbSingle)};
    def.indexes = {PrimaryIndex("Nr", "Nr")};
    db_.CreateTable(def);
    DbFieldDef text = Field("Short", dbText, false, true);
    text.size = 10;
    db_.AppendField(QStringLiteral("Kapitel"), text);
    DbIndexDef byName;
    byName.name = QStringLiteral("ByName");
    byName.fields << QStringLiteral("Kapitel");
    db_.CreateIndex(QStringLiteral("Kapitel"), byName);

    const DbTableDef back = db_.TableDef(QStringLiteral("Kapitel"));
    ASSERT_EQ(back.fields.size(), 5u);
    EXPECT_TRUE(back.fields[0].autoIncrement);
    EXPECT_FALSE(back.fields[1].allowZeroLength);
    EXPECT_EQ(back.fields[2].type, dbSingle);
    EXPECT_EQ(back.fields[4].type, dbText);
    EXPECT_EQ(back.fields[4].size, 10);
    EXPECT_TRUE(back.fields[4].allowZeroLength);
    ASSERT_EQ(back.indexes.size(), 2u);
    EXPECT_EQ(back.PrimaryIndex()->name, QStringLiteral("Nr"));
    const int ix = back.IndexIndex(QStringLiteral("ByName"));
    ASSERT_GE(ix, 0);
    EXPECT_EQ(back.indexes[size_t(ix)].fields, QStringList{QStringLiteral("Kapitel")});
    EXPECT_FALSE(back.indexes[size_t(ix)].unique);
    // Index names belong to their table: another table may have its own "Nr" and "ByName".
    def.name = QStringLiteral("Thema");
    def.fields[1].name = QStringLiteral("Thema");
    db_.CreateTable(def);
    byName.fields = QStringList{QStringLiteral("Thema")};
    db_.CreateIndex(QStringLiteral("Thema"), byName);
    EXPECT_EQ(db_.TableDef(QStringLiteral("Thema")).indexes.size(), 2u);
    // Dropping one table's index leaves the other's of the same name.
    db_.Execute(QStringLiteral("DROP INDEX byname ON Thema"));
    EXPECT_LT(db_.TableDef(QStringLiteral("Thema")).IndexIndex(QStringLiteral("ByName")), 0);
    EXPECT_GE(db_.TableDef(QStringLiteral("Kapitel")).IndexIndex(QStringLiteral("ByName")), 0);
}

TEST_F(DbSchema, DefinitionErrors) {
    db_.Execute(QStringLiteral("CREATE TABLE T (A LONG, B MEMO)"));
    DbTableDef twice;
    twice.name = QStringLiteral("U");
    twice.fields = {Field("A", dbLong), Field("a", dbMemo)};
    DbTableDef empty;
    empty.name = QStringLiteral("E");
    DbTableDef twoCounters;
    twoCounters.name = QStringLiteral("C");
    twoCounters.fields = {Field("A", dbLong, true), Field("B", dbLong, true)};
    DbIndexDef second = PrimaryIndex("P2", "B");

    const std::vector<std::pair<std::function<void()>, int>> cases = {
        {[&] { db_.Execute(QStringLiteral("CREATE TABLE t (X LONG)")); }, errDbTableExists},
        {[&] { db_.Execute(QStringLiteral("DROP INDEX Nope ON T")); }, errDbItemNotFound},
        {[&] { db_.Execute(QStringLiteral("DROP INDEX Nope ON Missing")); }, errDbItemNotFound},
        {[&] { db_.CreateTable(twice); }, errDbFieldExists},
        {[&] { db_.CreateTable(empty); }, errDbNoFields},
        {[&] { db_.CreateTable(twoCounters); }, errDbFieldExists},
        {[&] { db_.AppendField(QStringLiteral("T"), Field("b", dbLong)); }, errDbFieldExists},
        {[&] { db_.AppendField(QStringLiteral("Missing"), Field("b", dbLong)); }, errDbItemNotFound},
        {[&] { db_.CreateIndex(QStringLiteral("T"), PrimaryIndex("P1", "Nope")); }, errDbItemNotFound},
        {[&] {
             db_.CreateIndex(QStringLiteral("T"), PrimaryIndex("P1", "A"));
             db_.CreateIndex(QStringLiteral("T"), second);
         },
         errDbPrimaryKeyExists},
        {[&] { db_.Execute(QStringLiteral("DROP INDEX P1 ON T")); }, errDbNotSupported},  // the primary index
        {[&] { db_.Execute(QStringLiteral("CREATE TABLE V (A CURRENCY)")); }, errDbDdlSyntax},
        {[&] { db_.Execute(QStringLiteral("CREATE TABLE V (A LONG DEFAULT 5)")); }, errDbDdlSyntax},
        {[&] { db_.Execute(QStringLiteral("CREATE TABLE V AS SELECT * FROM T")); }, errDbDdlSyntax},
        {[&] { db_.Execute(QStringLiteral("CREATE TABLE [a.b] (A LONG)")); }, errDbInvalidName},
        {[&] { db_.Execute(QStringLiteral("DELETE FROM T; DROP TABLE T")); }, errDbTextAfterEnd},
        {[&] { db_.Execute(QStringLiteral("SELECT * FROM T")); }, errDbNotSupported},
        {[&] { db_.Execute(QStringLiteral("INSERT INTO T (A) VALUES (?)")); }, errDbTooFewParameters},
        {[&] { db_.Execute(QStringLiteral("UPDATE T SET Nope = 1")); }, errDbTooFewParameters},
        {[&] { db_.Execute(QStringLiteral("DELETE FROM Missing")); }, errDbTableNotFound},
        {[&] { db_.Execute(QStringLiteral("SELEKT 1")); }, errDbSyntax},
        {[&] { db_.OpenTable(QStringLiteral("Missing")); }, errDbTableNotFound},
        {[&] { db_.TableDef(QStringLiteral("Missing")); }, errDbItemNotFound},
        {[&] { db_.DeleteTable(QStringLiteral("Missing")); }, errDbItemNotFound},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(ErrorOf(cases[i].first), cases[i].second) << "case " << i;
    // The failed statements left the table as it was, with the one good primary index.
    const DbTableDef def = db_.TableDef(QStringLiteral("T"));
    EXPECT_EQ(def.fields.size(), 2u);
    ASSERT_NE(def.PrimaryIndex(), nullptr);
    EXPECT_EQ(def.PrimaryIndex()->name, QStringLiteral("P1"));
    EXPECT_EQ(db_.TableNames(), QStringList{QStringLiteral("T")});
}

TEST_F(DbSchema, PropertiesTableIsHiddenAndOutOfReach) {
    db_.Execute(QStringLiteral("CREATE TABLE Voc (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Word MEMO)"));
    db_.Properties().Create(QStringLiteral("nSty"), dbInteger, DbValue(3));
    EXPECT_EQ(db_.TableNames(), QStringList{QStringLiteral("Voc")});  // neither it nor SQLite's own tables
    EXPECT_FALSE(db_.TableExists(kDbPropertiesTable));
    EXPECT_TRUE(db_.TableExists(QStringLiteral("Voc")));
    EXPECT_FALSE(db_.TableExists(QStringLiteral("voc")));  // exact names
    const QString q = DbQuoteName(kDbPropertiesTable);
    const std::vector<std::pair<std::function<void()>, int>> cases = {
        {[&] { db_.Execute(QStringLiteral("CREATE TABLE _Properties (X LONG)")); }, errDbInvalidName},
        {[&] { db_.Execute(QStringLiteral("CREATE TABLE _PROPERTIES (X LONG)")); }, errDbInvalidName},
        {[&] { db_.Execute(QStringLiteral("CREATE TABLE sqlite_x (X LONG)")); }, errDbInvalidName},
        {[&] { db_.Execute("DROP TABLE " + q); }, errDbTableNotFound},
        {[&] { db_.Execute("DELETE FROM " + q); }, errDbTableNotFound},
        {[&] { db_.Execute("UPDATE " + q + " SET Value = 0"); }, errDbTableNotFound},
        {[&] { db_.Execute("ALTER TABLE " + q + " RENAME TO X"); }, errDbTableNotFound},
        {[&] { db_.OpenRecordset("SELECT * FROM " + q); }, errDbTableNotFound},
        {[&] { db_.OpenRecordset("SELECT Word FROM Voc LEFT JOIN " + q + " ON 1"); }, errDbTableNotFound},
        {[&] { db_.OpenTable(kDbPropertiesTable); }, errDbTableNotFound},
        {[&] { db_.TableDef(kDbPropertiesTable); }, errDbItemNotFound},
        {[&] { db_.DeleteTable(kDbPropertiesTable); }, errDbItemNotFound},
        // Counters and pragmas are not for callers either.
        {[&] { db_.Execute(QStringLiteral("DELETE FROM sqlite_sequence")); }, errDbTableNotFound},
        {[&] { db_.Execute(QStringLiteral("PRAGMA user_version = 0")); }, errDbTableNotFound},
        {[&] { db_.Execute(QStringLiteral("ATTACH ? AS other"), {DbValue(dir_.filePath("x.db"))}); },
         errDbTableNotFound},
        {[&] { db_.Execute(QStringLiteral("BEGIN")); }, errDbTableNotFound},
        // Nor are SQLite's table list and the kinds of object the engine does not make:
        // a file holding them would be refused at its next open.
        {[&] { db_.OpenRecordset(QStringLiteral("SELECT sql FROM sqlite_master")); }, errDbTableNotFound},
        {[&] { db_.Execute(QStringLiteral("CREATE VIEW v AS SELECT Word FROM Voc")); }, errDbTableNotFound},
        {[&] { db_.Execute(QStringLiteral("CREATE TRIGGER t AFTER DELETE ON Voc BEGIN SELECT 1; END")); },
         errDbTableNotFound},
        {[&] { db_.Execute(QStringLiteral("ALTER TABLE Voc RENAME TO Vokabeln")); }, errDbTableNotFound},
        {[&] { db_.Execute(QStringLiteral("CREATE TEMP TABLE t (x)")); }, errDbTableNotFound},
        {[&] { db_.Execute(QStringLiteral("VACUUM INTO ?"), {DbValue(dir_.filePath("copy.db"))}); }, errDbNotSupported},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(ErrorOf(cases[i].first), cases[i].second) << "case " << i;
    EXPECT_EQ(db_.Properties().Value(QStringLiteral("nSty")).asInteger(), 3);
    // Only the table is out of reach: a field may carry the name.
    db_.Execute(QStringLiteral("ALTER TABLE Voc ADD COLUMN _Properties LONG"));
    db_.Execute(QStringLiteral("UPDATE Voc SET _Properties = 1"));
    EXPECT_EQ(db_.OpenRecordset(QStringLiteral("SELECT _Properties FROM Voc")).FieldCount(), 1);
    // The file still opens as ours.
    db_.Close();
    DbOpenDatabase(dir_.filePath("Schema.vt2"), false, true).Close();
}

TEST_F(DbSchema, DeletedTableTakesItsFieldPropertiesAlong) {
    db_.Execute(QStringLiteral("CREATE TABLE Kapitel (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Kapitel MEMO)"));
    db_.FieldProperties(QStringLiteral("Kapitel"), QStringLiteral("Kapitel"))
        .Create(QStringLiteral("FieldType"), dbInteger, DbValue(13));
    db_.DeleteTable(QStringLiteral("Kapitel"));
    EXPECT_FALSE(db_.TableExists(QStringLiteral("Kapitel")));
    EXPECT_EQ(ErrorOf([&] { db_.FieldProperties(QStringLiteral("Kapitel"), QStringLiteral("Kapitel")); }),
              errDbItemNotFound);
    // A new table of the name starts without properties, also after a plain DROP TABLE.
    db_.Execute(QStringLiteral("CREATE TABLE Kapitel (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Kapitel MEMO)"));
    db_.FieldProperties(QStringLiteral("Kapitel"), QStringLiteral("Kapitel"))
        .Create(QStringLiteral("FieldType"), dbInteger, DbValue(11));
    db_.Execute(QStringLiteral("DROP TABLE Kapitel"));
    db_.Execute(QStringLiteral("CREATE TABLE Kapitel (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Kapitel MEMO)"));
    EXPECT_TRUE(db_.FieldProperties(QStringLiteral("Kapitel"), QStringLiteral("Kapitel")).Names().isEmpty());
}

TEST_F(DbSchema, FieldsAppendedToATableWithRowsKeepTheRows) {
    db_.Execute(QStringLiteral("CREATE TABLE Voc (Word MEMO)"));
    for (const char* w : {"a", "b", "c"})
        db_.Execute(QStringLiteral("INSERT INTO Voc (Word) VALUES (?)"), {DbValue(w)});
    db_.Execute(QStringLiteral("ALTER TABLE Voc ADD COLUMN Kapitel_Nr LONG"));
    db_.AppendField(QStringLiteral("Voc"), Field("Nr", dbLong, true));  // existing rows are numbered 1, 2, 3
    DbRecordset rs = db_.OpenRecordset(QStringLiteral("SELECT Nr, Word, Kapitel_Nr FROM Voc ORDER BY Nr"));
    for (const auto& [nr, word] : std::vector<std::pair<int, const char*>>{{1, "a"}, {2, "b"}, {3, "c"}}) {
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Value(QStringLiteral("Nr")).asInteger(), nr);
        EXPECT_EQ(rs.Value(QStringLiteral("Word")).asText(), QString::fromLatin1(word));
        EXPECT_TRUE(rs.Value(QStringLiteral("Kapitel_Nr")).isNull());
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.Eof());
    db_.Execute(QStringLiteral("INSERT INTO Voc (Word) VALUES (?)"), {DbValue("d")});
    EXPECT_EQ(db_.OpenRecordset(QStringLiteral("SELECT max(Nr) FROM Voc")).Value(0).asInteger(), 4);
}

TEST_F(DbSchema, NamesWithBlanksQuotesAndUmlautsRoundTrip) {
    const QString table = QStringLiteral("Bibel \"alt\""), text = QStringLiteral("Übung 1"),
                  size = QStringLiteral("x:Size");
    db_.Execute(QStringLiteral("CREATE TABLE %1 (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, [%2] TEXT(5), [%3] MEMO)")
                    .arg(DbQuoteName(table), text, size));
    DbIndexDef ix;
    ix.name = QStringLiteral("Über \"sicht\"");
    ix.fields << text;
    db_.CreateIndex(table, ix);
    const DbTableDef def = db_.TableDef(table);
    EXPECT_EQ(def.name, table);
    ASSERT_EQ(def.fields.size(), 3u);
    EXPECT_EQ(def.fields[1].name, text);
    EXPECT_EQ(def.fields[1].Size(), 5);
    EXPECT_EQ(def.fields[2].name, size);  // a field named like the engine's checks stays a Memo
    EXPECT_EQ(def.fields[2].type, dbMemo);
    EXPECT_GE(def.IndexIndex(ix.name), 0);
    DbRecordset rs = db_.OpenTable(table);
    rs.AddNew();
    EXPECT_EQ(ErrorOf([&] { rs.SetValue(text, DbValue("123456")); }), errDbFieldTooSmall);
    rs.SetValue(text, DbValue("ab\"c'"));
    rs.SetValue(size, DbValue(QString(300, QLatin1Char('m'))));
    rs.Update();
    rs.SetIndex(ix.name);
    rs.Seek(QStringLiteral("="), DbValue("AB\"C'"));
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value(size).asText().size(), 300);
    EXPECT_EQ(db_.TableNames(), QStringList{table});
}

TEST(DbCollation, OrdersAsTheVocabularyFilesDo) {
    // Each text sorts before the next.
    const QStringList order = {"",    " x",    "-x",      "1",      "10",       "2",    "a",       "á",
                               "A b", "Äpfel", "apfel z", "Banane", "banane x", "Eßen", "essen x", "Zebra"};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        EXPECT_LT(DbCollationCompare(order[i], order[i + 1]), 0)
            << order[i].toStdString() << " < " << order[i + 1].toStdString();
    // Case makes no difference; accents only between otherwise equal texts.
    EXPECT_EQ(DbCollationCompare(QStringLiteral("Apfel"), QStringLiteral("aPFEL")), 0);
    EXPECT_LT(DbCollationCompare(QStringLiteral("apfel"), QStringLiteral("äpfel")), 0);
    EXPECT_LT(DbCollationCompare(QStringLiteral("äpfel"), QStringLiteral("apfelb")), 0);
    EXPECT_LT(DbCollationCompare(QStringLiteral("Œuvre"), QStringLiteral("offen")), 0);  // œ as "oe"
    // Hebrew points, like accents, decide only between otherwise equal letters.
    EXPECT_GT(DbCollationCompare(QStringLiteral(u"בָּר"), QStringLiteral(u"בא")), 0);
    EXPECT_NE(DbCollationCompare(QStringLiteral(u"בר"), QStringLiteral(u"בָּר")), 0);
}

// The sort bytes of a text order every pair as the collation does, ties included,
// and the letters alone tell whether one text begins with another's letters.
TEST(DbCollation, SortKeysOrderAsTheCollation) {
    const char* const utf8[] = {"",      " x",    "-x",    "1",     "10",        "2",     "a",       "á",
                                "A b",   "Äpfel", "apfel", "APFEL", "apfel z",   "Eßen",  "essen x", "Œuvre",
                                "offen", "בָּר",    "בא",    "בר",    "ἄνθρωπος",  "ἀγάπη", "λόγος",   "λογικός",
                                "Θεός",  "θεός",  "σ",     "ς",     "\U0001D400"};
    QStringList texts;
    for (const char* t : utf8) texts << QString::fromUtf8(t);
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const QString& a : texts)
        for (const QString& b : texts)
            EXPECT_EQ(sign(DbCollationSortKey(a).compare(DbCollationSortKey(b))), sign(DbCollationCompare(a, b)))
                << a.toStdString() << " / " << b.toStdString();
    const struct {
        const char16_t* text;
        const char16_t* start;
        bool begins;
    } prefixes[] = {
        {u"Äpfel", u"apf", true},   {u"apfel", u"äpfelx", false}, {u"בָּר", u"ב", true},
        {u"λογικός", u"λογ", true}, {u"λογικός", u"λα", false},
    };
    for (const auto& p : prefixes)
        EXPECT_EQ(DbCollationSortKey(QString::fromUtf16(p.text), true)
                      .startsWith(DbCollationSortKey(QString::fromUtf16(p.start), true)),
                  p.begins)
            << QString::fromUtf16(p.text).toStdString() << " / " << QString::fromUtf16(p.start).toStdString();
}

TEST_F(DbSchema, TextColumnsCompareAndSortInTheFilesOrder) {
    db_.Execute(QStringLiteral("CREATE TABLE W (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Word TEXT(20))"));
    for (const char* w : {"zebra", "Äpfel", "Banane", "apfel", "2"})
        db_.Execute(QStringLiteral("INSERT INTO W (Word) VALUES (?)"), {DbValue(QString::fromUtf8(w))});
    DbRecordset rs = db_.OpenRecordset(QStringLiteral("SELECT Word FROM W ORDER BY Word"));
    QStringList sorted;
    for (; !rs.Eof(); rs.MoveNext()) sorted << rs.Value(0).asText();
    EXPECT_EQ(sorted, (QStringList{"2", "apfel", "Äpfel", "Banane", "zebra"}));
    EXPECT_EQ(db_.OpenRecordset(QStringLiteral("SELECT count(*) FROM W WHERE Word = ?"), {DbValue("BANANE")})
                  .Value(0)
                  .asInteger(),
              1);
}

}  // namespace
