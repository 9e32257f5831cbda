// The panels following the place being edited: the part an info panel shows, the
// step that brings an info entry into the panel that serves its part, and a gap
// brought into view with its text selected.
#include "editor/EditInputPage.h"

#include "core/window/ControlHelpers.h"
#include "editor/model/CaretNav.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditView.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/Win1252.h"
#include "render/RtfBuffer.h"
#include "vocdb/EntryParser.h"

#include <QCheckBox>
#include <QComboBox>

#include <algorithm>

int16_t EditInputPage::InfoPartOf(int16_t panel) const {
    if (panel == 1 && view_.AddPanelCount == 1 && chkAdd1 && chkAdd2 && !IsChecked(chkAdd1) && IsChecked(chkAdd2))
        return 2;
    return panel;
}

int16_t EditInputPage::InfoPanelFor(int16_t part, bool& switched) {
    if (part != 1 && part != 2) return 0;
    // A single info panel showing the other part switches over; the switches' own
    // handlers stay quiet.
    if (view_.AddPanelCount == 1 && InfoPartOf(1) != part) {
        ++BusyCount;
        chkAdd1->setChecked(part == 1);
        chkAdd2->setChecked(part == 2);
        view_.chkAdd2 = part == 2;
        --BusyCount;
        switched = true;
    }
    return view_.AddPanelCount == 1 ? 1 : view_.AddPanelCount == 2 ? part : 0;
}

void EditInputPage::GoToInfoEntry(int16_t part, int16_t entry, int16_t kind, int16_t page, int16_t, bool focus) {
    if (part != 1 && part != 2) return;
    const ParsedSlot& slot = view_.Parsed[size_t(part)];
    bool changed = false;
    const int16_t panel = InfoPanelFor(part, changed);
    if (panel == 0) return;
    ScrollBarRec& hsb = view_.hsbAdd[size_t(panel)];
    hsb.Min = 1;
    hsb.Max = int16_t(std::clamp<int32_t>(slot.GapOrderCount, 1, 32767));
    hsb.LargeChange = 1;
    hsb.Visible = slot.GapOrderCount > 1;
    // An entry that is not visited (position 0) stands at the bar's start.
    const int32_t pos =
        entry >= 1 && entry <= slot.GapCount && size_t(entry) < slot.Gaps.size() ? slot.Gaps[size_t(entry)].OrderNo : 0;
    const int16_t value = int16_t(std::clamp<int32_t>(pos, hsb.Min, hsb.Max));
    if (hsb.Value != value) {
        hsb.Value = value;
        changed = true;
    }
    if (!changed && kind < 0) return;
    ShowInfoEntry(view_, part, panel, kind < 0 ? 0 : kind, kind < 0 ? 1 : page);
    ShowInfoRows(part, panel, 0, 1, focus, kind, page);
}

void EditInputPage::SetAddScroll(int16_t part, int16_t entry) { GoToInfoEntry(part, entry, -1, -1, -1, false); }

void EditInputPage::FocusInfoOwner(int16_t part, int16_t panel) {
    if (BusyCount > 0 || (part != 1 && part != 2)) return;
    const ParsedSlot& slot = view_.Parsed[size_t(part)];
    const int32_t e = InfoOrder(view_.Parsed, part, view_.hsbAdd[size_t(panel)].Value);
    if (e < 1 || e > slot.GapCount || size_t(e) >= slot.Gaps.size()) return;
    const ParsedGap& owner = slot.Gaps[size_t(e)];
    if (owner.GapNo < 1) FocusLine(part, int16_t(owner.Line));
    else FocusGap(int16_t(owner.GapNo));
}

void EditInputPage::FocusGap(int16_t gap) {
    if (gap < 1 || gap > view_.Parsed.GapCounter || size_t(gap) >= view_.Parsed.GapNumbers.size()) return;
    const int16_t part = int16_t(view_.Parsed.GapNumbers[size_t(gap)].Slot);
    if (part != 1 && part != 2) return;
    const ParsedSlot& slot = view_.Parsed[size_t(part)];
    const int32_t e = view_.Parsed.GapNumbers[size_t(gap)].Gap;
    if (e < 1 || e > slot.GapCount || slot.Gaps[size_t(e)].GapNo != gap) return;
    const int16_t line = int16_t(slot.Gaps[size_t(e)].Line);
    // The gap's text is selected instead of the whole line.
    RichTextBox* box = FocusLine(part, line);
    if (!box) return;
    ReadRTF(rtfBuf_, box->TextRTF());
    int32_t start = 0, end = 0;
    GapRange(styles_, rtfBuf_, start, end, gap, -1, 0);
    if (end <= start) return;
    box->setSelStart(start);
    box->setSelLength(end - start);
    // The panels follow the caret, now in the gap.
    TrackCaret(RefOf(box));
}

void EditInputPage::ShowSelStyle(RichTextBox* box) {
    if (!box || !cboStyle || cboStyle->count() == 0) return;
    // A box holding only a blank gets it selected, so that typing replaces it.
    if (box->Text() == QLatin1String(" ")) {
        ++showDepth_;
        box->setSelStart(0);
        box->setSelLength(1);
        --showDepth_;
    }
    ReadRTF(rtfBuf_, box->TextRTF());
    const QString& styles = rtfBuf_.StyleStr;
    if (styles.isEmpty()) return;  // an empty box keeps the style chosen for it
    const int32_t s = box->SelStart(), l = box->SelLength();
    // The selection's characters, or at a caret the character it types after.
    const int32_t from = l > 0 ? s : std::max(0, s - 1);
    const int32_t to = l > 0 ? s + l : from + 1;
    int style = 0;
    bool mixed = false;
    for (int32_t i = from; i < to && i < int32_t(styles.size()); ++i) {
        const int v = Asc(styles[i]);
        if (style == 0) style = v;
        else if (v != style) mixed = true;
    }
    const int pos = mixed || style < 1 ? -1 : std::clamp(style - 1, 0, cboStyle->count() - 1);
    if (cboStyle->currentIndex() == pos) return;
    ++BusyCount;  // shown, not applied
    cboStyle->setCurrentIndex(pos);
    --BusyCount;
}
