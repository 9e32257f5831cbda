#include "vocdb/KeyText.h"

#include "core/settings/OptKeys.h"
#include "platform/Win1252.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/TestStyles.h"

namespace {

QString Half(const QString& lines) { return "key\r\n<ent><wrd>" + lines + "</wrd></ent>"; }

class KeyText : public EntryModelTest {
protected:
    // 1 base, 2 hidden, 3 Hebrew special font, 4 Greek plain font.
    TestStyleTable styles_{
        {{"0", "Arial"}, {"v", "Arial", true}, {"h", "BWHEBB", false, true}, {"g", "Times New Roman"}}};
};

TEST_F(KeyText, VisibleWordLinesUpToTheFirstParagraph) {
    const struct {
        QString markup;
        QString key;
    } cases[] = {
        {"key\r\n<ent><wrd><lin>Haus</lin><lin><sep>, </sep>Heim</lin></wrd>"
         "<phr><lin><sep><par></sep>Das Haus</lin></phr></ent>",
         "Haus, Heim"},
        {Half("<lin>a<tab>b</lin>"), "a - b"},
        {Half("<lin><tab>b</lin>"), "b"},  // a tab at the very start adds nothing
        {Half("<lin><lt>b<gt></lin>"), "<b>"},
        {Half("<lin>a<gap>b<add><rig>x</rig></add></gap>c<add><inf>y</inf></add></lin>"), "abc"},
        {Half("<lin>a<med><aud>x.wav</aud></med>b</lin>"), "ab"},
        {Half("<lin><sty v>hidden</lin><lin><sep>, </sep>shown</lin>"), ", shown"},
        {"key\r\n<ent><wrd><lin><sty v>a</lin></wrd><phr><lin><sep><par></sep>b</lin></phr></ent>",
         "----------"},  // all word lines hidden: the key stops at the first phrase line
        {"<ent><phr><lin>Satz<par>zwei</lin></phr></ent>", "Satz"},
        {"<ent><wrd></wrd></ent>", ""},  // no line
        {"<lin>a</lin>", ""},            // no "<ent>"
        {Half("<lin>a"), "a"},           // no "</lin>": the text runs to the end
        {Half("<lin>a<b"), "a"},         // a "<" without ">" ends the key
    };
    for (const auto& c : cases) EXPECT_EQ(MakeKeyText(c.markup), c.key) << c.markup.toStdString();
}

TEST_F(KeyText, SortMarkRestartsTheKey) {
    const QString markup = Half("<lin>der <srt>Hund</lin><lin><sep>, </sep>die <srt>Katze</lin>");
    int16_t charset = 0, restart = -1;
    EXPECT_EQ(MakeKeyText(markup, 1, charset, restart), "Hund, die Katze");
    restart = 0;
    EXPECT_EQ(MakeKeyText(markup, 1, charset, restart), "der Hund, die Katze");
    restart = -2;
    EXPECT_EQ(MakeKeyText(markup, 1, charset, restart), "Hund, die Katze");
}

TEST_F(KeyText, AccentFoldingByCharacterSet) {
    const QString plain = Half("<lin>Ärger élan</lin>");
    const QString tagged = Half("<lin><sty g-161>Ärger</lin>");
    int16_t restart = 0;
    int16_t charset = 0;
    EXPECT_EQ(MakeKeyText(plain, 1, charset, restart), "Ärger élan");
    charset = 161;
    EXPECT_EQ(MakeKeyText(plain, 1, charset, restart), "Aerger elan");
    EXPECT_EQ(MakeKeyText(tagged, 1, charset, restart), "Ärger");  // the tag names a character set
    // A character-set number too large to read still names one.
    EXPECT_EQ(MakeKeyText(Half("<lin><sty g-161e999>Ärger</lin>"), 1, charset, restart), "Ärger");
    charset = 186;
    EXPECT_EQ(MakeKeyText(Half("<lin>Œuvre</lin>"), 1, charset, restart), "Oeuvre");

    // A negative character set is replaced by that of column 0, also for the caller.
    CurrentVocFile().Opts().SetInt(Opt_CharSet0, 238);
    charset = -2;
    EXPECT_EQ(MakeKeyText(Half("<lin>àæ</lin>"), 1, charset, restart), "aae");
    EXPECT_EQ(charset, 238);
}

// Keys stored in files and dictionary indexes were made with these folds: every
// letter of a character set's list folds to the same plain letter as ever.
TEST_F(KeyText, EachCharacterSetFoldsItsLettersAsKeysWereAlwaysMade) {
    const struct {
        int32_t charset;
        const char* to;
    } cases[] = {
        {0, ""},
        {161, "aaaaacdeeeeiiiinooooouuuyyAAAAACDEEEEIIIINOOOOOUUUY"},
        {162, "dyDY"},
        {178, "aaadiinoooouAAAACDEEEEIIIINOOOOOUUUY"},
        {186, "aaaacdeeeiiiinooouuuyyAAAACDEEEIIIINOOOUUUY"},
        {238, "aaadeeiinoouuyAAAEEIINOOUU"},
        {204, "aaaaacdeeeeiiiinooooouuuyyAAAAACDEEEEIIIINOOOOOUUUY"},  // any other set
    };
    for (const auto& c : cases) {
        const FoldLists lists = FoldListsFor(c.charset);
        EXPECT_EQ(lists.AccentTo, QString::fromUtf8(c.to)) << c.charset;
        EXPECT_EQ(lists.AccentTo.size(), lists.AccentFrom.size()) << c.charset;
    }
}

TEST_F(KeyText, HebrewSpecialFontBecomesCodePageLetters) {
    int16_t charset = 177, restart = 0;
    // alef, bet, gimel; the vowel keys ";" and "e" disappear.
    const QString key = MakeKeyText(Half("<lin><sty h>a;be<gt>g</lin>"), 1, charset, restart);
    EXPECT_EQ(key, QString() + Chr(224) + Chr(225) + Chr(226));
    // Without the Hebrew character set the run stays as typed.
    charset = 0;
    EXPECT_EQ(MakeKeyText(Half("<lin><sty h>abg</lin>"), 1, charset, restart), "abg");
}

TEST_F(KeyText, KeysAreShownInTheCodePageOfTheirSpecialFont) {
    // With the Hebrew file's options: column 1 in the special font at charset 0,
    // the German column in Arial; a code-page column keeps its own set.
    struct Case {
        const char* name;
        int16_t mainStyle, columnCharset;
        int32_t expected;
    } cases[] = {
        {"special Hebrew font", 3, 0, 177},    {"plain font", 1, 0, 0},
        {"Times New Roman", 4, 0, 0},          {"the column's own character set wins", 3, 161, 161},
        {"a style beyond the table", 9, 0, 0},
    };
    for (const Case& c : cases) {
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, c.mainStyle);
        CurrentVocFile().Opts().SetInt(Opt_CharSet0 + 1, c.columnCharset);
        EXPECT_EQ(KeyTextCharset(CurrentVocFile().Opts(), 1), c.expected) << c.name;
    }
    EXPECT_EQ(KeyTextCharset(CurrentVocFile().Opts(), 3), 0);
}

}  // namespace
