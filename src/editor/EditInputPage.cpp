// The input page's wiring: it builds the line and info panels of both parts, hooks
// the edit model to the boxes, and sends the events of the boxes, labels, previews
// and the character bar to their handlers. Showing and storing, focus, keys,
// commands, arrangement, typing aids, search and preview stand in the Input*.cpp
// files beside it.
#include "editor/EditInputPage.h"

#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/window/frmTest.h"
#include "editor/EditCatRows.h"
#include "editor/EditMedia.h"
#include "editor/InputPanelGrid.h"
#include "editor/frmDBEdit.h"
#include "editor/model/CaretNav.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditView.h"
#include "platform/PictureBox.h"
#include "platform/richtext/BoxClipboard.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/ScriptSwitch.h"
#include "render/EditorState.h"
#include "render/ScriptTyping.h"
#include "render/styles/Styles.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDropEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>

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

}  // namespace

EntryInputPage* MakeEditInputPage(frmDBEdit& editor, QWidget* parent) { return new EditInputPage(editor, parent); }

EditInputPage::EditInputPage(frmDBEdit& editor, QWidget* parent)
    : EntryInputPage(parent), editor_(editor), file_(editor.VocFile()), session_(editor.UserSession()),
      lesson_(editor.UnitLesson()), user_(editor.UserSession().User), styles_(editor.Styles()),
      view_(*this, styles_, file_.Opts()) {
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
    InitView();
    media_ = AttachMediaPanels(editor_, this);
    catRows_ = AttachCatRows(editor_, this);
    // Input mode switched: the entry is parsed again with or without its empty
    // input lines.
    connect(editor_.chkEmpty, &QCheckBox::clicked, this, [this] { chkEmpty_Click(); });
    // The window's resizes arrange the page.
    lblShpBorders->installEventFilter(this);
}

EditMedia* EditInputPage::Media() const { return media_; }

EditCatRows* EditInputPage::CatRows() const { return catRows_; }

EditInputPage::~EditInputPage() {
    // The media and category code leave the page while it is whole: they read its
    // view and controls up to their end.
    const QObjectList kids = children();
    for (QObject* kid : kids)
        if (dynamic_cast<EditMedia*>(kid) || dynamic_cast<EditCatRows*>(kid)) delete kid;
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
        if (view_.EventLock > 0) return;
        ValidateFocused();
        view_.vsbVok[size_t(panel)].Value = int16_t(v);
        ShowLines(PartOf(panel), panel, int16_t(v));
        RetakeFocusedRow(panel, 0);
    });
    MakeRowGrid(P.f3dVok, P.lblVokCapt, P.vsbVok);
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
        if (view_.EventLock > 0) return;
        ValidateFocused();
        view_.vsbAdd[size_t(panel)].Value = int16_t(v);
        ShowInfoRows(InfoPartOf(panel), panel, 0, 0, false);
        RetakeFocusedRow(panel, 1);
    });
    connect(P.hsbAdd, &QScrollBar::valueChanged, this, [this, panel](int v) {
        if (view_.EventLock > 0) return;
        ValidateFocused();
        view_.hsbAdd[size_t(panel)].Value = int16_t(v);
        const int16_t part = InfoPartOf(panel);
        ShowInfoEntry(view_, part, panel, 0, 1);
        ShowInfoRows(part, panel, 0, 1, false);
        // Moved by the user: the line boxes show the line or gap the entry belongs to.
        if (view_.EditPart != 0) FocusInfoOwner(part, panel);
    });
    MakeRowGrid(P.f3dAdd, P.lblAddCapt, P.vsbAdd, P.lblAddNum, P.hsbAdd);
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
    // A letter the style at the caret cannot show (a Hebrew key in a German line)
    // is typed, and a pasted run of its script goes in, in a style of the file's
    // style menu that shows it.
    SetScriptSwitch(*box, [this, box](QChar letter) {
        const int32_t menuStyles = std::min<int32_t>(styles_.Add1 - 1, styles_.Count);
        return CaretToScriptStyle(*box, letter, menuStyles, FontSizeFactor, 0, styles_, file_.Opts()) != 0;
    });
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
    const auto [cell, box] = MakeRowBoxes(panel, 0, r, P.f3dVok, QStringLiteral("Vok"), r > 1 ? P.txtVok[0] : nullptr);
    AddGridRow(P.f3dVok, r, lbl, cell, box);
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
    const auto [cell, box] = MakeRowBoxes(panel, 1, r, P.f3dAdd, QStringLiteral("Add"), r > 1 ? P.txtAdd[0] : nullptr);
    AddGridRow(P.f3dAdd, r, lbl, cell, box);
    P.lblAdd.push_back(lbl);
    P.txtAdd.push_back(cell);
    P.rtfAdd.push_back(box);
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

