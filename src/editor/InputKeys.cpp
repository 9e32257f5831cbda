// The keys of the input page's boxes: typing into a line or info box, the automatic
// empty row of the input mode, the separator characters of the cell boxes, and
// Enter, Up and Down stepping through lines and info pages.
#include "editor/EditInputPage.h"

#include "core/settings/Session.h"
#include "core/window/ControlHelpers.h"
#include "editor/frmDBEdit.h"
#include "editor/model/CaretNav.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditOptKeys.h"
#include "editor/model/EditView.h"
#include "editor/model/EnterWalk.h"
#include "editor/model/InputRows.h"
#include "platform/SignalSound.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "render/RtfInput.h"
#include "vocdb/EntryParser.h"
#include "vocdb/FileOptions.h"
#include "vocdb/ResultParts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

void EditInputPage::BoxTyped(const BoxRef& ref, int16_t& keyAscii) {
    RichTextBox* box = RichBox(ref);
    if (!box) return;
    if (locked_) {
        keyAscii = 0;  // an entry only shown takes no typing
        return;
    }
    bool locked = view_.EditPart == 0 || view_.CurKind < 0;
    // A letter typed right behind a gap bracket or a mark takes the plain style
    // there, never the mark's code.
    if (keyAscii >= 32 && box->SelLength() == 0) ReapplySelStyle(box, FontSizeFactor, styles_);
    // The blank an empty line shows is no text of the learner's: the first
    // character typed replaces it, wherever the click put the caret.
    if (keyAscii >= 32 && box->Text() == QLatin1String(" ")) {
        // A style picked for the caret before typing stays in force for the first
        // character, which takes the blank's place.
        const int32_t picked = box->SelLength() == 0 ? box->SelColor().value_or(0) : 0;
        box->selectAll();
        box->setSelText(QString());
        if (picked > 0) {
            int16_t plain = 0;
            SetRtfSelStyle(*box, PlainStyleOfColour(picked), plain, FontSizeFactor, 0, styles_);
        }
    }
    int32_t style = 0;
    TypeRtfChar(*box, keyAscii, locked, style, FontSizeFactor, 0, &rtfBuf_, view_.EditPart, styles_,
                editor_.VocFile().Opts());
}

void EditInputPage::BoxKeyUp(const BoxRef& ref, QKeyEvent* e) {
    const int key = e->key();
    const bool enter =
        (key == Qt::Key_Return || key == Qt::Key_Enter) && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Up || key == Qt::Key_Down || enter) return;
    RichTextBox* box = RichBox(ref);
    if (!box) return;
    if (view_.EditPart == 0 || (ref.Kind == 1 && view_.CurKind < 0)) {
        if (!box->Text().isEmpty()) {
            Sound(1);
            ++showDepth_;
            box->clear();
            --showDepth_;
        }
        return;
    }
    // A column typed through an input method is taken over when the box is left:
    // its keys are pieces of the composition, not the text.
    const bool ime = GetColIme(editor_.VocFile().Opts(), view_.EditPart);
    if (ime && key != Qt::Key_Print) return;
    if (box->SelLength() == 0) ReapplySelStyle(box, FontSizeFactor, styles_);
    if (ref.Kind == 0) {
        TrackCaret(ref);
    } else {
        // The media panel shows the layer of the caret's segment.
        ReadRTF(rtfBuf_, box->TextRTF());
        SegmentAt(rtfBuf_, view_, box->SelStart());
    }
    AutoEmptyRow(ref);
    // Stored and previewed after every key when the settings ask for it.
    if (ime || StoreEachKey()) {
        const int32_t s = box->SelStart(), l = box->SelLength();
        ValidateFocused();
        if (box->SelStart() != s || box->SelLength() != l) {
            box->setSelStart(s);
            box->setSelLength(l);
        }
    }
}

