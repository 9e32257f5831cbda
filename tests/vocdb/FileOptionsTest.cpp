// File options in database properties: chunks of 2000 characters, stale and missing
// chunks, the transaction of a save, the fix-ups of older files, and the small
// helpers around the options of the open file.
#include "support/ProgramOptions.h"
#include "vocdb/FileOptions.h"

#include "VocLoadFixture.h"
#include "core/files/PathConfig.h"
#include "core/settings/OptStore.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/text/NumberRules.h"
#include "lesson/UnitSettings.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QLabel>
#include <QRadioButton>

namespace {

constexpr int32_t kComment = 35011;  // a free text option to give the text its length

// Sets the comment so that the text form of group 3 has exactly length characters.
void MakeGroupTextLength(int length) {
    CurrentVocFile().Opts().SetStr(kComment, QString());
    const qsizetype base = GroupToStr(CurrentVocFile().Opts(), 3).size();
    ASSERT_LE(base, length);
    CurrentVocFile().Opts().SetStr(kComment, QString(length - base, QChar('c')));
    ASSERT_EQ(GroupToStr(CurrentVocFile().Opts(), 3).size(), length);
}

QStringList ChunkNames() {
    QStringList out;
    for (const QString& n : CurrentVocFile().Db.Properties().Names())
        if (n.startsWith("Seq_")) out << n;
    out.sort();
    return out;
}

QString Chunk(int n) { return CurrentVocFile().Db.Properties().Value(PropChunkName(n)).asText(); }

class FileOptions : public VocLoadFixture {};

}  // namespace

TEST_F(FileOptions, OptionsSavedInChunksLoadBackWhole) {
    MakeOpenFile();
    EXPECT_TRUE(ChunkNames().isEmpty());  // a new file holds no chunk until saved
    CurrentVocFile().Opts().SetStr(Opt_Author, QStringLiteral("Marcus \"Tullius\" ä\x01"));
    CurrentVocFile().Opts().SetBool(Opt_EnterAuthor, true);
    CurrentVocFile().Opts().SetLong(Opt_SavedVersion, 20033);
    const QString saved = GroupToStr(CurrentVocFile().Opts(), 3);
    SaveProp(CurrentVocFile());
    EXPECT_TRUE(TakeShown().isEmpty());

    ClearProgramOptions();
    EXPECT_FALSE(LoadProp(CurrentVocFile()));  // no folder on the installation medium
    EXPECT_EQ(GroupToStr(CurrentVocFile().Opts(), 3), saved);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_TrainTypes), "11110111100000000000");
    EXPECT_FALSE(CurrentVocFile().Opts().Str(Opt_FileId).isEmpty());
}

TEST_F(FileOptions, ChunkBoundaries) {
    MakeOpenFile();
    struct Case {
        int length;
        QStringList chunks;
        int lastChunkSize;
    };
    const Case cases[] = {
        {2000, {"Seq_1"}, 2000},
        {2001, {"Seq_1", "Seq_2"}, 1},
        {4500, {"Seq_1", "Seq_2", "Seq_3"}, 500},
        // A shorter text removes the chunks of the longer one before it.
        {2500, {"Seq_1", "Seq_2"}, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        MakeGroupTextLength(c.length);
        SaveProp(CurrentVocFile());
        EXPECT_EQ(ChunkNames(), c.chunks);
        EXPECT_EQ(Chunk(int(c.chunks.size())).size(), c.lastChunkSize);
        EXPECT_EQ(Chunk(1).size(), std::min(c.length, 2000));
        ClearProgramOptions();
        LoadProp(CurrentVocFile());
        EXPECT_EQ(GroupToStr(CurrentVocFile().Opts(), 3).size(), c.length);
    }
    EXPECT_TRUE(TakeShown().isEmpty());
}

// Files exist that hold chunks of an older, longer text behind the current one; the
// reader takes them along and the group text ends before them.
TEST_F(FileOptions, StaleChunksOfAnOlderTextAreIgnored) {
    MakeOpenFile();
    MakeGroupTextLength(2500);
    CurrentVocFile().Opts().SetStr(Opt_Author, QStringLiteral("new"));
    const QString text = GroupToStr(CurrentVocFile().Opts(), 3);
    SaveProp(CurrentVocFile());
    CurrentVocFile().Db.Properties().Create("Seq_3", dbMemo, DbValue(QString(1000, QChar('x')) + QChar(1) + "old"));

    ClearProgramOptions();
    LoadProp(CurrentVocFile());
    EXPECT_EQ(GroupToStr(CurrentVocFile().Opts(), 3), text);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_Author), "new");
    EXPECT_TRUE(TakeShown().isEmpty());
}

