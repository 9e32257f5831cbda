#include "render/styles/StyleFonts.h"

#include "StylesTestTable.h"
#include "core/settings/ProgramData.h"
#include "core/settings/ConfigTables.h"
#include "core/text/LocText.h"
#include "platform/Dialogs.h"
#include "platform/fonts/FontPresence.h"
#include "render/styles/Styles.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

using namespace styletest;

namespace {

// User styles "0", "h", "H"... after the base style, and two text-kind styles.
StyleTable ShortcutTable() {
    StyleTable t = NewStyles(4, 2);
    t.Styles[2].Shortcut = "h";
    t.Styles[3].Shortcut = "g";
    t.Styles[4].Shortcut = "x";
    t.Styles[5].Shortcut = "K";  // text-kind
    t.Styles[6].Shortcut = "t";  // text-kind
    t.Shortcuts = GetStyShortcuts(t);
    return t;
}

class StyleFonts : public testing::Test {
protected:
    ProgramDataScope noFontInst_{[](ProgramData& d) { d.Tables.FontInst.clear(); }};  // no font came with the program
    // Makes the table styles 1 to n with these fonts.
    void SetFonts(const QStringList& fonts) {
        table_ = NewStyles(int(fonts.size()), 0);
        for (int i = 0; i < fonts.size(); ++i) table_.Styles[size_t(i + 1)].FontName = fonts[i];
    }
    // The one warning shown, checked for its title and icon.
    QString Warning() {
        EXPECT_EQ(DialogSeam::Shown().size(), 1);
        if (DialogSeam::Shown().isEmpty()) return QString();
        const ShownDialog& d = DialogSeam::Shown().first();
        EXPECT_EQ(d.title, "Fehler");
        EXPECT_EQ(d.icon, vbExclamation);
        return d.text;
    }
    TempProgramFolder prg;
    StyleTable table_ = NewStyles(3, 1);  // the table checked
};

}  // namespace

TEST(StyleShortcuts, FindStyleByShortcutLooksAtUserStylesOnly) {
    struct Case {
        QString param;
        int32_t style;
        int16_t charset;
    };
    const Case cases[] = {
        {"h-177", 2, 177}, {"h", 2, 0},     {"H", 1, 0},           {"g-161", 3, 161}, {"0", 1, 0},
        {"K", 1, 0},       {"t-5", 1, 5},   {"zz", 1, 0},          {"", 1, 0},        {"x-", 4, 0},
        {"x-1-2", 4, 1},   {"x-abc", 4, 0}, {"h-99999", 2, 32767},
    };
    const StyleTable table = ShortcutTable();
    for (const Case& c : cases) {
        const StyleTagRef tag = ReadStyleTag(table, c.param);
        EXPECT_EQ(tag.style, c.style) << c.param.toStdString();
        EXPECT_EQ(tag.charset, c.charset) << c.param.toStdString();
        EXPECT_EQ(FindStyleByShortcut(table, c.param), c.style) << c.param.toStdString();
    }
}

