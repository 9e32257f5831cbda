// The export window: its controls, its choices and the start of a run.
#include "core/hooks/MainState.h"
#include "files/frmExportDB.h"

#include "core/files/FileNameRule.h"
#include "core/settings/ProgramData.h"
#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/DoEvents.h"
#include "core/window/DrawHelpers.h"
#include "core/window/FormRegistry.h"
#include "core/window/WindowPlacement.h"
#include "files/ExportRun.h"
#include "render/styles/Styles.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/PictureBox.h"
#include "selection/frmSort.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int32_t kLastSelCount = 13015;  // entries of the last selection
constexpr int kFolderRole = Qt::UserRole, kNameRole = Qt::UserRole + 1, kPrivateRole = Qt::UserRole + 2;

template <class W>
W* Named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// The characters a file name typed into the name box may not hold.
bool IsRefusedNameChar(QChar c) { return QStringLiteral("\\/:*?<>|\".").contains(c); }

}  // namespace

frmExportDB& frmExportDB::Default() { return DefaultWindow<frmExportDB>(); }

bool frmExportDB::Exists() { return WindowExists<frmExportDB>(); }

frmExportDB::~frmExportDB() { ForgetWindow(this); }

frmExportDB::frmExportDB(OpenVocFile& file, Selection& selection, Session& session, StyleTable& styles,
                         MainState& mainState, QWidget* parent)
    : QWidget(parent), Engine(selection, file), file_(file), selection_(selection), session_(session),
      user_(session.User), styles_(styles), mainState_(mainState) {
    setObjectName(QStringLiteral("frmExportDB"));
    setWindowTitle(LocText(QStringLiteral("Vokabeln in andere Vokabeldatei exportieren")));
    auto* top = new QVBoxLayout(this);
    lblSaveHead =
        Named(new QLabel(LocText(QStringLiteral("Vokabeln exportieren")), this), QStringLiteral("lblSaveHead"));
    QFont head = lblSaveHead->font();
    head.setPointSize(18);
    head.setBold(true);
    lblSaveHead->setFont(head);
    top->addWidget(lblSaveHead);
    tabExport = Named(new QTabWidget(this), QStringLiteral("tabExport"));
    tabExport->addTab(BuildChoicePage(), LocText(QStringLiteral("Aus&wahl")));
    tabExport->addTab(BuildTargetPage(), LocText(QStringLiteral("&Zieldatei")));
    tabExport->addTab(BuildSettingsPage(), LocText(QStringLiteral("&Einstellungen")));
    for (int p = 0; p < 3; ++p) {
        lblShpExport[size_t(p)] = Named(new QLabel(tabExport->widget(p)), QStringLiteral("lblShpExport_%1").arg(p));
        lblShpExport[size_t(p)]->lower();
    }
    connect(tabExport, &QTabWidget::currentChanged, this, [this](int p) {
        if (p >= 0 && p < 3) PlaceTabBack(lblShpExport[size_t(p)], tabExport);
    });
    top->addWidget(tabExport, 1);
    ApplyColors(this);
    resize(412, 460);  // 6180 by 6900 twips
}

QWidget* frmExportDB::BuildChoicePage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    lblSelected = Named(new QLabel(LocText(QStringLiteral("Vokabelauswahl")), page), QStringLiteral("lblSelected"));
    QFont bold = lblSelected->font();
    bold.setBold(true);
    lblSelected->setFont(bold);
    optAllVocs = Named(new QRadioButton(LocText(QStringLiteral("Alle Voka&beln")), page), QStringLiteral("optAllVocs"));
    optApplyFilter = Named(new QRadioButton(LocText(QStringLiteral("&Letzte Vokabelauswahl")), page),
                           QStringLiteral("optApplyFilter"));
    optApplyFilter->setChecked(true);
    cmdFilter =
        Named(new QPushButton(LocText(QStringLiteral("Vokabeln &neu auswählen")), page), QStringLiteral("cmdFilter"));
    lblSortTitle = Named(new QLabel(LocText(QStringLiteral("Sortiert nach:")), page), QStringLiteral("lblSortTitle"));
    lblSortTitle->setFont(bold);
    lblSortCapt = Named(new QLabel(page), QStringLiteral("lblSortCapt"));
    lblSortCapt->setWordWrap(true);
    cmdSort = Named(new QPushButton(LocText(QStringLiteral("Sortierung ändern")), page), QStringLiteral("cmdSort"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblSelected, optAllVocs, optApplyFilter, cmdFilter, lblSortTitle,
                                                      lblSortCapt, cmdSort})
        v->addWidget(w);
    v->addStretch(1);
    connect(optAllVocs, &QRadioButton::clicked, this, [this] { optAllVocs_Click(); });
    connect(optApplyFilter, &QRadioButton::clicked, this, [this] { optApplyFilter_Click(); });
    connect(cmdFilter, &QPushButton::clicked, this, [this] { cmdFilter_Click(); });
    connect(cmdSort, &QPushButton::clicked, this, [this] { cmdSort_Click(); });
    return page;
}