// A gap ends the reading: chunk 3 after a missing chunk 2 is not read, and the
// options whose text was cut off read as empty. Nothing fails.
TEST_F(FileOptions, ChunksAfterAGapAreNotRead) {
    MakeOpenFile();
    CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Latein"));
    MakeGroupTextLength(5000);
    CurrentVocFile().Opts().SetStr(Opt_FileId, QStringLiteral("Lat-Cic-20050321-143005-0badcafe"));
    SaveProp(CurrentVocFile());
    CurrentVocFile().Db.Properties().Delete("Seq_2");

    ClearProgramOptions();
    CurrentVocFile().Opts().SetStr(Opt_FileId, QStringLiteral("before"));
    LoadProp(CurrentVocFile());
    EXPECT_TRUE(TakeShown().isEmpty());
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_LangName1), "Latein");  // in chunk 1
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FileId), "");           // its text lay behind the gap
}

TEST_F(FileOptions, FileWithoutChunksLeavesTheOptionsAsTheyWere) {
    MakeOpenFile();
    ClearProgramOptions();
    CurrentVocFile().Opts().SetStr(Opt_Author, QStringLiteral("kept"));
    LoadProp(CurrentVocFile());
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_Author), "kept");
}

// The chunks are written in one transaction: a failure at chunk 2 leaves chunk 1
// with its former text.
TEST_F(FileOptions, FailedSaveLeavesTheFormerOptionsWhole) {
    MakeOpenFile();
    CurrentVocFile().Opts().SetStr(Opt_Author, QStringLiteral("former"));
    MakeGroupTextLength(1500);
    SaveProp(CurrentVocFile());
    const QString former = Chunk(1);
    CurrentVocFile().Db.Properties().Create("Seq_2", dbInteger, DbValue(0));  // takes no text

    CurrentVocFile().Opts().SetStr(Opt_Author, QStringLiteral("latter"));
    MakeGroupTextLength(3000);
    DialogSeam::QueueButton(vbOK);
    SaveProp(CurrentVocFile());
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("[Routine modMain.SaveProp]"));
    EXPECT_TRUE(shown[0].contains(CurrentVocFile().Db.Name()));
    EXPECT_EQ(Chunk(1), former);

    ClearProgramOptions();
    LoadProp(CurrentVocFile());
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_Author), "former");
}

TEST_F(FileOptions, SaveToAFileOpenReadOnlyIsReported) {
    const QString path = MakeFile();
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), path, false, CurrentSelection()), kOpenOk);
    DialogSeam::QueueButton(vbOK);
    SaveProp(CurrentVocFile());
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("[Routine modMain.SaveProp]"));
    EXPECT_TRUE(ChunkNames().isEmpty());
}

TEST_F(FileOptions, LoadFromAClosedDatabaseIsReportedAndChangesNothing) {
    OpenVocFile closed;  // its database is not open
    CurrentVocFile().Opts().SetStr(Opt_Author, QStringLiteral("kept"));
    DialogSeam::QueueButton(vbOK);
    LoadProp(closed);
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("[Routine modMain.LoadProp]"));
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_Author), "kept");
}

// A second file is read into a table of its own: the session's options stay, and a
// file whose options cannot be read gives none, never those of the file read before.
TEST_F(FileOptions, ASecondFileIsReadIntoATableOfItsOwn) {
    MakeOpenFile();
    CurrentVocFile().Opts().SetStr(Opt_FileId, QStringLiteral("Cicero"));
    SaveProp(CurrentVocFile());
    CurrentVocFile().Opts().SetStr(Opt_FileId, QStringLiteral("offen"));
    const QString session = GroupToStr(CurrentVocFile().Opts(), 1) + GroupToStr(CurrentVocFile().Opts(), 3);

    const OptTable read = LoadSecondProp(CurrentVocFile().Db);
    EXPECT_EQ(read.Str(10000 + Opt_FileId), "Cicero");
    EXPECT_EQ(GroupToStr(CurrentVocFile().Opts(), 1) + GroupToStr(CurrentVocFile().Opts(), 3), session);

    OpenVocFile closed;  // its database is not open
    DialogSeam::QueueButton(vbOK);
    const OptTable unread = LoadSecondProp(closed.Db);
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("[Routine modMain.LoadProp]"));
    EXPECT_EQ(GroupToStr(unread, 4), GroupToStr(OptTable(), 4));
}

