#include "editor/model/EditModel.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/ValueHelpers.h"
#include "editor/model/EditView.h"
#include "editor/model/TextWriter.h"
#include "render/EditorState.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"
#include "vocdb/ResultParts.h"

#include <algorithm>
#include <cmath>

void ResetCurPart(EditView& view) {
    view.EditPart = 0;
    view.CurPanel = 0;
    view.EditLine = 0;
    view.CurKind = -1;
    view.CurSeg = -1;
    view.CurMedLayer = 0;
}

namespace {

// How many pages a full result table grows by beyond the one asked for.
constexpr int32_t kPageGrowBy = 10;

bool ValidPart(int16_t part) { return part == 1 || part == 2; }
bool ValidPanel(int16_t panel) { return panel == 1 || panel == 2; }

// Raises EventLock while the window copies the scroll bar records.
void ScrollBarsChanged(EditView& view) {
    ++view.EventLock;
    view.Window.ScrollBarsChanged();
    --view.EventLock;
}

void SetScrollMax(ScrollBarRec& bar, int32_t count, int16_t visible) {
    bar.Max = int16_t(ClampLong(count - visible + 1, 1, 32767));
    if (bar.Min > bar.Max) bar.Min = bar.Max;
    bar.Value = std::clamp(bar.Value, bar.Min, bar.Max);
    bar.Visible = bar.Max > 1;
}

// The scroll bar stands at a maximum above 1 that the new count no longer reaches:
// the view will move up by one row.
bool ViewMovesUp(const ScrollBarRec& bar, int32_t count, int16_t visible) {
    return bar.Value == bar.Max && bar.Max > 1 && count - visible + 1 < bar.Max;
}

int32_t OwnEntry(const ParsedEntry& parsed, int16_t part, int32_t line) {
    const ParsedSlot& slot = parsed[size_t(part)];
    if (line < 1 || line > slot.LineCount) return 0;
    return slot.Lines[size_t(line)].OwnGap;
}

// A new info entry of the part, appended; its index.
int32_t AppendEntry(ParsedEntry& parsed, int16_t part, int32_t line, int32_t gapNo) {
    ParsedSlot& slot = parsed[size_t(part)];
    ++slot.GapCount;
    if (slot.GapCount > parsed.GapCapacity || size_t(slot.GapCount) >= slot.Gaps.size())
        GrowGapTables(parsed, slot.GapCount + 10);
    ParsedGap& e = slot.Gaps[size_t(slot.GapCount)];
    e.AddText.clear();
    e.Line = line;
    e.GapNo = gapNo;
    e.InfState.clear();
    e.OrderNo = 0;
    return slot.GapCount;
}

}  // namespace

int16_t LineCount(const ParsedEntry& parsed, int16_t part) {
    return ValidPart(part) ? int16_t(parsed[size_t(part)].LineCount) : 0;
}
int16_t WordLineCount(const ParsedEntry& parsed, int16_t part) {
    return ValidPart(part) ? int16_t(parsed[size_t(part)].WordLineCount) : 0;
}

QString InfoText(const ParsedEntry& parsed, int16_t part, int32_t entry) {
    if (!ValidPart(part)) return QString();
    const ParsedSlot& slot = parsed[size_t(part)];
    if (entry < 1 || entry > slot.GapCount) return QString();
    return slot.Gaps[size_t(entry)].AddText;
}

int16_t InfoOrder(const ParsedEntry& parsed, int16_t part, int32_t k) {
    if (!ValidPart(part)) return 0;
    const ParsedSlot& slot = parsed[size_t(part)];
    if (k < 0 || k > slot.GapOrderCount || size_t(k) >= slot.GapOrder.size()) return 0;
    return int16_t(slot.GapOrder[size_t(k)]);
}

