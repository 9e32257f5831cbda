#include "editor/EditMedia.h"

#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/files/PathHelpers.h"
#include "core/text/LocText.h"
#include "editor/EditInputPage.h"
#include "editor/EditMedPanel.h"
#include "editor/MedSlotNames.h"
#include "editor/RowLabel.h"
#include "editor/frmDBEdit.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditOptKeys.h"
#include "editor/model/EditView.h"
#include "editor/model/MedSlots.h"
#include "vocdb/OpenVocFile.h"
#include "media/medlink/MedLink.h"
#include "media/medlink/frmMedia.h"
#include "platform/Dialogs.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EditorState.h"
#include "training/services/Lesson.h"
#include "training/services/PartMedia.h"
#include "vocdb/EntryParser.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

namespace {

// Raises a counter for the time of a scope.
struct Raise16 {
    explicit Raise16(int16_t& c) : c_(c) { ++c_; }
    ~Raise16() { --c_; }
    int16_t& c_;
};

QString L(const QString& s) { return LocText(s); }

}  // namespace

EditMedia* AttachMediaPanels(frmDBEdit& editor, EditInputPage* page) { return new EditMedia(editor, page); }

EditMedia::EditMedia(frmDBEdit& editor, EditInputPage* page)
    : QObject(page), editor_(editor), view_(page->View()), page_(page) {
    for (int16_t p = 1; p <= 2; ++p) {
        QFrame* host = page->MedPanel(p);
        if (!host) continue;
        auto* panel = new EditMedPanel(p, host, this);
        panels[size_t(p)] = panel;
        connect(panel->hsbMed, &QScrollBar::valueChanged, this, [this, p] { hsbMed_Change(p); });
        connect(panel->vsbMed, &QScrollBar::valueChanged, this, [this, p] { vsbMed_Change(p); });
        panel->hsbMed->installEventFilter(this);
        panel->vsbMed->installEventFilter(this);
        for (int s = 0; s < 5; ++s) {
            panel->txtMed[size_t(s)]->installEventFilter(this);
            connect(panel->picMed[size_t(s)], &QToolButton::clicked, this, [this, p, s] { picMed_Click(p, s); });
        }
        connect(panel->cmdMed, &QPushButton::clicked, this, [this, p] {
            if (p == 1) cmdMed1_Click();
            else cmdMed2_Click();
        });
    }
    // The page arrangement places the frames and counts the shown panels; the
    // panels fit their slots to the frame's width.
    page->ArrangeMedSlots = [this](int16_t panel, int32_t width) {
        if (panel >= 1 && panel <= 2 && panels[size_t(panel)]) panels[size_t(panel)]->Arrange(width);
    };
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
    for (int16_t p = 1; p <= 2; ++p) ShowNoPart(p);
}

EditMedia::~EditMedia() {
    if (page_) page_->ArrangeMedSlots = nullptr;
}

void EditMedia::ForgetPanel(const EditMedPanel* panel) {
    for (auto& p : panels)
        if (p == panel) p = nullptr;
}

int16_t EditMedia::PanelPart(int16_t panel) const {
    if (view_.MedPanelCount == 2) return panel;
    if (view_.MedPanelCount == 1 && panel == 1 && (view_.EditPart == 1 || view_.EditPart == 2)) return view_.EditPart;
    return 0;
}

int16_t EditMedia::PanelOfPart(int16_t part) const {
    if (part != 1 && part != 2) return 0;
    if (view_.MedPanelCount == 2) return panels[size_t(part)] ? part : 0;
    if (view_.MedPanelCount == 1 && view_.EditPart == part) return panels[1] ? 1 : 0;
    return 0;
}

// --- Focus rules ---------------------------------------------------------------

void EditMedia::NoteMedFocus(int16_t panel, int slot) {
    EditMedPanel* P = panels[size_t(panel)];
    if (panel == 2) view_.EditPart = 2;
    else if (view_.MedPanelCount == 2) view_.EditPart = 1;
    EnableMedMenus();
    view_.EditLine = panel;
    view_.CurBoxKind = 3;
    view_.CurSeg = int16_t(slot);
    view_.CurPanel = panel;
    view_.CurMedLayer = P ? int16_t(P->vsbMed->value()) : 0;
    if (slot >= 0) {
        slotPanel_ = panel;
        slotIndex_ = slot;
    }
}

