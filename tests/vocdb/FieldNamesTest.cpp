// Field names, the join text of the categories (also run as SQL on the engine),
// the template field lists, the language column references and the field combo.
#include "VocFileFixture.h"

#include "editor/EntryListQuery.h"
#include "mainwin/FileList.h"
#include "support/ProgramOptions.h"
#include "tutorium/frmTutStart.h"
#include "vocdb/CatList.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"

#include <QComboBox>

namespace {

TEST(FieldNameRules, KeyAndLinkNames) {
    EXPECT_EQ(StripLinkSuffix("Kapitel_Nr"), "Kapitel");
    EXPECT_TRUE(IsLinkFieldName("kapitel_NR"));
    EXPECT_FALSE(IsLinkFieldName("KapitelNr"));
    EXPECT_TRUE(IsIdFieldName("NR"));
    EXPECT_FALSE(IsIdFieldName("Nr_"));
    EXPECT_EQ(GetIdFieldName("Kapitel"), "Nr");
    EXPECT_EQ(GetLinkFieldName("Thema"), "Thema_Nr");
    EXPECT_EQ(MakeFieldRef("x", "Voc", "Edited"), "x{Voc.[Edited]}");
}

TEST(TemplateFields, RemoveTemplateField) {
    EXPECT_EQ(RemoveTemplateField("{Voc.[Nr]}{Kapitel.[Kapitel]}", "Kapitel"), "{Voc.[Nr]}");
    EXPECT_EQ(RemoveTemplateField("{Voc.[Nr]}{Kapitel.[Kapitel]}", "Thema"), "{Voc.[Nr]}{Kapitel.[Kapitel]}");
    EXPECT_EQ(RemoveTemplateField("{Voc.[Nr]}{Kapitel", "Kapitel"), "{Voc.[Nr]}{Kapitel");
}

TEST(GrowLists, KeepContentsAndNeverShrink) {
    CatList cats;
    cats.Grow(3);
    cats.Rows[3].Name = "Kapitel";
    cats.Grow(8);
    cats.Grow(2);
    EXPECT_EQ(cats.Rows.size(), 9u);
    EXPECT_EQ(cats.Rows[3].Name, "Kapitel");
    FileList files;
    files.Grow(4);
    files.Entries[4].Name = "Cicero";
    files.Grow(14);
    files.Grow(1);
    EXPECT_EQ(files.Entries.size(), 15u);
    EXPECT_EQ(files.Entries[4].Name, "Cicero");
}

class OptionsTest : public testing::Test {
protected:
    void SetUp() override {
        ClearProgramOptions();
        CurrentVocFile().Opts().SetStr(Opt_LangName1, "Latein");
        CurrentVocFile().Opts().SetStr(Opt_LangName2, "Deutsch");
    }
};

TEST_F(OptionsTest, LanguageColumnReferences) {
    struct Case {
        const char* shown;
        const char* stored;
    };
    for (const Case& c : {Case{"Sort ([Latein])", "Sort ([1])"}, Case{"Latein", "1"}, Case{"Deutsch", "2"},
                          Case{"{Voc.[Latein]}{Voc.[Deutsch]}", "{Voc.[1]}{Voc.[2]}"}, Case{"Kapitel", "Kapitel"}}) {
        EXPECT_EQ(NamesToColRefs(CurrentVocFile().Opts(), c.shown), c.stored) << c.shown;
        EXPECT_EQ(ColRefsToNames(CurrentVocFile().Opts(), c.stored), c.shown) << c.stored;
    }
    EXPECT_EQ(NamesToColRefs(CurrentVocFile().Opts(), "latein"), "latein") << "exact comparison";
}

TEST_F(OptionsTest, AddFieldToTemplatesByLevel) {
    AddFieldToTemplates(CurrentVocFile().Opts(), "Voc.[Thema]", {0, 1, 2, 0, 0, 2, 1, 0}, false);
    AddFieldToTemplates(CurrentVocFile().Opts(), "Voc.[Seite]", {1, 1, 2, 1, 1, 1, 1, 1}, true);
    const QString t = "{Voc.[Thema]}", s = "{Voc.[Seite]}";
    const QString avail[] = {s, t + s, t + s, s, s, t + s, t + s, s};
    const QString inUse[] = {"", "", t + s, "", "", t, "", ""};
    const QString user[] = {"", "", s, "", "", "", "", ""};
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(CurrentVocFile().Opts().Str(35040 + n), avail[n - 1]) << n;
        EXPECT_EQ(CurrentVocFile().Opts().Str(35032 + n), inUse[n - 1]) << n;
        EXPECT_EQ(CurrentVocFile().Opts().Str(15007 + n), user[n - 1]) << n;
    }
}

