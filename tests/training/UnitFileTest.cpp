// The lesson file: a saved lesson reads back equal for the card-box, exam and
// matching parts; new names, the time limit after a resume, files of older
// versions, a failed save that keeps the previous file, and damaged files that
// are refused without a crash or a large allocation.
#include "support/ProgramOptions.h"
#include "training/services/UnitFile.h"
#include "core/settings/Session.h"
#include "core/settings/TrainTypes.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include "core/files/SeqFile.h"
#include "core/settings/OptStore.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "core/text/LessonClock.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "render/RunRec.h"
#include "render/composer/GrowGapTable.h"
#include "support/TempProgramFolder.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "vocdb/VocDb.h"
#include "support/TestLesson.h"
#include "support/TestSession.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QStringList gReports;
// Notes each report and answers the message box it shows.
void Listen(int16_t level, int32_t, const QString& routine, const QString&) {
    gReports << routine;
    if (level < 2) DialogSeam::QueueButton(vbOK);
}

// A learning system of five boxes: right one box up, wrong back to box 1.
SysRec FiveBoxes() {
    SysRec s;
    s.Name = "Fünf \"Kästen\", ÿ";
    s.BoxCount = 5;
    for (int i = 1; i <= 5; ++i) {
        s.RightTarget[i] = int16_t(i + 1);
        s.WrongTarget[i] = 1;
        s.RightDelay[i] = float(4 * i);
        s.WrongDelay[i] = 2.5f;
    }
    return s;
}

class UnitFileTest : public testing::Test {
protected:
    TestLesson lesson;
    TestSession session;
    // The open file (its path names a new lesson file) and the selection (the
    // chosen chapters' text) that the lesson file is handed.
    // The test's lesson starts without the parts the windows own.
    OpenVocFile file_;
    Selection selection_;
    UnitFileState State() { return {*session, selection_, file_}; }
    void SetUp() override {
        ClearProgramOptions();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        ErrorReportSeam::SetListener(&Listen);
        gReports.clear();
        session->User.TrainingPath = prg_.file("Training/");
        QDir().mkpath(session->User.TrainingPath);
        file_.FiPath = session->User.TrainingPath + "X.tro";
        file_.Opts().SetStr(Opt_FileId, "X");
        HoldLessonClock(46000, 50000.75);
    }
    void TearDown() override {
        ErrorReportSeam::SetListener(nullptr);
        ReleaseLessonClock();
    }