QWidget* frmExportDB::BuildTargetPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    lblDest = Named(
        new QLabel(
            LocText(QStringLiteral("In welche Vokabeldatei(en) möchten Sie die ausgewählten Vokabeln exportieren?")),
            page),
        QStringLiteral("lblDest"));
    lblDest->setWordWrap(true);
    QFont bold = lblDest->font();
    bold.setBold(true);
    lblDest->setFont(bold);
    v->addWidget(lblDest);
    chkNewFile = Named(new QCheckBox(LocText(QStringLiteral("Neue Vokabeldatei")), page), QStringLiteral("chkNewFile"));
    v->addWidget(chkNewFile);
    auto* g = new QGridLayout;
    optPrivate[0] =
        Named(new QRadioButton(LocText(QStringLiteral("&Öffentlich")), page), QStringLiteral("optPrivate_0"));
    optPrivate[1] = Named(new QRadioButton(LocText(QStringLiteral("&Privat")), page), QStringLiteral("optPrivate_1"));
    optPrivate[1]->setChecked(true);
    lblNewFile = Named(new QLabel(LocText(QStringLiteral("Name der Datei:")), page), QStringLiteral("lblNewFile"));
    txtNewFile = Named(new QLineEdit(page), QStringLiteral("txtNewFile"));
    txtNewFile->installEventFilter(this);
    g->addWidget(optPrivate[0], 0, 0);
    g->addWidget(optPrivate[1], 0, 1);
    g->addWidget(lblNewFile, 1, 0);
    g->addWidget(txtNewFile, 1, 1);
    g->setColumnMinimumWidth(0, 20);
    v->addLayout(g);
    chkVFile =
        Named(new QCheckBox(LocText(QStringLiteral("Vorhandene Vokabeldatei(en)")), page), QStringLiteral("chkVFile"));
    v->addWidget(chkVFile);
    lstVFile = Named(new QListWidget(page), QStringLiteral("lstVFile"));
    lstVFile->setSelectionMode(QAbstractItemView::ExtendedSelection);
    v->addWidget(lstVFile, 1);
    lblStatus = Named(new QLabel(LocText(QStringLiteral("Vokabeln exportieren")), page), QStringLiteral("lblStatus"));
    picStatus = Named(new PictureBox(page), QStringLiteral("picStatus"));
    picStatus->setFixedHeight(16);
    picStatus->SetForeColor(0x800000);
    v->addWidget(lblStatus);
    v->addWidget(picStatus);
    auto* buttons = new QHBoxLayout;
    cmdStart =
        Named(new QPushButton(LocText(QStringLiteral("Vokabeln &exportieren")), page), QStringLiteral("cmdStart"));
    QFont boldButton = cmdStart->font();
    boldButton.setBold(true);
    cmdStart->setFont(boldButton);
    cmdCancelExport =
        Named(new QPushButton(LocText(QStringLiteral("&Abbrechen")), page), QStringLiteral("cmdCancelExport"));
    buttons->addWidget(cmdStart);
    buttons->addWidget(cmdCancelExport);
    v->addLayout(buttons);
    v->addStretch(1);  // the controls stay at the top while the list is hidden
    for (QWidget* w : std::initializer_list<QWidget*>{lblStatus, picStatus, cmdStart, cmdCancelExport}) w->hide();
    connect(chkNewFile, &QCheckBox::toggled, this, [this] { ShowNewFileControls(); });
    connect(chkVFile, &QCheckBox::toggled, this, [this] { ShowFileListControls(); });
    connect(lstVFile, &QListWidget::itemSelectionChanged, this, [this] { SetStartButton(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdCancelExport, &QPushButton::clicked, this, [this] { cmdCancelExport_Click(); });
    return page;
}

QWidget* frmExportDB::BuildSettingsPage() {
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    auto* lblStyle = Named(new QLabel(LocText(QStringLiteral("&Schriftstile:")), page), QStringLiteral("lblStyle"));
    cboStyle = Named(new QComboBox(page), QStringLiteral("cboStyle"));
    lblStyle->setBuddy(cboStyle);
    auto* lblCat = Named(new QLabel(LocText(QStringLiteral("Zusatz&kategorien:")), page), QStringLiteral("lblCat"));
    cboCat = Named(new QComboBox(page), QStringLiteral("cboCat"));
    lblCat->setBuddy(cboCat);
    QString styles =
        LocText(QStringLiteral("Von Quelldatei nehmen#Von Zieldatei nehmen#Quelldatei und Zieldatei abgleichen"));
    FillComboList(cboStyle, styles, 2);
    QString cats = LocText(QStringLiteral("Komplett übertragen#Nur verwendete Einträge übertragen#Nicht übertragen"));
    FillComboList(cboCat, cats, 0);
    chkNoDoubleCat = Named(new QCheckBox(LocText(QStringLiteral("Zusatzkategorien: &Doppelte vermeiden")), page),
                           QStringLiteral("chkNoDoubleCat"));
    chkNoDoubleVoc = Named(new QCheckBox(LocText(QStringLiteral("Vokabeln: Doppelte &vermeiden")), page),
                           QStringLiteral("chkNoDoubleVoc"));
    chkExportFi_Tab = Named(new QCheckBox(LocText(QStringLiteral("&Lernergebnisse mit übertragen")), page),
                            QStringLiteral("chkExportFi_Tab"));
    for (QCheckBox* c : {chkNoDoubleCat, chkNoDoubleVoc, chkExportFi_Tab}) c->setChecked(true);
    g->addWidget(lblStyle, 0, 0);
    g->addWidget(cboStyle, 0, 1);
    g->addWidget(lblCat, 1, 0);
    g->addWidget(cboCat, 1, 1);
    g->addWidget(chkNoDoubleCat, 2, 1);
    g->addWidget(chkNoDoubleVoc, 3, 0, 1, 2);
    g->addWidget(chkExportFi_Tab, 4, 0, 1, 2);
    g->setRowStretch(5, 1);
    g->setColumnStretch(1, 1);
    connect(cboCat, &QComboBox::currentIndexChanged, this, [this](int i) { chkNoDoubleCat->setVisible(i != 2); });
    return page;
}

void frmExportDB::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!Busy) Form_Activate();
}

