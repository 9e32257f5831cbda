// The user's personal data of the open file: the per-file options (.tro) and the
// personal list (.trt), made on the first open, saved and loaded back, and broken
// files of both; the identity check; the user-data table of the entry editor.
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"

#include "VocLoadFixture.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "editor/EntryListQuery.h"
#include "editor/model/EditOptKeys.h"
#include "tutorium/TutRecord.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "support/KeptValue.h"
#include "support/KillChild.h"
#include "platform/WorkFileName.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <vector>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class PersonalData : public VocLoadFixture {
protected:
    // Opens a file of count entries for writing, with the personal paths of "anna".
    void OpenWithUser(int count) {
        SignIn();
        MakeOpenFile(count);
        SetTrainFileNames(CurrentSession().User, QStringLiteral("Lat-Cic-20050321-143005-0badcafe"),
                          CurrentVocFile().FiPath, CurrentVocFile().VocListPath);
        LoadMaxVocNr(CurrentVocFile());
    }
    // The rows of User_Data: Nr, value, age, bookmark.
    static QList<QStringList> UserDataRows() {
        QList<QStringList> rows;
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset("SELECT * FROM User_Data ORDER BY Nr");
        for (; !rs.Eof(); rs.MoveNext())
            rows << QStringList{QString::number(rs.Value(0).asInteger()), QString::number(rs.Value(1).asInteger()),
                                QString::number(rs.Value(2).asInteger()), rs.Value(3).asText()};
        return rows;
    }
};

}  // namespace

TEST_F(PersonalData, IdentityMustBeOneFileName) {
    const struct {
        const char* id;
        bool valid;
    } cases[] = {
        {"Lat-Cic-20050321-143005-0badcafe", true},
        {"Fra-Der-20020202-020202-QBW", true},
        {"Lat-a..-20050321-143005-0badcafe", true},  // dots inside one name are harmless
        {"", false},
        {".", false},
        {"..", false},
        {"../../.ssh/authorized_keys", false},
        {"..\\..\\x", false},
        {"/etc/passwd", false},
        {"a/b", false},
        {"a\nb", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidFileId(QString::fromUtf8(c.id)), c.valid) << c.id;
    EXPECT_FALSE(IsValidFileId(QString(251, QChar('a'))));
    EXPECT_TRUE(IsValidFileId(QString(250, QChar('a'))));
    EXPECT_FALSE(IsValidFileId(QString("a") + QChar(0) + "b"));
}

// The first open makes the options in memory from the file and the user's defaults;
// the .tro file is written only by SaveFi, and loads back the same.
TEST_F(PersonalData, FirstOpenMakesTheOptionsAndSaveFiWritesThem) {
    OpenWithUser(5);
    CurrentSession().Opts.SetBool(Opt_EdDefaultApplyFilter, true);  // user default of the first editor flag
    CurrentSession().Opts.SetBool(81074, true);                     // and of the last
    CurrentSession().Opts.SetInt(82037, 7);
    CurrentSession().Opts.SetSng(Opt_EdLineFactorDefault, 0.4f);
    CurrentSession().Opts.SetLong(83001, 250);
    CurrentSession().Opts.SetInt(82130, 60);
    CurrentVocFile().Opts().SetStr(Opt_Sort, QStringLiteral("{Voc.[1]}"));
    file_.File.LangFolder = QStringLiteral("Latein");
    CountVocs(CurrentVocFile());

    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    EXPECT_TRUE(TakeShown().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(CurrentVocFile().FiPath));
    EXPECT_TRUE(QFileInfo::exists(CurrentVocFile().VocListPath));  // a new list is saved at once
    EXPECT_EQ(CurrentVocFile().List.Size(), 5);
    EXPECT_EQ(file_.List.SysPos(5), 0);  // not new to the Tutorium

    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiKnownFields), CurrentVocFile().Opts().Str(Opt_FieldList));
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiSort), "{Voc.[1]}");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiChapter), "[*Group-20]");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiViewCols), CurrentVocFile().Opts().Str(Opt_ViewCols));
    EXPECT_TRUE(CurrentVocFile().Opts().Bool(Opt_FiAdaptColWidth));
    EXPECT_TRUE(CurrentVocFile().Opts().Bool(Opt_FiEdApplyFilter));
    EXPECT_FALSE(CurrentVocFile().Opts().Bool(Opt_FiEdEmpty));
    EXPECT_TRUE(CurrentVocFile().Opts().Bool(Opt_FiEdAutoComma));
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_FiEdAddLines), 7);
    EXPECT_EQ(CurrentVocFile().Opts().Sng(Opt_FiEdLineFactor), 0.4f);
    EXPECT_EQ(CurrentVocFile().Opts().Int(12014), 100);
    EXPECT_EQ(CurrentVocFile().Opts().Int(12023), 100);
    EXPECT_EQ(CurrentVocFile().Opts().Int(12025), 9999);
    EXPECT_EQ(CurrentVocFile().Opts().Long(13017), 250);
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_FiVal), 60);
    EXPECT_EQ(CurrentVocFile().Opts().Str(15001), "Latein");
    EXPECT_EQ(CurrentVocFile().Opts().Str(15003), "Cicero");
    EXPECT_EQ(CurrentVocFile().Opts().Long(13018), 5);

    file_.List.SetValue(3, 80);
    CurrentVocFile().Opts().SetInt(12020, 1);
    const QString group1 = GroupToStr(CurrentVocFile().Opts(), 1);
    SaveFi(CurrentVocFile());
    ASSERT_TRUE(QFileInfo::exists(CurrentVocFile().FiPath));

    GroupReset(CurrentVocFile().Opts(), 1);
    file_.List.Clear();
    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    EXPECT_TRUE(TakeShown().isEmpty());
    EXPECT_EQ(GroupToStr(CurrentVocFile().Opts(), 1), group1);
    EXPECT_EQ(file_.List.Value(3), 80);
}