    // A running lesson of the type: three rows with awkward texts, a queue, box
    // counts, lesson keys, and the exam or matching part the type keeps.
    void MakeLesson(int16_t type, int16_t mode) {
        GroupReset(CurrentLesson().Opts(), kOptGroupUnit);
        CurrentLesson().Opts().SetInt(Opt_TrainingType, type);
        CurrentLesson().Opts().SetInt(Opt_UnitMode, mode);
        CurrentLesson().Opts().SetLong(Opt_UnitCount, 3);
        CurrentLesson().Opts().SetLong(Opt_UnitCount2, 3);
        CurrentLesson().Opts().SetLong(Opt_UnitDrawn, 2);
        CurrentLesson().Opts().SetLong(Opt_UnitLastPos, 2);
        CurrentLesson().Opts().SetLong(Opt_UnitPoints, -17);
        CurrentLesson().Opts().SetLong(Opt_UnitStartDate, 45999);
        CurrentLesson().Opts().SetLong(Opt_UnitSessionDate, 46000);
        CurrentLesson().Opts().SetLong(Opt_UnitSessionTime, 50000);  // the period began at the save: the limit stays
        CurrentLesson().Opts().SetLong(Opt_UnitTimeLimit, 20000);
        CurrentLesson().Opts().SetSng(Opt_UnitRating, 33.5f);
        CurrentLesson().Opts().SetStr(Opt_UnitAddedList, " 3 /");
        CurrentLesson().Opts().SetLong(Opt_UnitAdded, 1);
        CurrentLesson().Opts().SetStr(Opt_CatMatch, "Kat, \"A\"");
        lesson->UnitList.assign(14, gEmptyEntry);
        for (int i = 1; i <= 3; ++i) {
            UnitEntry& e = lesson->UnitList[size_t(i)];
            e.VocNr = 100 + i;
            e.Box = int16_t(i == 3 ? -2 : i);
            e.ErrSum = 250 * i;
            e.AskCount = i;
            e.TimeSum = 1234 * i;
            e.SelRow = i;
            e.Direction = int16_t(i % 3);
            e.IsForms = 1;
            e.PartKind = 2;
            e.QuWordMask = "30\"2";
            e.AnWordMask = QString("2,2") + QChar(0xFF);
            e.QuSentMask = "3";
            e.AnSentMask = "";
            e.QuReadLen = 40;
            e.AnReadLen = 41;
            e.GapStart = i - 1;
            e.GapCount = 1;
            e.FocusGap = 1;
            e.ShowSent = {0, -1, 2, 3};
            e.ScrollPos = {0, 32000, 5, 6};
        }
        lesson->UnitSys[0] = FiveBoxes();
        lesson->UnitQueue.assign(51, 0);
        lesson->UnitQueue[1] = 2;
        lesson->UnitQueue[4] = 1;
        CurrentLesson().Opts().SetLong(Opt_UnitQueueLen, 4);
        lesson->BoxCount = {};
        lesson->BoxCount2 = {};
        for (size_t b = 0; b <= 6; ++b) {
            lesson->BoxCount[0][b] = int32_t(b + 1);
            lesson->BoxCount2[0][b] = int32_t(10 * b);
        }
        lesson->Gaps.Recs.assign(4, GapRec{});
        lesson->Gaps.Count = 1;
        lesson->GapUsed = 3;
        for (int i = 1; i <= 3; ++i) {
            GapRec& g = lesson->Gaps.Recs[size_t(i)];
            GapKind(g) = 1;
            GapGivenText(g) = "…";
            GapTypedText(g) = "amo, \"amas\"";
            g.markText = " xx";
            GapSolutionText(g) = "amo";
            GapChosenItem(g) = 2;
            GapLastItem(g) = 3;
            g.SlotGapLine = {9, 1, 2, 3, 4};
            GapPart(g) = int16_t(i);
            GapFinished(g) = i != 2;
            GapFirstGrade(g) = int16_t(i == 3 ? 101 : 80);
            GapGraded(g) = -1;
            GapSide(g) = 2;
            GapResult(g) = int16_t(i - 2);
            GapSizeStep(g) = 3;
            GapKeptText(g) = "kept";
        }
        lesson->ConItems.assign(3, ConItemRec{});
        lesson->ConItemCount = 2;
        for (int i = 1; i <= 2; ++i) {
            ConItemRec& c = lesson->ConItems[size_t(i)];
            c.Ints = {1, 2, 3, int16_t(i)};
            c.Longs = {70000, -5};
            c.Texts = {"a", "b,\"c\"", "third"};
            c.Processed = 100;
            c.Score = int16_t(50 * i);
        }
        lesson->ConItemPos = 2;
        lesson->ConLinks.assign(2, ConLinkRec{});
        lesson->ConLinkCount = 1;
        lesson->ConLinks[1] = {7, 8, "link", 9, "zwei", 10};
        lesson->ViewShowMode = 2;
    }

    // Empties every table the file fills, so that a load has to bring it all back.
    void ClearLesson() {
        GroupReset(CurrentLesson().Opts(), kOptGroupUnit);
        lesson->UnitList.assign(1, gEmptyEntry);
        lesson->UnitQueue.assign(1, 0);
        lesson->UnitSys[0] = SysRec{};
        lesson->BoxCount = {};
        lesson->BoxCount2 = {};
        lesson->Gaps.Recs.assign(1, GapRec{});
        lesson->Gaps.Count = 0;
        lesson->GapUsed = 0;
        lesson->ConItems.assign(1, ConItemRec{});
        lesson->ConItemCount = 0;
        lesson->ConLinks.assign(1, ConLinkRec{});
        lesson->ConLinkCount = 0;
        lesson->ViewShowMode = 0;
    }

