// The schema of a new vocabulary file, its default options and identity, the
// language column names, and categories of the four kinds with their list tables.
#include "VocFileFixture.h"

#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/NumberRules.h"
#include "editor/EntryListQuery.h"
#include "platform/db/DbNames.h"
#include "render/styles/Styles.h"
#include "tutorium/frmTutStart.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <QDir>
#include <QRegularExpression>

namespace {

struct ColCase {
    const char* input;
    int16_t n;
    const char* expected;
};

TEST(MakeColName, CleansReservesAndDefaults) {
    const ColCase cases[] = {
        {"Bibel (alt)", 1, "Bibel__alt_"},
        {"Lat?ein", 1, "Latein"},
        {"a??b", 2, "ab"},
        {"123 !", 1, "Sprache_1"},
        {"123 !", 2, "Sprache_2"},
        {"Wort_Nr", 1, "WortNr"},
        {"Wort__nR", 1, "WortNr"},
        {"Style", 1, "Sprache_1"},
        {"MIN", 1, "Sprache_1"},
        {"user_data", 2, "Sprache_2"},
        {"Lesezeichen", 1, "Sprache_1"},
        {"_Nr", 2, "Sprache_2"},  // would be the key column
        {"_9Griechisch", 1, "Griechisch"},
        {"Ägyptisch-Ost", 1, "Ägyptisch_Ost"},
        {"Ελληνικά", 1, "Sprache_1"},  // letters outside the letter list are removed
    };
    for (const ColCase& c : cases) {
        QString name = QString::fromUtf8(c.input);
        MakeColName(name, c.n);
        EXPECT_EQ(name, QString::fromUtf8(c.expected)) << c.input;
    }
    QString longName(70, QLatin1Char('x'));
    MakeColName(longName, 1);
    EXPECT_EQ(longName, QString(64, QLatin1Char('x')));
}

TEST(PadZero, WidthsAndCuts) {
    EXPECT_EQ(PadZero(7, 2), "07");
    EXPECT_EQ(PadZero(2005, 4), "2005");
    EXPECT_EQ(PadZero(123, 2), "23");
    EXPECT_EQ(PadZero(0, 3), "000");
}

TEST(MakeFileId, FormAndOnePathElement) {
    const double day = DateToDayNumber(QDate(2005, 3, 21));
    const QString id = MakeFileId("Latein", "Cicero.vt2", day, 14 * 3600 + 30 * 60 + 5);
    EXPECT_TRUE(QRegularExpression("^Lat-Cic-20050321-143005-[0-9a-f]{8}$").match(id).hasMatch()) << id.toStdString();
    EXPECT_NE(id, MakeFileId("Latein", "Cicero.vt2", day, 14 * 3600 + 30 * 60 + 5));
    // Names that would put separators or ".." into the identity.
    const QString odd = MakeFileId("a/b", "..x.vt2", day, 0);
    EXPECT_TRUE(odd.startsWith("a_b-__x-20050321-000000-")) << odd.toStdString();
}

class NewDatabaseTest : public VocFileFixture {};

TEST_F(NewDatabaseTest, SchemaPropertiesStylesAndDefaults) {
    // Options of a file that was open before must not reach the new file.
    CurrentVocFile().Opts().SetStr(Opt_MedFolder4, "C:\\Alt\\Trans");
    CurrentVocFile().Opts().SetStr(Opt_MedFolder0, "C:\\Alt\\Audio");
    CurrentVocFile().Opts().SetLong(Opt_ChangeDate, 40000);
    CurrentVocFile().Opts().SetStr(Opt_FileId, "Alt-Dat-20020202-020202-QBW");
    CurrentVocFile().Opts().SetStr(35049 + 5, "setup");

    const QString path = MakeFile();
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(QDir(folder_).entryList(QDir::Hidden | QDir::Files).size() == 1) << "no file left beside it";

    DbDatabase db = DbOpenDatabase(path, false, true);
    EXPECT_EQ(db.TableNames(), (QStringList{"Style", "Voc"}));
    EXPECT_EQ(db.FieldNames("Voc"), (QStringList{"Latein", "Deutsch", "Filter", "Sort", "Edited", "Nr"}));
    const DbTableDef voc = db.TableDef("Voc");
    const DbType types[] = {dbMemo, dbMemo, dbByte, dbLong, dbDate, dbLong};
    const int16_t kinds[] = {1, 1, 2, 4, 3, 0};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(voc.fields[i].type, types[i]) << i;
        EXPECT_EQ(GetFieldType(db, voc.fields[i].name), kinds[i]) << i;
    }
    EXPECT_TRUE(voc.fields[5].autoIncrement);
    ASSERT_NE(voc.PrimaryIndex(), nullptr);
    EXPECT_EQ(voc.PrimaryIndex()->name, "Nr");

