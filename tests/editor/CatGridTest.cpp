// The category grid of the table page writing its rows: a keyword row left
// without an alias takes its text as the alias, one with an alias keeps it; the
// adding row left empty writes nothing.
#include "EditorFileFixture.h"

#include "editor/CatTableModel.h"
#include "vocdb/VocSchema.h"

namespace {

class CatGridTest : public EditorFileFixture {};

QString Stored(const QString& sql) {
    DbRecordset rs = CurrentVocFile().Db.OpenRecordset(sql);
    return rs.Eof() || rs.Value(0).isNull() ? QStringLiteral("<null>") : rs.Value(0).asText();
}

}  // namespace

TEST_F(CatGridTest, AKeywordRowWrittenWithoutAnAliasTakesItsTextAsTheAlias) {
    NewTable(CurrentVocFile(), QStringLiteral("Thema"), kKindKeyword, 0, 1, false);
    CatTableModel model(CurrentVocFile().Db);
    model.Load(QStringLiteral("Thema"), kKindKeyword);
    int text = -1, alias = -1;
    for (int c = 0; c < model.columnCount(); ++c) {
        const QString name = model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (name == QStringLiteral("Thema")) text = c;
        if (name == QStringLiteral("Alias")) alias = c;
    }
    ASSERT_GE(text, 0);
    ASSERT_GE(alias, 0);
    // A new row through the grid's adding row.
    ASSERT_TRUE(model.setData(model.index(0, text), QStringLiteral("Tiere"), Qt::EditRole));
    EXPECT_EQ(Stored(QStringLiteral("SELECT \"Alias\" FROM \"Thema\"")), QStringLiteral("Tiere"));
    EXPECT_EQ(model.data(model.index(0, alias), Qt::DisplayRole).toString(), QStringLiteral("Tiere"));
    // An alias of its own stays when the text changes.
    ASSERT_TRUE(model.setData(model.index(0, alias), QStringLiteral("Tier"), Qt::EditRole));
    ASSERT_TRUE(model.setData(model.index(0, text), QStringLiteral("Haustiere"), Qt::EditRole));
    EXPECT_EQ(Stored(QStringLiteral("SELECT \"Alias\" FROM \"Thema\"")), QStringLiteral("Tier"));
}

TEST_F(CatGridTest, TheAddingRowLeftEmptyAddsNoRow) {
    NewTable(CurrentVocFile(), QStringLiteral("Thema"), kKindKeyword, 0, 1, false);
    CatTableModel model(CurrentVocFile().Db);
    model.Load(QStringLiteral("Thema"), kKindKeyword);
    ASSERT_EQ(model.rowCount(), 1);
    int text = -1;
    for (int c = 0; c < model.columnCount(); ++c)
        if (model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Thema")) text = c;
    ASSERT_GE(text, 0);
    struct Case {
        const char* value;
        bool written;
        int rows;  // rows stored afterwards
    };
    const Case cases[] = {{"", false, 0}, {"   ", false, 0}, {"Tiere", true, 1}, {"", false, 1}, {"Haus", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const int adding = model.rowCount() - 1;
        EXPECT_EQ(model.setData(model.index(adding, text), QString::fromUtf8(c.value), Qt::EditRole), c.written);
        EXPECT_EQ(Stored(QStringLiteral("SELECT CAST(COUNT(*) AS TEXT) FROM \"Thema\"")), QString::number(c.rows));
        EXPECT_EQ(model.rowCount(), c.rows + 1);
    }
    // Emptying a stored row's cell still clears it.
    ASSERT_TRUE(model.setData(model.index(0, text), QString(), Qt::EditRole));
    EXPECT_EQ(Stored(QStringLiteral("SELECT CAST(COUNT(*) AS TEXT) FROM \"Thema\" WHERE \"Thema\" IS NULL")),
              QStringLiteral("1"));
}
