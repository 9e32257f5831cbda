#include "files/convert/frmConvert.h"

#include "core/files/FolderCopy.h"
#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysFiles.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/DoEvents.h"
#include "core/window/DrawHelpers.h"
#include "core/window/FormTracking.h"
#include "core/window/WindowPlacement.h"
#include "files/FormControls.h"
#include "files/convert/ConvertVoc.h"
#include "files/convert/V1UserData.h"
#include "platform/Dialogs.h"
#include "platform/DriveList.h"
#include "platform/FolderList.h"
#include "platform/FsPath.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "users/UserFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {
constexpr int kFormWidth = 780, kFormHeight = 500;
constexpr int kLeftWidth = 200;
constexpr int kTabMinHeight = 420;

// The window options of the controls.
constexpr int32_t Opt_OldFolder = 85001, Opt_VocFolder = 85002;
constexpr int32_t Opt_Private = 81005, Opt_Results = 81006, Opt_ShowOptions = 81007;
constexpr int32_t Opt_SepAt = 81008;  // 81008 .. 81010
constexpr int32_t Opt_NoSepInBrack = 81011, Opt_LearnHelp = 82005;
constexpr int32_t Opt_User = 81012, Opt_LearnGiven = 81013, Opt_LearnOwn = 81014, Opt_Printer = 81015;
constexpr int32_t Opt_FolderConvert = 81016, Opt_FolderMove = 81018;  // 81016, 81017 and 81018, 81019

// The version-1 files of the data folder taken over on the data tab.
const QString kUsersFile = QStringLiteral("Users.dat");
const QString kLearnFile = QStringLiteral("Lernsys.dat");
const QString kPrinterFile = QStringLiteral("Drucker.dat");