void frmExportDB::Form_Activate() {
    if (MainWindow()) CenterInMdi(this);
    LoadExportSettings();
    ShowSortCapt(file_.Opts().Str(Opt_ExpSort), lblSortCapt, true, file_);
    ShowSelCount(selection_, file_, optApplyFilter, lblSelected);
    FillTargetList();
    tabExport->setCurrentIndex(1);
    PlaceTabBack(lblShpExport[1], tabExport);
    SetMouseNormal();
}

void frmExportDB::LoadExportSettings() {
    chkNewFile->setChecked(session_.Opts.Bool(Opt_ExpNewFile));
    optPrivate[1]->setChecked(session_.Opts.Bool(Opt_ExpPrivate));
    optPrivate[0]->setChecked(!session_.Opts.Bool(Opt_ExpPrivate));
    chkVFile->setChecked(session_.Opts.Bool(Opt_ExpVFile));
    chkNoDoubleCat->setChecked(session_.Opts.Bool(Opt_ExpNoDoubleCat));
    chkNoDoubleVoc->setChecked(session_.Opts.Bool(Opt_ExpNoDoubleVoc));
    chkExportFi_Tab->setChecked(session_.Opts.Bool(Opt_ExpResults));
    SetComboIndex(cboStyle, std::clamp<int32_t>(session_.Opts.Int(Opt_ExpStyle), -1, cboStyle->count() - 1));
    SetComboIndex(cboCat, std::clamp<int32_t>(session_.Opts.Int(Opt_ExpCat), -1, cboCat->count() - 1));
    ShowNewFileControls();
    ShowFileListControls();
}

void frmExportDB::SaveExportSettings() {
    session_.Opts.SetBool(Opt_ExpNewFile, chkNewFile->isChecked());
    session_.Opts.SetBool(Opt_ExpPrivate, optPrivate[1]->isChecked());
    session_.Opts.SetBool(Opt_ExpVFile, chkVFile->isChecked());
    session_.Opts.SetBool(Opt_ExpNoDoubleCat, chkNoDoubleCat->isChecked());
    session_.Opts.SetBool(Opt_ExpNoDoubleVoc, chkNoDoubleVoc->isChecked());
    session_.Opts.SetBool(Opt_ExpResults, chkExportFi_Tab->isChecked());
    session_.Opts.SetInt(Opt_ExpStyle, int16_t(cboStyle->currentIndex()));
    session_.Opts.SetInt(Opt_ExpCat, int16_t(cboCat->currentIndex()));
}

