// The saved lessons of a file: which names count, the listing of the Training
// folder, the head of lesson files written by SaveUnit (and of cut-short and
// foreign files), the texts of the list and the detail fields, and deleting.
#include "lesson/SavedUnits.h"

#include "core/files/SeqFile.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "core/text/LessonClock.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "support/KeptValue.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"
#include "support/TestLesson.h"
#include "support/TestSession.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

constexpr int32_t kToday = 46000;

struct Head {
    int16_t type = 3;
    int32_t entries = 12;
    float progress = 34.5f;
    int32_t gameValue = 75100;
    int32_t startDay = kToday - 3, startSec = 8 * 3600;
    int32_t saveDay = kToday - 1, saveSec = 17 * 3600 + 4 * 60 + 12;
    bool tut = false;
};

class SavedUnits : public testing::Test {
protected:
    TestLesson lesson;
    TestSession session_;
    // The lesson file path, put back after the test; the test's lesson starts
    // without the parts the windows own.
    KeptValue<QString> fiPath_{CurrentVocFile().FiPath};
    void SetUp() override {
        ClearProgramOptions();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        session_->User.TrainingPath = prg_.file("Training/");
        QDir().mkpath(session_->User.TrainingPath);
        *fiPath_ = session_->User.TrainingPath + "Cicero.tro";
        CurrentVocFile().Opts().SetStr(Opt_FileId, "Cicero");
        // The memory game writes nothing of its own in these heads.
        lesson->FileParts.saveMemo = [](SeqWriter&) { return true; };
    }
    void TearDown() override {
        ReleaseLessonClock();
        ErrorReportSeam::SetListener(nullptr);
    }
    // Writes a lesson file with SaveUnit, as a lesson interrupted at h's save time.
    QString Save(const QString& name, const Head& h) {
        HoldLessonClock(h.saveDay, h.saveSec + 0.25);
        GroupReset(CurrentLesson().Opts(), kOptGroupUnit);
        CurrentLesson().Opts().SetInt(Opt_TrainingType, h.type);
        CurrentLesson().Opts().SetBool(Opt_UnitIsTut, h.tut);
        CurrentLesson().Opts().SetLong(Opt_UnitCount, 1);
        CurrentLesson().Opts().SetLong(Opt_UnitCount2, h.entries);
        CurrentLesson().Opts().SetLong(Opt_UnitGameValue, h.gameValue);
        CurrentLesson().Opts().SetSng(Opt_UnitRating, h.progress);
        CurrentLesson().Opts().SetLong(Opt_UnitStartDate, h.startDay);
        CurrentLesson().Opts().SetLong(Opt_UnitStartTime, h.startSec);
        lesson->UnitList.assign(5, gEmptyEntry);
        lesson->UnitList[1].VocNr = 1;
        lesson->UnitSys[0] = SysRec{};
        QString path = session_->User.TrainingPath + name;
        EXPECT_TRUE(SaveUnit(*lesson, path, {*session_, CurrentSelection(), CurrentVocFile()}));
        return path;
    }
    const QString pattern_ = QStringLiteral("Cicero*.tru");
    TempProgramFolder prg_{false};
};

