// The shared styles of a vocabulary file: table Style and the properties nSty,
// StyAdd1 and ParaFact, written and read back; broken files fall back to the
// default set; a failed save leaves the former styles whole.
#include "render/styles/StylesDb.h"

#include "StylesTestTable.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "platform/Dialogs.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbEngine.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <functional>

using namespace styletest;

namespace {

const QString kStyleDdl = QStringLiteral(
    "CREATE TABLE Style (Nr LONG CONSTRAINT Nr PRIMARY KEY, StyleName TEXT(32), Shortcut TEXT(1), "
    "FontName TEXT(32), Size SINGLE, Color LONG, Bold BIT, Italic BIT, Underline BIT, StrikeThrough BIT, "
    "Superscript BIT, Subscript BIT, Hidden BIT, Backwards BIT, FixStyle TEXT(16))");

// One message box naming the routine and the path.
void ExpectReported(const QString& routine, const QString& path) {
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    const ShownDialog& d = DialogSeam::Shown().first();
    EXPECT_TRUE(d.text.contains("[Routine " + routine + "]")) << d.text.toStdString();
    EXPECT_TRUE(d.text.contains(path)) << d.text.toStdString();
    DialogSeam::Clear();
}

class StylesDb : public testing::Test {
protected:
    void SetUp() override {
        ResetStyles();
        path_ = prg_.file("Styles.vt2");
        db_ = DbCreateDatabase(path_);
        db_.Execute(kStyleDdl);
        DbProperties props = db_.Properties();
        props.Create("nSty", dbInteger, DbValue(0));
        props.Create("StyAdd1", dbInteger, DbValue(0));
        props.Create("ParaFact", dbMemo, DbValue("0"));
    }
    void TearDown() override { DbCloseWorkspace(); }
    // A table with every kind of attribute set somewhere.
    void MakeVariedStyles() {
        MakeStyles(4, 3);
        styles_[2].Bold = styles_[2].Underline = styles_[2].SuperScript = true;
        styles_[2].Color = int32_t(0x80000005);
        styles_[2].Size = -2;
        styles_[3].Italic = styles_[3].StrikeThrough = styles_[3].SubScript = true;
        styles_[3].Size = 1.5f;
        styles_[4].Hidden = styles_[4].Backwards = true;
        styles_[4].Color = 0x00FF8040;
        styles_[6].FixStyle[kFixFont] = styles_[6].FixStyle[kFixBackwards] = true;
        styles_->ParaFact = {0, 1.5f, 1, 1, 2, 0.25f, 1, 3};
    }
    KeptStyleTable styles_;  // the program's table the styles are saved from and read into
    TestSession session_;    // nobody signed in
    TempProgramFolder prg_;
    QString path_;
    DbDatabase db_;
};

}  // namespace

TEST_F(StylesDb, SavedStylesReadBackWithCountFirstKindShortcutsAndFactors) {
    MakeVariedStyles();
    const std::vector<StyleRec> saved(ProgramStyles().Styles.begin(), ProgramStyles().Styles.begin() + 8);
    EXPECT_TRUE(SaveStylesToDB(db_, path_, ProgramStyles()));
    EXPECT_EQ(db_.Properties().Value("ParaFact").asText(), "1.5/1/1/2/.25/1/3/");
    EXPECT_EQ(db_.Properties().Value("nSty").asInteger(), 7);

    ResetStyles();
    LoadStylesFromDB(db_, path_, ProgramStyles());
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(ProgramStyles().Count, 7);
    EXPECT_EQ(ProgramStyles().Add1, 5);
    EXPECT_EQ(styles_->Shortcuts, "0abcABC");
    for (int i = 1; i <= 7; ++i) ExpectSameStyle(styles_[size_t(i)], saved[size_t(i)], i);
    EXPECT_EQ(styles_->ParaFact, (std::array<float, 8>{0, 1.5f, 1, 1, 2, 0.25f, 1, 3}));
}

TEST_F(StylesDb, LongNamesAndFontsAreCutToTheirColumns) {
    MakeStyles(1, 0);
    styles_[1].StyleName = QString(40, 'n');
    styles_[1].FontName = "Arial" + QString(30, ' ');
    EXPECT_TRUE(SaveStylesToDB(db_, path_, ProgramStyles()));
    DbRecordset rs = db_.OpenRecordset("SELECT StyleName, FontName FROM Style");
    EXPECT_EQ(rs.Value(0).asText(), QString(32, 'n'));
    EXPECT_EQ(rs.Value(1).asText().size(), 32);
}