    QString SaveNew() {
        QString path;
        EXPECT_TRUE(SaveUnit(*lesson, path, State()));
        return path;
    }

    TempProgramFolder prg_;
};

void ExpectEntryEqual(const UnitEntry& a, const UnitEntry& b) {
    EXPECT_EQ(a.VocNr, b.VocNr);
    EXPECT_EQ(a.Box, b.Box);
    EXPECT_EQ(a.ErrSum, b.ErrSum);
    EXPECT_EQ(a.AskCount, b.AskCount);
    EXPECT_EQ(a.TimeSum, b.TimeSum);
    EXPECT_EQ(a.SelRow, b.SelRow);
    EXPECT_EQ(a.Direction, b.Direction);
    EXPECT_EQ(a.IsForms, b.IsForms);
    EXPECT_EQ(a.PartKind, b.PartKind);
    EXPECT_EQ(a.QuWordMask, b.QuWordMask);
    EXPECT_EQ(a.AnWordMask, b.AnWordMask);
    EXPECT_EQ(a.QuSentMask, b.QuSentMask);
    EXPECT_EQ(a.AnSentMask, b.AnSentMask);
    EXPECT_EQ(a.QuReadLen, b.QuReadLen);
    EXPECT_EQ(a.AnReadLen, b.AnReadLen);
    EXPECT_EQ(a.GapStart, b.GapStart);
    EXPECT_EQ(a.GapCount, b.GapCount);
    EXPECT_EQ(a.FocusGap, b.FocusGap);
    for (size_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(a.ShowSent[k], b.ShowSent[k]);
        EXPECT_EQ(a.ScrollPos[k], b.ScrollPos[k]);
    }
}

}  // namespace

TEST_F(UnitFileTest, SavedLessonsReadBackEqual) {
    struct Case {
        int16_t type;
        int16_t mode;
    };
    for (const Case c : {Case{3, 0}, Case{3, 1}, Case{5, 1}, Case{1, 0}, Case{4, 1}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " mode " << c.mode);
        MakeLesson(c.type, c.mode);
        const std::vector<UnitEntry> list(lesson->UnitList.begin(), lesson->UnitList.begin() + 4);
        const std::vector<int32_t> queue = lesson->UnitQueue;
        const auto boxes = lesson->BoxCount[0];
        const auto boxes2 = lesson->BoxCount2[0];
        const SysRec sys = lesson->UnitSys[0];
        const std::vector<GapRec> gaps = lesson->Gaps.Recs;
        // The chosen chapters come back for the status line of the resumed lesson.
        selection_.chapText = QStringLiteral("Verben: \"starke\", schwache");
        const QString path = SaveNew();
        const QString group = GroupToStr(CurrentLesson().Opts(), kOptGroupUnit);

        ClearLesson();
        selection_.chapText.clear();
        const QFileInfo file(path);
        ASSERT_TRUE(LoadUnit(*lesson, file.absolutePath() + "/", file.fileName(), State()));
        EXPECT_EQ(GroupToStr(CurrentLesson().Opts(), kOptGroupUnit), group);
        for (size_t i = 1; i <= 3; ++i) ExpectEntryEqual(lesson->UnitList[i], list[i]);
        EXPECT_GE(UnitListCapacity(*lesson), 13);
        EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitQueueLen), 4);
        EXPECT_EQ(std::vector<int32_t>(lesson->UnitQueue.begin(), lesson->UnitQueue.begin() + 5),
                  std::vector<int32_t>(queue.begin(), queue.begin() + 5));
        EXPECT_EQ(lesson->UnitQueue[5], 0);
        for (size_t b = 1; b <= 6; ++b) {
            EXPECT_EQ(lesson->BoxCount[0][b], boxes[b]);
            EXPECT_EQ(lesson->BoxCount2[0][b], boxes2[b]);
        }
        EXPECT_EQ(lesson->UnitSys[0], sys);
        if (c.mode == 1 && (c.type == 3 || c.type == 5)) {
            EXPECT_EQ(lesson->Gaps.Count, 1);
            ASSERT_EQ(lesson->GapUsed, 3);
            for (size_t i = 1; i <= 3; ++i) {
                GapRec& a = lesson->Gaps.Recs[i];
                GapRec b = gaps[i];
                EXPECT_EQ(GapKind(a), GapKind(b));
                EXPECT_EQ(GapTypedText(a), GapTypedText(b));
                EXPECT_EQ(GapGivenText(a), GapGivenText(b));
                EXPECT_EQ(a.markText, b.markText);
                EXPECT_EQ(GapChosenItem(a), 2);
                EXPECT_EQ(GapLastItem(a), 3);
                EXPECT_EQ(a.SlotGapLine[0], 0);  // element 0 is not kept
                EXPECT_EQ(a.SlotGapLine[4], 4);
                EXPECT_EQ(GapPart(a), GapPart(b));
                EXPECT_EQ(GapFinished(a), GapFinished(b));
                EXPECT_EQ(GapFirstGrade(a), GapFirstGrade(b));
                EXPECT_EQ(GapGraded(a), -1);
                EXPECT_EQ(GapResult(a), GapResult(b));
                EXPECT_EQ(GapSizeStep(a), 3);
                EXPECT_EQ(GapKeptText(a), "kept");
            }
        } else {
            EXPECT_EQ(lesson->GapUsed, 0);
        }
        if (c.type == 1 || c.type == 4) {
            ASSERT_EQ(lesson->ConItemCount, 2);
            EXPECT_EQ(lesson->ConItems[2].Texts[1], "b,\"c\"");
            EXPECT_EQ(lesson->ConItems[2].Texts[2], "third");
            EXPECT_EQ(lesson->ConItems[2].Longs[0], 70000);
            EXPECT_EQ(lesson->ConItems[2].Score, 100);
            EXPECT_EQ(lesson->ConItemPos, 2);
            ASSERT_EQ(lesson->ConLinkCount, 1);
            EXPECT_EQ(lesson->ConLinks[1].Text2, "zwei");
            EXPECT_EQ(lesson->ConLinks[1].Long3, 10);
        }
        EXPECT_EQ(lesson->ViewShowMode, c.type == 1 ? 2 : 0);
        EXPECT_EQ(selection_.chapText, QStringLiteral("Verben: \"starke\", schwache"));
        QFile::remove(path);
    }
    EXPECT_TRUE(gReports.isEmpty()) << gReports.join(",").toStdString();
}

