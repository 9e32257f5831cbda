// The structure commands of the input page's edit bar: a gap set or removed in
// the line box that had the focus last, a line or info page inserted or removed.
#include "editor/EditInputPage.h"

#include "core/text/LocText.h"
#include "editor/frmDBEdit.h"
#include "editor/model/CaretNav.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditView.h"
#include "editor/model/GapAround.h"
#include "editor/model/InputRows.h"
#include "editor/model/TextWriter.h"
#include "platform/Dialogs.h"
#include "platform/SignalSound.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "render/RtfInput.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryParser.h"
#include "vocdb/ResultParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

void EditInputPage::BuildCommands(QWidget* row) {
    // Two rows in the left column: gap and line commands, then the marks and the
    // table help.
    auto* g = new QGridLayout(row);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(2);
    auto* h = new QHBoxLayout;
    auto button = [&](QPushButton*& b, const char* name, const QString& caption) {
        b = new QPushButton(caption, row);
        b->setObjectName(QLatin1String(name));
        // The commands work on the box that had the focus last; they take none.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(28);
        h->addWidget(b);
    };
    h->addWidget(new QLabel(LocText(QStringLiteral("Lücke")), row));
    button(cmdAddGap, "cmdAddGap", QStringLiteral("+"));
    button(cmdRemoveGap, "cmdRemoveGap", QStringLiteral("X"));
    h->addSpacing(12);
    h->addWidget(new QLabel(LocText(QStringLiteral("Zeile")), row));
    button(cmdAddLine, "cmdAddLine", QStringLiteral("+"));
    button(cmdRemoveLine, "cmdRemoveLine", QStringLiteral("X"));
    h->addStretch();
    g->addLayout(h, 0, 0, 1, 2);
    // Two buttons side by side, the table help below them: the captions stay whole
    // in the narrow settings column of an 800x600 screen.
    auto wide = [&](QPushButton*& b, const char* name, const QString& caption, int line, int column, int span) {
        b = new QPushButton(caption, row);
        b->setObjectName(QLatin1String(name));
        b->setFocusPolicy(Qt::NoFocus);
        g->addWidget(b, line, column, 1, span);
    };
    wide(cmdAddMed, "cmdAddMed", LocText(QStringLiteral("Media-Ebene")), 1, 0, 1);
    wide(cmdAddSort, "cmdAddSort", LocText(QStringLiteral("Sortier&marke")), 1, 1, 1);
    wide(cmdTable, "cmdTable", LocText(QStringLiteral("Tabellen-Element")), 2, 0, 2);
    connect(cmdAddMed, &QPushButton::clicked, this, [this] { cmdAddMed_Click(); });
    connect(cmdAddSort, &QPushButton::clicked, this, [this] { cmdAddSort_Click(); });
    connect(cmdTable, &QPushButton::clicked, this, [this] { cmdTable_Click(); });
    connect(cmdAddGap, &QPushButton::clicked, this, [this] { cmdAddGap_Click(); });
    connect(cmdRemoveGap, &QPushButton::clicked, this, [this] { cmdRemoveGap_Click(); });
    connect(cmdAddLine, &QPushButton::clicked, this, [this] { cmdAddLine_Click(); });
    connect(cmdRemoveLine, &QPushButton::clicked, this, [this] { cmdRemoveLine_Click(); });
}

bool EditInputPage::CommandTarget() {
    if (view_.EventLock > 0) return false;
    if (locked_ || view_.EditPart == 0 || view_.CurBoxKind > 1 || !RichBox(active_)) {
        Sound(1);
        return false;
    }
    return true;
}

void EditInputPage::GiveFocusBack() {
    if (RichTextBox* box = RichBox(active_)) {
        box->setFocus();
        SelectPlaceholder(active_);
    }
}