// Styles of a file loaded before never show through a file with fewer rows than
// its count, and rows are placed by their order, not by their number.
TEST_F(StylesDb, TableIsEmptiedFirstAndRowsArePlacedInTheirOrder) {
    MakeStyles(12, 0);
    for (int i = 1; i <= 12; ++i) styles_[size_t(i)].FontName = "Arial";
    const QString sql =
        "INSERT INTO Style (Nr, StyleName, Shortcut, FontName, Size, Color, Bold, Italic, Underline, "
        "StrikeThrough, Superscript, Subscript, Hidden, Backwards, FixStyle) "
        "VALUES (?, ?, ?, 'Arial', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '')";
    for (int r = 1; r <= 10; ++r)
        db_.Execute(sql, {DbValue(r * 10), DbValue("Row " + QString::number(r)), DbValue(QString(QChar('a' + r)))});
    db_.Properties().SetValue("nSty", DbValue(12));
    db_.Properties().SetValue("StyAdd1", DbValue(13));

    LoadStylesFromDB(db_, path_, ProgramStyles());
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(ProgramStyles().Count, 12);
    EXPECT_EQ(styles_[1].StyleName, "Row 1");
    EXPECT_EQ(styles_[10].StyleName, "Row 10");
    for (const int i : {11, 12}) {
        EXPECT_EQ(styles_[size_t(i)].StyleName, "") << i;
        EXPECT_EQ(styles_[size_t(i)].Shortcut, "") << i;
    }
    EXPECT_EQ(styles_->ParaFact, (std::array<float, 8>{}));  // "0": 0 and six zeros
}

// A file that cannot give its styles is reported and the default set is loaded.
TEST_F(StylesDb, BrokenFilesFallBackToTheDefaultSet) {
    struct Case {
        const char* what;
        std::function<void(DbDatabase&)> breakIt;
    };
    const Case cases[] = {
        {"Null in a row", [](DbDatabase& db) { db.Execute("UPDATE Style SET FontName = NULL WHERE Nr = 2"); }},
        {"text in a number column", [](DbDatabase& db) { db.Execute("UPDATE Style SET Size = 'groß' WHERE Nr = 1"); }},
        {"missing column",
         [](DbDatabase& db) {
             db.DeleteTable("Style");
             db.Execute("CREATE TABLE Style (Nr LONG CONSTRAINT Nr PRIMARY KEY, StyleName TEXT(32))");
             db.Execute("INSERT INTO Style (Nr, StyleName) VALUES (1, 'x')");
         }},
        {"missing table", [](DbDatabase& db) { db.DeleteTable("Style"); }},
        {"missing property", [](DbDatabase& db) { db.Properties().Delete("nSty"); }},
        {"count out of range", [](DbDatabase& db) { db.Properties().SetValue("nSty", DbValue(-3)); }},
        {"first text kind beyond the set", [](DbDatabase& db) { db.Properties().SetValue("StyAdd1", DbValue(9)); }},
        {"factor out of range", [](DbDatabase& db) { db.Properties().SetValue("ParaFact", DbValue("1E+99/")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db_.Close();
        QFile::remove(path_);
        SetUp();
        MakeVariedStyles();
        ASSERT_TRUE(SaveStylesToDB(db_, path_, ProgramStyles()));
        c.breakIt(db_);
        MakeStyles(2, 0);
        DialogSeam::QueueButton(vbOK);
        LoadStylesFromDB(db_, path_, ProgramStyles());
        ExpectReported("modMain.LoadStylesFromDB", path_);
        EXPECT_EQ(ProgramStyles().Count, 18);  // the shipped Styles.dat
        EXPECT_EQ(styles_[1].StyleName, "Standard");
    }
}

TEST_F(StylesDb, ReadStyleRecRefusesAPlaceOutsideTheTable) {
    MakeStyles(2, 0);
    SaveStylesToDB(db_, path_, ProgramStyles());
    DbRecordset rs = db_.OpenTable("Style");
    EXPECT_TRUE(ReadStyleRec(ProgramStyles(), 0, rs));
    EXPECT_TRUE(ReadStyleRec(ProgramStyles(), ProgramStyles().Capacity() + 1, rs));
    styles_[2] = StyleRec{};
    EXPECT_FALSE(ReadStyleRec(ProgramStyles(), 2, rs));
    EXPECT_EQ(styles_[2].StyleName, "Standard");
}

// The save is one transaction: a shortcut too long for its column fails it, and the
// file keeps all its former rows and properties.
TEST_F(StylesDb, FailedSaveKeepsTheFormerStylesWhole) {
    MakeVariedStyles();
    ASSERT_TRUE(SaveStylesToDB(db_, path_, ProgramStyles()));

    MakeStyles(9, 2);
    styles_[5].Shortcut = "xy";
    styles_->ParaFact = {0, 9, 9, 9, 9, 9, 9, 9};
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(SaveStylesToDB(db_, path_, ProgramStyles()));
    ExpectReported("modMain.SaveStylesToDB", path_);

    EXPECT_EQ(db_.Properties().Value("nSty").asInteger(), 7);
    EXPECT_EQ(db_.Properties().Value("StyAdd1").asInteger(), 5);
    EXPECT_EQ(db_.Properties().Value("ParaFact").asText(), "1.5/1/1/2/.25/1/3/");
    DbRecordset rs = db_.OpenRecordset("SELECT count(*) FROM Style");
    EXPECT_EQ(rs.Value(0).asInteger(), 7);
}

TEST_F(StylesDb, SaveToAReadOnlyFileFailsAndChangesNothing) {
    MakeVariedStyles();
    SaveStylesToDB(db_, path_, ProgramStyles());
    db_.Close();
    DbDatabase ro = DbOpenDatabase(path_, false, true);
    MakeStyles(3, 0);
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(SaveStylesToDB(ro, path_, ProgramStyles()));
    ExpectReported("modMain.SaveStylesToDB", path_);
    EXPECT_EQ(ro.Properties().Value("nSty").asInteger(), 7);
}