TEST_F(OptionsTest, CleanFieldTemplates) {
    const QString listed = "{Voc.[Nr]}{Voc.[1]}{Voc.[Edited]}{Voc.[Thema]}";
    CurrentVocFile().Opts().SetStr(Opt_FieldList, listed);
    CurrentVocFile().Opts().SetStr(Opt_FieldTemplate1, "{Voc.[Nr]}{Voc.[Edited]}");
    CurrentVocFile().Opts().SetStr(Opt_FiSort, "{Voc.[Edited] DESC}{[Rnd-Var]}{Voc.[Gone]}{Voc.[Nr]}{Voc.[Gone] DESC}");
    CurrentVocFile().Opts().SetStr(Opt_FieldTemplate6, "{Voc.[Nr]}{Voc.[1]}{Voc.[Thema]}");
    CurrentVocFile().Opts().SetStr(Opt_FiViewCols, "{Voc.[Nr]}");
    CurrentVocFile().Opts().SetStr(Opt_FiKnownFields, "{Voc.[Nr]}{Voc.[1]}");
    CleanFieldTemplates(CurrentVocFile().Opts());
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiSort), "{Voc.[Edited] DESC}{[Rnd-Var]}{Voc.[Nr]}");
    // Newly known placeholders: all into the known list, those available into view list 6.
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiKnownFields), "{Voc.[Nr]}{Voc.[1]}{Voc.[Edited]}{Voc.[Thema]}");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiViewCols), "{Voc.[Nr]}{Voc.[Thema]}");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiChapter), "[*Group-20]");

    // Once the column is gone from the file, the descending placeholder goes too.
    CurrentVocFile().Opts().SetStr(Opt_FieldList, "{Voc.[Nr]}");
    CleanFieldTemplates(CurrentVocFile().Opts());
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiSort), "{[Rnd-Var]}{Voc.[Nr]}");
}

class JoinTest : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        MakeOpenFile();
    }
    // The FROM text must run on the engine as it is.
    static int64_t RowsOfJoin() {
        DbRecordset rs =
            CurrentVocFile().Db.OpenRecordset("SELECT COUNT(*) FROM " + CurrentVocFile().Opts().Str(Opt_FromText));
        const int64_t n = rs.Value(0).asInteger();
        rs.Close();
        return n;
    }
};

TEST_F(JoinTest, LinkCategoriesJoinInOrderAndTheTextRuns) {
    NewTable(CurrentVocFile(), "Kapitel", kKindLink, 2, 2, false);
    NewTable(CurrentVocFile(), "Stichwort", kKindKeyword, 1, 2, false);
    NewTable(CurrentVocFile(), "Thema", kKindLink, 2, 2, false);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FromText),
              "(Voc LEFT JOIN [Kapitel] ON Voc.[Kapitel_Nr] = Kapitel.[Nr]) "
              "LEFT JOIN [Thema] ON Voc.[Thema_Nr] = Thema.[Nr]");
    AddEntries(3);
    EXPECT_EQ(RowsOfJoin(), 3);
    DbRecordset rs =
        CurrentVocFile().Db.OpenRecordset("SELECT Kapitel.[Kapitel] FROM " + CurrentVocFile().Opts().Str(Opt_FromText));
    EXPECT_TRUE(rs.Value(0).isNull());
    rs.Close();
}

