// The next entry of the lesson and the query queue.
#include "training/query/frmAbfrage.h"

#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/text/NumberRules.h"
#include "core/text/Random.h"
#include "core/text/TimeStamps.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DoEvents.h"
#include "core/window/ErrorReport.h"
#include "core/window/frmTest.h"
#include "lesson/InfoPanel.h"
#include "lesson/SysChart.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbValue.h"
#include "platform/richtext/RichTextBox.h"
#include "render/draw/DrawVocText.h"
#include "render/layout/LayoutModel.h"
#include "training/query/QueryOptions.h"
#include "training/query/QueryQueue.h"
#include "training/services/GapFields.h"
#include "training/services/LearnClock.h"
#include "training/services/Lesson.h"
#include "training/services/PartMedia.h"
#include "training/services/TextBoxServices.h"
#include "training/services/TrainCaption.h"
#include "vocdb/EntryParser.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace {
bool EntryExists(DbRecordset& voc, int32_t vocNr) {
    if (!voc.IsOpen()) return false;
    voc.Seek(QStringLiteral("="), DbValue(int64_t(vocNr)));
    return !voc.NoMatch();
}

// The field of the entry named by a file option (optKey) of fileOpts.
QString FieldText(DbRecordset& voc, const OptTable& fileOpts, int32_t optKey) {
    return NullToStr(voc.Value(fileOpts.Str(optKey)));
}

int32_t CountThrees(const QString& text) { return int32_t(text.count(QLatin1Char('3'))); }
}  // namespace

// The typing time and the stamp of the last key are kept by the lesson timing
// (QueryTiming.cpp).

void frmAbfrage::AskNextVoc() {
    if (Ending) return;
    try {
        bool stop = false;
        switch (QueryState) {
            case 0:
                if (Hooks.superShowSolution) Hooks.superShowSolution();
                QueryState = 1;
                if (Hooks.superSchedule) Hooks.superSchedule();
                return;
            case 1:
                if (Hooks.superBook) Hooks.superBook(SuperJudgement);
                if (Ending) return;
                break;
            case 2:
                SuperStampDay[0] = SuperStampDay[3];
                SuperStampSeconds[0] = SuperStampSeconds[3];
                SuperFadeOut = false;
                DisplayEntry();
                AfterDisplay();
                return;
            default: break;
        }
        PickNextEntry(stop);
        if (stop) return;
        FillSlots(stop);
        if (stop) return;
        DisplayEntry();
        AfterDisplay();
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.AskNextVoc"), QString());
    }
}

void frmAbfrage::PickNextEntry(bool& stop) {
    frmTest::Default().tmrMedia->stop();
    if (WindowMode != 2) f3dControls->show();

    if (Unit.Opts().Int(Opt_UnitMode) == 1) {
        const int32_t pos = ClampLong(Unit.Opts().Long(Opt_UnitExamPos), 1, int32_t(Unit.UnitList.size()) - 1);
        if (Hooks.progressGrid) Hooks.progressGrid(pos);
        Unit.CurEntry = Unit.UnitList[size_t(pos)];
        Unit.Opts().SetLong(Opt_UnitLastPos, pos);
        return;
    }

    int32_t length = Unit.Opts().Long(Opt_UnitQueueLen);
    if (Unit.UnitQueue.size() < 2) GrowUnitQueue(Unit, 50);
    const bool slotOneTaken = length > 0 && Unit.UnitQueue[1] != 0;
    if (!slotOneTaken) {
        const int32_t drawn = Unit.Opts().Long(Opt_UnitDrawn);
        int32_t added = Unit.Opts().Long(Opt_UnitAdded);
        if (drawn < Unit.Opts().Long(Opt_UnitCount2) || added > 0) {
            int32_t row;
            if (drawn < Unit.Opts().Long(Opt_UnitCount2)) {
                row = drawn + 1;
                Unit.Opts().SetLong(Opt_UnitDrawn, row);
            } else {
                QString list = Unit.Opts().Str(Opt_UnitAddedList);
                row = TakePutBack(list, added);
                Unit.Opts().SetLong(Opt_UnitAdded, added);
                Unit.Opts().SetStr(Opt_UnitAddedList, list);
            }
            Unit.UnitQueue[1] = row;
            if (row >= 1 && row < int32_t(Unit.UnitList.size())) Unit.UnitList[size_t(row)].Box = -1;
            if (length == 0) length = 1;
            Unit.BoxCount[0][0] = Unit.Opts().Long(Opt_UnitAdded) + Unit.Opts().Long(Opt_UnitCount) -
                                  Unit.Opts().Long(Opt_UnitDrawn) - Unit.Opts().Long(Opt_UnitRemoved) + 1;
            if (picBox->isVisible())
                AnimateCardMove(Chart, Unit.Opts(), Sess.Opts, Unit.BoxCount[0], 0, picBox, 0, 1, 1, false);
            Unit.BoxCount[0][1] += 1;
        } else {
            if (length < 1 || !CompactQueue(Unit.UnitQueue, length)) {
                Unit.Opts().SetLong(Opt_UnitQueueLen, length);
                stop = true;
                mnuCancel_Click();
                return;
            }
        }
    }
    AvoidRepeat(Unit.UnitQueue, length, Unit.Opts().Long(Opt_UnitLastPos));
    Unit.Opts().SetLong(Opt_UnitQueueLen, length);

    cmdSolve->setText(QStringLiteral("&Lösung"));
    cmdSolve->setEnabled(true);
    const bool omit = Sess.Opts.Bool(Opt_SolveOmit);
    for (QPushButton* b : {cmdRight, cmdWrong, cmdLearned}) b->setEnabled(omit);
    DrawLessonBoxes(Chart, Unit, Sess.Opts, picBox, lblInfo[size_t(InfoRowPoints)], false);

    const int32_t row = Unit.UnitQueue[1];
    if (row < 1 || row >= int32_t(Unit.UnitList.size())) {
        stop = true;
        mnuCancel_Click();
        return;
    }
    Unit.CurEntry = Unit.UnitList[size_t(row)];
    Unit.Opts().SetLong(Opt_UnitLastPos, row);
}

