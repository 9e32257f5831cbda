#pragma once
// What the editor window's controls tell the edit model, and what the model asks
// of the window. The window owns an EditView, fills it from its controls (shown
// box counts, panel counts, switches, scroll bars) and hands itself over as the
// view's EditFrontend; the model operations take the view, read and change it and
// call the frontend, so that they run and are tested without a window.
#include "editor/model/EntryFrame.h"
#include "vocdb/EntryParser.h"
#include "vocdb/ResultParts.h"

#include <QString>
#include <array>
#include <cstdint>

struct OptTable;
struct StyleTable;

// A scroll bar as the model sees it; the window copies it to and from its control.
struct ScrollBarRec {
    int16_t Min = 1;
    int16_t Max = 1;
    int16_t Value = 1;
    int16_t LargeChange = 1;
    bool Visible = false;
};

// What the model asks of the window that shows it. Every request is pure, so that
// a window that leaves one out does not compile.
class EditFrontend {
public:
    virtual ~EditFrontend() = default;
    // The panel shows the part's lines from firstLine on.
    virtual void ShowLines(int16_t part, int16_t panel, int16_t firstLine) = 0;
    // The info panel that serves the part shows info entry `entry` (index in the
    // part's gap table).
    virtual void SetAddScroll(int16_t part, int16_t entry) = 0;
    // The info panel shows the rows of the part's shown entry from row `row` of a kind.
    virtual void ShowInfoRows(int16_t part, int16_t panel, int16_t kind, int16_t row, bool focus) = 0;
    virtual void EnableMedMenus() = 0;
    virtual void FocusLine(int16_t part, int16_t line, int16_t gap, int16_t kind, int16_t page) = 0;
    virtual void FocusGap(int16_t gap) = 0;
    // The info panel that serves the part shows info entry `entry` (index in the
    // part's gap table); kind and page select a row (-1 none), focus moves there.
    virtual void GoToInfoEntry(int16_t part, int16_t entry, int16_t kind, int16_t page, int16_t seg, bool focus) = 0;
    // The panel's boxes of that index (line boxes for boxKind 0, info boxes for 1)
    // become the active ones: the focus goes back there after a command.
    virtual void SetActiveBoxes(int16_t panel, int16_t boxKind, int16_t box) = 0;
    // The media panel shows the layer of an owner: part, owner kind (0 line, 1 info
    // page, 2 gap), entry or line, result kind, page, segment.
    virtual void SyncMedLink(int16_t part, int16_t ownerKind, int16_t ref, int16_t kind, int16_t page, int16_t seg) = 0;
    // A scroll bar record changed; the window copies it to its control (EventLock is
    // raised meanwhile).
    virtual void ScrollBarsChanged() = 0;
};

struct EditView {
    EditView(EditFrontend& window, const StyleTable& styles, const OptTable& fileOpts)
        : Window(window), Styles(styles), FileOpts(fileOpts) {}
    EditView(const EditView&) = delete;
    EditView& operator=(const EditView&) = delete;

    // The window the model tells what to show again.
    EditFrontend& Window;
    // The style table the entry's style tags and the boxes' style codes name.
    const StyleTable& Styles;
    // The options of the open file the entry belongs to (its language names).
    const OptTable& FileOpts;

    // Switches of the input page.
    bool chkEmpty = false;      // input mode: empty input lines and pages
    bool chkAutoComma = false;  // split keywords at ", " and "; " when storing
    bool chkVok2 = false;       // with one line panel: it shows part 2
    bool chkAdd2 = false;       // with one info panel: it shows part 2
    // Panels shown (0, 1 or 2) and the boxes shown per panel (index 1 and 2).
    int16_t VokPanelCount = 0;
    int16_t AddPanelCount = 0;
    int16_t MedPanelCount = 0;
    std::array<int16_t, 3> ShownVok{};
    std::array<int16_t, 3> ShownAdd{};
    // Scroll bars per panel (index 1 and 2): vsbVok, vsbAdd and the info panels'
    // horizontal bars hsbAdd.
    std::array<ScrollBarRec, 3> vsbVok;
    std::array<ScrollBarRec, 3> vsbAdd;
    std::array<ScrollBarRec, 3> hsbAdd;
    // The info panels' number and caption labels.
    std::array<QString, 3> lblAddNum;
    std::array<QString, 3> lblAddCapt;

    // The entry shown, as the editor parsed it and changes it: its parts 1 and 2
    // with their lines, gaps and info entries, and the gap numbers given out.
    ParsedEntry Parsed;
    // Per part (box 1 and 2): the result parts of the info entry shown, as its info
    // boxes edit them, and the media layers of the link the media panel shows.
    PartBoxes Boxes;
    // Per part (index 1 and 2): the stored text kept around the lines of the entry
    // shown, when it holds more than its lines.
    EntryFrames Frames;

    // Event guards: while EventLock is above 0 the change and click handlers return
    // at once; ScrollDepth counts the box and scroll handlers under way, ScrollForce
    // lets the next one run all the same.
    int16_t EventLock = 0;
    int16_t ScrollDepth = 0;
    bool ScrollForce = false;

    // Where the focus of the input page is: the language part (1 or 2, 0 when none)
    // and which of its lines (or info pages) is being edited, the panel (0 none, 1
    // left, 2 right), the box kind (0 line box, 1 info box, 3 media box), the box
    // index in its panel, the kind (line box: 1 phrase line, 0 word line; info box:
    // result kind; -1 after a reset), the segment of the caret (-1 after a reset)
    // and the media layer shown.
    int16_t EditPart = 0;
    int16_t EditLine = 0;
    int16_t CurPanel = 0;
    int16_t CurBoxKind = 0;
    int16_t CurBox = 0;
    int16_t CurKind = -1;
    int16_t CurSeg = -1;
    int16_t CurMedLayer = 0;
    // The last focused area: 1 or 2 a language part, 3 a category value box.
    int16_t LastEditPart = 0;

    // Per part (index 1 and 2): the link the media panel shows, -1 while none is
    // shown (after an entry is loaded), and the layer last shown with highlighting.
    std::array<int16_t, 3> ShownMedLink{-1, -1, -1};
    std::array<int16_t, 3> ShownMedLayer{};
    // The layer the next link change shows: 1 after the user moved the link bar,
    // else the layer under the caret.
    int16_t RequestedLayer = 1;
};

// Part, panel and line 0, kind and segment -1, media layer 0; the box kind stays.
void ResetCurPart(EditView& view);
