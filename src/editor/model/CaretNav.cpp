#include "editor/model/CaretNav.h"

#include "editor/model/EditModel.h"
#include "editor/model/EditView.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "render/RtfInput.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryParser.h"

#include <algorithm>
#include <vector>

namespace {

int32_t Len(const QString& s) { return int32_t(s.size()); }

// The code of character pos (1-based) of a per-character string.
int32_t CodeAt(const QString& s, int32_t pos) { return s[pos - 1].unicode(); }

// The next position after `after` whose code is `code`, or 0.
int32_t NextCode(const QString& s, int32_t after, int32_t code) {
    for (int32_t i = std::max(after + 1, 1); i <= Len(s); ++i)
        if (CodeAt(s, i) == code) return i;
    return 0;
}

int32_t NextMark(const QString& marks, int32_t after, QChar which) {
    const qsizetype p = marks.indexOf(which, std::max(after, 0));
    return p < 0 ? Len(marks) + 1 : int32_t(p) + 1;
}

bool IsBackwards(const StyleTable& styles, const RtfBuf& buf, int32_t pos) {
    const QString& st = buf.StyleStr;
    if (pos < 1 || pos > Len(st)) return false;
    const int32_t s = CodeAt(st, pos);
    return s >= 1 && s <= styles.Count && size_t(s) < styles.Styles.size() && styles.Styles[size_t(s)].Backwards;
}

// Mirrors a range through the right-to-left runs and keeps it in 0..length.
void MapRange(const StyleTable& styles, const RtfBuf& buf, int32_t& start, int32_t& end) {
    if (!styles.Back) return;
    int32_t s = MapRtlPos(styles, buf, start + 1), e = MapRtlPos(styles, buf, end);
    if (e < s) std::swap(s, e);
    const int32_t len = Len(buf.Text);
    start = std::clamp(s - 1, 0, std::max(len, 0));
    end = std::clamp(e, start, std::max(len, start));
}

// The info entry (index in the part's gap table) of gap number gap when the entry
// belongs to the part and is visited; else 0.
int32_t VisitedGapEntry(const ParsedEntry& parsed, int16_t part, int32_t gap) {
    if (gap < 1 || size_t(gap) >= parsed.GapNumbers.size() || parsed.GapNumbers[size_t(gap)].Slot != part) return 0;
    const ParsedSlot& slot = parsed[size_t(part)];
    const int32_t e = parsed.GapNumbers[size_t(gap)].Gap;
    return e >= 1 && e <= slot.GapCount && size_t(e) < slot.Gaps.size() && slot.Gaps[size_t(e)].GapNo == gap &&
                   slot.Gaps[size_t(e)].OrderNo > 0
               ? e
               : 0;
}

// The line's own info entry, or 0.
int32_t LineInfoEntry(const ParsedEntry& parsed, int16_t part, int32_t line) {
    const ParsedSlot& slot = parsed[size_t(part)];
    return line >= 1 && line <= slot.LineCount && size_t(line) < slot.Lines.size() ? slot.Lines[size_t(line)].OwnGap
                                                                                   : 0;
}

}  // namespace

int32_t InfoEntryAt(const ParsedEntry& parsed, int16_t part, int32_t line, int32_t gap) {
    if (part != 1 && part != 2) return 0;
    const int32_t entry = VisitedGapEntry(parsed, part, gap);
    return entry != 0 ? entry : LineInfoEntry(parsed, part, line);
}

void SegRange(const StyleTable& styles, const RtfBuf& buf, int32_t& start, int32_t& end, int32_t n) {
    const QString& codes = buf.CodeStr;
    const int32_t len = Len(codes);
    start = 0;
    end = 0;
    for (int32_t i = 0; i < n; ++i) {
        start = end;
        if (end > len) break;
        const int32_t m = NextCode(codes, end, 255);
        end = m == 0 ? len + 1 : m;
    }
    end = std::max(end - 1, start);
    start = std::min(start, len);
    end = std::min(end, len);
    MapRange(styles, buf, start, end);
}

void LineSegRange(const StyleTable& styles, const RtfBuf& buf, int32_t& start, int32_t& end, int32_t n) {
    const QString& codes = buf.CodeStr;
    const QString& marks = buf.MarkStr;
    const int32_t len = Len(codes);
    start = 0;
    end = 0;
    for (int32_t i = 0; i < n; ++i) {
        start = end;
        if (end > len) break;
        int32_t m = NextCode(codes, end, 255);
        // A mark inside a gap (its closing bracket comes before the next opening) is passed.
        while (m != 0 && NextMark(marks, m, QLatin1Char('E')) < NextMark(marks, m, QLatin1Char('B')))
            m = NextCode(codes, m, 255);
        end = m == 0 ? len + 1 : m;
    }
    end = std::max(end - 1, start);
    start = std::min(start, len);
    end = std::min(end, len);
    MapRange(styles, buf, start, end);
}

