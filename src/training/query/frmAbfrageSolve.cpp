// The solution buttons of the query window: "Lösung" checks the typed answer of
// the focused gap and uncovers one gap at a time, then the next example sentence
// or learning aid, and finally books the entry; the second button uncovers every
// open gap; "Tipp" and "Tipps" reveal the next character or word of the answer.
#include "training/query/frmAbfrage.h"

#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/text/MarkupUtils.h"
#include "core/window/ErrorReport.h"
#include "media/Sound.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RtfBuffer.h"
#include "render/RtfToMarkup.h"
#include "render/RtfWriter.h"
#include "render/RunRec.h"
#include "render/composer/SpellCheck.h"
#include "training/query/QueryHints.h"
#include "training/query/QueryLessonOptions.h"
#include "training/query/QueryOptions.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "training/services/PartMedia.h"
#include "training/services/TextBoxServices.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/OpenVocFile.h"

#include <QPushButton>

namespace {

bool ExamMode(const Lesson& lesson) { return lesson.Opts().Int(Opt_UnitMode) == 1; }

int32_t FirstGap(const GapTable& gaps) { return gaps.Base + 1; }
int32_t LastGap(const GapTable& gaps) {
    return std::min<int32_t>(gaps.Base + gaps.Count, int32_t(gaps.Recs.size()) - 1);
}

// The first active gap that is not finished, walking forward from start (itself
// first) and wrapping round from the last gap to the first; 0 when none.
int32_t NextOpenGap(const GapTable& gaps, int32_t start) {
    const int32_t first = FirstGap(gaps), last = LastGap(gaps);
    if (last < first) return 0;
    if (start < first || start > last) start = first;
    const int32_t count = last - first + 1;
    for (int32_t k = 0; k < count; ++k) {
        const GapRec& g = gaps.Recs[size_t(first + (start - first + k) % count)];
        if (GapKind(g) > 0 && !GapFinished(g)) return first + (start - first + k) % count;
    }
    return 0;
}

// Per side the place of the first learning aid still hidden in the side's
// composed text (1000000: none), as the first hidden sentence is kept.
int32_t FirstHiddenInfo(const EntryWork& work, int side) {
    const auto& runs = work.Runs[size_t(side)];
    for (int32_t r = 1; r <= work.RunCount[size_t(side)] && r < int32_t(runs.size()); ++r)
        if (runs[size_t(r)].kind == 4) return r;
    return 1000000;
}

}  // namespace

// The markup of what stands in the answer box.
QString frmAbfrage::AnswerMarkup() {
    UnmarkAnswerBox();
    FinalSigmasOfAnswer();
    ReadRTF(AnswerBuf, rtfInput->TextRTF());
    return RtfBufToVocText(AnswerBuf, Styles, false);
}

void frmAbfrage::cmdSolve_Click() {
    try {
        if (ExamMode(Unit)) {
            if (Hooks.toDoExam) Hooks.toDoExam(Unit.Opts().Long(Opt_UnitLastPos) + 1, false);
            return;
        }
        if (!EntryShown || Ending) return;
        CountUnSolved();
        if (!SolutionShown) {
            EnableJudgeButtons();
        } else if (UnsolvedGaps == 0) {
            // Every gap is finished: the next sentence, the next aid, or the booking.
            const bool sent0 = cmdAddSent[0]->isEnabled(), sent1 = cmdAddSent[1]->isEnabled();
            const bool info0 = cmdAddInfo[0]->isEnabled(), info1 = cmdAddInfo[1]->isEnabled();
            if (Sess.Opts.Bool(Opt_SolveShowsSent) && (sent0 || sent1)) {
                cmdAddSent_Click(!sent0 ? 1 : !sent1 ? 0 : FirstHiddenSent[2] < FirstHiddenSent[1] ? 1 : 0);
            } else if (Sess.Opts.Bool(Opt_SolveShowsInfo) && (info0 || info1)) {
                cmdAddInfo_Click(!info0 ? 1 : !info1 ? 0 : FirstHiddenInfo(Work, 2) < FirstHiddenInfo(Work, 1) ? 1 : 0);
            } else {
                if (Unit.FocusGap > 0) {
                    FillInFocus(0);
                    picText[0]->update();
                }
                ToDo(-1, false, false);
                return;
            }
        }

        // The typed answer of the focused gap.
        if (rtfInput->isVisible() && Unit.FocusGap > 0) {
            if (GapRec* g = GapAt(Gaps, Unit.FocusGap)) {
                const QString markup = AnswerMarkup();
                SpellCheck(Styles, File.Opts(), Sess.Opts, Gaps, Work.Choices, AnswerBuf.Text, AnswerBuf.StyleStr,
                           AnswerBuf.CharsetStr, Unit.FocusGap, GapSide(*g));
                if (markup != GapTypedText(*g)) {
                    GapTypedText(*g) = markup;
                    if (!AnswerBoxAtHome()) CalcPart(1, true, -1, true);
                }
            }
        }

        if (Unit.PartsRebuilt) {
            // A translation: the answer field is the entry's one gap.
            if (!SolutionShown) {
                const int32_t gap = FirstGap(Gaps);
                if (GapRec* g = GapAt(Gaps, gap)) GapFinished(*g) = true;
                if (WindowMode != -1) FillInFate(Styles, File.Opts(), Sess.Opts, Gaps, Work.Choices, gap, false);
                CountUnSolved();
                if (WindowMode == 2 && !Unit.Opts().Bool(Opt_SuperKeepQu)) {
                    // The question fades out once; the solution after it fades in.
                    SuperFadeOut = true;
                    PrintVoc(1, false);
                    SuperFadeOut = false;
                }
                SolutionShown = true;
                CalcPart(2, true, 0, false);
                AutoPlayMed(File, Unit, Sess.Opts, Sess.User.MediaPath, Work, 2, 2, 2);
                FillInFocus(gap);
            }
        } else if (Gaps.Count > 0 && UnsolvedGaps > 0) {
            const int32_t gap = NextOpenGap(Gaps, Unit.FocusGap);
            if (gap > 0) {
                GapFinished(Gaps.Recs[size_t(gap)]) = true;
                SolutionShown = true;
                if (WindowMode == -1) {
                    GapTypedText(Gaps.Recs[size_t(gap)]) = GapSolutionText(Gaps.Recs[size_t(gap)]);
                    CalcPart(1, true, -1, true);
                } else if (WindowMode == 5) {
                    FillInFate(Styles, File.Opts(), Sess.Opts, Gaps, Work.Choices, gap, false);
                    Unit.FocusGap = 0;
                    CalcPart(1, true, -1, true);
                    CalcPart(2, true, -1, true);
                } else {
                    FillInFate(Styles, File.Opts(), Sess.Opts, Gaps, Work.Choices, gap, false);
                    CalcPart(2, true, -1, true);
                }
                CountUnSolved();
                if (WindowMode == 5) {
                    if (UnsolvedGaps == 0 && UnjudgedGaps == 0) CalcTMFate(true);
                    FillInFocus(NextOpenGap(Gaps, gap));
                } else {
                    FillInFocus(gap);
                }
                if (WindowMode == -1) CalcPart(1, true, -1, true);
            }
        }
        SetSolveCaption();
        MarkJudgeButtons(false);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.cmdSolve_Click"), QString());
    }
}

