// The style editor's modes and its way in and out: the preparation for the open
// file, the shared and the personal mode, OK and Cancel, the reset, the defaults
// for new files, saved style sets and the shortcut box.
#include "render/styleedit/frmStyle.h"

#include "core/files/PathConfig.h"
#include "core/files/PathHelpers.h"
#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/TextHelpers.h"
#include "core/window/ControlHelpers.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/WindowPlacement.h"
#include "platform/Dialogs.h"
#include "render/presets/PresetLists.h"
#include "render/styleedit/StyleModes.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"
#include "vocdb/VocDb.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString kTitle = QStringLiteral("Schriftstile bearbeiten");
const QString kStyExt = QStringLiteral(".sty");
}  // namespace

frmStyle* OpenStyleEditor(StyleTable& table, const QString& caller) {
    auto* form = qobject_cast<frmStyle*>(FormByName(QStringLiteral("frmStyle")));
    if (form) form->Open(table, caller);
    return form;
}

void frmStyle::Prepare() {
    SetMouseBusy();
    setWindowTitle(FormatMsg(LocText(QStringLiteral("Schriftstile bearbeiten für ~1")), {file_.File.Name}));
    PrepareStyleWorkFiles(user_, file_, Table());
}

void frmStyle::Open(StyleTable& table, const QString& caller) {
    Edited = &table;
    Prepare();
    Changed = {false, false};
    Caller = caller;
    StartPersonal = caller != QLatin1String("DBEdit") && HasPrivateWorkCopy(user_);
    if (MainWindow()) MainShowWithCmdGen(this, QStringLiteral("frmStyle"));
    else show();
    Form_Activate();
    // Sized once its boxes are filled: the work area beside the panels differs with
    // the screen and the frame.
    if (MainWindow()) FitCenterInMdi(this);
    SetMouseNormal();
}

void frmStyle::Form_Activate() {
    if (!Edited) return;  // shown before an opener handed it a table
    {
        const bool old = Activating;
        Activating = true;
        if (StartPersonal) {
            EditMode = 1;
            optPrivate[1]->setChecked(true);
            if (HasPrivateWorkCopy(user_))
                LoadStyles(StyleWorkPath(user_, QStringLiteral("Styles-Private")), true, Table());
        } else {
            EditMode = 0;
            optPrivate[0]->setChecked(true);
        }
        Activating = old;
    }
    lstFonts->clear();
    {
        const bool old = FillingList;
        FillingList = true;
        FillStyleList(0);
        FillingList = old;
    }
    FillFontList();
    ShowStyleProps();
    FillPresetList(user_, session_.Opts, 0, lstSty, nullptr);
    SetModeControls();
}

void frmStyle::optPrivate_Click(int index) {
    if (Activating) return;
    if (Changed[size_t(EditMode)]) SaveModeTemp();
    const int row = lstStyle->currentRow();
    EditMode = index;
    LoadModeStyles(user_, Table(), index);
    FillStyleList(row);
    SetModeControls();
}

void frmStyle::SaveModeTemp() { ::SaveModeTemp(user_, Table(), EditMode, Changed); }

void frmStyle::ReturnToCaller() {
    HideFormTracked(this);
    if (Caller == QLatin1String("DBEdit")) {
        if (QWidget* editor = FormByName(QStringLiteral("frmDBEdit")))
            MainShowWithCmdGen(editor, QStringLiteral("frmDBEdit"));
    } else {
        MainShowMenu(1, 4);
    }
}

void frmStyle::cmdOK_Click() {
    if (!Edited) return;
    RunPendingCheck();
    StyleEditCommit(user_, file_, selection_, Table(), EditMode, Changed);
    ReturnToCaller();
}

void frmStyle::cmdCancel_Click() {
    if (!Edited) return;
    RunPendingCheck();
    if (Changed[0] || Changed[1]) {
        if (MsgBox(LocText(QStringLiteral("Möchten Sie die Funktion 'Schriftstile bearbeiten' wirklich abbrechen und "
                                          "damit alle eben vollzogenen Änderungen rückgängig machen?")),
                   vbYesNo | vbQuestion, LocText(kTitle)) != vbYes)
            return;
    }
    StyleEditRestore(user_, Table());
    ReturnToCaller();
}

