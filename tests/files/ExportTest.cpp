// The export of selected entries into other vocabulary files: twins, categories,
// learning results, settings and styles, one transaction per target, real files.
#include "core/hooks/MainState.h"
#include "FileInfoFixture.h"
#include "../editor/IntegrityCheck.h"

#include "core/settings/OptKeys.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "files/ExportEngine.h"
#include "files/ExportEntryWriter.h"
#include "files/ExportMerge.h"
#include "files/ExportRun.h"
#include "files/NewVocFile.h"
#include "platform/db/DbEngine.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbRowView.h"
#include "render/styles/Styles.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/LoadFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "support/KillChild.h"
#include "support/TestSession.h"

#include <random>

namespace {

TEST(ExportRules, TwinKeyMergeTextAndLearningContent) {
    EXPECT_EQ(TwinKey(DbValue("abc"), DbValue("xy")), 12'673'400);
    EXPECT_EQ(TwinKey(DbValue(), DbValue("xy")), 0);
    EXPECT_EQ(TwinKey(DbValue(""), DbValue("")), 0);
    struct Case {
        const char *target, *source, *merged;
    };
    for (const Case& c : {Case{"B", "A", "B / A"}, Case{"A", "A", "A"}, Case{"", "A", "A"}, Case{"B", "", "B"},
                          Case{"B\r\nC", "A", "B\r\nC\r\nA"}})
        EXPECT_EQ(MergeText(c.target, c.source), QString::fromUtf8(c.merged)) << c.target << "+" << c.source;
    for (const Case& c : {Case{"1", "2", "3"}, Case{"1", "0", "1"}, Case{"0", "2", "2"}, Case{"2", "3", "3"},
                          Case{"12", "21", "33"}, Case{"1", "02", "12"}})
        EXPECT_EQ(MergeTrainCont(c.target, c.source), QString::fromUtf8(c.merged)) << c.target << "+" << c.source;
}

class Export : public FileInfoFixture {
protected:
    TestSession session_;
    void SetUp() override {
        FileInfoFixture::SetUp();
        session_.User().ShortName = QStringLiteral("anna");
        SetUserFolders(session_.User());
        folder_ = Program().Paths.Voc + "Latein/";
    }
    // A file with the example categories and entries "amicus i"/"Freund i" for
    // the numbers given; entry i links chapter (i % 3) + 1 and has page i.
    QString Make(const QString& name, int first, int last, const QString& author = QString()) {
        NewFileRequest r;
        r.Folder = folder_;
        r.FileName = name + ".vt2";
        r.LangFolder = "Latein";
        r.Lang1 = "Latein";
        r.Lang2 = "Deutsch";
        r.Categories.fill(true);
        EXPECT_TRUE(CreateVocFile(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(), r,
                                  [&] { CurrentVocFile().Opts().SetStr(Opt_Author, author); }));
        CloseVocFile(CurrentVocFile(), CurrentSelection());
        const QString path = folder_ + r.FileName;
        DbDatabase db = DbOpenDatabase(path, true, false);
        db.BeginTrans();
        DbRecordset rs = db.OpenTable(kVocTable);
        for (int i = first; i <= last; ++i) {
            rs.AddNew();
            rs.SetValue("Latein", QStringLiteral("amicus %1").arg(i));
            rs.SetValue("Deutsch", QStringLiteral("Freund %1").arg(i));
            rs.SetValue("Kapitel_Nr", i % 3 + 1);
            rs.SetValue("Seitenzahl", double(i));
            rs.Update();
        }
        rs.Close();
        db.CommitTrans();
        db.Close();
        return path;
    }
    void Open(const QString& name) {
        file_.File.LangFolder = "Latein";
        LoadFile(folder_, name + ".vt2", false, CurrentVocFile(), CurrentSession(), CurrentSelection(),
                 ProgramStyles());
        ASSERT_EQ(CurrentVocFile().File.Name, name);
    }
    ExportTarget Target(const QString& name, bool isNew) { return ExportTarget{folder_, name, "Latein", false, isNew}; }
    int Count(const QString& path, const QString& table) {
        return Sql(path, "SELECT COUNT(*) FROM " + DbQuoteName(table)).value(0).toInt();
    }
    QString folder_;
};

TEST_F(Export, IntoNewAndExistingFileWithTwinsCategoriesAndLearningResults) {
    const QString source = Make("Quelle", 1, 30, "Anna");
    const QString existing = Make("Ziel", 1, 10, "Berta");
    Open("Quelle");
    for (int n = 1; n <= 30; ++n) file_.List.SetValue(n, n + 50);
    const auto recent = session_.User().RecentFiles;
    ExportEngine engine(CurrentSelection(), file_);
    QStringList statuses;
    engine.OnStatus = [&](const QString& s) { statuses << s; };
    const ExportRunResult r = RunExport(file_, CurrentSession(), engine, ProgramStyles(), CurrentMainState(),
                                        {Target("Neu", true), Target("Ziel", false)}, true, QString());
    EXPECT_EQ(r.Exported, 2);
    EXPECT_TRUE(r.SourceReloaded);
    EXPECT_EQ(CurrentVocFile().File.Name, "Quelle");  // the source is the open file again
    // A file made to receive entries does not push the learner's files down the list.
    EXPECT_EQ(session_.User().RecentFiles, recent);
    EXPECT_TRUE(statuses.contains("'Ziel': 2. Doppelte Vokabeln ermitteln")) << statuses.join("\n").toStdString();

    const QString made = folder_ + "Neu.vt2";
    EXPECT_EQ(Count(made, "Voc"), 30);
    // The existing file gains exactly the 20 entries it lacked.
    EXPECT_EQ(Count(existing, "Voc"), 30);
    EXPECT_EQ(Sql(existing, "SELECT COUNT(DISTINCT Latein) FROM Voc"), QStringList{"30"});
    // Equal chapter rows are not added again; the new entries link the target's rows.
    EXPECT_EQ(Count(existing, "Kapitel"), 3);
    EXPECT_EQ(Sql(existing,
                  "SELECT Kapitel.Kapitel FROM Voc JOIN Kapitel ON Voc.Kapitel_Nr = Kapitel.Nr "
                  "WHERE Voc.Latein = 'amicus 25'"),
              Sql(source,
                  "SELECT Kapitel.Kapitel FROM Voc JOIN Kapitel ON Voc.Kapitel_Nr = Kapitel.Nr "
                  "WHERE Voc.Latein = 'amicus 25'"));
    EXPECT_EQ(Sql(made, "SELECT CAST(Seitenzahl AS INTEGER) FROM Voc WHERE Latein = 'amicus 7'"), QStringList{"7"});
    EXPECT_EQ(Count(made, "Kapitel"), 3);
    // The new file took the source's author; the count option is stored.
    const OptTable madeOpts = ReadStoredOptions(made);
    EXPECT_EQ(madeOpts.Str(Opt_Author + 10000), "Anna");
    EXPECT_EQ(madeOpts.Long(Opt_EntryCount + 10000), 30);
    const OptTable stored = ReadStoredOptions(existing);
    EXPECT_EQ(stored.Str(Opt_Author + 10000), "Berta / Anna");
    // The learner's results went with the entries.
    CloseVocFile(CurrentVocFile(), CurrentSelection());
    Open("Ziel");
    const QStringList nrs = Sql(existing, "SELECT Nr, Latein FROM Voc WHERE Nr > 10 ORDER BY Nr");
    ASSERT_EQ(nrs.size(), 20);
    for (const QString& row : nrs) {
        const int nr = row.section('|', 0, 0).toInt();
        const int i = row.section('|', 1).section(' ', 1).toInt();
        EXPECT_EQ(file_.List.Value(nr), i + 50) << row.toStdString();
    }
}

TEST_F(Export, CancelLeavesTheTargetAsItWasAndHostileCategoryNamesStayNames) {
    const QString source = Make("Quelle", 1, 30);
    {
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), source, true, CurrentSelection()), kOpenOk);
        LoadProp(CurrentVocFile());
        NewTable(CurrentVocFile(), "Art\"; DROP TABLE Voc; --", kKindKeyword, 1, 1, false);
        CurrentVocFile().Db.Execute("UPDATE Voc SET \"Art\"\"; DROP TABLE Voc; --\" = 'x'");
        SaveProp(CurrentVocFile());
        CloseVocDB(true, CurrentVocFile());
    }
    const QString existing = Make("Ziel", 1, 10);
    const QStringList before = Sql(existing, "SELECT * FROM Voc ORDER BY Nr");
    Open("Quelle");
    ExportEngine engine(CurrentSelection(), file_);
    engine.OnStatus = [&](const QString& s) {
        if (s.contains("8. Vokabeln")) engine.OnProgress = [&](float p) { engine.Cancel = engine.Cancel || p > 50; };
    };
    EXPECT_EQ(RunExport(file_, CurrentSession(), engine, ProgramStyles(), CurrentMainState(), {Target("Ziel", false)},
                        true, QString())
                  .Exported,
              0);
    EXPECT_EQ(Sql(existing, "SELECT * FROM Voc ORDER BY Nr"), before);
    EXPECT_EQ(Sql(existing, "PRAGMA integrity_check"), QStringList{"ok"});
    EXPECT_EQ(CurrentVocFile().File.Name, "Quelle");

    ExportEngine second(CurrentSelection(), file_);
    EXPECT_EQ(RunExport(file_, CurrentSession(), second, ProgramStyles(), CurrentMainState(), {Target("Neu", true)},
                        true, QString())
                  .Exported,
              1);
    EXPECT_EQ(Count(folder_ + "Neu.vt2", "Voc"), 30);
    EXPECT_EQ(Sql(folder_ + "Neu.vt2", "SELECT COUNT(*) FROM Voc WHERE \"Art\"\"; DROP TABLE Voc; --\" = 'x'"),
              QStringList{"30"});
}

