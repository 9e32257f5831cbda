// A new vocabulary file made complete under a work name, the example categories
// with their items, renaming a language column, rebuilding key lines and the
// statistics of a file.
#include "FileInfoFixture.h"

#include "core/files/FileNameRule.h"
#include "core/hooks/MainState.h"
#include "core/settings/ProgramData.h"
#include "files/FileInfoRules.h"
#include "files/NewVocFile.h"
#include "vocdb/FieldNames.h"
#include "vocdb/KeyText.h"
#include "core/settings/Session.h"
#include "render/styles/Styles.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

namespace {

class NewVocFile : public FileInfoFixture {
protected:
    NewFileRequest Request(const QString& name, bool allCategories = true) {
        NewFileRequest r;
        r.Folder = Program().Paths.Voc + "Latein/";
        r.FileName = name + ".vt2";
        r.LangFolder = "Latein";
        r.Lang1 = "Latein";
        r.Lang2 = "Deutsch";
        r.Categories.fill(allCategories);
        return r;
    }
};

TEST_F(NewVocFile, MadeCompleteWithExampleCategoriesOptionsAndIdentity) {
    bool stored = false;
    ASSERT_TRUE(CreateVocFile(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(),
                              Request("Cicero"), [&] {
                                  stored = true;
                                  CurrentVocFile().Opts().SetStr(Opt_Author, "Marcus");
                              }));
    EXPECT_TRUE(stored);
    const QString path = Program().Paths.Voc + "Latein/Cicero.vt2";
    EXPECT_EQ(CurrentVocFile().File.Name, "Cicero");
    EXPECT_EQ(CurrentVocFile().Mode, 1);  // open read-only at the end
    CloseVocDB(true, CurrentVocFile());
    EXPECT_EQ(VocFiles(Program().Paths.Voc + "Latein/"), QStringList{"Cicero.vt2"});
    EXPECT_TRUE(WorkFiles(Program().Paths.Voc + "Latein/").isEmpty())
        << WorkFiles(Program().Paths.Voc + "Latein/").join(", ").toStdString();
    const QStringList cols = VocColumns(path);
    for (const char* c : {"Latein", "Deutsch", "Kapitel_Nr", "Lektion_Nr", "Wortart", "Wortschatz_Nr", "Stichwort",
                          "Seitenzahl", "Häufigkeit"})
        EXPECT_TRUE(cols.contains(QString::fromUtf8(c))) << c;
    EXPECT_EQ(Sql(path, "SELECT Kapitel, Nr FROM Kapitel ORDER BY Nr").size(), 3);
    EXPECT_EQ(Sql(path, "SELECT Wortart, Alias FROM Wortart ORDER BY Nr"),
              QStringList({"Substantive|s", "Verben|v", "Adjektive und Adverbien|ad", "Sonstiges|al"}));
    EXPECT_EQ(Sql(path, "SELECT Seitenzahl, CAST(Min AS INTEGER), CAST(Max AS INTEGER) FROM Seitenzahl ORDER BY Nr"),
              QStringList({"Seite 1-99|1|99", "Seite 100-199|100|199"}));
    EXPECT_EQ(Sql(path, "SELECT COUNT(*) FROM \"Häufigkeit\""), QStringList{"2"});
    const OptTable fileOpts = ReadStoredOptions(path);
    EXPECT_EQ(fileOpts.Str(35003 + 10000), "Latein");
    EXPECT_EQ(fileOpts.Str(Opt_Author + 10000), "Marcus");
    EXPECT_EQ(fileOpts.Str(Opt_StandardFolder + 10000), "Latein");
    const QString id = fileOpts.Str(Opt_FileId + 10000);
    EXPECT_FALSE(id.isEmpty());
    EXPECT_FALSE(id.contains(".new")) << id.toStdString();  // named after the file, not the work file
    // "Kapitel" and "Lektion" together: only "Kapitel" is a level of the chapter list.
    const QString chapters = fileOpts.Str(Opt_Chapter + 10000);
    EXPECT_TRUE(chapters.contains("Kapitel")) << chapters.toStdString();
    EXPECT_FALSE(chapters.contains("Lektion")) << chapters.toStdString();
}

// The learner's own options of a new file start from the learner's defaults for
// new files, not from the file's options.
TEST_F(NewVocFile, ThePersonalOptionsStartFromTheLearnersDefaults) {
    constexpr int32_t kDefaultEntryLimit = 83001;  // the user's default limit of the entries filtered
    constexpr int32_t kDefaultSplit = 84010;       // the user's default split of the editor window
    constexpr int32_t kFileEntryLimit = 13017;     // the same two among the file's personal options
    constexpr int32_t kFileSplit = 14004;
    CurrentSession().Opts.SetLong(kDefaultEntryLimit, 250);
    CurrentSession().Opts.SetSng(kDefaultSplit, 0.4f);
    ASSERT_TRUE(CreateVocFile(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(),
                              Request("Livius"), [] {}));
    EXPECT_EQ(file_.Opts().Long(kFileEntryLimit), 250);
    EXPECT_FLOAT_EQ(file_.Opts().Sng(kFileSplit), 0.4f);
    CloseVocDB(true, file_);
}

TEST_F(NewVocFile, ATakenNameIsRefusedAndTheFormerFileStays) {
    ASSERT_TRUE(CreateVocFile(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(),
                              Request("Cicero", false), {}));
    CloseVocDB(true, CurrentVocFile());
    const QString path = Program().Paths.Voc + "Latein/Cicero.vt2";
    const QStringList before = VocColumns(path);
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(CreateVocFile(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(),
                               Request("Cicero", true), {}));
    EXPECT_EQ(VocColumns(path), before);
    EXPECT_TRUE(CurrentVocFile().File.Name.isEmpty());
    EXPECT_TRUE(WorkFiles(Program().Paths.Voc + "Latein/").isEmpty());
    ASSERT_FALSE(TakeShown().isEmpty());
}

TEST_F(NewVocFile, ExampleListItemsByKind) {
    ASSERT_TRUE(CreateVocFile(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(),
                              Request("Liste", false), {}));
    const QString path = Program().Paths.Voc + "Latein/Liste.vt2";
    CloseVocDB(true, CurrentVocFile());
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()), kOpenOk);
    NewTable(CurrentVocFile(), "Zahl", kKindNumber, 1, 2, true);
    NewEntries(CurrentVocFile().Db, "Zahl", "=5-6|kalt=-10-0|warm=10-30|ohne");
    NewTable(CurrentVocFile(), "Gruppe", kKindLink, 1, 2, true);
    NewEntries(CurrentVocFile().Db, "Gruppe", "A=x|B");
    CloseVocDB(true, CurrentVocFile());
    EXPECT_EQ(Sql(path, "SELECT Zahl, CAST(Min AS INTEGER), CAST(Max AS INTEGER) FROM Zahl ORDER BY Nr"),
              QStringList({"kalt|-10|0", "warm|10|30", "ohne|NULL|NULL"}));
    EXPECT_EQ(Sql(path, "SELECT Gruppe FROM Gruppe ORDER BY Nr"), QStringList({"A", "B"}));
}

