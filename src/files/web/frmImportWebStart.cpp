// The download of the chosen files of the download list window: each chosen file
// is fetched into the Temp folder, checked against its entry, unpacked when packed,
// checked as a vocabulary file and stored in its language folder under the public
// or the private root. The list and the commands are locked meanwhile; Abbrechen
// stops after the file being fetched.
#include "files/web/WebConfig.h"
#include "core/settings/Session.h"
#include "files/web/WebInstall.h"
#include "files/web/WebTransfer.h"
#include "files/web/frmImportWeb.h"

#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DrawHelpers.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/WorkFileName.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {
void SayFailed(const WebFileEntry& e, const QString& why) {
    MsgBox(FormatMsg(LocText(QStringLiteral("Die Vokabeldatei ~1 wurde nicht gespeichert.§iw1041§")), {e.LocalName}) +
               QStringLiteral("\r\n\r\n") + why,
           vbOKOnly | vbExclamation);
}
}  // namespace

int frmImportWeb::InstallEntry(const WebFileEntry& e, const QString& root, const QUrl& base) {
    const QString target = WebTargetPath(root, e);
    if (target.isEmpty()) return 0;
    if (FileExists(target) &&
        MsgBox(FormatMsg(LocText(QStringLiteral(
                             "Die Vokabeldatei ~1 existiert bereits. Soll sie überschrieben werden?§iw1005§")),
                         {e.Folder + '/' + e.LocalName}),
               vbYesNo | vbQuestion | vbDefaultButton2,
               LocText(QStringLiteral("Vokabeldatei überschreiben?§iw1006§"))) != vbYes)
        return 0;
    lblStatus->setText(FormatMsg(LocText(QStringLiteral("~1 wird geladen:§iw1004§")), {e.FileName}));
    // The file lies beside the list on the server; its name is one plain name.
    QUrl relative;
    relative.setPath(e.FileName);
    const QString downloaded = WebFileTmpPath();
    const int32_t result = DownloadFile(base.resolved(relative), downloaded, e.SizeBytes);
    if (result == -1) return -1;
    QString why;
    if (result < 0) {
        SayFailed(e, LocText(QStringLiteral("Die Datei konnte nicht aus dem Internet geladen werden.§iw1042§")) +
                         QStringLiteral("\r\n") + net_->FailureText());
        return 0;
    }
    if (!CheckWebDownload(downloaded, e, why) ||
        !InstallWebFile(
            downloaded, e,
            TempWorkFileName(GetPathFolder(downloaded) + QStringLiteral("/"), QStringLiteral("WebFileUnpacked")),
            target, why)) {
        SayFailed(e, why);
        return 0;
    }
    return 1;
}

void frmImportWeb::cmdStart_Click() {
    if (installing_) return;  // a second start while files are fetched is refused
    int first = 0, last = 0;
    GetGridSelRows(first, last);
    if (first < 1 || shown_.empty() || last > int(shown_.size())) {
        MsgBox(LocText(QStringLiteral("Bitte markieren Sie eine oder mehrere Dateien in der Tabelle!§iw1003§")),
               vbOKOnly | vbInformation);
        return;
    }
    const bool isPrivate = IsOptionOn(optPrivate[1]);
    const QString root = isPrivate ? (user_.ShortName.isEmpty() ? QString() : user_.VocPath) : Program().Paths.Voc;
    const QUrl base = WebListAddress();
    if (root.isEmpty() || !base.isValid()) return;
    // The chosen entries are taken now: the grid may be refilled while files arrive.
    std::vector<WebFileEntry> chosen;
    for (int r = first; r <= last; ++r) chosen.push_back(list_.Files[size_t(shown_[size_t(r - 1)])]);

    installing_ = true;
    for (QWidget* w : std::initializer_list<QWidget*>{grdWeb, f3dWeb, f3dGroupAndNews}) w->setEnabled(false);
    lblStatusSum->show();
    picStatusSum->show();
    int stored = 0;
    for (size_t i = 0; i < chosen.size() && open_; ++i) {
        float percent = float(100.0 * double(i) / double(chosen.size()));
        DrawPercentBar(picStatusSum, percent, true);
        const int r = InstallEntry(chosen[i], root, base);
        if (r < 0) break;
        stored += r;
    }
    installing_ = false;
    if (!open_) return;
    for (QWidget* w : std::initializer_list<QWidget*>{grdWeb, f3dWeb, f3dGroupAndNews}) w->setEnabled(true);
    ShowTransferIdle();
    if (stored > 0) {
        // Back at the menu the file list shows the new files.
        folderListFlag_ = true;
        RefreshLoadedFlags(true);
        MsgBox(FormatMsg(LocText(QStringLiteral("Gespeicherte Vokabeldateien: ~1§iw1043§")), {stored}),
               vbOKOnly | vbInformation);
    }
    grdWeb_SelChange();
}