void InsertLine(EditView& view, int16_t panel, int16_t isPhrase, int16_t n, int16_t infoLine) {
    const int16_t p = view.EditPart;
    if (!ValidPart(p)) return;
    ParsedSlot& slot = view.Parsed[size_t(p)];
    const int32_t count = slot.LineCount;
    if (n < 1 || n > count + 1) return;
    const QString text = GetLineSep(view.Parsed, p, isPhrase != 0, n) + GetColStyleTag(p);
    if (count + 1 > view.Parsed.LineCapacity || size_t(count + 1) >= slot.Lines.size())
        GrowLineTables(view.Parsed, count + 11);
    int32_t kind = 0;
    if (n <= count) {
        kind = slot.Lines[size_t(n)].Kind;
        for (int32_t i = count; i >= n; --i) slot.Lines[size_t(i + 1)] = slot.Lines[size_t(i)];
        for (int32_t e = 1; e <= slot.GapCount; ++e)
            if (slot.Gaps[size_t(e)].Line >= n) ++slot.Gaps[size_t(e)].Line;
    }
    ++slot.LineCount;
    if (isPhrase == 0) ++slot.WordLineCount;
    // A new line: no stored line stands for it.
    std::vector<int32_t>& readNo = view.Frames[size_t(p)].ReadNo;
    if (size_t(n) <= readNo.size()) readNo.insert(readNo.begin() + n, 0);
    ParsedLine& line = slot.Lines[size_t(n)];
    line.Text = text;
    line.MediaText.clear();
    line.Kind = kind;
    NumberEntryParts(view.Parsed, p);
    SetVokVScroll(view, panel, p);
    view.Window.ShowLines(p, panel, n);
    line.OwnGap = AppendEntry(view.Parsed, p, n, 0);
    NumberVocGaps(view.Parsed, p, view.chkEmpty);
    view.Window.SetAddScroll(p, int16_t(OwnEntry(view.Parsed, p, infoLine)));
}

void RemoveLine(EditView& view, int16_t panel, int16_t isPhrase, int16_t n, int16_t newLine) {
    const int16_t p = view.EditPart;
    if (!ValidPart(p)) return;
    ParsedSlot& slot = view.Parsed[size_t(p)];
    const int32_t count = slot.LineCount;
    if (n < 1 || n > count) return;
    // The line's own entry and its gaps' entries go; the gap numbers are not given back.
    for (int32_t k = 1; k <= slot.GapCount;) {
        if (slot.Gaps[size_t(k)].Line != n) {
            ++k;
            continue;
        }
        const int32_t g = slot.Gaps[size_t(k)].GapNo;
        if (g > 0 && size_t(g) < view.Parsed.GapNumbers.size()) {
            view.Parsed.GapNumbers[size_t(g)].MediaText.clear();
            view.Parsed.GapNumbers[size_t(g)].Gap = 0;
        }
        for (int32_t e = k; e < slot.GapCount; ++e) {
            ParsedGap& to = slot.Gaps[size_t(e)];
            const ParsedGap& from = slot.Gaps[size_t(e + 1)];
            to.AddText = from.AddText;
            to.Line = from.Line;
            to.GapNo = from.GapNo;
            to.InfState = from.InfState;
        }
        --slot.GapCount;
        for (int32_t i = 1; i <= count; ++i)
            if (slot.Lines[size_t(i)].OwnGap > k) --slot.Lines[size_t(i)].OwnGap;
        for (int32_t gg = 1; gg <= view.Parsed.GapCounter && size_t(gg) < view.Parsed.GapNumbers.size(); ++gg)
            if (view.Parsed.GapNumbers[size_t(gg)].Slot == p && view.Parsed.GapNumbers[size_t(gg)].Gap > k)
                --view.Parsed.GapNumbers[size_t(gg)].Gap;
    }
    if (n < count) {
        for (int32_t i = n; i < count; ++i) slot.Lines[size_t(i)] = slot.Lines[size_t(i + 1)];
        for (int32_t e = 1; e <= slot.GapCount; ++e)
            if (slot.Gaps[size_t(e)].Line > n) --slot.Gaps[size_t(e)].Line;
    } else {
        newLine = ClampInt(newLine, 1, int16_t(count - 1));
    }
    --slot.LineCount;
    if (isPhrase == 0 && slot.WordLineCount > 0) --slot.WordLineCount;
    std::vector<int32_t>& readNo = view.Frames[size_t(p)].ReadNo;
    if (size_t(n) < readNo.size()) readNo.erase(readNo.begin() + n);
    NumberEntryParts(view.Parsed, p);
    bool moved = false;
    if (ValidPanel(panel) && ViewMovesUp(view.vsbVok[size_t(panel)], slot.LineCount, view.ShownVok[size_t(panel)])) {
        view.CurBox = ClampInt(int16_t(view.CurBox + 1), 1, view.ShownVok[size_t(panel)]);
        view.Window.SetActiveBoxes(panel, 0, view.CurBox);
        moved = true;
    }
    SetVokVScroll(view, panel, p);
    view.Window.ShowLines(p, panel, moved ? 1 : n);
    NumberVocGaps(view.Parsed, p, view.chkEmpty);
    view.Window.SetAddScroll(p, int16_t(OwnEntry(view.Parsed, p, newLine)));
}

