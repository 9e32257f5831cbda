// The editor window: its pages and controls, loading, activation, the page switch
// and the close procedure, and the menus that hand the file to other windows.
#include "editor/frmDBEdit.h"
#include "core/settings/Session.h"
#include "core/window/DefaultWindows.h"
#include "render/styles/Styles.h"

#include "core/window/FormRegistry.h"

#include "editor/EditFailure.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainCommands.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainWindow.h"
#include "core/hooks/StatusLine.h"
#include "core/settings/OptKeys.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/FormTracking.h"
#include "core/window/WindowPlacement.h"
#include "core/window/frmTest.h"
#include "editor/EditCatRows.h"
#include "editor/CatCellDelegate.h"
#include "editor/CatTableModel.h"
#include "editor/EditInputPage.h"
#include "editor/EntryInputPage.h"
#include "editor/EntryListQuery.h"
#include "editor/EntryRecords.h"
#include "editor/EntryTableModel.h"
#include "render/draw/EntryLineDelegate.h"
#include "editor/GridColumns.h"
#include "editor/frmDBCat.h"
#include "editor/frmDBTables.h"
#include "editor/frmDBTwins.h"
#include "editor/frmDBView.h"
#include "media/frmMedShow.h"
#include "render/styleedit/frmStyle.h"
#include "platform/Dialogs.h"
#include "platform/SignalSound.h"
#include "platform/Twips.h"
#include "platform/media/MMControl.h"
#include "selection/frmFilter.h"
#include "selection/frmSort.h"
#include "users/UserFile.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/SortEngine.h"
#include "vocdb/VocCount.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QWheelEvent>
#include <QTabBar>
#include <QShortcutEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

// The editor's own input page, set before any code runs (constant initialisation),
// so that a maker registered at start by static registration takes its place.
EntryInputPageMaker gEntryInputPageMaker = &MakeEditInputPage;

namespace {
constexpr int kTabTable = 0;
constexpr int kTabInput = 1;
constexpr int kTabSettings = 2;
// The option of the file's sort preset and of the fields the sort dialog offers.
constexpr int32_t Opt_Sort1 = 35033;
constexpr int32_t Opt_FieldTemplate1 = 35041;

QString L(const char* text) { return LocText(QString::fromUtf8(text)); }
}  // namespace

frmDBEdit& frmDBEdit::Default() { return DefaultWindow<frmDBEdit>(&frmDBEdit::Form_Load); }

bool frmDBEdit::Exists() { return WindowExists<frmDBEdit>(); }

EditCatRows* frmDBEdit::CatRows() const {
    const auto* page = dynamic_cast<const EditInputPage*>(inputPage_);
    return page ? page->CatRows() : nullptr;
}

EditMedia* frmDBEdit::Media() const {
    const auto* page = dynamic_cast<const EditInputPage*>(inputPage_);
    return page ? page->Media() : nullptr;
}

frmDBEdit::~frmDBEdit() {
    // The input page goes first, while this window is whole: the focus changes of its
    // boxes as the window's other children go must not reach a half-deleted window.
    delete inputPage_;
    inputPage_ = nullptr;
    ForgetWindow(this);
}