bool EditInputPage::StoreEachKey() const {
    return editor_.chkViewRefreshPerm ? IsChecked(editor_.chkViewRefreshPerm)
                                      : session_.Opts.Bool(Opt_EdViewRefreshPerm);
}

void EditInputPage::AutoEmptyRow(const BoxRef& ref, bool fromValidate) {
    // In input mode an entry keeps an empty word line after its last filled word
    // line, an empty phrase line at its end and an empty page after the last page of
    // each result kind but the given text: the last row gets one as soon as it gets
    // its first character.
    RichTextBox* box = RichBox(ref);
    if (!view_.chkEmpty || !box) return;
    const QString t = box->Text();
    if (t.isEmpty() || t == QLatin1String(" ")) return;
    const int16_t part = view_.EditPart;
    if (part < 1 || part > 2) return;
    const int32_t caret = box->SelStart(), sel = box->SelLength();
    if (ref.Kind == 0) {
        const int16_t line = view_.EditLine;
        if (!IsInputLine(view_.Parsed, part, line)) return;
        if (!fromValidate) {
            dirty_ = true;
            ValidateFocused();
            // Storing a column typed through an input method added the row already.
            if (!IsInputLine(view_.Parsed, part, line)) return;
        }
        const bool last = line == LineCount(view_.Parsed, part);
        InsertLine(view_, ref.Panel, last ? 1 : 0, int16_t(line + 1), line);
        SetVokVScroll(view_, ref.Panel, part);
        ShowLines(part, ref.Panel, 0);
    } else {
        if (!IsInputPage(view_.Boxes, part, view_.CurKind, view_.EditLine)) return;
        if (!fromValidate) {
            dirty_ = true;
            ValidateFocused();
            if (!IsInputPage(view_.Boxes, part, view_.CurKind, view_.EditLine)) return;
        }
        InsertInfoPage(view_, ref.Panel, view_.CurKind, int16_t(view_.EditLine + 1));
        ShowInfoRows(part, ref.Panel, 0, 0, false);
    }
    view_.EditPart = part;
    box->setSelStart(caret);
    box->setSelLength(sel);
}

bool EditInputPage::CellKey(QLineEdit* cell, QKeyEvent* e) {
    // Up and Down step from line cell to line cell, scrolling the panel as the line boxes do.
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && e->modifiers() == Qt::NoModifier) {
        const BoxRef ref = RefOf(cell);
        return ref.Kind == 0 && LineStep(ref, e->key(), false, true);
    }
    // Enter, blank, "<" and ">" show as the cell characters of a separator.
    int16_t key = 0;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) key = 13;
    else if (e->text().size() == 1 &&
             (e->text()[0] == QLatin1Char(' ') || e->text()[0] == QLatin1Char('<') || e->text()[0] == QLatin1Char('>')))
        key = int16_t(e->text()[0].unicode());
    if (key == 0 || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    FilterCellKey(key);
    cell->insert(QString(QChar(key)));
    dirty_ = true;
    return true;
}

