#include "files/web/frmImportWeb.h"

#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/DrawHelpers.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormTracking.h"
#include "core/window/WindowPlacement.h"
#include "files/FormControls.h"
#include "files/web/WebConfig.h"
#include "files/web/WebTransfer.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/RegularFile.h"
#include "platform/WorkFileName.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

namespace {
// The window's design size and the fixed sizes of its frames, in pixels.
constexpr int kFormWidth = 784, kFormHeight = 470;
constexpr int kGroupWidth = 150, kGroupHeight = 236;
constexpr int kGridLeft = kGroupWidth + 16, kGridTop = 28;
constexpr int kWebWidth = 528, kWebHeight = 128;
constexpr int kRightWidth = 232, kStatusHeight = 176;
constexpr int kMinHeight = 364;

QFrame* MakeFrame(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}
}  // namespace

frmImportWeb& frmImportWeb::Default() {
    return DefaultWindow<frmImportWeb>(&frmImportWeb::Form_Load);
}

bool frmImportWeb::Exists() { return WindowExists<frmImportWeb>(); }

frmImportWeb::~frmImportWeb() {
    ForgetWindow(this);
}

frmImportWeb::frmImportWeb(Session& session, QWidget* parent)
    : QWidget(parent), net_(std::make_unique<WebTransfer>()), session_(session), user_(session.User) {
    setObjectName("frmImportWeb");
    setWindowTitle(QStringLiteral("Vokabeldateien aus dem Internet§iw0001§"));
    resize(kFormWidth, kFormHeight);
    BuildControls();
    setFocusPolicy(Qt::StrongFocus);
}