// Flags that older versions did not know are cleared when their files load; for a
// second file only its own group 4 options change.
TEST_F(FileOptions, FlagsOfOlderVersionsAreCleared) {
    MakeOpenFile();
    const int32_t flags[] = {Opt_IMESupport1, Opt_IMESupport2, Opt_AlignMirror1, Opt_AlignMirror2, Opt_EnterAuthor};
    struct Case {
        int32_t version;
        bool imeAlignKept;
        bool authorKept;
    };
    const Case cases[] = {{20021, false, false}, {20023, true, false}, {20024, true, true}, {20033, true, true}};
    for (const Case& c : cases) {
        for (const bool second : {false, true}) {
            SCOPED_TRACE(QString("version %1, second %2").arg(c.version).arg(second).toStdString());
            ClearProgramOptions();
            for (const int32_t k : flags) CurrentVocFile().Opts().SetBool(k, true);
            CurrentVocFile().Opts().SetLong(Opt_SavedVersion, c.version);
            SaveProp(CurrentVocFile());
            ClearProgramOptions();
            for (const int32_t k : flags) CurrentVocFile().Opts().SetBool(k, true);  // the open file's own options
            OptTable secondOpts;
            if (second) secondOpts = LoadSecondProp(CurrentVocFile().Db);
            else LoadProp(CurrentVocFile());
            const OptTable& read = second ? secondOpts : CurrentVocFile().Opts();
            const int32_t b = second ? 10000 : 0;
            for (int i = 0; i < 4; ++i) EXPECT_EQ(read.Bool(b + flags[i]), c.imeAlignKept) << flags[i];
            EXPECT_EQ(read.Bool(b + Opt_EnterAuthor), c.authorKept);
            if (second) {
                for (const int32_t k : flags) EXPECT_TRUE(CurrentVocFile().Opts().Bool(k)) << k;
            }
        }
    }
}

TEST_F(FileOptions, SampleFilesGetTheirSpecialCharacters) {
    MakeOpenFile();
    struct Case {
        const char* id;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"Fra-Der-20020202-020202-QBW", "", "çÇëËïÏœŒ"}, {"Fra-Gru-20020202-020202-QBW", "", "çÇëËïÏœŒ"},
        {"Spa-Der-20020202-020202-QBW", "", "ñÑ¡¿"},     {"Spa-Gru-20020202-020202-QBW", "", "ñÑ¡¿"},
        {"Spa-Gru-20020202-020202-QBW", "éá", "éá"},     {"Ita-Gru-20020202-020202-QBW", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CurrentVocFile().Opts().SetStr(Opt_FileId, QString::fromUtf8(c.id));
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QString::fromUtf8(c.before));
        SaveProp(CurrentVocFile());
        ClearProgramOptions();
        LoadProp(CurrentVocFile());
        EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_SpecialChars1), QString::fromUtf8(c.after));
        EXPECT_EQ(LoadSecondProp(CurrentVocFile().Db).Str(10000 + Opt_SpecialChars1), QString::fromUtf8(c.after));
    }
}

TEST_F(FileOptions, MediaFoldersOnTheInstallationMediumAreExpanded) {
    MakeOpenFile();
    ProgramDataScope medium([](ProgramData& d) {
        d.Paths.InstallIsPrg = false;
        d.Paths.Install = QStringLiteral("E:\\");
    });
    CurrentVocFile().Opts().SetStr(Opt_MedFolder0 + 1, QStringLiteral("0:Media\\Bilder\\"));
    CurrentVocFile().Opts().SetStr(Opt_MedFolder0 + 2, QStringLiteral("D:\\Video\\"));
    SaveProp(CurrentVocFile());

    ClearProgramOptions();
    EXPECT_EQ(LoadSecondProp(CurrentVocFile().Db).Str(10000 + Opt_MedFolder0 + 1), "E:\\Media\\Bilder\\");

    ClearProgramOptions();
    EXPECT_TRUE(LoadProp(CurrentVocFile()));  // the open file's folders are to be stored
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_MedFolder0 + 1), "E:\\Media\\Bilder\\");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_MedFolder0 + 2), "D:\\Video\\");
}

TEST_F(FileOptions, SavePropCountStoresTheEntryCountAndTheVersion) {
    SavePropCount(CurrentVocFile());  // no file open: nothing
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_EntryCount), 0);

    MakeOpenFile(7);
    SavePropCount(CurrentVocFile());
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_EntryCount), 7);
    EXPECT_EQ(CurrentVocFile().Count, 7);
    ClearProgramOptions();
    LoadProp(CurrentVocFile());
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_EntryCount), 7);
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_SavedVersion), 20033);
}

