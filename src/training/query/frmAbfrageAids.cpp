// Learning aids, the learner's own recording and the menus of the query window.
// The window's menus stand in the main window's menu bar while it is shown, in
// place of the main window's own menus, as a child window's menus do.
#include "training/query/frmAbfrage.h"

#include "core/files/PathHelpers.h"
#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainCommands.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/window/ColorProps.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormRegistry.h"
#include "core/window/frmTest.h"
#include "core/window/SysColors.h"
#include "media/FontMaps.h"
#include "media/MediaDevices.h"
#include "media/Sound.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "render/styles/Styles.h"
#include "training/query/QueryOptions.h"
#include "training/services/Lesson.h"
#include "training/services/PartMedia.h"
#include "training/services/TextBoxServices.h"
#include "vocdb/VocList.h"
#include "platform/WorkFileName.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QPushButton>

namespace {

// The learner's recording in the user's own Temp folder; without a signed-in user
// (no such folder) in the system's temporary folder, never in the working folder.
QString RecordingFile(const UserRec& user) {
    const QString folder = user.TempPath.isEmpty() ? QDir::tempPath() + QLatin1Char('/') : user.TempPath;
    return TempWorkFileName(folder, QStringLiteral("RecUnit"));
}

void HaltSuperlearning(const QueryHooks& hooks) {
    if (hooks.superPause) hooks.superPause();
}

}  // namespace