    EXPECT_EQ(db.Properties().Names(), (QStringList{"nSty", "StyAdd1", "ParaFact"}));
    EXPECT_EQ(db.Properties().Value("nSty").asInteger(), ProgramStyles().Count);
    DbRecordset styles = db.OpenRecordset("SELECT COUNT(*) FROM Style");
    EXPECT_EQ(styles.Value(0).asInteger(), ProgramStyles().Count);
    styles.Close();
    db.Close();

    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_LangName1), "Latein");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_LangName2), "Deutsch");
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_FileFormat), 20000);
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_CreateDate), int32_t(NowDayNumber()));
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_StandardFolder), "Latein");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TrainTypes), "11110111100000000000");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TrainCont), "30300000");
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_MainSty0 + 2), 1);
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_FileTrainType), -1);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FieldTemplate1), "{Voc.[Nr]}{Voc.[1]}{Voc.[2]}{Voc.[Edited]}");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FieldTemplate6),
              "{Voc.[Nr]}{Voc.[1]}{Voc.[2]}{Voc.[Edited]}{Voc.[Filter]}");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_Sort), "{Voc.[Nr]}");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_ViewCols), "{Voc.[Nr]}{Voc.[1]}{Voc.[2]}");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FromText), "Voc");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FieldList),
              "{Voc.[1]}{Voc.[2]}{Voc.[Filter]}{Voc.[Sort]}{Voc.[Edited]}{Voc.[Nr]}");
    EXPECT_TRUE(QRegularExpression("^Lat-Cic-\\d{8}-\\d{6}-[0-9a-f]{8}$")
                    .match(CurrentVocFile().Opts().Str(Opt_FileId))
                    .hasMatch());
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_MedFolder4), "");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_MedFolder0), "");
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_ChangeDate), 0);
    EXPECT_EQ(CurrentVocFile().Opts().Str(35049 + 5), "");
}

TEST_F(NewDatabaseTest, EqualLanguageNamesGetNumbered) {
    struct Case {
        const char* a;
        const char* b;
        const char* col1;
        const char* col2;
    };
    const Case cases[] = {{"Latein", "Latein", "Latein_1", "Latein_2"},
                          {"Latein", "latein", "Latein_1", "latein_2"},  // one name to the engine
                          {"123", "!", "Sprache_1", "Sprache_2"}};
    int i = 0;
    for (const Case& c : cases) {
        const QString path = MakeFile(QStringLiteral("F%1.vt2").arg(++i), c.a, c.b);
        ASSERT_TRUE(QFile::exists(path)) << c.a;
        DbDatabase db = DbOpenDatabase(path, false, true);
        EXPECT_EQ(db.FieldNames("Voc").mid(0, 2), (QStringList{c.col1, c.col2}));
        db.Close();
        EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_LangName1), c.col1);
        EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_LangName2), c.col2);
    }
}