// A loaded .tro gets the file's present references and field lists.
TEST_F(PersonalData, LoadedOptionsTakeTheFilesReferences) {
    OpenWithUser(2);
    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    CurrentVocFile().Opts().SetStr(15003, QStringLiteral("old name"));
    CurrentVocFile().Opts().SetStr(Opt_FiChapter, QString());
    SaveFi(CurrentVocFile());
    GroupReset(CurrentVocFile().Opts(), 1);
    file_.File.Name = QStringLiteral("Renamed");
    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    EXPECT_EQ(CurrentVocFile().Opts().Str(15003), "Renamed");
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiChapter), "[*Group-20]");
}

// Broken personal files are reported by their own loaders; what could be read is
// used and the loading goes on.
TEST_F(PersonalData, ShortPersonalFilesAreReportedAndTheLoadingGoesOn) {
    OpenWithUser(4);
    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    file_.List.SetValue(1, 11);
    file_.List.SetValue(4, 44);
    CurrentVocFile().Opts().SetStr(15011, QStringLiteral("kept"));
    SaveFi(CurrentVocFile());

    // The list loses half of its last record, the options file its end.
    QFile trt(CurrentVocFile().VocListPath);
    ASSERT_TRUE(trt.resize(trt.size() - 6));
    QFile tro(CurrentVocFile().FiPath);
    ASSERT_TRUE(tro.open(QIODevice::ReadWrite));
    const QByteArray bytes = tro.readAll();
    tro.close();
    ASSERT_TRUE(tro.resize(bytes.size() / 2));

    GroupReset(CurrentVocFile().Opts(), 1);
    const KeptValue<VocList> list(CurrentVocFile().List, VocList());
    DialogSeam::QueueButton(vbOK);
    DialogSeam::QueueButton(vbOK);
    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains(CurrentVocFile().FiPath) && shown[1].contains("wird nicht überschrieben"))
        << shown[1].toStdString();
    EXPECT_EQ(CurrentVocFile().Opts().Str(15011), "");  // the options are the defaults
    EXPECT_EQ(CurrentVocFile().List.Size(), 4);
    EXPECT_EQ(file_.List.Value(1), 11);
    EXPECT_EQ(file_.List.Value(4), 0);                        // its record was cut
    EXPECT_EQ(CurrentVocFile().Opts().Str(15003), "Cicero");  // the references are stored all the same
}

