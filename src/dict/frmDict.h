#pragma once
// The dictionary window "Wörterbuch": the user picks a language folder, the
// dictionaries and vocabulary files to search (tab "Wörterbücher"), types a term and
// searches; the hits (tab "Suchergebnisse") show their entry, styled, beside a
// browse list of the neighbouring headwords. Vocabulary files are searched through
// their index, which is built (with progress and a Stop button) when missing.
#include "dict/DictBrowse.h"
#include "dict/DictCatalogue.h"
#include "dict/DictSearch.h"
#include "dict/DictTakeOverPanel.h"
#include "dict/DictVocFile.h"
#include "dict/EntryRtf.h"
#include "dict/IndexBuild.h"
#include "dict/IndexSearch.h"
#include "dict/VocIndexChecks.h"
#include "render/styles/Styles.h"

#include <QHash>
#include <memory>
#include <array>
#include <QWidget>
#include <vector>

struct OpenVocFile;
struct OptTable;
struct Selection;
struct UserRec;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class PictureBox;
class QKeyEvent;
class RichTextBox;

class frmDict : public QWidget {
    Q_OBJECT
public:
    static frmDict& Default();
    static bool Exists();
    frmDict(UserRec& user, OptTable& userOpts, OpenVocFile& file, Selection& selection, StyleTable& styles,
            QWidget* parent = nullptr);
    ~frmDict() override;

    QLabel* lblFolder = nullptr;
    QComboBox* cboFolder = nullptr;
    QLabel* lblSearch = nullptr;
    QComboBox* cboSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdOK = nullptr;
    QTabWidget* tabDict = nullptr;
    QListWidget* lstResult = nullptr;
    QListWidget* lstDict = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QCheckBox* chkCapitals = nullptr;
    QCheckBox* chkApprox = nullptr;
    QCheckBox* chkMedSymbol = nullptr;
    QComboBox* cboRTFFontSize = nullptr;
    QCheckBox* chkRtfSearch = nullptr;
    QComboBox* cboFontName = nullptr;
    QComboBox* cboCharset = nullptr;
    QLabel* lblEntry = nullptr;
    // Entry boxes 1 and 2; box 3 is the text source.
    RichTextBox* rtfText[4] = {nullptr, nullptr, nullptr, nullptr};
    QLabel* lblScroll = nullptr;
    QListWidget* lstScroll = nullptr;
    QFrame* f3dIndex = nullptr;
    QLabel* lblIndexInfo = nullptr;
    QLabel* lblIndexFile = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdIndexStop = nullptr;
    QLabel* lblMsg = nullptr;               // the window's status line
    QLabel* imgHint = nullptr;              // opens the short information
    DictTakeOverPanel* TakeOver = nullptr;  // suggestions and take-over (frmDictTakeOver.cpp)

    using DictResultRec = ::DictResultRec;
    const std::vector<DictResultRec>& Results() const { return DictResults; }
    QString CurLangFolder;

    void LoadDictList();
    void OptionsLoad();
    void OptionsSave();
    void FolderFontGet();
    void cmdSearch_Click();
    void lstResult_Click();
    void lstScroll_Click();
    void cboFolder_Click();
    void cmdOK_Click();
    // The index path of a vocabulary file, checked and built where needed; "" when
    // the file cannot be searched now.
    QString CheckVocIndex(const QString& listName, const QString& path, IndexInfo& info);
    void IndexCreatePre();
    void IndexCreatePost();
    // Shows the panels the options and the entry shown ask for and lays the window
    // out again.
    void UpdatePanels();
    // The take-over (frmDictTakeOver.cpp): the suggestions of an entry just shown.
    // styles: the file's style table (none: the program's).
    void ChoicesOfVocEntry(const DictResultRec& r, const QString halves[2],
                           std::shared_ptr<StyleTable> styles = nullptr);
    void ChoicesOfDictEntry(int kind, const QString& entryText, const QString& fileName, const QString& lang1,
                            const QString& lang2);

