#pragma once
// A query lesson in the real query window, offscreen: three Latin entries with
// German answers, a learning system of two boxes (right moves on, wrong goes back
// to box 1), shown inside the main window as the lesson start does.
#include "QueryWindowSetup.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "core/window/ShortInfo.h"
#include "mainwin/mdiFrame.h"
#include "platform/richtext/RichTextBox.h"
#include "training/query/QueryOptions.h"
#include "training/query/frmAbfrage.h"
#include "training/services/Lesson.h"
#include "training/services/TrainCaption.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocFileFixture.h"
#include "vocdb/VocSchema.h"
#include "support/KeptValue.h"
#include "support/TestLesson.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QTest>

class QueryLessonWindow : public VocFileFixture {
protected:
    TestSession session;
    TestLesson lesson;
    // The main window's state (requests, close flag, status inputs), put back after the test.
    KeptValue<MainState> mainState{CurrentMainState()};
    void SetUp() override {
        VocFileFixture::SetUp();
        LoadQueryOptions(prg_);
        CurrentSession().Opts.SetBool(Opt_InputOn, true);
        CurrentSession().Opts.SetBool(Opt_AutoSaveUnit, false);
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QString());
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, QString());
        MakeOpenFile();
        WriteEntries(*lesson, LatinEntries(3));
        StartLesson();
        Randomize(11);
        DialogSeam::Clear();
    }
    void TearDown() override {
        CloseQueryWindows();
        lesson->UnitFile.clear();
        mainState->NavRequest.clear();
        mainState->Closing = false;
        if (lesson->VocRs.IsOpen()) lesson->VocRs.Close();
        VocFileFixture::TearDown();
    }
    // A new lesson of the three entries in a system of two boxes: right moves from
    // box 1 to 2 and from 2 to the learned box 3 (delay 3); wrong goes to box 1
    // (delay 2).
    void StartLesson() {
        StartQueryLesson(*lesson, 3, 3);
        SysRec& s = lesson->UnitSys[0];
        s.BoxCount = 2;
        s.RightTarget[1] = 2;
        s.RightDelay[1] = 3;
        s.WrongTarget[1] = 1;
        s.WrongDelay[1] = 2;
        s.RightTarget[2] = 3;
        s.RightDelay[2] = 3;
        s.WrongTarget[2] = 1;
        s.WrongDelay[2] = 2;
    }
    frmAbfrage& Show() { return ShowQueryWindow(); }
    // The lesson end closes the training recordset; the next lesson's start opens it.
    void ReopenEntries() {
        if (!lesson->VocRs.IsOpen()) {
            lesson->VocRs = CurrentVocFile().Db.OpenTable(kVocTable);
            lesson->VocRs.SetIndex(gKeyField);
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