TEST_F(Export, OnlyUsedRowsAndTwinsPerTarget) {
    Make("Quelle", 1, 6);
    const QString a = Make("A", 1, 3), b = Make("B", 4, 6);
    Open("Quelle");
    // Entries 1..3 are twins in A, 4..6 in B: each target gets the other three.
    ExportEngine engine(CurrentSelection(), file_);
    engine.Choices.CatChoice = 1;
    engine.Choices.NoDoubleCat = false;
    EXPECT_EQ(RunExport(file_, CurrentSession(), engine, ProgramStyles(), CurrentMainState(),
                        {Target("A", false), Target("B", false)}, true, QString())
                  .Exported,
              2);
    EXPECT_EQ(Sql(a, "SELECT Latein FROM Voc WHERE Nr > 3 ORDER BY Nr"),
              QStringList({"amicus 4", "amicus 5", "amicus 6"}));
    EXPECT_EQ(Sql(b, "SELECT Latein FROM Voc WHERE Nr > 3 ORDER BY Nr"),
              QStringList({"amicus 1", "amicus 2", "amicus 3"}));
    // Without matching, the used chapter rows (all three) are appended.
    EXPECT_EQ(Count(a, "Kapitel"), 6);
    // Number ranges are always transferred.
    EXPECT_EQ(Count(a, "Seitenzahl"), 4);
}

