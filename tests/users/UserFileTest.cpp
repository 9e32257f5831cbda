// The user file: every item written and read back, the day ring, older and
// damaged files, the score check and the automatic choice of a user.
#include "support/ProgramOptions.h"
#include "users/UserFile.h"

#include "core/files/Housekeeping.h"
#include "core/files/SeqFile.h"
#include "core/files/StartPaths.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/NumberRules.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/WorkFileName.h"
#include "render/styles/Styles.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"
#include "users/Digest.h"
#include "users/UserFileFormat.h"
#include "vocdb/OpenVocFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Report {
    int32_t number;
    QString routine;
};
std::vector<Report> gReports;
void Record(int16_t, int32_t number, const QString& routine, const QString&) { gReports.push_back({number, routine}); }

class UserFileTest : public testing::Test {
protected:
    TempProgramFolder prg;
    TestSession session;
    void SetUp() override {
        ClearProgramOptions();
        gReports.clear();
        ErrorReportSeam::SetListener(&Record);
    }
    void TearDown() override { ErrorReportSeam::SetListener(nullptr); }
    QString UserDat(const QString& name) const { return prg.file("Anwender/" + name + "/Data/User.dat"); }
    // A user saved to disk with some totals.
    void SaveNewUser(const QString& name, int32_t sessions = 5) {
        MakeUserRec(session.User(), name, "Anna Berg", QString(), &CurrentSession());
        session.User().Sessions = sessions;
        session.User().StatLessons[0] = 12;
        session.User().StatPoints[0] = 340;
        SaveUser(session.User(), &CurrentSession());
        session.User() = gUserTemplate;
    }
    // Replaces the first line that equals `from` in the user's file.
    void EditLine(const QString& name, int lineIndex, const QByteArray& to) {
        QFile f(UserDat(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = f.readAll().split('\n');
        f.close();
        ASSERT_LT(lineIndex, lines.size());
        lines[lineIndex] = to + "\r";
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join('\n'));
    }
};

// A record with a distinct value in every stored item.
UserRec FilledRecord(int seed) {
    UserRec r;
    r.UserId = 1000 + seed;
    r.StoredShortName = "jö";
    r.FullName = QString::fromUtf8("Jörg \"Jo\" Łukasz, 3ÿ");
    r.PasswordDigest = MakePasswordDigest("pw");
    r.CreatedAt = 45123.6234259259;
    r.LoginAt = 45500.5;
    r.FailedLoginAt = -45400.25;
    r.LastUseAt = 45501.75;
    r.LastMilestone = 100;
    r.Sessions = 77 + seed;
    for (int i = 0; i < kStatCategories; ++i) {
        r.StatLessons[i] = i + 1;
        r.StatTime[i] = 100000 * i + seed;
        r.StatEntries[i] = 3 * i;
        r.StatRating[i] = -i;
        r.StatPoints[i] = 2147483647 - i;
    }
    r.LearnedCount = 11;
    r.EnteredCount = 22;
    r.EntryBonus = 33;
    r.V1Imported = true;
    r.DictSearches = 1;
    r.DictScrolls = 2;
    r.DictLookups = 3;
    r.HelpCalls = 4;
    r.V1FileCount = 5;
    r.V1EntryCount = 6;
    for (int j = 1; j <= kTopicCount; ++j) {
        r.TopicFirstUse[j] = 389000000 + j;
        r.TopicVisits[j] = static_cast<int16_t>(j == 5 ? 32767 : j);
        r.TopicTime[j] = j * 1000;
    }
    r.DayIndex = 400;
    for (int k = 1; k <= kDaySlots; ++k) {
        r.DayDate[k] = 45000 + k;
        r.DaySessions[k] = static_cast<int16_t>(k);
        r.DayLessons[k] = static_cast<int16_t>(-k);
        r.DayTime[k] = k * 7;
        r.DayEntries[k] = k * 8;
        r.DayLearned[k] = k * 9;
        r.DayRating[k] = k * 10;
        r.DayPoints[k] = k * 11;
        r.DayEntered[k] = k * 12;
        r.DayBonus[k] = k * 13;
    }
    r.RecentFiles[1] = "1$Latein$Cicero \"De oratore\".vt2";
    r.RecentFiles[2] = QString::fromUtf8("0$Griechisch$Ὅμηρος, Ilias.vt2");
    r.RecentFiles[8] = "0$Hebräisch$ÿ1 escape.vt2";
    r.RecentFiles[9] = "0$Latein$not stored.vt2";
    r.RecentFiles[10] = "0$Latein$not stored either.vt2";
    for (int n = 0; n <= kFuncKeyTexts; ++n)
        r.FuncKeyTexts[n] = QString("F%1 \"text\", ").arg(n) + QChar(0) + QChar(26);
    r.MainWinPlacement = {2, 1200, 900, 12120, 9120};
    r.HiddenTemplates = QString(QChar(129)) + "karte" + QChar(129);
    r.LastSetupIndex = 17;
    for (int n = 0; n <= kLessonSetups; ++n)
        r.LessonSetups[n] = QString("%1").arg(n) + QChar(1) + (seed < 0 ? "x,y\r\nz" : "x,y z");
    for (int n = 0; n <= kReservedLongs; ++n) r.Reserved[n] = n * n - 7;
    return r;
}

// Every stored item of two records, as comparable texts.
QStringList StoredItems(const UserRec& r) {
    QStringList s;
    s << QString::number(r.UserId) << r.StoredShortName << r.FullName << r.PasswordDigest
      << QString::number(r.CreatedAt, 'g', 15) << QString::number(r.LoginAt, 'g', 15)
      << QString::number(r.FailedLoginAt, 'g', 15) << QString::number(r.LastUseAt, 'g', 15)
      << QString::number(r.LastMilestone) << QString::number(r.Sessions);
    for (int i = 0; i < kStatCategories; ++i)
        s << QString("%1 %2 %3 %4 %5")
                 .arg(r.StatLessons[i])
                 .arg(r.StatTime[i])
                 .arg(r.StatEntries[i])
                 .arg(r.StatRating[i])
                 .arg(r.StatPoints[i]);
    s << QString("%1 %2 %3 %4").arg(r.LearnedCount).arg(r.EnteredCount).arg(r.EntryBonus).arg(r.V1Imported);
    s << QString("%1 %2 %3 %4 %5 %6")
             .arg(r.DictSearches)
             .arg(r.DictScrolls)
             .arg(r.DictLookups)
             .arg(r.HelpCalls)
             .arg(r.V1FileCount)
             .arg(r.V1EntryCount);
    for (int j = 0; j <= kTopicCount; ++j)
        s << QString("t%1 %2 %3 %4").arg(j).arg(r.TopicFirstUse[j]).arg(r.TopicVisits[j]).arg(r.TopicTime[j]);
    s << QString::number(r.DayIndex);
    for (int k = 0; k <= kDaySlots; ++k)
        s << QString("d%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11")
                 .arg(k)
                 .arg(r.DayDate[k])
                 .arg(r.DaySessions[k])
                 .arg(r.DayLessons[k])
                 .arg(r.DayTime[k])
                 .arg(r.DayEntries[k])
                 .arg(r.DayLearned[k])
                 .arg(r.DayRating[k])
                 .arg(r.DayPoints[k])
                 .arg(r.DayEntered[k])
                 .arg(r.DayBonus[k]);
    for (const QString& f : r.RecentFiles) s << f;
    for (const QString& f : r.FuncKeyTexts) s << f;
    for (int32_t v : r.MainWinPlacement) s << QString::number(v);
    s << r.HiddenTemplates << QString::number(r.LastSetupIndex);
    for (const QString& f : r.LessonSetups) s << f;
    for (int32_t v : r.Reserved) s << QString::number(v);
    return s;
}

}  // namespace

