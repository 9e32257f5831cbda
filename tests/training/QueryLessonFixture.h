#pragma once
// A query lesson in the real query window, offscreen: three Latin entries with
// German answers, a learning system of two boxes (right moves on, wrong goes back
// to box 1), shown inside the main window as the lesson start does.
#include "MainWindowTeardown.h"
#include "core/OptStore.h"
#include "core/Random.h"
#include "core/SettingsFileLoaders.h"
#include "core/ShortInfo.h"
#include "lesson/SysRec.h"
#include "mainwin/MainGlobals.h"
#include "mainwin/mdiFrame.h"
#include "platform/richtext/RichTextBox.h"
#include "training/query/QueryOptions.h"
#include "training/query/frmAbfrage.h"
#include "training/services/LessonRecords.h"
#include "training/services/TrainCaption.h"
#include "training/services/UnitKeys.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocFileFixture.h"
#include "vocdb/VocSchema.h"

#include <QApplication>
#include <QTest>

class QueryLessonWindow : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        LoadOptTrain(false, prg_.file("Data/Def/OptTrain-A.dat"));
        SetOptBool(Opt_ShowChapter, false);
        SetOptBool(kOptHintOff, true);
        SetOptBool(Opt_InputOn, true);
        SetOptBool(Opt_AutoSaveUnit, false);
        SetOptStr(Opt_SpecialChars1, QString());
        SetOptStr(Opt_SpecialChars2, QString());
        MakeOpenFile();
        const QStringList cols = gVocDb.FieldNames(kVocTable);
        DbRecordset rs = gVocDb.OpenTable(kVocTable);
        const char* const latin[3][2] = {
            {"amicus\r\n<ent><wrd><lin>amicus</lin></wrd></ent>", "Freund\r\n<ent><wrd><lin>Freund</lin></wrd></ent>"},
            {"domus\r\n<ent><wrd><lin>domus</lin></wrd></ent>", "Haus\r\n<ent><wrd><lin>Haus</lin></wrd></ent>"},
            {"via\r\n<ent><wrd><lin>via</lin></wrd></ent>", "Weg\r\n<ent><wrd><lin>Weg</lin></wrd></ent>"},
        };
        for (const auto& e : latin) {
            rs.AddNew();
            rs.SetValue(cols[0], DbValue(QString::fromUtf8(e[0])));
            rs.SetValue(cols[1], DbValue(QString::fromUtf8(e[1])));
            rs.Update();
        }
        rs.Close();
        SetOptStr(Opt_LangName1, cols[0]);
        SetOptStr(Opt_LangName2, cols[1]);
        gVocRs = gVocDb.OpenTable(kVocTable);
        gVocRs.SetIndex(gKeyField);
        StartLesson();
        Randomize(11);
        DialogSeam::Clear();
    }
    void TearDown() override {
        if (frmAbfrage::Exists()) {
            frmAbfrage::Default().Ending = true;
            frmAbfrage::Default().hide();
        }
        gQueryHooks = QueryHooks();
        CloseMainWindow();
        gUnitFile.clear();
        gNavRequest.clear();
        gClosing = false;
        if (gVocRs.IsOpen()) gVocRs.Close();
        VocFileFixture::TearDown();
    }
    // A new lesson of the three entries in a system of two boxes: right moves from
    // box 1 to 2 and from 2 to the learned box 3 (delay 3); wrong goes to box 1
    // (delay 2).
    static void StartLesson() {
        GroupReset(2);
        SetOptInt(Opt_TrainingType, 3);
        SetOptInt(Opt_UnitMode, 0);
        SetOptLong(Opt_UnitCount, 3);
        SetOptLong(Opt_UnitCount2, 3);
        GrowUnitList(20);
        GrowUnitQueue(50);
        for (int32_t i = 1; i <= 3; ++i) {
            UnitEntry& e = gUnitList[size_t(i)];
            e = gEmptyEntry;
            e.VocNr = i;
            e.PartKind = 1;
            e.QuWordMask = "3";
            e.AnWordMask = "3";
        }
        SysRec& s = gUnitSys[0];
        s.BoxCount = 2;
        s.RightTarget[1] = 2;
        s.RightDelay[1] = 3;
        s.WrongTarget[1] = 1;
        s.WrongDelay[1] = 2;
        s.RightTarget[2] = 3;
        s.RightDelay[2] = 3;
        s.WrongTarget[2] = 1;
        s.WrongDelay[2] = 2;
        for (auto& row : gBoxCount) row.fill(0);
        gUnitNew = true;
        gUnitResumed = false;
    }
    frmAbfrage& Show() {
        mdiFrame& main = mdiFrame::Default();
        main.resize(1280, 900);
        main.show();
        frmAbfrage& w = frmAbfrage::Default();
        w.hide();
        main.ShowWithCmdGen(&w, "frmAbfrage");
        QApplication::processEvents();
        return w;
    }
    // The lesson end closes the training recordset; the next lesson's start opens it.
    static void ReopenEntries() {
        if (!gVocRs.IsOpen()) {
            gVocRs = gVocDb.OpenTable(kVocTable);
            gVocRs.SetIndex(gKeyField);
        }
    }
    // The German answer of the entry on display.
    static QString AnswerOf(int32_t vocNr) {
        switch (vocNr) {
        case 1: return QStringLiteral("Freund");
        case 2: return QStringLiteral("Haus");
        default: return QStringLiteral("Weg");
        }
    }
    // Types text into the answer box key by key.
    static void Type(frmAbfrage& w, const QString& text) { QTest::keyClicks(w.rtfInput, text); }
    static void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(target, key, mods);
    }
};
