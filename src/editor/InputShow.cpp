// Showing and storing on the input page: an entry's lines and info pages go into
// the boxes of the panels, and a box's text goes back into the model when it is
// left.
#include "editor/EditInputPage.h"

#include "core/settings/OptKeys.h"
#include "core/text/LocText.h"
#include "editor/RowLabel.h"
#include "editor/frmDBEdit.h"
#include "editor/model/CellText.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditView.h"
#include "editor/model/EntryLoad.h"
#include "editor/model/InfoPanelRows.h"
#include "editor/model/TextWriter.h"
#include "platform/Dialogs.h"
#include "platform/richtext/MirroredAlignment.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "render/RtfToMarkup.h"
#include "render/RtfWriter.h"
#include "vocdb/EntryParser.h"
#include "vocdb/FileOptions.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/ResultParts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace {

// The message that an entry is only shown: it names the first line that keeps it
// as stored and why, and its part by the language name of the file's options.
QString KeptMessage(const ParsedEntry& parsed, const OptTable& fileOpts, const std::vector<KeptLine>& kept) {
    const KeptLine& k = kept.front();
    const QString shown =
        LocText(QStringLiteral("Er wird hier nur angezeigt, kann nicht bearbeitet werden und bleibt "
                               "gespeichert, wie er ist."));
    if (k.Why == KeptWhy::TooManyGaps)
        return LocText(QStringLiteral("Dieser Eintrag hat mehr als 253 Lücken.")) + QLatin1Char(' ') + shown;
    const QString lang = fileOpts.Str(k.Part == 1 ? Opt_LangName1 : Opt_LangName2);
    const QString part = lang.isEmpty() ? FormatMsg(LocText(QStringLiteral("Sprache ~1")), {int(k.Part)}) : lang;
    if (k.Why == KeptWhy::TooLong)
        return FormatMsg(LocText(QStringLiteral("Dieser Eintrag ist in \"~1\" zu lang für die Eingabefelder.")),
                         {part}) +
               QLatin1Char(' ') + shown;
    return FormatMsg(LocText(QStringLiteral("Die Zeile \"~1\" in \"~2\" dieses Eintrags lässt sich in den "
                                            "Eingabefeldern nicht so darstellen, wie sie gespeichert ist.")),
                     {LineLabel(parsed, k.Part, int16_t(k.Line)).trimmed(), part}) +
           QLatin1Char(' ') + shown;
}

}  // namespace

void EditInputPage::ShowEntry(int32_t nr, const QString& part1, const QString& part2, bool inputMode) {
    dirty_ = false;
    active_ = BoxRef();
    view_.chkEmpty = inputMode;
    // An entry with a line the boxes cannot take as stored (more gaps than they can
    // mark, too long, or a line that would not come back as it was read) is shown,
    // not edited, and written back exactly as it was read, so that it loses nothing.
    const std::vector<KeptLine> kept = ParseEntryForEdit(view_.Parsed, part1, part2, inputMode, &view_.Frames);
    locked_ = !kept.empty();
    lockedText_ = {QString(), part1, part2};
    if (locked_) MsgBox(KeptMessage(view_.Parsed, file_.Opts(), kept), vbOKOnly);
    // Text the boxes do not show is kept where it stands when the entry is saved;
    // the learner is told that it is there, once while the entry stays shown (it
    // is shown anew after each save).
    if (locked_ || !HoldsUnshownText(view_.Parsed, view_.Frames)) unshownNamed_ = -1;
    else if (std::exchange(unshownNamed_, nr) != nr)
        MsgBox(LocText(QStringLiteral("Dieser Eintrag enthält Text außerhalb seiner Zeilen und Zusatzteile, den "
                                      "die Eingabefelder nicht zeigen. Er bleibt beim Speichern erhalten, wie er "
                                      "ist.")),
               vbOKOnly | vbInformation);
    for (int16_t panel = 1; panel <= 2; ++panel) {
        const int16_t part = PartOf(panel);
        view_.vsbVok[size_t(panel)].Value = 1;
        SetVokVScroll(view_, panel, part);
        ShowLines(part, panel, 1);
        view_.hsbAdd[size_t(panel)] = ScrollBarRec();
        ShowOwnInfo(InfoPartOf(panel), panel, 1);
    }
    // A box that kept the focus through the load becomes the current box again, so
    // that typing in it goes on (it gets no new focus event); the style list and the
    // bar show its new line's style.
    if (QWidget* f = QApplication::focusWidget()) {
        const BoxRef ref = RefOf(f);
        if (auto* box = qobject_cast<RichTextBox*>(f); box && ref.Kind >= 0 && f->isVisible()) {
            BoxFocused(ref);
            ShowSelStyle(box);
        }
    }
}

