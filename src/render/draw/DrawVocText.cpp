#include "render/draw/DrawVocText.h"

#include "core/window/SysColors.h"
#include "render/EntryWork.h"
#include "render/layout/LayoutModel.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Clears the work's DrawBusy however the drawing ends.
struct BusyGuard {
    EntryWork& work;
    ~BusyGuard() { work.DrawBusy = false; }
};

int32_t RoundEven(double v) { return int32_t(std::nearbyint(v)); }

void HideScrollBar(QScrollBar* bar) {
    if (bar) bar->setVisible(false);
}

}  // namespace

int32_t BlendColor(int32_t colourA, int32_t colourB, float factor) {
    if (colourA < 0 || colourA > 0xFFFFFF) colourA = GetRgbColor(colourA);
    if (colourB < 0 || colourB > 0xFFFFFF) colourB = GetRgbColor(colourB);
    if (factor <= 0) return colourA;
    if (factor >= 1) return colourB;
    int32_t mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = (colourA >> shift) & 0xFF;
        const int b = (colourB >> shift) & 0xFF;
        const int32_t c = RoundEven(double(factor) * (b - a) + a) & 0xFF;
        mixed |= c << shift;
    }
    return mixed;
}

bool ClampLineRange(int32_t& top, int32_t& bottom, int32_t limit, int16_t& overflow, bool clip, int16_t visMode) {
    if (!(bottom <= limit && top >= 0)) overflow = 2;
    const bool touches = top < limit && bottom >= 0;
    const bool inside = bottom < limit && top >= 0;
    bool drawn = false;
    if (clip) {
        if (visMode == 1 || visMode == 2) drawn = touches;
        else if (visMode == 3) drawn = inside;
        top = std::max(top, int32_t(0));
        bottom = std::min(bottom, limit - 1);
    } else {
        if (visMode == 1) drawn = touches;
        else if (visMode == 2 || visMode == 3) drawn = inside;
    }
    return drawn;
}

void SetTextScroll(EntryWork& work, int16_t slot, QScrollBar* scrollBar, float position) {
    if (slot < 0 || slot >= kTextSlots) return;
    SlotLayout& layout = work.SlotLayouts[size_t(slot)];
    // A position kept in a lesson file may be anything: only 0 to 1 is a place in the text.
    position = std::isnan(position) ? 0.0f : std::clamp(position, 0.0f, 1.0f);
    try {
        if (!layout.Fragments.Empty() && layout.Overflow && layout.BoxHeight > 0) {
            work.ScrollUpdating = true;
            const double e = std::max(double(layout.UsedHeight) / layout.BoxHeight - 1, 1.0 / 32000);
            int32_t max = 32000, large = 32000;
            if (e > 1) large = RoundEven(32000 / e);
            else max = RoundEven(e * 32000);
            int32_t small = 1;
            const int32_t total = layout.UsedHeight;
            const int32_t lines = layout.Fragments.Last().Band;
            if (total != 0 && lines > 0) {
                const double steps = double(total - layout.BoxHeight) / total * lines;
                small = steps > 0 ? RoundEven(std::clamp(max / steps, 1.0, 32000.0)) : 32000;
            }
            if (scrollBar) {
                scrollBar->setMinimum(0);
                scrollBar->setMaximum(max);
                scrollBar->setPageStep(large);
                scrollBar->setSingleStep(small);
                scrollBar->setValue(std::clamp(RoundEven(double(max) * position), int32_t(0), max));
            }
            layout.ScrollPos = 0;
            work.ScrollUpdating = false;
            if (scrollBar) scrollBar->setVisible(true);
        } else {
            HideScrollBar(scrollBar);
            layout.ScrollPos = 0;
        }
    } catch (const std::exception&) {
        work.ScrollUpdating = false;
        HideScrollBar(scrollBar);
        layout.ScrollPos = 0;
    }
    layout.ScrollSet = true;
}

int16_t DrawVocText(const OptTable& lessonOpts, const OptTable& userOpts, EntryWork& work, const GapTable& gaps,
                    const DrawVocArgs& args, float& fadeDuration) {
    if (work.DrawBusy) return 0;
    work.DrawBusy = true;
    BusyGuard guard{work};
    int16_t overflow = 0;
    const int direction = fadeDuration < 0 ? -1 : (fadeDuration > 0 ? 1 : 0);
    fadeDuration = std::abs(fadeDuration);
    DrawTarget* target = args.target;
    try {
        if (args.slot < 0 || args.slot >= kTextSlots) throw std::out_of_range("slot");
        if (!work.SlotLayouts[size_t(args.slot)].ScrollSet) SetTextScroll(work, args.slot, args.scrollBar, 0);
        if (args.slot < 1 || args.slot > 4) {
            if (args.clearFirst && target) target->Cls();
            return overflow;
        }
        if (!target) return overflow;
        if (args.toPrinter) return RenderVocText(lessonOpts, userOpts, work, gaps, args, 1, 0xFFFFFF);
        const int32_t back = GetRgbColor(target->BackColor());
        float factor = 0;
        if (direction != 0) {
            // A monotonic clock: the fade ends also when the wall clock wraps at midnight.
            QElapsedTimer clock;
            clock.start();
            const double duration = fadeDuration;
            double t = 0;
            do {
                t = clock.nsecsElapsed() / 1e9;
                factor = float(t / duration);
                if (direction < 0) factor = 1 - factor;
                if (factor >= 0 && factor <= 1) {
                    if (RenderVocText(lessonOpts, userOpts, work, gaps, args, factor, back) == 2) overflow = 2;
                    target->Refresh();
                }
            } while (t < duration);
        }
        if (factor != 1) {
            if (direction < 0) {
                if (args.clearFirst) target->Cls();
            } else {
                if (RenderVocText(lessonOpts, userOpts, work, gaps, args, 1, back) == 2) overflow = 2;
                if (args.refreshAfter) target->Refresh();
            }
        }
    } catch (const std::exception&) {
        if (!args.toPrinter && args.clearFirst && target) target->Cls();
        HideScrollBar(args.scrollBar);
        overflow = 1;
    }
    return overflow;
}