TEST_F(JoinTest, NamesFromTheFileStayOneNameOrAreLeftOut) {
    // A category name with a blank, one with SQL in it and a word of the SQL
    // language: bracketed, never code.
    NewTable(CurrentVocFile(), "Mein Thema", kKindLink, 2, 2, false);
    NewTable(CurrentVocFile(), "x=1 OR 1", kKindLink, 2, 2, false);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FromText),
              "(Voc LEFT JOIN [Mein Thema] ON Voc.[Mein Thema_Nr] = [Mein Thema].[Nr]) "
              "LEFT JOIN [x=1 OR 1] ON Voc.[x=1 OR 1_Nr] = [x=1 OR 1].[Nr]");
    AddEntries(2);
    EXPECT_EQ(RowsOfJoin(), 2);
    NewTable(CurrentVocFile(), "Index", kKindLink, 2, 2, false);
    EXPECT_TRUE(
        CurrentVocFile().Opts().Str(Opt_FromText).endsWith(" LEFT JOIN [Index] ON Voc.[Index_Nr] = [Index].[Nr]"));
    EXPECT_EQ(RowsOfJoin(), 2);
    CurrentVocFile().Db.DeleteTable("Index");

    // A link column whose list table is gone (a damaged file) joins nothing.
    CurrentVocFile().Db.DeleteTable("Mein Thema");
    BuildJoinFrom(CurrentVocFile().Db, CurrentVocFile().Opts());
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FromText),
              "Voc LEFT JOIN [x=1 OR 1] ON Voc.[x=1 OR 1_Nr] = [x=1 OR 1].[Nr]");
    EXPECT_FALSE(CurrentVocFile().Opts().Str(Opt_FieldList).contains("{Mein Thema.[Mein Thema]}"));
    EXPECT_TRUE(CurrentVocFile().Opts().Str(Opt_FieldList).contains("{Voc.[Mein Thema_Nr]}"));
    EXPECT_EQ(RowsOfJoin(), 2);
}

TEST_F(JoinTest, CountsAndMaxima) {
    CountVocs(CurrentVocFile());
    EXPECT_EQ(CurrentVocFile().Count, 0);
    NewTable(CurrentVocFile(), "Kapitel", kKindLink, 2, 2, false);
    EXPECT_EQ(GetMaxTableNr("Kapitel", CurrentVocFile().Db), 0);
    DbRecordset rs = CurrentVocFile().Db.OpenTable("Kapitel");
    for (const char* name : {"Eins", "Zwei", "Drei"}) {
        rs.AddNew();
        rs.SetValue("Kapitel", DbValue(name));
        rs.Update();
    }
    rs.Close();
    CurrentVocFile().Db.Execute("DELETE FROM Kapitel WHERE Nr = 3");
    EXPECT_EQ(GetMaxTableNr("Kapitel", CurrentVocFile().Db), 2);
    EXPECT_EQ(GetMaxTableNr("Fehlt", CurrentVocFile().Db), 0);
    EXPECT_EQ(GetMaxTableNr("Kapitel; DROP TABLE Voc", CurrentVocFile().Db), 0);
    AddEntries(5);
    CountVocs(CurrentVocFile());
    EXPECT_EQ(CurrentVocFile().Count, 5);
    EXPECT_EQ(GetMaxTableNr("Voc", CurrentVocFile().Db), 5);
    EXPECT_TRUE(VocFieldExists("Kapitel_Nr", CurrentVocFile().Db));
    EXPECT_FALSE(VocFieldExists("kapitel_nr", CurrentVocFile().Db));
    EXPECT_TRUE(PropExists(CurrentVocFile().Db, "nSty"));
    EXPECT_FALSE(PropExists(CurrentVocFile().Db, "nsty"));
    EXPECT_FALSE(PropExists(DbDatabase(), "nSty"));
}

TEST_F(JoinTest, FillFieldComboOffersAndRegistersColumns) {
    NewTable(CurrentVocFile(), "Kapitel", kKindLink, 2, 2, false);
    NewTable(CurrentVocFile(), "Seite", kKindNumber, 1, 2, false);
    TemplateElems elems;  // no template elements yet
    QComboBox combo;
    FillFieldCombo(CurrentVocFile().Db, &combo, true, true, true, &elems);
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
    EXPECT_EQ(items, (QStringList{"Kapitel", "Seite", QString(30, '-'), "Nr", "Kapitel_Nr"}));
    ASSERT_EQ(elems.Count, 4);
    const TemplateElem& cat = elems[1];
    EXPECT_EQ(cat.Table, "Kapitel");
    EXPECT_EQ(cat.Kind, kElemCategory);
    EXPECT_EQ(cat.LinkColumn, "Kapitel_Nr");
    EXPECT_EQ(elems[2].Table, "Voc");
    EXPECT_EQ(elems[2].Kind, kKindNumber);
    EXPECT_EQ(elems[4].Column, "Kapitel_Nr");
    EXPECT_GE(int(elems.Items.size()) - 1, elems.Count);

    QComboBox plain;
    FillFieldCombo(CurrentVocFile().Db, &plain, false, true, false);
    EXPECT_EQ(plain.count(), 2) << "no categories: no dashes, only key and link";
    EXPECT_EQ(elems.Count, 4) << "a fill without a list registers nothing";
}

}  // namespace