void InsertInfoPage(EditView& view, int16_t panel, int16_t kind, int16_t row) {
    const int16_t p = view.EditPart;
    if (!ValidPart(p) || kind < 0 || kind >= kResultKinds) return;
    ResultBox& box = view.Boxes.Results[size_t(p)];
    int32_t& count = box.Count[size_t(kind)];
    if (row < 1 || row > count + 1) return;
    const QString text = GetResultSep(view.Boxes, p, kind, row) + GetColStyleTag(p);
    const int32_t need = std::max<int32_t>(row, count + 1);
    if (view.Boxes.PartCapacity < need || box.Parts[size_t(kind)].size() <= size_t(need))
        GrowBoxTables(view.Boxes, need + kPageGrowBy);
    std::vector<ResultPart>& pages = box.Parts[size_t(kind)];
    for (int32_t r = count; r >= row; --r) pages[size_t(r + 1)] = pages[size_t(r)];
    ++count;
    ++box.Total;
    pages[size_t(row)].Text = text;
    pages[size_t(row)].MediaText.clear();
    SetAddVScroll(view, panel, p);
    view.Window.ShowInfoRows(p, panel, kind, row, false);
}

void RemoveInfoPage(EditView& view, int16_t panel, int16_t kind, int16_t row) {
    const int16_t p = view.EditPart;
    if (!ValidPart(p) || kind < 0 || kind >= kResultKinds) return;
    ResultBox& box = view.Boxes.Results[size_t(p)];
    int32_t& count = box.Count[size_t(kind)];
    if (row < 1 || row > count) return;
    std::vector<ResultPart>& pages = box.Parts[size_t(kind)];
    for (int32_t r = row; r < count; ++r) pages[size_t(r)] = pages[size_t(r + 1)];
    --count;
    --box.Total;
    StoreAddText(view, p);
    bool moved = false;
    if (ValidPanel(panel) && ViewMovesUp(view.vsbAdd[size_t(panel)], box.Total, view.ShownAdd[size_t(panel)])) {
        view.CurBox = ClampInt(int16_t(view.CurBox + 1), 1, view.ShownAdd[size_t(panel)]);
        view.Window.SetActiveBoxes(panel, 1, view.CurBox);
        moved = true;
    }
    SetAddVScroll(view, panel, p);
    if (moved) view.Window.ShowInfoRows(p, panel, 0, 1, false);
    else view.Window.ShowInfoRows(p, panel, kind, row, false);
}

void CycleLineKind(EditView& view) {
    const int16_t p = view.EditPart;
    if (p < 1 || !ValidPart(p)) return;
    ParsedSlot& slot = view.Parsed[size_t(p)];
    if (view.EditLine < 1 || view.EditLine > slot.LineCount) return;
    int32_t& kind = slot.Lines[size_t(view.EditLine)].Kind;
    switch (kind) {
        case 0: kind = 3; break;
        case 3: kind = 1; break;
        case 1:
        case 2: kind = 0; break;
        default: break;
    }
    NumberEntryParts(view.Parsed, p);
}

QString RemoveStyTags(const QString& text) {
    QString out = text;
    for (;;) {
        const qsizetype a = out.indexOf(MarkupTag::StyOpen);
        if (a < 0) break;
        const qsizetype b = out.indexOf(QLatin1Char('>'), a);
        if (b < 0) break;  // an unclosed tag ends the work and stays
        out.remove(a, b - a + 1);
    }
    return out;
}

int16_t LastEmptyMean(const ParsedEntry& parsed, int16_t part) {
    if (!ValidPart(part)) return 0;
    const ParsedSlot& slot = parsed[size_t(part)];
    int32_t w = std::min(slot.WordLineCount, slot.LineCount);
    auto clean = [&](int32_t i) { return RemoveStyTags(RemoveLeadSep(slot.Lines[size_t(i)].Text)); };
    auto trimmedEmpty = [](const QString& t) {
        for (const QChar c : t)
            if (c != QLatin1Char(' ')) return false;
        return true;
    };
    if (w > 1 && clean(w).isEmpty()) {
        while (w > 1 && trimmedEmpty(clean(w - 1))) --w;
    }
    return int16_t(w);
}

