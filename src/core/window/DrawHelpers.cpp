#include "core/window/DrawHelpers.h"

#include "core/text/NumberRules.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

void DrawPercentBar(PictureBox* box, float& percent, bool row) {
    // A percentage that is no number (a share of nothing) counts as 0.
    if (std::isnan(percent)) percent = 0;
    percent = std::min(std::max(percent, 0.0f), 100.0f);
    const int32_t w = CLng(box->ScaleWidth() - 2);
    const int32_t h = CLng(box->ScaleHeight() - 2);
    // Segment length, thickness and the number of places for segments.
    const int32_t length = std::max<int32_t>(1, int32_t(IntPart((row ? h : w) * 0.7)));
    const int32_t thickness = row ? h : w;
    const float places = float(row ? w : h) / float(length);
    const int32_t lit = int32_t(IntPart(double(percent / 100.0f * places) + 0.9));

    const QString tag = GetTag(box);
    if (tag.isEmpty() || LeadingNumber(tag) != lit) {
        box->Cls();
        for (int32_t i = 1; i <= lit; ++i) {
            const double along = double(length) * (i - 1) + 1;
            if (row) box->FillBox(along, 1, along + length - 2, 1 + thickness - 1, box->ForeColor());
            else box->FillBox(1, along, 1 + thickness - 1, along + length - 2, box->ForeColor());
        }
        SetTag(box, LongToText(lit));
        box->Refresh();
    }
    box->SetToolTipText(LongToText(CLng(percent)) + "%");
}

void PaintPic(PictureBox* target, PictureBox* source, float left, float top, float width, float height,
              float sourceLeft, float sourceTop, float sourceWidth, float sourceHeight) {
    try {
        // A copy, so that a box can copy a part of itself.
        const QImage picture = source->Image();
        const QRectF part(source->ToPixels(sourceLeft), source->ToPixels(sourceTop), source->ToPixels(sourceWidth),
                          source->ToPixels(sourceHeight));
        target->PaintPicture(picture, left, top, width, height, part);
        target->update();
    } catch (...) {
        // A picture that cannot be copied leaves the target box as it was.
    }
}