// The options file of the file opened next, cut anywhere (a crash, a full disk),
// also just before its last line end or inside its last value: it shows the
// defaults and a message, not the values of the file before, and stays byte for
// byte as it was through the saves that follow, while the results booked meanwhile
// still reach the personal list. Opened again, the same damage is not named again.
TEST_F(PersonalData, DamagedOptionsFileGivesDefaultsAndIsNeverSavedOver) {
    OpenWithUser(4);
    const QString idA = QStringLiteral("Lat-Cic-20050321-143005-0aaaaaaa");
    const QString idB = QStringLiteral("Lat-Cic-20050321-143005-0bbbbbbb");
    const auto load = [](const QString& id) {
        SetTrainFileNames(CurrentSession().User, id, CurrentVocFile().FiPath, CurrentVocFile().VocListPath);
        LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    };
    load(idB);
    CurrentVocFile().Opts().SetLong(Opt_TutPoints, 222222);
    CurrentVocFile().Opts().SetStr(15011, QStringLiteral("BBB-S15011"));
    SaveFi(CurrentVocFile());
    const QString pathB = CurrentVocFile().FiPath;
    QFile fileB(pathB);
    ASSERT_TRUE(fileB.open(QIODevice::ReadOnly));
    const QByteArray whole = fileB.readAll();
    fileB.close();
    load(idA);
    CurrentVocFile().Opts().SetLong(Opt_TutPoints, 111111);
    CurrentVocFile().Opts().SetStr(15011, QStringLiteral("AAA-S15011"));
    SaveFi(CurrentVocFile());
    ASSERT_TRUE(TakeShown().isEmpty());

    std::vector<qsizetype> sizes;
    for (const int percent : {10, 20, 30, 40, 50, 60, 70, 80, 90, 95}) sizes.push_back(whole.size() * percent / 100);
    ASSERT_TRUE(whole.endsWith("\"\r\n"));
    sizes.push_back(whole.size() - 2);  // the last line end lost
    sizes.push_back(whole.size() - 3);  // and the last value's closing quote
    for (size_t i = 0; i < sizes.size(); ++i) {
        const int percent = int(i) + 1;  // the case's number: a value booked in it
        const QByteArray cut = whole.left(sizes[i]);
        ASSERT_TRUE(fileB.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(fileB.write(cut), cut.size());
        fileB.close();
        load(idA);
        ASSERT_EQ(CurrentVocFile().Opts().Long(Opt_TutPoints), 111111);
        DialogSeam::QueueButton(vbOK);
        load(idB);
        const QStringList shown = TakeShown();
        ASSERT_EQ(shown.size(), 1) << "case " << percent;
        EXPECT_TRUE(shown[0].contains(pathB)) << shown[0].toStdString();
        EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_TutPoints), 0) << "case " << percent;
        EXPECT_EQ(CurrentVocFile().Opts().Str(15011), "") << "case " << percent;
        EXPECT_EQ(CurrentVocFile().Opts().Str(15003), "Cicero");  // the file's references as for a new user

        CurrentVocFile().Opts().SetStr(15011, QStringLiteral("changed"));
        file_.List.SetValue(2, percent);
        SaveFi(CurrentVocFile());
        SaveFi(CurrentVocFile());
        ASSERT_TRUE(fileB.open(QIODevice::ReadOnly));
        EXPECT_EQ(fileB.readAll(), cut) << "case " << percent;
        fileB.close();
        EXPECT_FALSE(QFileInfo::exists(PairWorkFileName(pathB)));
        file_.List.Clear();
        load(idB);
        EXPECT_EQ(file_.List.Value(2), percent);
        EXPECT_TRUE(TakeShown().isEmpty());
        EXPECT_EQ(CurrentVocFile().Opts().Str(15011), "");
    }
}