TEST_F(UserFileTest, EveryItemReadsBackAsWritten) {
    const UserRec cases[] = {FilledRecord(-5), FilledRecord(1), UserRec{}};
    const QString path = prg.file("User.dat");
    for (const UserRec& written : cases) {
        WriteUserFile(written, path);
        UserRec read;
        QString digest;
        ReadUserFile(read, path, digest);
        UserRec expected = written;
        expected.RecentFiles[9].clear();  // only entries 1..8 are stored
        expected.RecentFiles[10].clear();
        const QStringList a = StoredItems(expected), b = StoredItems(read);
        ASSERT_EQ(a.size(), b.size());
        for (int i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].toStdString(), b[i].toStdString()) << "item " << i;
        EXPECT_EQ(digest, MakeScoreDigest(written));
    }
    // The layout: 1857 lines with the header (the last record written has no line breaks in its texts).
    const QByteArray bytes = prg.read("User.dat");
    EXPECT_TRUE(bytes.startsWith("20000,20033\r\n"));
    EXPECT_EQ(bytes.count('\n'), 1857);
}

TEST_F(UserFileTest, UserTextEscapeRoundTripsEveryCharacter) {
    QString all;
    for (int c = 0; c < 0x3000; c += 7) all += QChar(c);
    all += QString::fromUtf8("\xF0\x9F\x98\x80");  // a character outside the basic plane
    const QString texts[] = {QString(), "plain", "\"", QString(QChar(0xFF)) + "U0041", QString(QChar(0xFF)), all};
    for (const QString& t : texts) {
        const QString encoded = EncodeUserText(t);
        EXPECT_FALSE(encoded.contains('"'));
        EXPECT_EQ(DecodeUserText(encoded), t);
    }
}