    // The search field in the folder's font, the special characters and the text
    // source (frmDictTextSource.cpp).
    RichTextBox* rtfSearch = nullptr;
    PictureBox* picSpecialChar = nullptr;
    QCheckBox* chkAbbrev = nullptr;
    QCheckBox* chkTextSource = nullptr;
    RichTextBox* rtfAbbrev = nullptr;
    QLabel* lblTextSource = nullptr;
    QPushButton* cmdTextClear = nullptr;
    QPushButton* cmdClipText = nullptr;
    QPushButton* cmdClipRTF = nullptr;
    bool SearchInRtf = false;                         // the next search takes its term from rtfSearch
    bool TermOfFolderScript = false;                  // the plain field's term is in the folder's code page
    bool RtfSearchActive = false;                     // rtfSearch had the focus or a click after cboSearch
    bool FocusBySelf = false;                         // the window moves the focus itself: keep the caret
    bool RtfSearchKeyBusy = false;                    // RtfSearchEditKey is handing a key to the field
    bool TextDblClick = false;                        // a double click in an entry box or the text source
    int32_t SearchSelStart = 0, SearchSelLength = 0;  // caret of cboSearch
    QString LookupWord;
    int32_t FoundColor = 192 * 256;  // green, as &H00BBGGRR
    int32_t SpecCharWidth = 0;
    int32_t SpecCharLang[3] = {0, 0, 0};
    int32_t FolderLangIndex = 0;
    DictCatalogue Catalogue;  // the catalogue the list of sources was made from; the searches use it
    QString AbbrevSource;
    // Media marks of the shown vocabulary entry per box (frmDictMedia.cpp).
    struct DictMediaItem {
        int Kind = 0;  // 0 sound, 1 picture, 2 video, 3 text
        QString File;
        int32_t End = 0;  // one past the click range; 0 while open
        int32_t Start = 0;
    };
    std::vector<DictMediaItem> MediaItems[3];
    QComboBox* cboMedPlay = nullptr;
    void PlayVocSound(int side, int item);
    int MediaItemAtCaret(int side) const;
    // Plays the first media mark of the shown entry when it is a sound (box 1 first).
    void PlayShownSound();

    bool RtfSearchOn() const;
    void SearchSelSave();
    bool CharIsSep(QChar c) const;
    void TextSourceInit();
    void TextSourceFontSet();
    void cmdClipRTF_Click();
    void cmdClipText_Click();
    void cmdTextClear_Click();
    void picSpecialChar_MouseDown(int button, int shift, double x, double y);
    // Puts the bar's character picked (at cell in the joined sets, from 1; 0: none)
    // into the search field, upper case with shift 1 where its set allows.
    void InsertSpecChar(const QString& picked, int32_t cell, int16_t shift);
    // Ctrl(+Shift)+F1..F12 in a search field: true when the key inserted a character.
    bool SpecialCharKey(int key, Qt::KeyboardModifiers mods);
    void rtfText_MouseUp(int index);
    // Searches a word as a double click on it in box index does (the search fields
    // take it). charset is that of the word's codes (0 Western). True when a result
    // row is chosen.
    bool LookUpWordFrom(int index, const QString& word, int16_t charset = 0);
    void rtfSearch_KeyPress(int16_t& keyAscii);
    // A Greek σ that ends a word of the field in the folder's font is written ς, as
    // the lexicons hold it: before the caret when key follows it (a null key: every
    // such σ of the field).
    void RtfSearchFinalSigmas(QChar key);
    // Lend style 1 the search field's font and direction, and give it back; the
    // two nest, the outermost pair saving and restoring the style.
    void Style1Set();
    void Style1Restore();
    // Lets the search field handle a key that reads the direction of its text
    // (Home, End, Backspace, Delete) with its style in force. True when it did.
    bool RtfSearchEditKey(QKeyEvent* e);
    // The words of the text source in order, cut at CharIsSep (for the take-over
    // of all words).
    QStringList TextSourceWords() const;
    // Takes over every word of the text source the dictionaries find (frmDictTakeAll.cpp).
    void cmdEnterToVocAll_Click();
    bool TakeAllRunning = false;  // a take-over of all words runs: a second start is refused
    bool TakeAllStop = false;     // its stop request, seen between two words
    // While the run goes on, a found entry's suggestions are made at once but its
    // drawing waits for the run's next look at the screen (ShowPendingEntry).
    bool EntryShowPending = false;
    void ShowPendingEntry();
    // The row of the hit shown: the list's current row, or while the run holds the
    // list back, the row it will take.
    int CurrentResultRow() const;
    // Fills the result list the run held back (its hit stays the one shown).
    void ShowResultList();
    // The search field's text; while the run goes on, the word it holds back.
    QString SearchFieldText() const;
    // Puts the word in the search field, or while the run goes on holds it back
    // with the search history for the run's next look at the screen: the field
    // and its list cost a text layout per change, more than the word's search.
    void SetSearchField(const QString& text);
    // Gives the focus back to the search field in use, its whole text selected.
    void FocusSearchField();
    // The take-over wrote into the learner's open file: the index checks are made
    // again, so that a search finds the new entries at once.
    void OwnFileWritten();
    void ShowPendingSearch();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The signed-in user, whose searches, look-ups and scrolls are counted.
    UserRec& user_;
    // The session's options: the window's and the take-over's settings.
    OptTable& userOpts_;
    // The learner's open file (searched and taken into), its selection and the
    // program's styles, which the search field lends its font.
    OpenVocFile& file_;
    Selection& selection_;
    StyleTable& styles_;
    void TextSourceSetup();
    void MediaSetup();
    void AddMediaMarks(int side, const QString& line);
    void CloseMediaRanges(int side);
    void SpecialCharsDraw();
    void FolderLanguageSet();
    void ShowSearchFields();
    void BuildLayout();
    // The text source's caption and buttons: in one row where their captions fit
    // whole, else the caption above the buttons, else the buttons in two rows. True
    // when the arrangement changed.
    bool ArrangeSourceButtons();
    // The entry column starts below the row of special characters while it is
    // shown, else at the top beside the folder box.
    void PlaceEntryColumn(bool belowBar);
    void RtfSearchSetStyle();
    // The key of the term in the field in the folder's font; shown gets what the
    // field shows (Unicode).
    QString SearchTermFromRtf(QString* shown = nullptr);
    // Puts a looked-up word into the rich-text search field.
    void SetRtfSearchWord(const QString& word, int16_t charset);
    void FillFolders();
    void ShowVocRecord(const DictResultRec& r);
    void FillBrowseList(const DictResultRec& r);
    void AddResultEntry(const DictResultRec& r);
    void LoadVocAbbrev(const QString& path);
    // With choices false the suggestions made for the entry already stay.
    void ShowDictEntry(const DictResultRec& r, const QString& entryText, bool choices = true);
    void FillDictBrowseList(const DictResultRec& r, int32_t position);
    int BrowseRowCount() const;
    int VocBrowseRowCount() const;
    void RefillBrowseListForSize();
    void SearchHistoryAdd(const QString& term);
    // The search with the window's folder and its index checks.
    DictSearch Searcher();
    // The key of a vocabulary file's index check.
    QString VocCacheKey(const QString& listName) const;
    void TakeOverInit();
    DictMediaSource DictMediaOf(const QString& path);

