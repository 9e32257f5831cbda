#include "editor/EditInputPage.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "core/window/frmTest.h"
#include "editor/BoxSelection.h"
#include "editor/EditCatRows.h"
#include "editor/EditMedia.h"
#include "editor/RowLabel.h"
#include "editor/frmDBEdit.h"
#include "editor/model/CaretNav.h"
#include "editor/model/CellText.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditOptKeys.h"
#include "editor/model/EditView.h"
#include "editor/model/EnterWalk.h"
#include "editor/model/TextWriter.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/SignalSound.h"
#include "platform/Win1252.h"
#include "platform/richtext/MirroredAlignment.h"
#include "platform/richtext/BoxClipboard.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "render/RtfInput.h"
#include "render/RtfToMarkup.h"
#include "render/RtfWriter.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryParser.h"
#include "vocdb/FileOptions.h"
#include "vocdb/ResultParts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QCursor>
#include <QCheckBox>
#include <QMenu>
#include <functional>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {


const char* const kPanelProp = "inputPanel";
const char* const kKindProp = "inputKind";
const char* const kRowProp = "inputRow";

void Tag(QObject* o, int16_t panel, int16_t kind, int16_t row) {
    o->setProperty(kPanelProp, int(panel));
    o->setProperty(kKindProp, int(kind));
    o->setProperty(kRowProp, int(row));
}

void CopyBar(const ScrollBarRec& rec, QScrollBar* bar) {
    if (!bar) return;
    const QSignalBlocker block(bar);
    bar->setRange(rec.Min, std::max(rec.Min, rec.Max));
    bar->setPageStep(std::max<int>(1, rec.LargeChange));
    bar->setValue(rec.Value);
    bar->setVisible(rec.Visible);
}

// The (kind, page) of the flat row `flat` (from 1) of the part's shown info entry;
// kind -1 when the entry has fewer pages.
std::pair<int16_t, int32_t> PageOfRow(int16_t part, int32_t flat) {
    const ResultBox& box = gResultBoxes[size_t(part)];
    for (int k = 0; k < kResultKinds; ++k) {
        const int32_t n = std::min<int32_t>(box.Count[size_t(k)], int32_t(box.Parts[size_t(k)].size()) - 1);
        if (flat <= n) return {int16_t(k), flat};
        flat -= n;
    }
    return {-1, 0};
}

}  // namespace

EntryInputPage* MakeEditInputPage(frmDBEdit& editor, QWidget* parent) { return new EditInputPage(editor, parent); }

EditInputPage::EditInputPage(frmDBEdit& editor, QWidget* parent) : EntryInputPage(parent), editor_(editor) {
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    lblShpVis = new QWidget(this);
    lblShpVis->setObjectName(QStringLiteral("lblShpVis"));
    h->addWidget(lblShpVis);
    // The layout rectangle: the arrangement places its panels by hand, in twips.
    lblShpBorders = new QWidget(this);
    lblShpBorders->setObjectName(QStringLiteral("lblShpBorders"));
    lblShpBorders->setMinimumSize(1, 1);
    h->addWidget(lblShpBorders, 1);
    f3dEdit = new QFrame(lblShpBorders);
    f3dEdit->setObjectName(QStringLiteral("f3dEdit"));
    auto* bar = new QHBoxLayout(f3dEdit);
    bar->setContentsMargins(0, 2, 0, 2);
    commands_ = new QWidget(lblShpVis);
    BuildCommands(commands_);
    for (int16_t p = 1; p <= 2; ++p) {
        BuildPanel(p);
        BuildOtherPanels(p);
    }
    f3dTab = new QFrame(lblShpBorders);
    f3dTab->setObjectName(QStringLiteral("f3dTab"));
    f3dTab->setFrameShape(QFrame::StyledPanel);
    f3dTab->hide();
    BuildSearchPanel();
    BuildDisplayColumn();
    BuildTypingAids();
    f3dEdit->resize(f3dEdit->sizeHint().expandedTo(QSize(10, 30)));
    HookView();
    AttachMediaPanels(editor_, this);
    AttachCatRows(editor_, this);
    // Input mode switched: the entry is parsed again with or without its empty
    // input lines.
    connect(editor_.chkEmpty, &QCheckBox::clicked, this, [this] { chkEmpty_Click(); });
    // The window's resizes arrange the page.
    lblShpBorders->installEventFilter(this);
}

EditInputPage::~EditInputPage() {
    // The media and category code leave the page's hooks while the page is whole.
    const QObjectList kids = children();
    for (QObject* kid : kids)
        if (dynamic_cast<EditMedia*>(kid) || dynamic_cast<EditCatRows*>(kid)) delete kid;
    // The model must not call into a page that is gone.
    gEditView.ShowLines = nullptr;
    gEditView.ShowInfoRows = nullptr;
    gEditView.SetAddScroll = nullptr;
    gEditView.FocusLine = nullptr;
    gEditView.GoToInfoEntry = nullptr;
    gEditView.FocusGap = nullptr;
    gEditView.ScrollBarsChanged = nullptr;
    gEditView.SetActiveBoxes = nullptr;
}

void EditInputPage::BuildPanel(int16_t panel) {
    Panel& P = panels[size_t(panel)];
    const QString n = QString::number(panel);
    P.f3dVok = new QFrame(lblShpBorders);
    P.f3dVok->setObjectName("f3dVok" + n);
    P.f3dVok->setFrameShape(QFrame::StyledPanel);
    P.lblVokCapt = new QLabel(LocText(QStringLiteral("Vokabel")), P.f3dVok);
    P.lblVokCapt->setObjectName("lblVok" + n + "Capt");
    P.vsbVok = new QScrollBar(Qt::Vertical, P.f3dVok);
    P.vsbVok->setObjectName("vsbVok" + n);
    connect(P.vsbVok, &QScrollBar::valueChanged, this, [this, panel](int v) {
        if (gEditView.EventLock > 0) return;
        ValidateFocused();
        gEditView.vsbVok[size_t(panel)].Value = int16_t(v);
        ShowLines(PartOf(panel), panel, int16_t(v));
        RetakeFocusedRow(panel, 0);
    });
    AddLineRow(panel);

    P.f3dAdd = new QFrame(lblShpBorders);
    P.f3dAdd->setObjectName("f3dAdd" + n);
    P.f3dAdd->setFrameShape(QFrame::StyledPanel);
    P.lblAddCapt = new QLabel(P.f3dAdd);
    P.lblAddCapt->setObjectName("lblAdd" + n + "Capt");
    P.lblAddNum = new QLabel(P.f3dAdd);
    P.lblAddNum->setObjectName("lblAdd" + n + "Num");
    P.vsbAdd = new QScrollBar(Qt::Vertical, P.f3dAdd);
    P.vsbAdd->setObjectName("vsbAdd" + n);
    P.hsbAdd = new QScrollBar(Qt::Horizontal, P.f3dAdd);
    P.hsbAdd->setObjectName("hsbAdd" + n);
    connect(P.vsbAdd, &QScrollBar::valueChanged, this, [this, panel](int v) {
        if (gEditView.EventLock > 0) return;
        ValidateFocused();
        gEditView.vsbAdd[size_t(panel)].Value = int16_t(v);
        ShowInfoRows(InfoPartOf(panel), panel, 0, 0, false);
        RetakeFocusedRow(panel, 1);
    });
    connect(P.hsbAdd, &QScrollBar::valueChanged, this, [this, panel](int v) {
        if (gEditView.EventLock > 0) return;
        ValidateFocused();
        gEditView.hsbAdd[size_t(panel)].Value = int16_t(v);
        const int16_t part = InfoPartOf(panel);
        ShowInfoEntry(part, panel, 0, 1);
        ShowInfoRows(part, panel, 0, 1, false);
        // Moved by the user: the line boxes show the line or gap the entry belongs to.
        if (gEditPart != 0) FocusInfoOwner(part, panel);
    });
    AddInfoRow(panel);
}

