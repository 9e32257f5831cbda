// Where the input page's focus goes and what follows it: the box that gets the
// focus becomes the current position, the marked boxes keep their selection shown,
// the caret decides the info entry and media layer, and a line is brought into
// view in its panel.
#include "editor/EditInputPage.h"

#include "core/settings/OptKeys.h"
#include "editor/BoxSelection.h"
#include "editor/model/CaretNav.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditView.h"
#include "editor/model/LineScroll.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "vocdb/EntryParser.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

RichTextBox* EditInputPage::RichBox(const BoxRef& ref) const {
    if (ref.Panel < 1 || ref.Panel > 2 || ref.Row < 1) return nullptr;
    const Panel& P = panels[size_t(ref.Panel)];
    const auto& boxes = ref.Kind == 0 ? P.rtfVok : P.rtfAdd;
    return size_t(ref.Row) <= boxes.size() && ref.Kind >= 0 ? boxes[size_t(ref.Row - 1)] : nullptr;
}

QLineEdit* EditInputPage::ActiveCell() const {
    if (active_.Panel < 1 || active_.Panel > 2 || active_.Row < 1) return nullptr;
    const Panel& P = panels[size_t(active_.Panel)];
    const auto& cells = active_.Kind == 0 ? P.txtVok : P.txtAdd;
    return active_.Kind >= 0 && size_t(active_.Row) <= cells.size() ? cells[size_t(active_.Row - 1)] : nullptr;
}

void EditInputPage::RetakeFocusedRow(int16_t panel, int16_t kind) {
    // The box keeping the focus through a scroll shows another line or page now:
    // that one becomes the current position.
    if (active_.Panel != panel || active_.Kind != kind) return;
    const BoxRef ref = active_;
    QWidget* f = QApplication::focusWidget();
    if (!f || RefOf(f).Panel != panel || RefOf(f).Kind != kind) return;
    active_ = BoxRef();
    dirty_ = false;
    BoxFocused(ref);
}

void EditInputPage::SetActiveBoxes(int16_t panel, int16_t boxKind, int16_t box) {
    // The rows moved under the boxes: the row the model names shows the line or
    // page being edited now, and the focus goes back there.
    if (panel < 1 || panel > 2 || (boxKind != 0 && boxKind != 1) || box < 1) return;
    active_ = BoxRef{panel, boxKind, box};
}

void EditInputPage::BoxFocused(const BoxRef& ref, bool again) {
    if (active_.Kind >= 0 && dirty_ &&
        (active_.Panel != ref.Panel || active_.Kind != ref.Kind || active_.Row != ref.Row))
        ValidateBox(active_);
    const bool same = active_.Panel == ref.Panel && active_.Kind == ref.Kind && active_.Row == ref.Row;
    active_ = ref;
    MarkBox(ref);
    // The same box again needs nothing, unless the current part was cleared
    // meanwhile (a resize or page switch commits and resets it).
    if (same && view_.EditPart != 0) {
        if (again && ref.Kind == 0) TrackCaret(ref);
        // A click in an info box: the media panel follows the caret's segment.
        if (again && ref.Kind == 1)
            if (RichTextBox* box = RichBox(ref)) {
                ReadRTF(rtfBuf_, box->TextRTF());
                SegmentAt(rtfBuf_, view_, box->SelStart());
            }
        return;
    }
    dirty_ = false;
    SelectPlaceholder(ref);
    if (ref.Kind == 0) {
        if (ref.Panel == 1) SetCurVok1(view_, ref.Row);
        else SetCurVok2(view_, ref.Row);
        // The caret's place decides the info entry shown (the gap's or the line's).
        TrackCaret(ref);
    } else {
        if (ref.Panel == 1) SetCurAdd1(view_, ref.Row);
        else SetCurAdd2(view_, ref.Row);
        // The line boxes show the line or gap the info entry belongs to; the caret's
        // segment picks the media layer.
        if (view_.EditPart != 0) ShowInfoOwner(InfoPartOf(ref.Panel), ref.Panel);
        if (RichTextBox* box = RichBox(ref)) {
            ReadRTF(rtfBuf_, box->TextRTF());
            SegmentAt(rtfBuf_, view_, box->SelStart());
        }
    }
}

void EditInputPage::MarkBox(const BoxRef& ref) {
    const auto hide = [&](const BoxRef& old) {
        if (old.Panel == ref.Panel && old.Kind == ref.Kind && old.Row == ref.Row) return;
        if (RichTextBox* b = RichBox(old)) SetHideSelection(*b, true);
    };
    if (ref.Kind == 0) {
        hide(markedLine_);
        hide(markedInfo_);
        markedLine_ = ref;
    } else if (ref.Kind == 1) {
        hide(markedInfo_);
        markedInfo_ = ref;
    }
    if (RichTextBox* b = RichBox(ref)) SetHideSelection(*b, false);
}