void frmStyle::cmdLoadPrefs_Click() {
    const QString ask = LocText(QStringLiteral("Möchten Sie die Funktion wirklich ausführen?"));
    if (EditMode == 1) {
        const QString text = LocText(QStringLiteral("Diese Funktion setzt Ihre persönlichen Schriftstil-Einstellungen "
                                                    "auf die Grundeinstellungen für diese Vokabeldatei zurück.")) +
                             " " + ask;
        if (MsgBox(text, vbYesNoCancel | vbDefaultButton3, LocText(QStringLiteral("Warnung"))) != vbYes) return;
        MarkStylesChanged();
        LoadStyles(StyleWorkPath(user_, QStringLiteral("Styles-Public")), false, Table());
        FillingList = true;
        FillStyleList(lstStyle->currentRow());
        FillingList = false;
        return;
    }
    const QString text =
        FormatMsg(
            LocText(QStringLiteral(
                "Diese Funktion setzt alle Schriftstile der Vokabeldatei auf die Voreinstellungen des ~1 zurück.")),
            {GetPrgTitle(false, 1)}) +
        " " + LocText(QStringLiteral("Alle bisherigen Änderungen an den Schriftstilen gehen dabei verloren.")) + " " +
        ask;
    if (MsgBox(text, vbYesNoCancel | vbDefaultButton3, LocText(QStringLiteral("Warnung"))) != vbYes) return;
    MarkStylesChanged();
    LoadStylesDat(false, Table());
    FillingList = true;
    FillStyleList(0);
    FillingList = false;
}

void frmStyle::cmdPrefs_Click() {
    if (MsgBox(LocText(QStringLiteral(
                   "Möchten Sie die aktuelle Einstellung als Voreinstellung für neue Vokabeldateien verwenden?")),
               vbYesNoCancel | vbQuestion, LocText(kTitle)) != vbYes)
        return;
    SaveStylesDat(true, Table());
}

QString frmStyle::SetFolderOf(const QString& fileName) const {
    const QString own = PresetPersonalFolder(user_, 0);
    if (!own.isEmpty() && FileExists(own + fileName)) return own;
    return PresetSharedFolder(0);
}

void frmStyle::lstSty_Click() {
    QListWidgetItem* item = lstSty->currentItem();
    if (!item) return;
    txtStyFile->setText(item->text());
    const QString file = ForceSuffix(item->text(), kStyExt);
    txtFileDescription->setText(ReadStyleSetName(SetFolderOf(file) + file));
}

void frmStyle::cmdLoadSty_Click() {
    const QString name = StripSuffix(txtStyFile->text(), kStyExt);
    if (name.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Bitte geben Sie den Namen der Einstellungen ein, die Sie laden möchten!")));
        SetFocusSafe(txtStyFile);
        return;
    }
    // A typed name names a file of the set folders only.
    const QString clean = MakeFileNameText(name, 40);
    if (clean.isEmpty()) return;
    const QString file = clean + kStyExt;
    const QString path = SetFolderOf(file) + file;
    if (EditMode == 1) {
        LoadStyles(StyleWorkPath(user_, QStringLiteral("Styles-Public")), false, Table());
        LoadStyles(path, true, Table());
    } else {
        LoadStyles(path, false, Table());
    }
    MarkStylesChanged();
    txtFileDescription->setText(Table().Name);
    lstStyle->clear();
    FillingList = true;
    FillStyleList(0);
    FillingList = false;
}

