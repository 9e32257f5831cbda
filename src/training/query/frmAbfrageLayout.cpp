// Placement of the query window's controls, the common text size of question and
// solution, the layout and scroll position of a text field and the extents that
// keep the focused gap in view.
#include "training/query/frmAbfrage.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Units.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorProps.h"
#include "core/window/ColorScheme.h"
#include "core/window/ErrorReport.h"
#include "core/window/InputKeys.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "core/window/frmTest.h"
#include "lesson/InfoPanel.h"
#include "lesson/SysChart.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/fonts/LineRoom.h"
#include "platform/fonts/TextDraw.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RtfBuffer.h"
#include "render/RtfToMarkup.h"
#include "render/draw/DrawVocText.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/Styles.h"
#include "training/query/QueryLayout.h"
#include "training/query/QueryOptions.h"
#include "training/query/SpecialPalette.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "training/services/ProgressGrid.h"
#include "training/services/TextBoxServices.h"
#include "training/services/TrainCaption.h"
#include "vocdb/OpenVocFile.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {
int32_t Round(double v) { return int32_t(std::nearbyint(v)); }

// Height of one blank in the tallest style that is not hidden, or of the ink of its
// letters where that is taller, in pixels, 8..160.
int32_t AnswerLineHeight(StyleTable& styles) {
    float big = 14;
    float base = styles.Styles.size() > 1 ? styles.Styles[1].Size : 10;
    const int16_t shift = int16_t(GetFontSizeIndex(big) - GetFontSizeIndex(base));
    double tallest = 0;
    for (int32_t s = 1; s <= styles.Count && s < int32_t(styles.Styles.size()); ++s) {
        const StyleRec& style = styles.Styles[size_t(s)];
        if (style.Hidden) continue;
        FontSpec font;
        font.Name = style.FontName;
        font.Charset = 0;
        font.Size = GetStyleFontSize(styles, s, shift, true);
        font.Bold = style.Bold;
        font.Italic = style.Italic;
        font.Underline = style.Underline;
        font.Strike = style.StrikeThrough;
        // The ink of the font's letters where it reaches beyond the declared height
        // (the tails and iota subscripts of the Greek glyph fonts).
        const LineRoom room = FontLineRoom(font, &frmTest::Default().picDummy->Image());
        tallest = std::max({tallest, TextHeight(font, TextDevice{&frmTest::Default().picDummy->Image(), 0}),
                            room.ascent + room.descent});
    }
    return ClampLong(Round(tallest), 8, 160);
}

// The room of 20 average characters in the answer box (pixels): the answer box
// must show a typed answer and its error marks, whatever else shares its row. The
// average is taken over the lower-case letters in the widest of the base style and
// the two languages' main styles at the answer size.
int32_t AnswerBoxMinWidth(StyleTable& styles, const OptTable& fileOpts) {
    static const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    float big = 14;
    float base = styles.Styles.size() > 1 ? styles.Styles[1].Size : 10;
    const int16_t shift = int16_t(GetFontSizeIndex(big) - GetFontSizeIndex(base));
    double widest = 0;
    for (int32_t s : {int32_t(1), int32_t(fileOpts.Int(Opt_MainSty0 + 1)), int32_t(fileOpts.Int(Opt_MainSty0 + 2))}) {
        if (s < 1 || s > styles.Count || s >= int32_t(styles.Styles.size())) continue;
        FontSpec font;
        font.Name = styles.Styles[size_t(s)].FontName;
        font.Size = GetStyleFontSize(styles, s, shift, true);
        font.Bold = styles.Styles[size_t(s)].Bold;
        widest = std::max(widest, TextWidth(font, kLetters, TextDevice{&frmTest::Default().picDummy->Image(), 0}));
    }
    return Round(20.0 * widest / double(kLetters.size()));
}

bool AnyTranslation(const Lesson& lesson, bool& anyForms) {
    bool translation = false;
    anyForms = false;
    const int32_t count = std::min<int32_t>(lesson.Opts().Long(Opt_UnitCount), int32_t(lesson.UnitList.size()) - 1);
    for (int32_t i = 1; i <= count; ++i) {
        if (lesson.UnitList[size_t(i)].IsForms == 0) translation = true;
        if (lesson.UnitList[size_t(i)].IsForms == 1) anyForms = true;
    }
    return translation;
}