TEST_F(NewVocFile, NamesTypedForANewFileStayOnePathElement) {
    const struct {
        const char* typed;
        const char* clean;
    } cases[] = {{"Latein", "Latein"}, {"../x", ""},   {"a/b", "a-b"}, {"  Name  ", "Name"},
                 {"..", ""},           {"x\ny", "xy"}, {"\"?", ""},    {".hidden", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CleanNewName(QString::fromUtf8(c.typed)), QString::fromUtf8(c.clean)) << c.typed;
}

TEST_F(NewVocFile, LanguageRenameSwapAndRefusal) {
    ASSERT_TRUE(CreateVocFile(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(),
                              Request("Umbenennen", false), {}));
    const QString path = Program().Paths.Voc + "Latein/Umbenennen.vt2";
    CloseVocDB(true, CurrentVocFile());
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()), kOpenOk);
    NewTable(CurrentVocFile(), "Wortart", kKindKeyword, 1, 2, true);
    BuildJoinFrom(CurrentVocFile().Db, CurrentVocFile().Opts());
    AddEntries(3);
    CloseVocDB(true, CurrentVocFile());
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, false, CurrentSelection()), kOpenOk);

    EXPECT_EQ(LangRename(file_, CurrentSelection(), "Latein", "Lateinisch", Opt_LangName1, 1), "Lateinisch");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_LangName1), "Lateinisch");
    // A category's name is refused with a message; column and option stay.
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(LangRename(file_, CurrentSelection(), "Deutsch", "Wortart", Opt_LangName2, 2), "Deutsch");
    ASSERT_EQ(TakeShown().size(), 1);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_LangName2), "Deutsch");
    CloseVocDB(true, CurrentVocFile());
    QStringList cols = VocColumns(path);
    EXPECT_TRUE(cols.contains("Lateinisch"));
    EXPECT_TRUE(cols.contains("Deutsch"));
    EXPECT_EQ(Sql(path, "SELECT Lateinisch FROM Voc ORDER BY Nr").size(), 3);
    const OptTable stored = ReadStoredOptions(path);
    EXPECT_EQ(stored.Str(35003 + 10000), "Lateinisch");  // stored together with the column
    // The file passes the program's own checks when opened again.
    EXPECT_EQ(OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()), kOpenOk);
    // A swap goes through a free name and is never refused for the other column.
    EXPECT_EQ(LangRename(file_, CurrentSelection(), "Lateinisch", "Swap_Voc_Lang", Opt_LangName1, 1), "Swap_Voc_Lang");
    EXPECT_EQ(LangRename(file_, CurrentSelection(), "Deutsch", "Lateinisch", Opt_LangName2, 2), "Lateinisch");
    EXPECT_EQ(LangRename(file_, CurrentSelection(), "Swap_Voc_Lang", "Deutsch", Opt_LangName1, 1), "Deutsch");
    CloseVocDB(true, CurrentVocFile());
    cols = VocColumns(path);
    EXPECT_LT(cols.indexOf("Deutsch"), cols.indexOf("Lateinisch"));
    EXPECT_EQ(Sql(path, "SELECT Lateinisch FROM Voc ORDER BY Nr LIMIT 1"), QStringList{"Freund 1"});
}

