#pragma once
// The input page of the editor: per panel the line boxes (a small cell box for
// the lead separator and a rich-text box) of one language part with their scroll
// bar, and the info boxes of the info entry shown for that part. The boxes show
// the edit model; a box writes its text back into the model when it is left
// (Validate), and the editor stores the entry from the model. The page owns the
// model's view of its controls and is the frontend the model tells what to show.
#include "editor/EntryInputPage.h"
#include "editor/model/EditView.h"
#include "editor/model/PageArrange.h"
#include "media/FontMaps.h"
#include "render/EntryWork.h"
#include "render/RtfBuffer.h"
#include "render/SpecCharBar.h"

#include <QPointer>
#include <array>
#include <functional>
#include <utility>
#include <vector>

struct Lesson;
struct OpenVocFile;
struct Session;
struct StyleTable;
struct UserRec;
class EditCatRows;
class EditMedia;
class PictureBox;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class RichTextBox;

class EditInputPage : public EntryInputPage, public EditFrontend {
public:
    EditInputPage(frmDBEdit& editor, QWidget* parent);
    ~EditInputPage() override;

    // What the edit model reads of the page's controls.
    EditView& View() { return view_; }
    const EditView& View() const { return view_; }
    // The previews as composed and laid out.
    const EntryWork& PreviewWork() const { return preview_; }
    // The media panels and the category rows, children of the page (null before
    // they are built or after they went).
    EditMedia* Media() const;
    EditCatRows* CatRows() const;

    void ShowEntry(int32_t nr, const QString& part1, const QString& part2, bool inputMode) override;
    QString MakeVocText(int part) override;
    void ClearInput() override;
    void ValidateFocused() override;
    void ResetCurPart() override;
    void FocusFirstBox() override;

    // The controls of panel 1 and 2 (index 0 unused), rows from 0.
    struct Panel {
        QFrame* f3dVok = nullptr;
        QScrollBar* vsbVok = nullptr;
        std::vector<QLabel*> lblVok;
        std::vector<QLineEdit*> txtVok;
        std::vector<RichTextBox*> rtfVok;
        QFrame* f3dAdd = nullptr;
        QLabel* lblAddCapt = nullptr;
        QLabel* lblAddNum = nullptr;
        QScrollBar* vsbAdd = nullptr;
        QScrollBar* hsbAdd = nullptr;
        std::vector<QLabel*> lblAdd;  // the kind of each info row ("Vorgeben", "Richtig 1", ...)
        std::vector<QLineEdit*> txtAdd;
        std::vector<RichTextBox*> rtfAdd;
        QLabel* lblVokCapt = nullptr;
        // Media panel: its slots are filled by the media code (MedPanel()).
        QFrame* f3dMed = nullptr;
        // Preview panel.
        QFrame* f3dView = nullptr;
        QLabel* lblViewCapt = nullptr;
        PictureBox* picView = nullptr;
        QScrollBar* vsbView = nullptr;
    };
    std::array<Panel, 3> panels;
    QPushButton *cmdAddGap = nullptr, *cmdRemoveGap = nullptr, *cmdAddLine = nullptr, *cmdRemoveLine = nullptr;

    // The left column: the display settings, and the layout rectangle to its right
    // with the edit bar and the panels.
    QWidget* lblShpVis = nullptr;
    QWidget* lblShpBorders = nullptr;
    QFrame* f3dEdit = nullptr;
    QFrame* f3dTab = nullptr;
    QLabel *lblVok = nullptr, *lblAdd = nullptr, *lblMed = nullptr, *lblView = nullptr, *lblTab = nullptr;
    QCheckBox *chkVok1 = nullptr, *chkVok2 = nullptr, *chkAdd1 = nullptr, *chkAdd2 = nullptr, *chkMed1 = nullptr,
              *chkMed2 = nullptr, *chkView1 = nullptr, *chkView2 = nullptr, *chkTab = nullptr;
    // The ten panel switches in the order of their options (Vok, Add, View, Med pairs, Tab, Search).
    std::array<QCheckBox*, 10> PanelSwitches() const {
        return {chkVok1, chkVok2, chkAdd1, chkAdd2, chkView1, chkView2, chkMed1, chkMed2, chkTab, chkSearch};
    }
    QLineEdit *txtVokLines = nullptr, *txtAddLines = nullptr, *txtTabLines = nullptr;
    QPushButton *cmdHeightSmaller = nullptr, *cmdHeightNormal = nullptr, *cmdHeightLarger = nullptr;
    QPushButton *cmdDisplaySmaller = nullptr, *cmdDisplayNormal = nullptr, *cmdDisplayLarger = nullptr;
    QPushButton* cmdShow = nullptr;
    // Names the ticked rows that the page has no room for (hidden when all fit).
    QLabel* lblNoRoom = nullptr;
    QCheckBox* chkShowImmediately = nullptr;
    QComboBox* cboLayoutVok = nullptr;

