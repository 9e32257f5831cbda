// Judgement and booking in the query window: the judgement buttons, clicks on the
// box chart, and what the window draws after the booking; the judgement buttons'
// unlocking and highlight.
#include "training/query/frmAbfrage.h"

#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/window/ColorProps.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/SysColors.h"
#include "lesson/InfoPanel.h"
#include "lesson/SysChart.h"
#include "media/PlayMed.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "training/query/QueryBooking.h"
#include "training/query/QueryKeys.h"
#include "training/query/QueryLessonOptions.h"
#include "training/query/QueryOptions.h"
#include "training/services/GapFields.h"
#include "training/services/LearnClock.h"
#include "training/services/Lesson.h"
#include "training/services/ProgressGrid.h"
#include "training/services/TextBoxServices.h"
#include "vocdb/EntryParser.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

bool ExamMode(const Lesson& lesson) { return lesson.Opts().Int(Opt_UnitMode) == 1; }

// Exam tasks the navigation buttons stop at: open while the exam runs (not all
// gaps answered), wrong once it is evaluated.
bool StopsAt(const Lesson& lesson, int32_t i) {
    if (i < 0 || size_t(i) >= lesson.UnitList.size()) return true;
    const UnitEntry& e = lesson.UnitList[size_t(i)];
    return lesson.Opts().Bool(Opt_UnitIsTest) ? e.Box != 100 : e.ErrSum != 100;
}

int32_t SearchTask(const Lesson& lesson, int32_t from, int32_t to) {
    const int32_t step = to >= from ? 1 : -1;
    for (int32_t i = from; i != to + step; i += step)
        if (StopsAt(lesson, i)) return i;
    return to;
}

// The exam task that button k (1 Right, 2 Wrong, 3 Learned, 4..6 the second set)
// moves to.
int32_t ExamTarget(const Lesson& lesson, int k) {
    const int32_t cur = lesson.Opts().Long(Opt_UnitLastPos), count = lesson.Opts().Long(Opt_UnitCount);
    switch (k) {
        case 1: return cur >= count ? 0 : SearchTask(lesson, cur + 1, count + 1);
        case 2: return SearchTask(lesson, cur - 1, 0);
        case 3: return cur - 1;
        case 4: return SearchTask(lesson, count, 0);
        case 5: return SearchTask(lesson, 1, count + 1);
        default: return 1;
    }
}

void ToExamTask(const Lesson& lesson, const QueryHooks& hooks, int k) {
    if (hooks.toDoExam) hooks.toDoExam(ExamTarget(lesson, k), false);
}

}  // namespace

void frmAbfrage::SyncLesson() {
    Lesson.WindowMode = WindowMode;
    Lesson.SolutionShown = SolutionShown;
    Lesson.RememberedGap = RememberedGap;
    Lesson.PartsRebuilt = Unit.PartsRebuilt;
    const ParsedSlot& question = Parsed[1];
    Lesson.LineCount = question.LineCount;
    Lesson.WordLineCount = question.WordLineCount;
    Lesson.LineKinds.assign(size_t(std::max(question.LineCount, 0)) + 1, 0);
    for (int32_t i = 1; i <= question.LineCount && size_t(i) < question.Lines.size(); ++i)
        Lesson.LineKinds[size_t(i)] = int16_t(question.Lines[size_t(i)].Kind);
}

void frmAbfrage::TakeLesson() {
    UnsolvedGaps = Lesson.OpenGaps;
    UnjudgedGaps = Lesson.UnjudgedGaps;
}

void frmAbfrage::CountUnSolved() {
    SyncLesson();
    ::CountUnSolved(Lesson, Gaps);
    TakeLesson();
}

void frmAbfrage::CalcTMFate(bool blankUnjudged) {
    SyncLesson();
    ::CalcTMFate(Sess.Opts, Lesson, Gaps, blankUnjudged);
}

void frmAbfrage::MakeFate(int16_t judgement, bool allGaps, int32_t gapIndex) {
    SyncLesson();
    const int32_t next = ::MakeFate(Lesson, Gaps, judgement, allGaps, gapIndex);
    TakeLesson();
    const bool relayout = WindowMode == -1 && !Unit.PartsRebuilt;
    if (allGaps) {
        if (relayout) CalcPart(1, false, -1, true);
        FillInFocus(0);
        PrintVoc(1, true);
        return;
    }
    if (gapIndex < 1) return;
    SetInputFocus(false);
    FillInFocus(next);
    if (relayout) CalcPart(1, true, -1, true);
    else PrintVoc(1, true);
}