// Frame and background of a text field by its style option.
void StyleField(PictureBox* box, int16_t style, int32_t colour) {
    box->SetBorderStyle(style & 1);
    box->SetBackColor((style & 2) ? colour : MapSysColor(kSysButtonFace, false));
}
}  // namespace

QWidget* frmAbfrage::Field(int16_t field) const {
    const int16_t pic = PicOfField(field);
    return pic >= 0 && pic < 5 ? picText[size_t(pic)] : nullptr;
}

int32_t frmAbfrage::UsableWidth(int16_t pic) const {
    if (pic < 0 || pic > 4 || !picText[size_t(pic)]) return 0;
    return std::max<int32_t>(
        Round(picText[size_t(pic)]->ScaleWidth() - 2 * BoxMarginX[size_t(std::min<int16_t>(pic, 3))]), 1);
}

int32_t frmAbfrage::UsableHeight(int16_t pic) const {
    if (pic < 0 || pic > 4 || !picText[size_t(pic)]) return 0;
    return std::max<int32_t>(
        Round(picText[size_t(pic)]->ScaleHeight() - 2 * BoxMarginY[size_t(std::min<int16_t>(pic, 3))]), 1);
}

void frmAbfrage::Positions() {
    const int32_t keptFocus = Unit.FocusGap, keptRemembered = RememberedGap;
    QueryAreas areas;
    bool anyTranslation = false, anyForms = false;
    try {
        anyTranslation = AnyTranslation(Unit, anyForms);
        QueryAreaInput in;
        in.windowMode = WindowMode;
        in.anyTranslation = anyTranslation;
        in.anyForms = anyForms;
        const PaletteSets sets = ShownPaletteSets();
        in.specialChars = !(sets.first + sets.second).isEmpty() && Sess.Opts.Bool(Opt_ShowSpecialChar);
        in.examTest = Unit.Opts().Bool(Opt_UnitIsTest) && Unit.Opts().Int(Opt_UnitMode) == 1;
        in.gapChoices = Unit.Opts().Int(Opt_GapPercCross) > 0 || Unit.Opts().Int(Opt_GapPercMC) > 0;
        areas = DecideAreas(in);

        const int32_t innerW = PixToTwipsX(width()), innerH = PixToTwipsY(height());
        const int32_t margin = Round((innerW + innerH) * 0.01);
        const int32_t gapX = PixToTwipsX(8), gapY = PixToTwipsY(8);
        HomeLeft = HomeTop = -1;
        // The answer box holds one line inside its frame and margins.
        const int32_t boxChrome =
            2 * rtfInput->frameWidth() + 2 * int32_t(std::ceil(rtfInput->document()->documentMargin()));
        const int32_t lineHeight = PixToTwipsY(AnswerLineHeight(Styles) + boxChrome);
        const int32_t inputHeight = std::max(lineHeight, TwipsHeight(picSpecialChar));

        const int16_t qa = EffectiveQA(Sess.Opts.Int(Opt_PosQA), WindowMode == 5, Sess.Opts.Bool(Opt_PosQADict));
        const int16_t posMC = Sess.Opts.Int(Opt_PosMC);
        const LeastArea least = LeastTextArea(areas, qa, posMC, inputHeight);

        int32_t L = 0, T = 0, W = 0, H = 0;
        PlaceInfoPanel(this, Sess.Opts, Sess.Opts.Int(Opt_PosControlAbf), innerW, innerH,
                       PixToTwipsX(Sess.Opts.Int(Opt_DeskSizeXAbf)), PixToTwipsY(Sess.Opts.Int(Opt_DeskSizeYAbf)),
                       margin, margin, margin, PixToTwipsY(1), margin, least.width, least.height,
                       Sess.Opts.Int(Opt_PosBoxAbf), Sess.Opts.Int(Opt_PosStatAbf), L, T, W, H);

        // The palette moves below the box when the box would keep less than its least room.
        const int32_t paletteNatural = areas.inputShown ? MeasureSpecialChars() : 0;
        const int32_t boxMin = PixToTwipsX(AnswerBoxMinWidth(Styles, File.Opts())) +
                               (Sess.Opts.Bool(Opt_AnswerLinesShow) ? TwipsWidth(lblAnswerLines) : 0);
        PaletteBelow = PaletteBelowBox(paletteNatural, W, boxMin, gapX, anyTranslation);
        const int32_t rowHeight =
            PaletteBelow ? lineHeight + PixToTwipsY(2) + TwipsHeight(picSpecialChar) : inputHeight;

        // Superlearning buttons over the places of their counterparts in the block.
        const bool super = WindowMode == 2;
        const std::pair<QPushButton*, QPushButton*> pairs[] = {{cmdSuperLearned, cmdLearned},
                                                               {cmdSuperWrong, cmdWrong},
                                                               {cmdSuperRight, cmdRight},
                                                               {cmdSuperPauseResume, cmdSolve}};
        for (const auto& [sb, b] : pairs) {
            MoveTwips(sb, TwipsLeft(f3dControls) + TwipsLeft(b), TwipsTop(f3dControls) + TwipsTop(b));
            sb->setVisible(super);
        }
        f3dControls->setVisible(!super);

        const int16_t posRTF = Sess.Opts.Int(Opt_PosRTF);
        int32_t paletteWidth = 0;
        if (areas.inputShown && (posRTF == 0 || posRTF == 1 || !areas.solutionShown || qa == 2 || qa == 3)) {
            const int32_t offset = posRTF == 0 ? 0 : H - rowHeight;
            DrawSpecialChars(L, T, W, paletteWidth, offset, lineHeight, anyTranslation, gapX);
            if (posRTF == 0) T += rowHeight + gapY;
            H -= rowHeight + gapY;
        }

        PanelRect area{L, T, W, H};
        if (areas.choiceShown) {
            const PanelRect mc = PlaceChoiceField(area, posMC, Sess.Opts.Int(Opt_MCSizeH), Sess.Opts.Int(Opt_MCSizeV));
            MoveTwips(picText[3], mc.Left, mc.Top, std::max(mc.Width, gapX), std::max(mc.Height, gapY));
            MoveTwips(picText[4], mc.Left, mc.Top, std::max(mc.Width, gapX), std::max(mc.Height, gapY));
        }

        // With the answer row between question and solution both fields give it room.
        const bool rowBetween = areas.solutionShown && posRTF == 2 && (qa == 0 || qa == 1) && areas.inputShown;
        PanelRect qaArea = area;
        if (rowBetween) qaArea.Height = std::max(area.Height - rowHeight - gapY, 0);
        QAFields fields = SplitQA(qaArea, qa, areas.solutionShown);
        if (rowBetween) {
            PanelRect& lower = fields.question.Top > fields.solution.Top ? fields.question : fields.solution;
            const PanelRect& upper = fields.question.Top > fields.solution.Top ? fields.solution : fields.question;
            const int32_t offset = SnapTwipsY(float(upper.Top + upper.Height + gapY - T), 0);
            lower.Top += rowHeight + gapY;
            DrawSpecialChars(L, T, W, paletteWidth, offset, lineHeight, anyTranslation, gapX);
        }
        MoveTwips(picText[0], fields.question.Left, fields.question.Top, fields.question.Width, fields.question.Height);
        if (areas.solutionShown)
            MoveTwips(picText[1], fields.solution.Left, fields.solution.Top, fields.solution.Width,
                      fields.solution.Height);

        const struct {
            int pic;
            int32_t style;
            int32_t colour;
        } looks[] = {{0, Opt_StyleQuestionAbf, Opt_ColQAAbf},
                     {1, Opt_StyleAnswerAbf, Opt_ColQACon},
                     {3, Opt_StyleMC, Opt_ColMC}};
        for (const auto& look : looks)
            StyleField(picText[size_t(look.pic)], Sess.Opts.Int(look.style), Sess.Opts.Long(look.colour));
        for (int i : {0, 1}) {
            BoxMarginX[size_t(i)] = FieldMargin(picText[size_t(i)]->ScaleWidth());
            BoxMarginY[size_t(i)] = FieldMargin(picText[size_t(i)]->ScaleHeight());
        }
        BoxMarginX[3] = BoxMarginY[3] = 0;
        for (int i : {0, 1, 3}) {
            QScrollBar* bar = vsbText[size_t(i)];
            QWidget* f = picText[size_t(i)];
            const int32_t barWidth = PixToTwipsX(bar->sizeHint().width());
            MoveTwips(bar, TwipsLeft(f) + TwipsWidth(f) - barWidth, TwipsTop(f), barWidth, TwipsHeight(f));
            bar->raise();
        }
        picBox->setVisible(Sess.Opts.Bool(Opt_ShowBox));
        SetAnswerBoxColor();
    } catch (const RunTimeError& e) {
        ReportError(2, e.number(), QStringLiteral("frmAbfrage.Positions"), QString());
    }
    try {
        if (!areas.inputShown) {
            rtfInput->hide();
            mnuSelStyle->menuAction()->setVisible(false);
            picSpecialChar->hide();
            lblAnswerLines->hide();
        }
        picText[1]->setVisible(areas.solutionShown);
        if (!areas.solutionShown) vsbText[1]->hide();
        picText[3]->setVisible(areas.choiceShown);
        if (!areas.choiceShown) vsbText[3]->hide();
        picText[4]->hide();
        f3dInfo->setVisible(Sess.Opts.Bool(Opt_ShowStat));

        SetModeCaptions(true);
        InitTrainButtons();
        if (EntryShown) ShowTrainCaption(File, Unit, Sess.Opts, Unit.CurEntry.VocNr);
        update();
        if (!EntryShown) return;
        CalcPart(1, true, -1, true);
        if (SolutionShown && areas.solutionShown) CalcPart(2, true, -1, true);
        Unit.FocusGap = int16_t(keptFocus);
        RememberedGap = keptRemembered;
        FillInFocus(Unit.FocusGap);
        const int16_t unitMode = Unit.Opts().Int(Opt_UnitMode);
        if (unitMode == 0) {
            DrawSysChart(Chart, Unit.UnitSys[0], 0, picBox, false);
            DrawLessonBoxes(Chart, Unit, Sess.Opts, picBox, lblInfo[size_t(InfoRowPoints)], false);
        } else if (unitMode == 1) {
            // The resized chart area is blank: the exam's grid is drawn whole again.
            DrawProgressGrid(Unit, picBox, Grid, Unit.Opts().Long(Opt_UnitCount), Unit.Opts().Long(Opt_UnitLastPos),
                             true);
        }
        picBox->Refresh();
    } catch (const RunTimeError& e) {
        ReportError(2, e.number(), QStringLiteral("frmAbfrage.Positions"), QString());
    }
}