    int RowBeforePress = -1;  // the current row of lstResult when the mouse went down
    bool SearchFieldHeld = false;
    QString HeldSearchText;
    QStringList HeldHistory;  // terms searched while the field was held, oldest first
    std::vector<DictResultRec> DictResults;
    bool ResultListPending = false;  // DictResults are not in lstResult yet
    int PendingResultRow = -1;
    std::vector<BrowseLineRec> BrowseLines;
    std::vector<DictBrowseRow> DictRows;  // browse rows of a dictionary file
    // What the browse list was last filled for, so a resize can fill it again with
    // the number of rows that now fit.
    int32_t BrowseDictPos = 0;
    DictResultRec BrowseDictResult, BrowseVocResult;
    int BrowseKind = -1;  // -1 nothing shown, 2 a vocabulary file, else a dictionary file
    int BrowseRowsFor = 0;
    DictResultRec CurResult;  // the hit the browse list belongs to
    DictShownEntry Shown;
    StyleRec Style1Saved;
    bool BackStyleSaved = false;
    int Style1Depth = 0;  // Style1Set calls not yet restored
    DictVocFile DictVoc;  // the vocabulary file read last
    VocIndexChecks IndexChecks;
    bool FolderLoading = false;
    bool Indexing = false;
    // The layout: the left column and the entry column in a grid, the entry
    // column's panels sharing its height by weight. Every control stays a child
    // of the window itself.
    QGridLayout* Grid = nullptr;
    QHBoxLayout* EntryPane = nullptr;  // the entry column and the browse list
    QHBoxLayout* SearchRow = nullptr;  // the search button and the special characters
    QVBoxLayout* EntryColumn = nullptr;
    QHBoxLayout* BrowseHead = nullptr;    // the browse list's caption (and the info symbol)
    QVBoxLayout* SourceLayout = nullptr;  // the text source's buttons and box
    QGridLayout* SourceButtons = nullptr;
    int SourceArrangement = -1;  // 0 one row, 1 caption above one row, 2 two rows
    bool EntryBelowBar = false;
};