TEST_F(FileOptions, ChangeStampAndReferences) {
    const int32_t before = CLng(SecondsOfDay());
    SetFiChangeTime(CurrentVocFile().Opts());
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_ChangeDate), CLng(TodayDayNumber()));
    EXPECT_GE(CurrentVocFile().Opts().Long(Opt_ChangeTime), before);
    EXPECT_LE(CurrentVocFile().Opts().Long(Opt_ChangeTime), before + 2);

    file_.File = OpenFileRec{"Cicero", "/v/Latein/", "Latein", false};
    file_.Count = 12;
    CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Latein"));
    CurrentVocFile().Opts().SetStr(Opt_LangName2, QStringLiteral("Deutsch"));
    StoreFileRefsFi(CurrentVocFile());
    EXPECT_EQ(CurrentVocFile().Opts().Str(15005), "Latein");
    EXPECT_EQ(CurrentVocFile().Opts().Str(15006), "Deutsch");
    EXPECT_EQ(CurrentVocFile().Opts().Str(15001), "Latein");
    EXPECT_EQ(CurrentVocFile().Opts().Str(15002), "/v/Latein/");
    EXPECT_EQ(CurrentVocFile().Opts().Str(15003), "Cicero");
    EXPECT_EQ(CurrentVocFile().Opts().Long(13018), 12);
}

TEST_F(FileOptions, InputMethodFlagPerColumn) {
    CurrentVocFile().Opts().SetBool(Opt_IMESupport0, true);
    CurrentVocFile().Opts().SetBool(Opt_IMESupport2, true);
    EXPECT_FALSE(GetColIme(CurrentVocFile().Opts(), 0));
    EXPECT_FALSE(GetColIme(CurrentVocFile().Opts(), 1));
    EXPECT_TRUE(GetColIme(CurrentVocFile().Opts(), 2));
    EXPECT_FALSE(GetColIme(CurrentVocFile().Opts(), 3));
}

TEST_F(FileOptions, SelectionCountCaption) {
    QRadioButton last;
    QLabel label;
    file_.Count = 1;
    CurrentVocFile().Opts().SetLong(Opt_SelCount, 0);
    ShowSelCount(CurrentSelection(), CurrentVocFile(), &last, &label);
    EXPECT_EQ(label.text(), "Vokabelauswahl: 1 Vokabel");
    EXPECT_EQ(CurrentSelection().count, 1);
    last.setChecked(true);
    ShowSelCount(CurrentSelection(), CurrentVocFile(), &last, &label);
    EXPECT_EQ(label.text(), "Vokabelauswahl: 0 Vokabeln");
    EXPECT_EQ(CurrentSelection().count, 0);
    CurrentVocFile().Opts().SetLong(Opt_SelCount, 2500);
    ShowSelCount(CurrentSelection(), CurrentVocFile(), &last, &label);
    EXPECT_EQ(label.text(), "Vokabelauswahl: 2500 Vokabeln");
}

TEST_F(FileOptions, MediaFullPath) {
    struct Case {
        const char* folder;
        const char* stored;
        int16_t kind;
        const char* full;
    };
    const Case cases[] = {
        {"D:\\Media\\", "\\pic\\a.bmp", 1, "D:\\Media\\pic\\a.bmp"},
        {"D:\\Media", "\\pic\\a.bmp", 1, "D:\\Media\\pic\\a.bmp"},
        {"D:\\Media", "a.bmp", 1, "D:\\Media\\a.bmp"},
        {"D:\\Media\\", "a.bmp", 1, "D:\\Media\\a.bmp"},
        {"", "a.bmp", 1, "a.bmp"},
        {"D:\\Media", "", 1, "D:\\Media"},
        {"D:\\Media", "C:\\a.bmp", 1, ""},
        {"D:\\Media", "..\\..\\etc\\passwd", 1, ""},
        {"D:\\Media", "pic/../../a.wav", 0, ""},
        {"D:\\Media", "a..b.wav", 0, "D:\\Media\\a..b.wav"},
        {"D:\\Media", "ab [c:d]", 4, "ab [c:d]"},  // a transcription is a text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CurrentVocFile().Opts().SetStr(Opt_MedFolder0 + c.kind, QString::fromUtf8(c.folder));
        EXPECT_EQ(GetMedFullPath(CurrentVocFile().Opts(), QString::fromUtf8(c.stored), c.kind),
                  QString::fromUtf8(c.full));
    }
}

TEST_F(FileOptions, DatabaseName) {
    EXPECT_EQ(GetDbName(CurrentVocFile().Db), "");
    const QString path = MakeOpenFile();
    EXPECT_EQ(GetDbName(CurrentVocFile().Db), CurrentVocFile().Db.Name());
    EXPECT_TRUE(CurrentVocFile().Db.Name().endsWith("Vokabeln/Latein/Cicero.vt2"));
    CloseVocDB(true, CurrentVocFile());
    EXPECT_EQ(GetDbName(CurrentVocFile().Db), "");
}