void EditInputPage::ShowLines(int16_t part, int16_t panel, int16_t) {
    if (panel < 1 || panel > 2 || part < 1 || part > 2) return;
    Panel& P = panels[size_t(panel)];
    // The caption names the language of the part the panel shows (a single panel shows either).
    const QString lang = file_.Opts().Str(part == 1 ? Opt_LangName1 : Opt_LangName2);
    if (P.lblVokCapt) P.lblVokCapt->setText(lang.isEmpty() ? LocText(QStringLiteral("Vokabel")) : lang);
    const ScrollBarRec& bar = view_.vsbVok[size_t(panel)];
    const int16_t first = bar.Visible ? bar.Value : 1;
    const int16_t keepPart = view_.EditPart, keepLine = view_.EditLine;
    ++showDepth_;
    ++view_.EventLock;
    const int16_t shown = ShownLines(panel);
    for (int16_t r = 1; r <= int16_t(P.rtfVok.size()); ++r) {
        const int16_t n = int16_t(first + r - 1);
        RichTextBox* box = P.rtfVok[size_t(r - 1)];
        QLineEdit* cell = P.txtVok[size_t(r - 1)];
        const bool has = r <= shown && n <= LineCount(view_.Parsed, part);
        SetMirroredAlignment(box, file_.Opts().Bool(part == 1 ? Opt_AlignMirror1 : Opt_AlignMirror2));
        if (has) {
            view_.EditPart = part;
            view_.EditLine = n;
            // No font brackets in the input boxes: a gap's brackets must stay marks, not
            // become letters of a glyph font that the next save would store.
            const QString& text = view_.Parsed[size_t(part)].Lines[size_t(n)].Text;
            VocTextToRtf(locked_ ? ShownCut(text) : text, cell, box, FontSizeFactor, 0, true, part, 0, false, styles_);
            SetRowLabel(P.lblVok[size_t(r - 1)], LineLabel(view_.Parsed, part, n));
        } else {
            box->clear();
            cell->clear();
            P.lblVok[size_t(r - 1)]->clear();
        }
        // Undo goes back to what was shown, never behind it (an empty box).
        box->document()->clearUndoRedoStacks();
        box->setEnabled(has);
        cell->setEnabled(has);
        box->setReadOnly(locked_);
        cell->setReadOnly(locked_);
    }
    view_.EditPart = keepPart;
    view_.EditLine = keepLine;
    --view_.EventLock;
    --showDepth_;
}

void EditInputPage::ShowOwnInfo(int16_t part, int16_t panel, int16_t line) {
    if (panel < 1 || panel > 2) return;
    SetOwnInfoBar(view_.hsbAdd[size_t(panel)], view_.Parsed[size_t(part)], line);
    ShowInfoEntry(view_, part, panel, 0, 1);
    ShowInfoRows(part, panel, 0, 1, false);
}

