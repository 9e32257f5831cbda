#pragma once
// The take-over side of the dictionary window: the suggestion list of the entry
// shown ("In die &Vokabeldatei:", a check box per line), the button that takes the
// ticked lines over into the open vocabulary file, the hint shown instead when
// no file is open, and the take-over options (page "Übernahme"). The list is
// built by MakeChoiceList whenever an entry is shown or an option changes.
#include "dict/ChoiceList.h"
#include "dict/ChoiceRecords.h"
#include "dict/TakeOverCompose.h"
#include "platform/fonts/FontSpec.h"

#include <QObject>
#include <functional>
#include <memory>

struct OpenVocFile;
struct OptTable;
struct Selection;
struct UserRec;

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;
class WritableVocFile;
struct StyleTable;

class DictTakeOverPanel : public QObject {
    Q_OBJECT
public:
    // The list and its buttons go on window, in the layout Box, the options on optionsPage.
    // file is the learner's open file the lines are taken into, user the signed-in
    // user who is named as their author; selection is the open file's, marked out of
    // date when entries are added to it.
    DictTakeOverPanel(QWidget* window, QWidget* optionsPage, OpenVocFile& file, const UserRec& user, OptTable& userOpts,
                      Selection& selection);
    ~DictTakeOverPanel() override;

    // The check box, the list's caption and button and the list, in the entry column.
    QVBoxLayout* Box = nullptr;
    QCheckBox* chkShowEnterToVoc = nullptr;
    QPushButton* cmdEnterToVocHint = nullptr;
    QLabel* lblChoice = nullptr;
    QListWidget* lstChoice = nullptr;
    QPushButton* cmdEnterToVoc = nullptr;
    // Take over every word of the text source, and its Stop in the same place; both
    // stand in the text source's button row (placed by the window).
    QPushButton* cmdEnterToVocAll = nullptr;
    QPushButton* cmdEnterToVocAllCancel = nullptr;
    QCheckBox* chkMeanSent[2] = {nullptr, nullptr};
    QComboBox* cboGroup[2] = {nullptr, nullptr};
    QComboBox* cboMax[2] = {nullptr, nullptr};
    QLabel* lblTogether[2] = {nullptr, nullptr};
    QLineEdit* txtMax[2] = {nullptr, nullptr};
    QCheckBox* chkPhraseSingle = nullptr;
    QCheckBox* chkNoTwins = nullptr;
    QCheckBox* chkEnterAdd = nullptr;
    QCheckBox* chkEnterMedRef = nullptr;
    QCheckBox* chkEnterMedFile = nullptr;

    // The entry shown: kind 0 SGML, 1 LFG, 2 vocabulary file (shownVoc its two
    // halves, media its media folders), -1 none.
    struct Shown {
        int Kind = -1;
        QString EntryText, FileName, Lang1, Lang2;
        // A vocabulary file's halves 1 and 2: the code page their lines are made
        // into keys with (as the file's index makes them), the one the keys are
        // shown in, and the file's style table, in which its lines are read.
        int16_t KeyCharset[2] = {-2, -2};
        int ShowCharset[2] = {0, 0};
        // A half whose keys are the codes of a legacy glyph font: that font, whose
        // letters the lines show.
        FontSpec GlyphFont[2];
        std::shared_ptr<StyleTable> Styles;  // none: the program's
        QString ShownVoc[2];
        DictMediaSource Media;
    };
    // Rebuilds the suggestions and the list of the entry (with reuse: of the entry
    // given last).
    void MakeChoiceList(const Shown& entry, bool reuse);
    // While a run takes over many words, the suggestions are made (and taken over as
    // preselected) but the list and its caption are filled only when ShowList is
    // called, before the window is painted.
    bool Quiet = false;
    // A run over many words: the file is opened for writing at the first take-over
    // and stays so until EndRun, which returns it to its mode (from the main window
    // read-only). Outside a run each take-over opens it for writing and back.
    void BeginRun();
    void EndRun();
    // Forgets the entry shown and empties the list (another language folder: its
    // entry is gone, so its lines cannot be taken over any more).
    void Clear();
    // Fills the list with the suggestions made last, when it does not show them yet;
    // after a quiet run also reads the file's entry count and highest number again.
    void ShowList();
    // The list is to be shown: a file is open and the box is ticked.
    bool ListWanted() const;
    // The group and maximum boxes and "Jede Phrase als eigenen Vokabeleintrag" serve
    // suggestions of dictionary files only: without such a file they are hidden and
    // each number box takes the place of its maximum box.
    void ShowGroupControls(bool dictFiles);
    // Shows the check box, or without an open file the hint, and the list with its
    // caption and button when it is wanted.
    void ShowParts();
    void OptionsLoad();
    void OptionsSave();
    // Takes the ticked lines over; true when an entry was written.
    bool cmdEnterToVoc_Click();
    void cmdEnterToVocHint_Click();
    // The caption of the list: with a number, "In die &Vokabeldatei: Nr. n" (entered)
    // or the number of the entry that is there already.
    void ShowEnteredVocID(int32_t nr, bool entered);
    bool VocEntered = false;
    // What the last take-over did; a take-over that writes nothing says why.
    enum class Outcome { Written, Twin, NothingChosen, NotDone };
    Outcome LastOutcome = Outcome::NotDone;
    // Called after the panel changed what it shows, so the window lays itself out.
    std::function<void()> Relayout;
    // Called after a take-over, so the window can give the focus back to the search.
    std::function<void()> AfterTakeOver;

    const ChoiceSet& Set() const { return Set_; }

private:
    ChoicePreselect Preselect() const;
    void OptionChanged();
    // Reads the open file's entry count and highest number again and shows the count.
    void RecountFile();
    bool TakeOver(QString& message);
    int32_t TwinNr_ = 0;  // the entry found when the last take-over met a twin
    bool Running_ = false;                      // between BeginRun and EndRun
    std::unique_ptr<WritableVocFile> RunFile_;  // the run's writable file, from its first take-over

    ChoiceSet Set_;
    Shown Last_;
    // The suggestions made last: whether each line is a separator and whether it
    // starts ticked, and the options they were ticked by; ListStale_ while the list
    // does not show them. The lines' texts are made only when the list is filled
    // (MakeLines), so a quiet run takes its words over without making lines no
    // one sees.
    std::vector<bool> Separators_, Ticks_;
    ChoicePreselect ListPreselect_;
    bool ListStale_ = false;
    // True when the line at i of the suggestions made last is a separator.
    bool SeparatorLine(size_t i) const;
    bool CountsStale_ = false;  // entries written while Quiet: the file's counts are read at its end
    int32_t CaptionNr_ = 0;     // the number lblChoice is to show while Quiet, set with the list
    bool CaptionStale_ = false;
    static QString CaptionText(int32_t nr);
    int EventLock = 0;
    QWidget* window_ = nullptr;
    OpenVocFile& file_;
    const UserRec& user_;
    OptTable& userOpts_;  // the session's options, which hold the panel's settings
    Selection& selection_;
};