void frmAbfrage::FillSlots(bool& stop) {
    if (Ending) {
        stop = true;
        return;
    }
    ShowBookmark(Unit.CurEntry.VocNr);
    ShowCorrectButton(Unit.CurEntry.VocNr);
    const bool exists = EntryExists(Unit.VocRs, Unit.CurEntry.VocNr);
    if (!exists && Unit.Opts().Int(Opt_UnitMode) == 0 && Hooks.bookDeleted) {
        Gaps.Count = 0;
        Hooks.bookDeleted();
        if (WindowMode == 2 && !Ending) {
            QueryState = -1;
            AskNextVoc();
        }
        stop = true;
        return;
    }
    if (Unit.CurEntry.IsForms == 0) picText[3]->hide();
    picText[4]->hide();

    const int32_t listPos = Unit.Opts().Long(Opt_UnitLastPos);
    for (int s : {1, 2}) {
        TextBoxRec& box = Unit.TextBoxes[size_t(s)];
        box = gEmptyTextBox;
        box.ListPos = listPos;
        box.ShowSent = Unit.CurEntry.ShowSent[size_t(s)];
        box.PartKind = Unit.CurEntry.PartKind;
        box.IsForms = Unit.CurEntry.IsForms;
    }
    TextBoxRec& question = Unit.TextBoxes[1];
    TextBoxRec& answer = Unit.TextBoxes[2];
    const float r = Rnd();
    const bool reverse = Unit.CurEntry.Direction == 1 || (Unit.CurEntry.Direction == 2 && r < 0.5f);
    if (exists) {
        const QString first = FieldText(Unit.VocRs, File.Opts(), Opt_LangName1),
                      second = FieldText(Unit.VocRs, File.Opts(), Opt_LangName2);
        question.Text = reverse ? second : first;
        answer.Text = reverse ? first : second;
    } else {
        question.Text = answer.Text = MakeDeletedVocText();
    }
    question.Side = reverse ? 2 : 1;
    answer.Side = reverse ? 1 : 2;
    const bool sameText = Unit.CurEntry.IsForms != 0 || WindowMode == 5;
    if (sameText) {
        answer.Text = question.Text;
        answer.Side = question.Side;
    }
    question.WordMask = Unit.CurEntry.QuWordMask;
    question.SentMask = Unit.CurEntry.QuSentMask;
    answer.WordMask = sameText ? Unit.CurEntry.QuWordMask : Unit.CurEntry.AnWordMask;
    answer.SentMask = sameText ? Unit.CurEntry.QuSentMask : Unit.CurEntry.AnSentMask;
    if ((WindowMode == -2 || WindowMode == -1) && Unit.CurEntry.IsForms == 0)
        lblAnswerLines->setText(QStringLiteral("(") +
                                QString::number(CountThrees(Unit.CurEntry.AnWordMask + Unit.CurEntry.AnSentMask)) +
                                QStringLiteral(")"));

    const QString info = QString::number(ClampInt(Sess.Opts.Int(Opt_DispInfoAbf), 0, 3));
    Parsed.GapCounter = 0;
    ParseVocText(Parsed, 1, question.Text, false, info);
    ParseVocText(Parsed, 2, answer.Text, false, info);

    if (WindowMode == 2 && SuperStampSeconds[0] >= 0) {
        QueryState = 2;
        if (Hooks.superSchedule) Hooks.superSchedule();
        stop = true;
    }
}

