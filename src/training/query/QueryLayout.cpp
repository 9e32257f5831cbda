#include "training/query/QueryLayout.h"

#include "core/text/NumberRules.h"
#include "core/text/Units.h"

#include <algorithm>
#include <cmath>

namespace {
int32_t Round(double v) { return int32_t(std::nearbyint(v)); }
int32_t GapX() { return PixToTwipsX(8); }
int32_t GapY() { return PixToTwipsY(8); }
}  // namespace

QueryAreas DecideAreas(const QueryAreaInput& in) {
    QueryAreas a;
    a.inputShown = in.windowMode == -2 || in.windowMode == 5;
    if (!in.specialChars && (in.windowMode == 5 || !in.anyTranslation)) a.inputShown = false;
    a.solutionShown = true;
    if ((in.windowMode == -1 || in.windowMode == 2) && !in.anyTranslation) a.solutionShown = false;
    if (in.examTest) a.solutionShown = false;
    a.choiceShown = in.gapChoices && in.anyForms;
    return a;
}

int16_t EffectiveQA(int16_t posQA, bool dictation, bool posQADict) {
    return dictation && posQADict ? int16_t(posQA & 1) : posQA;
}

LeastArea LeastTextArea(const QueryAreas& areas, int16_t qa, int16_t posMC, int32_t inputHeight) {
    LeastArea least;
    if (areas.solutionShown) {
        if (qa == 0 || qa == 1) least.rows = 2;
        else if (qa == 2 || qa == 3) least.columns = 2;
    }
    if (areas.choiceShown) {
        if (posMC == 0 || posMC == 1) ++least.rows;
        else if (posMC == 2 || posMC == 3) ++least.columns;
    }
    least.width = least.columns * (PixToTwipsX(20) + 2 * PixToTwipsX(4)) + (least.columns - 1) * GapX();
    least.height = least.rows * (PixToTwipsY(20) + 2 * PixToTwipsY(4)) + (least.rows - 1) * GapY();
    if (areas.inputShown) least.height += inputHeight + GapY();
    return least;
}

PanelRect PlaceChoiceField(PanelRect& area, int16_t posMC, int16_t sizeH, int16_t sizeV) {
    const int32_t h = Round(double(sizeH) / 100 * area.Height);
    const int32_t w = Round(double(sizeV) / 100 * area.Width);
    PanelRect field;
    switch (posMC) {
        case 0:
            field = {area.Left, area.Top, area.Width, h};
            area.Top += h + GapY();
            area.Height -= h + GapY();
            break;
        case 1:
            field = {area.Left, area.Top + area.Height - h, area.Width, h};
            area.Height -= h + GapY();
            break;
        case 2:
            field = {area.Left, area.Top, w, area.Height};
            area.Left += w + GapX();
            area.Width -= w + GapX();
            break;
        default:
            field = {area.Left + area.Width - w, area.Top, w, area.Height};
            area.Width -= w + GapX();
            break;
    }
    return field;
}

QAFields SplitQA(PanelRect area, int16_t qa, bool solutionShown) {
    QAFields f;
    if (!solutionShown) {
        f.question = area;
        f.question.Width = std::max(f.question.Width, GapX());
        f.question.Height = std::max(f.question.Height, GapY());
        return f;
    }
    const int32_t W = SnapTwipsX(float(area.Width), 0);
    const int32_t H = SnapTwipsY(float(area.Height), 0);
    PanelRect first, second;
    if (qa == 0 || qa == 1) {
        const int32_t half = std::max(SnapTwipsY(float(Round(double(H - GapY()) / 2)), 0), GapY());
        const int32_t width = std::max(W, GapX());
        first = {area.Left, area.Top, width, half};
        second = {area.Left, area.Top + half + GapY(), width, half};
    } else {
        const int32_t half = std::max(SnapTwipsX(float(Round(double(W - GapX()) / 2)), 0), GapX());
        const int32_t height = std::max(H, GapY());
        first = {area.Left, area.Top, half, height};
        second = {area.Left + half + GapX(), area.Top, half, height};
    }
    const bool questionFirst = qa == 0 || qa == 2;
    f.question = questionFirst ? first : second;
    f.solution = questionFirst ? second : first;
    return f;
}

int32_t FieldMargin(double innerPixels) { return std::clamp(Round(innerPixels / 20), 4, 14); }

int32_t WidestStretch(const GapStretch* stretches, int32_t count) {
    int32_t best = -1, bestWidth = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t width = stretches[i].right - stretches[i].left + 1;
        if (best < 0 || width > bestWidth) {
            best = i;
            bestWidth = width;
        }
    }
    return best;
}

int32_t ScrollOffsetFor(const GapRanges& ranges, int32_t offset, int32_t visibleHeight) {
    for (int k = 2; k >= 0; --k) {
        const int32_t top = ranges.top[size_t(k)], bottom = ranges.bottom[size_t(k)];
        if (top < 0) continue;
        if (top >= offset && bottom <= offset + visibleHeight) break;
        if (bottom - top > visibleHeight || top < offset) offset = top;
        else offset = bottom - visibleHeight;
    }
    return offset;
}

int32_t ScrollTargetFor(int32_t offset, int32_t textHeight, int32_t fieldHeight, int32_t barMax) {
    const int32_t scrollable = textHeight - fieldHeight;
    if (scrollable <= 0) return 0;
    const double share = std::clamp(double(offset) / scrollable, 0.0, 1.0);
    return Round(barMax * share);
}

SolveCaption DecideSolveCaption(int32_t unsolved, int32_t unjudged, int16_t windowMode, bool solveShowsSent,
                                bool sentButtonEnabled, bool solveShowsInfo, bool aidButtonEnabled) {
    if (unsolved > 0 || (windowMode != -1 && unjudged > 0)) return SolveCaption::Unchanged;
    if (solveShowsSent && sentButtonEnabled) return SolveCaption::Sentence;
    if (solveShowsInfo && aidButtonEnabled) return SolveCaption::Aid;
    if (windowMode == -1) return SolveCaption::Disabled;
    return SolveCaption::OK;
}