QLineEdit* EditMedia::LastSlotBox(int& slot) const {
    slot = slotIndex_;
    if (slotPanel_ < 1 || slotPanel_ > 2 || slotIndex_ < 0) return nullptr;
    const EditMedPanel* P = panels[size_t(slotPanel_)];
    if (!P || size_t(slotIndex_) >= P->txtMed.size()) return nullptr;  // std::array: fixed five slots
    return P->txtMed[size_t(slotIndex_)];
}

void EditMedia::NoteBarFocus(int16_t panel) {
    // The link bar of panel 1 makes part 1 current also when no part is; its layer
    // bar only with both panels shown.
    if (panel == 1 && view_.MedPanelCount != 2 && view_.EditPart == 0) view_.EditPart = 1;
    NoteMedFocus(panel, -1);
}

void EditMedia::NoteMedFocus1(int slot) { NoteMedFocus(1, slot); }
void EditMedia::NoteMedFocus2(int slot) { NoteMedFocus(2, slot); }

void EditMedia::EnableMedMenus() {
    const bool on = view_.EditPart == 1 || view_.EditPart == 2;
    for (EditMedPanel* P : panels)
        if (P) P->cmdMed->setEnabled(on);
}

void EditMedia::SelectName(int16_t panel, int slot) {
    QLineEdit* box = panels[size_t(panel)]->txtMed[size_t(slot)];
    const TextRange r = MedNameSelection(box->text());
    if (r.length > 0) box->setSelection(r.start, r.length);
    else box->setCursorPosition(r.start);
}

void EditMedia::FocusChanged(QWidget* now) {
    auto* box = qobject_cast<RichTextBox*>(now);
    if (!box || showingOwner_) return;
    const QVariant kind = box->property("inputKind");
    if (!kind.isValid()) return;
    lastRich_ = box;
    // The caret entered an information box: the panel shows that text part.
    const int16_t part = view_.EditPart;
    if (part != 1 && part != 2) return;
    // A line box shows its link itself, from the caret (TrackLineCaret).
    if (kind.toInt() == 1) {
        const ParsedSlot& slot = view_.Parsed[size_t(part)];
        const int32_t block = slot.GapOrder.empty() ? 0 : slot.GapOrder[0];
        if (block >= 1 && view_.CurKind >= 0) SyncMedLink(part, 1, int16_t(block), view_.CurKind, view_.EditLine, 1);
    }
}

// --- Showing links and layers --------------------------------------------------

void EditMedia::ShowNoPart(int16_t panel) {
    EditMedPanel* P = panels[size_t(panel)];
    if (!P) return;
    P->lblMedNum->setText(QString::number(P->hsbMed->maximum()));
    SetRowLabel(P->lblMedCapt, L(panel == 1 ? QStringLiteral("Media§de1029§") : QStringLiteral("Media§de102B§")));
}

void EditMedia::hsbMed_Change(int16_t panel) {
    EditMedPanel* P = panels[size_t(panel)];
    if (!P) return;
    const int16_t v = int16_t(P->hsbMed->value());
    if (view_.ScrollDepth == 0 && !view_.ScrollForce) {
        // The user moved the bar.
        NoteBarFocus(panel);
        view_.RequestedLayer = 1;
        const int16_t part = PanelPart(panel);
        if (v == 0 && part > 0) MedLinkAt(view_.Parsed, part, 0) = NoMedLink();
    }
    if (view_.ScrollDepth > 0 && !view_.ScrollForce) return;
    view_.ScrollForce = false;
    Raise16 depth(view_.ScrollDepth);
    const int16_t part = PanelPart(panel);
    if (part == 0) {
        ShowNoPart(panel);
        return;
    }
    const int16_t max = int16_t(P->hsbMed->maximum());
    P->lblMedNum->setText(v > 0 ? QStringLiteral("%1 /%2").arg(v).arg(max)
                                : L(panel == 1 ? QStringLiteral("Neu§de102A§") : QStringLiteral("Neu§de102C§")));
    view_.ShownMedLink[size_t(part)] = v;
    ReadMedLink(view_.Boxes, view_.Parsed, part, v, view_.chkEmpty, P->lblMedCapt, &editor_.VocFile().Opts());
    SetRowLabel(P->lblMedCapt, P->lblMedCapt->text());
    {
        Raise16 lock(view_.EventLock);
        const QSignalBlocker block(P->vsbMed);
        const int layers = std::max<int32_t>(1, MedLayerCount(view_.Boxes, part));
        P->vsbMed->setRange(1, layers);
        P->vsbMed->setPageStep(panel == 1 ? 1 : 2);
        P->vsbMed->setValue(std::clamp<int>(view_.RequestedLayer, 1, layers));
        P->vsbMed->setVisible(layers > 1);
    }
    FillMedSlots(part, v, int16_t(P->vsbMed->value()), panel, true);
}