void frmStyle::cmdSaveSty_Click() {
    const QString name = MakeFileNameText(StripSuffix(txtStyFile->text(), kStyExt), 40);
    if (name.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Bitte geben Sie einen Namen für die Einstellungen ein!")));
        return;
    }
    const QString path = PresetPersonalFolder(user_, 0) + name + kStyExt;
    if (FileExists(path) &&
        MsgBox(FormatMsg(LocText(QStringLiteral("Möchten Sie die Datei ~1 wirklich überschreiben?")), {name + kStyExt}),
               vbYesNo | vbDefaultButton2, LocText(QStringLiteral("Einstellungen speichern"))) != vbYes)
        return;
    Table().Name = txtFileDescription->text();
    SaveStyles(path, Table());
    AddPresetToList(session_.Opts, 0, name, lstSty);
}

void frmStyle::txtStyFile_Validate() { txtStyFile->setText(MakeFileNameText(txtStyFile->text(), 40)); }

void frmStyle::txtShortcut_KeyPress(QChar key) {
    if (SelStyle <= 1 || SelStyle >= Table().Add1 || !txtShortcut->isEnabled()) return;
    // A tag's parameter ends at ">" and is split at "-": neither may be a shortcut.
    if (key == QLatin1Char('0') || key == QLatin1Char('<') || key == QLatin1Char('>') || key == QLatin1Char('-'))
        return;
    const QString old = Table().Styles[size_t(SelStyle)].Shortcut;
    const QString wanted = QString(key).toLower();
    // The style's own shortcut does not count as taken.
    const QString saved = Table().Shortcuts;
    const qsizetype own = Table().Shortcuts.indexOf(txtShortcut->text());
    if (own >= 0 && !txtShortcut->text().isEmpty()) Table().Shortcuts[own] = QChar(0);
    const QString cand = GetFreeShortcut(Table(), wanted);
    Table().Shortcuts = saved;
    if (cand != wanted) {
        const QString text =
            FormatMsg(LocText(QStringLiteral("Das Kürzel '~1' wird bereits von einem anderen Schriftstil verwendet.")),
                      {wanted}) +
            " " +
            FormatMsg(
                LocText(QStringLiteral("Das nächste freie Kürzel wäre '~1'. Möchten Sie dieses Kürzel verwenden?")),
                {cand});
        if (MsgBox(text, vbYesNoCancel | vbQuestion, LocText(QStringLiteral("Menü-Kürzel ändern"))) != vbYes) return;
    }
    const QString newCut = cand;
    txtShortcut->selectAll();

    bool used = false;
    SetMouseBusy();
    try {
        if (file_.Db.IsOpen()) used = EntriesUseShortcutInOpenFile(file_, old);
    } catch (...) {
        // Entries that cannot be searched may use it: the learner is asked as if they did.
        used = true;
    }
    SetMouseNormal();
    if (!used) {
        MarkStylesChanged();
    } else {
        const QString text =
            FormatMsg(LocText(QStringLiteral(
                          "Der Schrifstil mit dem Kürzel '~1' wird bereits in den Vokabeleinträgen der Vokabeldatei "
                          "verwendet.")),
                      {old}) +
            " " +
            FormatMsg(LocText(QStringLiteral(
                          "Soll das Kürzel '~1' in allen Vokabeleinträgen gegen das Kürzel '~2' ausgetauscht werden?")),
                      {old, newCut}) +
            " " + LocText(QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden."));
        const int answer = MsgBox(text, vbYesNoCancel | vbQuestion, LocText(QStringLiteral("Menü-Kürzel austauschen")));
        if (answer == vbCancel) return;
        if (answer == vbNo) {
            MarkStylesChanged();
        } else {
            SetMouseBusy();
            const int16_t r = ReplaceShortcutInFile(user_, file_, selection_, Table(), Changed, SelStyle, old, newCut);
            SetMouseNormal();
            if (r == kOpenWriteRefused) return;
            if (r == kOpenFailed || r == kOpenNoWorkspace) {
                cmdCancel_Click();
                return;
            }
            // The table may have been reloaded meanwhile: the style is looked up again.
            if (Table().Styles[size_t(SelStyle)].Shortcut != newCut) return;  // failed and reported
        }
    }
    txtShortcut->setText(newCut);
    Table().Styles[size_t(SelStyle)].Shortcut = newCut;
    Table().Shortcuts = GetStyShortcuts(Table());
}