// A personal list that cannot be written is reported once per save, and the results
// booked in memory reach the file at the next save that can write it. A Training
// folder linked out of the users folder counts as such a failure: nothing lands outside.
TEST_F(PersonalData, ListThatCannotBeSavedIsReportedAndKeptForTheNextSave) {
    OpenWithUser(4);
    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    SaveFi(CurrentVocFile());
    ASSERT_TRUE(TakeShown().isEmpty());
    const QString list = CurrentVocFile().VocListPath;
    const QString training = QFileInfo(list).absolutePath();
    QTemporaryDir outside;
    const QString moved = training + ".real";

    struct Case {
        const char* what;
        std::function<void()> block, unblock;
    };
    const Case cases[] = {
        {"the list's name is taken by a folder",
         [&] {
             QFile::remove(list);
             QDir().mkpath(list);
         },
         [&] { QDir(list).removeRecursively(); }},
        {"the Training folder is a link out of the users folder",
         [&] {
             QDir().rename(training, moved);
             QFile::link(outside.path(), training);
         },
         [&] {
             QFile::remove(training);
             QDir().rename(moved, training);
         }},
    };
    int32_t value = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.block();
        file_.List.SetValue(2, ++value);
        DialogSeam::QueueButton(vbOK);
        SaveFi(CurrentVocFile());
        const QStringList shown = TakeShown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains("modMain.SaveFi")) << shown[0].toStdString();
        EXPECT_TRUE(QDir(outside.path()).isEmpty());
        c.unblock();

        SaveFi(CurrentVocFile());
        EXPECT_TRUE(TakeShown().isEmpty());
        file_.List.Clear();
        LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
        EXPECT_EQ(file_.List.Value(2), value);
    }
}

// The list and the options are one pair: a save killed at any moment leaves both
// files of one save for the next load, and no half-written work file stays.
TEST_F(PersonalData, ASaveKilledAtAnyMomentLeavesOnePair) {
    constexpr int32_t kStamp = 13017;  // a Long of the per-file options
    OpenWithUser(4);
    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    file_.List.SetValue(1, 0);
    CurrentVocFile().Opts().SetLong(kStamp, 0);
    SaveFi(CurrentVocFile());
    ASSERT_TRUE(TakeShown().isEmpty());
    std::mt19937 gen(11);
    int mixed = 0;
    for (int round = 0; round < 40; ++round) {
        RunChildKilledAfter(
            [&] {
                for (int32_t k = 1;; ++k) {
                    file_.List.SetValue(1, k % 101);
                    CurrentVocFile().Opts().SetLong(kStamp, k);
                    SaveFi(CurrentVocFile());
                }
            },
            useconds_t(gen() % 30000));
        file_.List.Clear();
        LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
        if (file_.List.Value(1) != CurrentVocFile().Opts().Long(kStamp) % 101) ++mixed;
        EXPECT_FALSE(QFileInfo::exists(PairWorkFileName(CurrentVocFile().FiPath))) << round;
        EXPECT_FALSE(QFileInfo::exists(PairWorkFileName(CurrentVocFile().VocListPath))) << round;
    }
    EXPECT_EQ(mixed, 0);
    EXPECT_TRUE(TakeShown().isEmpty());
}

// The load completes or removes only the halves of a paired save that the program
// names, and only when no paired save runs: a learner's "<id>.trt.new" and
// "<id>.tro.new" stay, and never take the real file's place.
TEST_F(PersonalData, TheLoadFinishesOnlyTheProgramsOwnUnheldHalves) {
    constexpr int32_t kStamp = 13017;
    OpenWithUser(4);
    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    file_.List.SetValue(1, 7);
    CurrentVocFile().Opts().SetLong(kStamp, 7);
    SaveFi(CurrentVocFile());
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    };
    const QByteArray list = read(CurrentVocFile().VocListPath), options = read(CurrentVocFile().FiPath);
    write(CurrentVocFile().VocListPath + ".new", "eigene Liste");
    write(CurrentVocFile().FiPath + ".new", "eigene Einstellungen");
    // A half of the program's own, left by a save killed before its options were whole.
    write(PairWorkFileName(CurrentVocFile().VocListPath), "halbe Liste");
    const QString folder = QFileInfo(CurrentVocFile().FiPath).absolutePath();
    {
        // A paired save of another instance at work: its half stays.
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_SH | LOCK_NB), 0);
        file_.List.Clear();
        LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
        ::close(fd);
        EXPECT_EQ(read(PairWorkFileName(CurrentVocFile().VocListPath)), "halbe Liste");
    }
    file_.List.Clear();
    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    EXPECT_FALSE(QFileInfo::exists(PairWorkFileName(CurrentVocFile().VocListPath)));
    EXPECT_EQ(read(CurrentVocFile().VocListPath), list);
    EXPECT_EQ(read(CurrentVocFile().FiPath), options);
    EXPECT_EQ(read(CurrentVocFile().VocListPath + ".new"), "eigene Liste");
    EXPECT_EQ(read(CurrentVocFile().FiPath + ".new"), "eigene Einstellungen");
    EXPECT_EQ(file_.List.Value(1), 7);
    EXPECT_EQ(CurrentVocFile().Opts().Long(kStamp), 7);
    EXPECT_TRUE(TakeShown().isEmpty());
}

