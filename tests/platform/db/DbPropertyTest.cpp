// User-defined properties of the database and of fields: created with a kind, read,
// written, found by name, kept in the file; a missing one raises the failure that
// its callers test for.
#include "platform/db/DbEngine.h"
#include "platform/RunTimeError.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

namespace {

class DbProperty : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("Props.vt2");
        db_ = DbCreateDatabase(path_);
        db_.Execute(
            QStringLiteral("CREATE TABLE Voc([Latein] MEMO, [Deutsch] MEMO, Filter BYTE, Sort LONG, Edited DATETIME)"));
    }
    void TearDown() override { DbCloseWorkspace(); }
    void Reopen(bool readOnly = false) {
        db_.Close();
        db_ = DbOpenDatabase(path_, !readOnly, readOnly);
    }
    QTemporaryDir dir_;
    QString path_;
    DbDatabase db_;
};

TEST_F(DbProperty, DatabasePropertiesKeepKindValueAndOrder) {
    DbProperties p = db_.Properties();
    p.Create(QStringLiteral("nSty"), dbInteger, DbValue(0));
    p.Create(QStringLiteral("StyAdd1"), dbInteger, DbValue("7"));  // converted to the kind
    p.Create(QStringLiteral("ParaFact"), dbMemo, DbValue("0"));
    const QString chunk = QString(2000, QLatin1Char('x')) + QStringLiteral("äöü");
    p.Create(QStringLiteral("Seq_1"), dbMemo, DbValue(QStringLiteral(" ")));
    p.SetValue(QStringLiteral("Seq_1"), DbValue(chunk));
    p.SetValue(QStringLiteral("nSty"), DbValue(12));
    Reopen();
    p = db_.Properties();
    EXPECT_EQ(p.Names(), (QStringList{"nSty", "StyAdd1", "ParaFact", "Seq_1"}));
    EXPECT_EQ(p.Value(QStringLiteral("nSty")), DbValue(12));
    EXPECT_EQ(p.Value(QStringLiteral("StyAdd1")), DbValue(7));
    EXPECT_EQ(p.Value(QStringLiteral("ParaFact")), DbValue("0"));  // a Memo "0" stays a text
    EXPECT_EQ(p.Value(QStringLiteral("Seq_1")).asText(), chunk);
    EXPECT_EQ(p.Type(QStringLiteral("Seq_1")), dbMemo);
    EXPECT_TRUE(p.Exists(QStringLiteral("Seq_1")));
    EXPECT_FALSE(p.Exists(QStringLiteral("seq_1")));  // names are exact
    EXPECT_FALSE(p.Exists(QStringLiteral("Seq_2")));
    p.Delete(QStringLiteral("ParaFact"));
    EXPECT_EQ(p.Names(), (QStringList{"nSty", "StyAdd1", "Seq_1"}));
}

TEST_F(DbProperty, FailuresTheCallersTestFor) {
    DbProperties p = db_.Properties();
    p.Create(QStringLiteral("nSty"), dbInteger, DbValue(0));
    const std::vector<std::pair<std::function<void()>, int>> cases = {
        {[&] { p.Value(QStringLiteral("Seq_1")); }, errDbPropertyNotFound},
        {[&] { p.SetValue(QStringLiteral("Seq_1"), DbValue("x")); }, errDbPropertyNotFound},
        {[&] { p.Type(QStringLiteral("Seq_1")); }, errDbPropertyNotFound},
        {[&] { p.Delete(QStringLiteral("Seq_1")); }, errDbItemNotFound},
        {[&] { p.Create(QStringLiteral("nSty"), dbInteger, DbValue(1)); }, errDbObjectExists},
        {[&] { p.SetValue(QStringLiteral("nSty"), DbValue(40000)); }, errDbNumericOverflow},
        {[&] { p.SetValue(QStringLiteral("nSty"), DbValue("viele")); }, errDbConversion},
        {[&] { p.Create(QStringLiteral(""), dbMemo, DbValue("x")); }, errDbInvalidName},
        {[&] { p.Create(QStringLiteral("a.b"), dbMemo, DbValue("x")); }, errDbInvalidName},
        {[&] { db_.FieldProperties(QStringLiteral("Voc"), QStringLiteral("Nope")); }, errDbItemNotFound},
        {[&] { db_.FieldProperties(QStringLiteral("Nope"), QStringLiteral("Sort")); }, errDbItemNotFound},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(ErrorOf(cases[i].first), cases[i].second) << "case " << i;
    EXPECT_EQ(p.Value(QStringLiteral("nSty")), DbValue(0));  // the refused values changed nothing
    Reopen(true);
    EXPECT_EQ(ErrorOf([&] { db_.Properties().SetValue(QStringLiteral("nSty"), DbValue(1)); }), errDbReadOnly);
    EXPECT_EQ(db_.Properties().Value(QStringLiteral("nSty")), DbValue(0));
}

TEST_F(DbProperty, FieldPropertiesBelongToTheirField) {
    const std::vector<std::pair<QString, int>> kinds = {
        {"Latein", 1}, {"Deutsch", 1}, {"Filter", 2}, {"Sort", 4}, {"Edited", 3}};
    for (const auto& [field, kind] : kinds)
        db_.FieldProperties(QStringLiteral("Voc"), field).Create(QStringLiteral("FieldType"), dbInteger, DbValue(kind));
    // Field names are found without regard to case, as the engine's names are.
    db_.FieldProperties(QStringLiteral("voc"), QStringLiteral("SORT"))
        .SetValue(QStringLiteral("FieldType"), DbValue(4));
    Reopen();
    for (const auto& [field, kind] : kinds)
        EXPECT_EQ(db_.FieldProperties(QStringLiteral("Voc"), field).Value(QStringLiteral("FieldType")), DbValue(kind))
            << field.toStdString();
    // A field without the property, and the database itself, do not see the fields' properties.
    db_.AppendField(QStringLiteral("Voc"), DbFieldDef{QStringLiteral("Nr"), dbLong, 0, true});
    EXPECT_EQ(ErrorOf([&] {
                  db_.FieldProperties(QStringLiteral("Voc"), QStringLiteral("Nr")).Value(QStringLiteral("FieldType"));
              }),
              errDbPropertyNotFound);
    EXPECT_FALSE(db_.Properties().Exists(QStringLiteral("FieldType")));
    // The rebuild that made Nr the key kept the other fields' properties.
    EXPECT_EQ(db_.FieldProperties(QStringLiteral("Voc"), QStringLiteral("Edited")).Value(QStringLiteral("FieldType")),
              DbValue(3));
}

}  // namespace