TEST_F(NewVocFile, KeyLinesFollowTheTableScript) {
    ASSERT_TRUE(CreateVocFile(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(),
                              Request("Schluessel", false), {}));
    const QString path = Program().Paths.Voc + "Latein/Schluessel.vt2";
    CloseVocDB(true, CurrentVocFile());
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()), kOpenOk);
    CurrentVocFile().Db.Execute(
        "INSERT INTO Voc(Latein, Deutsch) VALUES (?, ?)",
        {DbValue(QStringLiteral("alt\r\n<ent><lin>amicus")), DbValue(QStringLiteral("kein Schlüssel"))});
    VocKeysRebuild(CurrentVocFile());
    CloseVocDB(true, CurrentVocFile());
    const QStringList rows = Sql(path, "SELECT Latein, Deutsch FROM Voc");
    ASSERT_EQ(rows.size(), 1);
    int16_t charset = CurrentVocFile().Opts().Int(Opt_CharSet0), restart = -2;
    const QString key = MakeKeyText("alt\r\n<ent><lin>amicus", 1, charset, restart);
    EXPECT_EQ(rows[0], key + "\r\n<ent><lin>amicus|kein Schlüssel");
}

TEST_F(NewVocFile, KeyRebuildReportsItsProgressUpToTheEnd) {
    ASSERT_TRUE(CreateVocFile(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(),
                              Request("Fortschritt", false), {}));
    const QString path = Program().Paths.Voc + "Latein/Fortschritt.vt2";
    CloseVocDB(true, CurrentVocFile());
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()), kOpenOk);
    CurrentVocFile().Db.BeginTrans();
    for (int i = 0; i < 700; ++i)
        CurrentVocFile().Db.Execute(
            "INSERT INTO Voc(Latein, Deutsch) VALUES (?, ?)",
            {DbValue(QStringLiteral("alt\r\n<ent><lin>amicus %1").arg(i)), DbValue(QStringLiteral("Freund"))});
    CurrentVocFile().Db.CommitTrans();
    std::vector<std::pair<int64_t, int64_t>> steps;
    VocKeysRebuild(CurrentVocFile(), [&](int64_t done, int64_t total) { steps.push_back({done, total}); });
    CloseVocDB(true, CurrentVocFile());
    // Reading and writing each report along the way, never backwards, and the last
    // report is the whole.
    ASSERT_GE(steps.size(), 4u);
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_GE(steps[i].first, steps[i - 1].first);
        EXPECT_EQ(steps[i].second, steps[0].second);
    }
    EXPECT_GT(steps.back().second, 0);
    EXPECT_EQ(steps.back().first, steps.back().second);
    EXPECT_TRUE(Sql(path, "SELECT Nr FROM Voc WHERE Latein LIKE 'alt%'").isEmpty());  // every key line rewritten
}

TEST_F(NewVocFile, StatisticsCountTextsAndCategories) {
    NewFileRequest r = Request("Statistik", false);
    r.Categories[2] = true;  // "Wortart", a keyword list
    ASSERT_TRUE(CreateVocFile(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(), r, {}));
    const QString path = Program().Paths.Voc + "Latein/Statistik.vt2";
    CloseVocDB(true, CurrentVocFile());
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()), kOpenOk);
    CurrentVocFile().Db.Execute("INSERT INTO Voc(Latein, Deutsch, Wortart) VALUES (?, ?, ?)",
                                {DbValue(QStringLiteral("k\r\n<ent><lin>amicus<med><aud>a.wav</aud></med>")),
                                 DbValue(QStringLiteral("Freund")), DbValue(QStringLiteral("   "))});
    CurrentVocFile().Db.Execute(
        "INSERT INTO Voc(Latein, Deutsch, Wortart) VALUES (?, ?, ?)",
        {DbValue(QString(1500, QLatin1Char('a'))), DbValue(), DbValue(QStringLiteral(" s v "))});
    const FileStats st = CalcStat(CurrentVocFile().Db, "Latein", "Deutsch");
    EXPECT_EQ(st.LangSum[0], 3 + 6 + 1500);  // "k\r\n" and "amicus": tags and media do not count
    EXPECT_EQ(st.LangMax[0], 1500);
    EXPECT_EQ(st.LangSum[1], 6);
    ASSERT_EQ(st.Lists.size(), 1u);
    EXPECT_EQ(st.Lists[0].Name, "Wortart");
    EXPECT_EQ(st.Lists[0].Count, 4);
    ASSERT_EQ(st.Chars.size(), 1u);  // the values in Voc, not the list's items
    EXPECT_EQ(st.Chars[0].Sum, 3);
    EXPECT_EQ(st.Total, 1509 + 6 + 3);
    EXPECT_EQ(Grouped(1518), "1.518");
}

}  // namespace