void EditInputPage::ShowInfoRows(int16_t part, int16_t panel, int16_t, int16_t, bool focus, int16_t selKind,
                                 int16_t selPage) {
    if (panel < 1 || panel > 2 || part < 1 || part > 2) return;
    Panel& P = panels[size_t(panel)];
    P.lblAddCapt->setText(view_.lblAddCapt[size_t(panel)]);
    P.lblAddNum->setText(view_.lblAddNum[size_t(panel)]);
    const ScrollBarRec& bar = view_.vsbAdd[size_t(panel)];
    const int16_t first = bar.Visible ? bar.Value : 1;
    const int16_t keepPart = view_.EditPart, keepLine = view_.EditLine;
    ++showDepth_;
    ++view_.EventLock;
    CopyBarsToControls();
    const int16_t shown = ShownInfos(panel);
    RichTextBox* selected = nullptr;
    for (int16_t r = 1; r <= int16_t(P.rtfAdd.size()); ++r) {
        const auto [kind, page] = r <= shown ? PageOfRow(view_.Boxes.Results[size_t(part)], first + r - 1) : RowPage{};
        RichTextBox* box = P.rtfAdd[size_t(r - 1)];
        QLineEdit* cell = P.txtAdd[size_t(r - 1)];
        SetMirroredAlignment(box, file_.Opts().Bool(part == 1 ? Opt_AlignMirror1 : Opt_AlignMirror2));
        if (kind >= 0) {
            view_.EditPart = part;
            const QString& text = view_.Boxes.Results[size_t(part)].Parts[size_t(kind)][size_t(page)].Text;
            VocTextToRtf(locked_ ? ShownCut(text) : text, cell, box, FontSizeFactor, 0, true, part, 0, false, styles_);
            const QString label = InfoRowLabel(kind, page);
            box->setToolTip(label);
            if (size_t(r - 1) < P.lblAdd.size()) SetRowLabel(P.lblAdd[size_t(r - 1)], label);
        } else {
            box->clear();
            cell->clear();
            if (size_t(r - 1) < P.lblAdd.size()) P.lblAdd[size_t(r - 1)]->clear();
        }
        box->document()->clearUndoRedoStacks();
        box->setEnabled(kind >= 0);
        cell->setEnabled(kind >= 0);
        box->setReadOnly(locked_);
        cell->setReadOnly(locked_);
        // The page asked for (the owner of a media link, say) is selected whole.
        if (kind >= 0 && kind == selKind && page == selPage) selected = box;
    }
    view_.EditPart = keepPart;
    view_.EditLine = keepLine;
    if (selected) {
        selected->setSelStart(0);
        selected->setSelLength(int32_t(selected->Text().size()));
    }
    --view_.EventLock;
    --showDepth_;
    if (selected) {
        if (focus && selected->isVisible()) selected->setFocus();
    } else if (focus && P.rtfAdd[0]->isEnabled()) {
        P.rtfAdd[0]->setFocus();
    }
}