void GapRange(const StyleTable& styles, const RtfBuf& buf, int32_t& start, int32_t& end, int32_t gap, int32_t mode,
              int32_t n) {
    const QString& codes = buf.CodeStr;
    start = 0;
    end = 0;
    if (gap < 1 || gap > 253) return;
    const int32_t a = NextCode(codes, 0, gap);
    const int32_t b = a == 0 ? 0 : NextCode(codes, a, gap);
    if (b - a < 2) {
        MapRange(styles, buf, start, end);
        return;
    }
    start = a;
    end = b - 1;
    if (mode < 0 && n > 0) {
        int32_t cur = a, d = a;
        for (int32_t i = 0; i < n; ++i) {
            start = cur;
            d = NextCode(codes, cur, 255);
            if (d == 0 || d > b - 1) d = b;
            cur = d;
        }
        end = std::max(d - 1, start);
    }
    MapRange(styles, buf, start, end);
}

int32_t MapRtlPos(const StyleTable& styles, const RtfBuf& buf, int32_t pos) {
    const int32_t len = Len(buf.StyleStr);
    if (len == 0) return 0;
    if (pos > len) return pos;
    if (pos < 0) return 0;
    int32_t c = pos;
    bool forward;
    if (pos != 0) {
        forward = !IsBackwards(styles, buf, c);
    } else {
        c = 1;
        forward = IsBackwards(styles, buf, 1);
    }
    int32_t result = c;
    if (IsBackwards(styles, buf, c)) {
        // Mirrored inside the run that holds c, so the result stays in that run.
        int32_t r1 = c, r2 = c;
        while (r1 > 1 && IsBackwards(styles, buf, r1 - 1)) --r1;
        while (r2 < len && IsBackwards(styles, buf, r2 + 1)) ++r2;
        result = r2 + r1 - c;
    }
    if (!forward) --result;
    return std::clamp(result, 0, len);
}

void SegmentAt(RtfBuf& buf, EditView& view, int32_t caret) {
    int32_t seg = 0;
    const QString* codes = &buf.CodeStr;
    if (view.Styles.Back) {
        ReverseBackRuns(buf, false, view.Styles);
        caret = MapRtlPos(view.Styles, buf, caret);
        codes = &buf.FlipCodeStr;
    }
    if (!buf.CodeStr.isEmpty()) {
        seg = 1;
        const int32_t upto = std::min(caret, Len(*codes));
        for (int32_t i = 1; i <= upto; ++i)
            if (CodeAt(*codes, i) == 255) ++seg;
    }
    view.CurSeg = int16_t(seg);
    if (view.CurPanel == 1 || view.CurPanel == 2) {
        const int16_t entry = InfoOrder(view.Parsed, view.EditPart, view.hsbAdd[size_t(view.CurPanel)].Value);
        view.Window.SyncMedLink(view.EditPart, 1, entry, view.CurKind, view.EditLine, view.CurSeg);
    }
}