frmDBEdit::frmDBEdit(OpenVocFile& file, Session& session, Selection& selection, Lesson& lesson, StyleTable& styles,
                     QWidget* parent)
    : QWidget(parent), file_(file), session_(session), selection_(selection), lesson_(lesson), styles_(styles) {
    setObjectName(QStringLiteral("frmDBEdit"));
    setWindowTitle(L("Vokabeln bearbeiten§de0001§"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    menuBar = new QMenuBar(this);
    outer->setMenuBar(menuBar);
    tabEdit = new QTabWidget(this);
    tabEdit->setObjectName(QStringLiteral("tabEdit"));
    outer->addWidget(tabEdit);
    BuildTablePage();
    BuildInputPage();
    BuildSettingsPage();
    BuildMenus();
    // The input page's settings join the settings page.
    if (auto* page = dynamic_cast<EditInputPage*>(inputPage_)) page->PlaceSettings();
    // A page change that would leave a row half added is refused before it happens
    // (the grid would write the row as its editor loses the focus).
    tabEdit->tabBar()->installEventFilter(this);
    connect(tabEdit, &QTabWidget::currentChanged, this, [this](int) {
        const int prev = lastTab_;
        lastTab_ = tabEdit->currentIndex();
        tabEdit_Click(prev);
    });
}

void frmDBEdit::BuildTablePage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    cmdView = new QPushButton(L("&Ansicht§de0005§"), page);
    cmdView->setObjectName(QStringLiteral("cmdView"));
    chkApplyFilter = new QCheckBox(L("Filter an&wenden§de0006§"), page);
    chkApplyFilter->setObjectName(QStringLiteral("chkApplyFilter"));
    cmdFilter = new QPushButton(L("&Filter"), page);
    cmdFilter->setObjectName(QStringLiteral("cmdFilter"));
    row->addWidget(cmdView);
    row->addWidget(cmdFilter);
    row->addWidget(chkApplyFilter);
    row->addStretch();
    v->addLayout(row);
    auto* catCombos = new QHBoxLayout;
    auto* catGrids = new QHBoxLayout;
    for (int k = 1; k <= 3; ++k) {
        cboEdit[size_t(k - 1)] = new QComboBox(page);
        cboEdit[size_t(k - 1)]->setObjectName(QStringLiteral("cboEdit%1").arg(k - 1));
        catCombos->addWidget(cboEdit[size_t(k - 1)]);
        dbgrdEdit[size_t(k)] = new QTableView(page);
        dbgrdEdit[size_t(k)]->setObjectName(QStringLiteral("dbgrdEdit%1").arg(k));
        catModel[size_t(k)] = new CatTableModel(file_.Db, this);
        dbgrdEdit[size_t(k)]->setModel(catModel[size_t(k)]);
        dbgrdEdit[size_t(k)]->setItemDelegate(new CatCellDelegate(cellKeep_, dbgrdEdit[size_t(k)]));
        dbgrdEdit[size_t(k)]->installEventFilter(this);
        dbgrdEdit[size_t(k)]->hide();
        catGrids->addWidget(dbgrdEdit[size_t(k)]);
        connect(cboEdit[size_t(k - 1)], &QComboBox::currentIndexChanged, this, [this](int) {
            if (EventLock == 0) SetCatGrids();
        });
        connect(catModel[size_t(k)], &CatTableModel::RowWritten, this, [this, k] {
            // The entry grid shows the texts of list categories: it follows a change.
            if (catModel[size_t(k)]->Type() == 11 && List.Bound()) {
                const int32_t nr = List.CurNr();
                RefreshRecordset(false);
                if (nr >= 0) FindVocNr(nr);
            }
        });
    }
    catCombos->addStretch();
    v->addLayout(catCombos);
    v->addLayout(catGrids);
    dbgrdEdit0 = new QTableView(page);
    dbgrdEdit0->setObjectName(QStringLiteral("dbgrdEdit0"));
    model_ = new EntryTableModel(List, file_, styles_, this);
    dbgrdEdit0->setModel(model_);
    // Language cells are drawn as their words read; other cells as the view draws them.
    dbgrdEdit0->setItemDelegate(new EntryLineDelegate(dbgrdEdit0));
    dbgrdEdit0->setSelectionBehavior(QAbstractItemView::SelectItems);
    dbgrdEdit0->installEventFilter(this);
    dbgrdEdit[0] = dbgrdEdit0;
    connect(dbgrdEdit0->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int, int, int) { dbgrdEdit0_ColResize(); });
    v->addWidget(dbgrdEdit0, 1);
    tabEdit->addTab(page, L("&Tabelle§de0007§"));
    connect(cmdView, &QPushButton::clicked, this, &frmDBEdit::mnuView_Click);
    connect(cmdFilter, &QPushButton::clicked, this, &frmDBEdit::cmdFilter_Click);
    connect(chkApplyFilter, &QCheckBox::clicked, this, &frmDBEdit::chkApplyFilter_Click);
    connect(dbgrdEdit0->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& cur) {
                if (EventLock == 0 && cur.isValid()) List.MoveTo(cur.row());
            });
}