// An export in number order reads the source's rows beside the list; a sorted one
// keeps all rows first. Both write the same entries with their links and results,
// leave out twins and the numbers without an entry, and store the right count.
TEST_F(Export, SortedAndNumberOrderExportsWriteTheSameEntries) {
    const QString source = Make("Quelle", 1, 40);
    {
        DbDatabase db = DbOpenDatabase(source, true, false);
        db.Execute("DELETE FROM Voc WHERE Nr IN (5, 17, 40)");
        db.Close();
    }
    const QString byNumber = Make("A", 1, 10), sorted = Make("B", 1, 10);
    struct Case {
        QString target, sort;
    };
    for (const Case& c : {Case{"A", QString()}, Case{"A", "{Voc.[Nr]}"}, Case{"B", "{Voc.[Nr] DESC}"}}) {
        SCOPED_TRACE(c.target.toStdString() + " " + c.sort.toStdString());
        Open("Quelle");
        for (int n = 1; n <= 39; ++n) file_.List.SetValue(n, n + 20);
        ExportEngine engine(CurrentSelection(), file_);
        ASSERT_EQ(RunExport(file_, CurrentSession(), engine, ProgramStyles(), CurrentMainState(),
                            {Target(c.target, false)}, true, c.sort)
                      .Exported,
                  1);
        // 37 entries, 9 of them twins: the first export into A writes 28; the second
        // finds all of them there.
        EXPECT_EQ(engine.Written(), c.sort.isEmpty() || c.target == "B" ? 28 : 0);
        CloseVocFile(CurrentVocFile(), CurrentSelection());
    }
    const QString columns =
        "SELECT Voc.Latein, Voc.Deutsch, Kapitel.Kapitel, CAST(Voc.Seitenzahl AS INTEGER) FROM Voc "
        "JOIN Kapitel ON Voc.Kapitel_Nr = Kapitel.Nr ";
    QStringList a = Sql(byNumber, columns + "WHERE Voc.Nr > 10 ORDER BY Voc.Nr");
    QStringList b = Sql(sorted, columns + "WHERE Voc.Nr > 10 ORDER BY Voc.Nr");
    ASSERT_EQ(a.size(), 28);
    EXPECT_EQ(a.first().section('|', 0, 0), "amicus 11");
    EXPECT_EQ(b.first().section('|', 0, 0), "amicus 39");  // the sorted export went from the highest number down
    EXPECT_FALSE(a.join(",").contains("amicus 17|"));
    std::reverse(b.begin(), b.end());
    EXPECT_EQ(a, b);
    for (const QString& path : {byNumber, sorted}) {
        const OptTable stored = ReadStoredOptions(path);
        EXPECT_EQ(stored.Long(Opt_EntryCount + 10000), 38);
    }
    // The learner's values went with the entries in both.
    Open("B");
    const QStringList rows = Sql(sorted, "SELECT Nr, Latein FROM Voc WHERE Nr > 10");
    for (const QString& row : rows)
        EXPECT_EQ(file_.List.Value(row.section('|', 0, 0).toInt()), row.section(' ', 1).toInt() + 20)
            << row.toStdString();
}