void TrackLineCaret(RtfBuf& buf, EditView& view, int32_t caret) {
    const QString* codes = &buf.CodeStr;
    const QString* marks = &buf.MarkStr;
    caret = std::clamp(caret, 0, Len(*codes));
    if (view.Styles.Back) {
        ReverseBackRuns(buf, false, view.Styles);
        caret = MapRtlPos(view.Styles, buf, caret);
        codes = &buf.FlipCodeStr;
        marks = &buf.FlipMarkStr;
    }
    const int32_t n = std::min(Len(*codes), Len(*marks));
    auto markAt = [&](int32_t i) { return (*marks)[i - 1]; };
    int32_t gap = 0, seg = 0, open = 0;
    if (n > 0) {
        // The innermost gap still open at the caret: brackets up to the caret pair
        // off as they nest, so the caret behind a gap inside a gap is in the outer one.
        std::vector<int32_t> opened;
        for (int32_t i = 1; i <= n && i <= caret; ++i) {
            if (markAt(i) == QLatin1Char('B')) opened.push_back(i);
            else if (markAt(i) == QLatin1Char('E') && !opened.empty()) opened.pop_back();
        }
        if (!opened.empty()) {
            open = opened.back();
            gap = CodeAt(*codes, open);
        }
        if (gap == 0) open = 0;
        // Media marks from the gap's bracket (or the start) up to the caret; outside a
        // gap the marks of gaps do not count.
        seg = 1;
        for (int32_t i = open + 1; i <= n; ++i) {
            if (CodeAt(*codes, i) != 255) continue;
            if (i > caret) break;
            if (gap == 0) {
                int32_t nextB = n + 1, nextE = n + 1;
                for (int32_t k = i + 1; k <= n; ++k) {
                    if (nextB > n && markAt(k) == QLatin1Char('B')) nextB = k;
                    if (nextE > n && markAt(k) == QLatin1Char('E')) nextE = k;
                }
                if (nextE < nextB) continue;
            }
            ++seg;
        }
    }
    // The info panel follows the caret: the gap's info entry, or the line's own one
    // outside gaps and for a gap whose entry is not visited. The media panel keeps
    // the gap either way.
    if (view.EditPart == 1 || view.EditPart == 2) {
        view.Window.GoToInfoEntry(view.EditPart, int16_t(InfoEntryAt(view.Parsed, view.EditPart, view.EditLine, gap)),
                                  -1, -1, -1, false);
    }
    view.CurSeg = int16_t(seg);
    if (view.EditPart == 1 || view.EditPart == 2) {
        if (gap == 0) view.Window.SyncMedLink(view.EditPart, 0, view.EditLine, 0, 0, int16_t(seg));
        else view.Window.SyncMedLink(view.EditPart, 2, int16_t(gap), 0, 0, int16_t(seg));
    }
}

int32_t PlainStyleOfColour(int32_t colour) {
    const int32_t b = colour & 0x70707 & 0x70706;
    const int32_t style = (b & 0x700) / 64 + (b & 6) / 2 + (b & 0x70000) / 2048;
    return std::clamp(style, 1, 255);
}

void ReapplySelStyle(RichTextBox* box, float sizeFactor, StyleTable& styles) {
    if (!box) return;
    const std::optional<int32_t> colour = box->SelColor();
    if (!colour) return;
    int16_t code = 0;
    SetRtfSelStyle(*box, PlainStyleOfColour(*colour), code, sizeFactor, 0, styles);
}

namespace {

void StepUp(NavResult& nav, int16_t box, int16_t visible, const ScrollBarRec& bar) {
    if (visible >= 2 * box - 2 && bar.Value != 1) {
        nav.NavValidate = true;
        nav.NavScrollTo = int16_t(bar.Value - 1);
        nav.NavTarget = box;
        nav.NavRefocus = true;
    } else if (box > 1) {
        nav.NavValidate = true;
        nav.NavTarget = int16_t(box - 1);
    }
}

void StepDown(NavResult& nav, int16_t box, int16_t visible, const ScrollBarRec& bar) {
    if (2 * box >= visible && bar.Value != bar.Max) {
        nav.NavValidate = true;
        nav.NavScrollTo = int16_t(bar.Value + 1);
        nav.NavTarget = box;
        nav.NavRefocus = true;
    } else if (box < visible) {
        nav.NavValidate = true;
        nav.NavTarget = int16_t(box + 1);
    }
}

}  // namespace

NavResult NavKeyRtf(int16_t& keyCode, int16_t shift, int16_t box, int16_t visible, const ScrollBarRec& bar) {
    NavResult nav;
    if (keyCode == kKeyTab && shift == 1) {
        nav.NavToRtf = false;
        nav.NavTarget = box;
        keyCode = 0;
    } else if (keyCode == kKeyUp) {
        nav.NavToRtf = true;
        StepUp(nav, box, visible, bar);
        keyCode = 0;
    } else if (keyCode == kKeyDown || (keyCode == kKeyTab && shift == 0)) {
        nav.NavToRtf = keyCode == kKeyDown;
        StepDown(nav, box, visible, bar);
        keyCode = 0;
    }
    return nav;
}

NavResult NavKeyCell(int16_t& keyCode, int16_t shift, int16_t box, int16_t visible, const ScrollBarRec& bar) {
    NavResult nav;
    if (shift != 0) return nav;
    if (keyCode == kKeyUp) {
        nav.NavToCell = true;
        StepUp(nav, box, visible, bar);
        keyCode = 0;
    } else if (keyCode == kKeyDown) {
        nav.NavToCell = true;
        StepDown(nav, box, visible, bar);
        keyCode = 0;
    }
    return nav;
}

void FilterCellKey(int16_t& keyAscii) {
    if (keyAscii == 13) keyAscii = 182;
    else if (keyAscii == 32) keyAscii = 183;
    else if (keyAscii == '<' || keyAscii == '>') keyAscii = 187;
}