void EditMedia::vsbMed_Change(int16_t panel) {
    EditMedPanel* P = panels[size_t(panel)];
    if (!P) return;
    if (view_.ScrollDepth > 0 && !view_.ScrollForce) return;
    view_.ScrollForce = false;
    Raise16 depth(view_.ScrollDepth);
    NoteMedFocus(panel, -1);
    const int16_t part = PanelPart(panel);
    if (part == 0) return;
    FillMedSlots(part, int16_t(P->hsbMed->value()), int16_t(P->vsbMed->value()), panel, true);
}

void EditMedia::FillMedSlots(int16_t part, int16_t link, int16_t layer, int16_t panel, bool highlight) {
    EditMedPanel* P = panels[size_t(panel)];
    if (!P || part < 1 || part > 2 || view_.ShownMedLink[size_t(part)] < 0) return;
    for (int s = 0; s < 5; ++s) {
        QLineEdit* box = P->txtMed[size_t(s)];
        box->setText(StripPhoExt(MedSlot(view_.Boxes, part, s, layer), s));
        box->setModified(false);
        SelectName(panel, s);
    }
    if (!highlight) return;
    const MediaLink owner = MedLinkAt(view_.Parsed, part, link);
    view_.ShownMedLayer[size_t(part)] = layer;
    if (view_.EventLock > 0 || link == 0) return;
    // The owner of the link shows in the line boxes.
    const ParsedSlot& slot = view_.Parsed[size_t(part)];
    auto lineOfGap = [&](int32_t e) { return e >= 1 && e <= slot.GapCount ? slot.Gaps[size_t(e)].Line : 0; };
    showingOwner_ = true;
    if (owner.PartKind == 0) {
        view_.Window.FocusLine(part, int16_t(owner.Index), 0, -1, -1);
    } else if (owner.PartKind == 1) {
        const int32_t gap = owner.Index >= 1 && owner.Index <= slot.GapCount ? slot.Gaps[size_t(owner.Index)].GapNo : 0;
        view_.Window.FocusLine(part, int16_t(lineOfGap(owner.Index)), int16_t(gap), int16_t(owner.ResultKind),
                               int16_t(owner.Number));
    } else if (owner.PartKind == 2) {
        view_.Window.FocusGap(int16_t(owner.Index));
    }
    showingOwner_ = false;
}

void EditMedia::SetMedScroll(int16_t which, int16_t link) {
    for (int16_t part = 1; part <= 2; ++part) {
        if (which != 0 && which != part) continue;
        const int16_t panel = PanelOfPart(part);
        if (panel == 0) continue;
        EditMedPanel* P = panels[size_t(panel)];
        {
            Raise16 depth(view_.ScrollDepth);
            Raise16 lock(view_.EventLock);
            const QSignalBlocker block(P->hsbMed);
            P->hsbMed->setRange(0, MedLinkCount(view_.Parsed, part));
            P->hsbMed->setPageStep(1);
            P->hsbMed->setValue(std::clamp<int>(link, 0, MedLinkCount(view_.Parsed, part)));
        }
        view_.ScrollForce = true;
        hsbMed_Change(panel);
    }
}

void EditMedia::SyncMedLink(int16_t part, int16_t kind, int16_t owner, int16_t infoKind, int16_t page, int16_t layer) {
    // While the panel brings the owner of its link into view, the caret moving there
    // chooses no other link.
    if ((part != 1 && part != 2) || showingOwner_) return;
    MediaLink wanted{kind, owner, kind == 1 ? infoKind : 0, kind == 1 ? page : 0};
    int16_t found = 0;
    for (int16_t n = 1; n <= MedLinkCount(view_.Parsed, part) && found == 0; ++n) {
        const MediaLink& l = MedLinkAt(view_.Parsed, part, n);
        if (l.PartKind == kind && l.Index == owner && (kind != 1 || (l.ResultKind == infoKind && l.Number == page)))
            found = n;
    }
    if (found == 0) MedLinkAt(view_.Parsed, part, 0) = wanted;
    view_.RequestedLayer = std::max<int16_t>(layer, 1);
    FollowPart(part);
    const int16_t panel = PanelOfPart(part);
    if (panel == 0) return;
    EditMedPanel* P = panels[size_t(panel)];
    Raise16 lock(view_.EventLock);
    {
        const QSignalBlocker block(P->hsbMed);
        P->hsbMed->setRange(0, MedLinkCount(view_.Parsed, part));
        P->hsbMed->setValue(found);
    }
    view_.ScrollForce = true;
    hsbMed_Change(panel);
}