void EditInputPage::InitView() {
    view_.VokPanelCount = 2;
    view_.AddPanelCount = 2;
    view_.ShownVok = {0, 1, 1};
    view_.ShownAdd = {0, 1, 1};
}

void EditInputPage::ShowInfoRows(int16_t part, int16_t panel, int16_t kind, int16_t row, bool focus) {
    ShowInfoRows(part, panel, kind, row, focus, -1, -1);
}

void EditInputPage::FocusLine(int16_t part, int16_t line, int16_t gap, int16_t kind, int16_t page) {
    if (!FocusLine(part, line) || kind < 0) return;
    // A place on an info page: the info panel shows that page selected.
    GoToInfoEntry(part, int16_t(InfoEntryAt(view_.Parsed, part, line, gap)), kind, page, 0, false);
}

void EditInputPage::EnableMedMenus() {
    if (media_) media_->EnableMedMenus();
}

void EditInputPage::SyncMedLink(int16_t part, int16_t ownerKind, int16_t ref, int16_t kind, int16_t page, int16_t seg) {
    if (media_) media_->SyncMedLink(part, ownerKind, ref, kind, page, seg);
}

void EditInputPage::ScrollBarsChanged() { CopyBarsToControls(); }

void EditInputPage::CopyBarsToControls() {
    ++view_.EventLock;
    for (int16_t p = 1; p <= 2; ++p) {
        CopyBar(view_.vsbVok[size_t(p)], panels[size_t(p)].vsbVok);
        CopyBar(view_.vsbAdd[size_t(p)], panels[size_t(p)].vsbAdd);
        CopyBar(view_.hsbAdd[size_t(p)], panels[size_t(p)].hsbAdd);
    }
    --view_.EventLock;
}

int16_t EditInputPage::ShownLines(int16_t panel) const {
    return int16_t(std::clamp<int32_t>(view_.ShownVok[size_t(panel)], 1, int32_t(panels[size_t(panel)].rtfVok.size())));
}

int16_t EditInputPage::ShownInfos(int16_t panel) const {
    return int16_t(std::clamp<int32_t>(view_.ShownAdd[size_t(panel)], 1, int32_t(panels[size_t(panel)].rtfAdd.size())));
}

int16_t EditInputPage::PartOf(int16_t panel) const {
    return panel == 1 && view_.VokPanelCount == 1 && view_.chkVok2 ? 2 : panel;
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

void EditInputPage::ResetCurPart() { ::ResetCurPart(view_); }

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
                if (PreviewPointer(PreviewPart(p), me->position().x(), me->position().y()) != 99) pic->unsetCursor();
                else if (!icon.isNull()) pic->setCursor(QCursor(icon, 0, 0));
                else pic->setCursor(Qt::PointingHandCursor);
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
    // Text dropped into a box is typed there: the box becomes the one the editor
    // stores (the box before it is stored first), also when the drop comes from
    // another program and this window has no focus to give.
    if (event->type() == QEvent::Drop) {
        if (auto* box = qobject_cast<RichTextBox*>(watched->parent())) {
            const BoxRef ref = RefOf(box);
            if (ref.Kind >= 0 && watched == box->viewport()) {
                box->setFocus(Qt::MouseFocusReason);
                if (!box->hasFocus()) BoxFocused(ref);
                // The blank an empty line shows is no text of the learner's: what is
                // dropped takes its place, as a paste or the first key does.
                const auto* drop = static_cast<QDropEvent*>(event);
                const QMimeData* data = drop->mimeData();
                if (box->Text() == QLatin1String(" ") && !box->isReadOnly() && drop->source() != watched &&
                    data != nullptr && (data->hasText() || HasClipboardRtf(data))) {
                    box->selectAll();
                    box->setSelText(QString());
                }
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
        default: break;
    }
    return EntryInputPage::eventFilter(watched, event);
}