void frmDBEdit::BuildInputPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    auto* lblEntry = new QLabel(L("Eintrag"), page);
    cmdDeleteEntry = new QPushButton(QStringLiteral("X"), page);
    cmdDeleteEntry->setObjectName(QStringLiteral("cmdDeleteEntry"));
    cmdDeleteEntry->setToolTip(L("Eintrag löschen"));
    cmdAddEntry = new QPushButton(QStringLiteral("+"), page);
    cmdAddEntry->setObjectName(QStringLiteral("cmdAddEntry"));
    cmdAddEntry->setToolTip(L("Eintrag anfügen"));
    cmdPrev = new QPushButton(L("&Vorige§de0062§"), page);
    cmdPrev->setObjectName(QStringLiteral("cmdPrev"));
    cmdNext = new QPushButton(L("&Nächste§de0060§"), page);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    chkEmpty = new QCheckBox(L("Eingabemodus§de0074§"), page);
    chkEmpty->setObjectName(QStringLiteral("chkEmpty"));
    cmdChange = new QPushButton(L("&Änderung"), page);
    cmdChange->setObjectName(QStringLiteral("cmdChange"));
    cmdSort = new QPushButton(L("S&ortierung"), page);
    cmdSort->setObjectName(QStringLiteral("cmdSort"));
    cmdDict = new QPushButton(L("W&örterbuch§de0046§"), page);
    cmdDict->setObjectName(QStringLiteral("cmdDict"));
    cmdDict->setToolTip(L("Wörterbuch öffnen, um Wörter nachzuschlagen oder in die Vokabeldatei zu übernehmen"));
    lblNum = new QLabel(page);
    lblNum->setObjectName(QStringLiteral("lblNum"));
    lblNum->setMinimumWidth(lblNum->fontMetrics().horizontalAdvance(QStringLiteral("Nr 000000  /  Pos 000000")));
    cmdDeleteEntry->setFixedWidth(cmdDeleteEntry->fontMetrics().height() * 2);
    cmdAddEntry->setFixedWidth(cmdAddEntry->fontMetrics().height() * 2);
    for (QWidget* w : std::initializer_list<QWidget*>{lblEntry, cmdDeleteEntry, cmdAddEntry, cmdPrev, cmdNext, chkEmpty,
                                                      cmdChange, cmdSort, cmdDict})
        row->addWidget(w);
    row->addStretch();
    row->addWidget(lblNum);
    v->addLayout(row);
    auto* body = new QHBoxLayout;
    inputHost = new QWidget(page);
    inputHost->setObjectName(QStringLiteral("inputHost"));
    auto* hostLayout = new QVBoxLayout(inputHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    if (gEntryInputPageMaker) {
        inputPage_ = gEntryInputPageMaker(*this, inputHost);
        hostLayout->addWidget(inputPage_);
    } else {
        hostLayout->addStretch();
    }
    body->addWidget(inputHost, 1);
    vsbNum = new QScrollBar(Qt::Vertical, page);
    vsbNum->setObjectName(QStringLiteral("vsbNum"));
    body->addWidget(vsbNum);
    v->addLayout(body, 1);
    tabEdit->addTab(page, L("&Eingabe§de0008§"));
    connect(cmdDeleteEntry, &QPushButton::clicked, this, &frmDBEdit::cmdDeleteEntry_Click);
    connect(cmdAddEntry, &QPushButton::clicked, this, &frmDBEdit::cmdAddEntry_Click);
    connect(cmdPrev, &QPushButton::clicked, this, &frmDBEdit::cmdPrev_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmDBEdit::cmdNext_Click);
    // Alt+N and Alt+V change the entry at once (see eventFilter).
    cmdNext->installEventFilter(this);
    cmdPrev->installEventFilter(this);
    connect(cmdChange, &QPushButton::clicked, this, &frmDBEdit::mnuChange_Click);
    connect(cmdSort, &QPushButton::clicked, this, &frmDBEdit::mnuSort_Click);
    connect(cmdDict, &QPushButton::clicked, this, &frmDBEdit::cmdDict_Click);
    connect(vsbNum, &QScrollBar::valueChanged, this, [this](int) { vsbNum_Change(); });
    // Without the dictionary window there is nothing for the button to open.
    cmdDict->setVisible(FormAvailable(QStringLiteral("frmDict")));
}