TEST_F(Export, SettingsMergeNotesSwappedLanguagesAndStylesByShortcut) {
    Make("Quelle", 1, 2);
    Make("Ziel", 1, 1);
    {
        DbDatabase db = DbOpenDatabase(folder_ + "Ziel.vt2", true, false);
        db.Execute("UPDATE Style SET Shortcut = 'q' WHERE Nr = 1");
        db.Close();
    }
    Open("Quelle");
    CurrentVocFile().Opts().SetStr(Opt_LangName1, "Deutsch");
    CurrentVocFile().Opts().SetStr(Opt_LangName2, "Latein");
    ExportEngine engine(CurrentSelection(), file_);
    DialogSeam::QueueButton(vbOK);  // the note on the language names
    EXPECT_EQ(RunExport(file_, CurrentSession(), engine, ProgramStyles(), CurrentMainState(), {Target("Ziel", false)},
                        true, QString())
                  .Exported,
              1);
    bool noted = false;
    for (const ShownDialog& d : DialogSeam::Shown())
        noted = noted || d.text.contains("Die Sprachbezeichnungen stimmen nicht überein.");
    EXPECT_TRUE(noted);
    // Merging styles keeps the target's and adds the source's whose shortcut is free.
    const QStringList shortcuts = Sql(folder_ + "Ziel.vt2", "SELECT Shortcut FROM Style ORDER BY Nr");
    EXPECT_EQ(shortcuts.count("q"), 1);
    EXPECT_GE(shortcuts.size(), Sql(folder_ + "Quelle.vt2", "SELECT Shortcut FROM Style").size());
}

