#pragma once
// An open vocabulary file with a given number of entries, a signed-in learner and
// a Tutorium record over a tutor system of n boxes: the ground of the Tutorium tests.
#include "core/settings/SysRec.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "lesson/SysChart.h"
#include "training/services/Lesson.h"
#include "tutorium/TutCompose.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutStore.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocFileFixture.h"
#include "support/TestLesson.h"
#include "support/TestSession.h"
#include "support/TestTutorium.h"
#include "support/KeptValue.h"

class TutFixture : public VocFileFixture {
protected:
    TestSession session;
    TestLesson lesson;
    TestTutorium course;  // an empty course from before SetUp to after TearDown
    Selection selection;  // the selection a composed lesson makes, one per test
    SysChartState chart;  // the chart whose tutor cards the counting clears, one per test
    void SetUp() override {
        VocFileFixture::SetUp();
        session->User.ShortName = QStringLiteral("anna");
        SetUserFolders(session->User);
        file_.FiPath = session->User.TrainingPath + QStringLiteral("Cicero.tro");
        MakeOpenFile();
        Randomize(7);
        lesson->BoxCount = {};
        InstallLearnSystems();
    }
    // A tutor system of n boxes: right answers one box up after rightDelay lessons,
    // wrong answers back to box 1 after wrongDelay lessons; box b's lessons use
    // learning system b.
    static SysRec TutorSys(int n, float rightDelay = 2, float wrongDelay = 1) {
        SysRec s;
        s.Name = QStringLiteral("Tutor");
        s.BoxCount = n;
        for (int b = 1; b <= n; ++b) {
            s.RightTarget[size_t(b)] = int16_t(b + 1);
            s.WrongTarget[size_t(b)] = 1;
            s.RightDelay[size_t(b)] = rightDelay;
            s.WrongDelay[size_t(b)] = wrongDelay;
            s.LessonSys[size_t(b)] = int16_t(b);
        }
        return s;
    }
    void InstallLearnSystems() {
        GrowSysTable(session->Systems, 10);
        session->Systems.Count[0] = 10;
        for (int no = 1; no <= 10; ++no) {
            SysRec s;
            s.Name = QStringLiteral("System %1").arg(no);
            s.BoxCount = 3;
            session->Systems.Rows[0][size_t(no)] = s;
        }
        lesson->UnitSys[0] = session->Systems.Rows[0][1];
    }
    // Adds count entries to the open file; returns the last entry number.
    int32_t AddEntries(int count) {
        CurrentVocFile().Db.BeginTrans();
        DbRecordset rs = CurrentVocFile().Db.OpenTable(QStringLiteral("Voc"));
        int32_t last = 0;
        for (int k = 0; k < count; ++k) {
            rs.AddNew();
            rs.SetValue(QStringLiteral("Latein"), DbValue(QStringLiteral("verbum")));
            last = int32_t(rs.Value(QStringLiteral("Nr")).asInteger());
            rs.Update();
        }
        rs.Close();
        CurrentVocFile().Db.CommitTrans();
        const int32_t before = CurrentVocFile().MaxVocNr;
        LoadMaxVocNr(CurrentVocFile());
        for (int32_t nr = before + 1; nr <= CurrentVocFile().MaxVocNr; ++nr) file_.List.SetSysPos(nr, 0);
        return last;
    }
    // A new Tutorium of count entries in the stock (ranks 1 .. count), stored in group 1.
    void NewTutorium(int count, int32_t unitSize, const SysRec& sys) {
        AddEntries(count);
        for (int32_t nr = 1; nr <= count; ++nr) file_.List.SetSysPos(nr, nr);
        lesson->UnitSys[1] = sys;
        course->Rec.UnitSize = unitSize;
        course->Rec.UnitNo = 1;
        course->Rec.RatingLimit = 80;
        course->Rec.SysNo = 1;
        CountTutBoxes(*course, *lesson, file_, chart);
        CalcTutProgress(*course, *lesson);
        ASSERT_TRUE(SaveTutorium(*course, *lesson, file_));
    }
    // The next lesson of the course with the given sub-lesson mode.
    TutUnitView Compose(int16_t mode) {
        return ComposeTutUnit(*course, *lesson, selection, session->Systems, session->Opts, file_, chart, mode);
    }
    static int32_t State(int32_t box, int32_t pos) { return box * kTutBoxFactor + pos; }
    // The finished results of entries with their lesson values (the lesson's
    // learning system has 3 boxes; 4 is through the lesson).
    void SetResults(const std::vector<std::pair<int32_t, int16_t>>& results, int16_t box = 4) {
        lesson->Results.assign(results.size() + 1, ResultRec{});
        lesson->ResultCount = int32_t(results.size());
        for (size_t i = 0; i < results.size(); ++i) {
            lesson->Results[i + 1].VocNr = results[i].first;
            lesson->Results[i + 1].LessonValue = results[i].second;
            lesson->Results[i + 1].Box = box;
        }
    }
};