bool EditInputPage::ValidateBox(const BoxRef& ref) {
    if (ref.Panel < 1 || ref.Panel > 2 || ref.Row < 1) return false;
    Panel& P = panels[size_t(ref.Panel)];
    const int16_t part = ref.Kind == 1 ? InfoPartOf(ref.Panel) : PartOf(ref.Panel);
    const int16_t keepPart = view_.EditPart, keepLine = view_.EditLine;
    bool stored = false;
    if (ref.Kind == 0) {
        const ScrollBarRec& bar = view_.vsbVok[size_t(ref.Panel)];
        const int16_t n = int16_t((bar.Visible ? bar.Value : 1) + ref.Row - 1);
        if (n >= 1 && n <= LineCount(view_.Parsed, part)) {
            RichTextBox* box = P.rtfVok[size_t(ref.Row - 1)];
            ReadRTF(rtfBuf_, box->TextRTF());
            view_.EditPart = part;
            view_.EditLine = n;
            GapRepairs repairs;
            const QString text = RtfBufToVocText(rtfBuf_, styles_, view_.Parsed, part, n, true, &repairs);
            QLineEdit* cell = P.txtVok[size_t(ref.Row - 1)];
            QString& line = view_.Parsed[size_t(part)].Lines[size_t(n)].Text;
            line = StoreCellText(text, cell->text(), line);
            stored = true;
            if (repairs.completed || repairs.renumbered > 0) {
                // A bracket was completed or a copied gap got a number of its own:
                // the box shows the line as stored, so the next reading finds the
                // same gaps and numbers and does not number the copy again.
                const int32_t selStart = box->SelStart(), selLength = box->SelLength();
                const bool repaired = repairs.completed;
                ++showDepth_;
                VocTextToRtf(view_.Parsed[size_t(part)].Lines[size_t(n)].Text, cell, box, FontSizeFactor, 0, true, part,
                             0, false, styles_);
                --showDepth_;
                if (!repaired) {
                    box->setSelStart(selStart);
                    box->setSelLength(std::max<int32_t>(selLength, 0));
                }
                NumberVocGaps(view_.Parsed, part, view_.chkEmpty);
            }
            // A column typed through an input method gets its automatic empty row
            // when its box is left: the keys typed were pieces of the composition.
            if (GetColIme(editor_.VocFile().Opts(), part)) AutoEmptyRow(ref, true);
        }
    } else if (ref.Kind == 1) {
        const ScrollBarRec& bar = view_.vsbAdd[size_t(ref.Panel)];
        const auto [kind, page] =
            PageOfRow(view_.Boxes.Results[size_t(part)], (bar.Visible ? bar.Value : 1) + ref.Row - 1);
        if (kind >= 0) {
            ReadRTF(rtfBuf_, P.rtfAdd[size_t(ref.Row - 1)]->TextRTF());
            view_.EditPart = part;
            const QString text = RtfBufToVocText(rtfBuf_, styles_, true);
            QString& pageText = view_.Boxes.Results[size_t(part)].Parts[size_t(kind)][size_t(page)].Text;
            pageText = StoreCellText(text, P.txtAdd[size_t(ref.Row - 1)]->text(), pageText);
            StoreAddText(view_, part);
            stored = true;
            if (GetColIme(editor_.VocFile().Opts(), part)) {
                const int16_t keepKind = view_.CurKind;
                view_.CurKind = kind;
                view_.EditLine = page;
                AutoEmptyRow(ref, true);
                view_.CurKind = keepKind;
            }
        }
    }
    view_.EditPart = keepPart;
    view_.EditLine = keepLine;
    if (stored) editor_.SaveVocRefresh();
    return stored;
}

void EditInputPage::ValidateFocused() {
    if (active_.Kind < 0 || !dirty_) return;
    dirty_ = false;
    ValidateBox(active_);
}

QString EditInputPage::MakeVocText(int part) {
    if (locked_ && (part == 1 || part == 2)) return lockedText_[size_t(part)];
    return ::MakeVocText(view_, int16_t(part));
}

void EditInputPage::ClearInput() {
    ++showDepth_;
    for (int16_t p = 1; p <= 2; ++p) {
        Panel& P = panels[size_t(p)];
        for (size_t r = 0; r < P.rtfVok.size(); ++r) {
            P.rtfVok[r]->clear();
            P.txtVok[r]->clear();
            P.lblVok[r]->clear();
        }
        for (size_t r = 0; r < P.rtfAdd.size(); ++r) {
            P.rtfAdd[r]->clear();
            P.txtAdd[r]->clear();
        }
    }
    --showDepth_;
    active_ = BoxRef();
    dirty_ = false;
    view_.Frames = EntryFrames();
}

void EditInputPage::SelectPlaceholder(const BoxRef& ref) {
    // A box whose whole text is the blank of an empty line gets it selected, so
    // that the first character typed replaces it.
    RichTextBox* box = RichBox(ref);
    if (box && box->Text() == QLatin1String(" ")) box->selectAll();
}