TEST_F(UserFileTest, DayRingAcrossFourHundredDaysAndAYearChange) {
    UserRec r;
    r.DayIndex = 1;
    const int32_t dec31 = static_cast<int32_t>(DateToDayNumber(QDate(2026, 12, 31)));
    const struct {
        int32_t day;
        int32_t sessions;
        int16_t index;
    } steps[] = {
        {dec31, 1, 1},      // the first save takes the empty slot
        {dec31, 2, 1},      // the same day again: same slot, new values
        {dec31 + 1, 3, 2},  // 1 January: the next slot
        {dec31 + 5, 4, 3},  // a gap of days leaves no slots
    };
    for (const auto& s : steps) {
        r.Sessions = s.sessions;
        RollDayHistory(r, s.day);
        EXPECT_EQ(r.DayIndex, s.index);
        EXPECT_EQ(r.DayDate[s.index], s.day);
        EXPECT_EQ(r.DaySessions[s.index], s.sessions);
    }
    // 400 days on, the ring wraps from slot 400 to slot 1.
    for (int d = 6; d <= 402; ++d) RollDayHistory(r, dec31 + d);
    EXPECT_EQ(r.DayIndex, 400);
    RollDayHistory(r, dec31 + 403);
    EXPECT_EQ(r.DayIndex, 1);
    EXPECT_EQ(r.DayDate[1], dec31 + 403);
    EXPECT_EQ(r.DayDate[2], dec31 + 1);  // the rest of the ring is kept

    // The ring survives the file.
    WriteUserFile(r, prg.file("ring.dat"));
    UserRec back;
    QString digest;
    ReadUserFile(back, prg.file("ring.dat"), digest);
    EXPECT_EQ(back.DayIndex, 1);
    EXPECT_EQ(back.DayDate, r.DayDate);

    // Totals beyond 16 bits stop at 32,767 in the day slot instead of failing the save.
    r.Sessions = 40000;
    r.StatLessons[0] = 100000;
    r.StatTime[0] = 5000000;
    RollDayHistory(r, dec31 + 404);
    EXPECT_EQ(r.DaySessions[2], 32767);
    EXPECT_EQ(r.DayLessons[2], 32767);
    EXPECT_EQ(r.DayTime[2], 5000000);
    // A damaged slot index restarts at slot 1.
    for (int16_t bad : {int16_t(0), int16_t(-3), int16_t(401), int16_t(32000)}) {
        r.DayIndex = bad;
        RollDayHistory(r, dec31 + 500);
        EXPECT_EQ(r.DayIndex, 1);
    }
}

TEST_F(UserFileTest, SaveUserRollsToTodayAndWritesOwnerOnlyFolder) {
    SaveNewUser("anna");
    ASSERT_TRUE(QFileInfo(UserDat("anna")).isFile());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(prg.file("Anwender/anna")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    LoadUser(session.User(), "anna", true, nullptr);
    EXPECT_EQ(session.User().ShortName, "anna");
    EXPECT_EQ(session.User().FullName, "Anna Berg");
    EXPECT_EQ(session.User().DayIndex, 1);
    EXPECT_EQ(session.User().DayDate[1], static_cast<int32_t>(TodayDayNumber()));
    EXPECT_EQ(session.User().DaySessions[1], 5);
    EXPECT_TRUE(gReports.empty());

    // A save of no user, and of a guest co-player, writes nothing.
    UserRec none;
    SaveUser(none, &CurrentSession());
    UserRec guest;
    guest.ShortName = "$Gast";
    SaveUser(guest, &CurrentSession());
    EXPECT_FALSE(QFileInfo::exists(prg.file("Anwender/Data")));
    EXPECT_FALSE(QFileInfo::exists(prg.file("Anwender/$Gast")));
    EXPECT_TRUE(gReports.empty());
}

TEST_F(UserFileTest, OlderFilesAndLongerListsLoad) {
    const UserRec full = FilledRecord(3);
    const QString path = prg.file("old.dat");
    WriteUserFile(full, path);
    QByteArray bytes = QFile(path).open(QIODevice::ReadOnly) ? QByteArray() : QByteArray();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    QList<QByteArray> lines = bytes.split('\n');
    // Line indexes: 0 header, 37 topic count, 38..169 the topics, 1841 reserved count.
    ASSERT_EQ(lines[37], "132\r");
    ASSERT_EQ(lines[1841], "14\r");

    // Version 20022: no reserved values.
    QList<QByteArray> v20022 = lines.mid(0, 1841);
    v20022[0] = "20000,20022\r";
    // 140 topics: 1..132 kept, the rest skipped; the items after them still fit.
    QList<QByteArray> topics140 = lines;
    topics140[37] = "140\r";
    for (int j = 0; j < 8; ++j) topics140.insert(170, "999,999,999\r");
    // Format 150: no topic items (items 13 to 15).
    QList<QByteArray> format150 = lines;
    format150[0] = "150,20033\r";
    format150.erase(format150.begin() + 36, format150.begin() + 170);

    const struct {
        const char* name;
        QList<QByteArray> file;
        bool reservedKept;
        bool topicsKept;
    } cases[] = {
        {"v20022", v20022, false, true}, {"topics140", topics140, true, true}, {"format150", format150, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.file.join('\n'));
        f.close();
        UserRec r;
        QString digest;
        ASSERT_NO_THROW(ReadUserFile(r, path, digest));
        EXPECT_EQ(r.Reserved, c.reservedKept ? full.Reserved : decltype(r.Reserved){});
        EXPECT_EQ(r.TopicTime[132], c.topicsKept ? full.TopicTime[132] : 0);
        EXPECT_EQ(r.V1FileCount, c.topicsKept ? full.V1FileCount : 0);
        EXPECT_EQ(r.HelpCalls, full.HelpCalls);
        EXPECT_EQ(r.DayDate, full.DayDate);
        EXPECT_EQ(r.LessonSetups, full.LessonSetups);
    }
}

TEST_F(UserFileTest, HandEditedTotalIsResetWithAMessage) {
    SaveNewUser("anna", 5);
    // Line 6 holds Sessions; a day-history value (line 173, slot 1's counters) is not guarded.
    EditLine("anna", 173, "5,99,0");
    LoadUser(session.User(), "anna", true, nullptr);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(session.User().Sessions, 5);
    EXPECT_EQ(session.User().DayLessons[1], 99);

    EditLine("anna", 6, "6");
    DialogSeam::QueueButton(vbOK);
    LoadUser(session.User(), "anna", true, nullptr);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text,
              "Die Daten dieses Anwenders wurden durch einen unerlaubten Eingriff verändert. Sie werden auf 0 "
              "zurückgesetzt.");
    EXPECT_EQ(DialogSeam::Shown()[0].icon, vbExclamation);
    EXPECT_EQ(session.User().Sessions, 0);
    EXPECT_EQ(session.User().StatLessons[0], 0);
    EXPECT_EQ(session.User().StatPoints[0], 0);
    EXPECT_EQ(session.User().FullName, "Anna Berg");

    // The reset was saved: the next checked load passes without a message.
    DialogSeam::Clear();
    LoadUser(session.User(), "anna", true, nullptr);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(session.User().Sessions, 0);

    // Without the check the edit is not noticed.
    EditLine("anna", 6, "9");
    LoadUser(session.User(), "anna", false, nullptr);
    EXPECT_EQ(session.User().Sessions, 9);
}

