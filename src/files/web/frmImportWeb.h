#pragma once
// The download list window "Vokabeldateien aus dem Internet": at every showing it
// fetches the list of the configured download server, shows the offered files in
// a grid sorted by two keys and filtered by category, date and files already
// loaded, with the details of the chosen file, statistics and the news; the start
// button downloads the chosen files, checks them and stores them in their language
// folders. The list, the table and the texts are in WebList, WebTable and
// WebDetails; the transfer in WebTransfer; the installing in WebInstall.
#include "files/web/WebList.h"

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class PictureBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class WebTransfer;
struct Session;
struct UserRec;

class frmImportWeb : public QWidget {
    Q_OBJECT
public:
    static frmImportWeb& Default();
    static bool Exists();
    // The signed-in user: the personal folder files go into and the Temp folder.
    explicit frmImportWeb(Session& session, QWidget* parent = nullptr);
    ~frmImportWeb() override;

    QLabel* lblWeb = nullptr;
    QTableWidget* grdWeb = nullptr;
    QLabel* lblNoFiles = nullptr;
    QFrame *f3dWeb = nullptr, *f3dGroupAndNews = nullptr, *f3dWebFile = nullptr, *f3dStatus = nullptr;
    QLabel *Label2 = nullptr, *lblFilter = nullptr, *Label3 = nullptr;
    std::array<QComboBox*, 3> cboSortWeb{};  // elements 1 and 2
    QCheckBox *chkFilterDate = nullptr, *chkFilterNew = nullptr;
    QLineEdit* txtDate = nullptr;
    std::array<QRadioButton*, 2> optPrivate{};
    QLabel *lblGroup = nullptr, *lblNews = nullptr;
    QListWidget* lstGroup = nullptr;
    QPushButton *cmdNewsAll = nullptr, *cmdNewsNew = nullptr;
    QCheckBox* chkNewsAuto = nullptr;
    QCheckBox* chkSubmitAllow = nullptr;
    QLabel* lblSubmitAllow = nullptr;
    QLabel *lblFileName = nullptr, *lblFileInfo = nullptr, *lblStat = nullptr;
    QLabel *lblFoldersCapt = nullptr, *lblFilesCapt = nullptr, *lblVocsCapt = nullptr, *lblBytesComprCapt = nullptr;
    QLabel *lblTable = nullptr, *lblSelection = nullptr;
    std::array<QLabel*, 2> lblFolders{}, lblFiles{}, lblVocs{}, lblBytesCompr{};
    QPushButton *cmdStart = nullptr, *cmdStop = nullptr;
    QLabel *lblStatus = nullptr, *lblBytes = nullptr, *lblStatusSum = nullptr, *lblInfoTitle = nullptr,
           *lblInfo = nullptr;
    PictureBox *picStatus = nullptr, *picStatusSum = nullptr;

    // The list last read and its order.
    const WebDirList& List() const { return list_; }
    // The entry index (0-based) shown in each grid data row (row 1 at index 0).
    const std::vector<int>& ShownIndex() const { return shown_; }

    // The list's fetching and showing, run at every showing of the window.
    void Form_Activate();
    // Fetches url into the target; 0 done, -1 stopped, -2 and -3 failures.
    int32_t DownloadFile(const QUrl& url, const QString& target, qint64 expectedSize);
    // Reads the downloaded list; false (and the window closed) when it cannot be read.
    bool WebDirLoadError();
    void RefreshLoadedFlags(bool rewriteGrid);
    void SortWebFiles();
    void FillWebGrid();
    void GetGridSelRows(int& first, int& last) const;
    void ShowWebFileInfo(int entry);
    void ShowWebStats(int which);
    void ShowWebNews(bool newOnly, bool reportNone);
    void LoadWebOptions();
    void SaveWebOptions();
    void txtDate_Validate();
    void grdWeb_SelChange();
    void grdWeb_Click();
    void ShowTransferBusy();
    void ShowTransferIdle();
    // The Temp folder's copies of the list and of a file being fetched.
    QString WebDirTmpPath() const;
    QString WebFileTmpPath() const;
    // True while the window is shown (not closed since its last showing).
    bool IsOpen() const { return open_; }

public slots:
    void cmdCancel_Click();
    void cmdStart_Click();
    void cmdStop_Click();
    void cmdNewsAll_Click();
    void cmdNewsNew_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void BuildControls();
    void ShowListFrames(bool shown);
    QString TickedCategories() const;
    int32_t DateThreshold() const;
    // 1 stored, 0 not stored (refused, failed or kept), -1 stopped by the user.
    int InstallEntry(const WebFileEntry& entry, const QString& root, const QUrl& base);

    WebDirList list_;
    std::vector<int> order_;  // sort index
    std::vector<int> shown_;  // shown index
    std::unique_ptr<WebTransfer> net_;
    bool busy_ = false;  // controls filled by code: their handlers do nothing
    bool open_ = false;
    bool folderListFlag_ = false;
    bool installing_ = false;
    bool listRead_ = false;  // a list was read in this showing
    int showing_ = 0;        // counts showings: a fetch knows when the window closed meanwhile
    float openingDate_ = 0;  // today, noted at the showing
    float lastCall_ = 0;     // the stored date of the previous showing, for new news
    // The session: the signed-in user (the private folders, the temporary folder)
    // and the user's settings the window keeps between showings.
    Session& session_;
    const UserRec& user_;
};
