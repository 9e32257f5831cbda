#pragma once
// The media dialog "Vokabelteil mit Media-Dateien verknüpfen": per media kind the
// file an entry part links, a file picked from the drive, folder and file lists, a
// recording with its waveform, marks and cuts, a recording from the voice-recording
// list, or a typed and formatted text; OK decides per kind how the new file is
// taken over and hands the five links back in its linking's result. Loaded once, hidden
// when closed.
#include "media/medlink/MedLink.h"
#include "media/medlink/WavList.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

struct OpenVocFile;
struct OptTable;
struct StyleTable;
struct UserRec;
class DriveList;
class FolderList;
class PictureBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class RichTextBox;

// gWavCutState: 1 the last file drawn is PCM and was drawn (marking and cutting
// allowed), 3 not displayable, 0 nothing drawn.
extern int16_t gWavCutState;

constexpr int32_t kMarkUnset = -30000;

class frmMedia : public QWidget {
    Q_OBJECT
public:
    static frmMedia& Default();
    static bool Exists();
    frmMedia(const UserRec& user, OptTable& userOpts, OpenVocFile& file, StyleTable& styles, QWidget* parent = nullptr);
    ~frmMedia() override;
    // The linking the dialog works on: set by PrepMedDialog before it is shown.
    MedLinkState& Link() { return link_; }

    QTabWidget* tabMedia = nullptr;

    QScrollArea* scrMedia = nullptr;  // holds the pages
    std::array<QGroupBox*, 4> f3dOpt{};
    std::array<QRadioButton*, 4> optReplace{}, optCopy{}, optRef{};
    std::array<QLineEdit*, 4> txtReplace{}, txtFilName{}, txtPath{}, txtRef{};
    DriveList* drvMed = nullptr;
    FolderList* dirMed = nullptr;
    QListWidget* filMed = nullptr;
    QComboBox* cboPattern = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdRestore = nullptr;
    QLabel* imgHint = nullptr;
    // Audio.
    QPushButton* cmdRecord = nullptr;
    QPushButton* cmdReplay = nullptr;
    PictureBox* picOscillation = nullptr;
    QPushButton *cmdPlaySel = nullptr, *cmdPlayNotSel = nullptr, *cmdCutNotSel = nullptr, *cmdCutSel = nullptr;
    QLabel* lblCutInfo = nullptr;
    QCheckBox* chkShowAudioOpt = nullptr;
    QGroupBox* f3dAudioOpt = nullptr;
    std::array<QRadioButton*, 2> optOscStyle{};
    QCheckBox *chkShowXAxis = nullptr, *chkPlayBackRecording = nullptr, *chkSoundFromFil = nullptr;
    // Voice-recording list.
    QLabel* lblWavFind = nullptr;
    QLineEdit* txtWavFind = nullptr;
    QListWidget* lstWavFind = nullptr;
    QCheckBox *chkWavFindWrd = nullptr, *chkWavFindPhr = nullptr;
    QGroupBox* f3dWavFind = nullptr;
    std::vector<QCheckBox*> chkWavFindLang;  // element 0 unused
    QLabel* lblWavFindCurFile = nullptr;
    QPushButton* cmdWavFindUse = nullptr;
    // Picture and video.
    QFrame* f3dPic = nullptr;
    QLabel* imgDisplay = nullptr;
    QWidget* picVideo = nullptr;
    // Text and its format bar.
    RichTextBox* rtfInput = nullptr;
    QComboBox *cboFont = nullptr, *cboStyle = nullptr;
    QLineEdit* txtSize = nullptr;
    QLabel* lblColor = nullptr;
    QPushButton *cmdBold = nullptr, *cmdItalic = nullptr, *cmdUnderline = nullptr, *cmdStrikethru = nullptr,
                *cmdBullet = nullptr;
    std::array<QPushButton*, 3> cmdAlign{};

    int CurKind = 0;
    int32_t CutStartX = kMarkUnset, CutEndX = kMarkUnset;
    QString CutRestFile, CutPartFile;
    WavList WavLst;
    QStringList WavLangFolders;  // element 0: the folder last chosen on the audio tab
    QString WavFoundFile, WavFoundLang;

    void Form_Activate();
    void tabMedia_Click();
    void drvMed_Change();
    void dirMed_Change();
    void cboPattern_Click();
    void filMed_Click();
    void DisplayMed(const QString& path, int kind, bool play);
    void ShowReplaceOpt(int kind, bool overwrite);
    void ShowRefOpt(int kind);
    void cmdRestore_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void LoadMediaOpt();
    void SaveMediaOpt();
    // Audio.
    void cmdRecord_MouseDown();
    void cmdRecord_MouseUp();
    void picOscillation_MouseDown(Qt::MouseButton button, double x);
    void picOscillation_MouseMove(Qt::MouseButtons buttons, double x);
    void picOscillation_MouseUp();
    void DrawCutMarks(bool show);
    void UpdateCutButtons();
    void CutWave();
    void PlayAudio(const QString& path);
    void cmdPlaySel_Click();
    void cmdPlayNotSel_Click();
    void cmdCutNotSel_Click();
    void cmdCutSel_Click();
    void cmdReplay_Click();
    // Text.
    void cboStyle_Click();
    void ShowSelFormat();
    void cmdAlign_Click(int index);
    // Voice-recording list.
    void LoadWavList(const QString& path);
    void FindInWavList();
    void cmdWavFindUse_Click();
    void SaveWavFindLangs();
    // The user changed the text box's content or format.
    void MarkTextEdited() { textTyped_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MedLinkState link_;
    // The signed-in user, whose work folder holds recordings and cuts, and the
    // styles the format bar offers.
    const UserRec& user_;
    StyleTable& styles_;
    // The session's options (the dialog's settings) and the open file, whose
    // options keep the folders last browsed.
    OptTable& userOpts_;
    OpenVocFile& file_;
    void Form_Load();
    QWidget* BuildAudioTab();
    QWidget* BuildPictureTab();
    QWidget* BuildVideoTab();
    QWidget* BuildTextTab();
    QGroupBox* BuildOptFrame(int kind, QWidget* parent);
    void BuildSharedLists(QWidget* parent);
    void ClearAudio();
    void DrawOscillationInto(const QString& fullPath);
    bool AudioEventFilter(QObject* watched, QEvent* event);
    void RestoreTextFormat();
    void StoreTextFormat();
    void TakeCutResult(const QString& file);
    // Makes sure the cut result needed exists (the part or the rest); false after the message.
    bool EnsureCut(bool part);
    void Toggle(QPushButton* button, void (RichTextBox::*set)(bool));
    bool listsMovedByDialog_ = false;
    int suppress_ = 0;
    bool textTyped_ = false;  // the text box holds text the user typed
    QString textLoadedFrom_;  // the file the text box was loaded from
    bool activating_ = false;
    bool recordFailed_ = false;  // the held record button started no recording
    std::array<bool, 4> overwrite_{};
};

// Opens the colour dialog for the text colour of the format bar.
void MediaColourBoxClicked(frmMedia& dlg);

// Draws the waveform of a WAV file into the box (style 1 curve, else area), or the
// message that it cannot be shown; sets gWavCutState.
void DrawOscillation(const QString& path, PictureBox* box, int style, bool xAxis);

// Shows the media dialog modally for the inputs PrepMedDialog set in its linking
// (frmMedia::Default().Link()) and returns the five links (the old ones after a cancel).
MedLinks OpenMedDialog();