    // The sizes of the line boxes and of the text in them.
    float FontSizeFactor = 1.0f;
    float LineHeightFactor = 1.0f;
    // While above 0 the handlers of the switches and pair labels do nothing.
    int BusyCount = 0;
    // Rows of the panels: existing and shown, per panel (index 1 and 2).
    std::array<int16_t, 3> LoadedVok{0, 1, 1}, LoadedAdd{0, 1, 1};
    int16_t LoadedCat = 1, ShownCat = 1;
    int16_t ViewPanelCount = 0;
    // How often the page was arranged (a test reads it).
    int ArrangeCount = 0;

    // The media panel 1 or 2, placed by the arrangement; the media code fills it.
    QFrame* MedPanel(int16_t panel) const { return panels[size_t(panel)].f3dMed; }
    // The category panel; the category code fills it.
    QFrame* TabPanel() const { return f3dTab; }
    // Set by the media and category code: they arrange the insides of their panels
    // (media panel of width W; category panel of width and height, the line count it
    // shows and may create, returned through loaded and shown).
    std::function<void(int16_t panel, int32_t width)> ArrangeMedSlots;
    std::function<void(int32_t width, int32_t height, int16_t& loaded, int16_t& shown)> ArrangeCatLines;

    // Moves one panel to the rectangle (twips) and lays out its inside: the rows
    // that fit are made and shown, the panel's grid takes their heights; height may
    // come back shorter (cut at the rectangle's bottom).
    // lineBasePx: the line-box height the styles' fonts need, measured once per
    // arrangement; 0 measures it here.
    void ArrangeInput(QFrame* panel, int32_t& left, int32_t& top, int32_t& width, int32_t& height,
                      int32_t lineBasePx = 0);
    // The page arrangement ("OK").
    void cmdShow_Click();
    // The window got a new inner size (pixels): commits, then arranges when the
    // window is shown and large enough.
    void Form_Resize(int widthPx, int heightPx, bool visible, bool minimized);
    void chkEmpty_Click();
    void chkShowImmediately_Click();
    void PanelSwitch_Click();
    void PairLabel_Click(QCheckBox* one, QCheckBox* two);
    void cmdDisplayStep(int direction);  // -1 smaller, 0 normal, 1 larger
    void cmdHeightStep(int direction);
    // The font size of the cell boxes from FontSizeFactor.
    void SetInputFontSize();
    // Moves the settings made here to the editor's settings page (once).
    void PlaceSettings();
    // Typing aids.
    QComboBox* cboStyle = nullptr;
    PictureBox* picSpecialChar = nullptr;
    int32_t SpecCellWidth = 0;
    // The sets the bar shows now: they follow the style of the line being typed.
    SpecCharSets ShownSpecChars;
    QFrame* f3dFuncKeys = nullptr;
    std::array<QLabel*, 12> lblFuncKey{};
    QPushButton* cmdClearFunc = nullptr;
    QCheckBox* chkInsertFont = nullptr;
    QAction* mnuSepFontMap = nullptr;
    std::array<QAction*, 5> mnuFontMap{};
    FontMapOffer fontMaps_;  // the keyboard maps the menu offers
    void cboStyle_Click();
    // A click on the bar at x (the bar's scale units); shift 1 for Shift.
    void picSpecialChar_MouseDown(int16_t button, int16_t shift, double x, double y);
    // Puts the bar's character picked (at index in the joined sets, from 1; 0: none)
    // into the active line box, upper case with shift 1 where its set allows.
    void InsertSpecChar(const QString& picked, int32_t index, int16_t shift);
    void MarkFuncKeys();
    void cmdClearFunc_Click();
    void mnuFontMap_Click(int16_t index);
    // The items of the editor's style menu, "&x = name" for user style i at index i - 1.
    std::vector<QAction*> mnuStyle;
    void FillStyleMenu();
    void mnuStyle_Click(int32_t index);
    // A click on the label of row `row` of line panel 1 or 2 steps the line's kind.
    void lblVok_Click(int16_t panel, int16_t row);
    // The styles, the special characters, the module marks and the keyboard maps
    // of the open file.
    void RefreshTypingAids();
    void DrawSpecialBar();
    // The sets the bar offers in a line of the style (the file's sets for that line,
    // with the letters of a glyph font's script).
    SpecCharSets LineSpecChars(int32_t lineStyle);
    // Search panel.
    QFrame* f3dSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QComboBox* cboSpecialChar = nullptr;
    QCheckBox* chkCase = nullptr;
    std::array<QCheckBox*, 2> chkSearchLang{};
    QCheckBox *chkSearchWrd = nullptr, *chkSearchPhr = nullptr, *chkSearch = nullptr;
    // The style list of the search panel ("(Stil beliebig)" and the user styles):
    // shown for the choice of a style, the search itself matches any style.
    QComboBox* cboSearchFont = nullptr;
    void FillSearchFonts();
    QLabel *lblSearch = nullptr, *lblSearchPos = nullptr;
    QPushButton* cmdSearch = nullptr;
    void cmdSearch_Click();
    void cboSpecialChar_Click();
    // Preview.
    void RefreshPreviews() override;
    void Activated() override;
    void DrawPreview(int16_t part, int16_t panel);
    void ComposePreview(int16_t part);
    void ShowPreviewText(int16_t part, int16_t panel);
    void ClickPreview(int16_t part, double x, double y);
    // The pointer over a preview at (x, y): 0 default, 99 a clickable place.
    int16_t PreviewPointer(int16_t part, double x, double y) const;
    // The part a preview panel shows.
    int16_t PreviewPart(int16_t panel) const;
    // What each preview drew last: its stored text and picture size.
    struct PreviewKept {
        QString Text;
        int32_t Width = 0, Height = 0;
        int ComposeCount = 0;
    };
    std::array<PreviewKept, 3> previewKept;
    // What the arrangement reads from the controls.
    PageInput ReadPageInput() const;