TEST(StyleShortcuts, ShortcutsInUseAndFreeShortcuts) {
    StyleTable table = ShortcutTable();
    EXPECT_EQ(GetStyShortcuts(table), "0hgxKt");
    struct Case {
        QString wanted;
        QString expected;
    };
    const Case cases[] = {
        {"Q", "Q"},                 // one free character: unchanged
        {"k", "k"},                 // "K" in use does not count for "k"
        {"h", "a"},                 // taken: the first free letter
        {"Neu", "n"},               // the first free letter of the name
        {"HGe", "e"}, {"?!", "a"},  // no letter or digit in the name
        {"", "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFreeShortcut(table, c.wanted), c.expected) << c.wanted.toStdString();

    table.Shortcuts = "abcdefghijklmnopqrstuvwxyz";
    EXPECT_EQ(GetFreeShortcut(table, "Kuh"), "0");
    table.Shortcuts += "0123456789";
    EXPECT_EQ(GetFreeShortcut(table, "Kuh"), "?");
    EXPECT_EQ(GetFreeShortcut(table, "#"), "#");
}

TEST_F(StyleFonts, PresentFontsAndTheirTwinsGiveNoMessage) {
    SetFonts({"Arial", "Times New Roman", "COURIER NEW", "MS Sans Serif", "bwhebb", "BWGRKL", "Shalom Old Style",
              "davidy", "Liberation Serif", "DejaVu Sans"});
    CheckStyleFonts(table_);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(table_.Styles[6].FontName, "BWGRKL");
}

TEST_F(StyleFonts, MissingFontIsReplacedByTheFirstScreenFont) {
    SetFonts({"Arial", "Nirgendwo Sans", "Nirgendwo Sans", "Nirgendwo"});
    DialogSeam::QueueButton(vbOK);
    CheckStyleFonts(table_);
    const QString first = FirstScreenFont();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(Warning(), "Ihr System stellt die Schriftarten Nirgendwo Sans, Nirgendwo nicht zur Verfügung. Der " +
                             GetPrgTitle(false, 0) + " hat sie durch die Schriftart " + first + " ersetzt.");
    // Every style with a missing font gets the replacement, the font is named once,
    // and a name inside another missing name is still named.
    EXPECT_EQ(table_.Styles[1].FontName, "Arial");
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(table_.Styles[size_t(i)].FontName, first) << i;
}

TEST_F(StyleFonts, MissingFontThatCameWithTheProgramStays) {
    ProgramDataScope installed([](ProgramData& d) { d.Tables.FontInst = "###ezra###NIRGENDWO HEBREW###"; });
    SetFonts({"Nirgendwo Hebrew", "Nirgendwo Hebrew"});
    DialogSeam::QueueButton(vbOK);
    CheckStyleFonts(table_);
    const QString text = Warning();
    EXPECT_EQ(text,
              "Ihr System stellt die Schriftart Nirgendwo Hebrew nicht zur Verfügung. Die Schriftart ist aber "
              "zusammen mit dem " +
                  GetPrgTitle(false, 0) +
                  " installiert worden und befindet sich im "
                  "Verzeichnis " +
                  Program().Paths.Prg + ".\r\n\r\n" +
                  LocText("Bitte installieren Sie diese Schriftart in Ihrem System (zum Beispiel mit der "
                          "Schriftverwaltung Ihrer Arbeitsumgebung), da sie sonst nicht angezeigt oder gedruckt "
                          "werden kann.§xm101C§"));
    EXPECT_EQ(table_.Styles[1].FontName, "Nirgendwo Hebrew");
    EXPECT_EQ(table_.Styles[2].FontName, "Nirgendwo Hebrew");
}

TEST_F(StyleFonts, SeveralMissingFontsSomeCameWithTheProgram) {
    ProgramDataScope installed([](ProgramData& d) { d.Tables.FontInst = "###nirgendwo a###nirgendwo b###"; });
    SetFonts({"Nirgendwo A", "Nirgendwo B", "Nirgendwo C"});
    DialogSeam::QueueButton(vbOK);
    CheckStyleFonts(table_);
    const QString text = Warning();
    EXPECT_TRUE(
        text.startsWith("Ihr System stellt die Schriftarten Nirgendwo A, Nirgendwo B, Nirgendwo C nicht zur "
                        "Verfügung. Die Schriftarten Nirgendwo A, Nirgendwo B sind aber zusammen mit dem "))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Bitte installieren Sie diese Schriftarten in Ihrem System"));
    EXPECT_EQ(table_.Styles[2].FontName, "Nirgendwo B");
    EXPECT_EQ(table_.Styles[3].FontName, FirstScreenFont());
}

TEST_F(StyleFonts, FontsThatCameWithTheProgramAreNamedByTheirCount) {
    struct Case {
        const char* name;
        QString installed;
        QStringList fonts;
        QString missing;  // the fonts the message names first
        QString came;     // the sentence on the fonts that came with the program
        QString closing;
        QStringList after;  // the style fonts afterwards ("" = the replacement)
    };
    const QString by = " installiert worden und ";
    const Case cases[] = {
        {"every missing font came with the program",
         "###nirgendwo a###nirgendwo b###",
         {"Nirgendwo A", "Nirgendwo B", "Nirgendwo A"},
         "Ihr System stellt die Schriftarten Nirgendwo A, Nirgendwo B nicht zur Verfügung.",
         "Die Schriftarten sind aber zusammen mit dem ~1" + by + "befinden sich im Verzeichnis ~2.",
         "Bitte installieren Sie diese Schriftarten in Ihrem System (zum Beispiel mit der Schriftverwaltung Ihrer "
         "Arbeitsumgebung), da sie sonst nicht angezeigt oder gedruckt werden können.",
         {"Nirgendwo A", "Nirgendwo B", "Nirgendwo A"}},
        {"one of several missing fonts came with the program",
         "###ezra###nirgendwo hebrew###",
         {"Nirgendwo X", "Nirgendwo Hebrew", "Nirgendwo X"},
         "Ihr System stellt die Schriftarten Nirgendwo X, Nirgendwo Hebrew nicht zur Verfügung.",
         "Die Schriftart Nirgendwo Hebrew ist aber zusammen mit dem ~1" + by + "befindet sich im Verzeichnis ~2.",
         "Bitte installieren Sie diese Schriftart in Ihrem System (zum Beispiel mit der Schriftverwaltung Ihrer "
         "Arbeitsumgebung), da sie sonst nicht angezeigt oder gedruckt werden kann.",
         {"", "Nirgendwo Hebrew", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogSeam::Clear();
        ProgramDataScope installed([&](ProgramData& d) { d.Tables.FontInst = c.installed; });
        SetFonts(c.fonts);
        DialogSeam::QueueButton(vbOK);
        CheckStyleFonts(table_);
        QString came = c.came;
        came.replace("~1", GetPrgTitle(false, 0)).replace("~2", Program().Paths.Prg);
        EXPECT_EQ(Warning(), c.missing + " " + came + "\r\n\r\n" + c.closing);
        for (int i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(table_.Styles[size_t(i + 1)].FontName, c.after[i].isEmpty() ? FirstScreenFont() : c.after[i]) << i;
    }
}

TEST_F(StyleFonts, StyleWithoutFontGetsTheReplacementQuietly) {
    SetFonts({"Arial", ""});
    CheckStyleFonts(table_);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(table_.Styles[2].FontName, FirstScreenFont());
}

TEST_F(StyleFonts, ShippedStylesNeverWarn) {
    table_ = NewStyles(1, 0);
    LoadStyles(Program().Paths.Def + "Styles.dat", false, table_);
    ASSERT_EQ(table_.Count, 18);
    CheckStyleFonts(table_);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}