std::pair<QLineEdit*, RichTextBox*> EditInputPage::MakeRowBoxes(int16_t panel, int16_t kind, int16_t row,
                                                                 QWidget* parent, const QString& name,
                                                                 const QLineEdit* firstCell) {
    auto* cell = new QLineEdit(parent);
    cell->setObjectName(QStringLiteral("txt%1%2_%3").arg(name).arg(panel).arg(row));
    auto* box = new RichTextBox(parent);
    box->setObjectName(QStringLiteral("rtf%1%2_%3").arg(name).arg(panel).arg(row));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QTextEdit::NoWrap);
    // A one-line box keeps a pixel around its text, not the four of a text page: the
    // row height goes to the letters (the arrangement measures with this margin).
    box->document()->setDocumentMargin(1);
    if (firstCell) cell->setFont(firstCell->font());
    // Tab walks from text box to text box: the small separator cells are reached
    // by a click only, so that a word typed after Tab never replaces a separator.
    cell->setFocusPolicy(Qt::ClickFocus);
    Tag(cell, panel, kind, row);
    Tag(box, panel, kind, row);
    cell->installEventFilter(this);
    box->installEventFilter(this);
    box->viewport()->installEventFilter(this);
    connect(box, &QTextEdit::textChanged, this, [this] {
        if (showDepth_ == 0) dirty_ = true;
    });
    connect(box, &RichTextBox::KeyPress, this, [this, box](int16_t& k) { BoxTyped(RefOf(box), k); });
    connect(cell, &QLineEdit::textEdited, this, [this, cell] {
        dirty_ = true;
        // Stored after every key when the settings ask for it; the caret stays.
        if (StoreEachKey() && cell->hasFocus()) {
            const int caret = cell->cursorPosition();
            ValidateFocused();
            cell->setCursorPosition(caret);
        }
    });
    // A new row starts hidden; the arrangement places and shows it.
    cell->hide();
    box->hide();
    return {cell, box};
}

void EditInputPage::AddLineRow(int16_t panel) {
    Panel& P = panels[size_t(panel)];
    const int16_t r = int16_t(P.rtfVok.size() + 1);
    auto* lbl = new QLabel(P.f3dVok);
    lbl->installEventFilter(this);
    lbl->hide();
    const auto [cell, box] =
        MakeRowBoxes(panel, 0, r, P.f3dVok, QStringLiteral("Vok"), r > 1 ? P.txtVok[0] : nullptr);
    P.lblVok.push_back(lbl);
    P.txtVok.push_back(cell);
    P.rtfVok.push_back(box);
}

void EditInputPage::AddInfoRow(int16_t panel) {
    Panel& P = panels[size_t(panel)];
    const int16_t r = int16_t(P.rtfAdd.size() + 1);
    auto* lbl = new QLabel(P.f3dAdd);
    lbl->setObjectName(QStringLiteral("lblAdd%1_%2").arg(panel).arg(r));
    lbl->hide();
    const auto [cell, box] =
        MakeRowBoxes(panel, 1, r, P.f3dAdd, QStringLiteral("Add"), r > 1 ? P.txtAdd[0] : nullptr);
    P.lblAdd.push_back(lbl);
    P.txtAdd.push_back(cell);
    P.rtfAdd.push_back(box);
}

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

void EditInputPage::showEvent(QShowEvent* event) {
    // The editor builds its menus after its pages; the page's items join them here.
    if (!menuBuilt_ && editor_.mnuEdit) {
        menuBuilt_ = true;
        BuildEditMenu();
        BuildFontMapMenu();
        PlaceSettings();
        ColourPanels();
    }
    RefreshTypingAids();
    EntryInputPage::showEvent(event);
    if (ArrangeCount == 0 && editor_.isVisible()) cmdShow_Click();
}