TEST_F(UnitFileTest, SaveNamesANewFileAndMarksTheLessonSaved) {
    MakeLesson(3, 0);
    QFile(session->User.TrainingPath + "X_001.tru").open(QIODevice::WriteOnly);
    QString path = "*";
    ASSERT_TRUE(SaveUnit(*lesson, path, State()));
    EXPECT_EQ(path, session->User.TrainingPath + "X_002.tru");
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_UnitSaved), 1);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitSaveDate), 46000);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitSaveTime), 50000);
    // The next save overwrites the same file.
    ASSERT_TRUE(SaveUnit(*lesson, path, State()));
    EXPECT_EQ(path, session->User.TrainingPath + "X_002.tru");
    EXPECT_EQ(QDir(session->User.TrainingPath).entryList(QDir::Files).size(), 2);
}

TEST_F(UnitFileTest, NoFreeNameSavesNothingAndTellsWhy) {
    MakeLesson(3, 0);
    file_.Opts().SetStr(Opt_FileId, "../x");
    CurrentLesson().Opts().SetInt(Opt_UnitSaved, 0);
    CurrentLesson().Opts().SetLong(Opt_UnitSaveDate, 1);
    CurrentLesson().Opts().SetLong(Opt_UnitSaveTime, 2);
    QString path;
    EXPECT_FALSE(SaveUnit(*lesson, path, State()));
    EXPECT_TRUE(path.isEmpty());
    // Nothing was written: the lesson is not marked saved.
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_UnitSaved), 0);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitSaveDate), 1);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitSaveTime), 2);
    EXPECT_TRUE(QDir(session->User.TrainingPath).entryList(QDir::Files).isEmpty());
    DialogSeam::QueueButton(vbOK);
    ShowUnitNotKept(file_, lesson->Opts());
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.startsWith("Diese Lektion kann nicht gespeichert werden."));
}