QFrame* MakeFrame(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* f = Make<QFrame>(parent, name, x, y, w, h);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// The ".voc" files of a folder, in the order the folder lists them.
QStringList VocFilesIn(const QString& folder) {
    return QDir(ToFsPath(folder)).entryList({QStringLiteral("*.voc")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString WithSeparator(QString path) {
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('/');
    return path;
}
}  // namespace

frmConvert& frmConvert::Default() {
    return DefaultWindow<frmConvert>(&frmConvert::Form_Load);
}

bool frmConvert::Exists() { return WindowExists<frmConvert>(); }

frmConvert::~frmConvert() {
    ForgetWindow(this);
}

frmConvert::frmConvert(Session& session, OpenVocFile& file, Selection& selection, MainState& mainState,
                       StyleTable& styles, QWidget* parent)
    : QWidget(parent), session_(session), file_(file), selection_(selection), mainState_(mainState), styles_(styles) {
    setObjectName("frmConvert");
    setWindowTitle(QStringLiteral("Datenimport aus Version 1§cv0001§"));
    resize(kFormWidth, kFormHeight);
    BuildControls();
    setFocusPolicy(Qt::StrongFocus);
}

void frmConvert::BuildControls() {
    lblEnterPath = Make<QLabel>(this, "lblEnterPath", 8, 4, kFormWidth - 16, 34,
                                QStringLiteral("Bitte stellen Sie den Ordner ' Vokabel ' ein, in dem sich der alte "
                                               "Glossamarunder (Version 1) befindet:§cv0025§"));
    lblEnterPath->setWordWrap(true);
    drvMain = Make<DriveList>(this, "drvMain", 8, 42, kLeftWidth, 24);
    dirMain = Make<FolderList>(this, "dirMain", 8, 70, kLeftWidth, 300);
    tabConvert = Make<QTabWidget>(this, "tabConvert", kLeftWidth + 16, 42, kFormWidth - kLeftWidth - 24, kTabMinHeight);
    auto* page0 = new QWidget;
    auto* page1 = new QWidget;
    tabConvert->addTab(page0, QStringLiteral("&Vokabeldateien übertragen§cv0002§"));
    tabConvert->addTab(page1, QStringLiteral("&Daten übertragen§cv0003§"));
    lblShpConvert[0] = Make<QLabel>(page0, "lblShpConvert_0", 0, 0, 10, 10);
    lblShpConvert[1] = Make<QLabel>(page1, "lblShpConvert_1", 0, 0, 10, 10);
    BuildVocTab(page0);
    BuildDataTab(page1);

    connect(drvMain, &DriveList::Change, this, [this] {
        if (loading_) return;
        try {
            dirMain->SetPath(drvMain->Drive());
        } catch (const RunTimeError&) {
            // A volume that cannot be read keeps the folder list as it was.
        }
    });
    connect(dirMain, &FolderList::Change, this, &frmConvert::dirMain_Change);
    connect(dirVoc, &FolderList::Change, this, &frmConvert::dirVoc_Change);
    connect(tabConvert, &QTabWidget::currentChanged, this, [this](int i) {
        if (i >= 0 && i < 2) PlaceTabBack(lblShpConvert[size_t(i)], tabConvert);
    });
    connect(chkShowOptions, &QCheckBox::toggled, this, [this] { ShowOptions2(); });
    for (int i = 0; i < 2; ++i)
        connect(chkFolderConvert[size_t(i)], &QCheckBox::toggled, this, [this, i](bool on) {
            optFolderMove[size_t(i)]->setEnabled(on);
            optFolderCopy[size_t(i)]->setEnabled(on);
        });
    connect(cmdConvertVoc, &QPushButton::clicked, this, &frmConvert::cmdConvertVoc_Click);
    connect(cmdCancelConvertVoc, &QPushButton::clicked, this, &frmConvert::cmdCancelConvertVoc_Click);
    connect(cmdConvertData, &QPushButton::clicked, this, &frmConvert::cmdConvertData_Click);
    connect(cmdCancelConvertData, &QPushButton::clicked, this, &frmConvert::cmdCancelConvertData_Click);
}

void frmConvert::BuildVocTab(QWidget* p) {
    dirVoc = Make<FolderList>(p, "dirVoc", 8, 8, 180, 150);
    lblVoc = Make<QLabel>(p, "lblVoc", 196, 4, 340, 34,
                          QStringLiteral("Markierte Vokabeldateien werden in die neue Version übertragen:§cv0023§"));
    lblVoc->setWordWrap(true);
    lstVoc = Make<QListWidget>(p, "lstVoc", 196, 40, 340, 118);
    lstVoc->setSelectionMode(QAbstractItemView::MultiSelection);
    f3dOptions = MakeFrame(p, "f3dOptions", 8, 164, 528, 104);
    optPrivate[0] = Make<QRadioButton>(f3dOptions, "optPrivate_0", 8, 4, 206, 22,
                                       QStringLiteral("Als &öffentliche Vokabeldateien§cv0013§"));
    optPrivate[0]->setToolTip(LocText(
        QStringLiteral("Öffentliche Vokabeldateien sind allen Anwendern auf diesem System zugänglich§cv0014§")));
    // The notes beside the choices need the rest of the frame's width at 800x600.
    Label2 = Make<QLabel>(f3dOptions, "Label2", 216, 4, 310, 22,
                          QStringLiteral("(allen Anwendern auf diesem System zugänglich)§cv0019§"));
    optPrivate[1] = Make<QRadioButton>(f3dOptions, "optPrivate_1", 8, 26, 206, 22,
                                       QStringLiteral("Als &private Vokabeldateien§cv0015§"));
    optPrivate[1]->setToolTip(
        LocText(QStringLiteral("Private Vokabeldateien werden unter Ihrem Kürzel gespeichert und sind daher nur Ihnen "
                               "zugänglich§cv0016§")));
    Label3 = Make<QLabel>(f3dOptions, "Label3", 216, 26, 310, 22,
                          QStringLiteral("(nur unter Ihrem Kürzel zugänglich)§cv0018§"));
    chkResults = Make<QCheckBox>(f3dOptions, "chkResults", 8, 52, 400, 22,
                                 QStringLiteral("&Lernergebnisse (Smileys) mit übernehmen§cv0017§"));
    chkShowOptions = Make<QCheckBox>(f3dOptions, "chkShowOptions", 8, 76, 400, 22,
                                     QStringLiteral("&Weitere Optionen anzeigen§cv0012§"));
    f3dOptions2 = MakeFrame(p, "f3dOptions2", 8, 274, 528, 100);
    lblSepAt = Make<QLabel>(f3dOptions2, "lblSepAt", 8, 4, 250, 20,
                            QStringLiteral("Stichwörter sind getrennt durch:§cv000F§"));
    chkSepAt[0] = Make<QCheckBox>(f3dOptions2, "chkSepAt_0", 8, 24, 110, 22, QStringLiteral("&Komma§cv000E§"));
    chkSepAt[1] = Make<QCheckBox>(f3dOptions2, "chkSepAt_1", 120, 24, 120, 22, QStringLiteral("&Semikolon§cv000D§"));
    chkSepAt[2] =
        Make<QCheckBox>(f3dOptions2, "chkSepAt_2", 244, 24, 140, 22, QStringLiteral("&Zeilenvorschub§cv000C§"));
    chkNoSepInBrack = Make<QCheckBox>(f3dOptions2, "chkNoSepInBrack", 8, 46, 300, 22,
                                      QStringLiteral("In runden Klammern nicht trennen§cv000B§"));
    lblLearnHelp =
        Make<QLabel>(f3dOptions2, "lblLearnHelp", 8, 74, 200, 20, QStringLiteral("Umwandlung von Lernhilfen:§cv0010§"));
    cboLearnHelp = Make<QComboBox>(f3dOptions2, "cboLearnHelp", 210, 70, 300, 24);
    lblStatusVoc = Make<QLabel>(p, "lblStatusVoc", 8, 330, 380, 20, QStringLiteral("Status§cv0022§"));
    picStatus = Make<PictureBox>(p, "picStatus", 8, 352, 380, 18);
    cmdConvertVoc =
        Make<QPushButton>(p, "cmdConvertVoc", 396, 330, 140, 26, QStringLiteral("&Übertragung beginnen§cv001F§"));
    cmdCancelConvertVoc =
        Make<QPushButton>(p, "cmdCancelConvertVoc", 396, 360, 140, 26, QStringLiteral("&Abbrechen§cv0009§"));
    cmdCancelConvertVoc->setEnabled(false);
}

void frmConvert::BuildDataTab(QWidget* p) {
    Label1 = Make<QLabel>(p, "Label1", 8, 6, 500, 20,
                          QStringLiteral("Markierte Daten werden in die neue Version übertragen:§cv0024§"));
    chkUser = Make<QCheckBox>(p, "chkUser", 8, 28, 400, 22, QStringLiteral("Anwenderdaten§cv001E§"));
    chkLearnGiven = Make<QCheckBox>(p, "chkLearnGiven", 8, 50, 400, 22,
                                    QStringLiteral("Lernsysteme Nr. 1 - 10   (vorgegebene)§cv001C§"));
    chkLearnOwn = Make<QCheckBox>(p, "chkLearnOwn", 8, 72, 400, 22,
                                  QStringLiteral("Lernsysteme Nr. 11 - ...  (eigene Eingabe)§cv001D§"));
    chkPrinter = Make<QCheckBox>(p, "chkPrinter", 8, 94, 400, 22, QStringLiteral("Druckereinstellungen§cv0008§"));
    const char* checks[] = {"chkFolderConvert_0", "chkFolderConvert_1"};
    const char* frames[] = {"f3dFolderOpt_0", "f3dFolderOpt_1"};
    const char* copies[] = {"optFolderCopy_0", "optFolderCopy_1"};
    const char* moves[] = {"optFolderMove_0", "optFolderMove_1"};
    const char* dests[] = {"txtFolderDest_0", "txtFolderDest_1"};
    const QString checkText[] = {QStringLiteral("Media-Dateien (= Inhalt des Unterordners 'MultiMed')§cv001B§"),
                                 QStringLiteral("Textdateien (= Inhalt des Unterordners 'Texte')§cv001A§")};
    const QString copyText[] = {QStringLiteral("Kopie der Media-Dateien anfertigen§cv0006§"),
                                QStringLiteral("Kopie der Textdateien anfertigen§cv0005§")};
    const QString moveText[] = {QStringLiteral("Media-Dateien verschieben (und aus Version 1 löschen)§cv0007§"),
                                QStringLiteral("Textdateien verschieben (und aus Version 1 löschen)§cv0004§")};
    for (int i = 0; i < 2; ++i) {
        const int y = 120 + i * 104;
        chkFolderConvert[size_t(i)] = Make<QCheckBox>(p, checks[i], 8, y, 500, 22, checkText[i]);
        f3dFolderOpt[size_t(i)] = MakeFrame(p, frames[i], 28, y + 22, 500, 78);
        optFolderCopy[size_t(i)] = Make<QRadioButton>(f3dFolderOpt[size_t(i)], copies[i], 8, 2, 480, 22, copyText[i]);
        optFolderMove[size_t(i)] = Make<QRadioButton>(f3dFolderOpt[size_t(i)], moves[i], 8, 24, 480, 22, moveText[i]);
        txtFolderDest[size_t(i)] = Make<QLineEdit>(f3dFolderOpt[size_t(i)], dests[i], 8, 50, 484, 22);
        txtFolderDest[size_t(i)]->setReadOnly(true);
    }
    lblDataInfo = Make<QLabel>(p, "lblDataInfo", 8, 330, 380, 60);
    lblDataInfo->setWordWrap(true);
    lblStatusFile = Make<QLabel>(p, "lblStatusFile", 8, 396, 380, 20, QStringLiteral("Dateiname§cv0020§"));
    lblStatusData = Make<QLabel>(p, "lblStatusData", 8, 418, 380, 20, QStringLiteral("Status§cv0021§"));
    cmdConvertData =
        Make<QPushButton>(p, "cmdConvertData", 396, 330, 140, 26, QStringLiteral("&Übertragung beginnen§cv0011§"));
    cmdCancelConvertData =
        Make<QPushButton>(p, "cmdCancelConvertData", 396, 360, 140, 26, QStringLiteral("&Abbrechen§cv000A§"));
    cmdCancelConvertData->setEnabled(false);
}

void frmConvert::Form_Load() {
    LocForm(this);
    lblDataInfo->setText(LocText(QStringLiteral(
        "Hinweis: Diese Daten werden als persönliche Einstellungen und Dateien gespeichert, die nur wirksam bzw. "
        "zugänglich werden, wenn Sie sich beim Start des Programms mit Ihrem Kürzel identifizieren.§cv1016§")));
    if (MainWindow()) PlaceCenterFull(this);
    ApplyColors(this);
    loading_ = true;
    tabConvert->setCurrentIndex(0);
    PlaceTabBack(lblShpConvert[0], tabConvert);
    QString list = QStringLiteral(
        "Immer in Beispielsätze#Immer in Zusatzinformationen#Teils in Sätze, teils in "
        "Zusatzinfos§cv1017§");
    FillComboList(cboLearnHelp, list, 2);
    tabConvert->hide();
    try {
        drvMain->SetDrive(QDir::homePath());
        dirMain->SetPath(QDir::homePath());
    } catch (const RunTimeError&) {
        // No home folder: the lists start at the root.
    }
    loading_ = false;
}

void frmConvert::Form_Activate() {
    if (MainWindow()) {
        // A window shown for the first time in the work area may not have its width
        // yet (as in the evaluation window): its frame gets it before it is centred.
        QWidget* placed = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
        if (placed->width() < kFormWidth / 2) placed->resize(kFormWidth, std::max(placed->height(), kFormHeight));
        PlaceCenterFull(this);
    }
    LoadConvertOpt();
    chkUser->setText(FormatMsg(LocText(QStringLiteral("Anwenderdaten für ~1§cv1013§")), {session_.User.ShortName}));
    txtFolderDest[0]->setText(LocText(QStringLiteral("Zielpfad:§cv1014§")) + QLatin1Char(' ') +
                              session_.User.MediaPath);
    txtFolderDest[1]->setText(LocText(QStringLiteral("Zielpfad:§cv1015§")) + QLatin1Char(' ') +
                              session_.User.TextsPath);
    LoadProgramTable(LoadConvert, &ProgramTables::Convert);
    Form_Resize();
}

void frmConvert::LoadConvertOpt() {
    const QString old = session_.Opts.Str(Opt_OldFolder);
    loading_ = true;
    try {
        if (!old.isEmpty() && !old.startsWith(QLatin1Char('0'))) {
            drvMain->SetDrive(ToFsPath(old));
            dirMain->SetPath(ToFsPath(old));
        }
    } catch (const RunTimeError&) {
        // A folder that is gone is simply not offered again.
    }
    loading_ = false;
    dirMain_Change();
    try {
        const QString voc = session_.Opts.Str(Opt_VocFolder);
        if (!voc.isEmpty() && !oldFolder_.isEmpty()) dirVoc->SetPath(ToFsPath(voc));
    } catch (const RunTimeError&) {
        // As above.
    }
    SetOptionButton(optPrivate[1], session_.Opts.Bool(Opt_Private));
    SetOptionButton(optPrivate[0], !session_.Opts.Bool(Opt_Private));
    SetCheckBox(chkResults, session_.Opts.Bool(Opt_Results));
    SetCheckBox(chkShowOptions, session_.Opts.Bool(Opt_ShowOptions));
    for (int i = 0; i < 3; ++i) SetCheckBox(chkSepAt[size_t(i)], session_.Opts.Bool(Opt_SepAt + i));
    SetCheckBox(chkNoSepInBrack, session_.Opts.Bool(Opt_NoSepInBrack));
    SetComboIndex(cboLearnHelp, std::clamp<int>(session_.Opts.Int(Opt_LearnHelp), 0, 2));
    SetCheckBox(chkUser, session_.Opts.Bool(Opt_User));
    SetCheckBox(chkLearnGiven, session_.Opts.Bool(Opt_LearnGiven));
    SetCheckBox(chkLearnOwn, session_.Opts.Bool(Opt_LearnOwn));
    SetCheckBox(chkPrinter, session_.Opts.Bool(Opt_Printer));
    for (int i = 0; i < 2; ++i) {
        SetCheckBox(chkFolderConvert[size_t(i)], session_.Opts.Bool(Opt_FolderConvert + i));
        SetOptionButton(optFolderMove[size_t(i)], session_.Opts.Bool(Opt_FolderMove + i));
        SetOptionButton(optFolderCopy[size_t(i)], !session_.Opts.Bool(Opt_FolderMove + i));
        optFolderMove[size_t(i)]->setEnabled(chkFolderConvert[size_t(i)]->isChecked());
        optFolderCopy[size_t(i)]->setEnabled(chkFolderConvert[size_t(i)]->isChecked());
    }
    if (session_.V1UserTakenOver) SetCheckBox(chkUser, false);
    ShowOptions2();
}

void frmConvert::SaveConvertOpt() {
    session_.Opts.SetStr(Opt_OldFolder, oldFolder_.isEmpty() ? session_.Opts.Str(Opt_OldFolder) : dirMain->Path());
    if (!sourceFolder_.isEmpty()) session_.Opts.SetStr(Opt_VocFolder, dirVoc->Path());
    session_.Opts.SetBool(Opt_Private, optPrivate[1]->isChecked());
    session_.Opts.SetBool(Opt_Results, chkResults->isChecked());
    session_.Opts.SetBool(Opt_ShowOptions, chkShowOptions->isChecked());
    for (int i = 0; i < 3; ++i) session_.Opts.SetBool(Opt_SepAt + i, chkSepAt[size_t(i)]->isChecked());
    session_.Opts.SetBool(Opt_NoSepInBrack, chkNoSepInBrack->isChecked());
    session_.Opts.SetInt(Opt_LearnHelp, int16_t(std::max(0, cboLearnHelp->currentIndex())));
    session_.Opts.SetBool(Opt_User, chkUser->isChecked());
    session_.Opts.SetBool(Opt_LearnGiven, chkLearnGiven->isChecked());
    session_.Opts.SetBool(Opt_LearnOwn, chkLearnOwn->isChecked());
    session_.Opts.SetBool(Opt_Printer, chkPrinter->isChecked());
    for (int i = 0; i < 2; ++i) {
        session_.Opts.SetBool(Opt_FolderConvert + i, chkFolderConvert[size_t(i)]->isChecked());
        session_.Opts.SetBool(Opt_FolderMove + i, optFolderMove[size_t(i)]->isChecked());
    }
}

V1TextOptions frmConvert::TextOptions() const {
    V1TextOptions o;
    for (int i = 0; i < 3; ++i) o.SepAt[size_t(i)] = chkSepAt[size_t(i)]->isChecked();
    o.NoSepInBrack = chkNoSepInBrack->isChecked();
    o.LearnHelp = std::clamp(cboLearnHelp->currentIndex(), 0, 2);
    return o;
}

void frmConvert::dirMain_Change() {
    if (loading_) return;
    const QString folder = WithSeparator(dirMain->Path());
    oldFolder_ = folder;
    dataFolder_.clear();
    try {
        if (FileExists(folder + QStringLiteral("Data/Strings.dat"))) {
            dataFolder_ = folder + QStringLiteral("Data/");
            tabConvert->show();
            tabConvert->setTabVisible(1, true);
            // A tab shown only now gets its pages' size now: the buttons and the
            // status row are placed again from it.
            Form_Resize();
            const QString voc = folder + QStringLiteral("Vokabeln");
            dirVoc->SetPath(!VocFilesIn(voc).isEmpty() ? voc : dirMain->Path());
        } else if (!VocFilesIn(folder).isEmpty()) {
            tabConvert->show();
            tabConvert->setTabVisible(1, false);
            tabConvert->setCurrentIndex(0);
            Form_Resize();
            dirVoc->SetPath(dirMain->Path());
        } else {
            tabConvert->hide();
            oldFolder_.clear();
        }
    } catch (const RunTimeError&) {
        // A folder that cannot be read offers nothing.
        tabConvert->hide();
        oldFolder_.clear();
        dataFolder_.clear();
    }
    dirVoc_Change();
}

void frmConvert::dirVoc_Change() {
    if (loading_) return;
    const QString folder = WithSeparator(dirVoc->Path());
    lstVoc->clear();
    const QStringList files = oldFolder_.isEmpty() ? QStringList() : VocFilesIn(folder);
    lstVoc->addItems(files);
    for (int i = 0; i < lstVoc->count(); ++i) lstVoc->item(i)->setSelected(true);
    sourceFolder_ = files.isEmpty() ? QString() : folder;
    const bool any = !files.isEmpty();
    for (QWidget* w : {static_cast<QWidget*>(lblVoc), static_cast<QWidget*>(lstVoc), static_cast<QWidget*>(f3dOptions),
                       static_cast<QWidget*>(cmdConvertVoc)})
        w->setVisible(any);
    ShowOptions2();
}

void frmConvert::ShowOptions2() {
    f3dOptions2->setVisible(f3dOptions->isVisibleTo(this) && chkShowOptions->isChecked());
}

void frmConvert::SetBusy(bool busy) {
    busy_ = busy;
    cmdConvertVoc->setEnabled(!busy);
    cmdConvertData->setEnabled(!busy);
    cmdCancelConvertVoc->setEnabled(busy);
    cmdCancelConvertData->setEnabled(busy);
    drvMain->setEnabled(!busy);
    dirMain->setEnabled(!busy);
    dirVoc->setEnabled(!busy);
    if (!busy) {
        cmdCancelConvertVoc->setText(LocText(QStringLiteral("&Abbrechen§cv0009§")));
        cmdCancelConvertData->setText(LocText(QStringLiteral("&Abbrechen§cv000A§")));
    }
}

void frmConvert::cmdConvertVoc_Click() {
    if (busy_) return;
    if (lstVoc->count() == 0) {
        MsgBox(
            LocText(QStringLiteral("In dem von Ihnen eingestellten Verzeichnis konnten keine Vokabeldateien "
                                   "gefunden werden!§cv100A§")));
        return;
    }
    QStringList chosen;
    for (int i = 0; i < lstVoc->count(); ++i)
        if (lstVoc->item(i)->isSelected()) chosen << lstVoc->item(i)->text();
    if (chosen.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Bitte markieren Sie die Vokabeldateien, die Sie übertragen möchten!§cv100B§")) +
               QStringLiteral("\n\n") +
               LocText(QStringLiteral("Um den Import von Vokabeldateien zu beenden, klicken Sie in der Symbolleiste "
                                      "auf 'OK'!§cv100C§")));
        return;
    }
    // A cancel of an earlier series does not stop this one.
    cancel_ = false;
    SetBusy(true);
    int32_t done = 0;
    const bool privateFiles = optPrivate[1]->isChecked();
    for (int i = 0; i < chosen.size() && !cancel_; ++i) {
        V1ConvertRequest r;
        r.SourceFolder = sourceFolder_;
        r.FileName = chosen[i];
        r.Private = privateFiles;
        r.TargetRoot = privateFiles ? session_.User.VocPath : Program().Paths.Voc;
        r.TargetName = chosen[i].left(chosen[i].size() - 4);
        r.Results = chkResults->isChecked();
        r.Text = TextOptions();
        lblStatusVoc->setText(QStringLiteral("%1 (%2/%3)").arg(chosen[i]).arg(i + 1).arg(chosen.size()));
        const V1ConvertOutcome outcome =
            ConvertVoc(file_, session_, selection_, mainState_, styles_, r, [this](int percent) {
                float p = float(percent);
                DrawPercentBar(picStatus, p, true);
                DoEvents();
            });
        if (outcome == V1ConvertOutcome::Converted) ++done;
        if (outcome == V1ConvertOutcome::Cancelled) cancel_ = true;
    }
    SetBusy(false);
    lblStatusVoc->setText(LocText(QStringLiteral("Status§cv0022§")));
    if (done > 0) {
        session_.User.V1Imported = true;
        session_.User.V1FileCount += done;
    }
    const QString told = done == 1 ? LocText(QStringLiteral("1 Vokabeldatei wurde erfolgreich übertragen.§cv100F§"))
                                   : FormatMsg(LocText(QStringLiteral("~1 Vokabeldateien wurden erfolgreich "
                                                                      "übertragen.§cv1010§")),
                                               {done});
    MsgBox(told + QStringLiteral("\n\n") +
           LocText(QStringLiteral("Wenn Sie keine weiteren Vokabeldateien übertragen möchten, klicken Sie bitte in der "
                                  "Symbolleiste auf 'OK'.§cv1011§")));
}

void frmConvert::cmdCancelConvertVoc_Click() {
    cancel_ = true;
    cmdCancelConvertVoc->setText(LocText(QStringLiteral("wird abgebrochen...§cv1001§")));
}

void frmConvert::cmdCancelConvertData_Click() {
    dataCancel_ = true;
    cmdCancelConvertData->setText(LocText(QStringLiteral("wird abgebrochen...§cv1001§")));
}

void frmConvert::CopyFolder(int index, const QString& from, const QString& to) {
    if (!QFileInfo::exists(ToFsPath(from))) return;
    CreateFolderPath(to, false);
    FolderCopy(from, to, true, !optFolderMove[size_t(index)]->isChecked(), kCopyAsk, lblStatusFile);
}

void frmConvert::cmdConvertData_Click() {
    if (busy_ || dataFolder_.isEmpty()) return;
    dataCancel_ = false;
    SetBusy(true);
    auto step = [this](const QString& text) {
        lblStatusData->setText(LocText(text));
        DoEvents();
        return !dataCancel_;
    };
    if (chkUser->isChecked() && step(QStringLiteral("Anwenderdaten§cv1004§"))) {
        if (ConvertUser(session_, dataFolder_)) {
            session_.User.V1Imported = true;
            SetCheckBox(chkUser, false);
        }
    }
    if ((chkLearnGiven->isChecked() || chkLearnOwn->isChecked()) && step(QStringLiteral("Lernsysteme§cv1005§")))
        ConvertLearn(session_.Systems, dataFolder_ + kLearnFile, chkLearnGiven->isChecked(), chkLearnOwn->isChecked());
    if (chkPrinter->isChecked() && step(QStringLiteral("Druckereinstellungen§cv1006§")))
        ConvertPrinter(dataFolder_ + kPrinterFile, session_.Printer);
    if (chkFolderConvert[0]->isChecked() && step(QStringLiteral("Media-Dateien§cv1007§")))
        CopyFolder(0, oldFolder_ + QStringLiteral("MultiMed/"), session_.User.MediaPath);
    if (chkFolderConvert[1]->isChecked() && step(QStringLiteral("Textdateien§cv1008§")))
        CopyFolder(1, oldFolder_ + QStringLiteral("Texte/"), session_.User.TextsPath);
    lblStatusFile->setText(LocText(QStringLiteral("Dateiname§cv0020§")));
    lblStatusData->setText(LocText(QStringLiteral("Übertragung der Daten beendet.§cv1009§")));
    SetBusy(false);
}

void frmConvert::cmdCancel_Click() {
    if (busy_) {
        // A conversion is running: the close waits for its end.
        cmdCancelConvertVoc_Click();
        cmdCancelConvertData_Click();
        return;
    }
    LoadSys(session_.Systems, true, 0);
    LoadSys(session_.Systems, true, 1);
    LoadOptTrain(session_.Opts, session_.Systems.Change, true);
    LoadStylesDat(false, styles_);
    LoadPrinter(session_.Printer, true);
    SaveConvertOpt();
    if (session_.User.V1Imported && !session_.User.ShortName.isEmpty()) SaveUser(session_.User, &session_);
    if (MainWindow()) MainHideTracked(this);
    else HideFormTracked(this);
    DoEvents();
    if (fromMenu_) MainShowMenu(0, 2);
    else MainSetMenuStep(true, 1);
}

void frmConvert::Form_Resize() {
    const int w = width(), h = height();
    dirMain->resize(kLeftWidth, std::max(h - dirMain->y() - 8, 16));
    tabConvert->resize(std::max(w - tabConvert->x() - 8, 300), std::max(h - tabConvert->y() - 8, kTabMinHeight));
    QWidget* page = tabConvert->widget(0);
    const int pageH = page ? page->height() : kTabMinHeight - 30;
    const int buttonsTop = std::max(pageH - 64, 330);
    cmdConvertVoc->move(cmdConvertVoc->x(), buttonsTop);
    cmdCancelConvertVoc->move(cmdCancelConvertVoc->x(), buttonsTop + 30);
    cmdConvertData->move(cmdConvertData->x(), buttonsTop);
    cmdCancelConvertData->move(cmdCancelConvertData->x(), buttonsTop + 30);
    picStatus->move(picStatus->x(), buttonsTop + 30 + 8);
    lblStatusVoc->move(lblStatusVoc->x(), picStatus->y() - lblStatusVoc->height() - 4);
    lblStatusData->move(lblStatusData->x(), buttonsTop + 30 + 4);
    lblStatusFile->move(lblStatusFile->x(), lblStatusData->y() - lblStatusFile->height() - 4);
    const int i = tabConvert->currentIndex();
    if (i >= 0 && i < 2) PlaceTabBack(lblShpConvert[size_t(i)], tabConvert);
}

void frmConvert::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmConvert::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

// Typed keys go to the command bar first, which may carry out its command.
void frmConvert::keyPressEvent(QKeyEvent* event) {
    if (MainWindow()) {
        int key = event->key() == Qt::Key_Escape ? 27 : event->text().isEmpty() ? 0 : event->text().at(0).unicode();
        if (key != 0) {
            MainGenKey(key, false);
            if (key == 0) return;
        }
    }
    QWidget::keyPressEvent(event);
}

// The close box acts as the OK command.
void frmConvert::closeEvent(QCloseEvent* event) {
    event->ignore();
    cmdCancel_Click();
}