void frmImportWeb::BuildControls() {
    lblWeb = Make<QLabel>(this, "lblWeb", kGridLeft, 8, 360, 18,
                          QStringLiteral("Im Internet verfügbare &Vokabeldateien:§iw0002§"));
    grdWeb = Make<QTableWidget>(this, "grdWeb", kGridLeft, kGridTop, 300, 200);
    lblWeb->setBuddy(grdWeb);
    grdWeb->setColumnCount(6);
    grdWeb->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdWeb->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grdWeb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdWeb->verticalHeader()->hide();
    // Whole rows are chosen: headings drawn bold for the chosen row's columns would
    // all be bold and wider than the columns are made for.
    grdWeb->horizontalHeader()->setHighlightSections(false);
    grdWeb->verticalHeader()->setDefaultSectionSize(20);
    grdWeb->setWordWrap(false);
    lblNoFiles = Make<QLabel>(this, "lblNoFiles", kGridLeft, kGridTop, 360, 90);
    lblNoFiles->setWordWrap(true);
    lblNoFiles->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNoFiles->hide();

    f3dGroupAndNews = MakeFrame(this, "f3dGroupAndNews");
    f3dGroupAndNews->setGeometry(8, 8, kGroupWidth, kGroupHeight);
    lblGroup = Make<QLabel>(f3dGroupAndNews, "lblGroup", 8, 6, 160, 18, QStringLiteral("&Kategorien:§iw0003§"));
    lstGroup = Make<QListWidget>(f3dGroupAndNews, "lstGroup", 8, 24, 134, 128);
    lstGroup->setSortingEnabled(true);
    lblGroup->setBuddy(lstGroup);
    lblNews = Make<QLabel>(f3dGroupAndNews, "lblNews", 8, 158, 160, 18, QStringLiteral("News anzeigen:§iw0004§"));
    cmdNewsAll = Make<QPushButton>(f3dGroupAndNews, "cmdNewsAll", 8, 178, 64, 24, QStringLiteral("A&lle§iw0005§"));
    cmdNewsNew = Make<QPushButton>(f3dGroupAndNews, "cmdNewsNew", 78, 178, 64, 24, QStringLiteral("&Neue§iw0006§"));
    for (QPushButton* b : {cmdNewsAll, cmdNewsNew})
        b->setToolTip(LocText(QStringLiteral("Zeigt Nachrichten zum Glossamarunder an§iw0007§")));
    chkNewsAuto =
        Make<QCheckBox>(f3dGroupAndNews, "chkNewsAuto", 8, 206, 160, 22, QStringLiteral("Auto&matisch§iw0008§"));

    f3dWeb = MakeFrame(this, "f3dWeb");
    f3dWeb->setGeometry(8, kFormHeight - kWebHeight, kWebWidth, kWebHeight);
    Label2 = Make<QLabel>(f3dWeb, "Label2", 8, 6, 168, 18, QStringLiteral("Liste s&ortieren nach:§iw0009§"));
    for (int i = 1; i <= 2; ++i) {
        cboSortWeb[size_t(i)] =
            Make<QComboBox>(f3dWeb, i == 1 ? "cboSortWeb_1" : "cboSortWeb_2", 8, 26 + (i - 1) * 28, 168, 24);
    }
    Label2->setBuddy(cboSortWeb[1]);
    lblFilter = Make<QLabel>(f3dWeb, "lblFilter", 192, 6, 200, 18, QStringLiteral("Liste filtern:§iw0010§"));
    chkFilterDate =
        Make<QCheckBox>(f3dWeb, "chkFilterDate", 192, 26, 140, 22, QStringLiteral("Nur ab dem &Datum§iw0011§"));
    txtDate = Make<QLineEdit>(f3dWeb, "txtDate", 336, 26, 88, 22);
    txtDate->setText(QStringLiteral("01.05.2002"));
    chkFilterNew = Make<QCheckBox>(f3dWeb, "chkFilterNew", 192, 54, 300, 22,
                                   QStringLiteral("&Bereits geladene Dateien ausblenden§iw0012§"));
    Label3 = Make<QLabel>(f3dWeb, "Label3", 8, 84, 200, 18, QStringLiteral("Dateien speichern:§iw0013§"));
    optPrivate[0] = Make<QRadioButton>(f3dWeb, "optPrivate_0", 8, 102, 250, 22,
                                       QStringLiteral("Als &öffentliche Vokabeldateien§iw0014§"));
    optPrivate[0]->setToolTip(LocText(
        QStringLiteral("Öffentliche Vokabeldateien sind allen Anwendern auf diesem System zugänglich§iw0015§")));
    optPrivate[1] = Make<QRadioButton>(f3dWeb, "optPrivate_1", 264, 102, 256, 22,
                                       QStringLiteral("Als &private Vokabeldateien§iw0016§"));
    optPrivate[1]->setToolTip(LocText(QStringLiteral(
        "Private Vokabeldateien werden unter Ihrem Kürzel gespeichert und sind daher nur Ihnen zugänglich§iw0017§")));
    // The statistics upload is not offered: its box stays cleared and hidden.
    lblSubmitAllow = Make<QLabel>(f3dWeb, "lblSubmitAllow", 432, 6, 90, 18, QStringLiteral("Statistik-Upload:"));
    chkSubmitAllow = Make<QCheckBox>(f3dWeb, "chkSubmitAllow", 432, 26, 90, 22, QStringLiteral("Einverstanden"));

    f3dWebFile = MakeFrame(this, "f3dWebFile");
    f3dWebFile->setGeometry(kFormWidth - kRightWidth - 8, 8, kRightWidth, kFormHeight - kStatusHeight - 16);
    lblStat = Make<QLabel>(f3dWebFile, "lblStat", 8, 4, 80, 18, QStringLiteral("Statistik§iw0018§"));
    QFont bold = lblStat->font();
    bold.setBold(true);
    lblStat->setFont(bold);
    lblTable = Make<QLabel>(f3dWebFile, "lblTable", 88, 4, 64, 18, QStringLiteral("Tabelle§iw001A§"));
    lblSelection = Make<QLabel>(f3dWebFile, "lblSelection", 156, 4, 64, 18, QStringLiteral("Auswahl§iw001B§"));
    const char* capts[] = {"lblFoldersCapt", "lblFilesCapt", "lblVocsCapt", "lblBytesComprCapt"};
    const char* texts[] = {"Sprachen§iw001C§", "Dateien§iw001D§", "Vokabeln§iw001E§", "Kilobytes§iw001F§"};
    QLabel** captLabels[] = {&lblFoldersCapt, &lblFilesCapt, &lblVocsCapt, &lblBytesComprCapt};
    std::array<QLabel*, 2>* values[] = {&lblFolders, &lblFiles, &lblVocs, &lblBytesCompr};
    const char* valueNames[] = {"lblFolders", "lblFiles", "lblVocs", "lblBytesCompr"};
    for (int r = 0; r < 4; ++r) {
        const int y = 22 + r * 17;
        *captLabels[r] = Make<QLabel>(f3dWebFile, capts[r], 8, y, 80, 17, QString::fromUtf8(texts[r]));
        for (int c = 0; c < 2; ++c) {
            QLabel* v =
                Make<QLabel>(f3dWebFile, (QString::fromLatin1(valueNames[r]) + '_' + QString::number(c)).toLatin1(),
                             88 + c * 68, y, 64, 17, QStringLiteral("0"));
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            (*values[r])[size_t(c)] = v;
        }
    }
    lblFileName = Make<QLabel>(f3dWebFile, "lblFileName", 8, 96, 216, 18);
    lblFileName->setFont(bold);
    lblFileInfo = Make<QLabel>(f3dWebFile, "lblFileInfo", 8, 116, 216, 100);
    lblFileInfo->setWordWrap(true);
    lblFileInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    f3dStatus = MakeFrame(this, "f3dStatus");
    f3dStatus->setGeometry(kFormWidth - kRightWidth - 8, kFormHeight - kStatusHeight, kRightWidth, kStatusHeight);
    cmdStart = Make<QPushButton>(f3dStatus, "cmdStart", 8, 8, 216, 26, QStringLiteral("Download &starten§iw0019§"));
    cmdStop = Make<QPushButton>(f3dStatus, "cmdStop", 8, 8, 216, 26, QStringLiteral("&Abbrechen§iw001A§"));
    cmdStop->hide();
    lblStatus = Make<QLabel>(f3dStatus, "lblStatus", 8, 40, 216, 18);
    picStatus = Make<PictureBox>(f3dStatus, "picStatus", 8, 60, 216, 16);
    lblBytes = Make<QLabel>(f3dStatus, "lblBytes", 8, 60, 216, 18);
    lblStatusSum = Make<QLabel>(f3dStatus, "lblStatusSum", 8, 82, 216, 18,
                                QStringLiteral("Fortschritt für alle Dateien:§iw001B§"));
    picStatusSum = Make<PictureBox>(f3dStatus, "picStatusSum", 8, 102, 216, 16);
    lblStatusSum->hide();
    picStatusSum->hide();
    lblInfoTitle =
        Make<QLabel>(f3dStatus, "lblInfoTitle", 8, 40, 216, 18, QStringLiteral("Wichtiger Hinweis:§iw001C§"));
    lblInfoTitle->setFont(bold);
    lblInfo = Make<QLabel>(f3dStatus, "lblInfo", 8, 58, 216, 114);
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    connect(cmdStart, &QPushButton::clicked, this, &frmImportWeb::cmdStart_Click);
    connect(cmdStop, &QPushButton::clicked, this, &frmImportWeb::cmdStop_Click);
    connect(cmdNewsAll, &QPushButton::clicked, this, &frmImportWeb::cmdNewsAll_Click);
    connect(cmdNewsNew, &QPushButton::clicked, this, &frmImportWeb::cmdNewsNew_Click);
    for (int i = 1; i <= 2; ++i)
        connect(cboSortWeb[size_t(i)], &QComboBox::currentIndexChanged, this, [this] {
            if (busy_) return;
            SortWebFiles();
            FillWebGrid();
        });
    for (QCheckBox* c : {chkFilterDate, chkFilterNew})
        connect(c, &QCheckBox::clicked, this, [this] {
            if (!busy_) FillWebGrid();
        });
    connect(lstGroup, &QListWidget::itemChanged, this, [this] {
        if (!busy_) FillWebGrid();
    });
    connect(grdWeb, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!busy_) grdWeb_SelChange();
    });
    connect(grdWeb, &QTableWidget::cellClicked, this, [this] {
        if (!busy_) grdWeb_Click();
    });
    txtDate->installEventFilter(this);
}