void frmAbfrage::DisplayEntry() {
    Unit.FocusGap = 0;
    RememberedGap = 0;
    Gaps.Count = 0;
    // The palette offers the characters of the language this answer is typed in
    // (the answer's side; in forms and dictation the question's, which it then
    // equals). The answer row is laid out again when that changes what it shows.
    const auto shownChars = [this] {
        const SpecCharSets sets = AnswerBarSets();
        return sets.chars1 + sets.chars2;
    };
    const QString shownBefore = shownChars();
    PaletteSide = Unit.TextBoxes[2].Side == 1 ? 1 : 2;
    if (shownChars() != shownBefore) Positions();
    const bool exam = Unit.Opts().Int(Opt_UnitMode) == 1;
    if (exam && Unit.CurEntry.AskCount > 0 && Hooks.restoreData) {
        Hooks.restoreData();
        return;
    }
    SolutionShown = false;
    Unit.PartsRebuilt = false;
    Gaps.Base = exam ? Unit.GapUsed : 0;
    const int16_t dispSent = Sess.Opts.Int(Opt_DispSentAbf);
    for (int s : {1, 2}) {
        TextBoxRec& box = Unit.TextBoxes[size_t(s)];
        box.ShowSent = (dispSent == 1 || dispSent == 2) && box.PartKind == 1 ? 0 : -1;
    }
    CallPPP(1, 1, 1, 1, true);
    CallPPP(2, 2, 2, 2, true);
    EqualizeScale();
    float spacing = 1;
    for (int16_t field : {int16_t(1), int16_t(2)}) {
        const int16_t pic = PicOfField(field);
        LayoutVocText(Styles, File.Opts(), Sess.Opts, Work, Gaps, field, UsableWidth(pic), UsableHeight(pic),
                      AlignHor[size_t(field)], AlignVer[size_t(field)], LayoutStepStart, LayoutStepMin, LayoutStepMax,
                      false, spacing, !Unit.PartsRebuilt);
    }
    Unit.GapUsed = std::max(Unit.GapUsed, Gaps.Count + Gaps.Base);

    if (exam && !Unit.Opts().Bool(Opt_UnitIsTest)) {
        for (int32_t g = Gaps.Base + 1; g <= Gaps.Base + Gaps.Count; ++g)
            if (GapRec* rec = GapAt(Gaps, g); rec && GapKind(*rec) > 0) GapFinished(*rec) = true;
    }
    ++EventGuard;
    SetTextScroll(Work, 1, vsbText[0], 0);
    vsbText[0]->setValue(0);
    --EventGuard;
    // The question is drawn once: when focusing the first gap draws field 1 anew
    // (the answer box laid over the gap, or a scroll to it), that drawing covers
    // the unfocused one, which nothing reads in between. Otherwise it is drawn
    // after the focus as it stood before: no gap current, the answer box as it was.
    // Superlearning fades the question in, which stays a drawing of its own.
    const bool drawNow = WindowMode == 2;
    if (drawNow) PrintVoc(1, false);
    const int16_t boxBefore = rtfInput->isVisible() ? 1 : 0;
    if (exam && !Unit.Opts().Bool(Opt_UnitIsTest)) {
        SetTextScroll(Work, 2, vsbText[1], 0);
        PrintVoc(2, false);
    }
    if (Hooks.countUnSolved) Hooks.countUnSolved();

    int32_t focus = 0;
    for (int32_t g = Gaps.Base + 1; g <= Gaps.Base + Gaps.Count; ++g) {
        if (const GapRec* rec = GapAt(Gaps, g); rec && GapKind(*rec) > 0) {
            focus = g;
            break;
        }
    }
    const int32_t drawsBefore = questionDraws_;
    FillInFocus(focus);
    if (!drawNow && questionDraws_ == drawsBefore) {
        const int32_t focused = Unit.FocusGap;
        Unit.FocusGap = 0;
        drawAnswerBoxAs_ = boxBefore;
        PrintVoc(1, false);
        drawAnswerBoxAs_ = -1;
        Unit.FocusGap = int16_t(focused);
        Work.CurGap = focused;
    }
    if (WindowMode == -1 || Unit.FocusGap == 0) SetFocusSafe(picText[0]);
    else SetFocusSafe(rtfInput);
}