    // Structure commands on the box that had the focus last.
    void cmdAddGap_Click();
    void cmdRemoveGap_Click();
    void cmdAddLine_Click();
    void cmdRemoveLine_Click();
    QPushButton *cmdAddMed = nullptr, *cmdAddSort = nullptr, *cmdTable = nullptr;
    // A media-layer mark at the caret of the box that had the focus last: the
    // segment under the caret splits, its second half gets a new empty layer.
    void cmdAddMed_Click();
    // A sort mark at the caret of the box that had the focus last.
    void cmdAddSort_Click();
    // How tables are typed (a message).
    void cmdTable_Click();
    static QString TableHelpText();

    // The part line panel 1 or 2 shows.
    int16_t PartOf(int16_t panel) const;
    // Shows the lines of the part in the panel from line firstLine on.
    void ShowLines(int16_t part, int16_t panel, int16_t firstLine) override;
    // Shows the info boxes of the panel from the rows of the part's shown entry.
    // The page selKind/selPage, when shown, is selected (and focused with focus).
    void ShowInfoRows(int16_t part, int16_t panel, int16_t kind, int16_t row, bool focus, int16_t selKind,
                      int16_t selPage);
    void ShowInfoRows(int16_t part, int16_t panel, int16_t kind, int16_t row, bool focus) override;
    // Gives the focus to line `line` of the part, the whole line selected; the line's
    // box, or null when the part shows in no panel.
    RichTextBox* FocusLine(int16_t part, int16_t line);
    // The same, and for a place on an info page (kind not below 0) the info panel
    // shows that page selected.
    void FocusLine(int16_t part, int16_t line, int16_t gap, int16_t kind, int16_t page) override;
    // The part info panel 1 or 2 shows: a single info panel shows the part whose
    // switch is on.
    int16_t InfoPartOf(int16_t panel) const;
    // The info panel that serves the part shows info entry `entry` (index in the
    // part's gap table); a single info panel switches over to the part first.
    // Nothing is shown again when the panel shows the entry already and no row
    // (kind, page; -1 none) is to be selected.
    void GoToInfoEntry(int16_t part, int16_t entry, int16_t kind, int16_t page, int16_t seg, bool focus) override;
    // The same without a row selected and without the focus.
    void SetAddScroll(int16_t part, int16_t entry) override;
    // Line boxes (boxKind 0) or info boxes (1) of row `box` in the panel become the
    // boxes the commands give the focus back to.
    void SetActiveBoxes(int16_t panel, int16_t boxKind, int16_t box) override;
    // The info panel that serves the part (0 none); a single info panel switches
    // over to the part (switched is set then).
    int16_t InfoPanelFor(int16_t part, bool& switched);
    // Gives the focus to the line of gap number `gap` with the gap's text selected.
    void FocusGap(int16_t gap) override;
    // The media panels: their menu buttons follow the current part, and they show
    // the layer of an owner (nothing while the page has none).
    void EnableMedMenus() override;
    void SyncMedLink(int16_t part, int16_t ownerKind, int16_t ref, int16_t kind, int16_t page, int16_t seg) override;
    // The scroll bar records go to the controls.
    void ScrollBarsChanged() override;
    // The line boxes show the owner of the info entry panel shows: its line, or
    // its gap with the gap's text selected.
    void FocusInfoOwner(int16_t part, int16_t panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct BoxRef {
        int16_t Panel = 0;
        int16_t Kind = -1;  // 0 line box, 1 info box
        int16_t Row = 0;    // from 1
    };
    BoxRef RefOf(QObject* box) const;
    void BuildPanel(int16_t panel);
    // The view's first panel and box counts, before the first arrangement.
    void InitView();
    void CopyBarsToControls();
    // Writes the box's text into the model; false when nothing was there to store.
    bool ValidateBox(const BoxRef& ref);
    // The focus rule of a box; again: the same box was clicked (its caret may have
    // moved to another gap or media segment).
    void BoxFocused(const BoxRef& ref, bool again = false);
    // Line boxes: the gap and media segment under the caret go to the media panel.
    void TrackCaret(const BoxRef& ref);
    // The style list shows the style at the caret or of the selection (none when mixed).
    void ShowSelStyle(RichTextBox* box);
    bool BoxKey(const BoxRef& ref, QKeyEvent* e);
    bool CellKey(QLineEdit* cell, QKeyEvent* e);
    RichTextBox* RichBox(const BoxRef& ref) const;
    // After a scroll of panel's line (kind 0) or info (kind 1) rows: the focused box
    // of that panel takes the row it now shows as the current position.
    void RetakeFocusedRow(int16_t panel, int16_t kind);
    // The cell box of the row that had the focus last (null none).
    QLineEdit* ActiveCell() const;
    void SelectPlaceholder(const BoxRef& ref);
    void BoxTyped(const BoxRef& ref, int16_t& keyAscii);
    void BoxKeyUp(const BoxRef& ref, QKeyEvent* e);
    // The automatic empty row of the input mode after row ref got text; fromValidate:
    // called while the row's text is being stored (not stored once more first).
    void AutoEmptyRow(const BoxRef& ref, bool fromValidate = false);
    // A line box (kind 0) or info box (kind 1) becomes the marked box of its kind: its
    // selection stays shown, the boxes marked before hide theirs (an info box only the
    // info box before, so the line whose info is typed stays marked).
    void MarkBox(const BoxRef& ref);
    void BuildCommands(QWidget* row);
    void BuildEditMenu();
    // The common check of the structure commands: a current part and a line or info
    // box; else the error sound.
    bool CommandTarget();
    // Up or Down in line row ref (its rich box, or its cell box with fromCell): the
    // focus moves a row or the panel scrolls. False when the key is left alone.
    bool LineStep(const BoxRef& ref, int key, bool shift, bool fromCell);
    // Up or Down in info row ref: the focus moves a row or the rows scroll.
    bool InfoStep(const BoxRef& ref, int key, bool shift);
    // Brings line `line` of the part into view in the line panel that shows the
    // part (no panel is switched over); its box, or null. The panel scrolls as
    // little as it must, or with centre so that the line stands in the middle box.
    RichTextBox* LineIntoView(int16_t part, int16_t line, bool centre = false);
    // The line boxes show the owner of the info entry panel shows, marked (the
    // gap's text or the whole line), the focus staying where it is.
    void ShowInfoOwner(int16_t part, int16_t panel);
    // The per-keystroke store of the settings page is on.
    bool StoreEachKey() const;
    // Puts mark character `mark` with `code` at the caret of the box in the style
    // chosen in the style list; the caret ends behind it (before it in right-to-left text).
    void InsertMarkAtCaret(RichTextBox* box, QChar mark, int16_t code);
    void GiveFocusBack();
    void ShowOwnInfo(int16_t part, int16_t panel, int16_t line);
    void BuildDisplayColumn();
    // The panels of both parts in the colours of the scheme's entry editor; the
    // boxes inside keep the colours of input fields.
    void ColourPanels();
    void BuildTypingAids();
    void BuildSearchPanel();
    void BuildFontMapMenu();
    // F2 to F12 with and without Shift (text modules), Ctrl+F1 to Ctrl+F12 (the
    // bar's characters); true when the key was taken.
    bool FuncKey(QKeyEvent* e);
    void BuildOtherPanels(int16_t panel);
    // Makes the cell box and the rich box of one row of a panel, both hidden.
    std::pair<QLineEdit*, RichTextBox*> MakeRowBoxes(int16_t panel, int16_t kind, int16_t row, QWidget* parent,
                                                     const QString& name, const QLineEdit* firstCell);
    void AddLineRow(int16_t panel);
    void AddInfoRow(int16_t panel);
    void SetTabOrder();
    int16_t ShownLines(int16_t panel) const;
    int16_t ShownInfos(int16_t panel) const;

    frmDBEdit& editor_;
    // The editor's open file, whose options name the languages and their script
    // direction, the session, whose table holds the editor's settings, and the
    // lesson, whose state decides whether a transcription in a preview is clickable.
    OpenVocFile& file_;
    Session& session_;
    const Lesson& lesson_;
    // The signed-in user, whose text modules the function keys hold.
    UserRec& user_;
    // The styles the entries name and the boxes show: the program's table.
    StyleTable& styles_;
    EditView view_;
    QPointer<EditMedia> media_;      // the media panels, a child of the page
    QPointer<EditCatRows> catRows_;  // the category rows, a child of the page
    // The previews' composition, gap table and layouts. The entry itself stays in
    // the edit model's parsed entry, which the previews compose from.
    EntryWork preview_;
    // The styled characters of the box read last; reading the same box again
    // (one read per key) finds it parsed already.
    RtfBuf rtfBuf_;
    BoxRef active_;  // the box that had the focus last
    // The line box and the info box whose selection stays shown while they have no
    // focus (the boxes marked before hide theirs).
    BoxRef markedLine_, markedInfo_;
    bool dirty_ = false;         // the active box was changed since it got the focus
    bool activeInCell_ = false;  // the focus went last to the row's cell box, not its rich box
    bool releasing_ = false;     // a box handles a mouse release the page passed on
    int16_t showDepth_ = 0;
    bool menuBuilt_ = false;
    bool locked_ = false;                // the entry has more gaps than the boxes can mark
    std::array<QString, 3> lockedText_;  // its stored parts, written back as they are
    int32_t unshownNamed_ = -1;          // the entry last told to hold text the boxes do not show
    QWidget* commands_ = nullptr;        // the structure commands in the left column
};

// The maker the editor uses for its input page.
EntryInputPage* MakeEditInputPage(frmDBEdit& editor, QWidget* parent);