void EditMedia::FollowPart(int16_t part) {
    // A single media panel serves the current part: its switches follow, quietly
    // (the link bar gets the part's range where the link is shown).
    if (view_.MedPanelCount != 1 || !page_ || !page_->chkMed1 || !page_->chkMed2 || part != view_.EditPart) return;
    QCheckBox* on = part == 1 ? page_->chkMed1 : page_->chkMed2;
    if (on->isChecked()) return;
    ++page_->BusyCount;
    page_->chkMed1->setChecked(part == 1);
    page_->chkMed2->setChecked(part == 2);
    --page_->BusyCount;
}

void EditMedia::EntryLoaded() {
    ResetMedLinks(view_);
    SetMedScroll(0, 0);
    for (int16_t p = 1; p <= 2; ++p) {
        view_.ShownMedLink[size_t(p)] = -1;
        EditMedPanel* P = panels[size_t(p)];
        if (!P) continue;
        if (PanelPart(p) == 0) {
            const QSignalBlocker block(P->hsbMed);
            P->hsbMed->setRange(0, 0);
            ShowNoPart(p);
        }
        for (QLineEdit* box : P->txtMed) box->clear();
        P->vsbMed->setVisible(false);
    }
    slotPanel_ = 0;
    slotIndex_ = -1;
    EnableMedMenus();
}

// --- Slot boxes ----------------------------------------------------------------

void EditMedia::txtMed_Validate(int16_t panel, int slot) {
    EditMedPanel* P = panels[size_t(panel)];
    if (!P) return;
    if (view_.ScrollDepth > 0 && !view_.ScrollForce) return;
    view_.ScrollForce = false;
    const int16_t part = PanelPart(panel);
    if (part == 0) return;
    P->txtMed[size_t(slot)]->setModified(false);
    MedSlot(view_.Boxes, part, slot, P->vsbMed->value()) = TypedSlotValue(P->txtMed[size_t(slot)]->text(), slot);
    StoreMedRefs(view_, part);
    if (P->hsbMed->value() == 0) SetMedScroll(part, FindNewMedLink(view_.Parsed, part));
    editor_.SaveVocRefresh();
}

void EditMedia::ValidateFocused() {
    if (slotPanel_ < 1 || view_.CurBoxKind != 3 || slotIndex_ < 0) return;
    EditMedPanel* P = panels[size_t(slotPanel_)];
    if (P && P->txtMed[size_t(slotIndex_)]->isModified()) txtMed_Validate(slotPanel_, slotIndex_);
}

void EditMedia::Refocus(int16_t panel, int slot) {
    QLineEdit* box = panels[size_t(panel)]->txtMed[size_t(slot)];
    if (!box->isVisible()) return;
    box->setFocus();
    NoteMedFocus(panel, slot);
    SelectName(panel, slot);
}

bool EditMedia::txtMed_KeyDown(int16_t panel, int slot, QKeyEvent* e) {
    EditMedPanel* P = panels[size_t(panel)];
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!P || (key != Qt::Key_Up && key != Qt::Key_Down && !enter)) return false;
    if (enter && mods != Qt::NoModifier && mods != Qt::ShiftModifier) return false;
    if (view_.ScrollDepth != 0) return false;
    enum { None, NewLink, Link, Layer } target = None;
    int to = 0;
    {
        view_.ScrollForce = false;
        Raise16 depth(view_.ScrollDepth);
        const int v = P->hsbMed->value(), w = P->vsbMed->value();
        const bool empty = P->txtMed[size_t(slot)]->text().isEmpty();
        if (key == Qt::Key_Up) {
            if (w > 1 && v > 0) target = Layer, to = w - 1;
        } else if (key == Qt::Key_Down) {
            if (w < P->vsbMed->maximum() && v > 0) target = Layer, to = w + 1;
        } else if (mods == Qt::NoModifier) {
            if (!empty && v == 0) target = NewLink;
            else if ((empty || v > 0) && v < P->hsbMed->maximum()) target = Link, to = v + 1;
        } else if (v > 1) {
            target = Link, to = v - 1;
        }
    }
    if (target == None) return true;
    view_.ScrollForce = true;
    txtMed_Validate(panel, slot);
    if (target == Link || target == Layer) {
        QScrollBar* bar = target == Link ? P->hsbMed : P->vsbMed;
        view_.ScrollForce = true;
        const int value = std::clamp(to, bar->minimum(), bar->maximum());
        if (bar->value() != value) bar->setValue(value);
        else view_.ScrollForce = false;
    }
    Refocus(panel, slot);
    return true;
}

