// The entry point of the layout engine and its size search: a slot is laid out at
// one size step after another, between the caller's smallest and largest step,
// until the largest step is found at which the text fits the box height without a
// line broken inside a word. How much of the text fitted (or how much room was
// left) places the next step between the bounds, so few passes are needed.
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/NumberRules.h"
#include "platform/RunTimeError.h"
#include "render/EntryWork.h"
#include "render/layout/LayoutPass.h"
#include "render/layout/LayoutRunFields.h"
#include "render/styles/Styles.h"

#include <algorithm>

GapRec* LayoutGap(const LayoutCall& call, int32_t gapNo) {
    if (!call.gaps || gapNo < 1 || gapNo >= int32_t(call.gaps->Recs.size())) return nullptr;
    return &call.gaps->Recs[size_t(gapNo)];
}

LayoutPass::LayoutPass(const LayoutCall& c, LayoutSurface& s, StyleTable& st)
    : call(c), surface(s), styles(st), runs(c.work->Runs[size_t(c.slot)]), runCount(c.work->RunCount[size_t(c.slot)]) {
    right = inner = call.width;
    curPara = runCount > 0 ? Run(1).paraNo : 0;
    work.Lines.GrowTo(1);
}

namespace {

void EmptySlotLayout(SlotLayout& layout, int32_t height) {
    layout.Clear();
    layout.Overflow = false;
    layout.UsedHeight = 0;
    layout.BoxHeight = height;
    layout.ScrollPos = 0;
    layout.ScrollSet = false;
    layout.SizeStep = 0;
}

// Makes the work lists of a pass the slot's layout.
void SaveSlotLines(LayoutPass& pass, int16_t slot, int16_t sizeStep) {
    EntryWork& work = *pass.call.work;
    work.LayoutStep = sizeStep;
    SlotLayout& layout = work.SlotLayouts[size_t(slot)];
    static_cast<LayoutLists&>(layout) = pass.work;
    for (const FragmentRec& f : layout.Fragments) {
        GapRec* g = f.GapNo > 0 ? LayoutGap(pass.call, f.GapNo) : nullptr;
        if (!g) continue;
        g->SlotFirstGapBox[size_t(slot)] = g->FirstGapBox;
        g->SlotLastGapBox[size_t(slot)] = g->LastGapBox;
        g->SlotGapLine[size_t(slot)] = g->GapLine;
        g->SlotGapColumn[size_t(slot)] = g->GapColumn;
        g->SlotGapSizeDiff[size_t(slot)] = g->GapSizeDiff;
    }
    layout.Overflow = pass.overflow;
    layout.UsedHeight = pass.usedHeight;
    layout.BoxHeight = pass.call.height;
    layout.ScrollPos = 0;
    layout.ScrollSet = false;
    layout.SizeStep = sizeStep;
}

// Writes the running character count of the runs; the last gets at least 1 (the
// search divides by it).
void WriteCharEnds(std::vector<RunRec>& runs, int32_t count) {
    int32_t sum = 0;
    for (int32_t r = 1; r <= count; ++r) {
        sum += int32_t(runs.at(size_t(r)).text.size());
        RunCharEnd(runs[size_t(r)]) = sum;
    }
    if (count > 0 && sum == 0) RunCharEnd(runs[size_t(count)]) = 1;
}

}  // namespace

void LayoutVocText(StyleTable& styles, const OptTable& fileOpts, const OptTable& userOpts, EntryWork& work,
                   GapTable& gaps, int16_t slot, int32_t width, int32_t height, int16_t hAlign, int16_t vAlign,
                   int16_t sizeStep, int16_t minStep, int16_t maxStep, bool toPrinter, float& lineSpacing,
                   bool withGaps) {
    if (slot < 0 || slot >= kTextSlots) return;
    SlotLayout& layout = work.SlotLayouts[size_t(slot)];
    try {
        if ((slot == 1 && fileOpts.Bool(Opt_AlignMirror1)) || (slot == 2 && fileOpts.Bool(Opt_AlignMirror2))) {
            if (hAlign == 0) hAlign = 1;
            else if (hAlign == 1) hAlign = 0;
        }
        const int32_t runCount = work.RunCount[size_t(slot)];
        if (runCount > 32767) RaiseError(6);
        std::vector<RunRec>& runs = work.Runs[size_t(slot)];
        if (runCount > 0) WriteCharEnds(runs, runCount);
        LayoutSurface surface(toPrinter);
        surface.ReadFont();
        lineSpacing = std::clamp(lineSpacing, 0.0f, 10.0f);

        LayoutCall call{slot,
                        width,
                        height,
                        hAlign,
                        vAlign,
                        sizeStep,
                        minStep,
                        maxStep,
                        lineSpacing,
                        withGaps,
                        &gaps,
                        &work,
                        userOpts.Bool(Opt_AlignSent)};
        bool saved = false;
        for (;;) {
            LayoutPass pass(call, surface, styles);
            if (pass.runCount < 1) {
                EmptySlotLayout(layout, height);
                return;
            }
            for (int32_t r = 1; r <= pass.runCount; ++r) {
                RunRec& run = pass.Run(r);
                RunWidth(run) = RunNaturalWidth(run) = RunHeight(run) = -1;
            }
            StartPassFont(pass);
            if (call.withGaps) ReserveGapWidths(pass);
            PlaceRuns(pass);

            const bool placed = !pass.work.Fragments.Empty();
            if (!placed && pass.end == PassEnd::AllPlaced) {  // nothing to show
                EmptySlotLayout(layout, height);
                return;
            }
            const bool smallest = call.sizeStep <= call.minStep;
            if (placed && (pass.end == PassEnd::AllPlaced || smallest)) FinishPass(pass);

            // A pass that stopped early, or could not place a stretch, counts as not
            // fitting: a smaller step is tried, and at the smallest step what was
            // placed is kept rather than an empty box.
            const int32_t bottom = pass.bandBottom;
            const bool over = bottom >= call.height;
            double frac;
            if (over || pass.badBreak || pass.end != PassEnd::AllPlaced) {
                if (smallest) {
                    if (!placed) {
                        EmptySlotLayout(layout, height);
                        return;
                    }
                    work.LayoutOverflow = over;
                    SaveSlotLines(pass, slot, call.sizeStep);
                    return;
                }
                const int32_t stopRun =
                    pass.end == PassEnd::AllPlaced ? pass.runCount : std::clamp(pass.run, 1, pass.runCount);
                frac =
                    std::clamp(double(RunCharEnd(pass.Run(stopRun))) / RunCharEnd(pass.Run(pass.runCount)), 0.0, 1.0);
                call.maxStep = std::max<int16_t>(int16_t(call.sizeStep - 1), call.minStep);
            } else {
                if (call.sizeStep >= call.maxStep) {
                    if (smallest) work.LayoutOverflow = false;
                    SaveSlotLines(pass, slot, call.sizeStep);
                    return;
                }
                frac = std::clamp(1.0 - double(bottom) / call.height, 0.0, 1.0);
                call.minStep = call.sizeStep;
                SaveSlotLines(pass, slot, call.sizeStep);
                saved = true;
            }
            if (call.maxStep == call.minStep && saved) return;
            int16_t next = CInt(IntPart((call.maxStep - call.minStep) * frac + 0.5) + call.minStep);
            if (saved && next == call.minStep) next = int16_t(call.minStep + 1);
            call.sizeStep = next;
        }
    } catch (...) {
        // Any failure (a font the surface rejects, a style or number out of range)
        // leaves the slot empty; nothing is reported.
        EmptySlotLayout(layout, height);
    }
}