QString LineLabel(const ParsedEntry& parsed, int16_t part, int16_t line) {
    if (!ValidPart(part)) return QString();
    const ParsedSlot& slot = parsed[size_t(part)];
    if (line < 1 || line > slot.LineCount) return QString();
    const ParsedLine& l = slot.Lines[size_t(line)];
    const bool word = line <= slot.WordLineCount;
    const QString number = (l.PartNo >= 0 ? QStringLiteral(" ") : QString()) + QString::number(l.PartNo);
    switch (l.Kind) {
        case 0: return LocText(word ? QStringLiteral("Wort") : QStringLiteral("Satz")) + number;
        case 1: return LocText(word ? QStringLiteral("W-Anm") : QStringLiteral("S-Anm")) + number;
        case 2: return LocText(word ? QStringLiteral("W-Anm") : QStringLiteral("S-Anm"));
        case 3: return LocText(word ? QStringLiteral("Form") : QStringLiteral("Übung")) + number;
        default: return number;
    }
}

QString InfoEntryCaption(const ParsedEntry& parsed, const OptTable& fileOpts, int16_t part, int16_t entry) {
    QString caption = LocText(QStringLiteral("Zusatz zu")) + QLatin1Char(' ');
    if (!ValidPart(part)) return caption;
    const ParsedSlot& slot = parsed[size_t(part)];
    if (entry >= 1 && entry <= slot.GapCount) {
        const int32_t line = slot.Gaps[size_t(entry)].Line;
        caption += LineLabel(parsed, part, int16_t(line));
        if (slot.Gaps[size_t(entry)].GapNo > 0) {
            int32_t n = 0;
            for (int32_t k = 1; k <= entry; ++k)
                if (slot.Gaps[size_t(k)].Line == line && slot.Gaps[size_t(k)].GapNo > 0) ++n;
            caption += QLatin1String(", ") + LocText(QStringLiteral("Lücke")) + QLatin1Char(' ') + QString::number(n);
        }
    }
    return caption + QStringLiteral(" (") + fileOpts.Str(part == 1 ? Opt_LangName1 : Opt_LangName2) + QLatin1Char(')');
}

void SetVokVScroll(EditView& view, int16_t panel, int16_t part) {
    if (!ValidPanel(panel) || !ValidPart(part)) return;
    ++view.EventLock;
    SetScrollMax(view.vsbVok[size_t(panel)], view.Parsed[size_t(part)].LineCount, view.ShownVok[size_t(panel)]);
    ScrollBarsChanged(view);
    --view.EventLock;
}

void SetAddVScroll(EditView& view, int16_t panel, int16_t part) {
    if (!ValidPanel(panel) || !ValidPart(part)) return;
    ++view.EventLock;
    SetScrollMax(view.vsbAdd[size_t(panel)], view.Boxes.Results[size_t(part)].Total, view.ShownAdd[size_t(panel)]);
    ScrollBarsChanged(view);
    --view.EventLock;
}

int16_t InfoRowScrollValue(const EditView& view, int16_t part, int16_t panel, int16_t kind, int16_t row) {
    if (row < 0 || !ValidPart(part) || !ValidPanel(panel)) return 1;
    const ResultBox& box = view.Boxes.Results[size_t(part)];
    int32_t a = row;
    for (int k = 0; k < std::min<int>(kind, kResultKinds); ++k) a += box.Count[size_t(k)];
    const int32_t visible = view.ShownAdd[size_t(panel)];
    const auto half = int32_t(std::floor((visible - 1) / 2.0));
    const ScrollBarRec& bar = view.vsbAdd[size_t(panel)];
    return int16_t(ClampLong(a - half, bar.Min, bar.Max));
}

void ShowInfoEntry(EditView& view, int16_t part, int16_t panel, int16_t kind, int16_t row) {
    if (!ValidPart(part) || !ValidPanel(panel)) return;
    ParsedSlot& slot = view.Parsed[size_t(part)];
    ScrollBarRec& hsb = view.hsbAdd[size_t(panel)];
    view.lblAddNum[size_t(panel)] =
        FormatMsg(QStringLiteral("Zusatz ~1 von ~2"), {QVariant(int(hsb.Value)), QVariant(int(slot.GapOrderCount))});
    if (slot.GapOrder.empty()) GrowGapTables(view.Parsed, std::max<int32_t>(view.Parsed.GapCapacity, 1));
    if (slot.GapOrderCount != 0) {
        const int32_t v = std::clamp<int32_t>(hsb.Value, 1, slot.GapOrderCount);
        const int32_t e = slot.GapOrder[size_t(v)];
        view.lblAddCapt[size_t(panel)] = InfoEntryCaption(view.Parsed, view.FileOpts, part, int16_t(e));
        slot.GapOrder[0] = e;
    } else {
        view.lblAddCapt[size_t(panel)] = LocText(QStringLiteral("Zusatz"));
        slot.GapOrder[0] = 0;
    }
    ParseGapResults(view.Boxes, view.Parsed, part, part, slot.GapOrder[0], view.chkEmpty);
    ++view.EventLock;
    ScrollBarRec& vsb = view.vsbAdd[size_t(panel)];
    const int16_t visible = view.ShownAdd[size_t(panel)];
    vsb.Min = 1;
    vsb.Max = int16_t(ClampLong(view.Boxes.Results[size_t(part)].Total - visible + 1, 1, 32767));
    vsb.LargeChange = visible;
    vsb.Value = InfoRowScrollValue(view, part, panel, kind, row);
    vsb.Visible = vsb.Max > 1;
    ScrollBarsChanged(view);
    --view.EventLock;
}