void frmAbfrage::BuildLessonMenus() {
    mnuUnit = new QMenu(QStringLiteral("Le&ktion"), this);
    mnuUnit->setObjectName(QStringLiteral("mnuUnit"));
    mnuCancel = mnuUnit->addAction(QStringLiteral("&Abbrechen"));
    mnuCancel->setObjectName(QStringLiteral("mnuCancel"));
    connect(mnuCancel, &QAction::triggered, this, [this] { mnuCancel_Click(); });

    mnuPref = new QMenu(QStringLiteral("&Einstellungen"), this);
    mnuPref->setObjectName(QStringLiteral("mnuPref"));
    mnuOptions = mnuPref->addAction(QStringLiteral("&Optionen"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    // The options may switch typed input, the card graphic and the layout: the
    // lesson waits while the dialog is open and is laid out anew afterwards.
    connect(mnuOptions, &QAction::triggered, this, [this] {
        PauseTimers();
        SetMouseBusy();
        if (frmTest::Default().tmrMedia) frmTest::Default().tmrMedia->stop();
        QWidget* options = FormByName(QStringLiteral("frmOptions"));
        if (options && !options->isVisible()) {
            MainShowWithCmdGen(options, QStringLiteral("frmOptions"));
            SetCmdBarAndMode();
        }
        SetMouseNormal();
        ResumeTimers();
        RestorePictures();
    });

    mnuTut = new QMenu(QStringLiteral("&Tutorium"), this);
    mnuTut->setObjectName(QStringLiteral("mnuTut"));
    mnuTutRemove = mnuTut->addAction(QStringLiteral("Vokabel aus Tutorium st&reichen\tUmschalt+Entf"));
    mnuTutRemove->setObjectName(QStringLiteral("mnuTutRemove"));
    // Removing an entry from the course comes with the Tutorium.
    mnuTutRemove->setEnabled(false);
    connect(mnuTutRemove, &QAction::triggered, this, [this] { mnuTutRemove_Click(); });

    mnuHelp = new QMenu(QStringLiteral("&?"), this);
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpContext = mnuHelp->addAction(QStringLiteral("Kontextbezogene &Hilfe\tF1"));
    mnuHelpContents = mnuHelp->addAction(QStringLiteral("&Inhalt"));
    mnuHelpIndex = mnuHelp->addAction(QStringLiteral("Index und &Suchen"));
    mnuHelp->addSeparator();
    mnuInfoFile = mnuHelp->addAction(QStringLiteral("Vokabeldatei - I&nfo"));
    mnuInfoAbbrev = mnuHelp->addAction(QStringLiteral("Vokabeldatei - &Abkürzungen"));
    mnuInfoMusic = mnuHelp->addAction(QStringLiteral("&Musikstück"));
    mnuSepFontMap = mnuHelp->addSeparator();
    for (int i = 0; i < 5; ++i) {
        mnuFontMap[size_t(i)] = mnuHelp->addAction(QString());
        mnuFontMap[size_t(i)]->setObjectName(QStringLiteral("mnuFontMap(%1)").arg(i + 1));
        connect(mnuFontMap[size_t(i)], &QAction::triggered, this, [this, i] { mnuFontMap_Click(i + 1); });
    }
    connect(mnuHelpContext, &QAction::triggered, this, [this] { mnuHelpContext_Click(); });
    connect(mnuHelpContents, &QAction::triggered, this, [this] { mnuHelpContents_Click(); });
    connect(mnuHelpIndex, &QAction::triggered, this, [this] { mnuHelpIndex_Click(); });
    connect(mnuInfoFile, &QAction::triggered, this, [this] { mnuInfoFile_Click(); });
    connect(mnuInfoAbbrev, &QAction::triggered, this, [this] { mnuInfoAbbrev_Click(); });
    connect(mnuInfoMusic, &QAction::triggered, this, [this] { mnuInfoMusic_Click(); });
}

void frmAbfrage::ShowLessonMenus(bool on) {
    if (!MainWindow() || !mnuUnit) return;
    QMenuBar* bar = MainWindow()->menuBar();
    const QList<QAction*> own = {mnuUnit->menuAction(), mnuPref->menuAction(), mnuSelStyle->menuAction(),
                                 mnuTut->menuAction(), mnuHelp->menuAction()};
    if (on) {
        mainMenus_.Show(bar, own);
        mnuTut->menuAction()->setVisible(Unit.Opts().Bool(Opt_UnitIsTut));
        // The information items follow the main window's: shown when the file has them.
        const std::pair<QAction*, QAction*> mirrors[] = {{mnuInfoFile, MainMenuItem(QStringLiteral("mnuInfoFile"))},
                                                         {mnuInfoAbbrev, MainMenuItem(QStringLiteral("mnuInfoAbbrev"))},
                                                         {mnuInfoMusic, MainMenuItem(QStringLiteral("mnuInfoMusic"))}};
        for (auto [mine, main] : mirrors) mine->setVisible(main && main->isVisible());
        SetFontMapMenus(fontMaps_, mnuSepFontMap, mnuFontMap, Styles, File.Opts());
        return;
    }
    mainMenus_.Hide(bar, own);
}

void frmAbfrage::cmdAddInfo_Click(int index) {
    HaltSuperlearning(Hooks);
    if (index < 0 || index > 3) return;
    const int16_t side = index % 2 == 0 ? 1 : 2;
    if (side == 2 && !SolutionShown) return;
    ShowNextInfo(Unit, Parsed, int16_t(index), side, side);
    // The field is laid out again, scrolled to its end and drawn without fading;
    // the focused gap is drawn again with it.
    CalcPart(side, true, 1, true);
    SetSolveCaption();
}

void frmAbfrage::cmdAddSent_Click(int index) {
    HaltSuperlearning(Hooks);
    if (index < 0 || index > 3) return;
    const int16_t side = index % 2 == 0 ? 1 : 2;
    ShowNextSent(Unit, int16_t(index), side);
    CalcPart(side, true, 1, true);
    SetSolveCaption();
    AutoPlayPartMed(File, Unit, Sess.Opts, Sess.User.MediaPath, Work, side, side, side, 1,
                    Unit.TextBoxes[size_t(side)].ShowSent);
}

void frmAbfrage::cmdRecord_MouseDown(int16_t button) {
    if (button == 1) StartRecording();
}

void frmAbfrage::cmdRecord_MouseUp(int16_t button) {
    if (button != 1) return;
    try {
        StopRecord(RecordingFile(User));
    } catch (const RunTimeError& e) {
        // No recording device: the start already failed quietly, and so does the stop.
        ReportError(2, e.number(), QStringLiteral("frmAbfrage.cmdRecord_MouseUp"), QString());
    }
    cmdReplay->setEnabled(true);
}

void frmAbfrage::StartRecording() {
    try {
        const QString path = RecordingFile(User);
        const QString fsPath = ToFsPath(path);
        QDir().mkpath(QFileInfo(fsPath).absolutePath());
        // A link in place of the recording is removed, never followed.
        if (QFileInfo(fsPath).isSymLink()) QFile::remove(fsPath);
        StartRecord(path);
    } catch (const RunTimeError& e) {
        ReportError(1, e.number(), QStringLiteral("frmAbfrage.StartRecording"),
                    LocText(QStringLiteral("Fehler bei der Aufnahme")));
    }
}

void frmAbfrage::cmdReplay_Click() {
    HaltSuperlearning(Hooks);
    cmdReplay->setAutoFillBackground(true);
    SetColorProp(cmdReplay, ColorProp::BackColor, SchemeColors()[clrGapCurrent]);
    PlayWave(RecordingFile(User), -1, -1);
    SetColorProp(cmdReplay, ColorProp::BackColor, MapSysColor(kSysButtonFace, false));
}

void frmAbfrage::imgBitmap_Click() {
    HaltSuperlearning(Hooks);
    imgBitmap->hide();
    picBox->setVisible(Sess.Opts.Bool(Opt_ShowBox));
    if (picBox->isVisible()) picBox->raise();
}

void frmAbfrage::mnuTutRemove_Click() {
    HaltSuperlearning(Hooks);
    const bool tutorium = mnuTut->menuAction()->isVisible() && mnuTutRemove->isVisible() && mnuTutRemove->isEnabled();
    if (!tutorium || Unit.CurEntry.VocNr <= 0) {
        Sound(1);
        return;
    }
    if (MsgBox(LocText(QStringLiteral("Möchten Sie diese Vokabel aus dem Tutorium streichen?")), vbYesNoCancel) !=
        vbYes)
        return;
    File.List.SetSysPos(Unit.CurEntry.VocNr, 0);
    if (WindowMode == 2) SuperJudgement = 2;
    else if (Unit.Opts().Int(Opt_UnitMode) == 0) cmdLearned2_Click();
}

void frmAbfrage::mnuFontMap_Click(int index) {
    HaltSuperlearning(Hooks);
    ShowFontMap(fontMaps_, int16_t(index));
}

void frmAbfrage::mnuHelpContext_Click() {
    HaltSuperlearning(Hooks);
    RunMainCommand(QStringLiteral("mnuHelpContext"));
}

void frmAbfrage::mnuHelpContents_Click() {
    HaltSuperlearning(Hooks);
    RunMainCommand(QStringLiteral("mnuHelpContents"));
}

void frmAbfrage::mnuHelpIndex_Click() {
    HaltSuperlearning(Hooks);
    RunMainCommand(QStringLiteral("mnuHelpIndex"));
}

void frmAbfrage::mnuInfoFile_Click() {
    HaltSuperlearning(Hooks);
    RunMainCommand(QStringLiteral("mnuInfoFile"));
}

void frmAbfrage::mnuInfoAbbrev_Click() {
    HaltSuperlearning(Hooks);
    RunMainCommand(QStringLiteral("mnuInfoAbbrev"));
}

void frmAbfrage::mnuInfoMusic_Click() {
    HaltSuperlearning(Hooks);
    RunMainCommand(QStringLiteral("mnuInfoMusic"));
}