void EditInputPage::cmdAddGap_Click() {
    if (!CommandTarget()) return;
    if (active_.Kind == 1) {
        MsgBox(LocText(QStringLiteral(
                   "Lücken können nur in den Hauptteil der Vokabel einfügt werden, nicht in die Zusatzinformationen!")),
               vbOKOnly);
        GiveFocusBack();
        return;
    }
    RichTextBox* box = RichBox(active_);
    const int16_t part = view_.EditPart, line = view_.EditLine;
    const int32_t p = box->SelStart(), l = box->SelLength();
    // The styles of the first and last selected character (else of the caret).
    auto styleAt = [&](int32_t pos) {
        box->setSelStart(pos);
        box->setSelLength(l > 0 ? 1 : 0);
        return PlainStyleOfColour(box->SelColor().value_or(0));
    };
    const int32_t first = styleAt(p), last = l > 0 ? styleAt(p + l - 1) : first;
    const int16_t g = NewGap(view_.Parsed, part, line);
    if (g == 0) {
        // No gap number is left below the sort and media marks: nothing is inserted.
        Sound(1);
        box->setSelStart(p);
        box->setSelLength(l);
        GiveFocusBack();
        return;
    }
    auto mark = [&](int32_t at, int32_t style, int16_t code, const QString& ch) {
        box->setSelStart(at);
        box->setSelLength(0);
        SetRtfSelStyle(*box, style, code, 1.0f, 0, styles_);
        box->setSelText(ch);
    };
    // A right-to-left run holds its text in drawn order: there the gap's end comes
    // first in the box, so that in reading order the gap opens before its text. The
    // brackets face the text either way, as the gap shows when the entry is loaded.
    const bool back = first >= 1 && size_t(first) < styles_.Styles.size() && styles_.Styles[size_t(first)].Backwards;
    mark(p, first, back ? int16_t(g + 256) : g, QStringLiteral("["));
    mark(p + 1 + l, last, back ? g : int16_t(g + 256), QStringLiteral("]"));
    box->setSelStart(p + 1);
    box->setSelLength(l);
    if (l == 0) {
        int16_t plain = 0;
        SetRtfSelStyle(*box, first, plain, 1.0f, 0, styles_);
    }
    // The line with its new gap goes into the model at once, and the gap's info
    // entry is shown.
    dirty_ = true;
    ValidateFocused();
    view_.EditPart = part;
    view_.EditLine = line;
    NumberVocGaps(view_.Parsed, part, view_.chkEmpty);
    const ParsedSlot& slot = view_.Parsed[size_t(part)];
    bool switched = false;
    const int16_t panel = InfoPanelFor(part, switched);
    for (int32_t e = 1; panel > 0 && e <= slot.GapCount; ++e)
        if (slot.Gaps[size_t(e)].GapNo == g && slot.Gaps[size_t(e)].OrderNo > 0) {
            view_.hsbAdd[size_t(panel)].Value = int16_t(slot.Gaps[size_t(e)].OrderNo);
            view_.hsbAdd[size_t(panel)].Max = int16_t(std::max<int32_t>(1, slot.GapOrderCount));
            ShowInfoEntry(view_, part, panel, 0, 1);
            ShowInfoRows(part, panel, 0, 1, false);
        }
    GiveFocusBack();
}

void EditInputPage::cmdRemoveGap_Click() {
    if (!CommandTarget()) return;
    if (active_.Kind == 1) {
        MsgBox(LocText(QStringLiteral("Lücken können nur im Hauptteil der Vokabel einfügt oder gelöscht werden, nicht "
                                      "in den Zusatzinformationen!")),
               vbOKOnly);
        GiveFocusBack();
        return;
    }
    RichTextBox* box = RichBox(active_);
    const int16_t part = view_.EditPart, line = view_.EditLine;
    int32_t p = box->SelStart(), l = box->SelLength();
    ReadRTF(rtfBuf_, box->TextRTF());
    const QString& marks = rtfBuf_.MarkStr;
    const QString& codes = rtfBuf_.CodeStr;
    // Buffer positions from 1, in the box's order.
    const GapSpan gap = GapAroundCaret(marks, codes, p, l);
    const int32_t o = gap.First, e = gap.Last;
    if (o == 0) {
        MsgBox(LocText(QStringLiteral("Bitte setzen Sie den Cursor in die Lücke, die Sie löschen möchten, und klicken "
                                      "Sie erneut auf 'Lücke löschen'!")),
               vbOKOnly);
        GiveFocusBack();
        return;
    }
    auto drop = [&](int32_t at) {  // at: buffer position from 1
        box->setSelStart(at - 1);
        box->setSelLength(1);
        box->setSelText(QString());
        if (at - 1 < p) --p;
        else if (at - 1 < p + l) --l;
    };
    const int16_t number = int16_t(codes[o - 1].unicode());
    drop(e);
    drop(o);
    // The gap's info entry goes with it: no entry of a gap that is gone stays listed.
    ParsedSlot& slot = view_.Parsed[size_t(part)];
    for (int32_t k = 1; k <= slot.GapCount && size_t(k) < slot.Gaps.size(); ++k)
        if (slot.Gaps[size_t(k)].GapNo == number && number > 0) {
            slot.Gaps[size_t(k)].GapNo = -1;
            slot.Gaps[size_t(k)].AddText.clear();
        }
    box->setSelStart(p);
    box->setSelLength(std::max<int32_t>(l, 0));
    // The line without the gap goes into the model; the gap's info entry goes with
    // its tags, and the info panel shows the line's own entry.
    dirty_ = true;
    ValidateFocused();
    view_.EditPart = part;
    view_.EditLine = line;
    NumberVocGaps(view_.Parsed, part, view_.chkEmpty);
    bool switched = false;
    ShowOwnInfo(part, InfoPanelFor(part, switched), line);
    view_.EditLine = line;
    GiveFocusBack();
}