void EditInputPage::ShowInfoOwner(int16_t part, int16_t panel) {
    if (BusyCount > 0 || (part != 1 && part != 2)) return;
    const ParsedSlot& slot = view_.Parsed[size_t(part)];
    const int32_t e = InfoOrder(view_.Parsed, part, view_.hsbAdd[size_t(panel)].Value);
    if (e < 1 || e > slot.GapCount || size_t(e) >= slot.Gaps.size()) return;
    const ParsedGap& owner = slot.Gaps[size_t(e)];
    RichTextBox* box = LineIntoView(part, int16_t(owner.Line));
    if (!box) return;
    // The owner stays marked while the info is typed: the gap's text, or the line.
    // The owner's box is read into a buffer of its own: the page's buffer keeps the
    // info box being typed in.
    RtfBuf ownerBuf;
    ReadRTF(ownerBuf, box->TextRTF());
    int32_t start = 0, end = 0;
    if (owner.GapNo >= 1) GapRange(styles_, ownerBuf, start, end, owner.GapNo, -1, 0);
    // The owner's box is the marked line box now: its selection shows while the
    // info is typed, that of the line box marked before no longer.
    const BoxRef ownerBox = RefOf(box);
    if (!(ownerBox.Panel == markedLine_.Panel && ownerBox.Row == markedLine_.Row && markedLine_.Kind == 0))
        if (RichTextBox* old = RichBox(markedLine_)) SetHideSelection(*old, true);
    markedLine_ = ownerBox;
    SetHideSelection(*box, false);
    ++showDepth_;
    if (end > start) {
        box->setSelStart(start);
        box->setSelLength(end - start);
    } else {
        box->selectAll();
    }
    --showDepth_;
}

void EditInputPage::TrackCaret(const BoxRef& ref) {
    if (ref.Kind != 0 || view_.EditPart == 0) return;
    RichTextBox* box = RichBox(ref);
    if (!box) return;
    ReadRTF(rtfBuf_, box->TextRTF());
    TrackLineCaret(rtfBuf_, view_, box->SelStart());
}

void EditInputPage::FocusFirstBox() {
    RichTextBox* box = panels[1].rtfVok[0];
    if (box->isEnabled() && box->isVisible()) box->setFocus();
}

RichTextBox* EditInputPage::FocusLine(int16_t part, int16_t line) {
    if ((part != 1 && part != 2) || line < 1 || line > LineCount(view_.Parsed, part)) return nullptr;
    // The focus only ever goes to a shown box: a single line panel showing the
    // other part switches over (what was typed there is stored first).
    const int16_t count = view_.VokPanelCount;
    if (count == 1 && PartOf(1) != part) {
        ValidateFocused();
        ++BusyCount;
        chkVok1->setChecked(part == 1);
        chkVok2->setChecked(part == 2);
        view_.chkVok2 = part == 2;
        --BusyCount;
        panels[1].lblVokCapt->setText(file_.Opts().Str(part == 1 ? Opt_LangName1 : Opt_LangName2));
        view_.vsbVok[1].Value = 1;
        SetVokVScroll(view_, 1, part);
        CopyBarsToControls();
        active_ = BoxRef();
        ShowLines(part, 1, 1);
    }
    // The line comes into the middle box of the panel (box 3 of 5), unless the
    // panel stands at the start or the end of the part.
    RichTextBox* box = LineIntoView(part, line, true);
    if (!box) return nullptr;
    box->setFocus();
    BoxFocused(RefOf(box));
    box->selectAll();
    // The panels follow the caret, now at the line's start.
    TrackCaret(RefOf(box));
    return box;
}

RichTextBox* EditInputPage::LineIntoView(int16_t part, int16_t line, bool centre) {
    if ((part != 1 && part != 2) || line < 1 || line > LineCount(view_.Parsed, part)) return nullptr;
    const int16_t count = view_.VokPanelCount;
    if (count == 1 && PartOf(1) != part) return nullptr;
    const int16_t panel = count == 1 ? 1 : count == 2 ? part : 0;
    if (panel == 0 || panels[size_t(panel)].f3dVok->isHidden()) return nullptr;
    ScrollBarRec& bar = view_.vsbVok[size_t(panel)];
    int16_t first = bar.Visible ? bar.Value : 1;
    const int16_t shown = ShownLines(panel);
    if (centre) {
        ValidateFocused();
        SetVokVScroll(view_, panel, part);
        const int16_t middle = CentredFirstLine(line, shown, bar);
        if (middle != first) {
            bar.Value = middle;
            CopyBarsToControls();
            ShowLines(part, panel, bar.Value);
            first = middle;
        }
    } else if (line < first || line >= first + shown) {
        ValidateFocused();
        SetVokVScroll(view_, panel, part);
        bar.Value = NearestFirstLine(line, first, shown, bar);
        CopyBarsToControls();
        ShowLines(part, panel, bar.Value);
        first = bar.Visible ? bar.Value : 1;
    }
    const int32_t row = line - first;
    const auto& boxes = panels[size_t(panel)].rtfVok;
    return row >= 0 && size_t(row) < boxes.size() ? boxes[size_t(row)] : nullptr;
}