void frmDBEdit::BuildMenus() {
    mnuStructure = menuBar->addMenu(L("Vo&kabeltabelle§de007F§"));
    mnuView = mnuStructure->addAction(L("&Ansicht§de0080§"), this, &frmDBEdit::mnuView_Click);
    mnuSort = mnuStructure->addAction(L("&Sortierung§de0081§"), this, &frmDBEdit::mnuSort_Click);
    mnuFilter = mnuStructure->addAction(L("&Filter§de0082§"), this, &frmDBEdit::mnuFilter_Click);
    mnuStructure->addSeparator();
    mnuChange = mnuStructure->addAction(L("&Änderung§de0083§"), this, &frmDBEdit::mnuChange_Click);
    mnuTwins = mnuStructure->addAction(L("&Doppelte suchen§de0084§"), this, &frmDBEdit::mnuTwins_Click);
    mnuStructure->addSeparator();
    mnuOK = mnuStructure->addAction(L("&OK§de0085§"), this, &frmDBEdit::cmdOK_Click);

    mnuEdit = menuBar->addMenu(L("&Bearbeiten§de0087§"));
    mnuAddEntry = mnuEdit->addAction(L("&Neuen Eintrag anfügen"), this, &frmDBEdit::cmdAddEntry_Click);
    mnuDeleteEntry = mnuEdit->addAction(L("Eintrag lösc&hen"), this, &frmDBEdit::cmdDeleteEntry_Click);

    mnuCat = menuBar->addMenu(L("&Zusatzkategorien§de0092§"));
    mnuTables = mnuCat->addAction(L("&Erstellen / Löschen§de0093§"), this, &frmDBEdit::mnuTables_Click);
    mnuCat->addSeparator();
    mnuCatEdit = mnuCat->addAction(L("&Bearbeiten§de0094§"), this, &frmDBEdit::mnuCatEdit_Click);

    mnuSelStyle = menuBar->addMenu(L("&Schriftstil§de0095§"));
    mnuSelStyle->addSeparator();
    mnuStyleEdit = mnuSelStyle->addAction(L("Bearbeiten§de0097§"), this, &frmDBEdit::mnuStyleEdit_Click);

    mnuBook = menuBar->addMenu(L("&Lesezeichen§de0098§"));
    mnuBookSet = mnuBook->addAction(L("&Setzen§de0099§"), this, &frmDBEdit::mnuBookSet_Click);
    mnuBookClear = mnuBook->addAction(L("&Löschen§de009A§"), this, &frmDBEdit::mnuBookClear_Click);
    mnuBookNext = mnuBook->addAction(L("Zum &nächsten springen§de009C§"), this, &frmDBEdit::mnuBookNext_Click);
    mnuBookPrev = mnuBook->addAction(L("Zum &vorigen springen§de009B§"), this, &frmDBEdit::mnuBookPrev_Click);

    mnuInfo = menuBar->addMenu(L("&?§de009D§"));
    auto forward = [this](const char* caption, const char* command) {
        const QString name = QString::fromLatin1(command);
        QAction* a = mnuInfo->addAction(L(caption), this, [name] { RunMainCommand(name); });
        a->setObjectName(name);
        return a;
    };
    forward("Kontextbezogene &Hilfe§de009E§", "mnuHelpContext")->setShortcut(Qt::Key_F1);
    forward("&Inhalt§de009F§", "mnuHelpContents");
    forward("Index und &Suchen§de00A0§", "mnuHelpIndex");
    mnuInfo->addSeparator();
    forward("Vokabeldatei - I&nfo§de00A1§", "mnuInfoFile");
    forward("Vokabeldatei - &Abkürzungen§de00A2§", "mnuInfoAbbrev");
    forward("&Musikstück§de00A3§", "mnuInfoMusic");
}

void frmDBEdit::Form_Load() {
    LocForm(this);
    ApplyColors(this);
    EventLock = 1;
    QString sizes =
        L("Sehr klein (8 Punkt)#Klein (10 Punkt)#Mittel (12 Punkt)#Groß (14 Punkt)#Sehr groß (18 Punkt)§de1049§");
    FillComboList(cboDbgFontSize, sizes, 0);
    EventLock = 0;
    CurVocNr = -1;
    lastTab_ = kTabInput;
    tabEdit->setCurrentIndex(kTabInput);
    LoadEditOpt(true);
}

void frmDBEdit::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    WatchDeactivation();
    // The activation runs once the window stands on the screen.
    activatePending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (activatePending_ && isVisible()) Form_Activate();
    });
}

void frmDBEdit::closeEvent(QCloseEvent* event) {
    // Any close request but the program's own runs the close procedure; the window
    // stays loaded.
    event->ignore();
    cmdOK_Click();
}