void frmImportWeb::Form_Load() {
    LocForm(this);
    lblInfo->setText(LocText(QStringLiteral(
        "Die hier angebotenen Vokabeldateien wurden von Anwendern für Anwender erstellt. Es kann daher keine Gewähr "
        "dafür übernommen werden, dass die darin enthaltenen Vokabeln fehlerfrei sind.§iw1012§")));
    chkNewsAuto->setToolTip(LocText(
        QStringLiteral("Aktivieren Sie diese Option, um beim Starten dieser Importfunktion automatisch die letzten "
                       "Glossamarunder-Nachrichten angezeigt zu bekommen.§iw1014§")));
    lblNoFiles->setText(LocText(QStringLiteral(
        "Zu den aktuellen Einstellungen sind keine Dateien vorhanden. Wählen Sie bitte die gewünschten Kategorien aus "
        "bzw. deaktivieren Sie den Filter, um Vokabeldateien anzeigen zu lassen.§iw1015§")));
    if (MainWindow()) FitToMdi(this);  // without a main window the window keeps its own size
    ApplyColors(this);
    busy_ = true;
    for (int i = 1; i <= 2; ++i) {
        QString items = QStringLiteral("----------#") +
                        LocText(QStringLiteral(
                            "Sprachordner#Dateiname#Vokabelzahl#Datum#DpM (Beliebtheit)#Bereits geladen§iw1016§"));
        FillComboList(cboSortWeb[size_t(i)], items, -1);
        cboSortWeb[size_t(i)]->setCurrentIndex(i);
    }
    busy_ = false;
}