void EditInputPage::BuildEditMenu() {
    QMenu* menu = editor_.mnuEdit;
    // Clipboard items before the entry items; the box that had the focus last is
    // their target. Copy and paste go through RTF, so the marks of a gap survive.
    QAction* before = editor_.mnuAddEntry;
    auto add = [&](const QString& caption, const std::function<void()>& f, QAction* at) {
        auto* a = new QAction(caption, menu);
        connect(a, &QAction::triggered, this, f);
        menu->insertAction(at, a);
        return a;
    };
    // A plain box with the focus (a cell, a category or media box) is the target
    // itself: the items act on the focused control.
    auto focusedPlain = [this]() -> QLineEdit* {
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return e && editor_.isAncestorOf(e) ? e : nullptr;
    };
    // Copy and cut put the selection on the clipboard as RTF only.
    auto copyRtf = [this, focusedPlain](bool cut) {
        return [this, cut, focusedPlain] {
            if (QLineEdit* e = focusedPlain()) {
                if (cut) {
                    e->cut();
                    dirty_ = true;
                } else {
                    e->copy();
                }
                return;
            }
            RichTextBox* box = RichBox(active_);
            if (!box) return;
            box->setFocus();
            QApplication::clipboard()->clear();
            auto* mime = new QMimeData;
            mime->setData(QStringLiteral("text/rtf"), EncodeCp1252(box->SelRTF()));
            QApplication::clipboard()->setMimeData(mime);
            if (cut && box->SelLength() > 0) {
                box->setSelText(QString());
                dirty_ = true;
            }
        };
    };
    add(LocText(QStringLiteral("&Ausschneiden")), copyRtf(true), before);
    add(LocText(QStringLiteral("&Kopieren")), copyRtf(false), before);
    add(LocText(QStringLiteral("&Einfügen")),
        [this, focusedPlain] {
            if (QLineEdit* e = focusedPlain()) {
                e->paste();
                dirty_ = true;
                return;
            }
            RichTextBox* box = RichBox(active_);
            const QMimeData* m = QApplication::clipboard()->mimeData();
            if (!box || !m) return;
            box->setFocus();
            // Plain text carries no mark code, also right behind a gap bracket.
            if (!HasClipboardRtf(m) && box->SelLength() == 0) {
                int16_t plainCode = 0;
                SetRtfSelStyle(*box, PlainStyleOfColour(box->SelColor().value_or(0)), plainCode, FontSizeFactor, 0);
            }
            box->paste();
            dirty_ = true;
        },
        before);
    // Without formatting: RTF becomes the plain text of the hidden box, so neither
    // styles nor marks come along.
    add(LocText(QStringLiteral("E&infügen ohne Formatierung")),
        [this, focusedPlain] {
            if (QLineEdit* e = focusedPlain()) {
                e->paste();
                dirty_ = true;
                return;
            }
            RichTextBox* box = RichBox(active_);
            const QMimeData* m = QApplication::clipboard()->mimeData();
            if (!box || !m) return;
            box->setFocus();
            // What goes in carries no mark code, also right behind a gap bracket.
            if (box->SelLength() == 0) {
                int16_t plainCode = 0;
                SetRtfSelStyle(*box, PlainStyleOfColour(box->SelColor().value_or(0)), plainCode, FontSizeFactor, 0);
            }
            if (HasClipboardRtf(m)) {
                // The hidden box reads the RTF; its text holds the characters' codes.
                RichTextBox* dummy = frmTest::Default().rtfDummy;
                dummy->setTextRTF(ClipboardRtf(m));
                box->insertPlainText(dummy->Text());
            } else if (m->hasText()) {
                box->paste();  // plain text becomes the codes of the face at the caret
            } else {
                return;
            }
            dirty_ = true;
        },
        before);
    menu->insertSeparator(before);
    menu->addSeparator();
    menu->addAction(LocText(QStringLiteral("&Zeile einfügen")), this, [this] { cmdAddLine_Click(); });
    menu->addAction(LocText(QStringLiteral("Zeile l&öschen")), this, [this] { cmdRemoveLine_Click(); });
    menu->addSeparator();
    menu->addAction(LocText(QStringLiteral("&Lücke festlegen")), this, [this] { cmdAddGap_Click(); });
    menu->addAction(LocText(QStringLiteral("L&ücke entfernen")), this, [this] { cmdRemoveGap_Click(); });
}