void frmExportDB::FillTargetList() {
    lstVFile->clear();
    // The files of the open file's language folder, public and private, in name
    // order, without the open file.
    struct Row {
        QString name, folder;
        bool priv;
    };
    std::vector<Row> rows;
    const QString lang = file_.File.LangFolder;
    for (bool priv : {false, true}) {
        const QString root = priv ? user_.VocPath : Program().Paths.Voc;
        if (root.isEmpty() || lang.isEmpty()) continue;
        const QString folder = root + lang + "/";
        for (const QString& f : QDir(ToFsPath(folder)).entryList({QStringLiteral("*.vt2")}, QDir::Files)) {
            const QString name = f.left(f.size() - kVocExt.size());
            if (name == file_.File.Name && folder == file_.File.Folder) continue;
            rows.push_back({name, folder, priv});
        }
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.priv < b.priv;
    });
    for (const Row& r : rows) {
        auto* item = new QListWidgetItem(r.priv ? r.name + "*" + QChar(0xA0) : r.name, lstVFile);
        item->setData(kFolderRole, r.folder);
        item->setData(kNameRole, r.name);
        item->setData(kPrivateRole, r.priv);
    }
    if (rows.empty()) {
        chkVFile->setChecked(false);
        chkVFile->setEnabled(false);
    } else {
        lstVFile->clearSelection();
        chkVFile->setEnabled(true);
    }
    ShowNewFileControls();
    ShowFileListControls();
}

void frmExportDB::ShowNewFileControls() {
    const bool on = chkNewFile->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{optPrivate[0], optPrivate[1], lblNewFile, txtNewFile})
        w->setVisible(on);
    SetStartButton();
}

void frmExportDB::ShowFileListControls() {
    lstVFile->setVisible(chkVFile->isChecked());
    SetStartButton();
}

void frmExportDB::SetStartButton() {
    cmdStart->setVisible(chkNewFile->isChecked() || (chkVFile->isChecked() && !lstVFile->selectedItems().isEmpty()));
}

void frmExportDB::optAllVocs_Click() {
    if (Busy) return;
    ShowSelCount(selection_, file_, optApplyFilter, lblSelected);
}

void frmExportDB::optApplyFilter_Click() {
    if (Busy) return;
    if (file_.Opts().Long(kLastSelCount) != 0 && selection_.made)
        ShowSelCount(selection_, file_, optApplyFilter, lblSelected);
    else cmdFilter_Click();
}

void frmExportDB::ChooseApplyFilter() { optApplyFilter->setChecked(true); }
void frmExportDB::ChooseAllVocs() { optAllVocs->setChecked(true); }

void frmExportDB::cmdFilter_Click() {
    if (MainWindow()) MainHideTracked(this);
    else hide();
    if (QWidget* filter = FormByName(QStringLiteral("frmFilter"))) {
        CallFormMember(filter, "SetCall", QStringLiteral("ExportDB"), QStringLiteral("ExportDB"));
        if (MainWindow()) MainShowWithCmdGen(filter, QStringLiteral("frmFilter"));
        else filter->show();
    }
}

void frmExportDB::cmdSort_Click() {
    SortChangeOp(file_.Opts().Str(Opt_ExpSort), file_.Opts().Str(Opt_Sort), file_.Opts().Str(kOptAvailBase + 1),
                 file_.Opts(), Opt_ExpSort, lblSortCapt, true, file_);
}

void frmExportDB::cmdCancelExport_Click() {
    Engine.Cancel = true;
    cmdCancelExport->setText(LocText(QStringLiteral("wird abgebrochen...")));
}

void frmExportDB::ShowProgress(float percent) {
    // Redraw and let the cancel button act at most every 50 ms, so that long
    // exports are not slowed by drawing.
    static QElapsedTimer since;
    if (since.isValid() && since.elapsed() < 50 && percent < 100) return;
    since.restart();
    percent_ = percent;
    DrawPercentBar(picStatus, percent_, true);
    DoEvents();
}