void EditInputPage::cmdAddLine_Click() {
    if (!CommandTarget()) return;
    ValidateFocused();
    const int16_t part = view_.EditPart, line = view_.EditLine, panel = active_.Panel;
    if (active_.Kind == 0) {
        InsertLine(view_, panel, line <= WordLineCount(view_.Parsed, part) ? 0 : 1, line, line);
        SetVokVScroll(view_, panel, part);
        ShowLines(part, panel, 0);
    } else if (view_.CurKind == 0) {
        MsgBox(LocText(QStringLiteral("Es ist nicht möglich, mehrere Texte vorzugeben!")), vbOKOnly);
    } else {
        InsertInfoPage(view_, panel, view_.CurKind, line);
        ShowInfoRows(part, panel, 0, 0, false);
    }
    view_.EditPart = part;
    view_.EditLine = line;
    editor_.SaveVocRefresh();
    GiveFocusBack();
}

void EditInputPage::cmdRemoveLine_Click() {
    if (!CommandTarget()) return;
    ValidateFocused();
    const int16_t part = view_.EditPart, line = view_.EditLine, panel = active_.Panel;
    const QString keep = LocText(QStringLiteral(
        "Diese Zeile kann nicht gelöscht werden: Sie dient als Eingabezeile für weitere Informationen zur Vokabel. "
        "Die Option 'Eingabemodus' bestimmt, ob solche Eingabezeilen angezeigt werden sollen."));
    const bool input = view_.chkEmpty;
    if (active_.Kind == 0) {
        if (input && IsInputLine(view_.Parsed, part, line)) {
            MsgBox(keep, vbOKOnly);
            GiveFocusBack();
            return;
        }
        RemoveLine(view_, panel, line <= WordLineCount(view_.Parsed, part) ? 0 : 1, line, line);
        SetVokVScroll(view_, panel, part);
        ShowLines(part, panel, 0);
        view_.EditPart = part;
        view_.EditLine = int16_t(std::min<int32_t>(line, LineCount(view_.Parsed, part)));
        bool switched = false;
        ShowOwnInfo(part, InfoPanelFor(part, switched), view_.EditLine);
    } else {
        ResultBox& rb = view_.Boxes.Results[size_t(part)];
        if (input && IsInputPage(view_.Boxes, part, view_.CurKind, line)) {
            MsgBox(keep, vbOKOnly);
            GiveFocusBack();
            return;
        }
        if (input && view_.CurKind == 0) {
            rb.Parts[0][size_t(line)].Text.clear();
            rb.Parts[0][size_t(line)].MediaText.clear();
            StoreAddText(view_, part);
            ShowInfoRows(part, panel, 0, line, false);
        } else {
            RemoveInfoPage(view_, panel, view_.CurKind, line);
            ShowInfoRows(part, panel, 0, 0, false);
        }
    }
    view_.EditPart = part;
    editor_.SaveVocRefresh();
    GiveFocusBack();
}
