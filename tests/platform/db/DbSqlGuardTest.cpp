// What SQL of callers may not do to a table: store a longer text than a Text field
// holds, also when the text holds a NUL character, or change a counter.
#include "platform/db/DbEngine.h"
#include "platform/RunTimeError.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class DbSqlGuard : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        db_ = DbCreateDatabase(dir_.filePath(QStringLiteral("Test.vt2")));
        db_.Execute(QStringLiteral("CREATE TABLE T (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Name TEXT(5), Note MEMO)"));
        db_.Execute(QStringLiteral("INSERT INTO T (Name) VALUES ('abc')"));
    }
    void TearDown() override { DbCloseWorkspace(); }
    QString Name(int nr) {
        DbRecordset rs = db_.OpenRecordset(QStringLiteral("SELECT Name FROM T WHERE Nr = ?"), {DbValue(nr)});
        return rs.Eof() ? QStringLiteral("<none>") : rs.Value(0).asText();
    }
    QTemporaryDir dir_;
    DbDatabase db_;
};

TEST_F(DbSqlGuard, TextsLongerThanTheirFieldAreRefusedWithOrWithoutNul) {
    const QString nul(QChar(0));
    const struct {
        QString text;
        int error;
    } cases[] = {
        {"abcde", 0},
        {"ab" + nul + "de", 0},
        {"abcdef", errDbFieldTooSmall},
        {"ab" + nul + "cdefgh", errDbFieldTooSmall},
        {nul + "123456789", errDbFieldTooSmall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(ErrorOf([&] { db_.Execute(QStringLiteral("INSERT INTO T (Name) VALUES (?)"), {DbValue(c.text)}); }),
                  c.error);
        EXPECT_EQ(
            ErrorOf([&] { db_.Execute(QStringLiteral("UPDATE T SET Name = ? WHERE Nr = 1"), {DbValue(c.text)}); }),
            c.error);
        EXPECT_EQ(Name(1), c.error ? Name(1) : c.text);
    }
    EXPECT_EQ(Name(1), "ab" + nul + "de");
    // A Memo has no size, and length() in a query counts the whole text.
    db_.Execute(QStringLiteral("UPDATE T SET Note = ? WHERE Nr = 1"), {DbValue(QString(3000, QChar('x')) + nul + "y")});
    DbRecordset rs = db_.OpenRecordset(QStringLiteral("SELECT length(Note), length(Name) FROM T WHERE Nr = 1"));
    EXPECT_EQ(rs.Value(0).asInteger(), 3002);
    EXPECT_EQ(rs.Value(1).asInteger(), 5);
}

TEST_F(DbSqlGuard, CountersCannotBeChangedBySql) {
    for (const char* sql :
         {"UPDATE T SET Nr = 99", "UPDATE T SET Nr = Nr + 1 WHERE Nr = 1", "UPDATE T SET Name = 'x', Nr = 7"})
        EXPECT_EQ(ErrorOf([&] { db_.Execute(QString::fromLatin1(sql)); }), errDbFieldNotUpdatable) << sql;
    EXPECT_EQ(Name(1), "abc");
    EXPECT_EQ(Name(99), "<none>");
    // Other fields change, and a row may be added under a number of the caller's.
    db_.Execute(QStringLiteral("UPDATE T SET Name = 'neu' WHERE Nr = 1"));
    db_.Execute(QStringLiteral("INSERT INTO T (Nr, Name) VALUES (50, 'fünf')"));
    EXPECT_EQ(Name(1), "neu");
    EXPECT_EQ(Name(50), "fünf");
}

}  // namespace

// A statement prepared once for many runs keeps the same guards as Execute, reads
// its first row and leaves no read open, and refuses table statements.
TEST_F(DbSqlGuard, APreparedCommandRunsManyTimesWithinTheSameGuards) {
    DbCommand read = db_.Prepare(QStringLiteral("SELECT Name FROM T WHERE Nr = ?"));
    DbCommand write = db_.Prepare(QStringLiteral("UPDATE T SET Name = ? WHERE Nr = ?"));
    EXPECT_TRUE(read.Run({DbValue(1)}));
    EXPECT_EQ(read.Column(0).asText(), "abc");
    write.Run({DbValue(QStringLiteral("xy")), DbValue(1)});
    EXPECT_EQ(write.RecordsAffected(), 1);
    EXPECT_TRUE(read.Run({DbValue(1)}));
    EXPECT_EQ(read.Column(0).asText(), "xy");
    EXPECT_FALSE(read.Run({DbValue(2)}));
    EXPECT_TRUE(read.Column(0).isNull());
    EXPECT_EQ(ErrorOf([&] { write.Run({DbValue(QStringLiteral("abcdef")), DbValue(1)}); }), errDbFieldTooSmall);
    EXPECT_EQ(ErrorOf([&] { write.Run({DbValue(QStringLiteral("a"))}); }), errDbTooFewParameters);
    EXPECT_EQ(Name(1), "xy");
    for (const char* sql : {"DROP TABLE T", "CREATE TABLE U (A LONG)", "ALTER TABLE T ADD COLUMN B LONG"})
        EXPECT_EQ(ErrorOf([&] { db_.Prepare(QString::fromLatin1(sql)); }), errDbNotSupported) << sql;
    EXPECT_TRUE(db_.TableExists(QStringLiteral("T")));
}

// A command prepared again for the same text reuses the statement the connection
// keeps: two such commands still read their own rows, a table changed in between is
// read as it now stands, and a database opened anew prepares afresh.
TEST_F(DbSqlGuard, ACommandPreparedAgainReadsTheTableAsItNowStands) {
    db_.Execute(QStringLiteral("INSERT INTO T (Name) VALUES ('two')"));
    const QString sql = QStringLiteral("SELECT * FROM T WHERE Nr = ?");
    {
        DbCommand first = db_.Prepare(sql);
        DbCommand second = db_.Prepare(sql);
        EXPECT_TRUE(first.Run({DbValue(1)}));
        EXPECT_TRUE(second.Run({DbValue(2)}));
        EXPECT_EQ(first.Column(1).asText(), "abc");
        EXPECT_EQ(second.Column(1).asText(), "two");
        db_.Execute(QStringLiteral("ALTER TABLE T ADD COLUMN Extra LONG"));
        db_.Execute(QStringLiteral("UPDATE T SET Extra = 7 WHERE Nr = 2"));
        DbCommand again = db_.Prepare(sql);
        EXPECT_TRUE(again.Run({DbValue(2)}));
        EXPECT_EQ(again.Column(3).asInteger(), 7);
    }
    const QString path = db_.Name();
    db_.Close();
    db_ = DbOpenDatabase(path, true, false);
    DbCommand reopened = db_.Prepare(sql);
    EXPECT_TRUE(reopened.Run({DbValue(1)}));
    EXPECT_EQ(reopened.Column(1).asText(), "abc");
    // Many texts in turn: the ones kept give way, every command still runs.
    for (int i = 0; i < 80; ++i) {
        DbCommand c = db_.Prepare(QStringLiteral("SELECT Name, %1 FROM T WHERE Nr = 1").arg(i));
        ASSERT_TRUE(c.Run({}));
        EXPECT_EQ(c.Column(1).asInteger(), i);
    }
}