TEST(SavedUnitNames, OnlyTheLessonNamesOfTheFileCount) {
    struct Case {
        const char* name;
        const char* pattern;
        bool want;
    };
    const Case cases[] = {
        {"Cicero_001.tru", "Cicero*.tru", true},
        {"cicero_999.TRU", "Cicero*.tru", true},
        {"Cicero_01.tru", "Cicero*.tru", false},
        {"Cicero_0a1.tru", "Cicero*.tru", false},
        {"Cicero2_001.tru", "Cicero*.tru", false},  // another file whose id begins alike
        {"Cicero_001.tru.bak", "Cicero*.tru", false},
        {"Cicero.tut", "Cicero*.tru", false},
        {"Cicero Lektion.tru", "Cicero*.tru", false},
        {"Cicero_001.tru", "*.tru", false},  // no id: nothing is a lesson
        {"x_001.tru", "../x*.tru", false},   // an id that is a path
        {"Cicero_001.tru", "Cicero*.dat", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSavedUnitName(c.name, c.pattern), c.want) << c.name << " / " << c.pattern;
    EXPECT_EQ(SavedUnitPattern("Cicero"), "Cicero*.tru");
    EXPECT_EQ(SavedUnitPattern("a/b"), "");
    EXPECT_EQ(SavedUnitPattern(""), "");
}

TEST_F(SavedUnits, ListingKeepsToTheLessonFilesOfTheFolder) {
    const QString t = session_->User.TrainingPath;
    for (const char* name : {"Cicero_002.tru", "Cicero_001.tru", "Cicero2_001.tru", "Cicero.tut", "Other_001.tru"})
        QFile(t + name).open(QIODevice::WriteOnly);
    QDir().mkpath(t + "Cicero_003.tru");  // a folder of that name
    // A link in the folder to a lesson file elsewhere is not one of the folder's files.
    prg_.write("Elsewhere/Cicero_005.tru", "x");
    QFile::link(prg_.file("Elsewhere/Cicero_005.tru"), t + "Cicero_004.tru");
    EXPECT_EQ(SavedUnitFiles(t, pattern_), QStringList({"Cicero_001.tru", "Cicero_002.tru"}));
    EXPECT_EQ(SavedUnitFiles(t, pattern_, 1), QStringList({"Cicero_001.tru"}));
    EXPECT_TRUE(SavedUnitFiles(t, "*.tru").isEmpty());
    EXPECT_TRUE(SavedUnitFiles(prg_.file("Missing/"), pattern_).isEmpty());
}

TEST_F(SavedUnits, HeadOfASavedLessonReadsBack) {
    Head h;
    h.tut = true;
    Save("Cicero_001.tru", h);
    SavedUnitInfo rec;
    ASSERT_TRUE(ReadUnitHeader(session_->User.TrainingPath, "Cicero_001.tru", rec));
    EXPECT_EQ(rec.FileName, "Cicero_001.tru");
    EXPECT_EQ(rec.StartDate, h.startDay);
    EXPECT_EQ(rec.StartTime, h.startSec);
    EXPECT_EQ(rec.SaveDate, h.saveDay);
    EXPECT_EQ(rec.SaveTime, h.saveSec);
    EXPECT_EQ(rec.TrainType, 3);
    EXPECT_TRUE(rec.IsTut);
    EXPECT_EQ(rec.EntryCount, 12);
    EXPECT_EQ(rec.LearnTime, 75100);
    EXPECT_FLOAT_EQ(rec.Progress, 34.5f);
}

TEST_F(SavedUnits, DamagedCutShortAndForeignFilesAreLeftOut) {
    const QString t = session_->User.TrainingPath;
    const QByteArray good = [&] {
        QFile f(Save("Cicero_001.tru", Head{}));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    Head none;
    none.entries = 0;
    Save("Cicero_002.tru", none);
    Head badType;
    badType.type = 12;
    Save("Cicero_003.tru", badType);
    Head badDay;
    badDay.saveDay = 9000000;  // beyond the calendar
    Save("Cicero_004.tru", badDay);
    prg_.write("Training/Cicero_005.tru", good.left(good.indexOf("\r\n", 20) + 2));  // cut inside the head
    prg_.write("Training/Cicero_006.tru", "Dies ist keine Lektion,\r\n1,2,3\r\n");
    prg_.write("Training/Cicero_007.tru", "");
    prg_.write("Training/Cicero_008.tru", QByteArray(good).replace("20000", "20001"));
    for (int n = 2; n <= 9; ++n) {
        const QString name = QStringLiteral("Cicero_%1.tru").arg(n, 3, 10, QLatin1Char('0'));
        SavedUnitInfo rec;
        EXPECT_FALSE(ReadUnitHeader(t, name, rec)) << name.toStdString();
        EXPECT_EQ(rec.FileName, name);
    }
    // Nothing is lost: the files stay, and the good one still reads.
    EXPECT_EQ(SavedUnitFiles(t, pattern_).size(), 8);
    SavedUnitInfo rec;
    EXPECT_TRUE(ReadUnitHeader(t, "Cicero_001.tru", rec));
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST(SavedUnitTexts, ListLineAndDetailsFollowTheDaysAndNumbers) {
    SavedUnitInfo rec;
    rec.TrainType = kTrainingQuery;
    rec.Progress = 34.5f;
    rec.SaveDate = kToday - 1;
    rec.SaveTime = 17 * 3600 + 4 * 60 + 12;
    EXPECT_EQ(SavedUnitListText(rec, 2, kToday), "2. Trainieren (35% bearbeitet) von gestern, 17:04:12 Uhr");
    rec.Progress = 34.4f;
    rec.TrainType = kTrainingChoice;
    rec.SaveDate = 45000;
    EXPECT_EQ(SavedUnitListText(rec, 1, kToday), "1. Multiple Choice (34% bearbeitet) vom 15.03.2023, 17:04:12 Uhr");

    struct Day {
        int32_t ago;
        const char* list;
        const char* detail;
    };
    const Day days[] = {{0, "von heute", " Heute"},
                        {1, "von gestern", " Gestern"},
                        {2, "von vorgestern", " Vorgestern"},
                        {3, "vom 06.12.2025", " 06.12.2025"},
                        {-1, "vom 10.12.2025", " 10.12.2025"}};
    rec.TrainType = kTrainingSuper;
    rec.Progress = 0;
    for (const Day& d : days) {
        rec.SaveDate = kToday - d.ago;
        rec.SaveTime = 59;
        EXPECT_EQ(SavedUnitListText(rec, 1, kToday),
                  QStringLiteral("1. Superlearning (0% bearbeitet) ") + QString::fromUtf8(d.list) + ", 00:00:59 Uhr");
        EXPECT_EQ(SavedUnitDayText(rec.SaveDate, 59, kToday), QString::fromUtf8(d.detail) + ", 00:00:59 Uhr");
    }

    EXPECT_EQ(SavedUnitProgressText(34.5f), "34,5%");
    EXPECT_EQ(SavedUnitProgressText(34.4f), "34,4%");
    EXPECT_EQ(SavedUnitProgressText(0.5f), "0,5%");
    EXPECT_EQ(SavedUnitProgressText(100), "100,0%");

    rec.TrainType = kTrainingQuery;
    rec.LearnTime = 75100;  // hundredths
    EXPECT_EQ(SavedUnitTimeCaption(rec), "Lernzeit bisher:");
    EXPECT_EQ(SavedUnitTimeText(rec), " 00:12:31");
    rec.LearnTime = 90061 * 100;
    EXPECT_EQ(SavedUnitTimeText(rec), " 25:01:01");
    // The memory game keeps its learning time there too.
    rec.TrainType = kTrainingMemo;
    rec.LearnTime = 2723300;
    EXPECT_EQ(SavedUnitTimeCaption(rec), "Lernzeit bisher:");
    EXPECT_EQ(SavedUnitTimeText(rec), " 07:33:53");
    rec.IsTut = true;
    EXPECT_EQ(SavedUnitTypeText(rec), " Tutorium: Memo");
}

TEST_F(SavedUnits, DeleteRemovesOnlyALessonFileOfTheFolder) {
    const QString t = session_->User.TrainingPath;
    for (const char* name : {"Cicero_001.tru", "Cicero_002.tru", "Cicero.tro"})
        QFile(t + name).open(QIODevice::WriteOnly);
    prg_.write("Elsewhere/Cicero_005.tru", "x");
    QFile::link(prg_.file("Elsewhere/Cicero_005.tru"), t + "Cicero_004.tru");
    EXPECT_TRUE(DeleteSavedUnit(t, "Cicero_001.tru", pattern_));
    EXPECT_FALSE(DeleteSavedUnit(t, "Cicero.tro", pattern_));
    EXPECT_FALSE(DeleteSavedUnit(t, "../Elsewhere/Cicero_005.tru", pattern_));
    EXPECT_FALSE(DeleteSavedUnit(t, "Cicero_004.tru", pattern_));
    EXPECT_FALSE(DeleteSavedUnit(t, "Cicero_009.tru", pattern_));
    EXPECT_FALSE(QFile::exists(t + "Cicero_001.tru"));
    for (const char* name : {"Cicero_002.tru", "Cicero.tro", "Cicero_004.tru"})
        EXPECT_TRUE(QFile::exists(t + name)) << name;
    EXPECT_TRUE(QFile::exists(prg_.file("Elsewhere/Cicero_005.tru")));
}

}  // namespace