// The writer copies stored texts (Hebrew, Greek, Latin) byte for byte where the field
// takes them unchanged and leaves the rest to the checked way; the long transaction
// runs without the log and the file is whole afterwards.
TEST_F(Export, StoredTextsArriveAsTheyAreAndTheLongTransactionWritesNoLog) {
    const QString from = prg_.file("quelle.db"), to = prg_.file("ziel.db");
    const QStringList texts = {QString::fromUtf8("שָׁלוֹם"), QString::fromUtf8("λόγος"), QStringLiteral("amicus")};
    {
        DbDatabase db = DbCreateDatabase(from);
        db.Execute("CREATE TABLE T (Nr COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Lang MEMO)");
        for (const QString& t : texts) db.Execute("INSERT INTO T (Lang) VALUES (?)", {t});
        db.Close();
    }
    DbDatabase target = DbCreateDatabase(to);
    target.Execute("CREATE TABLE T (Nr COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Lang MEMO, Kurz TEXT(3))");
    ASSERT_TRUE(target.SetDirectWrites(true));
    EXPECT_FALSE(QFile::exists(to + "-wal"));
    target.BeginTrans();
    {
        ExportEntryWriter writer(target, "T", "Nr", {"Lang", "Kurz"});
        ASSERT_TRUE(writer.Usable());
        DbDatabase source = DbOpenDatabase(from, false, true);
        source.ScanRows("SELECT Lang FROM T ORDER BY Nr", {}, [&](const DbRowView& row) {
            QByteArray stored;
            ASSERT_TRUE(row.TextUtf8(0, stored));
            writer.Begin();
            EXPECT_TRUE(writer.SetUtf8(0, stored));
            // Three bytes fit a field of three characters; longer ones take the checked way.
            static const QByteArray head("abc");
            EXPECT_TRUE(writer.SetUtf8(1, head));
            EXPECT_FALSE(writer.SetUtf8(1, stored)) << stored.constData();
            writer.Write();
        });
        source.Close();
    }
    target.CommitTrans();
    EXPECT_FALSE(QFile::exists(to + "-wal"));
    target.Close();
    EXPECT_FALSE(QFile::exists(to + "-journal"));
    QStringList expected;
    for (const QString& t : texts) expected << t + "|abc";
    EXPECT_EQ(Sql(to, "SELECT Lang, Kurz FROM T ORDER BY Nr"), expected);
    EXPECT_EQ(Sql(to, "PRAGMA integrity_check"), QStringList{"ok"});
}

// Exports into a new and an existing file, the process killed at random moments:
// both targets pass the engine's integrity check and hold their old entries or all
// of them, never a part (a new file is made whole and empty before the export).
TEST_F(Export, KilledExportsLeaveWholeTargets) {
    Make("Quelle", 1, 2000);
    const QString existing = Make("Ziel", 1, 500);
    const QString pristine = prg_.file("ziel-vorher.vt2");
    ASSERT_TRUE(QFile::copy(existing, pristine));
    std::mt19937 gen(61);
    int whole = 0, old = 0;
    for (int round = 0; round < 50; ++round) {
        const QString made = QStringLiteral("Neu%1").arg(round);
        // The last round is not killed: one export ends, however slow the build.
        RunChildKilledAfter(
            [&] {
                file_.File.LangFolder = "Latein";
                LoadFile(folder_, "Quelle.vt2", false, CurrentVocFile(), CurrentSession(), CurrentSelection(),
                         ProgramStyles());
                ExportEngine engine(CurrentSelection(), file_);
                RunExport(file_, CurrentSession(), engine, ProgramStyles(), CurrentMainState(),
                          {Target(made, true), Target("Ziel", false)}, true, QString());
                CloseVocFile(CurrentVocFile(), CurrentSelection());
            },
            useconds_t(gen() % 400000), {}, round < 49);
        ASSERT_EQ(IntegrityCheck(existing), "ok") << "round " << round;
        const int n = Count(existing, "Voc");
        ASSERT_TRUE(n == 500 || n == 2000) << "round " << round << ": " << n << " entries";
        (n == 2000 ? whole : old)++;
        if (QFile::exists(folder_ + made + ".vt2")) {
            ASSERT_EQ(IntegrityCheck(folder_ + made + ".vt2"), "ok") << "round " << round;
            // Made whole first, then exported into: empty or full, never a part.
            const int m = Count(folder_ + made + ".vt2", "Voc");
            EXPECT_TRUE(m == 0 || m == 2000) << "round " << round << ": " << m << " entries";
        }
        // The next round exports into the old file again.
        for (const char* end : {"", "-journal", "-wal", "-shm"}) QFile::remove(existing + end);
        ASSERT_TRUE(QFile::copy(pristine, existing));
    }
    EXPECT_GE(whole, 1);
    EXPECT_GE(old, 1);  // some kills fell inside the export
}

}  // namespace