void frmAbfrage::JudgeGap(int16_t judgement) {
    if (!SolutionShown) EnableJudgeButtons();
    MakeFate(judgement, false, Unit.FocusGap != 0 ? Unit.FocusGap : RememberedGap);
    if ((!Sess.Opts.Bool(Opt_JumpImmediately) && Unit.FocusGap != 0) || UnjudgedGaps > 0) MarkJudgeButtons(true);
    else ToDo(-1, false, false);
}

void frmAbfrage::JudgeEntry(int16_t judgement) {
    if (!SolutionShown) EnableJudgeButtons();
    MakeFate(judgement, true, 0);
    ToDo(-1, false, false);
}

void frmAbfrage::cmdRight_Click() {
    if (ExamMode(Unit)) return ToExamTask(Unit, Hooks, 1);
    JudgeGap(1);
}

void frmAbfrage::cmdWrong_Click() {
    if (ExamMode(Unit)) return ToExamTask(Unit, Hooks, 2);
    JudgeGap(-1);
}

void frmAbfrage::cmdLearned_Click() {
    if (ExamMode(Unit)) return ToExamTask(Unit, Hooks, 3);
    JudgeGap(2);
}

void frmAbfrage::cmdRight2_Click() {
    if (ExamMode(Unit)) return ToExamTask(Unit, Hooks, 4);
    JudgeEntry(1);
}

void frmAbfrage::cmdWrong2_Click() {
    if (ExamMode(Unit)) return ToExamTask(Unit, Hooks, 5);
    JudgeEntry(-1);
}

void frmAbfrage::cmdLearned2_Click() {
    if (ExamMode(Unit)) return ToExamTask(Unit, Hooks, 6);
    JudgeEntry(2);
}

void frmAbfrage::picBox_MouseDown(int16_t button, int16_t shift, double x, double y) {
    Q_UNUSED(button);
    Q_UNUSED(shift);
    if (ExamMode(Unit)) {
        const int32_t task = HitProgressGrid(Grid, int32_t(std::nearbyint(x)), int32_t(std::nearbyint(y)));
        if (Hooks.toDoExam) Hooks.toDoExam(task, false);
        return;
    }
    if (!Sess.Opts.Bool(Opt_SolveOmit) && !SolutionShown) return;
    if (!EntryShown || Chart.Layout.Spacing <= 0) return;
    const int32_t n = Unit.UnitSys[0].BoxCount;
    const int32_t box = int32_t(std::floor((x - Chart.Layout.Left) / Chart.Layout.Spacing));
    PutIntoBox(std::clamp(box, 0, n + 1));
}

static BookingHooks BookingHooksOf(frmAbfrage& w) {
    BookingHooks hooks;
    hooks.queueEntry = [&w](int32_t delay, int32_t pos) { w.QueueEntry(delay, pos); };
    hooks.requeueEntry = [&w](int32_t pos, const QString& words, const QString& sentences, QChar letter) {
        w.RequeueEntry(pos, words, sentences, QString(letter));
        return w.Unit.Opts().Long(Opt_UnitCount);
    };
    hooks.relax = w.Hooks.relaxBreak ? w.Hooks.relaxBreak() : nullptr;
    return hooks;
}

void frmAbfrage::PutIntoBox(int32_t box) {
    if (!EntryShown || Ending) return;
    SyncLesson();
    FillInFocus(0);
    const BookingResult result = ::PutIntoBox(Unit, Lesson, Gaps, SysChange, Sess.Opts, box, BookingHooksOf(*this));
    TakeLesson();
    AfterBooking(result, false);
}

void frmAbfrage::ToDo(int32_t target, bool silent, bool resumed) {
    if (Ending) return;
    SyncLesson();
    const BookingResult result =
        ::ToDo(Unit, Lesson, Gaps, SysChange, Sess.Opts, target, silent, resumed, BookingHooksOf(*this));
    TakeLesson();
    AfterBooking(result, silent);
}

