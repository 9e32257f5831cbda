// The category grid of the table page writing its rows: a keyword row left
// without an alias takes its text as the alias, one with an alias keeps it.
#include "EditorFileFixture.h"

#include "editor/CatTableModel.h"
#include "vocdb/VocSchema.h"

namespace {

class CatGridTest : public EditorFileFixture {};

QString Stored(const QString& sql) {
    DbRecordset rs = gVocDb.OpenRecordset(sql);
    return rs.Eof() || rs.Value(0).isNull() ? QStringLiteral("<null>") : rs.Value(0).asText();
}

}  // namespace

TEST_F(CatGridTest, AKeywordRowWrittenWithoutAnAliasTakesItsTextAsTheAlias) {
    NewTable(gVocDb, QStringLiteral("Thema"), kKindKeyword, 0, 1, false);
    CatTableModel model;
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