TEST_F(NewDatabaseTest, ReplacesAFormerFileOnlyWhenComplete) {
    const QString path = MakeFile();
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()), kOpenOk);
    AddEntries(3);
    CloseVocDB(true, CurrentVocFile());
    const QByteArray former = prg_.read("Vokabeln/Latein/Cicero.vt2");

    // Styles that cannot be written make the new file fail: the former file stays.
    keptStyles_[1].Shortcut = "ab";  // the fixture puts the style table back
    DialogSeam::QueueButton(vbOK);
    DialogSeam::QueueButton(vbOK);
    MakeFile();
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains("Fehler beim Erstellen der Vokabeldatei")) << shown[1].toStdString();
    EXPECT_TRUE(shown[1].contains("[Routine modMain.NewDatabase]"));
    EXPECT_EQ(prg_.read("Vokabeln/Latein/Cicero.vt2"), former);
    EXPECT_EQ(QDir(folder_).entryList(QDir::Hidden | QDir::Files), QStringList{"Cicero.vt2"});

    // A file that is open elsewhere is not replaced.
    keptStyles_[1].Shortcut = "a";
    DbDatabase other = DbOpenDatabase(path, false, true);
    DialogSeam::QueueButton(vbOK);
    MakeFile();
    EXPECT_EQ(TakeShown().size(), 1);
    other.Close();
    EXPECT_EQ(prg_.read("Vokabeln/Latein/Cicero.vt2"), former);

    // Otherwise the new, empty file takes its place.
    MakeFile();
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, false, CurrentSelection()), kOpenOk);
    CountVocs(CurrentVocFile());
    EXPECT_EQ(CurrentVocFile().Count, 0);
}

TEST_F(NewDatabaseTest, MissingFoldersAreMade) {
    folder_ = prg_.file("Anwender/Neu/Vokabeln/Griechisch/");
    const QString path = MakeFile("Homer.vt2", "Griechisch", "Deutsch");
    EXPECT_TRUE(QFile::exists(path));
}

// Categories of the four kinds on the open file.
class NewTableTest : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        MakeOpenFile();
    }
    static QStringList Columns(const QString& table) { return CurrentVocFile().Db.FieldNames(table); }
};

TEST_F(NewTableTest, FourKindsWithListTablesAndTemplates) {
    NewTable(CurrentVocFile(), "Kapitel", kKindLink, 2, 2, false);
    NewTable(CurrentVocFile(), "Seite", kKindNumber, 1, 2, false);
    NewTable(CurrentVocFile(), "Bereich", kKindRange, 0, 0, false);
    NewTable(CurrentVocFile(), "Thema", kKindKeyword, 2, 1, true);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());

    EXPECT_EQ(Columns("Kapitel"), (QStringList{"Nr", "Kapitel"}));
    EXPECT_EQ(Columns("Seite"), (QStringList{"Nr", "Seite", "Min", "Max"}));
    EXPECT_EQ(Columns("Bereich"), (QStringList{"Nr", "Bereich", "Min", "Max"}));
    EXPECT_EQ(Columns("Thema"), (QStringList{"Nr", "Thema", "Alias"}));
    EXPECT_EQ(CurrentVocFile().Db.TableDef("Seite").fields[2].type, dbSingle);
    EXPECT_EQ(CurrentVocFile().Db.TableDef("Bereich").fields[2].type, dbMemo);
    EXPECT_FALSE(CurrentVocFile().Db.TableDef("Thema").fields[1].allowZeroLength);
    EXPECT_TRUE(CurrentVocFile().Db.TableDef("Thema").PrimaryIndex() != nullptr);

    EXPECT_EQ(Columns("Voc").mid(6), (QStringList{"Kapitel_Nr", "Seite", "Bereich", "Thema"}));
    EXPECT_EQ(GetFieldType(CurrentVocFile().Db, "Kapitel_Nr"), kKindLink);
    EXPECT_EQ(GetFieldType(CurrentVocFile().Db, "Seite"), kKindNumber);
    EXPECT_EQ(GetFieldType(CurrentVocFile().Db, "Bereich"), kKindRange);
    EXPECT_EQ(GetFieldType(CurrentVocFile().Db, "Thema"), kKindKeyword);
    const DbTableDef voc = CurrentVocFile().Db.TableDef("Voc");
    EXPECT_EQ(voc.fields[6].type, dbLong);
    EXPECT_EQ(voc.fields[7].type, dbSingle);
    EXPECT_TRUE(voc.fields[9].allowZeroLength);

    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FromText), "Voc LEFT JOIN [Kapitel] ON Voc.[Kapitel_Nr] = Kapitel.[Nr]");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FieldList),
              "{Voc.[1]}{Voc.[2]}{Voc.[Filter]}{Voc.[Sort]}{Voc.[Edited]}{Voc.[Nr]}{Voc.[Kapitel_Nr]}"
              "{Kapitel.[Kapitel]}{Voc.[Seite]}{Voc.[Bereich]}{Voc.[Thema]}");
    // Chapter list 3: Kapitel in use (level 2), Seite available (1), Bereich not offered.
    EXPECT_EQ(CurrentVocFile().Opts().Str(35043), "{Voc.[Kapitel_Nr]}{Kapitel.[Kapitel]}{Voc.[Seite]}{Voc.[Thema]}");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_Chapter), "{Voc.[Kapitel_Nr]}{Kapitel.[Kapitel]}{Voc.[Thema]}");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_ViewCols2), "{Voc.[Kapitel_Nr]}{Kapitel.[Kapitel]}{Voc.[Seite]}");
    // Only the personal category reaches the user's lists.
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiChapter), "{Voc.[Thema]}");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiViewCols2), "");
}

