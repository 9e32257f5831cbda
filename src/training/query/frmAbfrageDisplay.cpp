// Composing, drawing and focusing the texts of the entry on display.
#include "training/query/frmAbfrage.h"

#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/text/NumberRules.h"
#include "core/text/Units.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorProps.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "core/window/WindowPlacement.h"
#include "lesson/InfoPanel.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/richtext/MirroredAlignment.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RtfBuffer.h"
#include "render/RtfToMarkup.h"
#include "render/RtfWriter.h"
#include "render/composer/Composer.h"
#include "render/draw/DrawTarget.h"
#include "render/draw/DrawVocText.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryParser.h"
#include "training/query/QueryOptions.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "training/services/PartMedia.h"
#include "training/services/TextBoxServices.h"
#include "vocdb/OpenVocFile.h"

#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include <array>
#include <cmath>

namespace {

// The template of one side: words and sentences by their masks, three sections of
// learning aids, the media symbols (phonetics when the lesson shows them), the
// trailer and the flags.
QString SideTemplate(const OptTable& lessonOpts, const QString& words, const QString& sentences, bool forms,
                     bool dictation, int16_t side) {
    QString t = QStringLiteral("0<a><b><c><p>01<a><=><b><=><c><e><wrd>Mx") + words +
                QStringLiteral("<p>01<a><=><b><=><c><e><phr>Mx") + sentences;
    for (int i = 0; i < 3; ++i) t += QStringLiteral("<+><a> (<b><c>)<p>01<a><=><b><=><c><e><inf>Mx");
    t += QStringLiteral("<+><a><b><c><p>01<a><c><e><pic><p>01<a><c><e><vid><p>01<a><c><e><txt>");
    if (lessonOpts.Bool(Opt_UnitShowPho)) t += QStringLiteral("<p>01<a><c><e><pho>");
    t += QStringLiteral("<p>01<a><c><e><aud>");
    if (!forms && !dictation) t += QStringLiteral("<+>0103<a><b>");
    else t += side == 1 ? QStringLiteral("<+>1113<a><b>") : QStringLiteral("<+>1123<a><b>");
    return t + QStringLiteral("<+>100110");
}

// The typed text as the answer box shows it: a style tag followed by one blank
// shows as the empty box in that style, one blank as the empty box.
QString BoxText(QString t) {
    if (t.startsWith(QStringLiteral("<sty"))) {
        const qsizetype close = t.indexOf(QLatin1Char('>'));
        if (close >= 0 && t.mid(close + 1) == QLatin1String(" ")) t.truncate(close + 1);
    }
    if (t == QLatin1String(" ")) t.clear();
    return t;
}

}  // namespace

