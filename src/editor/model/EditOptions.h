#pragma once
// The editor's settings as its controls hold them, moved between the option store
// and this record (the window copies the record to and from its controls), the
// preview's size steps, the font size of the cell boxes and the input rules of the
// line-count and preview-size boxes.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// Panel switches in option order (11007-11016).
enum EditPanelSwitch {
    kChkVok1,
    kChkVok2,
    kChkAdd1,
    kChkAdd2,
    kChkView1,
    kChkView2,
    kChkMed1,
    kChkMed2,
    kChkTab,
    kChkSearch
};

struct OptTable;
struct StyleTable;

struct EditOptions {
    // Settings page (group 8).
    bool chkPlayBackRecording = false;
    bool chkNoOverwriteCheck = false;
    bool chkShowImmediately = false;
    int16_t cboLayoutVok = 1;  // 0 side by side, 1 one below the other where possible, 2 always below
    bool chkInsertFont = false;
    bool chkCorrectSGreek = false;
    bool chkCorrectSHebrew = false;
    bool chkCompressSave = false;
    bool chkDelEmptyEntries = false;
    bool chkViewWithRigWro = false;
    bool chkViewWithInf = false;
    bool chkViewWithPuz = false;
    bool chkViewWithMed = false;
    bool chkViewRefreshPerm = false;
    QString txtExpMin = QStringLiteral("8 ");
    QString txtExpMax = QStringLiteral("18 ");
    int16_t cboDbgFontSize = 0;
    // Input page and window (group 1).
    bool chkApplyFilter = false;
    bool chkEmpty = false;
    std::array<bool, 10> Panels{};
    bool chkAutoComma = false;
    QString txtVokLines = QStringLiteral("5");
    QString txtAddLines = QStringLiteral("7");
    QString txtTabLines = QStringLiteral("3");
    float FontSizeFactor = 1.0f;
    float LineHeightFactor = 1.0f;
    // Derived for the preview.
    int16_t PreviewMinStep = 0;
    int16_t PreviewMaxStep = 0;
    int16_t PreviewMidStep = 0;
    int32_t PreviewMarginX = 14;
    int32_t PreviewMarginY = 14;
    int16_t PreviewArg1 = 0;
    int16_t PreviewArg2 = 0;
};

constexpr int16_t kLayoutVokItems = 3;
constexpr int16_t kDbgFontSizeItems = 5;

// Puts the stored settings into the record: the editor's settings from the user's
// table (group 8), those of the open file from the file's (group 1). With onLoad (the window is being
// loaded) the size boxes, line counts, factors and the page arrangement are left
// out; otherwise arrange (the input page's arrangement) runs at the end.
// The page's event lock is raised meanwhile. The size steps count from style 1 of
// the table.
void LoadEditOpt(EditOptions& opt, const OptTable& userOpts, const OptTable& fileOpts, bool onLoad, int16_t& eventLock,
                 const StyleTable& styles, const std::function<void()>& arrange = {});
// Stores the record's settings, the defaults for new files (both in the user's
// table) and the file's settings with the key of the current entry (none: 1) in
// the file's table.
void SaveEditOpt(const EditOptions& opt, OptTable& userOpts, OptTable& fileOpts, std::optional<int32_t> currentNr);
// The preview's smallest, largest and middle size steps from the two size boxes,
// counted from the size of style 1 of the table.
void CalcPreviewSizes(EditOptions& opt, const StyleTable& styles);
// The font size of the cell boxes: style 1's size (of the table) times the factor
// times 0.9, limited to 6..48.
float InputFontSize(float fontSizeFactor, const StyleTable& styles);
// The Validate rule of a preview-size box: the leading number snapped to the
// standard sizes, with a leading blank; a number too large gives " 16".
QString ValidateSizeBox(const QString& text);
// Defaults of the line-count boxes: spin key and Validate.
constexpr int16_t kVokLinesDefault = 4, kAddLinesSpinDefault = 4, kAddLinesDefault = 5, kTabLinesDefault = 3;