void EditMedia::picMed_Click(int16_t panel, int slot) {
    EditMedPanel* P = panels[size_t(panel)];
    if (!P) return;
    if (P->txtMed[size_t(slot)]->isVisible()) Refocus(panel, slot);
    PlayMedSlot();
}

void EditMedia::PlayMedSlot() {
    const int16_t part = view_.EditPart;
    if (part != 1 && part != 2) return;
    const int slot = MedSlotToPlay(view_, part, view_.CurBoxKind, view_.CurBoxKind == 3 ? view_.CurSeg : -1);
    if (slot < 0) {
        MsgBox(L(QStringLiteral("Bitte klicken Sie in eines der Felder unter Media, um deutlich zu machen, welche "
                                "Media-Datei Sie hören oder ansehen möchten!§de1060§")),
               vbOKOnly);
        return;
    }
    if (MedSlot(view_.Boxes, part, slot, view_.ShownMedLayer[size_t(part)]).trimmed().isEmpty()) {
        MsgBox(view_.CurBoxKind == 3
                   ? L(QStringLiteral("Dieser Text ist mit keiner Media-Datei dieses Typs verknüpft!§de1062§"))
                   : L(QStringLiteral("Dieser Text ist mit keiner Media-Datei verknüpft!§de1061§")),
               vbOKOnly);
        return;
    }
    int16_t kind = int16_t(slot);
    // Pictures, videos and texts show in the media window; a sound plays.
    PlayPartMed(LessonMediaOwners(editor_.VocFile(), editor_.UnitLesson().Opts(), editor_.UserSession().Opts,
                                  editor_.UserSession().User.MediaPath),
                nullptr, part, kind, view_.ShownMedLayer[size_t(part)], &view_.Boxes, 0, 1, 1, 1, &editor_);
}

// --- The media dialog ----------------------------------------------------------

void EditMedia::cmdMed1_Click() { OpenMedDialog(); }
void EditMedia::cmdMed2_Click() { OpenMedDialog(); }

bool EditMedia::PrepMedDialog(int16_t part) {
    // With a slot box focused its kind comes first; else (a bar or a text box) the sound.
    const int16_t kind = view_.CurBoxKind == 3 && view_.CurSeg >= 0 ? view_.CurSeg : 0;
    if (view_.ShownMedLink[size_t(part)] < 0) return false;
    const int32_t nr =
        editor_.List.Bound() && !editor_.List.Eof() && !editor_.List.Bof() ? editor_.List.CurNr() : editor_.CurVocNr;
    const QString base = MedBaseNameOfLink(view_, part, std::max<int32_t>(nr, 0));
    MedLinks links;
    for (int s = 0; s < 5; ++s) links[size_t(s)] = MedSlot(view_.Boxes, part, s, view_.ShownMedLayer[size_t(part)]);
    ::PrepMedDialog(frmMedia::Default().Link(), links, std::max<int32_t>(nr, 0), base.back(), kind,
                    lastRich_ ? lastRich_->TextRTF() : QString());
    return true;
}