bool EditInputPage::BoxKey(const BoxRef& ref, QKeyEvent* e) {
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const int key = e->key();
    if (FuncKey(e)) return true;
    // Enter with Ctrl or Alt is no step to another line: a line box leaves it to the
    // box; an info box stores its text and then leaves it to the box.
    const bool otherEnter =
        (key == Qt::Key_Return || key == Qt::Key_Enter) && (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (otherEnter) {
        if (ref.Kind == 1 && view_.CurKind >= 0) ValidateFocused();
        return false;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ValidateFocused();
        if (ref.Kind == 0) {
            BoxFocused(ref);
            const LineTarget t = EnterLineTarget(view_, ref.Panel, shift);
            if (t.Part != 0) FocusLine(t.Part, t.Line);
        } else {
            const int16_t to = InfoEnterTarget(view_.hsbAdd[size_t(ref.Panel)], shift ? 1 : 0);
            if (to > 0) {
                // The next (previous) info entry, on page 1 of the kind being typed;
                // the line boxes show its owner.
                const int16_t part = InfoPartOf(ref.Panel);
                const int16_t kind = std::max<int16_t>(view_.CurKind, 0);
                view_.hsbAdd[size_t(ref.Panel)].Value = to;
                CopyBarsToControls();
                ShowInfoOwner(part, ref.Panel);
                ShowInfoEntry(view_, part, ref.Panel, kind, 1);
                active_ = BoxRef();
                ShowInfoRows(part, ref.Panel, kind, 1, true, kind, 1);
                // The focus may have stayed in the same box, which now shows another page.
                const BoxRef now = RefOf(QApplication::focusWidget() ? QApplication::focusWidget() : this);
                if (active_.Kind < 0 && now.Kind == 1) BoxFocused(now);
            }
        }
        return true;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && !(e->modifiers() & Qt::ControlModifier)) {
        if (ref.Kind == 0) return LineStep(ref, key, shift, false);
        if (ref.Kind == 1 && view_.CurKind >= 0) return InfoStep(ref, key, shift);
    }
    return false;
}

bool EditInputPage::LineStep(const BoxRef& ref, int key, bool shift, bool fromCell) {
    int16_t code = key == Qt::Key_Up ? kKeyUp : kKeyDown;
    const NavResult nav =
        fromCell ? NavKeyCell(code, shift ? 1 : 0, ref.Row, ShownLines(ref.Panel), view_.vsbVok[size_t(ref.Panel)])
                 : NavKeyRtf(code, shift ? 1 : 0, ref.Row, ShownLines(ref.Panel), view_.vsbVok[size_t(ref.Panel)]);
    if (code != 0) return false;
    if (nav.NavValidate) ValidateFocused();
    Panel& P = panels[size_t(ref.Panel)];
    if (nav.NavScrollTo > 0) {
        view_.vsbVok[size_t(ref.Panel)].Value = nav.NavScrollTo;
        CopyBarsToControls();
        ShowLines(PartOf(ref.Panel), ref.Panel, nav.NavScrollTo);
        if (nav.NavRefocus) {
            active_ = BoxRef();
            BoxFocused(ref);
        }
    }
    if (nav.NavTarget > 0 && nav.NavTarget <= ShownLines(ref.Panel)) {
        // Up and Down stay in their column: cell to cell, rich box to rich box.
        QWidget* w = fromCell ? static_cast<QWidget*>(P.txtVok[size_t(nav.NavTarget - 1)])
                              : static_cast<QWidget*>(P.rtfVok[size_t(nav.NavTarget - 1)]);
        if (w->isEnabled()) w->setFocus();
    }
    return true;
}

bool EditInputPage::InfoStep(const BoxRef& ref, int key, bool shift) {
    int16_t code = key == Qt::Key_Up ? kKeyUp : kKeyDown;
    ScrollBarRec& bar = view_.vsbAdd[size_t(ref.Panel)];
    const NavResult nav = NavKeyRtf(code, shift ? 1 : 0, ref.Row, ShownInfos(ref.Panel), bar);
    if (code != 0) return false;
    if (nav.NavValidate) ValidateFocused();
    Panel& P = panels[size_t(ref.Panel)];
    if (nav.NavScrollTo > 0) {
        ValidateFocused();
        bar.Value = nav.NavScrollTo;
        CopyBarsToControls();
        ShowInfoRows(InfoPartOf(ref.Panel), ref.Panel, 0, 0, false);
        if (nav.NavRefocus) {
            active_ = BoxRef();
            BoxFocused(ref);
        }
    }
    if (nav.NavTarget > 0 && nav.NavTarget <= ShownInfos(ref.Panel)) {
        RichTextBox* w = P.rtfAdd[size_t(nav.NavTarget - 1)];
        if (w->isEnabled() && w->isVisible()) w->setFocus();
    }
    return true;
}