TEST_F(UnitFileTest, FailedSaveKeepsThePreviousFile) {
    MakeLesson(3, 0);
    const QString path = SaveNew();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingMemo);  // memory game: its writer fails
    lesson->FileParts.saveMemo = [](SeqWriter& out) {
        out.Int(1);
        return false;
    };
    CurrentLesson().Opts().SetInt(Opt_UnitSaved, 0);
    CurrentLesson().Opts().SetLong(Opt_UnitSaveDate, 1);
    CurrentLesson().Opts().SetLong(Opt_UnitSaveTime, 2);
    QString same = path;
    EXPECT_FALSE(SaveUnit(*lesson, same, State()));
    lesson->FileParts.saveMemo = nullptr;  // no writer at all: reported, nothing written
    EXPECT_FALSE(SaveUnit(*lesson, same, State()));
    EXPECT_EQ(gReports, QStringList{"modMain.SaveUnit"});
    // Neither failure marks the lesson saved.
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_UnitSaved), 0);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitSaveDate), 1);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitSaveTime), 2);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(QDir(session->User.TrainingPath).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

TEST_F(UnitFileTest, TimeLimitLosesThePeriodUpToTheSave) {
    struct Case {
        int32_t saveDay;
        int32_t sessionDay;
        int32_t saveTime;
        int32_t sessionTime;
        int32_t limit;
    };
    // Saved the day the period began: 50000 - 40000 s used; a year later: no limit left.
    for (const Case c : {Case{46000, 46000, 50000, 40000, 10000}, Case{46001, 46000, 100, 86300, 19800},
                         Case{46365, 46000, 0, 0, 0}}) {
        MakeLesson(3, 0);
        HoldLessonClock(c.saveDay, c.saveTime);
        CurrentLesson().Opts().SetLong(Opt_UnitSessionDate, c.sessionDay);
        CurrentLesson().Opts().SetLong(Opt_UnitSessionTime, c.sessionTime);
        const QString path = SaveNew();
        ClearLesson();
        const QFileInfo file(path);
        ASSERT_TRUE(LoadUnit(*lesson, file.absolutePath() + "/", file.fileName(), State()));
        EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitTimeLimit), c.limit) << c.saveDay;
        QFile::remove(path);
    }
}

TEST_F(UnitFileTest, PatternReadsTheFirstMatchInNameOrderRegardlessOfCase) {
    MakeLesson(3, 0);
    QString b = session->User.TrainingPath + "X_002.tru";
    ASSERT_TRUE(SaveUnit(*lesson, b, State()));
    CurrentLesson().Opts().SetLong(Opt_UnitPoints, 99);
    QString a = session->User.TrainingPath + "x_001.TRU";
    ASSERT_TRUE(SaveUnit(*lesson, a, State()));
    ClearLesson();
    ASSERT_TRUE(LoadUnit(*lesson, session->User.TrainingPath, "X_*.tru", State()));
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), 99);
    EXPECT_FALSE(LoadUnit(*lesson, session->User.TrainingPath, "Y_*.tru", State()));
    EXPECT_FALSE(LoadUnit(*lesson, session->User.TrainingPath, "../Training/X_002.tru", State()));
    EXPECT_EQ(gReports.size(), 2);
}

TEST_F(UnitFileTest, AskSaveUnitOffersYesNoCancelWithCancelPreselected) {
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
    DialogSeam::QueueButton(vbCancel);
    EXPECT_EQ(AskSaveUnit(lesson->Opts()), vbCancel);
    CurrentLesson().Opts().SetBool(Opt_UnitIsTut, true);
    DialogSeam::QueueButton(vbYes);
    EXPECT_EQ(AskSaveUnit(lesson->Opts()), vbYes);
    ASSERT_EQ(DialogSeam::Shown().size(), 2);
    const ShownDialog& d = DialogSeam::Shown()[0];
    EXPECT_EQ(d.text, "Möchten Sie diese Lektion speichern und später an dieser Stelle fortsetzen?");
    EXPECT_EQ(d.buttons, vbYesNoCancel);
    EXPECT_EQ(d.defaultButton, 3);
    EXPECT_EQ(d.icon, 0);
    EXPECT_FALSE(d.title.isEmpty());
    EXPECT_TRUE(DialogSeam::Shown()[1].text.startsWith("Möchten Sie diese Tutoriums-Lektion speichern"));
}