void frmAbfrage::RestorePictures() {
    try {
        Positions();
        EqualizeScale();
        float spacing = 1;
        for (int16_t field : {int16_t(1), int16_t(2)}) {
            const int16_t pic = PicOfField(field);
            LayoutVocText(Styles, File.Opts(), Sess.Opts, Work, Gaps, field, UsableWidth(pic), UsableHeight(pic),
                          AlignHor[size_t(field)], AlignVer[size_t(field)], LayoutStepStart, LayoutStepMin,
                          LayoutStepMax, false, spacing, !Unit.PartsRebuilt);
        }
        if (WindowMode != 5 && EntryShown) {
            ++EventGuard;
            vsbText[0]->setValue(0);
            --EventGuard;
            PrintVoc(1, true);
            if (SolutionShown) {
                ++EventGuard;
                vsbText[1]->setValue(0);
                --EventGuard;
                PrintVoc(2, true);
            }
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.RestorePictures"), QString());
    }
}

void frmAbfrage::EqualizeScale() {
    LayoutStepMin = SizeStepMin;
    LayoutStepMax = SizeStepMax;
    LayoutStepStart = SizeStepStart;
    const int16_t mode = Sess.Opts.Int(Opt_EqualizeScale);
    if (mode == 0) return;
    float spacing = 1;
    const bool examTest = Unit.Opts().Bool(Opt_UnitIsTest) && Unit.Opts().Int(Opt_UnitMode) == 1;
    for (int16_t field : {int16_t(1), int16_t(2)}) {
        if (field == 2 && examTest) break;
        const int16_t pic = PicOfField(field);
        LayoutVocText(Styles, File.Opts(), Sess.Opts, Work, Gaps, field, UsableWidth(pic), UsableHeight(pic),
                      AlignHor[size_t(field)], AlignVer[size_t(field)], LayoutStepStart, LayoutStepMin, LayoutStepMax,
                      false, spacing, !Unit.PartsRebuilt);
        LayoutStepMax = std::min(LayoutStepMax, Work.LayoutStep);
        LayoutStepStart = std::min(LayoutStepStart, LayoutStepMax);
    }
    LayoutStepStart = LayoutStepMax;
    if (mode == 2) LayoutStepMin = LayoutStepStart;
}

void frmAbfrage::CalcPart(int16_t field, bool redraw, int16_t scrollMode, bool printFlag) {
    try {
        const int16_t pic = PicOfField(field);
        QScrollBar* bar = vsbText[size_t(pic)];
        float rel = 0;
        if (Work.SlotLayouts[size_t(field)].Overflow && scrollMode != 0 && bar->maximum() > 0)
            rel = float(bar->value()) / float(bar->maximum());
        CallPPP(field, field, field, field, false);
        float spacing = 1;
        LayoutVocText(Styles, File.Opts(), Sess.Opts, Work, Gaps, field, UsableWidth(pic), UsableHeight(pic),
                      AlignHor[size_t(field)], AlignVer[size_t(field)], LayoutStepStart, LayoutStepMin, LayoutStepMax,
                      false, spacing, !Unit.PartsRebuilt);
        if (scrollMode == -1) SetTextScroll(Work, field, bar, rel);
        else if (scrollMode == 1) SetTextScroll(Work, field, bar, 1);
        if (redraw) {
            PrintVoc(field, printFlag);
            if (Unit.FocusGap > 0) FillInFocus(Unit.FocusGap);
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.CalcPart"), QString());
    }
}

void frmAbfrage::CalcTextExtents(int16_t field, int32_t gap) {
    const size_t j = size_t(field);
    RangeTop[j].fill(-1);
    RangeBottom[j].fill(-1);
    GapLine[j] = GapLineStart[j] = GapLineLength[j] = 0;
    const SlotLayout& layout = Work.SlotLayouts[size_t(std::clamp<int16_t>(field, 0, kTextSlots - 1))];
    GapRanges ranges;
    if (field == 4) {
        for (const GapBoxRec& box : layout.GapBoxes) {
            ranges.top[2] = ranges.top[2] < 0 ? box.Top : std::min(ranges.top[2], box.Top);
            ranges.bottom[2] = std::max(ranges.bottom[2], box.Bottom);
            if (box.GapNo != Work.CurChoice) continue;
            if (ranges.top[1] < 0) {
                ranges.top[0] = box.Top;
                ranges.bottom[0] = box.Bottom;
            }
            ranges.top[1] = ranges.top[1] < 0 ? box.Top : std::min(ranges.top[1], box.Top);
            ranges.bottom[1] = std::max(ranges.bottom[1], box.Bottom);
        }
    } else if (const GapRec* g = GapAt(Gaps, gap); g && !layout.Bands.Empty()) {
        const int32_t first = g->SlotFirstGapBox[size_t(field)], last = g->SlotLastGapBox[size_t(field)];
        std::vector<GapStretch> stretches;
        for (int32_t b = first; b >= 1 && b <= last && b <= layout.GapBoxes.Count(); ++b) {
            const GapBoxRec& box = layout.GapBoxes[b];
            stretches.push_back({box.Left, box.Right, box.Top, box.Bottom});
            ranges.top[1] = ranges.top[1] < 0 ? box.Top : std::min(ranges.top[1], box.Top);
            ranges.bottom[1] = std::max(ranges.bottom[1], box.Bottom);
        }
        const int32_t widest = WidestStretch(stretches.data(), int32_t(stretches.size()));
        if (widest >= 0) {
            const GapStretch& s = stretches[size_t(widest)];
            GapLine[j] = first + widest;
            GapLineStart[j] = s.left;
            GapLineLength[j] = s.right - s.left + 1;
            ranges.top[0] = s.top;
            ranges.bottom[0] = s.bottom;
        }
        const int32_t line = g->SlotGapLine[size_t(field)];
        if (line >= 1 && line <= layout.Lines.Count()) {
            ranges.top[2] = layout.Lines[line].Top;
            ranges.bottom[2] = layout.Lines[line].Bottom;
        }
    }
    for (int k : {0, 1})
        if (ranges.top[size_t(k)] < 0) {
            ranges.top[size_t(k)] = ranges.top[2];
            ranges.bottom[size_t(k)] = ranges.bottom[2];
        }
    RangeTop[j] = ranges.top;
    RangeBottom[j] = ranges.bottom;
    const int16_t pic = PicOfField(field);
    QScrollBar* bar = vsbText[size_t(pic)];
    if (layout.Overflow && bar) {
        VisibleHeight[j] = UsableHeight(pic);
        ScrollOffset[j] = ScrollOffsetFor(ranges, layout.ScrollPos, VisibleHeight[j]);
        ScrollTarget[j] = ScrollTargetFor(ScrollOffset[j], layout.UsedHeight, layout.BoxHeight, bar->maximum());
        ScrollNeeded[j] = ScrollNeededFor(ScrollTarget[j], ScrollStart[j]);
        // A move of a few bar units is not worth a scroll: the field stays.
        if (!ScrollNeeded[j]) {
            ScrollTarget[j] = ScrollStart[j];
            ScrollOffset[j] = layout.ScrollPos;
        }
    } else {
        ScrollOffset[j] = 0;
        ScrollNeeded[j] = false;
    }
}

void frmAbfrage::vsbText_Change(int index) {
    if (Work.ScrollUpdating || EventGuard > 0) return;
    if (index == 0 && Unit.FocusGap > 0) {
        GapRec* g = GapAt(Gaps, Unit.FocusGap);
        if (g && rtfInput->isVisible()) {
            ReadRTF(AnswerBuf, rtfInput->TextRTF());
            const QString typed = RtfBufToVocText(AnswerBuf, Styles, false);
            if (typed != GapTypedText(*g)) {
                GapTypedText(*g) = typed;
                CalcPart(1, false, -1, true);
            }
        }
        Unit.FocusGap = 0;
        if (rtfInput->isVisible()) rtfInput->hide();
        picText[3]->Cls();
    }
    const int16_t field = int16_t(index + 1);
    PrintVoc(field, true);
}

void frmAbfrage::SetSolveCaption() {
    const bool sent = cmdAddSent[0]->isEnabled() || cmdAddSent[1]->isEnabled();
    const bool aid = cmdAddInfo[0]->isEnabled() || cmdAddInfo[1]->isEnabled();
    switch (DecideSolveCaption(UnsolvedGaps, UnjudgedGaps, WindowMode, Sess.Opts.Bool(Opt_SolveShowsSent), sent,
                               Sess.Opts.Bool(Opt_SolveShowsInfo), aid)) {
        case SolveCaption::Unchanged: break;
        case SolveCaption::Sentence: cmdSolve->setText(QStringLiteral("&Beispielsatz")); break;
        case SolveCaption::Aid: cmdSolve->setText(QStringLiteral("&Lernhilfe")); break;
        case SolveCaption::Disabled: cmdSolve->setEnabled(false); break;
        case SolveCaption::OK: cmdSolve->setText(QStringLiteral("&OK")); break;
    }
}

void frmAbfrage::SetAnswerBoxColor() {
    const int16_t style = Sess.Opts.Int(Opt_StyleRTF);
    int32_t colour = SchemeColors()[clrGapCurrent];
    if (style == 0) colour = MapSysColor(kSysButtonFace, false);
    else if (style == 1) colour = Sess.Opts.Long(Opt_ColRTF);
    SetColorProp(rtfInput, ColorProp::BackColor, colour);
}