namespace {
// The user's Temp folder; the system's before anyone signed in, never the working folder.
QString WebTempFolder(const UserRec& user) { return user.TempPath.isEmpty() ? QDir::tempPath() + '/' : user.TempPath; }
}  // namespace

QString frmImportWeb::WebDirTmpPath() const { return TempWorkFileName(WebTempFolder(user_), QStringLiteral("WebDir")); }
QString frmImportWeb::WebFileTmpPath() const {
    return TempWorkFileName(WebTempFolder(user_), QStringLiteral("WebFile"));
}

void frmImportWeb::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (open_) return;
    open_ = true;
    // Until the list is read only the status frame shows.
    ShowListFrames(false);
    lblNoFiles->hide();
    // The fetch waits for the network: it runs after the showing, not inside it.
    QTimer::singleShot(0, this, [this] {
        if (open_) Form_Activate();
    });
}

void frmImportWeb::ShowListFrames(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{f3dGroupAndNews, lblWeb, grdWeb, f3dWebFile, f3dWeb})
        w->setVisible(shown);
}

void frmImportWeb::Form_Activate() {
    const int showing = ++showing_;
    if (MainWindow()) FitToMdi(this);  // without a main window the window keeps its own size
    LoadWebOptions();
    lblStatus->setText(LocText(QStringLiteral("Verzeichnis laden ...§iw1010§")));
    float zero = 0;
    DrawPercentBar(picStatus, zero, true);
    folderListFlag_ = false;
    listRead_ = false;
    ShowListFrames(false);
    lblNoFiles->hide();
    lblFileName->clear();
    lblFileInfo->clear();
    openingDate_ = GetNowSng(true);

    const QUrl address = WebListAddress();
    if (!address.isValid()) {
        // Shipped without a server: say so instead of trying to reach one.
        MainShowCmdGen(QString());
        MsgBox(FormatMsg(LocText(QStringLiteral(
                             "Es ist kein Server für Vokabeldateien eingerichtet. Die Adresse des Verzeichnisses wird "
                             "in der Datei ~1 festgelegt.§iw1040§")),
                         {QStringLiteral("Data/Cfg/Web.dat")}),
               vbOKOnly | vbInformation);
        cmdCancel_Click();
        return;
    }
    const int32_t result = DownloadFile(address, WebDirTmpPath(), 0);
    if (!open_ || showing != showing_) return;  // closed while the list was fetched
    if (result < 0) {
        cmdStop->hide();
        MainShowCmdGen(QString());
        QString msg =
            LocText(QStringLiteral("Das Verzeichnis der im Internet verfügbaren Vokabeldateien konnte nicht aus dem "
                                   "Internet geladen werden.§iw100D§")) +
            ' ' +
            LocText(QStringLiteral("Rufen Sie diese Funktion zu einem späteren Zeitpunkt erneut auf, um es noch einmal "
                                   "zu versuchen.§iw100E§"));
        if (!net_->FailureText().isEmpty()) msg += QStringLiteral("\r\n(") + net_->FailureText() + ')';
        msg += QStringLiteral("\r\n\r\n") +
               LocText(QStringLiteral("Wenn das Verzeichnis mehrfach nicht geladen werden kann, stellen Sie 'von Hand' "
                                      "eine Verbindung mit dem Internet her,§iw1044§")) +
               ' ' +
               LocText(QStringLiteral("indem Sie Ihren Browser starten, eine Internetseite abrufen und unmittelbar "
                                      "danach diese Funktion aufrufen.§iw1045§")) +
               QStringLiteral("\r\n\r\n") +
               FormatMsg(LocText(QStringLiteral(
                             "Statt die Funktion 'Vokabeldateien aus dem Internet laden' zu verwenden, können Sie uns "
                             "auch direkt unter der Adresse ~1 im Internet besuchen und von dort aus Vokabeldateien "
                             "herunterladen.§iw1011§")),
                         {WebPageAddress()});
        MsgBox(msg, vbOKOnly);
        cmdCancel_Click();
        return;
    }
    ShowTransferIdle();
    if (!WebDirLoadError()) return;
    SortWebFiles();
    FillWebGrid();
    if (IsChecked(chkNewsAuto)) ShowWebNews(true, false);
    ShowListFrames(true);
    if (shown_.empty()) grdWeb->hide();
}