namespace {

void SetCurVok(EditView& view, int16_t panel, int16_t part, int16_t box) {
    view.EditPart = part;
    view.LastEditPart = view.EditPart;
    if (panel == 1) view.Window.EnableMedMenus();
    view.CurPanel = panel;
    view.CurBoxKind = 0;
    view.CurBox = box;
    const ScrollBarRec& bar = view.vsbVok[size_t(panel)];
    view.EditLine = int16_t(bar.Visible ? box + bar.Value - 1 : box);
    view.CurKind = view.EditLine > WordLineCount(view.Parsed, view.EditPart) ? 1 : 0;
    if (panel == 2) view.Window.EnableMedMenus();
    if (view.EditLine > LineCount(view.Parsed, view.EditPart)) {
        ResetCurPart(view);
        view.Window.EnableMedMenus();
    }
}

void SetCurAdd(EditView& view, int16_t panel, int16_t box) {
    view.LastEditPart = view.EditPart;
    view.CurPanel = panel;
    view.CurBoxKind = 1;
    view.CurBox = box;
    if (panel == 2) view.Window.EnableMedMenus();
    const ScrollBarRec& bar = view.vsbAdd[size_t(panel)];
    int32_t row = bar.Visible ? box + bar.Value - 1 : box;
    int32_t kind = 0;
    const ResultBox* pages = ValidPart(view.EditPart) ? &view.Boxes.Results[size_t(view.EditPart)] : nullptr;
    auto count = [&](int32_t k) { return pages ? pages->Count[size_t(k)] : 0; };
    while (count(kind) < row && kind < kResultKinds - 1) {
        row -= count(kind);
        ++kind;
    }
    view.CurKind = int16_t(kind);
    view.EditLine = int16_t(row);
    if (count(kind) < view.EditLine) {
        ResetCurPart(view);
        view.Window.EnableMedMenus();
    }
}

}  // namespace

void SetCurVok1(EditView& view, int16_t box) {
    SetCurVok(view, 1, view.VokPanelCount == 1 && view.chkVok2 ? 2 : 1, box);
}

void SetCurVok2(EditView& view, int16_t box) { SetCurVok(view, 2, 2, box); }

void SetCurAdd1(EditView& view, int16_t box) {
    // The left info panel edits part 1, or part 2 when it is the only one and shows it.
    if (view.AddPanelCount == 2) view.EditPart = 1;
    else if (view.AddPanelCount == 1) view.EditPart = view.chkAdd2 ? 2 : 1;
    SetCurAdd(view, 1, box);
}

void SetCurAdd2(EditView& view, int16_t box) {
    view.EditPart = 2;
    SetCurAdd(view, 2, box);
}

void FocusInfoOwner(EditView& view, int16_t part, int16_t ownerKind, int16_t ref) {
    if (view.EventLock != 0) return;
    if (ownerKind == 0) {
        view.Window.FocusLine(part, ref, 0, -1, -1);
    } else if (ownerKind == 2) {
        view.Window.FocusGap(ref);
    }
}

int16_t NewGap(ParsedEntry& parsed, int16_t part, int16_t line) {
    if (!ValidPart(part) || line < 1 || line > LineCount(parsed, part)) return 0;
    if (parsed.GapCounter < 0) parsed.GapCounter = 0;
    if (parsed.GapCounter + 1 > kMaxGapNumber) return 0;
    const int32_t g = parsed.GapCounter + 1;
    GrowGapNumbers(parsed, g);
    const int32_t e = AppendEntry(parsed, part, line, g);
    parsed.GapCounter = g;
    GapNumberRec& rec = parsed.GapNumbers[size_t(g)];
    rec.Gap = e;
    rec.Slot = part;
    rec.MediaText.clear();
    return int16_t(g);
}