bool EditInputPage::CommandTarget() {
    if (gEditView.EventLock > 0) return false;
    if (locked_ || gEditPart == 0 || gCurBoxKind > 1 || !RichBox(active_)) {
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
    const int16_t part = gEditPart, line = gEditLine;
    const int32_t p = box->SelStart(), l = box->SelLength();
    // The styles of the first and last selected character (else of the caret).
    auto styleAt = [&](int32_t pos) {
        box->setSelStart(pos);
        box->setSelLength(l > 0 ? 1 : 0);
        return PlainStyleOfColour(box->SelColor().value_or(0));
    };
    const int32_t first = styleAt(p), last = l > 0 ? styleAt(p + l - 1) : first;
    const int16_t g = NewGap(part, line);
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
        SetRtfSelStyle(*box, style, code, 1.0f, 0);
        box->setSelText(ch);
    };
    // A right-to-left run holds its text in drawn order: there the gap's end comes
    // first in the box, so that in reading order the gap opens before its text. The
    // brackets face the text either way, as the gap shows when the entry is loaded.
    const bool back = first >= 1 && size_t(first) < gStyles.size() && gStyles[size_t(first)].Backwards;
    mark(p, first, back ? int16_t(g + 256) : g, QStringLiteral("["));
    mark(p + 1 + l, last, back ? g : int16_t(g + 256), QStringLiteral("]"));
    box->setSelStart(p + 1);
    box->setSelLength(l);
    if (l == 0) {
        int16_t plain = 0;
        SetRtfSelStyle(*box, first, plain, 1.0f, 0);
    }
    // The line with its new gap goes into the model at once, and the gap's info
    // entry is shown.
    dirty_ = true;
    ValidateFocused();
    gEditPart = part;
    gEditLine = line;
    NumberVocGaps(part, gEditView.chkEmpty);
    const ParsedSlot& slot = gParsed[size_t(part)];
    bool switched = false;
    const int16_t panel = InfoPanelFor(part, switched);
    for (int32_t e = 1; panel > 0 && e <= slot.GapCount; ++e)
        if (slot.Gaps[size_t(e)].GapNo == g && slot.Gaps[size_t(e)].OrderNo > 0) {
            gEditView.hsbAdd[size_t(panel)].Value = int16_t(slot.Gaps[size_t(e)].OrderNo);
            gEditView.hsbAdd[size_t(panel)].Max = int16_t(std::max<int32_t>(1, slot.GapOrderCount));
            ShowInfoEntry(part, panel, 0, 1);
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
    const int16_t part = gEditPart, line = gEditLine;
    int32_t p = box->SelStart(), l = box->SelLength();
    ReadRTF(box->TextRTF());
    const QString& marks = gRtfBuf.MarkStr;
    const QString& codes = gRtfBuf.CodeStr;
    // Buffer positions from 1, in the box's order: the innermost gap around the
    // caret (or starting in the selection). Its two brackets carry one number; in a
    // right-to-left run the closing one comes first in the box.
    int32_t o = 0, e = 0;
    const int32_t n = int32_t(std::min(marks.size(), codes.size()));
    for (int32_t i = 1; i <= n; ++i) {
        if (marks[i - 1] != QLatin1Char('B')) continue;
        int32_t j = 0;
        for (int32_t k = 1; k <= n && j == 0; ++k)
            if (marks[k - 1] == QLatin1Char('E') && codes[k - 1] == codes[i - 1]) j = k;
        if (j == 0) continue;
        const int32_t lo = std::min(i, j), hi = std::max(i, j);
        const bool around = (lo <= p && p < hi) || (l > 0 && lo > p && lo <= p + l);
        if (around && (o == 0 || hi - lo < std::abs(e - o))) {
            o = lo;
            e = hi;
        }
    }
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
    ParsedSlot& slot = gParsed[size_t(part)];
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
    gEditPart = part;
    gEditLine = line;
    NumberVocGaps(part, gEditView.chkEmpty);
    bool switched = false;
    ShowOwnInfo(part, InfoPanelFor(part, switched), line);
    gEditLine = line;
    GiveFocusBack();
}

void EditInputPage::cmdAddLine_Click() {
    if (!CommandTarget()) return;
    ValidateFocused();
    const int16_t part = gEditPart, line = gEditLine, panel = active_.Panel;
    if (active_.Kind == 0) {
        InsertLine(panel, line <= WordLineCount(part) ? 0 : 1, line, line);
        SetVokVScroll(panel, part);
        ShowLines(part, panel, 0);
    } else if (gCurKind == 0) {
        MsgBox(LocText(QStringLiteral("Es ist nicht möglich, mehrere Texte vorzugeben!")), vbOKOnly);
    } else {
        InsertInfoPage(panel, gCurKind, line);
        ShowInfoRows(part, panel, 0, 0, false);
    }
    gEditPart = part;
    gEditLine = line;
    editor_.SaveVocRefresh();
    GiveFocusBack();
}

void EditInputPage::cmdRemoveLine_Click() {
    if (!CommandTarget()) return;
    ValidateFocused();
    const int16_t part = gEditPart, line = gEditLine, panel = active_.Panel;
    const QString keep = LocText(QStringLiteral(
        "Diese Zeile kann nicht gelöscht werden: Sie dient als Eingabezeile für weitere Informationen zur Vokabel. "
        "Die Option 'Eingabemodus' bestimmt, ob solche Eingabezeilen angezeigt werden sollen."));
    const bool input = gEditView.chkEmpty;
    if (active_.Kind == 0) {
        if (input && (line == LineCount(part) || line == WordLineCount(part))) {
            MsgBox(keep, vbOKOnly);
            GiveFocusBack();
            return;
        }
        RemoveLine(panel, line <= WordLineCount(part) ? 0 : 1, line, line);
        SetVokVScroll(panel, part);
        ShowLines(part, panel, 0);
        gEditPart = part;
        gEditLine = int16_t(std::min<int32_t>(line, LineCount(part)));
        bool switched = false;
        ShowOwnInfo(part, InfoPanelFor(part, switched), gEditLine);
    } else {
        ResultBox& rb = gResultBoxes[size_t(part)];
        if (input && gCurKind > 0 && line == rb.Count[size_t(gCurKind)]) {
            MsgBox(keep, vbOKOnly);
            GiveFocusBack();
            return;
        }
        if (input && gCurKind == 0) {
            rb.Parts[0][size_t(line)].Text.clear();
            rb.Parts[0][size_t(line)].MediaText.clear();
            StoreAddText(part);
            ShowInfoRows(part, panel, 0, line, false);
        } else {
            RemoveInfoPage(panel, gCurKind, line);
            ShowInfoRows(part, panel, 0, 0, false);
        }
    }
    gEditPart = part;
    editor_.SaveVocRefresh();
    GiveFocusBack();
}

void EditInputPage::HookView() {
    gEditView.VokPanelCount = 2;
    gEditView.AddPanelCount = 2;
    gEditView.ShownVok = {0, 1, 1};
    gEditView.ShownAdd = {0, 1, 1};
    gEditView.ShowLines = [this](int16_t part, int16_t panel, int16_t first) { ShowLines(part, panel, first); };
    gEditView.ShowInfoRows = [this](int16_t part, int16_t panel, int16_t kind, int16_t row, bool focus) {
        ShowInfoRows(part, panel, kind, row, focus);
    };
    gEditView.FocusLine = [this](int16_t part, int16_t line, int16_t gap, int16_t kind, int16_t page) {
        if (!FocusLine(part, line) || kind < 0) return;
        // A place on an info page: the info panel shows that page selected.
        GoToInfoEntry(part, int16_t(InfoEntryAt(part, line, gap)), kind, page, 0, false);
    };
    gEditView.FocusGap = [this](int16_t gap) { FocusGap(gap); };
    gEditView.GoToInfoEntry = [this](int16_t part, int16_t entry, int16_t kind, int16_t page, int16_t seg, bool focus) {
        GoToInfoEntry(part, entry, kind, page, seg, focus);
    };
    gEditView.ScrollBarsChanged = [this] { CopyBarsToControls(); };
}

void EditInputPage::CopyBarsToControls() {
    ++gEditView.EventLock;
    for (int16_t p = 1; p <= 2; ++p) {
        CopyBar(gEditView.vsbVok[size_t(p)], panels[size_t(p)].vsbVok);
        CopyBar(gEditView.vsbAdd[size_t(p)], panels[size_t(p)].vsbAdd);
        CopyBar(gEditView.hsbAdd[size_t(p)], panels[size_t(p)].hsbAdd);
    }
    --gEditView.EventLock;
}

int16_t EditInputPage::ShownLines(int16_t panel) const {
    return int16_t(std::clamp<int32_t>(gEditView.ShownVok[size_t(panel)], 1, int32_t(panels[size_t(panel)].rtfVok.size())));
}

int16_t EditInputPage::ShownInfos(int16_t panel) const {
    return int16_t(std::clamp<int32_t>(gEditView.ShownAdd[size_t(panel)], 1, int32_t(panels[size_t(panel)].rtfAdd.size())));
}

int16_t EditInputPage::PartOf(int16_t panel) const {
    return panel == 1 && gEditView.VokPanelCount == 1 && gEditView.chkVok2 ? 2 : panel;
}

EditInputPage::BoxRef EditInputPage::RefOf(QObject* box) const {
    BoxRef r;
    const QVariant p = box->property(kPanelProp);
    if (!p.isValid()) return r;
    r.Panel = int16_t(p.toInt());
    r.Kind = int16_t(box->property(kKindProp).toInt());
    r.Row = int16_t(box->property(kRowProp).toInt());
    return r;
}

void EditInputPage::ShowEntry(int32_t, const QString& part1, const QString& part2, bool inputMode) {
    dirty_ = false;
    active_ = BoxRef();
    gEditView.chkEmpty = inputMode;
    gGapCounter = 0;
    ParseVocText(1, part1, inputMode, QString());
    ParseVocText(2, part2, inputMode, QString());
    // The boxes mark gaps with the numbers 1 to 253 (254 and 255 are the sort and
    // media marks): an entry with more gaps is shown, not edited, and written back
    // exactly as it was read, so that it loses nothing.
    locked_ = gGapCounter > kMaxGapNumber;
    lockedText_ = {QString(), part1, part2};
    if (locked_)
        MsgBox(LocText(QStringLiteral("Dieser Eintrag hat mehr als 253 Lücken. Er wird hier nur angezeigt und kann nicht "
                                      "bearbeitet werden.")),
               vbOKOnly);
    for (int16_t panel = 1; panel <= 2; ++panel) {
        const int16_t part = PartOf(panel);
        gEditView.vsbVok[size_t(panel)].Value = 1;
        SetVokVScroll(panel, part);
        ShowLines(part, panel, 1);
        gEditView.hsbAdd[size_t(panel)] = ScrollBarRec();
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
    const QString lang = GetOptStr(part == 1 ? Opt_LangName1 : Opt_LangName2);
    if (P.lblVokCapt) P.lblVokCapt->setText(lang.isEmpty() ? LocText(QStringLiteral("Vokabel")) : lang);
    const ScrollBarRec& bar = gEditView.vsbVok[size_t(panel)];
    const int16_t first = bar.Visible ? bar.Value : 1;
    const int16_t keepPart = gEditPart, keepLine = gEditLine;
    ++showDepth_;
    ++gEditView.EventLock;
    const int16_t shown = ShownLines(panel);
    for (int16_t r = 1; r <= int16_t(P.rtfVok.size()); ++r) {
        const int16_t n = int16_t(first + r - 1);
        RichTextBox* box = P.rtfVok[size_t(r - 1)];
        QLineEdit* cell = P.txtVok[size_t(r - 1)];
        const bool has = r <= shown && n <= LineCount(part);
        SetMirroredAlignment(box, GetOptBool(part == 1 ? Opt_AlignMirror1 : Opt_AlignMirror2));
        if (has) {
            gEditPart = part;
            gEditLine = n;
            // No font brackets in the input boxes: a gap's brackets must stay marks, not
            // become letters of a glyph font that the next save would store.
            VocTextToRtf(gParsed[size_t(part)].Lines[size_t(n)].Text, cell, box, FontSizeFactor, 0, true, part, 0,
                         false);
            SetRowLabel(P.lblVok[size_t(r - 1)], LineLabel(part, n));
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
    gEditPart = keepPart;
    gEditLine = keepLine;
    --gEditView.EventLock;
    --showDepth_;
}

void EditInputPage::ShowOwnInfo(int16_t part, int16_t panel, int16_t line) {
    if (panel < 1 || panel > 2) return;
    const ParsedSlot& slot = gParsed[size_t(part)];
    ScrollBarRec& hsb = gEditView.hsbAdd[size_t(panel)];
    hsb.Min = 1;
    hsb.Max = int16_t(std::max<int32_t>(1, slot.GapOrderCount));
    hsb.LargeChange = 1;
    hsb.Visible = slot.GapOrderCount > 1;
    if (line >= 1 && line <= slot.LineCount) {
        const int32_t e = slot.Lines[size_t(line)].OwnGap;
        if (e >= 1 && size_t(e) < slot.Gaps.size() && slot.Gaps[size_t(e)].OrderNo > 0)
            hsb.Value = int16_t(slot.Gaps[size_t(e)].OrderNo);
    }
    hsb.Value = int16_t(std::clamp<int32_t>(hsb.Value, hsb.Min, hsb.Max));
    ShowInfoEntry(part, panel, 0, 1);
    ShowInfoRows(part, panel, 0, 1, false);
}

void EditInputPage::ShowInfoRows(int16_t part, int16_t panel, int16_t, int16_t, bool focus, int16_t selKind,
                                 int16_t selPage) {
    if (panel < 1 || panel > 2 || part < 1 || part > 2) return;
    Panel& P = panels[size_t(panel)];
    P.lblAddCapt->setText(gEditView.lblAddCapt[size_t(panel)]);
    P.lblAddNum->setText(gEditView.lblAddNum[size_t(panel)]);
    const ScrollBarRec& bar = gEditView.vsbAdd[size_t(panel)];
    const int16_t first = bar.Visible ? bar.Value : 1;
    const int16_t keepPart = gEditPart, keepLine = gEditLine;
    ++showDepth_;
    ++gEditView.EventLock;
    CopyBarsToControls();
    const int16_t shown = ShownInfos(panel);
    RichTextBox* selected = nullptr;
    for (int16_t r = 1; r <= int16_t(P.rtfAdd.size()); ++r) {
        const auto [kind, page] = r <= shown ? PageOfRow(part, first + r - 1) : std::pair<int16_t, int32_t>{-1, 0};
        RichTextBox* box = P.rtfAdd[size_t(r - 1)];
        QLineEdit* cell = P.txtAdd[size_t(r - 1)];
        SetMirroredAlignment(box, GetOptBool(part == 1 ? Opt_AlignMirror1 : Opt_AlignMirror2));
        if (kind >= 0) {
            gEditPart = part;
            VocTextToRtf(gResultBoxes[size_t(part)].Parts[size_t(kind)][size_t(page)].Text, cell, box, FontSizeFactor,
                         0, true, part, 0, false);
            // The given text has a single page; the other kinds number theirs ("Richtig 1").
            const QString label =
                kind == 0 ? gResultCaptions[0] : gResultCaptions[size_t(kind)] + QLatin1Char(' ') + QString::number(page);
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
    gEditPart = keepPart;
    gEditLine = keepLine;
    if (selected) {
        selected->setSelStart(0);
        selected->setSelLength(int32_t(selected->Text().size()));
    }
    --gEditView.EventLock;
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
    const int16_t keepPart = gEditPart, keepLine = gEditLine;
    bool stored = false;
    if (ref.Kind == 0) {
        const ScrollBarRec& bar = gEditView.vsbVok[size_t(ref.Panel)];
        const int16_t n = int16_t((bar.Visible ? bar.Value : 1) + ref.Row - 1);
        if (n >= 1 && n <= LineCount(part)) {
            RichTextBox* box = P.rtfVok[size_t(ref.Row - 1)];
            ReadRTF(box->TextRTF());
            gEditPart = part;
            gEditLine = n;
            const QString text = RtfBufToVocText(true, true);
            QLineEdit* cell = P.txtVok[size_t(ref.Row - 1)];
            QString& line = gParsed[size_t(part)].Lines[size_t(n)].Text;
            line = StoreCellText(text, cell->text(), line);
            stored = true;
            if (gGapMarksRepaired || gGapsRenumbered > 0) {
                // A bracket was completed or a copied gap got a number of its own:
                // the box shows the line as stored, so the next reading finds the
                // same gaps and numbers and does not number the copy again.
                const int32_t selStart = box->SelStart(), selLength = box->SelLength();
                const bool repaired = gGapMarksRepaired;
                ++showDepth_;
                VocTextToRtf(gParsed[size_t(part)].Lines[size_t(n)].Text, cell, box, FontSizeFactor, 0, true, part, 0,
                             false);
                --showDepth_;
                if (!repaired) {
                    box->setSelStart(selStart);
                    box->setSelLength(std::max<int32_t>(selLength, 0));
                }
                NumberVocGaps(part, gEditView.chkEmpty);
            }
            // A column typed through an input method gets its automatic empty row
            // when its box is left: the keys typed were pieces of the composition.
            if (GetColIme(part)) AutoEmptyRow(ref, true);
        }
    } else if (ref.Kind == 1) {
        const ScrollBarRec& bar = gEditView.vsbAdd[size_t(ref.Panel)];
        const auto [kind, page] = PageOfRow(part, (bar.Visible ? bar.Value : 1) + ref.Row - 1);
        if (kind >= 0) {
            ReadRTF(P.rtfAdd[size_t(ref.Row - 1)]->TextRTF());
            gEditPart = part;
            const QString text = RtfBufToVocText(false, true);
            QString& pageText = gResultBoxes[size_t(part)].Parts[size_t(kind)][size_t(page)].Text;
            pageText = StoreCellText(text, P.txtAdd[size_t(ref.Row - 1)]->text(), pageText);
            StoreAddText(part);
            stored = true;
            if (GetColIme(part)) {
                const int16_t keepKind = gCurKind;
                gCurKind = kind;
                gEditLine = page;
                AutoEmptyRow(ref, true);
                gCurKind = keepKind;
            }
        }
    }
    gEditPart = keepPart;
    gEditLine = keepLine;
    if (stored) editor_.SaveVocRefresh();
    return stored;
}

void EditInputPage::SelectPlaceholder(const BoxRef& ref) {
    // A box whose whole text is the blank of an empty line gets it selected, so
    // that the first character typed replaces it.
    RichTextBox* box = RichBox(ref);
    if (box && box->Text() == QLatin1String(" ")) box->selectAll();
}

RichTextBox* EditInputPage::RichBox(const BoxRef& ref) const {
    if (ref.Panel < 1 || ref.Panel > 2 || ref.Row < 1) return nullptr;
    const Panel& P = panels[size_t(ref.Panel)];
    const auto& boxes = ref.Kind == 0 ? P.rtfVok : P.rtfAdd;
    return size_t(ref.Row) <= boxes.size() && ref.Kind >= 0 ? boxes[size_t(ref.Row - 1)] : nullptr;
}

void EditInputPage::BoxTyped(const BoxRef& ref, int16_t& keyAscii) {
    RichTextBox* box = RichBox(ref);
    if (!box) return;
    if (locked_) {
        keyAscii = 0;  // an entry only shown takes no typing
        return;
    }
    bool locked = gEditPart == 0 || gCurKind < 0;
    // A letter typed right behind a gap bracket or a mark takes the plain style
    // there, never the mark's code.
    if (keyAscii >= 32 && box->SelLength() == 0) ReapplySelStyle(box, FontSizeFactor);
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
            SetRtfSelStyle(*box, PlainStyleOfColour(picked), plain, FontSizeFactor, 0);
        }
    }
    int32_t style = 0;
    bool readBack = true;
    TypeRtfChar(*box, keyAscii, locked, style, FontSizeFactor, 0, readBack);
}

void EditInputPage::BoxKeyUp(const BoxRef& ref, QKeyEvent* e) {
    const int key = e->key();
    const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter) &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Up || key == Qt::Key_Down || enter) return;
    RichTextBox* box = RichBox(ref);
    if (!box) return;
    if (gEditPart == 0 || (ref.Kind == 1 && gCurKind < 0)) {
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
    const bool ime = GetColIme(gEditPart);
    if (ime && key != Qt::Key_Print) return;
    if (box->SelLength() == 0) ReapplySelStyle(box, FontSizeFactor);
    if (ref.Kind == 0) {
        TrackCaret(ref);
    } else {
        // The media panel shows the layer of the caret's segment.
        ReadRTF(box->TextRTF());
        SegmentAt(box->SelStart());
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
    return editor_.chkViewRefreshPerm ? IsChecked(editor_.chkViewRefreshPerm) : GetOptBool(Opt_EdViewRefreshPerm);
}

void EditInputPage::AutoEmptyRow(const BoxRef& ref, bool fromValidate) {
    // In input mode an entry keeps an empty word line after its last filled word
    // line, an empty phrase line at its end and an empty page after the last page of
    // each result kind but the given text: the last row gets one as soon as it gets
    // its first character.
    RichTextBox* box = RichBox(ref);
    if (!gEditView.chkEmpty || !box) return;
    const QString t = box->Text();
    if (t.isEmpty() || t == QLatin1String(" ")) return;
    const int16_t part = gEditPart;
    if (part < 1 || part > 2) return;
    const int32_t caret = box->SelStart(), sel = box->SelLength();
    if (ref.Kind == 0) {
        const int16_t line = gEditLine;
        if (line != LineCount(part) && line != WordLineCount(part)) return;
        if (!fromValidate) {
            dirty_ = true;
            ValidateFocused();
            // Storing a column typed through an input method added the row already.
            if (line != LineCount(part) && line != WordLineCount(part)) return;
        }
        const bool last = line == LineCount(part);
        InsertLine(ref.Panel, last ? 1 : 0, int16_t(line + 1), line);
        SetVokVScroll(ref.Panel, part);
        ShowLines(part, ref.Panel, 0);
    } else {
        const ResultBox& rb = gResultBoxes[size_t(part)];
        if (gCurKind <= 0 || gEditLine != rb.Count[size_t(gCurKind)]) return;
        if (!fromValidate) {
            dirty_ = true;
            ValidateFocused();
            if (gEditLine != rb.Count[size_t(gCurKind)]) return;
        }
        InsertInfoPage(ref.Panel, gCurKind, int16_t(gEditLine + 1));
        ShowInfoRows(part, ref.Panel, 0, 0, false);
    }
    gEditPart = part;
    box->setSelStart(caret);
    box->setSelLength(sel);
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

QLineEdit* EditInputPage::ActiveCell() const {
    if (active_.Panel < 1 || active_.Panel > 2 || active_.Row < 1) return nullptr;
    const Panel& P = panels[size_t(active_.Panel)];
    const auto& cells = active_.Kind == 0 ? P.txtVok : P.txtAdd;
    return active_.Kind >= 0 && size_t(active_.Row) <= cells.size() ? cells[size_t(active_.Row - 1)] : nullptr;
}

void EditInputPage::BoxFocused(const BoxRef& ref, bool again) {
    if (active_.Kind >= 0 && dirty_ && (active_.Panel != ref.Panel || active_.Kind != ref.Kind || active_.Row != ref.Row))
        ValidateBox(active_);
    const bool same = active_.Panel == ref.Panel && active_.Kind == ref.Kind && active_.Row == ref.Row;
    active_ = ref;
    MarkBox(ref);
    // The same box again needs nothing, unless the current part was cleared
    // meanwhile (a resize or page switch commits and resets it).
    if (same && gEditPart != 0) {
        if (again && ref.Kind == 0) TrackCaret(ref);
        // A click in an info box: the media panel follows the caret's segment.
        if (again && ref.Kind == 1)
            if (RichTextBox* box = RichBox(ref)) {
                ReadRTF(box->TextRTF());
                SegmentAt(box->SelStart());
            }
        return;
    }
    dirty_ = false;
    SelectPlaceholder(ref);
    if (ref.Kind == 0) {
        if (ref.Panel == 1)
            SetCurVok1(ref.Row);
        else
            SetCurVok2(ref.Row);
        // The caret's place decides the info entry shown (the gap's or the line's).
        TrackCaret(ref);
    } else {
        if (ref.Panel == 1)
            SetCurAdd1(ref.Row);
        else
            SetCurAdd2(ref.Row);
        // The line boxes show the line or gap the info entry belongs to; the caret's
        // segment picks the media layer.
        if (gEditPart != 0) ShowInfoOwner(InfoPartOf(ref.Panel), ref.Panel);
        if (RichTextBox* box = RichBox(ref)) {
            ReadRTF(box->TextRTF());
            SegmentAt(box->SelStart());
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
    const ParsedSlot& slot = gParsed[size_t(part)];
    const int32_t e = InfoOrder(part, gEditView.hsbAdd[size_t(panel)].Value);
    if (e < 1 || e > slot.GapCount || size_t(e) >= slot.Gaps.size()) return;
    const ParsedGap& owner = slot.Gaps[size_t(e)];
    RichTextBox* box = LineIntoView(part, int16_t(owner.Line));
    if (!box) return;
    // The owner stays marked while the info is typed: the gap's text, or the line.
    SaveRtfBuf();
    ReadRTF(box->TextRTF());
    int32_t start = 0, end = 0;
    if (owner.GapNo >= 1) GapRange(start, end, owner.GapNo, -1, 0);
    RestoreRtfBuf();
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
    if (ref.Kind != 0 || gEditPart == 0) return;
    RichTextBox* box = RichBox(ref);
    if (!box) return;
    ReadRTF(box->TextRTF());
    TrackLineCaret(box->SelStart());
}

void EditInputPage::ValidateFocused() {
    if (active_.Kind < 0 || !dirty_) return;
    dirty_ = false;
    ValidateBox(active_);
}

QString EditInputPage::MakeVocText(int part) {
    if (locked_ && (part == 1 || part == 2)) return lockedText_[size_t(part)];
    return ::MakeVocText(int16_t(part));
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
}

void EditInputPage::ResetCurPart() { ::ResetCurPart(); }

void EditInputPage::FocusFirstBox() {
    RichTextBox* box = panels[1].rtfVok[0];
    if (box->isEnabled() && box->isVisible()) box->setFocus();
}

RichTextBox* EditInputPage::FocusLine(int16_t part, int16_t line) {
    if ((part != 1 && part != 2) || line < 1 || line > LineCount(part)) return nullptr;
    // The focus only ever goes to a shown box: a single line panel showing the
    // other part switches over (what was typed there is stored first).
    const int16_t count = gEditView.VokPanelCount;
    if (count == 1 && PartOf(1) != part) {
        ValidateFocused();
        ++BusyCount;
        chkVok1->setChecked(part == 1);
        chkVok2->setChecked(part == 2);
        gEditView.chkVok2 = part == 2;
        --BusyCount;
        panels[1].lblVokCapt->setText(GetOptStr(part == 1 ? Opt_LangName1 : Opt_LangName2));
        gEditView.vsbVok[1].Value = 1;
        SetVokVScroll(1, part);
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
    if ((part != 1 && part != 2) || line < 1 || line > LineCount(part)) return nullptr;
    const int16_t count = gEditView.VokPanelCount;
    if (count == 1 && PartOf(1) != part) return nullptr;
    const int16_t panel = count == 1 ? 1 : count == 2 ? part : 0;
    if (panel == 0 || panels[size_t(panel)].f3dVok->isHidden()) return nullptr;
    ScrollBarRec& bar = gEditView.vsbVok[size_t(panel)];
    int16_t first = bar.Visible ? bar.Value : 1;
    const int16_t shown = ShownLines(panel);
    if (centre) {
        ValidateFocused();
        SetVokVScroll(panel, part);
        const int16_t middle = bar.Visible ? int16_t(std::clamp<int32_t>(line - (shown - 1) / 2, bar.Min, bar.Max)) : 1;
        if (middle != first) {
            bar.Value = middle;
            CopyBarsToControls();
            ShowLines(part, panel, bar.Value);
            first = middle;
        }
    } else if (line < first || line >= first + shown) {
        ValidateFocused();
        SetVokVScroll(panel, part);
        bar.Value = int16_t(std::clamp<int32_t>(line < first ? line : line - shown + 1, bar.Min, bar.Max));
        CopyBarsToControls();
        ShowLines(part, panel, bar.Value);
        first = bar.Visible ? bar.Value : 1;
    }
    const int32_t row = line - first;
    const auto& boxes = panels[size_t(panel)].rtfVok;
    return row >= 0 && size_t(row) < boxes.size() ? boxes[size_t(row)] : nullptr;
}

bool EditInputPage::CellKey(QLineEdit* cell, QKeyEvent* e) {
    // Up and Down step from line cell to line cell, scrolling the panel as the line boxes do.
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && e->modifiers() == Qt::NoModifier) {
        const BoxRef ref = RefOf(cell);
        return ref.Kind == 0 && LineStep(ref, e->key(), false, true);
    }
    // Enter, blank, "<" and ">" show as the cell characters of a separator.
    int16_t key = 0;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        key = 13;
    else if (e->text().size() == 1 && (e->text()[0] == QLatin1Char(' ') || e->text()[0] == QLatin1Char('<') ||
                                         e->text()[0] == QLatin1Char('>')))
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
    const bool otherEnter = (key == Qt::Key_Return || key == Qt::Key_Enter) &&
                            (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (otherEnter) {
        if (ref.Kind == 1 && gCurKind >= 0) ValidateFocused();
        return false;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ValidateFocused();
        if (ref.Kind == 0) {
            BoxFocused(ref);
            const LineTarget t = EnterLineTarget(ref.Panel, shift);
            if (t.Part != 0) FocusLine(t.Part, t.Line);
        } else {
            const int16_t to = InfoEnterTarget(gEditView.hsbAdd[size_t(ref.Panel)], shift ? 1 : 0);
            if (to > 0) {
                // The next (previous) info entry, on page 1 of the kind being typed;
                // the line boxes show its owner.
                const int16_t part = InfoPartOf(ref.Panel);
                const int16_t kind = std::max<int16_t>(gCurKind, 0);
                gEditView.hsbAdd[size_t(ref.Panel)].Value = to;
                CopyBarsToControls();
                ShowInfoOwner(part, ref.Panel);
                ShowInfoEntry(part, ref.Panel, kind, 1);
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
        if (ref.Kind == 1 && gCurKind >= 0) return InfoStep(ref, key, shift);
    }
    if (ref.Kind == 0 && (key == Qt::Key_Home || key == Qt::Key_End) && !(e->modifiers() & Qt::ControlModifier)) {
        // Home and End go to where the line's reading begins and ends, also when it
        // begins or ends with a right-to-left run, so that Shift+Home after typing a
        // word selects the word as it does in a left-to-right line.
        if (RichTextBox* box = RichBox(ref)) {
            MoveToReadingEdge(*box, key == Qt::Key_End, shift);
            return true;
        }
    }
    return false;
}

bool EditInputPage::LineStep(const BoxRef& ref, int key, bool shift, bool fromCell) {
    int16_t code = key == Qt::Key_Up ? kKeyUp : kKeyDown;
    if (fromCell)
        NavKeyCell(code, shift ? 1 : 0, ref.Row, ShownLines(ref.Panel), gEditView.vsbVok[size_t(ref.Panel)]);
    else
        NavKeyRtf(code, shift ? 1 : 0, ref.Row, ShownLines(ref.Panel), gEditView.vsbVok[size_t(ref.Panel)]);
    if (code != 0) return false;
    if (gNav.NavValidate) ValidateFocused();
    Panel& P = panels[size_t(ref.Panel)];
    if (gNav.NavScrollTo > 0) {
        gEditView.vsbVok[size_t(ref.Panel)].Value = gNav.NavScrollTo;
        CopyBarsToControls();
        ShowLines(PartOf(ref.Panel), ref.Panel, gNav.NavScrollTo);
        if (gNav.NavRefocus) {
            active_ = BoxRef();
            BoxFocused(ref);
        }
    }
    if (gNav.NavTarget > 0 && gNav.NavTarget <= ShownLines(ref.Panel)) {
        // Up and Down stay in their column: cell to cell, rich box to rich box.
        QWidget* w = fromCell ? static_cast<QWidget*>(P.txtVok[size_t(gNav.NavTarget - 1)])
                              : static_cast<QWidget*>(P.rtfVok[size_t(gNav.NavTarget - 1)]);
        if (w->isEnabled()) w->setFocus();
    }
    return true;
}

bool EditInputPage::InfoStep(const BoxRef& ref, int key, bool shift) {
    int16_t code = key == Qt::Key_Up ? kKeyUp : kKeyDown;
    ScrollBarRec& bar = gEditView.vsbAdd[size_t(ref.Panel)];
    NavKeyRtf(code, shift ? 1 : 0, ref.Row, ShownInfos(ref.Panel), bar);
    if (code != 0) return false;
    if (gNav.NavValidate) ValidateFocused();
    Panel& P = panels[size_t(ref.Panel)];
    if (gNav.NavScrollTo > 0) {
        ValidateFocused();
        bar.Value = gNav.NavScrollTo;
        CopyBarsToControls();
        ShowInfoRows(InfoPartOf(ref.Panel), ref.Panel, 0, 0, false);
        if (gNav.NavRefocus) {
            active_ = BoxRef();
            BoxFocused(ref);
        }
    }
    if (gNav.NavTarget > 0 && gNav.NavTarget <= ShownInfos(ref.Panel)) {
        RichTextBox* w = P.rtfAdd[size_t(gNav.NavTarget - 1)];
        if (w->isEnabled() && w->isVisible()) w->setFocus();
    }
    return true;
}

bool EditInputPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblShpBorders) {
        // The window's new size reaches the page as a new size of the layout
        // rectangle (also when the page is shown later).
        if (event->type() == QEvent::Resize)
            Form_Resize(editor_.width(), editor_.height(), editor_.isVisible(), editor_.isMinimized());
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblVok) PairLabel_Click(chkVok1, chkVok2);
        else if (watched == lblAdd) PairLabel_Click(chkAdd1, chkAdd2);
        else if (watched == lblMed) PairLabel_Click(chkMed1, chkMed2);
        else if (watched == lblView) PairLabel_Click(chkView1, chkView2);
        else if (watched == lblTab) chkTab->click();
        else if (watched == lblSearch) chkSearch->click();
    }
    if (event->type() == QEvent::MouseMove) {
        for (int16_t p = 1; p <= 2; ++p)
            if (watched == panels[size_t(p)].picView) {
                const auto* me = static_cast<QMouseEvent*>(event);
                PictureBox* pic = panels[size_t(p)].picView;
                // Pointer 99: the media pointer of the program's pictures.
                const QPixmap& icon = frmTest::Default().imgMediaCursor;
                if (PreviewPointer(PreviewPart(p), me->position().x(), me->position().y()) != 99)
                    pic->unsetCursor();
                else if (!icon.isNull())
                    pic->setCursor(QCursor(icon, 0, 0));
                else
                    pic->setCursor(Qt::PointingHandCursor);
            }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        for (int16_t p = 1; p <= 2; ++p)
            if (watched == panels[size_t(p)].picView) {
                ClickPreview(PreviewPart(p), me->position().x(), me->position().y());
                return true;
            }
        if (watched == picSpecialChar) {
            const double x = me->position().x() * picSpecialChar->ScaleWidth() / std::max(1, picSpecialChar->width());
            picSpecialChar_MouseDown(1, (me->modifiers() & Qt::ShiftModifier) ? 1 : 0, x, 0);
            return true;
        }
        for (int16_t p = 1; p <= 2; ++p) {
            const auto& labels = panels[size_t(p)].lblVok;
            const auto it = std::find(labels.begin(), labels.end(), watched);
            if (it != labels.end()) {
                lblVok_Click(p, int16_t(it - labels.begin() + 1));
                return true;
            }
        }
    }
    // A click in a box runs its focus rule again (the caret moved). The box places
    // its caret first: a click into a selection places it only on release.
    if (event->type() == QEvent::MouseButtonRelease && !releasing_) {
        if (auto* box = qobject_cast<RichTextBox*>(watched->parent())) {
            const BoxRef ref = RefOf(box);
            if (ref.Kind >= 0 && watched == box->viewport() && box->hasFocus()) {
                releasing_ = true;
                QCoreApplication::sendEvent(watched, event);
                releasing_ = false;
                if (box->hasFocus()) BoxFocused(ref, true);
                if (box->hasFocus()) ShowSelStyle(box);
                return true;
            }
        }
    }
    const BoxRef ref = RefOf(watched);
    if (ref.Kind < 0) return EntryInputPage::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        activeInCell_ = qobject_cast<QLineEdit*>(watched) != nullptr;
        BoxFocused(ref);
        if (ref.Kind >= 0 && watched == RichBox(ref)) ShowSelStyle(RichBox(ref));
        break;
    case QEvent::FocusOut:
        // Whatever takes the focus (a click, Shift+Tab, a page switch, a menu), what
        // was typed is stored.
        ValidateFocused();
        break;
    case QEvent::KeyPress:
        if (qobject_cast<QLineEdit*>(watched)) {
            if (CellKey(static_cast<QLineEdit*>(watched), static_cast<QKeyEvent*>(event))) return true;
            break;
        }
        if (BoxKey(ref, static_cast<QKeyEvent*>(event))) return true;
        break;
    case QEvent::KeyRelease:
        if (watched == RichBox(ref)) {
            BoxKeyUp(ref, static_cast<QKeyEvent*>(event));
            if (RichBox(ref) && RichBox(ref)->hasFocus()) ShowSelStyle(RichBox(ref));
        }
        break;
    default:
        break;
    }
    return EntryInputPage::eventFilter(watched, event);
}