TEST_F(UserFileTest, DamagedFilesLoadWhatTheyCanAndLoseNothingAtTheNextSave) {
    SaveNewUser("anna");
    QFile f(UserDat("anna"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    f.close();
    QByteArray hugeCount = good;
    hugeCount.replace("\r\n132\r\n", "\r\n2000000000\r\n");
    QByteArray binary = good.left(400);
    for (int i = 0; i < 3000; ++i) binary += char((i * 37) % 256);

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"truncated", good.left(good.size() / 2)},
                 {"huge count", hugeCount},
                 {"binary", binary},
                 {"header only", "20000,20033\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(prg.file("Anwender/anna/Data")).removeRecursively();
        prg.write("Anwender/anna/Data/User.dat", c.bytes);
        gReports.clear();
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);  // the failure report
        DialogSeam::QueueButton(vbOK);  // the file was not read whole
        LoadUser(session.User(), "anna", true, nullptr);
        ASSERT_EQ(gReports.size(), 1u);
        EXPECT_EQ(gReports[0].routine, "modMain.LoadUser");
        EXPECT_EQ(session.User().ShortName, "anna");
        EXPECT_TRUE(session.User().LoadedPartly);
        ASSERT_EQ(DialogSeam::Shown().size(), 2);
        EXPECT_TRUE(DialogSeam::Shown()[1].text.startsWith("Die Anwenderdatei konnte nicht vollständig gelesen"));

        // The save keeps the damaged file beside the new one, twice over.
        SaveUser(session.User(), &CurrentSession());
        EXPECT_EQ(prg.read("Anwender/anna/Data/User.bak"), c.bytes);
        EXPECT_FALSE(session.User().LoadedPartly);
        SaveUser(session.User(), &CurrentSession());
        EXPECT_FALSE(QFileInfo::exists(prg.file("Anwender/anna/Data/User-2.bak")));
        // What was saved reads whole.
        DialogSeam::Clear();
        LoadUser(session.User(), "anna", true, nullptr);
        EXPECT_FALSE(session.User().LoadedPartly);
        EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    }
    // A second partial load keeps the first backup and adds another.
    prg.write("Anwender/anna/Data/User.dat", good.left(100));
    DialogSeam::QueueButton(vbOK);
    DialogSeam::QueueButton(vbOK);
    LoadUser(session.User(), "anna", true, nullptr);
    SaveUser(session.User(), &CurrentSession());
    EXPECT_EQ(prg.read("Anwender/anna/Data/User-2.bak"), good.left(100));
}