namespace {

// A type 1 lesson file of an older version, written value by value: no rows, a
// five-box card part, one matching item (its third text only after 20028), and
// the system text and view mode only where the version has them. links is the
// count of matching links, after blankLines empty lines (which the reader skips).
QByteArray OldMatchingFile(int32_t version, const char* links = "0", int blankLines = 0) {
    GroupReset(CurrentLesson().Opts(), kOptGroupUnit);
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingView);
    CurrentLesson().Opts().SetLong(Opt_UnitCount, 0);
    QByteArray text = "20000," + QByteArray::number(version) + "\r\n";
    auto line = [&text](const QString& v) { text += v.toLatin1() + "\r\n"; };
    for (const char* v : {"46000", "100", "46000", "200", "1", "#FALSE#", "0", "0", "0"}) line(v);
    line('"' + EncodeDatText(GroupToStr(CurrentLesson().Opts(), kOptGroupUnit)) + '"');
    line("0");                                // rows
    line("5");                                // boxes
    for (int i = 0; i < 5; ++i) line("10");   // old delays
    for (int i = 0; i < 6; ++i) line("1,2");  // box counts
    line("0");                                // queue
    line("1");                                // matching items
    for (const char* v : {"1", "2", "3", "4", "5", "6", "\"eins\"", "\"zwei\""}) line(v);
    if (version > 20028) line("\"drei\"");
    line("7");
    line("8");
    line("1");  // item position
    for (int i = 0; i < blankLines; ++i) line("");
    line(links);
    if (version > 20029) {
        SysRec s = FiveBoxes();
        s.Name = "aus dem Text";
        line('"' + EncodeDatText(FormatSys(s)) + '"');
    }
    if (version > 20030) line("2");
    return text;
}

}  // namespace

TEST_F(UnitFileTest, OlderVersionsReadWhatTheyHave) {
    struct Case {
        int32_t version;
        const char* third;
        bool sysText;
        int16_t view;
    };
    for (const Case c : {Case{20028, "", false, 3}, Case{20029, "drei", false, 3}, Case{20030, "drei", true, 3},
                         Case{20033, "drei", true, 2}}) {
        SCOPED_TRACE(c.version);
        prg_.write("Training/old.tru", OldMatchingFile(c.version));
        ClearLesson();
        selection_.chapText = QStringLiteral("vorher");
        ASSERT_TRUE(LoadUnit(*lesson, session->User.TrainingPath, "old.tru", State()));
        EXPECT_EQ(selection_.chapText, "") << "a file without the chosen chapters names none";
        ASSERT_EQ(lesson->ConItemCount, 1);
        EXPECT_EQ(lesson->ConItems[1].Texts[1], "zwei");
        EXPECT_EQ(lesson->ConItems[1].Texts[2], c.third);
        EXPECT_EQ(lesson->ConItems[1].Score, 8);
        EXPECT_EQ(lesson->UnitSys[0].BoxCount, 5);
        EXPECT_EQ(lesson->UnitSys[0].Name == "aus dem Text", c.sysText);
        EXPECT_EQ(lesson->ViewShowMode, c.view);
        EXPECT_EQ(lesson->BoxCount2[0][6], 2);
    }
    EXPECT_TRUE(gReports.isEmpty());
}