void frmDBEdit::Form_Activate() {
    activatePending_ = false;
    deactivated_ = false;
    if (MainWindow()) FitToMdi(this);
    if (gSkipEditActivate) {
        gSkipEditActivate = false;
        // Back from a window that changes nothing in the file (the media display):
        // the entry on screen, still the list's current one, is saved again.
        if (CurVocNr < 0 && deactivatedNr_ >= 0 && List.Bound() && !List.Bof() && !List.Eof() &&
            List.CurNr() == deactivatedNr_)
            CurVocNr = deactivatedNr_;
        deactivatedNr_ = -1;
        SetMouseNormal();
        return;
    }
    deactivatedNr_ = -1;
    SetGridFace();
    LoadEditOpt(false);
    PosBarLock = false;
    RefreshRecordset(true);
    // The list of every entry has counted them; a filtered list counts only some.
    if (List.Bound() && !file_.Opts().Bool(Opt_FiEditFiltered)) file_.Count = List.Count();
    else CountVocs(file_);
    if (file_.Count == 0) {
        const int32_t n = AddVoc();
        if (n > 0) file_.Opts().SetLong(Opt_FiEdLastNr, n);
        RefreshRecordset(true);
    }
    if (file_.Opts().Long(Opt_FiEdLastNr) > 0) FindVocNr(file_.Opts().Long(Opt_FiEdLastNr));
    ShowNumPos();
    if (inputPage_) inputPage_->Activated();
    activating_ = true;
    tabEdit_Click(tabEdit->currentIndex());
    activating_ = false;
    // The style editor may have turned a style's writing direction.
    CheckBackStyles(styles_);
    SetMouseNormal();
}

void frmDBEdit::EnablePageMenus() {
    const bool input = tabEdit->currentIndex() == kTabInput;
    mnuSelStyle->menuAction()->setEnabled(input);
    mnuEdit->menuAction()->setEnabled(input);
    cmdView->setVisible(tabEdit->currentIndex() == kTabTable);
}

void frmDBEdit::tabEdit_Click(int previousTab) {
    if (previousTab == kTabInput && !activating_) ValidateFocused(false);
    ResetCurPart();
    const int page = tabEdit->currentIndex();
    if (page == kTabTable || page == kTabSettings) {
        ShowBookmark(0);
        ShowCorrectButton(0);
    }
    if (isVisible() && List.Bound()) {
        try {
            if (page == kTabInput) {
                if (EditCatRows* rows = CatRows()) rows->SetCatRows();
                ShowNumPos();
                int keep = 0;
                LoadVoc(keep);
            } else if (page == kTabTable) {
                const int32_t nr = List.Eof() ? -1 : List.CurNr();
                RefreshRecordset(true);
                if (nr >= 0) FindVocNr(nr);
                else if (List.Count() > 0) List.MoveLast();
                if (List.Count() > 0 && !List.Eof())
                    dbgrdEdit0->setCurrentIndex(model_->index(List.Pos(), std::max(0, List.KeyColumn())));
            }
        } catch (...) {
            ReportCaught(QStringLiteral("frmDBEdit.tabEdit_Click"),
                         LocText(QStringLiteral("Fehler beim Datenzugriff")));
        }
    }
    EnablePageMenus();
}

void frmDBEdit::cmdOK_Click() {
    {
        MouseBusyScope busy;
        // An entry that could not be written keeps the window open with what was typed.
        const int told = SaveReports;
        if (tabEdit->currentIndex() == kTabInput) ValidateFocused(true);
        if (KeepFailedEntry(told)) return;
        try {
            ResetCurPart();
            SaveEditOpt();
            if (IsChecked(chkDelEmptyEntries) && file_.Mode == 2) {
                if (RemoveEmptyTrailing(file_.Db, file_.Opts()) > 0) {
                    CountVocs(file_);
                    LoadMaxVocNr(file_);
                    UpdateStatusLine();
                }
            }
            if (file_.Mode > 0) {
                LoadMaxVocNr(file_);
                file_.List.Grow(file_.MaxVocNr);
            }
            SaveUser(session_.User, &session_);
        } catch (...) {
            ReportCaught(QStringLiteral("frmDBEdit.cmdOK_Click"), LocText(QStringLiteral("Einstellungen")));
        }
        // Second phase: always runs.
        ClosePlayers();
        try {
            if (file_.Mode == 2) SavePropCount(file_);  // counts the entries as it stores their number
            SaveFi(file_);
        } catch (...) {
            ReportCaught(QStringLiteral("frmDBEdit.cmdOK_Click"), file_.File.Name);
        }
        // The rows of a large file are freed once the window has gone.
        List.ReleaseLater();
        ReleaseDataControls();
        // The user's table goes on the writable connection before it closes.
        try {
            if (file_.Mode == 2 && file_.Db.TableExists(gUserDataTable)) file_.Db.DeleteTable(gUserDataTable);
        } catch (...) {
            // The personal table is built again from the user's file at the next start: nothing is lost.
        }
        file_.UserDataReady = false;
        const bool compact = IsChecked(chkCompressSave) && file_.Mode == 2;
        CloseVocDB(true, file_);
        if (compact) CompactDB(file_.File.Folder, file_.File.Name, nullptr);
    }
    // Closed, the file counts what it holds: a blank entry that stays is an entry.
    file_.BlankNew = 0;
    if (MainWindow()) MainHideTracked(this);
    else HideFormTracked(this);
    const int16_t r = OpenVocDB(file_, file_.File.Folder + file_.File.Name + kVocExt, false, selection_);
    if (r == kOpenNoWorkspace || r == kOpenFailed) MainShowMenu(1, 2);
    else MainShowMenu(3, 3);
}