TEST_F(UserFileTest, MissingFileIsReportedAndNotBackedUp) {
    QDir().mkpath(prg.file("Anwender/leer/Data"));
    DialogSeam::QueueButton(vbOK);
    LoadUser(session.User(), "leer", true, nullptr);
    ASSERT_EQ(gReports.size(), 1u);
    EXPECT_EQ(gReports[0].number, 53);
    EXPECT_EQ(session.User().ShortName, "leer");
    EXPECT_FALSE(session.User().LoadedPartly);
    // Nothing happens for an empty short name; "*" with no user folder is reported.
    UserRec before = session.User();
    const UserSettingsTarget settings{CurrentSession(), CurrentVocFile(), ProgramStyles()};
    LoadUser(session.User(), QString(), true, &settings);
    EXPECT_EQ(session.User().ShortName, before.ShortName);
}

TEST_F(UserFileTest, HostileShortNamesNeverReachTheFileSystem) {
    const QString names[] = {"..",
                             ".",
                             "../x",
                             "a/b",
                             "a\\b",
                             "123456789",
                             " anna",
                             "anna ",
                             "a\tb",
                             QString("a") + QChar(0) + "b",
                             QString("a\nb"),
                             QString("x") + QChar(0x85)};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(IsSafeShortName(name));
        EXPECT_TRUE(FindUserFolder(name).isEmpty());
        EXPECT_FALSE(UserFileExists(name));
        gReports.clear();
        DialogSeam::QueueButton(vbOK);
        const UserLoad load = ReadUserRec(name);
        EXPECT_TRUE(load.rec.ShortName.isEmpty());
        EXPECT_TRUE(load.rec.DataPath.isEmpty());
        EXPECT_EQ(gReports.size(), 1u);
    }
    for (const QString& name : {QString("anna"), QString("Jö Weiß"), QString("a.b"), QString("12345678")})
        EXPECT_TRUE(IsSafeShortName(name)) << name.toStdString();

    // A user folder that is a link out of the users folder is no user folder.
    QTemporaryDir outside;
    prg.write("Anwender/real/Data/User.dat", "x");
    ASSERT_TRUE(QFile::link(outside.path(), prg.file("Anwender/evil")));
    EXPECT_FALSE(IsUserFolderInside("evil"));
    EXPECT_TRUE(IsUserFolderInside("real"));
    EXPECT_TRUE(IsUserFolderInside("new"));
    EXPECT_TRUE(FindUserFolder("evil").isEmpty());
    UserRec r;
    r.ShortName = "evil";
    SetUserFolders(r);
    DialogSeam::QueueButton(vbOK);
    SaveUser(r, &CurrentSession());
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

TEST_F(UserFileTest, AutomaticChoiceOfAUser) {
    const struct {
        QStringList folders;
        const char* expected;
    } cases[] = {
        {{}, ""},
        {{"anna"}, "anna"},
        {{"anonym", "X"}, "X"},
        {{"Anonym", "X"}, "X"},
        {{"X", "Y"}, "anonym"},
        {{"X", "Y", "anonym"}, "anonym"},
        {{"anonym"}, "anonym"},
        {{"anna", "123456789", " bad"}, "anna"},  // folders that are no short names are no users
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folders.join(',').toStdString());
        QDir(prg.file("Anwender")).removeRecursively();
        prg.write("Anwender/plainfile", "x");  // a file is no user
        for (const QString& name : c.folders) QDir().mkpath(prg.file("Anwender/" + name));
        EXPECT_EQ(GetAutoUser(), c.expected);
    }
}

TEST_F(UserFileTest, UserFolderFoundWithoutRegardToCase) {
    SaveNewUser("Anna");
    EXPECT_EQ(FindUserFolder("anna"), "Anna");
    EXPECT_EQ(FindUserFolder("ANNA"), "Anna");
    EXPECT_TRUE(UserFileExists("aNNa"));
    EXPECT_TRUE(FindUserFolder("bernd").isEmpty());
    QDir().mkpath(prg.file("Anwender/anna"));  // two folders that differ in case only
    EXPECT_EQ(FindUserFolder("anna"), "anna");
    EXPECT_TRUE(FindUserFolder("ANNA").isEmpty());
}

TEST_F(UserFileTest, NewRecordAndSession) {
    MakeUserRec(session.User(), "anna", "Anna Berg", QString(), &CurrentSession());
    EXPECT_TRUE(session.User().PasswordDigest.isEmpty());
    EXPECT_EQ(session.User().DayIndex, 1);
    EXPECT_EQ(session.User().StoredShortName, "anna");
    EXPECT_EQ(session.User().DataPath, prg.file("Anwender/anna/Data/"));
    EXPECT_FALSE(QFileInfo::exists(prg.file("Anwender/anna")));  // nothing written yet

    MakeUserRec(session.User(), "bernd", "Bernd", "Sesam", &CurrentSession());
    EXPECT_TRUE(PasswordMatches(session.User().PasswordDigest, "sesam"));
    session.User().Sessions = 8;
    session->FirstPrintCard = session->FirstPrintList = session->FirstTextSave = false;
    StartUserSession(*session);
    EXPECT_EQ(session->StartCount, 8);
    EXPECT_GT(session.User().LoginAt, 0);
    EXPECT_TRUE(session->FirstPrintCard && session->FirstPrintList && session->FirstTextSave);
}

