// Kept answers of an exam task: what was typed and chosen, the gaps' results and
// the state of the display, kept when the learner leaves the task and shown again
// on the return.
#include "training/query/frmAbfrage.h"

#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RtfBuffer.h"
#include "render/RtfToMarkup.h"
#include "render/composer/ChoicePieces.h"
#include "render/draw/DrawVocText.h"
#include "render/layout/LayoutModel.h"
#include "training/query/KeptAnswers.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "training/services/TextBoxServices.h"
#include "vocdb/OpenVocFile.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {
// The bar's position as a share of 32000; 0 when the bar is hidden or has no range.
int32_t KeptScroll(const QScrollBar* bar) {
    if (!bar || !bar->isVisible() || bar->maximum() <= 0) return 0;
    return std::clamp<int32_t>(int32_t(std::nearbyint(double(bar->value()) / bar->maximum() * 32000)), 0, 32000);
}
}  // namespace

void frmAbfrage::PreserveData() {
    try {
        KeptShare share;
        if (Gaps.Count > 0) {
            if (rtfInput->isVisible() && Unit.FocusGap > 0) {
                if (GapRec* g = GapAt(Gaps, Unit.FocusGap)) {
                    ReadRTF(AnswerBuf, rtfInput->TextRTF());
                    GapTypedText(*g) = RtfBufToVocText(AnswerBuf, Styles, false);
                }
            }
            share = GradeKeptGaps(Styles, File.Opts(), Sess.Opts, Gaps, Work.Choices, Gaps.Base, Gaps.Count);
            for (int32_t i = Gaps.Base + 1; i <= Gaps.Base + Gaps.Count; ++i)
                if (GapRec* g = GapAt(Gaps, i))
                    GapKeptText(*g) = MakeKeptText(Work.Choices, *g, i == Gaps.Base + 1, Unit.PartsRebuilt,
                                                   Unit.TextBoxes[1].PartMask, Unit.TextBoxes[2].PartMask);
        }
        Unit.CurEntry.Box = share.box;
        Unit.CurEntry.ErrSum = share.errSum;
        Unit.CurEntry.GapStart = Gaps.Base;
        Unit.CurEntry.GapCount = int16_t(Gaps.Count);
        Unit.CurEntry.FocusGap = int16_t(Unit.FocusGap);
        Unit.CurEntry.AskCount += 1;
        Unit.CurEntry.ScrollPos = {0, KeptScroll(vsbText[0]), KeptScroll(vsbText[1]), 0};
        Unit.CurEntry.ShowSent[1] = Unit.TextBoxes[1].ShowSent;
        Unit.CurEntry.ShowSent[2] = Unit.TextBoxes[2].ShowSent;
        if (!SolutionShown) Unit.CurEntry.ScrollPos[2] = -1;
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.PreserveData"), QString());
    }
}

void frmAbfrage::RestoreData() {
    try {
        Gaps.Base = Unit.CurEntry.GapStart;
        Gaps.Count = Unit.CurEntry.GapCount;
        Work.Choices.TextPieceCount = 0;
        Work.Choices.AnswerItemCount = 0;
        for (int32_t i = Gaps.Base + 1; i <= Gaps.Base + Gaps.Count; ++i)
            if (const GapRec* g = GapAt(Gaps, i))
                ReadKeptText(Styles, Work.Choices, *g, i == Gaps.Base + 1, Unit.PartsRebuilt,
                             Unit.TextBoxes[1].PartMask, Unit.TextBoxes[2].PartMask);
        const bool test = Unit.Opts().Bool(Opt_UnitIsTest);
        SolutionShown = !test;
        Unit.TextBoxes[1].ShowSent = Unit.CurEntry.ShowSent[1];
        Unit.TextBoxes[2].ShowSent = Unit.CurEntry.ShowSent[2];

        // During the test the solution side stays uncomposed.
        const bool answerSide = !(test && Unit.Opts().Int(Opt_UnitMode) == 1);
        CallPPP(1, 1, 1, 1, false);
        if (answerSide) CallPPP(2, 2, 2, 2, false);
        EqualizeScale();
        float spacing = 1;
        for (int16_t field : {int16_t(1), int16_t(2)}) {
            if (field == 2 && !answerSide) break;
            const int16_t pic = PicOfField(field);
            LayoutVocText(Styles, File.Opts(), Sess.Opts, Work, Gaps, field, UsableWidth(pic), UsableHeight(pic),
                          AlignHor[size_t(field)], AlignVer[size_t(field)], LayoutStepStart, LayoutStepMin,
                          LayoutStepMax, false, spacing, !Unit.PartsRebuilt);
        }
        ++EventGuard;
        SetTextScroll(Work, 1, vsbText[0], float(std::clamp(Unit.CurEntry.ScrollPos[1], 0, 32000)) / 32000.0f);
        --EventGuard;
        PrintVoc(1, true);
        if (SolutionShown) {
            ++EventGuard;
            SetTextScroll(Work, 2, vsbText[1], float(std::clamp(Unit.CurEntry.ScrollPos[2], 0, 32000)) / 32000.0f);
            --EventGuard;
            PrintVoc(2, true);
        }
        if (Hooks.countUnSolved) Hooks.countUnSolved();
        if (Unit.CurEntry.FocusGap <= 0) {
            SetFocusSafe(picText[0]);
        } else {
            FillInFocus(Unit.CurEntry.FocusGap);
            if (rtfInput->isVisible()) SetFocusSafe(rtfInput);
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.RestoreData"), QString());
    }
}
