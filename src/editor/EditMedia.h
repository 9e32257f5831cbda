#pragma once
// The media panels of the editor's input page at work: the link bar steps through
// the text parts of a language part that carry media, the layer bar through their
// layers; typed slot texts go into the owner's media text and the entry is saved;
// a kind symbol plays its slot's file; the menu button passes the shown layer
// through the media dialog. With both panels shown panel 1 serves part 1 and
// panel 2 part 2; with one, panel 1 serves the current part.
//
// The panels fill the input page's frames "f3dMed1" and "f3dMed2"; the page's
// arrangement shows them, counts them and hands their width to ArrangeMedSlots.
// The caret moving into a line or information box picks the link of that text
// part (SyncMedLink).
#include <QObject>
#include <QPointer>
#include <array>
#include <cstdint>

class EditInputPage;
class EditMedPanel;
struct EditView;
class QKeyEvent;
class QLabel;
class QLineEdit;
class RichTextBox;
class frmDBEdit;

class EditMedia : public QObject {
public:
    // Builds the panels into the page's frames f3dMed1 and f3dMed2.
    EditMedia(frmDBEdit& editor, EditInputPage* page);
    ~EditMedia() override;
    std::array<EditMedPanel*, 3> panels{};  // 1 and 2

    // Handlers of the panels (the panel number selects the controls).
    void hsbMed_Change(int16_t panel);
    void vsbMed_Change(int16_t panel);
    void txtMed_Validate(int16_t panel, int slot);
    // Layer and link keys; true when the key was consumed.
    bool txtMed_KeyDown(int16_t panel, int slot, QKeyEvent* e);
    void picMed_Click(int16_t panel, int slot);
    void cmdMed1_Click();
    void cmdMed2_Click();

    void FillMedSlots(int16_t part, int16_t link, int16_t layer, int16_t panel, bool highlight);
    void PlayMedSlot();
    void OpenMedDialog();
    // Sets the dialog's inputs; false when the part shows no link.
    bool PrepMedDialog(int16_t part);
    void EnableMedMenus();
    void NoteMedFocus1(int slot);
    void NoteMedFocus2(int slot);
    void StoreNewMedLink();
    void SetMedScroll(int16_t which, int16_t link);
    void SyncMedLink(int16_t part, int16_t kind, int16_t owner, int16_t infoKind, int16_t page, int16_t layer);

    // An entry was loaded: no link shown, link 0 without owner, the bars reset.
    void EntryLoaded();
    // A media panel being deleted is dropped from the running media code.
    void ForgetPanel(const EditMedPanel* panel);
    // The commit of the focused box: validates the slot box that had the focus last.
    void ValidateFocused();

    // The slot box that had the focus last (null none) and its slot.
    QLineEdit* LastSlotBox(int& slot) const;
    // The part a panel serves (0 none) and the panel that serves a part (0 none).
    int16_t PanelPart(int16_t panel) const;
    int16_t PanelOfPart(int16_t part) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NoteMedFocus(int16_t panel, int slot);  // slot -1: a bar
    void NoteBarFocus(int16_t panel);
    void ShowNoPart(int16_t panel);
    void Refocus(int16_t panel, int slot);
    void FocusChanged(QWidget* now);
    void SelectName(int16_t panel, int slot);
    // With one media panel: its switches show the part it now serves.
    void FollowPart(int16_t part);
    // True when every media folder of the open file the dialog may write into is
    // one of the program's own, or the learner agreed to write into it.
    bool MayWriteMedFolders();

    frmDBEdit& editor_;
    EditView& view_;             // the page's view of the edit model
    QStringList agreedFolders_;  // outside folders the learner agreed to
    QPointer<EditInputPage> page_;
    int16_t slotPanel_ = 0;  // the slot box that had the focus last
    int slotIndex_ = -1;
    QPointer<RichTextBox> lastRich_;  // the line or information box that had the focus last
    bool showingOwner_ = false;
};

// Builds the media panels into the page's containers; they are the page's child.
EditMedia* AttachMediaPanels(frmDBEdit& editor, EditInputPage* page);