// The hand-over pattern of the menu commands.
void frmDBEdit::MaxNumber() {
    LoadMaxVocNr(file_);
    file_.List.Grow(file_.MaxVocNr);
}

void frmDBEdit::Release() { ReleaseDataControls(); }

void frmDBEdit::ShowEditor() {
    if (MainWindow()) MainShowWithCmdGen(this, objectName());
}

void frmDBEdit::mnuView_Click() {
    CommitInput();
    MaxNumber();
    SaveEditOpt();
    Release();
    frmDBView::Default().Open();
    Form_Activate();
    SetMouseNormal();
}

void frmDBEdit::mnuSort_Click() {
    CommitInput();
    MaxNumber();
    SaveEditOpt();
    Release();
    SortChangeOp(file_.Opts().Str(Opt_FiSort), file_.Opts().Str(Opt_Sort1), file_.Opts().Str(Opt_FieldTemplate1),
                 file_.Opts(), Opt_FiSort, nullptr, false, file_);
    SortAndShow();
}

void frmDBEdit::SortAndShow() {
    bool readable = true;
    {
        MouseBusyScope busy;
        LoadMaxVocNr(file_);
        selection_.list.Recreate(file_.MaxVocNr + 10);
        readable = SortVocs(file_, selection_, file_.Opts().Str(Opt_FiSort), true);
    }
    // A file found damaged has been reported: the editor reads no more of it (no
    // count, no empty entry added, no list), so that the report stands alone.
    if (readable) Form_Activate();
    SetMouseNormal();
}

void frmDBEdit::OpenSelection(bool changeMode) {
    CommitInput();
    SaveEditOpt();
    Release();
    if (MainWindow()) MainHideTracked(this);
    else HideFormTracked(this);
    QApplication::processEvents();
    frmFilter& filter = frmFilter::Open({QStringLiteral("DBEdit"), QStringLiteral("DBEdit"), changeMode});
    if (MainWindow()) MainShowWithCmdGen(&filter, QStringLiteral("frmFilter"));
    else filter.show();
}

void frmDBEdit::mnuFilter_Click() { OpenSelection(false); }

void frmDBEdit::cmdFilter_Click() { mnuFilter_Click(); }

void frmDBEdit::mnuStyleEdit_Click() {
    CommitInput();
    SaveEditOpt();
    Release();
    if (MainWindow()) MainHideTracked(this);
    else HideFormTracked(this);
    QApplication::processEvents();
    // The style editor shows the editor again on OK and on Cancel.
    OpenStyleEditor(styles_, QStringLiteral("DBEdit"));
}
void frmDBEdit::mnuChange_Click() { OpenSelection(true); }

void frmDBEdit::mnuTwins_Click() {
    CommitInput();
    MaxNumber();
    SaveEditOpt();
    SaveFi(file_);
    ReleaseDataControls();
    frmDBTwins::Default().Open();
    ShowEditor();
    Form_Activate();
    SetMouseNormal();
}

void frmDBEdit::mnuCatEdit_Click() {
    CommitInput();
    MaxNumber();
    // The category editor may renumber rows the shown entry links to: the entry is
    // loaded anew afterwards, the learner's data is on disk, and no media plays on.
    CurVocNr = -1;
    SaveUser(session_.User, &session_);
    ClosePlayers();
    SaveEditOpt();
    SaveFi(file_);
    ReleaseDataControls();
    gSkipActivate = false;
    frmDBCat::Open(file_, selection_);
    ShowEditor();
    Form_Activate();
    SetMouseNormal();
}

void frmDBEdit::mnuTables_Click() {
    CommitInput();
    MaxNumber();
    SaveEditOpt();
    Release();
    SaveFi(file_);
    CloseVocDB(true, file_);
    frmDBTables::Open(file_, session_, selection_);
    const int16_t r = OpenVocDB(file_, file_.File.Folder + file_.File.Name + kVocExt, true, selection_);
    if (r < 0) {
        cmdOK_Click();
        return;
    }
    Form_Activate();
}