void frmExportDB::cmdStart_Click() {
    if (Busy) return;
    // Typed or pasted names are cleaned again here, not only per keystroke.
    const QString newName = CleanNewName(txtNewFile->text());
    if (chkNewFile->isChecked() && newName.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Bitte geben Sie den Namen der neuen Vokabeldatei ein, in die Sie die "
                                      "ausgewählten Vokabeln exportieren möchten!")),
               vbOKOnly);
        tabExport->setCurrentIndex(1);
        SetFocusSafe(txtNewFile);
        return;
    }
    if (chkVFile->isChecked() && lstVFile->selectedItems().isEmpty()) {
        MsgBox(LocText(QStringLiteral("Bitte wählen Sie eine oder mehrere vorhandene Vokabeldateien aus der Liste aus, "
                                      "in die Sie die ausgewählten Vokabeln exportieren möchten!")),
               vbOKOnly);
        tabExport->setCurrentIndex(1);
        SetFocusSafe(lstVFile);
        return;
    }
    std::vector<ExportTarget> targets;
    const QString lang = file_.File.LangFolder;
    if (chkNewFile->isChecked()) {
        const bool priv = optPrivate[1]->isChecked();
        targets.push_back({(priv ? user_.VocPath : Program().Paths.Voc) + lang + "/", newName, lang, priv, true});
    }
    if (chkVFile->isChecked())
        for (int r = 0; r < lstVFile->count(); ++r) {
            const QListWidgetItem* item = lstVFile->item(r);
            if (item->isSelected())
                targets.push_back({item->data(kFolderRole).toString(), item->data(kNameRole).toString(), lang,
                                   item->data(kPrivateRole).toBool(), false});
        }
    for (QWidget* w : std::initializer_list<QWidget*>{lblStatus, picStatus, cmdCancelExport}) w->show();
    cmdCancelExport->setText(LocText(QStringLiteral("&Abbrechen")));
    cmdStart->setEnabled(false);
    Busy = true;
    Engine.Choices.NoDoubleVoc = chkNoDoubleVoc->isChecked();
    Engine.Choices.NoDoubleCat = chkNoDoubleCat->isChecked();
    Engine.Choices.WithResults = chkExportFi_Tab->isChecked();
    Engine.Choices.CatChoice = int16_t(cboCat->currentIndex());
    Engine.Choices.StyleChoice = int16_t(cboStyle->currentIndex());
    Engine.OnStatus = [this](const QString& s) {
        lblStatus->setText(s);
        percent_ = 0;
        DrawPercentBar(picStatus, percent_, true);
        DoEvents();
    };
    Engine.OnProgress = [this](float p) { ShowProgress(p); };
    SetMouseBusy();
    const ExportRunResult r = RunExport(file_, session_, Engine, styles_, mainState_, targets, optAllVocs->isChecked(),
                                        file_.Opts().Str(Opt_ExpSort));
    for (QWidget* w : std::initializer_list<QWidget*>{lblStatus, picStatus, cmdCancelExport}) w->hide();
    cmdStart->setEnabled(true);
    Busy = false;
    SetMouseNormal();
    if (r.Exported > 0) {
        const QString done =
            r.Exported == 1
                ? FormatMsg(LocText(QStringLiteral("Die ausgewählten Vokabeln wurden in die Datei ~1 exportiert.")),
                            {r.LastName})
                : FormatMsg(
                      LocText(QStringLiteral("Die ausgewählten Vokabeln wurden in ~1 Vokabeldateien exportiert.")),
                      {r.Exported});
        MsgBox(done + "\r\n\r\n" +
                   LocText(QStringLiteral("Wenn Sie keine weiteren Vokabeln exportieren möchten, klicken Sie bitte in "
                                          "der Symbolleiste auf 'OK'.")),
               vbOKOnly, LocText(QStringLiteral("Vokabeln exportieren")));
    }
    if (MainWindow()) MainShowCmdGen(QStringLiteral("O"));
    if (!r.SourceReloaded) {
        cmdOK_Click();
        return;
    }
    FillTargetList();
}

void frmExportDB::cmdOK_Click() {
    if (Busy) return;
    SaveExportSettings();
    closingByProgram_ = true;
    if (MainWindow()) MainHideTracked(this);
    else hide();
    closingByProgram_ = false;
    if (MainWindow()) MainShowMenu(3, 4);
}

void frmExportDB::closeEvent(QCloseEvent* event) {
    if (closingByProgram_) {
        QWidget::closeEvent(event);
        return;
    }
    // A close the program did not ask for keeps the choices like OK.
    event->ignore();
    cmdOK_Click();
}

void frmExportDB::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdOK_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmExportDB::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtNewFile && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.size() == 1 && IsRefusedNameChar(text[0])) return true;  // swallowed
    }
    if (watched == txtNewFile && event->type() == QEvent::FocusIn) txtNewFile->selectAll();
    return QWidget::eventFilter(watched, event);
}
