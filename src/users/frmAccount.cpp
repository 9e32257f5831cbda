#include "users/frmAccount.h"

#include "core/files/FolderCopy.h"
#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfo.h"
#include "core/window/WindowPlacement.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "users/AccountTransfer.h"
#include "users/UserFile.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

QString DateText(double day) {
    if (day <= 0) return QString();  // never
    try {
        return DateToText(day);
    } catch (const RunTimeError&) {
        return QString();
    }
}

}  // namespace

frmAccount& frmAccount::Default() {
    return DefaultWindow<frmAccount>();
}

bool frmAccount::Exists() { return WindowExists<frmAccount>(); }

frmAccount::~frmAccount() {
    ForgetWindow(this);
}

frmAccount::frmAccount(Session& session, const OpenVocFile& file, StyleTable& styles, QWidget* parent)
    : OkCancelDialog(parent,
                     Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session), settingsOf_{session, file, styles} {
    setObjectName("frmAccount");
    setWindowTitle(QStringLiteral("Benutzerkonto exportieren und importieren"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(10380 / 15, 6735 / 15);
    const int left[2] = {240, 5280};
    lblAccount[0] = MakeLabel(this, "lblAccount_0", QStringLiteral("Aktives Benutzerkonto"), true);
    lblAccount[1] = MakeLabel(this, "lblAccount_1", QStringLiteral("Kopie"), true);
    PlaceTwips(lblAccount[0], 240, 240, 3255, 255);
    PlaceTwips(lblAccount[1], 6840, 240, 2000, 255);
    cmdExport = new QPushButton(QStringLiteral("&Exportieren -->"), this);
    cmdExport->setObjectName("cmdExport");
    cmdExport->setToolTip(
        QStringLiteral("Kopiert die ausgewählten Daten vom lokalen Benutzerkonto in das externe Benutzerkonto"));
    PlaceTwips(cmdExport, 3600, 240, 1455, 495);
    cmdImport = new QPushButton(QStringLiteral("<-- &Importieren"), this);
    cmdImport->setObjectName("cmdImport");
    cmdImport->setToolTip(
        QStringLiteral("Kopiert die ausgewählten Daten vom externen Benutzerkonto in das lokale Benutzerkonto"));
    PlaceTwips(cmdImport, 5280, 240, 1455, 495);
    auto* lblPath = MakeLabel(this, "lblPath", QStringLiteral("Verzeichnis:"));
    PlaceTwips(lblPath, 240, 840, 1300, 285);
    cmdChooseRemote = new QPushButton(QStringLiteral("Durchsuchen"), this);
    cmdChooseRemote->setObjectName("cmdChooseRemote");
    cmdChooseRemote->setToolTip(QStringLiteral("Stellt den Ordner eines externen Benutzerkontos ein"));
    PlaceTwips(cmdChooseRemote, 8880, 840, 1215, 285);
    for (int a = 0; a < 2; ++a) {
        lblName[size_t(a)] = MakeLabel(this, QStringLiteral("lblName_%1").arg(a), QString(), true);
        PlaceTwips(lblName[size_t(a)], a ? 6840 : 240, 480, 3255, 300);
        txtPath[size_t(a)] = new QLineEdit(this);
        txtPath[size_t(a)]->setObjectName(QStringLiteral("txtPath_%1").arg(a));
        txtPath[size_t(a)]->setReadOnly(true);
        PlaceTwips(txtPath[size_t(a)], a ? 5280 : 1560, 840, a ? 3495 : 3495, 285);
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QStringLiteral("f3dAccount_%1").arg(a));
        f3dAccount[size_t(a)] = frame;
        PlaceTwips(frame, left[a], 1200, 4815, 4815);
        PlaceTwips(MakeLabel(frame, QStringLiteral("lblFirstLoginCapt_%1").arg(a), QStringLiteral("Erste Sitzung:")),
                   240, 360, 1395, 255);
        lblFirstLogin[size_t(a)] = MakeLabel(frame, QStringLiteral("lblFirstLogin_%1").arg(a), QString());
        PlaceTwips(lblFirstLogin[size_t(a)], 1680, 360, 3000, 255);
        PlaceTwips(MakeLabel(frame, QStringLiteral("lblLastLogoutCapt_%1").arg(a), QStringLiteral("Letzte Sitzung:")),
                   240, 720, 1395, 255);
        lblLastLogout[size_t(a)] = MakeLabel(frame, QStringLiteral("lblLastLogout_%1").arg(a), QString());
        PlaceTwips(lblLastLogout[size_t(a)], 1680, 720, 3000, 255);
        for (int g = 1; g <= kAccountGroupCount; ++g) {
            const int i = g + 8 * a;
            chkGroup[size_t(i)] = new QCheckBox(AccountGroups()[size_t(g)].caption, frame);
            chkGroup[size_t(i)]->setObjectName(QStringLiteral("chkGroup_%1").arg(i));
            PlaceTwips(chkGroup[size_t(i)], 240, 1320 + 360 * (g - 1), 3600, 300);
            lblSize[size_t(i)] = MakeLabel(frame, QStringLiteral("lblSize_%1").arg(i), QString());
            lblSize[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            PlaceTwips(lblSize[size_t(i)], 3840, 1320 + 360 * (g - 1), 735, 300);
            // A caption ("Menü-Einstellungen und Lernsysteme") shows whole in the font
            // in use: the right-aligned size beside it gives up the room it needs.
            const QRect box = chkGroup[size_t(i)]->geometry(), size = lblSize[size_t(i)]->geometry();
            const int need = chkGroup[size_t(i)]->sizeHint().width();
            if (need > box.width()) {
                chkGroup[size_t(i)]->resize(need, box.height());
                const int left = std::max(size.left(), box.left() + need);
                const int right = std::max(size.right() + 1, frame->width() - 8);
                lblSize[size_t(i)]->setGeometry(left, size.top(), std::max(0, right - left), size.height());
            }
            connect(chkGroup[size_t(i)], &QCheckBox::toggled, this, [this] {
                if (isLoading_) return;
                ShowSelectedSizes();
                SaveGroupChecks();
            });
        }
        PlaceTwips(MakeLabel(frame, QStringLiteral("lblGroupSum_%1").arg(a), QStringLiteral("Gesamt:")), 240, 4320,
                   1800, 255);
        lblTotalSize[size_t(a)] = MakeLabel(frame, QStringLiteral("lblTotalSize_%1").arg(a), QString());
        PlaceTwips(lblTotalSize[size_t(a)], 2160, 4320, 2500, 255);
    }
    chkOverwrite = new QCheckBox(QStringLiteral("Dateien ohne Nachfrage überschreiben"), this);
    chkOverwrite->setObjectName("chkOverwrite");
    PlaceTwips(chkOverwrite, 240, 6240, 4200, 300);
    lblStatus = MakeLabel(this, "lblStatus", QString());
    PlaceTwips(lblStatus, 4560, 6240, 4215, 300);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    PlaceTwips(cmdOK, 9000, 6120, 1095, 375);
    imgHint = new QLabel(this);
    imgHint->setObjectName("imgHint");
    WatchHintImage();
    connect(cmdOK, &QPushButton::clicked, this, &frmAccount::cmdOK_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmAccount::cmdExport_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmAccount::cmdImport_Click);
    connect(cmdChooseRemote, &QPushButton::clicked, this, &frmAccount::cmdChooseRemote_Click);
}

void frmAccount::Form_Load() {
    isLoading_ = false;
    PlaceHintImg(this, imgHint);
    LocForm(this);
    CenterOnMain(this);
    ApplyColors(this);
}

void frmAccount::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    Form_Activate();
}

void frmAccount::Form_Activate() {
    CenterOnMain(this);
    lblStatus->clear();
    SetCheckBox(chkOverwrite, false);
    LoadGroupChecks();
    if (!gSkipActivate) SetDlgHelpTopic(this);
    ShowAccount(0);
    ShowAccount(1);
    SetMouseNormal();
}

QString frmAccount::AccountFolder(int account) const {
    QString folder =
        account == 0
            ? (session_.User.ShortName.isEmpty() ? QString() : Program().Paths.UserRoot + session_.User.ShortName)
            : session_.Opts.Str(Opt_AccountRemote);
    AddBackslash(folder);
    return folder;
}

void frmAccount::ShowAccount(int account) {
    const size_t a = size_t(account);
    const QString folder = AccountFolder(account);
    txtPath[a]->setText(folder);
    txtPath[a]->setCursorPosition(int(folder.size()));
    LoadGroupChecks();
    AccountHead head;
    if (!ReadAccountHead(folder, head)) {
        lblName[a]->hide();
        f3dAccount[a]->hide();
        return;
    }
    lblName[a]->show();
    f3dAccount[a]->show();
    lblName[a]->setText(AccountNameLine(head));
    lblFirstLogin[a]->setText(DateText(head.createdAt));
    lblLastLogout[a]->setText(DateText(head.lastUseAt));
    for (int g = 1; g <= kAccountGroupCount; ++g) {
        groupSize_[a][size_t(g)] = 0;
        lblSize[size_t(g + 8 * account)]->clear();
    }
    lblTotalSize[a]->clear();
    totalSize_[a] = 0;
    for (int g = 1; g <= kAccountGroupCount; ++g)
        for (const QString& sub : AccountGroups()[size_t(g)].folders) {
            const QFileInfo info(ToFsPath(folder + sub));
            if (!info.isDir() || info.isSymLink()) continue;
            FolderSize(folder + sub, groupSize_[a][size_t(g)], lblSize[size_t(g + 8 * account)], totalSize_[a],
                       lblTotalSize[a]);
        }
    ShowSelectedSizes();
}

void frmAccount::ShowSelectedSizes() {
    for (size_t a = 0; a < 2; ++a) {
        int64_t selected = 0;
        for (int g = 1; g <= kAccountGroupCount; ++g) {
            lblSize[size_t(g) + 8 * a]->setText(SizeDisplay(groupSize_[a][size_t(g)]) + QStringLiteral(" KB"));
            if (IsChecked(chkGroup[size_t(g) + 8 * a])) selected += groupSize_[a][size_t(g)];
        }
        lblTotalSize[a]->setText(
            FormatMsg(LocText(QStringLiteral("~1  von  ~2 KB")), {SizeDisplay(selected), SizeDisplay(totalSize_[a])}));
        lblTotalSize[a]->repaint();
    }
}

void frmAccount::LoadGroupChecks() {
    isLoading_ = true;
    const QString exportFlags = session_.Opts.Str(Opt_AccountExportFlags);
    const QString importFlags = session_.Opts.Str(Opt_AccountImportFlags);
    for (int g = 1; g <= kAccountGroupCount; ++g) {
        SetCheckBox(chkGroup[size_t(g)], exportFlags.mid(g - 1, 1) == QLatin1String("1"));
        SetCheckBox(chkGroup[size_t(g + 8)], importFlags.mid(g - 1, 1) == QLatin1String("1"));
    }
    isLoading_ = false;
}

void frmAccount::SaveGroupChecks() {
    QString exportFlags, importFlags;
    for (int g = 1; g <= kAccountGroupCount; ++g) {
        exportFlags += IsChecked(chkGroup[size_t(g)]) ? '1' : '0';
        importFlags += IsChecked(chkGroup[size_t(g + 8)]) ? '1' : '0';
    }
    session_.Opts.SetStr(Opt_AccountExportFlags, exportFlags);
    session_.Opts.SetStr(Opt_AccountImportFlags, importFlags);
}

void frmAccount::EnableCommands(bool on) {
    for (QPushButton* b : {cmdExport, cmdImport, cmdChooseRemote, cmdOK}) b->setEnabled(on);
}

void frmAccount::cmdOK_Click() { HideFormTracked(this); }

void frmAccount::cmdChooseRemote_Click() {
    FileDialogArgs args;
    args.title = LocText(QStringLiteral("Externes Benutzerkonto"));
    args.fileName = QStringLiteral("Benutzerkonto");
    args.filter = QStringLiteral("Alle Dateien (*.*)|*.*");
    args.fileMustExist = false;
    const QString remote = session_.Opts.Str(Opt_AccountRemote);
    args.initDir = ToFsPath(remote.isEmpty() ? Program().Paths.UserRoot : remote);
    const QString chosen = ShowOpenDialog(args);
    if (chosen.isEmpty()) return;
    const QString folder = GetPathFolder(chosen);
    if (folder.isEmpty()) return;
    // The copy may not be the users folder or the user's own folder, lie in them or hold them.
    const QString refusal = CheckRemoteFolder(folder, AccountFolder(0), Program().Paths.UserRoot);
    if (!refusal.isEmpty()) {
        MsgBox(refusal, vbOKOnly | vbExclamation, LocText(QStringLiteral("Externes Benutzerkonto")));
        return;
    }
    session_.Opts.SetStr(Opt_AccountRemote, folder);
    ShowAccount(1);
}

void frmAccount::cmdExport_Click() {
    const QString remote = session_.Opts.Str(Opt_AccountRemote);
    if (remote.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Bitte klicken Sie auf 'Durchsuchen' und wählen oder erstellen Sie einen Ordner, "
                                      "in den Sie das Benutzerkonto exportieren möchten.")),
               vbOKOnly);
        return;
    }
    if (!CopyGroups(0, AccountFolder(0), AccountFolder(1)))
        lblStatus->setText(copied_ > 0 ? FormatMsg(LocText(QStringLiteral("Exportiert nach ~1")),
                                                   {session_.Opts.Str(Opt_AccountRemote)})
                                       : LocText(QStringLiteral("Nichts exportiert: jeder Ordner wurde ausgelassen.")));
    ShowAccount(1);
}