// A save whose options equal those in their file (a booked lesson changes only the
// list) replaces the list alone; the options file is written again whenever what
// it holds is not known to equal the options in memory.
TEST_F(PersonalData, OptionsAreWrittenAgainOnlyWhenTheFileDoesNotHoldThem) {
    const auto inode = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    struct Case {
        const char* what;
        std::function<void()> before;  // after the load, before the booking's save
        bool rewritten;
    };
    const Case cases[] = {
        {"only the list changed", [] {}, false},
        {"an option changed", [] { CurrentVocFile().Opts().SetStr(15011, QStringLiteral("neu")); }, true},
        {"the options file was removed", [] { QFile::remove(CurrentVocFile().FiPath); }, true},
        {"the options file is of an older version",
         [&] {
             QFile tro(CurrentVocFile().FiPath);
             ASSERT_TRUE(tro.open(QIODevice::ReadOnly));
             QByteArray bytes = tro.readAll();
             tro.close();
             ASSERT_TRUE(bytes.startsWith("20000,20033\r\n"));
             bytes.replace(0, 11, "20000,20032");
             ASSERT_TRUE(tro.open(QIODevice::WriteOnly | QIODevice::Truncate));
             tro.write(bytes);
             tro.close();
             GroupReset(CurrentVocFile().Opts(), 1);
             LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
         },
         true},
        // The damaged file stays for the learner to look at: the list is saved alone,
        // and the load after the save, of the same damage, does not name it again.
        {"the options file could not be read whole",
         [&] {
             QFile tro(CurrentVocFile().FiPath);
             ASSERT_TRUE(tro.resize(tro.size() / 2));
             GroupReset(CurrentVocFile().Opts(), 1);
             DialogSeam::QueueButton(vbOK);
             LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
             TakeShown();
         },
         false},
    };
    OpenWithUser(4);
    int32_t value = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GroupReset(CurrentVocFile().Opts(), 1);
        LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
        CurrentVocFile().Opts().SetStr(15011, QStringLiteral("alt"));
        SaveFi(CurrentVocFile());  // the options file now holds what memory holds
        c.before();
        const ino_t options = inode(CurrentVocFile().FiPath);
        const QString group1 = GroupToStr(CurrentVocFile().Opts(), 1);
        file_.List.SetValue(2, ++value);
        SaveFi(CurrentVocFile());
        EXPECT_TRUE(TakeShown().isEmpty());
        EXPECT_EQ(inode(CurrentVocFile().FiPath) != options, c.rewritten);
        EXPECT_FALSE(QFileInfo::exists(PairWorkFileName(CurrentVocFile().FiPath)));

        GroupReset(CurrentVocFile().Opts(), 1);
        file_.List.Clear();
        LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
        EXPECT_TRUE(TakeShown().isEmpty());
        EXPECT_EQ(GroupToStr(CurrentVocFile().Opts(), 1), group1);
        EXPECT_EQ(file_.List.Value(2), value);
    }
}

