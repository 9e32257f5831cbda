// The voice-recording list on the audio tab: one check box per language of the
// list, the search as the user types, and taking a found recording over.
#include "core/files/PathConfig.h"
#include "core/files/PathHelpers.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "media/medlink/frmMedia.h"
#include "platform/Dialogs.h"
#include "platform/DriveList.h"
#include "platform/FolderList.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
constexpr int32_t Opt_WavFindLangs = 85033;
}

void frmMedia::LoadWavList(const QString& path) {
    if (WavLst.Loaded()) return;
    const QString option = userOpts_.Str(Opt_WavFindLangs);
    WavLangFolders = QStringList(11, QString());
    const bool loaded = WavLst.Load(path);
    ++suppress_;
    const QStringList codes = loaded ? WavLst.Codes() : QStringList();
    while (WavLangFolders.size() < codes.size() + 1) WavLangFolders << QString();
    for (qsizetype k = 1; k <= codes.size(); ++k) {
        if (qsizetype(chkWavFindLang.size()) <= k) {
            auto* box = new QCheckBox(f3dWavFind);
            box->setObjectName(QStringLiteral("chkWavFindLang_%1").arg(k));
            box->setChecked(true);
            box->setFixedHeight(240 / kTwipsPerPixel);
            f3dWavFind->layout()->addWidget(box);
            connect(box, &QCheckBox::clicked, this, [this] {
                if (suppress_ == 0) FindInWavList();
            });
            chkWavFindLang.push_back(box);
        }
        QCheckBox* box = chkWavFindLang[size_t(k)];
        const QString code = codes[k - 1];
        box->setText(WavLangCaption(code));
        box->setProperty("Tag", code);
        box->show();
        const WavLangState st = ParseWavFindLang(option, code);
        if (!st.known) {
            WavLangFolders[k].clear();
        } else {
            box->setChecked(st.checked);
            WavLangFolders[k] = st.folder;
        }
    }
    for (size_t k = size_t(codes.size()) + 1; k < chkWavFindLang.size(); ++k) {
        chkWavFindLang[k]->hide();
        chkWavFindLang[k]->setText(QString());
        chkWavFindLang[k]->setProperty("Tag", QString());
        chkWavFindLang[k]->setChecked(false);
    }
    --suppress_;
    for (QWidget* w : {static_cast<QWidget*>(f3dWavFind), static_cast<QWidget*>(chkWavFindWrd),
                       static_cast<QWidget*>(chkWavFindPhr), static_cast<QWidget*>(cmdWavFindUse)})
        w->setVisible(loaded);
    lstWavFind->setEnabled(loaded);
    txtWavFind->setEnabled(loaded);
    lblWavFind->setVisible(loaded);
    txtWavFind->setVisible(loaded);
    if (!loaded) {
        lstWavFind->clear();
        lstWavFind->addItem(LocText(QStringLiteral("(Keine Vertonungsliste installiert)")));
        // The list box stays in view with its one row, so that the user sees why
        // the search is missing.
    }
}

void frmMedia::FindInWavList() {
    WavFoundFile.clear();
    WavFoundLang.clear();
    if (WavLst.Loaded()) {
        lstWavFind->clear();
        std::set<QString> langs;
        for (size_t k = 1; k < chkWavFindLang.size(); ++k)
            if (chkWavFindLang[k]->isVisible() || !chkWavFindLang[k]->property("Tag").toString().isEmpty())
                if (chkWavFindLang[k]->isChecked()) langs.insert(chkWavFindLang[k]->property("Tag").toString());
        const WavFindResult r =
            WavLst.Find(txtWavFind->text(), langs, chkWavFindWrd->isChecked(), chkWavFindPhr->isChecked());
        lstWavFind->addItems(r.rows);
        WavFoundFile = r.foundFile;
        WavFoundLang = r.foundLang;
    }
    lblWavFindCurFile->setText(WavFoundFile);
    cmdWavFindUse->setEnabled(!WavFoundFile.isEmpty());
}

void frmMedia::cmdWavFindUse_Click() {
    const QString f = WavFoundFile;
    if (f.isEmpty() || !IsSafeWavName(WavFoundLang)) return;
    int k = 0;
    for (size_t i = 1; i < chkWavFindLang.size(); ++i)
        if (chkWavFindLang[i]->property("Tag").toString() == WavFoundLang) {
            k = int(i);
            break;
        }
    QString folder;
    if (k > 0 && !WavLangFolders[k].isEmpty() && FileExists(JoinPath(WavLangFolders[k], f))) folder = WavLangFolders[k];
    if (folder.isEmpty()) {
        const QString media = ExpandInstPath(QStringLiteral("0:\\Media\\") + WavFoundLang);
        if (FileExists(JoinPath(media, f))) folder = media;
    }
    if (folder.isEmpty() && !WavLangFolders.isEmpty() && !WavLangFolders[0].isEmpty() &&
        FileExists(JoinPath(WavLangFolders[0], f)))
        folder = WavLangFolders[0];
    if (folder.isEmpty()) {
        MsgBox(
            FormatMsg(LocText(QStringLiteral("Die Datei ~1 konnte nicht gefunden werden.")) + " ", {f}) +
            FormatMsg(
                LocText(QStringLiteral("Bitte stellen Sie das Verzeichnis ein, in dem ~1 gefunden werden kann.")) + " ",
                {f}) +
            LocText(QStringLiteral("Klicken Sie anschließend erneut auf 'Übernehmen'.")));
        return;
    }
    if (k > 0) WavLangFolders[k] = folder;
    listsMovedByDialog_ = true;
    SetDriveOfPath(drvMed, folder);
    SetDirPath(dirMed, folder);
    cboPattern_Click();
    for (int i = 0; i < filMed->count(); ++i)
        if (filMed->item(i)->text() == f) filMed->setCurrentRow(i);
    listsMovedByDialog_ = false;
    if (filMed->currentItem() && filMed->currentItem()->text() == f) filMed_Click();
    SaveWavFindLangs();
}

void frmMedia::SaveWavFindLangs() {
    const QStringList codes = WavLst.Codes();
    if (codes.isEmpty()) return;
    QList<bool> checked;
    QStringList folders;
    for (qsizetype k = 1; k <= codes.size(); ++k) {
        checked << (size_t(k) < chkWavFindLang.size() && chkWavFindLang[size_t(k)]->isChecked());
        folders << (k < WavLangFolders.size() ? WavLangFolders[k] : QString());
    }
    userOpts_.SetStr(Opt_WavFindLangs, MakeWavFindLangs(codes, checked, folders));
}