TEST_F(UserFileTest, FailedSignInIsStoredWithoutTouchingTheRest) {
    SaveNewUser("anna", 5);
    EditLine("anna", 6, "6");  // a hand edit that the next checked load must still find
    const QByteArray before = prg.read("Anwender/anna/Data/User.dat");
    StoreFailedLogin("anna", 45678.5);
    const QByteArray after = prg.read("Anwender/anna/Data/User.dat");
    EXPECT_NE(before, after);
    UserRec r;
    QString digest;
    ReadUserFile(r, UserDat("anna"), digest);
    EXPECT_DOUBLE_EQ(r.FailedLoginAt, 45678.5);
    EXPECT_EQ(r.Sessions, 6);
    EXPECT_NE(digest, MakeScoreDigest(r));  // the edit is not made valid
    // Only line 6 (time stamps) differs.
    const QList<QByteArray> a = before.split('\n'), b = after.split('\n');
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i)
        if (i != 5) {
            EXPECT_EQ(a[i], b[i]) << i;
        }
}

TEST_F(UserFileTest, CoPlayerSaveWritesNoWindowOptionsIntoItsFolder) {
    SaveNewUser("main");
    SaveNewUser("co");
    QDir(prg.file("Anwender/co/Data/Def")).removeRecursively();
    const UserSettingsTarget settings{CurrentSession(), CurrentVocFile(), ProgramStyles()};
    LoadUser(session.User(), "main", true, &settings);  // the main player's settings are loaded
    SaveUser(session.User(), &CurrentSession());
    EXPECT_TRUE(QFileInfo::exists(prg.file("Anwender/main/Data/Def/OptWin.dat")));

    LoadUser(session.User(), "co", false, nullptr);  // a co-player: no settings
    session.User().Sessions = 42;
    SaveUser(session.User(), &CurrentSession());
    EXPECT_FALSE(QFileInfo::exists(prg.file("Anwender/co/Data/Def/OptWin.dat")));
    LoadUser(session.User(), "co", true, nullptr);
    EXPECT_EQ(session.User().Sessions, 42);  // its own record was saved
    EXPECT_TRUE(gReports.empty());
}

// The window options go with the signed-in user's record only when the save is
// given his session; without it the record alone is written.
TEST_F(UserFileTest, TheWindowOptionsAreSavedOnlyWithTheSession) {
    SaveNewUser("main");
    const UserSettingsTarget settings{CurrentSession(), CurrentVocFile(), ProgramStyles()};
    LoadUser(session.User(), "main", true, &settings);
    const QString optWin = prg.file("Anwender/main/Data/Def/OptWin.dat");
    QFile::remove(optWin);
    SaveUser(session.User(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(optWin));
    SaveUser(session.User(), &CurrentSession());
    EXPECT_TRUE(QFileInfo::exists(optWin));
    EXPECT_TRUE(gReports.empty());
}

// The sign-in loads the user's style table only while no file is open: an open file
// keeps its own styles.
TEST_F(UserFileTest, SignInLoadsTheUsersStylesOnlyWhileNoFileIsOpen) {
    SaveNewUser("anna");  // without a copy of his own the user's styles are the program's
    for (const bool fileOpen : {false, true}) {
        OpenVocFile file;
        if (fileOpen) file.File.Name = "Basis";
        StyleTable styles;
        const UserSettingsTarget settings{CurrentSession(), file, styles};
        LoadUser(session.User(), "anna", true, &settings);
        EXPECT_EQ(session.User().ShortName, "anna");
        EXPECT_EQ(styles.Name.isEmpty(), fileOpen) << fileOpen;
        EXPECT_EQ(styles.Count == 0, fileOpen) << fileOpen;
    }
    EXPECT_TRUE(gReports.empty());
}

// Work files of saves that were killed are removed when the user signs in; a work
// file that a running save holds, and other files, stay.
TEST_F(UserFileTest, StaleWorkFilesOfTheUsersFolderGoAtSignIn) {
    SaveNewUser("anna");
    const QString data = prg.file("Anwender/anna/Data/");
    const auto work = [](const QString& target) {
        return QFileInfo(target).path() + "/" + QFileInfo(NewWorkFileName(target)).fileName();
    };
    const QStringList stale = {work("User.dat"), work("Def/OptWin.dat"), work("Def/Printer.dat")};
    for (const QString& f : stale) prg.write("Anwender/anna/Data/" + f, "halb");
    // Those of a booking in the Training folder, of downloads, a recording and a
    // picture in the Temp folder, of a media text in the Media folder.
    const QStringList staleJobs = {work("Training/Latein.trt"), work("Data/Temp/WebFile.vt2"),
                                   work("Data/Temp/RecMedia.tmp"), work("Data/Temp/Merge"),
                                   work("Media/Text/000001a.rtf")};
    for (const QString& f : staleJobs) prg.write("Anwender/anna/" + f, "halb");
    const QString running = work("Def/Styles.dat");
    prg.write("Anwender/anna/Data/" + running, "in Arbeit");
    prg.write("Anwender/anna/Data/Notiz.tmp", "eigene Datei");
    prg.write("Anwender/anna/Training/Latein.trt.backup", "eigene Datei");
    QFile held(data + running);
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);  // a save at work elsewhere
    LoadUser(session.User(), "anna", true, nullptr);
    EXPECT_EQ(session.User().ShortName, "anna");
    for (const QString& f : stale) EXPECT_FALSE(QFile::exists(data + f)) << f.toStdString();
    for (const QString& f : staleJobs) EXPECT_FALSE(QFile::exists(prg.file("Anwender/anna/" + f))) << f.toStdString();
    EXPECT_TRUE(QFile::exists(data + running));
    EXPECT_TRUE(QFile::exists(data + "Notiz.tmp"));
    EXPECT_TRUE(QFile::exists(prg.file("Anwender/anna/Training/Latein.trt.backup")));
}