// A save whose list equals the list file read at the load (nothing booked, or a
// booking taken back, or only entries added, which the load gives the new-entry
// record anyway) leaves the file as it is; a list that differs, or a file changed or
// removed since the load, is written.
TEST_F(PersonalData, ListIsWrittenAgainOnlyWhenItDiffersFromItsFile) {
    const auto inode = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    struct Case {
        const char* what;
        std::function<void()> change;  // after the load, before the save
        bool rewritten;
    };
    const Case cases[] = {
        {"nothing booked", [] {}, false},
        {"a value booked", [&] { file_.List.SetValue(2, file_.List.Value(2) + 1); }, true},
        {"a booking taken back",
         [&] {
             const uint8_t value = file_.List.Value(3);
             file_.List.SetValue(3, value + 1);
             file_.List.SetValue(3, value);
         },
         false},
        {"entries added to the file", [&] { file_.List.Grow(file_.List.Size() + 3); }, false},
        {"the list file written by another",
         [&] {
             QFile trt(CurrentVocFile().VocListPath);
             ASSERT_TRUE(trt.open(QIODevice::ReadWrite));
             ASSERT_TRUE(trt.seek(trt.size() - 1));
             trt.write("\x01");
         },
         true},
        {"the list file removed", [] { QFile::remove(CurrentVocFile().VocListPath); }, true},
    };
    OpenWithUser(4);
    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    file_.List.SetValue(2, 30);
    SaveFi(CurrentVocFile());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        file_.List.Clear();
        LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
        c.change();
        std::vector<VocListEntry> expected;
        for (int32_t n = 1; n <= file_.List.Size(); ++n) expected.push_back(file_.List.Entry(n));
        const ino_t list = inode(CurrentVocFile().VocListPath);
        SaveFi(CurrentVocFile());
        EXPECT_TRUE(TakeShown().isEmpty());
        EXPECT_EQ(inode(CurrentVocFile().VocListPath) != list, c.rewritten);

        file_.List.Clear();
        LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
        EXPECT_TRUE(TakeShown().isEmpty());
        for (int32_t n = 1; n <= int32_t(expected.size()); ++n)
            EXPECT_EQ(file_.List.Entry(n), expected[size_t(n - 1)]) << n;
    }
}

TEST_F(PersonalData, SaveFiWithoutPathsWritesNothing) {
    MakeOpenFile(3);
    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);  // no user: no personal paths
    SaveFi(CurrentVocFile());
    EXPECT_TRUE(TakeShown().isEmpty());
    EXPECT_FALSE(QDir(prg_.file("Anwender")).exists("anna"));
}

TEST_F(PersonalData, UserDataTableMirrorsTheList) {
    OpenWithUser(5);
    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    const int32_t today = CLng(TodayDayNumber());
    file_.List.SetValue(1, 70);
    file_.List.SetLastLearn(2, today * 8640);
    file_.List.SetLastLearn(3, (today - 3) * 8640 + 100);
    file_.List.SetBook(4, 1);
    CloseVocDB(true, CurrentVocFile());

    ASSERT_EQ(OpenVocDB(CurrentVocFile(), folder_ + "Cicero.vt2", true, CurrentSelection()), kOpenOk);
    ASSERT_TRUE(PrepareUserDataTable(CurrentVocFile()));
    ASSERT_TRUE(EnsureUserDataTable(CurrentVocFile()));
    const QList<QStringList> expected = {
        {"1", "70", "9999", " "}, {"2", "0", "0", " "},    {"3", "0", "3", " "},
        {"4", "0", "9999", "X"},  {"5", "0", "9999", " "},
    };
    EXPECT_EQ(UserDataRows(), expected);
    EXPECT_EQ(CurrentVocFile().Db.FieldNames("User_Data"), (QStringList{"Nr", "Wert", "Alter", "Lesezeichen"}));

    // A row beyond the end appends the rows in between, filled from the list.
    file_.MaxVocNr = 8;
    file_.List.SetValue(7, 20);
    file_.List.SetValue(8, 30);
    file_.List.SetValue(2, 90);
    SaveUserDataRow(file_, 8);
    SaveUserDataRow(file_, 2);
    QList<QStringList> rows = UserDataRows();
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[1], (QStringList{"2", "90", "0", " "}));
    EXPECT_EQ(rows[6], (QStringList{"7", "20", "9999", " "}));
    EXPECT_EQ(rows[7], (QStringList{"8", "30", "9999", " "}));

    // SaveUserData rewrites every row and appends up to the highest entry number.
    file_.MaxVocNr = 10;
    file_.List.SetBook(1, 1);
    file_.List.SetValue(10, 5);
    SaveUserData(CurrentVocFile());
    rows = UserDataRows();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[0], (QStringList{"1", "70", "9999", "X"}));
    EXPECT_EQ(rows[9], (QStringList{"10", "5", "9999", " "}));

    // Once the editor has closed, the table is gone and the writers do nothing.
    DeleteTable("User_Data", CurrentVocFile().Db);
    EXPECT_FALSE(CurrentVocFile().Db.TableExists("User_Data"));
    SaveUserDataRow(file_, 3);
    SaveUserData(CurrentVocFile());
    DeleteTable("User_Data", CurrentVocFile().Db);
    EXPECT_FALSE(CurrentVocFile().Db.TableExists("User_Data"));
    EXPECT_TRUE(TakeShown().isEmpty());
}