void frmAbfrage::AfterDisplay() {
    ShowUnitProgress(Unit, 0, lblInfo[size_t(InfoRowDone)]);
    ShowTrainCaption(File, Unit, Sess.Opts, Unit.CurEntry.VocNr);
    EntryShown = true;
    cmdRecord->setEnabled(true);
    cmdReplay->setEnabled(false);
    if (Unit.TextBoxes[1].IsForms == 0 && WindowMode != 5)
        AutoPlayMed(File, Unit, Sess.Opts, Sess.User.MediaPath, Work, 1, 1, 1);
    if (!picBox->isVisible() && !picAvi->isVisible() && !imgBitmap->isVisible() && !rtfDisplay->isVisible()) {
        picBox->setVisible(Sess.Opts.Bool(Opt_ShowBox));
        picBox->raise();
    }
    if (Unit.Opts().Int(Opt_UnitMode) != 1 && picBox->isVisible()) {
        int box = std::abs(Unit.CurEntry.Box);
        MarkSysBox(Chart.Layout, box, true, picBox);
    }
    StartLearnClock(Unit.Clock, 0);
    Lesson.Keys = KeyClock{0, int32_t(TodayDayNumber()), -1};
    if (WindowMode != 2) {
        if (Hooks.checkAutoSave) Hooks.checkAutoSave();
        return;
    }
    // Superlearning: question, solution, pause and the next question by the clock.
    SuperJudgement = 1;
    if (Hooks.superButtons) Hooks.superButtons();
    DoEvents();
    int32_t nowDay = 0;
    float nowSeconds = 0;
    GetStampNow(nowDay, nowSeconds);
    const float question = Unit.Opts().Sng(Opt_SuperTime1);
    if (SuperStampSeconds[0] < 0 ||
        std::fabs(CalcStampDiff(nowDay, nowSeconds, SuperStampDay[0], SuperStampSeconds[0])) > question) {
        SuperStampDay[0] = nowDay;
        SuperStampSeconds[0] = nowSeconds;
        AddToStamp(SuperStampDay[0], SuperStampSeconds[0], 0, question);
    }
    AddToStamp(SuperStampDay[0], SuperStampSeconds[0], 0,
               Unit.Opts().Sng(Opt_SuperTime5) * Unit.CurEntry.QuReadLen / 100);
    for (int k = 1; k <= 3; ++k) {
        SuperStampDay[size_t(k)] = SuperStampDay[size_t(k - 1)];
        SuperStampSeconds[size_t(k)] = SuperStampSeconds[size_t(k - 1)];
        AddToStamp(SuperStampDay[size_t(k)], SuperStampSeconds[size_t(k)], 0, Unit.Opts().Sng(Opt_SuperTime1 + k % 3));
        if (k == 1)
            AddToStamp(SuperStampDay[1], SuperStampSeconds[1], 0,
                       Unit.Opts().Sng(Opt_SuperTime5) * Unit.CurEntry.AnReadLen / 100);
    }
    if (Hooks.checkAutoSave) Hooks.checkAutoSave();
    QueryState = 0;
    if (Hooks.superSchedule) Hooks.superSchedule();
}

void frmAbfrage::QueueEntry(int32_t& delay, int32_t& listPos) {
    int32_t length = Unit.Opts().Long(Opt_UnitQueueLen);
    const int32_t slot =
        PlaceInQueue(Unit.UnitQueue, length, delay, listPos, Unit.Opts().Int(Opt_TrainingType) == kTrainingSuper);
    if (slot > 0) {
        Unit.Opts().SetLong(Opt_UnitQueueLen, length);
        delay = slot;
    }
}

void frmAbfrage::RequeueEntry(int32_t listPos, const QString& wordResults, const QString& sentResults,
                              const QString& letter) {
    const int32_t count = Unit.Opts().Long(Opt_UnitCount) + 1;
    Unit.Opts().SetLong(Opt_UnitCount, count);
    Unit.Opts().SetLong(Opt_UnitRemoved, Unit.Opts().Long(Opt_UnitRemoved) + 1);
    if (count >= int32_t(Unit.UnitList.size())) GrowUnitList(Unit, count + 10);
    UnitEntry& split = Unit.UnitList[size_t(listPos)];
    UnitEntry copy = split;
    copy.ErrSum = copy.AskCount = copy.TimeSum = 0;
    auto divide = [&](QString& keep, QString& again, const QString& results, QChar filler) {
        for (qsizetype i = 0; i < keep.size(); ++i) {
            if (keep[i] != QLatin1Char('3')) continue;
            if (i < results.size() && QString(results[i]) == letter) keep[i] = filler;
            else again[i] = filler;
        }
    };
    divide(split.QuWordMask, copy.QuWordMask, wordResults,
           Unit.Opts().Bool(Opt_UnitShowRestForms) ? QLatin1Char('2') : QLatin1Char('1'));
    divide(split.QuSentMask, copy.QuSentMask, sentResults,
           Unit.Opts().Bool(Opt_UnitShowRestSent) ? QLatin1Char('2') : QLatin1Char('0'));
    Unit.UnitList[size_t(count)] = copy;
}
