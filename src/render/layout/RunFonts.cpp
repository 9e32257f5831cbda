// Run fonts and measuring: the font of each run follows from its user style, up to
// three text-kind styles and the size step; runs are measured on the surface,
// media links and symbol runs by the proportions of the symbol pictures.
#include "core/text/NumberRules.h"
#include "platform/RunTimeError.h"
#include "render/layout/LayoutPass.h"
#include "render/layout/LayoutRunFields.h"
#include "render/styles/Styles.h"

#include <algorithm>

namespace {

const StyleRec& StyleAt(const StyleTable& styles, int32_t style) {
    if (style < 1 || style > styles.Count || style >= int32_t(styles.Styles.size()))
        RaiseError(9, "style " + QString::number(style));  // subscript out of range
    return styles.Styles[size_t(style)];
}

bool SameStyleFields(const LayoutPass& pass, const RunRec& r) {
    return r.style == pass.prevStyle && r.charset == pass.prevCharset && r.textKind1 == pass.prevKind[0] &&
           r.textKind2 == pass.prevKind[1] && r.textKind3 == pass.prevKind[2];
}

// The symbol picture of a symbol run: by media kind for a media link, 5 for a
// hidden result, 7 for the end mark; 0 none.
int SymbolPicture(const RunRec& r) {
    if (r.kind == 4) return 5;
    if (r.kind == 5) return 7;
    switch (r.mediaKind) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 3;
        case 3: return 4;
        case 4: return 6;
        default: return 0;
    }
}

void MeasureRun(LayoutPass& pass, RunRec& r, int32_t h) {
    if (RunIsSymbol(r)) {
        const double s = 0.6 * h;
        int32_t height = CLng(s);
        if (s > 320) height = std::max<int32_t>(320, CLng(s * (r.kind == 3 ? 2.0 / 3.0 : 3.0 / 4.0)));
        const int picture = SymbolPicture(r);
        double proportion = picture ? SymbolPictureProportion(picture) : 1.0;
        if (picture == 1) proportion *= 1.4;
        RunWidth(r) = CLng(proportion * height);
        RunHeight(r) = height;
        return;
    }
    RunWidth(r) = CLng(pass.surface.TextWidth(r.text));
    // A run whose letters the font lacks is drawn in a fallback face: its line
    // height is that face's.
    RunHeight(r) = CLng(pass.surface.TextHeight(r.text));
}

}  // namespace

void LoadStyleAttrs(LayoutPass& pass, int16_t style) {
    const StyleRec& s = StyleAt(pass.styles, style);
    pass.runFont.Name = s.FontName;
    pass.runFont.Color = s.Color;
    pass.runFont.Bold = s.Bold;
    pass.runFont.Italic = s.Italic;
    pass.runFont.Underline = s.Underline;
    pass.runFont.Strike = s.StrikeThrough;
    pass.runFont.Superscript = s.SuperScript;
    pass.runFont.Subscript = s.SubScript;
    pass.runFont.Hidden = s.Hidden;
    pass.runFont.Backwards = s.Backwards;
}

void StartPassFont(LayoutPass& pass) {
    pass.curStyle = 1;
    LoadStyleAttrs(pass, 1);
    pass.runFont.Charset = 0;
    pass.runFont.Size = GetStyleFontSize(pass.styles, 1, pass.call.sizeStep, true);
    pass.prevStyle = pass.prevCharset = -1;
    pass.prevKind = {-1, -1, -1};
}

void UpdateRunFont(LayoutPass& pass, int32_t run) {
    const RunRec& r = pass.Run(run);
    if (SameStyleFields(pass, r)) return;
    pass.prevStyle = r.style;
    pass.prevCharset = r.charset;
    pass.prevKind = {r.textKind1, r.textKind2, r.textKind3};
    if (r.style < 0 || r.style > pass.styles.Count) RaiseError(9, "style " + QString::number(r.style));
    // A run of style 0 or of a text-kind number keeps the user style in force and
    // whatever earlier text kinds imposed.
    if (r.style > 0 && r.style < pass.styles.Add1) {
        pass.curStyle = r.style;
        LoadStyleAttrs(pass, r.style);
        pass.runFont.Charset = r.charset;
    }
    double steps = pass.call.sizeStep;
    for (int16_t kind : pass.prevKind) {
        if (kind < 0) continue;
        const StyleRec& k = StyleAt(pass.styles, int32_t(pass.styles.Add1) + kind);
        if (k.FixStyle[kFixFont]) pass.runFont.Name = k.FontName;
        if (k.FixStyle[kFixSize]) steps = CInt(steps + double(k.Size));
        if (k.FixStyle[kFixColor]) pass.runFont.Color = k.Color;
        if (k.FixStyle[kFixBold]) pass.runFont.Bold = k.Bold;
        if (k.FixStyle[kFixItalic]) pass.runFont.Italic = k.Italic;
        if (k.FixStyle[kFixUnderline]) pass.runFont.Underline = k.Underline;
        if (k.FixStyle[kFixStrikeThrough]) pass.runFont.Strike = k.StrikeThrough;
        if (k.FixStyle[kFixSuperScript]) pass.runFont.Superscript = k.SuperScript;
        if (k.FixStyle[kFixSubScript]) pass.runFont.Subscript = k.SubScript;
        if (k.FixStyle[kFixHidden]) pass.runFont.Hidden = k.Hidden;
        if (k.FixStyle[kFixBackwards]) pass.runFont.Backwards = k.Backwards;
    }
    // The two-thirds reduction follows the user style's own script attributes.
    pass.runFont.Size = GetStyleFontSize(pass.styles, pass.curStyle, int16_t(std::clamp(steps, -1000.0, 1000.0)), true);
}

void SetLayoutFont(LayoutPass& pass, int32_t run) {
    pass.surface.ApplyFont(pass.runFont);
    pass.fontSet = true;
    if (RunWidth(pass.Run(run)) >= 0) return;
    const int32_t h = CLng(pass.surface.TextHeight());
    MeasureRun(pass, pass.Run(run), h);
    // Measure the runs ahead that share this font before it changes again; on the
    // printer, where every font change is slow, only a fifth of the runs.
    const int32_t limit = pass.surface.ToPrinter() ? std::max<int32_t>(2, CLng(0.2 * pass.runCount)) : pass.runCount;
    for (int32_t m = run + 1; m <= pass.runCount && m - run <= limit + 1; ++m) {
        RunRec& r = pass.Run(m);
        if (RunWidth(r) >= 0 || !SameStyleFields(pass, r)) continue;
        MeasureRun(pass, r, h);
    }
}