// A signed-in user's folder is held by his session, so that the end of a session of
// another instance leaves the Temp files of this one; the end of his session lets go.
TEST_F(UserFileTest, TheSignInHoldsTheUsersFolderUntilTheSessionEnds) {
    SaveNewUser("anna");
    const auto othersAlone = [&] {
        const int fd = ::open(QFile::encodeName(prg.file("Anwender/anna")).constData(), O_RDONLY | O_DIRECTORY);
        const bool alone = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0) ::close(fd);
        return alone;
    };
    session.User() = gUserTemplate;
    ASSERT_TRUE(othersAlone());
    LoadUser(session.User(), "anna", true, nullptr);
    ASSERT_EQ(session.User().ShortName, "anna");
    EXPECT_FALSE(othersAlone());
    DeleteTempFiles(session.User());
    EXPECT_TRUE(othersAlone());
}

TEST_F(UserFileTest, TopicCountThatDisagreesWithItsLinesMakesTheFileDamagedNotShifted) {
    const UserRec full = FilledRecord(4);
    QDir().mkpath(prg.file("Anwender/anna/Data"));
    const QString path = UserDat("anna");
    WriteUserFile(full, path);
    const QByteArray good = prg.read("Anwender/anna/Data/User.dat");
    QList<QByteArray> lines = good.split('\n');
    ASSERT_EQ(lines[37], "132\r");  // the topic count; topics on lines 38..169

    QList<QByteArray> oneMore = lines;
    oneMore[37] = "133\r";
    QList<QByteArray> lineMissing = lines;  // the count says 132, one topic line is gone
    lineMissing.removeAt(169);
    const struct {
        const char* name;
        QList<QByteArray> file;
        int topicsKept;
    } cases[] = {{"negative",
                  [&] {
                      auto l = lines;
                      l[37] = "-5\r";
                      return l;
                  }(),
                  132},
                 {"zero",
                  [&] {
                      auto l = lines;
                      l[37] = "0\r";
                      return l;
                  }(),
                  132},
                 {"one short",
                  [&] {
                      auto l = lines;
                      l[37] = "131\r";
                      return l;
                  }(),
                  132},
                 {"one more", oneMore, 132},
                 {"line missing", lineMissing, 131}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(prg.file("Anwender/anna/Data")).removeRecursively();
        const QByteArray bytes = c.file.join('\n');
        prg.write("Anwender/anna/Data/User.dat", bytes);
        gReports.clear();
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        DialogSeam::QueueButton(vbOK);
        LoadUser(session.User(), "anna", false, nullptr);
        ASSERT_EQ(gReports.size(), 1u);
        EXPECT_EQ(gReports[0].routine, "modMain.LoadUser");
        EXPECT_TRUE(session.User().LoadedPartly);
        // What stands before the topics and the topics that are there are kept ...
        EXPECT_EQ(session.User().Sessions, full.Sessions);
        EXPECT_EQ(session.User().StatPoints, full.StatPoints);
        EXPECT_EQ(session.User().TopicTime[c.topicsKept], full.TopicTime[c.topicsKept]);
        EXPECT_EQ(session.User().TopicVisits[1], full.TopicVisits[1]);
        // ... and nothing after them is read shifted into the wrong items.
        EXPECT_EQ(session.User().HelpCalls, 0);
        EXPECT_EQ(session.User().DayIndex, 0);
        EXPECT_EQ(session.User().DayDate, decltype(session.User().DayDate){});
        EXPECT_EQ(session.User().RecentFiles, decltype(session.User().RecentFiles){});
        EXPECT_EQ(session.User().LessonSetups, decltype(session.User().LessonSetups){});
        // The first save keeps the damaged file as it was.
        SaveUser(session.User(), &CurrentSession());
        EXPECT_EQ(prg.read("Anwender/anna/Data/User.bak"), bytes);
    }
}

