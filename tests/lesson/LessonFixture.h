#pragma once
// A vocabulary file open as the program's file, a signed-in learner, the ten
// learning systems and a lesson settings record set up for a start: the ground of
// the lesson start tests.
#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "core/window/FormRegistry.h"
#include "core/hooks/MainState.h"
#include "lesson/TrainAvail.h"
#include "lesson/SysChart.h"
#include "lesson/SysEdit.h"
#include "lesson/UnitForm.h"
#include "lesson/UnitStart.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocFileFixture.h"
#include "support/TestLesson.h"
#include "support/TestSession.h"

class LessonFixture : public VocFileFixture {
protected:
    TestSession session;
    TestLesson lesson;
    void SetUp() override {
        VocFileFixture::SetUp();
        session->User.ShortName = QStringLiteral("anna");
        SetUserFolders(session->User);
        file_.FiPath = session->User.TrainingPath + QStringLiteral("Cicero.tro");
        MakeOpenFile();
        CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Latein"));
        CurrentVocFile().Opts().SetStr(Opt_LangName2, QStringLiteral("Deutsch"));
        CurrentVocFile().Opts().SetStr(Opt_FileId, QStringLiteral("Cicero"));
        InstallSystems();
        train_.emplace([](ProgramData& d) { d.Tables.Train = TrainDefaultsTable{kTrainingQuery, {}}; });
        Randomize(5);
        // The training windows are not part of these tests: the start is followed
        // up to the window it would open.
        for (const char* w : {"frmAbfrage", "frmConnect", "frmMemory", "frmCrossword"})
            RegisterForm(QLatin1String(w), [] { return static_cast<QWidget*>(nullptr); });
        RegisterTrainMode(QLatin1String(kTrainModeExam));
        RegisterTrainMode(QLatin1String(kTrainModeSuper));
        f.TrainType = kTrainingQuery;
        f.cboLearnSysCount = 13;
        f.cboLearnSys = 0;
        f.PartAvail = {true, true};
        f.chkModusUse = {true, false};
        f.cmdDirecTag = {QStringLiteral("1123"), QStringLiteral("1123")};
    }
    void TearDown() override {
        for (const char* w : {"frmAbfrage", "frmConnect", "frmMemory", "frmCrossword"})
            UnregisterForm(QLatin1String(w));
        UnregisterTrainMode(QLatin1String(kTrainModeExam));
        UnregisterTrainMode(QLatin1String(kTrainModeSuper));
        if (lesson->VocRs.IsOpen()) lesson->VocRs.Close();
        train_.reset();
        VocFileFixture::TearDown();
    }
    // No program lesson setup texts, the query as the program's training type.
    std::optional<ProgramDataScope> train_;
    void InstallSystems() {
        GrowSysTable(session->Systems, 10);
        session->Systems.Count[0] = 10;
        for (int no = 1; no <= 10; ++no) {
            SysRec s;
            s.Name = QStringLiteral("System %1").arg(no);
            s.BoxCount = 4;
            for (int i = 1; i <= 4; ++i) {
                s.RightTarget[size_t(i)] = int16_t(i + 1);
                s.WrongTarget[size_t(i)] = int16_t(std::max(i - 1, 1));
                s.RightDelay[size_t(i)] = 5;
                s.WrongDelay[size_t(i)] = 3;
            }
            session->Systems.Rows[0][size_t(no)] = s;
        }
    }
    // Adds entries with the two language texts and selects them; returns the last number.
    int32_t AddSelected(const QString& lang1, const QString& lang2, int count = 1) {
        CurrentVocFile().Db.BeginTrans();
        DbRecordset rs = CurrentVocFile().Db.OpenTable(QStringLiteral("Voc"));
        int32_t last = 0;
        for (int k = 0; k < count; ++k) {
            rs.AddNew();
            rs.SetValue(QStringLiteral("Latein"), DbValue(lang1));
            rs.SetValue(QStringLiteral("Deutsch"), DbValue(lang2));
            last = int32_t(rs.Value(QStringLiteral("Nr")).asInteger());
            rs.Update();
        }
        rs.Close();
        CurrentVocFile().Db.CommitTrans();
        LoadMaxVocNr(CurrentVocFile());
        if (file_.List.Capacity() < CurrentVocFile().MaxVocNr) file_.List.Grow(CurrentVocFile().MaxVocNr);
        for (int32_t n = last - count + 1; n <= last; ++n) file_.List.SetSel(n, 1);
        return last;
    }
    static QString Words(const QString& words, const QString& sentences = QString()) {
        return "<ent><wrd>" + words + "</wrd>" + (sentences.isEmpty() ? QString() : "<phr>" + sentences + "</phr>") +
               "</ent>";
    }
    UnitForm f;
    // The system editor's selection, the box chart and the status line inputs that
    // a start sets, one each per test.
    SysEditState sysEdit;
    SysChartState chart;
    MainState status;
    LessonStartState StartState() { return {sysEdit, chart, status, file_, *session}; }
};
