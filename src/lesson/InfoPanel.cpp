#include "lesson/InfoPanel.h"

#include "core/settings/OptStore.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/text/NumberRules.h"
#include "core/text/TextHelpers.h"
#include "core/text/Units.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorProps.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "lesson/SysChart.h"
#include "platform/PictureBox.h"
#include "training/services/Lesson.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>

#include <array>
#include <cmath>

namespace {
constexpr int32_t Opt_StyleBox = 72016;    // Integer: frame (bit 0) and colour (bit 1) of the box chart
constexpr int32_t Opt_StyleStat = 72017;   // Integer: frame and colour of the statistics field
constexpr int32_t Opt_ControlVis = 72119;  // Integer: 0 main buttons, 1 active ones, 2 all
constexpr int32_t Opt_ColBox = 73005;      // Long: colour of the box chart
constexpr int32_t Opt_ColStat = 73006;     // Long: colour of the statistics field

template <class T = QWidget>
T* Ctl(QWidget* window, const QString& name) {
    return window ? window->findChild<T*>(name) : nullptr;
}
template <class T = QWidget>
T* Ctl(QWidget* window, const char* name, int index) {
    return Ctl<T>(window, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
}

void SetTextColour(QLabel* label) { SetColorProp(label, ColorProp::ForeColor, MapSysColor(kSysButtonText, false)); }

// A frame with or without a border and an opaque or transparent back by a style
// option (bit 0 frame, bit 1 coloured).
void StyleFrame(QWidget* w, int16_t style, int32_t colour) {
    if (auto* f = qobject_cast<QFrame*>(w)) f->setFrameShape(style & 1 ? QFrame::Box : QFrame::NoFrame);
    w->setAutoFillBackground((style & 2) != 0);
    SetColorProp(w, ColorProp::BackColor, colour);
}
}  // namespace

int32_t ControlIndex(const QWidget* control) {
    if (!control) return -1;
    const QString name = control->objectName();
    const qsizetype open = name.lastIndexOf(QLatin1Char('('));
    if (open < 0 || !name.endsWith(QLatin1Char(')'))) return -1;
    bool ok = false;
    const int32_t index = name.mid(open + 1, name.size() - open - 2).toInt(&ok);
    return ok ? index : -1;
}

void PlaceInfoPanel(QWidget* window, const OptTable& userOpts, int16_t side, int32_t innerWidth, int32_t innerHeight,
                    int32_t maxWidth, int32_t maxHeight, int32_t marginLeft, int32_t marginRight, int32_t marginTop,
                    int32_t marginBottom, int32_t distance, int32_t leastWidth, int32_t leastHeight, int16_t boxPos,
                    int16_t statPos, int32_t& areaLeft, int32_t& areaTop, int32_t& areaWidth, int32_t& areaHeight) {
    areaLeft = areaTop = areaWidth = areaHeight = 0;
    QWidget* C = Ctl(window, QStringLiteral("f3dControls"));
    QWidget* S = Ctl(window, QStringLiteral("f3dInfo"));
    QWidget* B = Ctl(window, QStringLiteral("picBox"));
    if (!C || !S || !B) return;

    // The statistics field is one width whatever the form of its line captions.
    const int32_t P = PixToTwipsX(kInfoPanelPixels);
    MoveTwips(S, TwipsLeft(S), TwipsTop(S), P, TwipsHeight(S));
    for (int i = 0; i <= 5; ++i) {
        if (QWidget* img = Ctl(window, "imgInfoCapt", i)) img->hide();
        if (QWidget* value = Ctl(window, "lblInfo", i)) MoveTwips(value, P - PixToTwipsX(73), TwipsTop(value));
        if (QWidget* hor = Ctl(window, "lblLinInfoHor", i))
            MoveTwips(hor, TwipsLeft(hor), TwipsTop(hor), P - PixToTwipsX(17), TwipsHeight(hor));
        if (QWidget* vert = Ctl(window, "lblLinInfoVert", i))
            MoveTwips(vert, P - PixToTwipsX(9), TwipsTop(vert), PixToTwipsX(1), TwipsHeight(vert));
        if (QWidget* capt = Ctl(window, "lblInfoCapt", i))
            SetColorProp(capt, ColorProp::BackColor, userOpts.Long(Opt_ColStat));
    }
    if (QWidget* eval = Ctl(window, QStringLiteral("cmdExamEval")))
        MoveTwips(eval, TwipsLeft(eval), TwipsTop(eval), P - PixToTwipsX(16), TwipsHeight(eval));
    if (QWidget* shape = Ctl(window, QStringLiteral("lblShpInfo"))) {
        MoveTwips(shape, 0, 0, TwipsWidth(S), TwipsHeight(S));
        shape->lower();
        const int16_t style = userOpts.Int(Opt_StyleStat);
        StyleFrame(shape, style, userOpts.Long(Opt_ColStat));
        shape->setVisible(style != 0);
    }

    PanelInput in;
    in.side = side;
    in.innerWidth = innerWidth;
    in.innerHeight = innerHeight;
    in.maxWidth = maxWidth;
    in.maxHeight = maxHeight;
    in.marginLeft = marginLeft;
    in.marginRight = marginRight;
    in.marginTop = marginTop;
    in.marginBottom = marginBottom;
    in.distance = distance;
    in.leastWidth = leastWidth;
    in.leastHeight = leastHeight;
    in.boxPos = boxPos;
    in.statPos = statPos;
    in.ctrlWidth = TwipsWidth(C);
    in.ctrlHeight = TwipsHeight(C);
    in.statWidth = TwipsWidth(S);
    in.statHeight = TwipsHeight(S);
    const PanelPlacement placed = PlacePanelParts(in);
    if (placed.placed) {
        MoveTwips(B, placed.box.Left, placed.box.Top, placed.box.Width, placed.box.Height);
        MoveTwips(S, placed.stats.Left, placed.stats.Top);
        MoveTwips(C, placed.controls.Left, placed.controls.Top);
        areaLeft = placed.area.Left;
        areaTop = placed.area.Top;
        areaWidth = placed.area.Width;
        areaHeight = placed.area.Height;
    }

    const int16_t boxStyle = userOpts.Int(Opt_StyleBox);
    if (auto* f = qobject_cast<QFrame*>(B)) f->setFrameShape(boxStyle & 1 ? QFrame::Box : QFrame::NoFrame);
    if (auto* pic = qobject_cast<PictureBox*>(B)) {
        if (boxStyle == 0 || boxStyle == 1) pic->SetBackColor(MapSysColor(kSysButtonFace, false));
        else if (boxStyle == 2 || boxStyle == 3) pic->SetBackColor(userOpts.Long(Opt_ColBox));
    }
}

float UnitProgressOf(const Lesson& lesson, int16_t row) {
    const int32_t count = lesson.Opts().Long(Opt_UnitCount);
    const int16_t type = lesson.Opts().Int(Opt_TrainingType);
    if (lesson.Opts().Int(Opt_UnitMode) != 1 && type != kTrainingView) {
        if (row < 0 || row > 1) return -1;
        const int32_t n = lesson.UnitSys[size_t(row)].BoxCount;
        double remaining = double(n) * (count - lesson.Opts().Long(Opt_UnitLearned));
        for (int32_t i = 2; i <= n && i < kBoxCountBoxes; ++i)
            remaining -= double(lesson.BoxCount[size_t(row)][size_t(i)]) * (i - 1);
        if (double(n) * count <= 0) return -1;
        return ClampSng(float(100 - remaining / (double(n) * count) * 100), 0, 100);
    }
    double sum = 0;
    if (type == kTrainingView || type == kTrainingMatch || type == kTrainingChoice) {
        if (lesson.ConItemCount < 1) return 0;
        for (int32_t i = 1; i <= lesson.ConItemCount && i < int32_t(lesson.ConItems.size()); ++i)
            sum += lesson.ConItems[size_t(i)].Processed;
        return float(sum / lesson.ConItemCount);
    }
    if (count < 1) return 0;
    for (int32_t i = 1; i <= count && i < int32_t(lesson.UnitList.size()); ++i)
        sum += lesson.UnitList[size_t(i)].Box;
    return float(sum / count);
}

void ShowUnitProgress(Lesson& lesson, int16_t row, QLabel* label) {
    float progress = UnitProgressOf(lesson, row);
    if (label) {
        if (progress >= 0)
            label->setText(QString::number(int64_t(std::floor(double(progress) + 0.5))) + QLatin1Char('%'));
        else label->clear();
    }
    if (progress < 0) progress = 0;
    if (row == 0) lesson.Opts().SetSng(Opt_UnitRating, progress);
    if (label) label->repaint();
}

void ShowCountLabel(QLabel* label, int32_t value) {
    if (!label || ControlIndex(label) == 0) return;
    SetTextColour(label);
    label->setText(FormatThousands(value));
    label->repaint();
}

void ShowInfoPercent(QLabel* label, int32_t value) {
    if (!label || ControlIndex(label) == 0) return;
    SetTextColour(label);
    label->setText(QString::number(value) + QLatin1Char('%'));
    label->repaint();
}

namespace {

// The geometry that decides whether the lesson chart stands as last drawn.
// (Marking a box redraws only its label and front, which the stack update does
// not touch.)
std::array<int32_t, 8> ChartGeometry(const SysChartLayout& l) {
    return {l.Kind, l.BoxCount, l.StackX0, l.StackY, l.Spacing, l.CardStep, l.Y0, l.MostCards};
}

}  // namespace

void DrawLessonBoxes(SysChartState& chart, const Lesson& lesson, const OptTable& userOpts, PictureBox* picture,
                     QLabel* pointsLabel, bool countsOnly) {
    if (picture) {
        const int32_t n = std::clamp<int32_t>(lesson.UnitSys[0].BoxCount, 0, kSysChartBoxes - 2);
        std::array<int32_t, kSysChartBoxes> counts{};
        counts[0] = lesson.Opts().Long(Opt_UnitCount) + lesson.Opts().Long(Opt_UnitAdded) -
                    lesson.Opts().Long(Opt_UnitDrawn) - lesson.Opts().Long(Opt_UnitRemoved);
        for (int32_t i = 1; i <= n; ++i) counts[size_t(i)] = lesson.BoxCount[0][size_t(i)];
        counts[size_t(n) + 1] = lesson.Opts().Long(Opt_UnitLearned);

        LessonChartDrawn& drawn = chart.LessonDrawn;
        // The simulated counts beside the stacks are drawn anew on every update.
        const bool unchangedPicture = !countsOnly && !userOpts.Bool(Opt_SysChangeShow) && drawn.picture == picture &&
                                      drawn.clears == picture->ClearCount() &&
                                      drawn.showNums == userOpts.Bool(Opt_BoxShowNums) &&
                                      drawn.geometry == ChartGeometry(chart.Layout);
        for (int32_t i = 0; i <= n + 1; ++i) {
            const int32_t count = counts[size_t(i)];
            if (unchangedPicture && drawn.counts[size_t(i)] == count && chart.BoxDrawn[0][size_t(i)] == count) continue;
            UpdateSysBoxCards(chart, userOpts, lesson.UnitSys[0], 0, picture, i, count, countsOnly);
        }
        if (countsOnly) {
            drawn.picture = nullptr;
        } else {
            drawn.picture = picture;
            drawn.clears = picture->ClearCount();
            drawn.showNums = userOpts.Bool(Opt_BoxShowNums);
            drawn.geometry = ChartGeometry(chart.Layout);
            drawn.counts = counts;
        }
    }
    ShowCountLabel(pointsLabel, lesson.Opts().Long(Opt_UnitPoints));
}

void SetTrainButtons(QWidget* window, const OptTable& userOpts, std::array<bool, 8>& aidVisible, int16_t pairing,
                     bool secondRow) {
    if (!window) return;
    const int16_t vis = userOpts.Int(Opt_ControlVis);
    // Each button is looked up once: this runs for every entry shown.
    std::array<QAbstractButton*, 8> buttons{};
    for (int f = 0; f < 8; ++f)
        buttons[size_t(f)] = Ctl<QAbstractButton>(window, f < 4 ? "cmdAddInfo" : "cmdAddSent", f % 4);
    for (int f = 0; f < 8; ++f) {
        if (vis == 0) aidVisible[size_t(f)] = false;
        else if (vis == 2) aidVisible[size_t(f)] = true;
        else if (vis == 1) {
            QAbstractButton* b = buttons[size_t(f)];
            aidVisible[size_t(f)] = b && b->isEnabled();
        }
    }
    for (int k = 0; k < 4; ++k) {
        bool& info = aidVisible[size_t(k)];
        bool& sent = aidVisible[size_t(k + 4)];
        if (pairing == 1) info = sent = info || sent;
        else if (pairing == 2) sent = sent || info;
    }
    for (int f = 0; f < 8; ++f)
        if (QAbstractButton* b = buttons[size_t(f)]) b->setVisible(aidVisible[size_t(f)]);
    if (!secondRow) return;
    for (const char* name : {"cmdRecord", "cmdReplay", "cmdSolve2", "cmdRight2", "cmdWrong2", "cmdLearned2"})
        if (QWidget* w = Ctl(window, QString::fromLatin1(name))) w->setVisible(vis == 2);
}