void frmAccount::cmdImport_Click() {
    if (f3dAccount[1]->isHidden()) {
        MsgBox(LocText(QStringLiteral("Bitte klicken Sie auf 'Durchsuchen' und stellen Sie den Ordner des externen "
                                      "Benutzerkontos ein, das Sie importieren möchten.")) +
                   " " +
                   LocText(QStringLiteral("(Dieser Ordner muss mindestens den Unterordner 'Data' sowie evtl. die "
                                          "Unterordner 'Training', 'Vokabeln' etc. enthalten)")),
               vbOKOnly);
        return;
    }
    if (!CopyGroups(1, AccountFolder(1), AccountFolder(0)))
        lblStatus->setText(copied_ > 0 ? FormatMsg(LocText(QStringLiteral("Importiert aus ~1")),
                                                   {session_.Opts.Str(Opt_AccountRemote)})
                                       : LocText(QStringLiteral("Nichts importiert: jeder Ordner wurde ausgelassen.")));
    ShowAccount(0);
}

bool frmAccount::CopyGroups(int direction, const QString& source, const QString& target) {
    // Checked again here: the remote folder may have come from the window options.
    const QString refusal = CheckRemoteFolder(AccountFolder(1), AccountFolder(0), Program().Paths.UserRoot);
    if (!refusal.isEmpty()) {
        MsgBox(refusal, vbOKOnly | vbExclamation, LocText(QStringLiteral("Benutzerkonto exportieren und importieren")));
        return true;
    }
    copied_ = 0;
    if (source.isEmpty() || target.isEmpty()) return true;
    SetMouseBusy();
    EnableCommands(false);
    std::array<bool, kAccountGroupCount + 1> ticked{};
    for (int g = 1; g <= kAccountGroupCount; ++g) ticked[size_t(g)] = IsChecked(chkGroup[size_t(g + 8 * direction)]);
    const bool cancelled = CopyAccountGroups(source, target, ticked, IsChecked(chkOverwrite), lblStatus,
                                             direction == 1 ? kLargestOwnFile : 0, &copied_);
    if (direction == 1) {
        // Whatever came in replaces the record in memory at once (with the score
        // check), so that no later save writes the old record over the imported file.
        // The folder chosen in this window stays chosen, whatever the imported
        // options say, so that a second import reads from it again.
        const QString shortName = session_.User.ShortName, remote = session_.Opts.Str(Opt_AccountRemote);
        LoadUser(session_.User, shortName, true, &settingsOf_);
        session_.Opts.SetStr(Opt_AccountRemote, remote);
    }
    EnableCommands(true);
    SetMouseNormal();
    lblStatus->clear();
    return cancelled;
}