int32_t frmImportWeb::DownloadFile(const QUrl& url, const QString& target, qint64 expectedSize) {
    MouseBusyScope busy;
    ShowTransferBusy();
    float zero = 0;
    if (expectedSize > 0) {
        picStatus->show();
        DrawPercentBar(picStatus, zero, true);
        lblBytes->hide();
        lblBytes->clear();
    } else {
        picStatus->hide();
        lblBytes->show();
        lblBytes->clear();
    }
    net_->OnProgress = [this, expectedSize](qint64 received) {
        if (expectedSize > 0) {
            float percent = float(double(received) / double(expectedSize) * 100.0);
            DrawPercentBar(picStatus, percent, true);
        } else {
            lblBytes->setText(
                FormatMsg(LocText(QStringLiteral("~1 Bytes geladen§iw100F§")), {QString::number(received)}));
        }
    };
    // A list is a settings-style file; a vocabulary file may not pass its listed size.
    const int32_t result = net_->DownloadFile(url, target, expectedSize, kMaxSettingsFileSize);
    if (result == 0) {
        if (expectedSize > 0) {
            float full = 100;
            DrawPercentBar(picStatus, full, true);
        } else {
            lblBytes->setText(LocText(QStringLiteral("Alles gelesen§iw1013§")));
        }
    }
    return result;
}

void frmImportWeb::cmdStop_Click() { net_->RequestCancel(); }

void frmImportWeb::ShowTransferBusy() {
    cmdStart->setEnabled(false);
    cmdStart->hide();
    lblStatus->show();
    cmdStop->show();
    cmdStop->setEnabled(true);
    lblInfoTitle->hide();
    lblInfo->hide();
}

void frmImportWeb::ShowTransferIdle() {
    cmdStart->setEnabled(true);
    cmdStart->show();
    cmdStop->hide();
    cmdStop->setEnabled(false);
    lblStatus->hide();
    lblBytes->hide();
    picStatus->hide();
    lblStatusSum->hide();
    picStatusSum->hide();
    lblInfoTitle->show();
    lblInfo->show();
}

bool frmImportWeb::WebDirLoadError() {
    busy_ = true;
    lstGroup->clear();
    busy_ = false;
    const QString path = WebDirTmpPath();
    if (!FileExists(path)) {
        MsgBox(LocText(QStringLiteral(
                   "Das Verzeichnis der im Internet verfügbaren Vokabeldateien konnte nicht geöffnet werden!§iw100B§")),
               vbOKOnly);
        cmdCancel_Click();
        return false;
    }
    int32_t number = 0;
    if (!ReadWebDir(path, list_, number)) {
        ReportError(0, number, QStringLiteral("frmImportWeb.WebDirLoadError"), path);
        cmdCancel_Click();
        return false;
    }
    if (!list_.Categories.isEmpty()) {
        busy_ = true;
        const QString stored = session_.Opts.Str(85030);
        for (const QString& c : list_.Categories) {
            auto* item = new QListWidgetItem(c);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            const bool ticked = stored.isEmpty() || stored == QLatin1String("*") || stored.contains('*' + c + '*');
            item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
            lstGroup->addItem(item);
        }
        busy_ = false;
    }
    lstGroup->setCurrentRow(-1);
    RefreshLoadedFlags(false);
    listRead_ = true;
    return true;
}

void frmImportWeb::RefreshLoadedFlags(bool rewriteGrid) {
    if (list_.Files.empty()) return;
    MouseBusyScope busy;
    MarkLoadedEntries(list_.Files, Program().Paths.Voc, user_.ShortName.isEmpty() ? QString() : user_.VocPath);
    if (rewriteGrid)
        for (int r = 0; r < grdWeb->rowCount() && r < int(shown_.size()); ++r)
            if (QTableWidgetItem* cell = grdWeb->item(r, 5))
                cell->setText(list_.Files[size_t(shown_[size_t(r)])].Loaded ? LocText(QStringLiteral("X§iw1021§"))
                                                                            : QString());
}