TEST_F(UserFileTest, LinksOutOfTheUsersFolderAreNotWrittenThrough) {
    QTemporaryDir outside;
    const QString victim = outside.path() + "/victim.dat";
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    prg.write("Anwender/other.dat", "other");  // a file of the users folder
    const QString inner = prg.file("Anwender/other.dat");
    // The user file itself as a link leading outside or to another file of the users
    // folder, and the whole Data folder as a link leading outside. A link that leads
    // out of the user's own folder is not written through, and stays.
    QDir().mkpath(prg.file("Anwender/file/Data"));
    ASSERT_TRUE(QFile::link(victim, prg.file("Anwender/file/Data/User.dat")));
    QDir().mkpath(prg.file("Anwender/near/Data"));
    ASSERT_TRUE(QFile::link(inner, prg.file("Anwender/near/Data/User.dat")));
    QDir().mkpath(prg.file("Anwender/folder"));
    ASSERT_TRUE(QFile::link(outside.path(), prg.file("Anwender/folder/Data")));
    const struct {
        const char* name;
        int number;
    } cases[] = {
        {"file", 70},  // "Zugriff verweigert": it leads out of the users folder
        {"near", 70},  // it leads out of his own folder, if not out of the users folder
        {"folder", 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserRec r;
        MakeUserRec(r, c.name, "X", QString(), nullptr);
        gReports.clear();
        DialogSeam::QueueButton(vbOK);
        SaveUser(r, &CurrentSession());
        ASSERT_EQ(gReports.size(), 1u);
        EXPECT_EQ(gReports[0].routine, "modMain.SaveUser");
        EXPECT_EQ(gReports[0].number, c.number);
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"victim.dat"});
        EXPECT_EQ(prg.read("Anwender/other.dat"), "other");
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "precious");
        if (c.name == std::string("near")) {  // the link stays where it was
            EXPECT_TRUE(QFileInfo(prg.file(QString("Anwender/%1/Data/User.dat").arg(c.name))).isSymLink());
        }
    }
    // A linked folder that stays inside its own user's folder is written as before.
    QDir().mkpath(prg.file("Anwender/inside/Store"));
    ASSERT_TRUE(QFile::link(prg.file("Anwender/inside/Store"), prg.file("Anwender/inside/Data")));
    UserRec r;
    MakeUserRec(r, "inside", "X", QString(), nullptr);
    gReports.clear();
    SaveUser(r, &CurrentSession());
    EXPECT_TRUE(gReports.empty());
    EXPECT_TRUE(QFileInfo(prg.file("Anwender/inside/Store/User.dat")).isFile());
}

TEST_F(UserFileTest, AFolderLinkedIntoAnotherUsersFolderIsRefusedByName) {
    // anna's account, with settings of her own in Def.
    SaveNewUser("anna", 9);
    prg.write("Anwender/anna/Data/Def/LearnSys.dat", "anna's systems");
    const QByteArray annasFile = prg.read("Anwender/anna/Data/User.dat");
    // bert's folder, or a folder in it, is a link to anna's.
    const struct {
        const char* linked;  // in bert's folder
        const char* to;      // in anna's
    } cases[] = {
        {"Data/Def", "Data/Def"}, {"Data", "Data"}, {"", ""},  // his folder itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linked);
        QDir(prg.file("Anwender/bert")).removeRecursively();
        QFile::remove(prg.file("Anwender/bert"));
        const QString linked = QDir::cleanPath(prg.file(QString("Anwender/bert/") + c.linked));
        const bool ownUserFile = QString(c.linked) == "Data/Def";
        // bert's own user file beside the link, where the link leaves one.
        if (ownUserFile) prg.write("Anwender/bert/Data/User.dat", annasFile);
        QDir().mkpath(QFileInfo(linked).path());
        ASSERT_TRUE(QFile::link(QDir::cleanPath(prg.file(QString("Anwender/anna/") + c.to)), linked));
        ASSERT_TRUE(UserFileExists("bert"));
        DialogSeam::Clear();
        gReports.clear();
        DialogSeam::QueueButton(vbOK);
        const UserLoad load = ReadUserRec("bert");
        // Refused before anything is read, with a message that names the folder.
        EXPECT_TRUE(load.rec.ShortName.isEmpty());
        EXPECT_EQ(load.rec.Sessions, 0);
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QString("Anwender/bert/") + c.linked))
            << DialogSeam::Shown()[0].text.toStdString();
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Verknüpfung"));
        // Nor is a save of his carried into anna's folder: neither his settings nor
        // his user file.
        try {
            SeqWriter out;
            out.Open(prg.file("Anwender/bert/Data/Def/LearnSys.dat"));
            ADD_FAILURE() << "a save was let into anna's folder";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), 70);
        }
        UserRec bert;
        MakeUserRec(bert, "bert", "Bert", QString(), nullptr);
        if (!ownUserFile) DialogSeam::QueueButton(vbOK);
        SaveUser(bert, &CurrentSession());
        EXPECT_EQ(gReports.size(), ownUserFile ? 0u : 1u);
        EXPECT_EQ(prg.read("Anwender/anna/Data/User.dat"), annasFile);
        EXPECT_EQ(prg.read("Anwender/anna/Data/Def/LearnSys.dat"), "anna's systems");
    }
}