TEST_F(UnitFileTest, DamagedFilesAreRefusedWithTheReport) {
    MakeLesson(3, 1);
    const QString path = SaveNew();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    const QString name = QFileInfo(path).fileName();

    auto refused = [&](const QByteArray& bytes, const char* what) {
        prg_.write("Training/" + name, bytes);
        gReports.clear();
        ClearLesson();
        EXPECT_FALSE(LoadUnit(*lesson, session->User.TrainingPath, name, State())) << what;
        EXPECT_EQ(gReports, QStringList{"modMain.LoadUnit"}) << what;
        // Nothing large was allocated from a count in the file.
        EXPECT_LT(UnitListCapacity(*lesson), 100) << what;
        EXPECT_LT(UnitQueueCapacity(*lesson), 100) << what;
        EXPECT_LT(lesson->Gaps.Recs.size(), 100u) << what;
    };
    // Cut anywhere before the learning system's text, whose tail holds values no
    // rule reads (the chosen chapters' names after it may be missing, as in files
    // of earlier builds).
    const qsizetype chaptersLine = whole.lastIndexOf("\r\n", whole.size() - 3) + 2;
    const qsizetype lastLine = whole.lastIndexOf("\r\n", chaptersLine - 3) + 2;
    for (qsizetype cut = 0; cut <= lastLine; cut += 5) refused(whole.left(cut), "truncated");

    // Counts far beyond the file: rows, queue slots, gap records.
    auto replaceLine = [&whole](int lineNo, const QByteArray& value) {
        QList<QByteArray> lines = whole.split('\n');
        lines[lineNo] = value + "\r";
        return lines.join('\n');
    };
    const int rowsLine = 11;  // header, 9 summary values, the group text
    EXPECT_EQ(whole.split('\n')[rowsLine].trimmed(), "3");
    refused(replaceLine(rowsLine, "2000000000"), "huge row count");
    refused(replaceLine(rowsLine, "-1"), "negative row count");
    const int boxesLine = rowsLine + 1 + 3 * 24;
    EXPECT_EQ(whole.split('\n')[boxesLine].trimmed(), "5");
    refused(replaceLine(boxesLine, "17"), "too many boxes");
    const int queueLine = boxesLine + 1 + 5 + 6;
    EXPECT_EQ(whole.split('\n')[queueLine].trimmed(), "4");
    refused(replaceLine(queueLine, "1500000000"), "huge queue");
    refused(replaceLine(queueLine + 1, "9"), "queue row beyond the list");
    const int gapsLine = queueLine + 1 + 4 + 1;
    EXPECT_EQ(whole.split('\n')[gapsLine].trimmed(), "3");
    refused(replaceLine(gapsLine, "999999999"), "huge gap count");
    refused(replaceLine(gapsLine, "1"), "rows point beyond the gaps");

    // Binary bytes in place of the text.
    QRandomGenerator random(27);
    for (int i = 0; i < 20; ++i) {
        QByteArray bytes(200 + i * 37, '\0');
        for (char& c : bytes) c = char(random.bounded(256));
        refused(i % 2 ? bytes : QByteArray(whole.left(40) + bytes), "binary");
    }
    // The untouched file still loads.
    prg_.write("Training/" + name, whole);
    EXPECT_TRUE(LoadUnit(*lesson, session->User.TrainingPath, name, State()));
}

// A count is checked against the bytes that follow it: a large file whose last
// count claims more records than remain is refused before any table grows.
TEST_F(UnitFileTest, CountsBeyondTheBytesLeftAreRefusedBeforeATableGrows) {
    // 400,000 bytes of empty lines before a count of 30,000 links (360,000 bytes at least).
    prg_.write("Training/big.tru", OldMatchingFile(20033, "30000", 200000));
    ClearLesson();
    EXPECT_FALSE(LoadUnit(*lesson, session->User.TrainingPath, "big.tru", State()));
    EXPECT_EQ(gReports, QStringList{"modMain.LoadUnit"});
    EXPECT_LT(lesson->ConLinks.size(), 100u);
}

TEST_F(UnitFileTest, DamagedLearningSystemIsRefused) {
    MakeLesson(3, 0);
    lesson->UnitSys[0].WrongTarget[2] = 9;  // an arrow beyond the learned box
    const QString path = SaveNew();
    ClearLesson();
    EXPECT_FALSE(LoadUnit(*lesson, session->User.TrainingPath, QFileInfo(path).fileName(), State()));
    EXPECT_EQ(gReports, QStringList{"modMain.LoadUnit"});
}