QString frmDBEdit::LockedColumnMessage(const QString& table, const QString& field) const {
    if (table == QLatin1String("Voc") &&
        (field == file_.Opts().Str(Opt_LangName1) || field == file_.Opts().Str(Opt_LangName2)))
        return L(
            "Änderungen am Vokabeltext können nicht direkt in der Tabelle vorgenommen werden, sondern nur im "
            "Register 'Eingabe'!");
    if (table == QLatin1String("Voc") && field == gKeyField)
        return L(
            "Die laufende Nummerierung in dieser Spalte wird automatisch erzeugt und kann nicht verändert werden!");
    if (table == field && table != QLatin1String("Voc")) {
        const QString link = field + kLinkSuffix;
        QString msg =
            FormatMsg(L("Der Text in dieser Spalte wird automatisch aktualisiert, wenn Sie in der Spalte '~1' "
                        "eine Zahl eingeben, die auf einen Eintrag in der Tabelle '~2' verweist."),
                      {link, field}) +
            " ";
        if (!List.Fields().contains(link))
            msg +=
                FormatMsg(L("Verwenden Sie das Menü 'Vokabeltabelle / Ansicht', um die Spalte '~1' in der Tabelle mit "
                            "anzeigen zu lassen."),
                          {link}) +
                "\n\n";
        return msg +
               FormatMsg(L("Um die Tabelle '~1' zu bearbeiten, wählen Sie sie in einer der aufklappbaren Listen oben "
                           "in diesem Fenster aus bzw. rufen Sie das Menü 'Zusatzkategorien / Bearbeiten' auf!"),
                         {field});
    }
    return {};
}

void frmDBEdit::dbgrdEdit0_ColResize() {
    if (EventLock > 0 || !List.Bound()) return;
    const QString kinds = GetColKinds(List.Fields());
    QString signature;
    std::vector<int32_t> widths;
    for (int c = 0; c < List.ColumnCount() && c < kinds.size(); ++c) {
        if (dbgrdEdit0->isColumnHidden(c)) continue;
        signature += kinds[c];
        widths.push_back(dbgrdEdit0->columnWidth(c) * kTwipsPerPixel);
    }
    file_.Opts().SetStr(Opt_FiColWidths, StoreColWidths(file_.Opts().Str(Opt_FiColWidths), signature, widths));
}

void frmDBEdit::cmdDict_Click() { RunMainCommand(QStringLiteral("mnuDict")); }

void frmDBEdit::ClosePlayers() {
    try {
        frmTest::Default().mmcMed->Command("close");
        frmTest::Default().mmcAvi->Command("close");
    } catch (...) {
        // Closing the players touches no data: a player that fails to close loses nothing.
    }
}

void frmDBEdit::DictPre() {
    if (tabEdit->currentIndex() == kTabInput) {
        ValidateFocused(true);
        ResetCurPart();
    }
    CurVocNr = -1;
    SaveEditOpt();
    SaveUser(session_.User, &session_);
    ClosePlayers();
    SaveFi(file_);
    ReleaseDataControls();
}

void frmDBEdit::DictPost() {
    ShowEditor();
    if (tabEdit->currentIndex() == kTabTable || tabEdit->currentIndex() == kTabInput) Form_Activate();
}

bool frmDBEdit::GridAdding() const {
    // The cell being typed: the focused one, or one kept open by a click on the tab strip.
    auto* editor = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    if (!editor) editor = qobject_cast<const QLineEdit*>(cellKeep_->Kept());
    if (!editor || editor->text().isEmpty()) return false;
    for (int k = 1; k <= 3; ++k) {
        QTableView* grid = dbgrdEdit[size_t(k)];
        if (!grid || !grid->isVisible() || !grid->viewport()->isAncestorOf(editor)) continue;
        return grid->currentIndex().isValid() && grid->currentIndex().row() == catModel[size_t(k)]->rowCount() - 1;
    }
    return false;
}

int frmDBEdit::TabTarget(QObject* watched, QEvent* event) const {
    // A cell editor keeps the keys of the tab strip to itself (Tab, Ctrl+Tab): a click,
    // a mnemonic or the wheel are what change the page while a cell is typed.
    QTabBar* bar = tabEdit->tabBar();
    if (watched != bar) return -1;
    if (event->type() == QEvent::MouseButtonPress)
        return bar->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (event->type() == QEvent::Shortcut) {
        const QKeySequence seq = static_cast<QShortcutEvent*>(event)->key();
        for (int i = 0; i < bar->count(); ++i)
            if (QKeySequence::mnemonic(bar->tabText(i)) == seq) return i;
        return -1;
    }
    if (event->type() == QEvent::Wheel)
        return bar->currentIndex() + (static_cast<QWheelEvent*>(event)->angleDelta().y() > 0 ? -1 : 1);
    return -1;
}

