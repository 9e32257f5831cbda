#include "render/styles/SpecialFontConv.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "platform/Win1252.h"
#include "render/styles/MapChars.h"
#include "render/styles/StyleSource.h"
#include "support/ProgramOptions.h"
#include "vocdb/OpenVocFile.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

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
    // They are the open file's styles, read with its options.
    const OptTable* FileOptions() const override { return &CurrentVocFile().Opts(); }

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
    void SetUp() override { ClearProgramOptions(); }
    // The run converted in the style with the font, in the character set.
    static QString Fold(const QString& font, const QString& run, int charset, bool noFold = false) {
        FontStyles styles({font});
        QString text = run, key, mask;
        FoldSpecFontText(text, false, key, mask, 1, noFold, charset, "é", "e", "ä ", "ae");
        EXPECT_EQ(key, text);
        return key;
    }
};

// The key lists the glyph fonts have always had: the character at place n of From
// becomes the one at place n of To (the first place counts), a code missing from
// From is dropped. Keys in files and dictionary indexes were made by them.
struct KeyList {
    const char* font;
    int charset;
    QString From, To;
};

const std::vector<KeyList>& KeyLists() {
    // clang-format off
    static const std::vector<KeyList> lists = {
        {"bwgrkl", 161,
         QStringLiteral("abgdezhqiklmnxoprjstufcywABGDEZHQIKLMNXOPRSTUFCYW 0123456789!@#Ð$¿%À^&*()\\^Á½¾ÆÏÉÊËÔÕÖ×´ÈÌ¸ÇÍÑÒÓ¹"),
         QStringLiteral("áâãäåæçèéêëìíîïðñòóôõö÷øùÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÓÔÕÖ×ØÙ 0123456789+[]](())*-;,.:**&'/\\<=>{|}~';?!:@^_`\"")},
        {"sgreek", 161,
         QStringLiteral("a#bgdezh$qJiklmncoprjstufxyw^%ABGDEZHQIKLMNCOPRSTUFXYW 0123456789Œ[]Ÿ‚-;,.:!*&Èƒ<†>{|}~§\u0081™›œ\"‚"),
         QStringLiteral("ááâãäåæççèèéêëìíîïðñòóôõö÷øùùùÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÓÔÕÖ×ØÙ 0123456789+[])*-;,.::*&'/<=>{|}~'?:%#\"!")},
        {"greek", 161,
         QStringLiteral("abgdezhqiklmnxoprjstufcywABGDEZHQIKLMNXOPRSTUFCYW " "0123456789()*,-.:;<=>?[]_`" "¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿ÀÁÂÃÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùú" "ûüýƒ„…†‡ˆ‰Š‹ŒŽ˜™š›œžŸ\u008D\u008F\u0090\u009D"),
         QStringLiteral("áâãäåæçèéêëìíîïðñòóôõö÷øùÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÓÔÕÖ×ØÙ " "0123456789()*,-.:;<=>?[]_`" "ááááááááááááááááááááááññççççççççççççççççççççççïïïïïïïïõõõõõõõõõõõõõõùùùùùùùùùùùùùùùùùùùùùùåïéé" "éééééééééåååååååéééå")},
        {"bwhebb", 177,
         QStringLiteral("abBgGdDhHwWAzZxjJyY$^%&kKlL~mM!nNsS[@pP#cCqQrRXfFvVtT 0123456789¸º»¼½¾¿ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×¹"),
         QStringLiteral("àááââããääåååææçèèééêêêêëëììíîîïððññòóôôõöö÷÷øøùùùùùúú 0123456789!#$%&'()*+,-./:;<=>?@[\\]^_`{|}~\"")},
        {"shebrew", 177,
         QStringLiteral(")bBgGdDhHwWUOzZxX+=yY\\!|kKlL{mM}nNsS(vVpPjcCqQrR#J&>$<tT 0123456789%*-/?@[]_`~¡ƒ‚†‡…›™.'"),
         QStringLiteral("àááââããääååååææççèèééêêêëëììíîîïððññòóóôôõöö÷÷øøùùùùùùúú 0123456789%*-/?@[]_`~!/*=&|%::'")},
    };
    // clang-format on
    return lists;
}

// The keys of the glyph fonts come from what each code shows; for these five
// fonts that is their key list, code for code.
TEST_F(SpecialFontConv, KeysOfTheGlyphFontsAreTheirKeyLists) {
    for (const KeyList& l : KeyLists()) {
        const SpecFontTable* table = FindSpecFontTable(QString::fromLatin1(l.font).toUpper());
        ASSERT_NE(table, nullptr) << l.font;
        EXPECT_EQ(table->Charset, l.charset);
        for (int code = 0; code < 256; ++code) {
            QString expected(Chr(code));
            MapChars(expected, l.From, l.To);
            EXPECT_QSTR(Fold(QString::fromLatin1(l.font), QString(Chr(code)), l.charset), expected)
                << l.font << " code " << code;
        }
    }
    EXPECT_EQ(FindSpecFontTable("Arial"), nullptr);
}

// "shalom old style" had a key list that dropped its letters with a point (bet with
// dagesh, shin with its dot, vav with holam) and its digits: a pointed word lost
// letters in its key. Now its letters with points give their letters, so the
// pointed and the unpointed spelling have one key, and the digits stay.
TEST_F(SpecialFontConv, ShalomOldStyleKeysKeepLettersWithPointsAndDigits) {
    const QString font = QStringLiteral("shalom old style");
    // shalom: shin with its dot, lamed, vav with holam, final mem / the same unpointed
    EXPECT_QSTR(Fold(font, "WlOM", 177), Codes({249, 236, 229, 237}));
    EXPECT_QSTR(Fold(font, "wlvM", 177), Codes({249, 236, 229, 237}));
    EXPECT_QSTR(Fold(font, "BGT 1948", 177), Codes({225, 226, 250}) + " 1948");
    // the pairs of its old list still hold
    const QString from = QStringLiteral("aAZbgdhvoVzceyFKklMmNnsiPpXxqrwSDt ? j'J.,:;/\\[]|?");
    const QString to = QStringLiteral("àààáâãäåååæçèééêëìíîïðñòóôõö÷øùùùú ? -´-.,:;/\\()!?");
    for (const QChar c : from) {
        QString expected(c);
        MapChars(expected, from, to);
        EXPECT_QSTR(Fold(font, QString(c), 177), expected) << Asc(c);
    }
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
    CurrentVocFile().Opts().SetStr(Opt_LangName2, "Esperanto (neu)");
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
