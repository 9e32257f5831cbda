// The style editor's rules without the window: relative sizes, the rows of the
// style list, the snapping of the base size, adding a style.
#include "render/styleedit/StyleEditRules.h"

#include "render/styles/StyleFiles.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

class StyleEditRules : public testing::Test {
protected:
    void SetUp() override { LoadStylesDat(false, t_); }
    TempProgramFolder prg_;
    StyleTable t_;
};

}  // namespace

TEST_F(StyleEditRules, RelativeSizesReadAsTheyAreWritten) {
    const QString word = QStringLiteral("Standard");
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0, "Standard"}, {3, "Standard + 3"}, {-3, "Standard - 3"}, {10, "Standard + 10"}, {-10, "Standard - 10"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatRelSize(c.value, word), QString::fromUtf8(c.text));
        EXPECT_EQ(ParseRelSize(QString::fromUtf8(c.text), word), c.value) << c.text;
    }
    EXPECT_EQ(ParseRelSize(QStringLiteral("Standard"), word), 0);
    // The list shows the limit, the rounding goes half up.
    EXPECT_EQ(ClampRelSize(12), 10);
    EXPECT_EQ(ClampRelSize(-12.5f), -10);
    EXPECT_EQ(ClampRelSize(2.5f), 3);
    EXPECT_EQ(ClampRelSize(-2.5f), -2);
}

TEST_F(StyleEditRules, ListHasThreeSeparatorsAndMapsRowsToStyles) {
    ASSERT_EQ(t_.Add1, 9);
    ASSERT_EQ(t_.Count, 18);
    const QStringList rows = StyleListRows(t_, QStringLiteral("----------------------- Textarten:"));
    ASSERT_EQ(rows.size(), 21);
    EXPECT_EQ(rows[8], "----------------------- Textarten:");
    EXPECT_EQ(rows[12], "-----------------------");
    EXPECT_EQ(rows[18], "-----------------------");
    for (int sep : {8, 12, 18}) {
        EXPECT_TRUE(IsSeparatorRow(t_, sep));
        EXPECT_EQ(StyleOfRow(t_, sep), 0);
    }
    const std::pair<int, int32_t> rowStyle[] = {{0, 1},   {7, 8},   {9, 9},   {11, 11},
                                                {13, 12}, {17, 16}, {19, 17}, {20, 18}};
    for (auto [row, style] : rowStyle) {
        EXPECT_EQ(StyleOfRow(t_, row), style) << row;
        EXPECT_EQ(RowOfStyle(t_, style), row) << style;
    }
    EXPECT_EQ(StyleOfRow(t_, 21), 0);
    EXPECT_EQ(StyleOfRow(t_, -1), 0);
}

TEST_F(StyleEditRules, TypedBaseSizesSnapUpToAListedSize) {
    const std::pair<int, int> cases[] = {{13, 14}, {14, 14}, {100, 80}, {1, 6}, {-5, 6}};
    for (auto [typed, size] : cases) EXPECT_EQ(SnapFontSize(typed), size) << typed;
}

TEST_F(StyleEditRules, AddedStyleCopiesTheSelectedUserStyleOrTheBase) {
    t_.Styles[3].Bold = true;
    t_.Styles[3].Size = 2;
    const int32_t kinds = t_.Count - t_.Add1 + 1;
    const StyleRec firstKind = t_.Styles[size_t(t_.Add1)];
    const int32_t p = AddUserStyle(t_, 3, QStringLiteral("Neu"));
    EXPECT_EQ(p, 9);
    EXPECT_EQ(t_.Add1, 10);
    EXPECT_EQ(t_.Count - t_.Add1 + 1, kinds);
    EXPECT_TRUE(t_.Styles[9].Bold);
    EXPECT_EQ(t_.Styles[9].Size, 2);
    EXPECT_EQ(t_.Styles[9].StyleName, "Neu");
    EXPECT_EQ(t_.Styles[10].StyleName, firstKind.StyleName);
    EXPECT_EQ(GetStyShortcuts(t_).count(t_.Styles[9].Shortcut), 1);

    // A text-kind style selected: a copy of the base style at relative size 0.
    const int32_t q = AddUserStyle(t_, t_.Add1 + 1, QStringLiteral("Neu"));
    EXPECT_EQ(t_.Styles[size_t(q)].FontName, t_.Styles[1].FontName);
    EXPECT_EQ(t_.Styles[size_t(q)].Size, 0);
    EXPECT_NE(t_.Styles[size_t(q)].Shortcut, t_.Styles[9].Shortcut);

    EXPECT_TRUE(DeleteUserStyle(t_, q));
    EXPECT_FALSE(DeleteUserStyle(t_, 1));
    EXPECT_FALSE(DeleteUserStyle(t_, t_.Add1));
    EXPECT_EQ(t_.Styles[size_t(t_.Add1)].StyleName, firstKind.StyleName);
}

TEST_F(StyleEditRules, AllShortcutsTakenIsToldApart) {
    EXPECT_FALSE(AllShortcutsTaken(t_));
    int added = 0;
    while (!AllShortcutsTaken(t_) && added < 40) {
        AddUserStyle(t_, 1, QStringLiteral("Neu"));
        ++added;
    }
    EXPECT_TRUE(AllShortcutsTaken(t_));
    EXPECT_LT(added, 40);
    EXPECT_EQ(t_.Shortcuts.count('?'), 0);
}

// The preview draws a style's name in its font; the letters a glyph font has no
// letter for (the "ä" of "Hebräisch") go to a Latin run, so no placeholder box shows.
TEST(StylePreviewRuns, LettersAGlyphFontLacksGoToALatinRun) {
    struct Case {
        const char* font;
        const char* text;
        std::vector<std::pair<const char*, bool>> runs;
    };
    const Case cases[] = {
        {"Bwhebb", "Hebräisch", {{"Hebr", true}, {"ä", false}, {"isch", true}}},
        {"Glossa Hebrew A", "hcsiärbeH", {{"hcsi", true}, {"ä", false}, {"rbeH", true}}},
        {"Bwgrkl", "Griechisch", {{"Griechisch", true}}},
        {"Arial", "Hebräisch", {{"Hebräisch", true}}},
        {"Bwhebb", "", {}},
    };
    for (const Case& c : cases) {
        const std::vector<PreviewRun> runs = PreviewRuns(QString::fromUtf8(c.font), QString::fromUtf8(c.text));
        ASSERT_EQ(runs.size(), c.runs.size()) << c.font << " " << c.text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].Text, QString::fromUtf8(c.runs[i].first)) << c.font << " " << i;
            EXPECT_EQ(runs[i].InStyleFont, c.runs[i].second) << c.font << " " << i;
        }
    }
}