void frmAbfrage::cmdSolve2_Click() {
    try {
        if (ExamMode(Unit)) {
            if (Hooks.toDoExam) Hooks.toDoExam(Unit.Opts().Long(Opt_UnitCount), false);
            return;
        }
        if (!EntryShown || Ending) return;
        if (Unit.PartsRebuilt) cmdSolve_Click();
        if (!EntryShown || Ending) return;
        CountUnSolved();
        if (!SolutionShown) {
            EnableJudgeButtons();
        } else if (UnsolvedGaps == 0 && UnjudgedGaps == 0) {
            CalcTMFate(true);
            MarkJudgeButtons(false);
        }
        if (!Unit.PartsRebuilt && Gaps.Count > 0 && UnsolvedGaps > 0) {
            int32_t firstActive = 0;
            const bool writeSolution = WindowMode == -1 || WindowMode == 2;
            for (int32_t i = FirstGap(Gaps); i <= LastGap(Gaps); ++i) {
                GapRec& g = Gaps.Recs[size_t(i)];
                if (GapKind(g) <= 0) continue;
                if (firstActive == 0) firstActive = i;
                if (GapFinished(g)) continue;
                GapFinished(g) = true;
                if (writeSolution) GapTypedText(g) = GapSolutionText(g);
                else FillInFate(Styles, File.Opts(), Sess.Opts, Gaps, Work.Choices, i, false);
            }
            SolutionShown = true;
            CalcPart(writeSolution ? 1 : 2, true, -1, true);
            CountUnSolved();
            if (Sess.Opts.Bool(Opt_SplitFate)) {
                FillInFocus(firstActive);
            } else {
                FillInFocus(0);
                CalcTMFate(true);
            }
            MarkJudgeButtons(false);
        }
        SetSolveCaption();
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.cmdSolve2_Click"), QString());
    }
}

void frmAbfrage::SolveChar(bool wholeWord) {
    GapRec* g = GapAt(Gaps, Unit.FocusGap);
    if (rtfInput->isHidden() || !g || !EntryShown) {
        Sound(1);
        return;
    }
    // The blank that stands for an empty box is no part of the answer.
    UnmarkAnswerBox();
    ReadRTF(AnswerBuf, rtfInput->TextRTF());
    const QString answer = RtfBufToVocText(AnswerBuf, Styles, true);
    const HintResult hint = RevealHint(answer, GapSolutionText(*g), GetColStyleTag(GapSide(*g)), wholeWord);
    if (!hint.revealed) Sound(1);
    VocTextToRtf(RemoveRedundantSty(hint.answer), nullptr, rtfInput, -1, GapSizeStep(*g), true, GapSide(*g), 0, false,
                 Styles);
    rtfInput->setSelStart(std::max(hint.caret, 0));
    rtfInput->setSelLength(0);
}