bool frmDBEdit::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == cmdNext || watched == cmdPrev) && event->type() == QEvent::Shortcut &&
        !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        // A button's mnemonic clicks it only a tenth of a second later; keys typed
        // meanwhile would go into the entry being left. The entry changes now, and
        // the keys that follow go to the new entry's first box.
        auto* button = static_cast<QPushButton*>(watched);
        if (button->isEnabled() && button->isVisible()) button->click();
        event->accept();
        return true;
    }
    if (watched == tabEdit->tabBar() && TabTarget(watched, event) >= 0) {
        if (tabEdit->currentIndex() == kTabTable && TabTarget(watched, event) == kTabInput && GridAdding()) {
            // The table page stays; the row being typed stays in its grid.
            const QPointer<QWidget> editor = cellKeep_->Kept() ? cellKeep_->Kept() : QApplication::focusWidget();
            cellKeep_->Hold(true);
            MsgBox(L("Sie können nicht zur Eingabe wechseln, während Sie einen neuen Datensatz eingeben!§de104E§"),
                   vbOKOnly | vbExclamation, L("Vokabeln eingeben§de104F§"));
            cellKeep_->Hold(false);
            cellKeep_->Forget();
            if (editor) editor->setFocus();
            event->accept();
            return true;
        }
        // Any other page change writes the cell first, as a focus change always did.
        cellKeep_->WriteKept();
    }
    for (int k = 1; k <= 3; ++k) {
        if (watched != dbgrdEdit[size_t(k)] || event->type() != QEvent::KeyPress) continue;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete) {
            const QModelIndex cur = dbgrdEdit[size_t(k)]->currentIndex();
            if (cur.isValid() && MsgBox(L("Möchten Sie diesen Eintrag löschen?"), vbYesNoCancel | vbDefaultButton2,
                                        L("Eintrag löschen")) == vbYes)
                catModel[size_t(k)]->DeleteRow(cur.row());
            return true;
        }
        const QModelIndex cur = dbgrdEdit[size_t(k)]->currentIndex();
        if (cur.isValid() && !key->text().isEmpty() && key->text().at(0).isPrint() &&
            !(catModel[size_t(k)]->flags(cur) & Qt::ItemIsEditable)) {
            MsgBox(
                L("Die laufende Nummerierung in dieser Spalte wird automatisch erzeugt und kann nicht direkt verändert "
                  "werden.") +
                    " " +
                    L("Wenn Sie die Reihenfolge der Einträge in dieser Tabelle verändern möchten, verwenden Sie dazu "
                      "bitte die Funktion 'Zusatzkategorien / Bearbeiten'!"),
                vbOKOnly);
            return true;
        }
        if (!key->text().isEmpty() && CatTableModel::IsRefusedChar(key->text().at(0))) {
            Sound(1);
            return true;
        }
    }
    if (watched == dbgrdEdit0 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete) {
            const QModelIndex cur = dbgrdEdit0->currentIndex();
            const bool bookCol = cur.isValid() && List.Tables().value(cur.column()) == gUserDataTable &&
                                 List.Fields().value(cur.column()) == gUserDataBookCol;
            if (bookCol) model_->setData(cur, QString(), Qt::EditRole);
            else dbgrdEdit0_Delete();
            return true;
        }
        // The bookmark column takes keys for set and clear; every other character is
        // swallowed there.
        const QModelIndex cur = dbgrdEdit0->currentIndex();
        if (cur.isValid() && !key->text().isEmpty() && List.Tables().value(cur.column()) == gUserDataTable &&
            List.Fields().value(cur.column()) == gUserDataBookCol) {
            const QChar c = key->text().at(0);
            if (QStringLiteral(" 0-nNlLdD\b").contains(c)) model_->setData(cur, QString(), Qt::EditRole);
            else if (QStringLiteral("xXjJyY+*sS1").contains(c)) model_->setData(cur, QStringLiteral("X"), Qt::EditRole);
            return true;
        }
        // A locked column says why it cannot be typed into.
        if (cur.isValid() && !key->text().isEmpty() && key->text().at(0).isPrint() &&
            !(model_->flags(cur) & Qt::ItemIsEditable)) {
            const QString msg =
                LockedColumnMessage(List.Tables().value(cur.column()), List.Fields().value(cur.column()));
            if (!msg.isEmpty()) MsgBox(msg, vbOKOnly);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