bool EditMedia::MayWriteMedFolders() {
    // A file's options may name any folder as a media folder: the dialog writes
    // there only when the folder is one of the program's own media folders or the
    // learner agreed, having been told which folder it is.
    for (int kind = 0; kind <= 3; ++kind) {
        const QString folder = MedKindFolder(editor_.VocFile(), editor_.UserSession().User.MediaPath, kind);
        if (folder.isEmpty() || agreedFolders_.contains(folder)) continue;
        const QString probe = JoinPath(folder, QStringLiteral("x"));
        if ((!Program().Paths.Media.isEmpty() && PathInsideFolder(probe, Program().Paths.Media)) ||
            (!editor_.UserSession().User.MediaPath.isEmpty() &&
             PathInsideFolder(probe, editor_.UserSession().User.MediaPath)))
            continue;
        const int a = MsgBox(FormatMsg(L(QStringLiteral("Die Media-Dateien dieser Vokabeldatei liegen im Ordner ~1, "
                                                        "außerhalb der Media-Ordner des Programms.")),
                                       {folder}) +
                                 QStringLiteral("\n\n") +
                                 L(QStringLiteral("Darf der Media-Dialog Dateien in diesen Ordner schreiben?")),
                             vbYesNo | vbQuestion | vbDefaultButton2);
        if (a != vbYes) return false;
        agreedFolders_ << folder;
    }
    return true;
}

void EditMedia::OpenMedDialog() {
    if (view_.ScrollDepth > 0 && !view_.ScrollForce) return;
    view_.ScrollForce = false;
    const int16_t part = view_.EditPart;
    if (part != 1 && part != 2) {
        MsgBox(L(QStringLiteral("Bitte klicken Sie zuerst in ein Textfeld, um zu bestimmen, welchen Text Sie mit "
                                "Media-Dateien verknüpfen möchten!§de1063§")),
               vbOKOnly);
        return;
    }
    if (!MayWriteMedFolders()) return;
    if (!PrepMedDialog(part)) return;
    const int16_t boxKind = view_.CurBoxKind, seg = view_.CurSeg;
    const int16_t focusPanel = slotPanel_;
    const int focusSlot = slotIndex_;
    QPointer<RichTextBox> rich = lastRich_;
    const MedLinks result = ::OpenMedDialog();
    view_.EditPart = part;
    const int32_t layer = view_.ShownMedLayer[size_t(part)];
    for (int s = 0; s < 5; ++s) MedSlot(view_.Boxes, part, s, layer) = result[size_t(s)];
    const int16_t panel = PanelOfPart(part);
    if (panel > 0) {
        EditMedPanel* P = panels[size_t(panel)];
        FillMedSlots(part, int16_t(P->hsbMed->value()), int16_t(P->vsbMed->value()), panel, false);
        if (P->hsbMed->value() == 0) StoreNewMedLink();
        StoreMedRefs(view_, part);
        if ((boxKind == 0 || boxKind == 1) && rich) rich->setFocus();
        else if (boxKind == 3 && seg >= 0 && focusPanel > 0) Refocus(focusPanel, focusSlot);
    } else {
        StoreMedRefs(view_, part);
    }
    editor_.SaveVocRefresh();
}

void EditMedia::StoreNewMedLink() {
    const int16_t part = view_.EditPart;
    if (part != 1 && part != 2) return;
    StoreMedRefs(view_, part);
    SetMedScroll(part, FindNewMedLink(view_.Parsed, part));
}

// --- Events --------------------------------------------------------------------

bool EditMedia::eventFilter(QObject* watched, QEvent* event) {
    for (int16_t p = 1; p <= 2; ++p) {
        EditMedPanel* P = panels[size_t(p)];
        if (!P) continue;
        if (watched == P->hsbMed || watched == P->vsbMed) {
            if (event->type() == QEvent::FocusIn) {
                if (watched == P->hsbMed) NoteBarFocus(p);
                else NoteMedFocus(p, -1);
            }
            return false;
        }
        for (int s = 0; s < 5; ++s) {
            if (watched != P->txtMed[size_t(s)]) continue;
            switch (event->type()) {
                case QEvent::FocusIn:
                    NoteMedFocus(p, s);
                    SelectName(p, s);
                    break;
                case QEvent::FocusOut:
                    // What was typed is stored whatever takes the focus.
                    if (P->txtMed[size_t(s)]->isModified()) txtMed_Validate(p, s);
                    break;
                case QEvent::KeyPress: return txtMed_KeyDown(p, s, static_cast<QKeyEvent*>(event));
                case QEvent::KeyRelease:
                    // With "Nach jedem Tastendruck aktualisieren" every key stores the slot.
                    if (editor_.UserSession().Opts.Bool(Opt_EdViewRefreshPerm) && P->txtMed[size_t(s)]->isModified())
                        txtMed_Validate(p, s);
                    break;
                default: break;
            }
            return false;
        }
    }
    return QObject::eventFilter(watched, event);
}