void frmAbfrage::CallPPP(int32_t slot, int32_t textSlot, int16_t field, int16_t side, bool first) {
    try {
        if (slot < 0 || slot >= kTextBoxSlots) return;
        TextBoxRec& box = Unit.TextBoxes[size_t(slot)];
        const QString words = box.WordMask;
        QString sentences = box.SentMask;
        const size_t sideIndex = field == 1 ? 1 : 2;
        FirstHiddenSent[sideIndex] = 1000000;

        const int16_t dispSent = Sess.Opts.Int(Opt_DispSentAbf);
        int16_t hiddenSentences = 0;
        if (box.PartKind == 1 && box.ShowSent >= 0) {
            for (qsizetype i = box.ShowSent; i < sentences.size(); ++i) {
                if (sentences[i] == QLatin1Char('0')) continue;
                if (hiddenSentences == 0) FirstHiddenSent[sideIndex] = int32_t(i) + 1;
                ++hiddenSentences;
                if (dispSent == 2) sentences[i] = QLatin1Char('4');
            }
            if (dispSent == 1) sentences.truncate(box.ShowSent);
        }
        if (side == 1) {
            cmdAddSent[0]->setEnabled(hiddenSentences > 0);
            cmdAddSent[2]->setEnabled(hiddenSentences > 1);
        } else {
            cmdAddSent[1]->setEnabled(hiddenSentences > 0 && SolutionShown);
            cmdAddSent[3]->setEnabled(hiddenSentences > 1 && SolutionShown);
        }

        const bool forms = box.IsForms != 0;
        const bool dictation = WindowMode == 5;
        const QString tpl = SideTemplate(Unit.Opts(), words, sentences, forms, dictation, side);
        // In dictation the learner writes what is heard: each asked line of a
        // translation entry becomes a gap of its own, hidden until solved, typed
        // where it stands and carrying the line's sound, as forms gaps do.
        // The solution field shows the dictated lines as plain text.
        // Composed again later (a resize, a focus move), the question field keeps
        // the gap table built first, in dictation too, so its lines stay hidden.
        const bool gaps = forms || dictation;
        const int16_t gapMode = !gaps ? 0 : (side == 1 && first ? 1 : (forms || side == 1 ? 2 : 0));
        ComposeVocText(Styles, File.Opts(), Unit.Opts(), Sess.Opts, Work, Parsed, Gaps, textSlot, tpl, gapMode,
                       box.Side, hiddenSentences, int16_t(forms ? 1 : 0));

        if (!gaps && side == 2 && first) {
            Unit.TextBoxes[1].PartMask = MakePartMask(Unit, Parsed, 1, 1);
            Unit.TextBoxes[2].PartMask = MakePartMask(Unit, Parsed, 2, 2);
            MakeAnswerParts(Unit, Parsed, Gaps, Work.Choices, Work.Boxes, 2, 2, Styles);
        }

        int32_t hiddenAids = 0;
        const auto& runs = Work.Runs[size_t(textSlot)];
        for (int32_t r = 1; r <= Work.RunCount[size_t(textSlot)] && r < int32_t(runs.size()); ++r)
            if (runs[size_t(r)].kind == 4) ++hiddenAids;
        if (side == 1) {
            cmdAddInfo[0]->setEnabled(hiddenAids > 0);
            cmdAddInfo[2]->setEnabled(hiddenAids > 1);
        } else {
            cmdAddInfo[1]->setEnabled(hiddenAids > 0 && SolutionShown);
            cmdAddInfo[3]->setEnabled(hiddenAids > 1 && SolutionShown);
        }
        const int16_t type = Unit.Opts().Int(Opt_TrainingType);
        if (type == kTrainingQuery || type == kTrainingDictation) SetTrainButtons(this, Sess.Opts, AidVisible, 2, true);
        if (side == 1 && first) {
            Unit.FocusGap = 0;
            RememberedGap = 0;
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.CallPPP"), QString());
    }
}

void frmAbfrage::PrintVoc(int16_t field, bool noFade) {
    try {
        const int16_t pic = int16_t(ClampInt(int16_t(field - 1), 0, 3));
        PictureBox* box = picText[size_t(pic)];
        if (!box) return;
        float fade = 0;
        if (WindowMode == 2) {
            fade = Unit.Opts().Sng(Opt_SuperTime4);
            if (SuperFadeOut) {
                fade = -fade;
                if (Unit.Opts().Bool(Opt_SuperKeepQu) && Unit.PartsRebuilt) fade /= 2;
            }
        }
        if (noFade) fade = 0;
        Work.CurGap = Unit.FocusGap;
        DrawTarget target(*box);
        DrawVocArgs a;
        a.side = field;
        a.slot = field;
        a.target = &target;
        a.scrollBar = vsbText[size_t(pic)];
        a.originX = BoxMarginX[size_t(pic)];
        a.originY = BoxMarginY[size_t(pic)];
        a.limit = UsableHeight(pic);
        a.solutionShown = Unit.PartsRebuilt;
        a.statusText1 = Unit.TextBoxes[1].PartMask;
        a.statusText2 = Unit.TextBoxes[2].PartMask;
        a.answerBoxVisible = drawAnswerBoxAs_ >= 0 ? drawAnswerBoxAs_ == 1 : rtfInput->isVisible();
        if (pic == 0) ++questionDraws_;
        a.markParts = WindowMode == -2 || WindowMode == 5;
        a.clearFirst = true;
        a.refreshAfter = true;
        DrawVocText(Unit.Opts(), Sess.Opts, Work, Gaps, a, fade);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.PrintVoc"), QString());
    }
}

void frmAbfrage::FillInFocus(int32_t gap) {
    try {
        // Keep what was typed into the gap that loses the focus.
        if (Unit.FocusGap > 0 && rtfInput->isVisible()) {
            if (GapRec* g = GapAt(Gaps, Unit.FocusGap)) {
                // A box showing its error marks is read as it stands.
                if (MarkedRtf.isEmpty()) FinalSigmasOfAnswer();
                ReadRTF(AnswerBuf, rtfInput->TextRTF());
                const QString typed = RtfBufToVocText(AnswerBuf, Styles, false);
                if (typed != GapTypedText(*g)) {
                    GapTypedText(*g) = typed;
                    CalcPart(1, false, -1, true);
                }
            }
        }
        for (int16_t field : {int16_t(1), int16_t(2), int16_t(4)}) {
            const size_t j = size_t(field);
            QScrollBar* bar = vsbText[size_t(PicOfField(field))];
            ScrollOffset[j] = -1;
            ScrollNeeded[j] = false;
            ScrollStart[j] = bar ? bar->value() : 0;
            ScrollMax[j] = bar ? bar->maximum() : 0;
            ScrollTarget[j] = ScrollStart[j];
        }
        bool inputShown = false;
        const int32_t previousGap = Unit.FocusGap;
        Unit.FocusGap = 0;
        GapRec* g = GapAt(Gaps, gap);
        const int16_t kind = g ? GapKind(*g) : 0;
        const bool choiceGap = gap > 0 && (kind == 2 || kind == 3);
        // While an alternative is dragged the multiple-choice field keeps its list and mark.
        const bool dragging = picDrag && picDrag->isVisible();
        if (!dragging) {
            Work.CurChoice = 0;
            if (!choiceGap && picText[3]->isVisible()) picText[3]->Cls();
        }

        if (gap == 0 || !g) {
            if (!AnswerBoxAtHome()) rtfInput->hide();
            else inputShown = rtfInput->isVisible();
        } else if (kind == 4) {
            if (!AnswerBoxAtHome()) {
                rtfInput->hide();
                MoveTwips(rtfInput, HomeLeft, HomeTop, HomeWidth, HomeHeight);
                SetAnswerBoxColor();
            }
            inputShown = true;
            Unit.FocusGap = int16_t(gap);
            RememberedGap = gap;
        } else {
            rtfInput->hide();
            CalcTextExtents(1, gap);
            if (SolutionShown) CalcTextExtents(2, gap);
            if (kind == 1) {
                PictureBox* f = picText[0];
                const int32_t innerW = PixToTwipsX(int32_t(f->ScaleWidth()));
                const int32_t innerH = PixToTwipsY(int32_t(f->ScaleHeight()));
                const int32_t left =
                    TwipsLeft(f) + PixToTwipsX(BoxMarginX[0] + GapLineStart[1]) + CLng((TwipsWidth(f) - innerW) / 2.0);
                const int32_t top = TwipsTop(f) + PixToTwipsY(RangeTop[1][0] - ScrollOffset[1] + BoxMarginY[0]) +
                                    CLng((TwipsHeight(f) - innerH) / 2.0);
                MoveTwips(rtfInput, left, top, PixToTwipsX(std::max(GapLineLength[1] - 1, 4)),
                          PixToTwipsY(std::max(RangeBottom[1][0] - RangeTop[1][0] - 1, 4)));
                SetColorProp(rtfInput, ColorProp::BackColor, SchemeColors()[clrGapCurrent]);
                inputShown = true;
                Unit.FocusGap = int16_t(gap);
                RememberedGap = gap;
            } else if (kind == 2 || kind == 3) {
                Unit.FocusGap = int16_t(gap);
                RememberedGap = gap;
                PrintVoc(1, true);
                if (SolutionShown) PrintVoc(2, true);
                if (Hooks.showChoice && !dragging) {
                    Hooks.showChoice(gap);
                    picText[3]->show();
                    Work.CurChoice = GapChosenItem(*g);
                    if (vsbText[3]->maximum() != ScrollMax[4]) ScrollStart[4] = 0;
                }
                if (Work.CurChoice >= 1 && !dragging) CalcTextExtents(4, gap);
            }
        }

        // Smooth scroll to the targets; it runs to its end without yielding.
        const double start = SecondsOfDay();
        const float duration = Sess.Opts.Sng(Opt_SlowScrollTime);
        const bool anyScroll = ScrollNeeded[1] || ScrollNeeded[2] || ScrollNeeded[4];
        for (;;) {
            const double now = SecondsOfDay();
            double f = 1;
            if (duration > 0 && now >= start && start + duration > now && anyScroll)
                f = ClampSng(float((now - start) / duration), 0, 1);
            f = 0.5 - std::cos(f * 3.141592653589) / 2;
            if (f > 0.999) f = 1;
            for (int16_t field : {int16_t(1), int16_t(2), int16_t(4)}) {
                if (field == 2 && !(SolutionShown && picText[1]->isVisible())) continue;
                if (field == 4 && (!choiceGap || dragging)) continue;
                QScrollBar* bar = vsbText[size_t(PicOfField(field))];
                const size_t j = size_t(field);
                const int32_t value = ClampLong(CLng(ScrollStart[j] + f * (ScrollTarget[j] - ScrollStart[j])),
                                                bar->minimum(), bar->maximum());
                if (value == bar->value()) continue;
                ++EventGuard;
                bar->setValue(value);
                --EventGuard;
                PrintVoc(field, false);
            }
            if (f >= 1) break;
        }

        if (inputShown && WindowMode != -1) {
            g = GapAt(Gaps, gap);
            const QString t = g ? BoxText(GapTypedText(*g)) : QString();
            const int16_t side = g ? GapSide(*g) : int16_t(1);
            // An answer in a right-to-left language stands at the box's right edge.
            SetMirroredAlignment(rtfInput, File.Opts().Bool(side == 2 ? Opt_AlignMirror2 : Opt_AlignMirror1));
            VocTextToRtf(t, nullptr, rtfInput, 0, g ? GapSizeStep(*g) : int16_t(0), true, side, 0, false, Styles);
            if (g && GapFinished(*g)) {
                if (Hooks.showSpellCheck) Hooks.showSpellCheck(gap);
            } else if (Hooks.showPercent) {
                Hooks.showPercent(false, -1, -1);
            }
            if (WindowMode != 2) {
                rtfInput->show();
                rtfInput->setEnabled(true);
                rtfInput->raise();
                SetFocusSafe(rtfInput);
            }
            // A box over a gap of the question gets the question drawn around it.
            // Superlearning never shows the box: a redraw there would undo the
            // question's fading out.
            if (!rtfInput->isHidden() && !AnswerBoxAtHome()) PrintVoc(1, true);
        } else {
            const GapRec* focused = GapAt(Gaps, Unit.FocusGap);
            if (focused && GapFinished(*focused) && Hooks.showPercent) {
                const bool judged = WindowMode == -1 ? GapResult(*focused) != 0 : true;
                Hooks.showPercent(judged, focused->result, GapResult(*focused));
            }
            SetFocusSafe(picText[0]);
        }
        // The style menu and the palette serve typing only.
        const bool typing = inputShown && WindowMode != 2 && WindowMode != -1;
        mnuSelStyle->menuAction()->setVisible(typing);
        picSpecialChar->setVisible(typing && !GetTag(picSpecialChar).isEmpty());

        if (WindowMode == 5 && !SolutionShown && Unit.FocusGap != previousGap) {
            if (const GapRec* focused = GapAt(Gaps, Unit.FocusGap); focused && GapMedPart(*focused) >= 1)
                PlayMedByOpt(File, Unit.Opts(), Sess.Opts, Sess.User.MediaPath, Work, 1, 1, -1, GapMedPart(*focused),
                             Unit.TextBoxes[1].Side);
        }
        Work.CurGap = Unit.FocusGap;
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.FillInFocus"), QString());
    }
}