TEST_F(NewTableTest, RefusedNamesAndKindsLeaveTheFileAsItWas) {
    const QStringList before = Columns("Voc");
    const QStringList tables = CurrentVocFile().Db.TableNames();
    const QString options = GroupToStr(CurrentVocFile().Opts(), 3);
    NewTable(CurrentVocFile(), "Kapitel", 10, 2, 2, false);
    NewTable(CurrentVocFile(), "Kapitel", 15, 2, 2, false);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());

    // Taken, reserved and malformed names are reported; nothing is created.
    for (const QString& name :
         {QStringLiteral("Sort"), QStringLiteral("Style"), QStringLiteral("voc"), QStringLiteral("User_Data"),
          QStringLiteral("a]b"), QStringLiteral("Edited"), QString(), kDbPropertiesTable}) {
        DialogSeam::QueueButton(vbOK);
        NewTable(CurrentVocFile(), name, kKindKeyword, 2, 2, false);
        const QStringList shown = TakeShown();
        ASSERT_EQ(shown.size(), 1) << name.toStdString();
        EXPECT_TRUE(shown[0].contains("[Routine modMain.NewTable]")) << name.toStdString();
    }
    EXPECT_EQ(Columns("Voc"), before);
    EXPECT_EQ(CurrentVocFile().Db.TableNames(), tables);
    EXPECT_EQ(GroupToStr(CurrentVocFile().Opts(), 3), options);
    EXPECT_FALSE(NewListTable(CurrentVocFile().Db, "Style", kKindLink) == false);
}

TEST_F(NewTableTest, ReadOnlyFileReportsAndKeepsNoListTable) {
    CloseVocDB(true, CurrentVocFile());
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), CurrentVocFile().File.Folder + "Cicero.vt2", false, CurrentSelection()),
              kOpenOk);
    DialogSeam::QueueButton(vbOK);
    NewTable(CurrentVocFile(), "Kapitel", kKindLink, 2, 2, false);
    EXPECT_EQ(TakeShown().size(), 1);
    EXPECT_FALSE(CurrentVocFile().Db.TableExists("Kapitel"));
}

}  // namespace
