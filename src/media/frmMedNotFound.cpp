#include "media/frmMedNotFound.h"

#include "core/files/PathHelpers.h"
#include "core/settings/UserRec.h"
#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfo.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "media/MedFolders.h"
#include "platform/DriveList.h"
#include "platform/FolderList.h"
#include "platform/RunTimeError.h"
#include "vocdb/VocDb.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QColor ToQColor(int32_t colour) {
    const int32_t rgb = GetRgbColor(colour);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void SetBoxColours(QLineEdit* box, int32_t back, int32_t fore) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, ToQColor(MapSysColor(back, false)));
    p.setColor(QPalette::Text, ToQColor(MapSysColor(fore, false)));
    box->setPalette(p);
}

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    return l;
}
}  // namespace

frmMedNotFound& frmMedNotFound::Default() {
    return DefaultWindow<frmMedNotFound>(&frmMedNotFound::Form_Load);
}

bool frmMedNotFound::Exists() { return WindowExists<frmMedNotFound>(); }

frmMedNotFound::~frmMedNotFound() {
    ForgetWindow(this);
}

frmMedNotFound::frmMedNotFound(OpenVocFile& file, const UserRec& user, QWidget* parent)
    : OkCancelDialog(parent,
                     Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      file_(file), user_(user) {
    setObjectName("frmMedNotFound");
    setWindowTitle(QStringLiteral("Media-Datei nicht gefunden"));
    auto* top = new QVBoxLayout(this);

    auto* head = new QGridLayout;
    const QFont boxFont(QStringLiteral("DejaVu Sans"), 9);
    txtPath = new QLineEdit(this);
    txtFile = new QLineEdit(this);
    for (QLineEdit* b : {txtPath, txtFile}) {
        b->setReadOnly(true);
        b->setFrame(false);
        b->setFont(boxFont);
    }
    txtPath->setObjectName("txtPath");
    txtFile->setObjectName("txtFile");
    head->addWidget(Caption(QStringLiteral("Verzeichnis:"), this), 0, 0);
    head->addWidget(txtPath, 0, 1);
    head->addWidget(Caption(QStringLiteral("Media-Datei:"), this), 1, 0);
    head->addWidget(txtFile, 1, 1);
    imgHint = new QLabel(this);
    imgHint->setObjectName("imgHint");
    imgHint->setCursor(Qt::PointingHandCursor);
    WatchHintImage();
    head->addWidget(imgHint, 0, 2, 2, 1, Qt::AlignTop | Qt::AlignRight);
    top->addLayout(head);

    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setWordWrap(true);
    top->addWidget(lblMsg);

    auto* panel = new QFrame(this);
    panel->setObjectName("f3dPanel");
    panel->setAutoFillBackground(true);
    auto* grid = new QGridLayout(panel);
    drvMed = new DriveList(panel);
    drvMed->setObjectName("drvMed");
    dirMed = new FolderList(panel);
    dirMed->setObjectName("dirMed");
    grid->addWidget(Caption(QStringLiteral("*  Ob das richtige Laufwerk eingestellt ist:"), panel), 0, 0, 1, 2);
    grid->addWidget(drvMed, 0, 2, 1, 2);
    grid->addWidget(Caption(QStringLiteral("*  Ob der Media-Pfad richtig eingestellt ist:"), panel), 1, 0, 1, 2);
    grid->addWidget(dirMed, 1, 2, 5, 2);
    const QString kinds[] = {QStringLiteral("Audio:"), QStringLiteral("Bild:"), QStringLiteral("Video:"),
                             QStringLiteral("Text:")};
    for (int k = 0; k < 4; ++k) {
        txtMedFolder[k] = new QLineEdit(panel);
        txtMedFolder[k]->setObjectName(QStringLiteral("txtMedFolder_%1").arg(k));
        txtMedFolder[k]->installEventFilter(this);
        cmdMedFolder[k] = new QPushButton(QStringLiteral("="), panel);
        cmdMedFolder[k]->setObjectName(QStringLiteral("cmdMedFolder_%1").arg(k));
        QFont bold = cmdMedFolder[k]->font();
        bold.setBold(true);
        cmdMedFolder[k]->setFont(bold);
        cmdMedFolder[k]->setFixedWidth(28);
        grid->addWidget(Caption(kinds[k], panel), 2 + k, 0);
        grid->addWidget(txtMedFolder[k], 2 + k, 1);
        grid->addWidget(cmdMedFolder[k], 2 + k, 4);
        connect(cmdMedFolder[k], &QPushButton::clicked, this, [this, k] { cmdMedFolder_Click(k); });
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    top->addWidget(panel);

    lblFound = new QLabel(
        QStringLiteral("Datei gefunden! Bitte klicken Sie auf OK, um diesen Media-Pfad zu übernehmen."), this);
    lblFound->setObjectName("lblFound");
    lblFound->setAlignment(Qt::AlignCenter);
    lblFound->setAutoFillBackground(true);
    lblFound->setStyleSheet(QStringLiteral("QLabel { background: red; color: white; font-weight: bold; }"));
    lblFound->hide();
    top->addWidget(lblFound);

    auto* bottom = new QHBoxLayout;
    chkMedNotFoundDisabled = new QCheckBox(QStringLiteral("Dieses Menü in dieser Sitzung &nicht mehr anzeigen"), this);
    chkMedNotFoundDisabled->setObjectName("chkMedNotFoundDisabled");
    cmdCancel = new QPushButton(QStringLiteral("Ignorieren / &Abbrechen"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    bottom->addWidget(chkMedNotFoundDisabled, 1);
    bottom->addWidget(cmdCancel);
    bottom->addWidget(cmdOK);
    top->addLayout(bottom);

    connect(cmdOK, &QPushButton::clicked, this, &frmMedNotFound::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMedNotFound::cmdCancel_Click);
    connect(drvMed, &DriveList::Change, this, &frmMedNotFound::drvMed_Change);
    connect(dirMed, &FolderList::Change, this, &frmMedNotFound::dirMed_Change);
    resize(8055 / 15, 5970 / 15);
}

void frmMedNotFound::Form_Load() {
    loading_ = true;
    LocForm(this);
    lblMsg->setText(LocText(QStringLiteral("Die Media-Datei konnte nicht gefunden werden.")) + " " +
                    LocText(QStringLiteral(
                        "Wenn es sich hierbei um einen Einzelfall handelt, klicken Sie bitte auf 'Ignorieren';")) +
                    " " +
                    LocText(QStringLiteral("wenn auch andere Media-Dateien nicht gefunden werden, prüfen Sie bitte:")));
    CenterOnMain(this);
    ApplyColors(this);
    PlaceHintImg(this, imgHint);
    for (int k = 0; k < 4; ++k) {
        if (k > 0) setTabOrder(cmdMedFolder[k - 1], txtMedFolder[k]);
        setTabOrder(txtMedFolder[k], cmdMedFolder[k]);
    }
    loading_ = false;
}

void frmMedNotFound::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmMedNotFound::Form_Activate() {
    if (gSkipActivate) return;
    CenterOnMain(this);
    found_.clear();
    chkMedNotFoundDisabled->setChecked(false);
    txtPath->setText(ResolveFileMedFolder(file_, user_.MediaPath, missing_.Folder, true));
    txtFile->setText(missing_.Name);
    lblFound->hide();
    for (int k = 0; k < 4; ++k) {
        const QString setting = file_.Opts().Str(Opt_MedFolder0 + k);
        txtMedFolder[k]->setText(setting);
        if (k != missing_.Kind) {
            SetBoxColours(txtMedFolder[k], kSysHighlight, kSysHighlightText);
            continue;
        }
        SetBoxColours(txtMedFolder[k], kSysWindow, kSysWindowText);
        SetFocusSafe(txtMedFolder[k]);
        try {
            SetDriveOfPath(drvMed, JoinPath(missing_.Folder, missing_.Name));
            SetDirPath(dirMed, ResolveFileMedFolder(file_, user_.MediaPath, setting, true));
        } catch (const RunTimeError&) {
            // A drive or folder that is not there leaves the lists as they are.
        }
    }
    SetDlgHelpTopic(this);
    SetMouseNormal();
}

void frmMedNotFound::SetFound(const QString& path) {
    found_ = path;
    lblFound->setVisible(!path.isEmpty());
}

void frmMedNotFound::drvMed_Change() {
    try {
        dirMed->SetPath(drvMed->Drive());
    } catch (const RunTimeError&) {
    }
}

void frmMedNotFound::dirMed_Change() {
    if (missing_.Kind < 0 || missing_.Kind > 3) return;
    QString folder = dirMed->Path();
    AddBackslash(folder);
    const QString file = MediaLinkPath(folder, missing_.Name);
    if (!file.isEmpty() && FileExists(file)) {
        SetFound(file);
        txtMedFolder[missing_.Kind]->setText(folder);
    } else {
        SetFound(QString());
    }
}

void frmMedNotFound::cmdMedFolder_Click(int kind) {
    QString folder = dirMed->Path();
    AddBackslash(folder);
    txtMedFolder[kind]->setText(folder);
}

void frmMedNotFound::txtMedFolder_Validate(int kind) {
    if (kind == missing_.Kind) {
        const QString file = MediaLinkPath(txtMedFolder[kind]->text().trimmed(), missing_.Name);
        if (!file.isEmpty() && FileExists(file)) {
            SetFound(file);
            return;
        }
    }
    SetFound(QString());
}

bool frmMedNotFound::eventFilter(QObject* watched, QEvent* event) {
    for (int k = 0; k < 4; ++k) {
        if (watched != txtMedFolder[k]) continue;
        if (event->type() == QEvent::FocusOut) txtMedFolder_Validate(k);
        if (event->type() == QEvent::FocusIn) SelectAllText(txtMedFolder[k]);
    }
    return OkCancelDialog::eventFilter(watched, event);
}

void frmMedNotFound::cmdOK_Click() {
    file_.MedNotFoundOff = chkMedNotFoundDisabled->isChecked();
    for (int k = 0; k < 4; ++k) {
        const QString cleaned = CleanFolderPath(txtMedFolder[k]->text(), true);
        if (cleaned.toLower() != file_.Opts().Str(Opt_MedFolder0 + k).toLower()) file_.MedFoldersChanged = true;
        file_.Opts().SetStr(Opt_MedFolder0 + k, cleaned);
    }
    HideFormTracked(this);
}

void frmMedNotFound::cmdCancel_Click() {
    file_.MedNotFoundOff = chkMedNotFoundDisabled->isChecked();
    HideFormTracked(this);
    found_.clear();
}

QString ShowMedNotFound(const MissingMedia& missing) {
    frmMedNotFound& w = frmMedNotFound::Default();
    w.Ask(missing);
    if (MainWindow()) MainShowWithCmdGen(&w, "frmMedNotFound");
    else ShowFormTracked(&w, 1);
    return w.Found();
}

void frmMedNotFound::Ask(const MissingMedia& missing) {
    missing_ = missing;
    found_.clear();
}