// The editor's start leaves the table to the first personal column: a table left in
// the file by an editor run that did not end goes, nothing is copied at the start,
// and the first need builds it once with every entry the file holds then (also one
// added since the start) and the values the personal list holds then.
TEST_F(PersonalData, UserDataTableIsBuiltWhenFirstNeeded) {
    OpenWithUser(3);
    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    file_.List.SetValue(1, 70);
    file_.List.SetBook(3, 1);
    CloseVocDB(true, CurrentVocFile());
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), folder_ + "Cicero.vt2", true, CurrentSelection()), kOpenOk);
    ASSERT_TRUE(PrepareUserDataTable(CurrentVocFile()));
    ASSERT_TRUE(EnsureUserDataTable(CurrentVocFile()));  // the table of an earlier run, left behind
    ASSERT_TRUE(CurrentVocFile().Db.TableExists("User_Data"));
    file_.List.SetValue(1, 60);
    EXPECT_TRUE(PrepareUserDataTable(CurrentVocFile()));
    EXPECT_TRUE(file_.UserDataReady);
    EXPECT_FALSE(CurrentVocFile().Db.TableExists("User_Data"));

    CurrentVocFile().Db.Execute("INSERT INTO Voc (Nr, Filter) VALUES (?, 0)", {DbValue(4)});
    ASSERT_TRUE(EnsureUserDataTable(CurrentVocFile()));
    const QList<QStringList> expected = {
        {"1", "60", "9999", " "}, {"2", "0", "9999", " "}, {"3", "0", "9999", "X"}, {"4", "0", "9999", " "}};
    EXPECT_EQ(UserDataRows(), expected);
    // Built once: the next need finds the table as the writers keep it.
    CurrentVocFile().Db.Execute("UPDATE User_Data SET Wert = 33 WHERE Nr = 2", {});
    EXPECT_TRUE(EnsureUserDataTable(CurrentVocFile()));
    EXPECT_EQ(UserDataRows()[1][1], "33");
    // Outside a prepared editor run nothing is built.
    DeleteTable("User_Data", CurrentVocFile().Db);
    file_.UserDataReady = false;
    EXPECT_FALSE(EnsureUserDataTable(CurrentVocFile()));
    EXPECT_FALSE(CurrentVocFile().Db.TableExists("User_Data"));
    EXPECT_TRUE(TakeShown().isEmpty());
}

// A small file with one very high entry number: the user-data table gets one row per
// entry that exists, not one per number up to the highest.
TEST_F(PersonalData, UserDataTableHasRowsOnlyForEntriesThatExist) {
    OpenWithUser(3);
    CurrentVocFile().Db.Execute("INSERT INTO Voc (Nr, Filter) VALUES (?, 0)", {DbValue(9999999)});
    LoadMaxVocNr(CurrentVocFile());
    ASSERT_EQ(CurrentVocFile().MaxVocNr, 9999999);
    file_.List.SetValue(9999999, 40);
    CloseVocDB(true, CurrentVocFile());
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), folder_ + "Cicero.vt2", true, CurrentSelection()), kOpenOk);
    ASSERT_TRUE(PrepareUserDataTable(CurrentVocFile()));
    ASSERT_TRUE(EnsureUserDataTable(CurrentVocFile()));
    const QList<QStringList> rows = UserDataRows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[2][0], "3");
    EXPECT_EQ(rows[3], (QStringList{"9999999", "40", "9999", " "}));
}