void frmImportWeb::LoadWebOptions() {
    busy_ = true;
    SetCheckBox(chkNewsAuto, session_.Opts.Bool(81140));
    SetCheckBox(chkFilterNew, session_.Opts.Bool(81141));
    SetCheckBox(chkFilterDate, session_.Opts.Bool(81142));
    SetCheckBox(chkSubmitAllow, false);
    chkSubmitAllow->hide();
    lblSubmitAllow->hide();
    SetOptionButton(optPrivate[1], session_.Opts.Bool(81143));
    SetOptionButton(optPrivate[0], !session_.Opts.Bool(81143));
    SetComboIndex(cboSortWeb[1], session_.Opts.Int(82151));
    SetComboIndex(cboSortWeb[2], session_.Opts.Int(82152));
    const double day = std::clamp(double(session_.Opts.Sng(84020)), double(37257), double(73050));
    txtDate->setText(DateToText(std::floor(day)));
    // The last call is read before today's date replaces it, so news since the
    // previous call work across program runs as well.
    lastCall_ = session_.Opts.Sng(84021);
    session_.Opts.SetSng(84021, GetNowSng(true));
    busy_ = false;
}

void frmImportWeb::SaveWebOptions() {
    session_.Opts.SetBool(81140, IsChecked(chkNewsAuto));
    session_.Opts.SetBool(81144, false);
    session_.Opts.SetBool(81141, IsChecked(chkFilterNew));
    session_.Opts.SetBool(81142, IsChecked(chkFilterDate));
    session_.Opts.SetBool(81143, IsOptionOn(optPrivate[1]));
    session_.Opts.SetInt(82151, int16_t(cboSortWeb[1]->currentIndex()));
    session_.Opts.SetInt(82152, int16_t(cboSortWeb[2]->currentIndex()));
    QStringList ticked;
    for (int i = 0; i < lstGroup->count(); ++i)
        if (lstGroup->item(i)->checkState() == Qt::Checked) ticked << lstGroup->item(i)->text();
    QString groups = QStringLiteral("*");
    for (const QString& c : ticked) groups += c + '*';
    // Without a list read in this showing the category list is empty: the stored
    // choice stays as it was instead of becoming "all".
    if (listRead_) session_.Opts.SetStr(85030, groups);
    double day = 0;
    if (TextToDate(txtDate->text(), day)) session_.Opts.SetSng(84020, float(day));
}

void frmImportWeb::cmdCancel_Click() {
    if (txtDate->hasFocus()) txtDate_Validate();
    net_->RequestCancel();
    if (net_->StillExecuting()) {
        MouseBusyScope busy;
        lblStatus->setText(LocText(QStringLiteral("Verbindung wird getrennt ...§iw1001§")));
        net_->AbortRequest();
        lblStatus->clear();
    }
    SaveWebOptions();
    open_ = false;
    ++showing_;
    if (MainWindow()) MainHideTracked(this);
    else HideFormTracked(this);
    MainShowMenu(1, folderListFlag_ ? 1 : 4);
}

void frmImportWeb::Form_Resize() {
    const int w = width(), h = height();
    if (f3dWeb->x() + f3dWeb->width() + f3dStatus->width() + 8 > w || h < kMinHeight) return;
    const int x = w - f3dStatus->width() - 8;
    f3dWeb->move(f3dWeb->x(), h - f3dWeb->height());
    f3dStatus->move(x, h - f3dStatus->height());
    f3dWebFile->setGeometry(x, f3dWebFile->y(), f3dWebFile->width(), std::max(f3dStatus->y() - f3dWebFile->y() - 8, 8));
    lblFileInfo->resize(lblFileInfo->width(), std::max(f3dWebFile->height() - lblFileInfo->y() - 8, 8));
    grdWeb->resize(std::max(x - grdWeb->x() - 16, 16), std::max(f3dWeb->y() - grdWeb->y() - 16, 16));
    if (!list_.Files.empty()) FillWebGrid();
}

void frmImportWeb::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmImportWeb::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && MainWindow()) {
        int key = 27;
        MainGenKey(key, true);
        return;
    }
    QWidget::keyPressEvent(event);
}

// The close box and the closing of the main window act as the OK command.
void frmImportWeb::closeEvent(QCloseEvent* event) {
    event->ignore();
    cmdCancel_Click();
}