void frmAbfrage::BookDeleted() { ToDo(-1, true, false); }

void frmAbfrage::AfterBooking(const BookingResult& result, bool silent) {
    if (result.breakStarted) return;
    EntryShown = false;
    const bool chart = picBox->isVisible();
    for (size_t i = 0; i < result.moves.size() && chart; ++i) {
        const BoxMove& m = result.moves[i];
        if (m.from != m.to)
            AnimateCardMove(Chart, Unit.Opts(), Sess.Opts, Unit.BoxCount[0], 0, picBox, m.from, m.to, 1, false);
    }
    DrawLessonBoxes(Chart, Unit, Sess.Opts, picBox, lblInfo[size_t(InfoRowPoints)], false);
    if (Unit.Opts().Int(Opt_TrainingType) != kTrainingSuper)
        ShowCountLabel(lblInfo[size_t(InfoRowPoints)], Unit.Opts().Long(Opt_UnitPoints));
    MarkJudgeButtons(true);
    const bool omit = Sess.Opts.Bool(Opt_SolveOmit);
    for (QPushButton* b : {cmdWrong, cmdRight, cmdLearned}) b->setEnabled(omit);
    if (WindowMode == 2 && Unit.Opts().Sng(Opt_SuperTime4) > 0 && !silent) {
        SuperFadeOut = true;
        if (Unit.Opts().Bool(Opt_SuperKeepQu)) PrintVoc(1, false);
        if (Unit.PartsRebuilt) PrintVoc(2, false);
    }
    ClearEntryDisplay();
    int box = result.fromBox;
    if (box > 0 && chart) MarkSysBox(Chart.Layout, box, false, picBox);
    if (WindowMode != 2 && !Ending) AskNextVoc();
}

void frmAbfrage::ClearEntryDisplay() {
    const std::vector<int> fields = WindowMode == 2 ? std::vector<int>{0, 1, 3, 4} : std::vector<int>{1, 3, 4};
    for (int i : fields) {
        picText[size_t(i)]->Cls();
        if (QScrollBar* bar = vsbText[size_t(i)]) {
            ++EventGuard;
            bar->setValue(0);
            bar->hide();
            --EventGuard;
        }
    }
    update();
    Lesson.EntryJudgement = 0;
    Lesson.Fate.clear();
    SetTag(lblInfo[size_t(InfoRowRating)], QString());
    if (!AnswerBoxAtHome()) rtfInput->hide();
    rtfInput->setText(QString());
    rtfInput->update();
    LastCheckedText.clear();
    MarkedRtf.clear();
    UnmarkedRtf.clear();
    for (QWidget* w :
         {static_cast<QWidget*>(picAvi), static_cast<QWidget*>(imgBitmap), static_cast<QWidget*>(rtfDisplay)})
        w->hide();
    ClearMedShow();
    ShowRating = false;
    ShowPercent();
}

void frmAbfrage::EnableJudgeButtons() {
    for (QPushButton* b : {cmdWrong, cmdRight, cmdLearned}) b->setEnabled(true);
    if (WindowMode != 2) PauseLearnClock(Unit.Clock);
}

void frmAbfrage::MarkJudgeButtons(bool clearOnly) {
    try {
        if (isHidden()) return;
        int16_t suggest = 0;
        if (!clearOnly) {
            if (!SolutionShown) {
                SetFocusSafe(rtfInput);
            } else {
                bool focusText = false;
                const bool ratingRight = GetTag(lblInfo[size_t(InfoRowRating)]) == QLatin1String("Right");
                suggest = SuggestJudgement(true, Unit.FocusGap != 0, WindowMode == -1, ratingRight,
                                           Lesson.EntryJudgement, focusText);
                if (focusText) SetInputFocus(true);
            }
        }
        const int32_t face = MapSysColor(kSysButtonFace, false);
        const int32_t marked = SchemeColors()[clrGapCurrent];
        auto paint = [](QPushButton* b, int32_t colour) {
            if (GetColorProp(b, ColorProp::BackColor) != colour) SetColorProp(b, ColorProp::BackColor, colour);
        };
        paint(cmdRight, suggest == 1 ? marked : face);
        paint(cmdWrong, suggest == -1 ? marked : face);
    } catch (...) {
        // The highlight is a hint only.
    }
}
