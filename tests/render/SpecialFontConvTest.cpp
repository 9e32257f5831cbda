#include "render/styles/SpecialFontConv.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "platform/Win1252.h"
#include "render/styles/MapChars.h"
#include "render/styles/StyleSource.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

#define EXPECT_QSTR(actual, expected) EXPECT_EQ((actual).toStdString(), QString(expected).toStdString())

// Style n uses font n of the list.
class FontStyles final : public StyleSource {
public:
    explicit FontStyles(QStringList fonts) : fonts_(std::move(fonts)) { SetStyleSource(this); }
    ~FontStyles() override { SetStyleSource(nullptr); }
    int32_t StyleCount() const override { return int32_t(fonts_.size()); }
    QString Shortcut(int32_t) const override { return QString(); }
    QString FontName(int32_t s) const override { return fonts_.value(s - 1); }
    bool Hidden(int32_t) const override { return false; }
    bool Backwards(int32_t) const override { return false; }
    int32_t FindByShortcut(const QString&) const override { return 1; }

private:
    QStringList fonts_;
};

QString Codes(std::initializer_list<int> codes) {
    QString out;
    for (int c : codes) out += Chr(c);
    return out;
}

class SpecialFontConv : public testing::Test {
protected:
    void SetUp() override { OptStore(); }
    // The run converted in the style with the font, in the character set.
    static QString Fold(const QString& font, const QString& run, int charset, bool noFold = false) {
        FontStyles styles({font});
        QString text = run, key, mask;
        FoldSpecFontText(text, false, key, mask, 1, noFold, charset, "é", "e", "ä ", "ae");
        EXPECT_EQ(key, text);
        return key;
    }
};

TEST_F(SpecialFontConv, TablesAreComplete) {
    const struct {
        const char* font;
        int charset;
        int pairs;
    } tables[] = {{"bwgrkl", 161, 97}, {"sgreek", 161, 94},  {"greek", 161, 190},
                  {"bwhebb", 177, 96}, {"shebrew", 177, 88}, {"shalom old style", 177, 50}};
    for (const auto& t : tables) {
        const SpecFontTable* table = FindSpecFontTable(QString::fromUtf8(t.font).toUpper());
        ASSERT_NE(table, nullptr) << t.font;
        EXPECT_EQ(table->Charset, t.charset);
        EXPECT_EQ(table->From.size(), t.pairs) << t.font;
        EXPECT_EQ(table->To.size(), t.pairs) << t.font;
        for (QChar c : table->From + table->To) EXPECT_TRUE(HasCode1252(c)) << t.font;
    }
    EXPECT_EQ(FindSpecFontTable("Arial"), nullptr);
}

TEST_F(SpecialFontConv, SpecialFontsConvertToCodePageLetters) {
    EXPECT_QSTR(Fold("BWHEBB", "abg", 177), Codes({224, 225, 226}));
    EXPECT_QSTR(Fold("bwhebb", "a;',ei]\\/ou.b", 177), Codes({224, 225}));  // vowel keys vanish
    EXPECT_QSTR(Fold("shalom old style", " ", 177), " ");
    EXPECT_QSTR(Fold("bwgrkl", "^", 161), "*");
    EXPECT_QSTR(Fold("bwgrkl", "abg", 161), Codes({225, 226, 227}));
    // Character 130 stands twice in the list: its first place counts.
    EXPECT_QSTR(Fold("sgreek", QString(Chr(130)) + "\"", 161), "*\"");
    EXPECT_QSTR(Fold("greek", QString(Chr(157)) + "a", 161), Codes({229, 225}));
    EXPECT_QSTR(Fold("shebrew", ")b", 177), Codes({224, 225}));
    // Fonts already in their code page stay unchanged, accents included.
    EXPECT_QSTR(Fold("sgfixed", "abé", 161), "abé");
    EXPECT_QSTR(Fold("davidy", "abé", 177), "abé");
    // A table font in the other script's character set is folded like any font.
    EXPECT_QSTR(Fold("bwhebb", "abé", 161), "abe");
    EXPECT_QSTR(Fold("Arial", "äé", 162), "aee");
    EXPECT_QSTR(Fold("Arial", "äé", 162, true), "äé");
    EXPECT_QSTR(Fold("Arial", "äé", 0), "äé");
}

TEST_F(SpecialFontConv, EsperantoFontsOnlyInEsperantoFiles) {
    EXPECT_QSTR(Fold("Publika", "æÆbý", 0), "æÆbý");
    SetOptStr(Opt_LangName2, "Esperanto (neu)");
    EXPECT_QSTR(Fold("Publika", "æÆbý", 0), "cxCxbux");
    EXPECT_QSTR(Fold("Times Sudeuro", "þ", 0), "sx");
    EXPECT_QSTR(Fold("Arial", "æ", 0), "æ");
}

TEST_F(SpecialFontConv, MaskAndPairs) {
    QString key = "k", mask = "m";
    AppendFoldedRun("abcde", true, key, mask);
    EXPECT_QSTR(mask, "mxxxxx");
    AppendFoldedRun("abcde", false, key, mask);
    EXPECT_QSTR(mask, "mxxxxx     ");
    EXPECT_QSTR(key, "kabcdeabcde");

    QString t = "ä öÄ";
    MapFontChars(t, false, "", "", "ä ö Ä ", "aeoeAe");
    EXPECT_QSTR(t, "ae oeAe");  // blanks are never looked up

    t = "xay";
    ReplaceCharsByPairs(t, "ab", "c x ");
    EXPECT_QSTR(t, "xcy");
}

TEST(MapChars, TranslatesAndDrops) {
    const struct {
        QString text, from, to, out;
    } cases[] = {{"abca", "abc", "xyz", "xyzx"}, {"abca", "ab", "xyz", "xyx"}, {"", "abc", "xyz", ""},
                 {"abc", "", "xyz", ""},         {"aba", "aab", "xyz", "xzx"}, {"abc", "abc", "x", "x"}};
    for (const auto& c : cases) {
        QString t = c.text;
        MapChars(t, c.from, c.to);
        EXPECT_QSTR(t, c.out);
    }
}

}  // namespace
