// The menu tree of the main window and the commands of its menus and tool images.
// A command that shows a window of a subsystem this build does not have yet stays
// disabled (the window's name is kept on the menu entry as property "forms").
#include "files/TextSettings.h"
#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "mainwin/BarPictures.h"
#include "core/window/ControlHelpers.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfoHold.h"
#include "files/FileInfoOpen.h"
#include "files/convert/frmConvert.h"
#include "files/frmTextSave.h"
#include "lesson/SysEditorOpen.h"
#include "mainwin/MenuStates.h"
#include "mainwin/NeighbourCalls.h"
#include "mainwin/RecentMenu.h"
#include "mainwin/StatusLine.h"
#include "mainwin/WindowTable.h"
#include "mainwin/mdiFrame.h"
#include "platform/ImageControl.h"

#include "core/settings/UserRec.h"
#include "media/FileInfo.h"
#include "media/frmMedShow.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/help/HelpFile.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styleedit/frmStyle.h"
#include "render/styles/Styles.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutStore.h"
#include "tutorium/frmTutUnit.h"
#include "vocdb/LoadFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocCount.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* AddEntry(QMenu* menu, const char* name, const QString& caption, const QStringList& forms = {}) {
    QAction* action = menu->addAction(LocText(caption));
    action->setObjectName(QString::fromLatin1(name));
    if (!forms.isEmpty()) action->setProperty("forms", forms);
    return action;
}

QAction* AddSeparator(QMenu* menu, const char* name, bool visible = true) {
    QAction* sep = menu->addSeparator();
    sep->setObjectName(QString::fromLatin1(name));
    sep->setVisible(visible);
    return sep;
}

QMenu* AddMenu(QMenuBar* bar, QMenu* parent, const char* name, const QString& caption) {
    QMenu* menu = parent ? parent->addMenu(LocText(caption)) : bar->addMenu(LocText(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// The active window's name when it is one of the listed windows.
bool ActiveIs(std::initializer_list<const char*> names) {
    const QString active = GetActiveFormName();
    for (const char* n : names)
        if (active == QLatin1String(n)) return true;
    return false;
}

}  // namespace

void mdiFrame::BuildMenus() {
    QMenuBar* bar = menuBar();
    mnuFile = AddMenu(bar, nullptr, "mnuFile", QStringLiteral("Vokabel&datei§xm5340§"));
    mnuFileNew = AddEntry(mnuFile, "mnuFileNew", QStringLiteral("&Neu§xm5341§"), {"frmFileInfo"});
    mnuLoad = AddEntry(mnuFile, "mnuLoad", QStringLiteral("Ö&ffnen§xm5342§"));
    mnuLoad->setVisible(false);
    mnuClose = AddEntry(mnuFile, "mnuClose", QStringLiteral("S&chließen§xm5343§"));
    AddSeparator(mnuFile, "mnuSep1");
    mnuSaveAs = AddEntry(mnuFile, "mnuSaveAs", QStringLiteral("K&opie anfertigen§xm5344§"), {"frmSaveAs"});
    AddSeparator(mnuFile, "mnuSep5");
    mnuPrintCards =
        AddEntry(mnuFile, "mnuPrintCards", QStringLiteral("Vokabel&kärtchen drucken§xm5345§"), {"frmPrintCard"});
    mnuPrintList = AddEntry(mnuFile, "mnuPrintList", QStringLiteral("Vokabelliste &drucken§xm5346§"), {"frmPrintList"});
    AddSeparator(mnuFile, "mnuSep3");
    mnuImport = AddMenu(bar, mnuFile, "mnuImport", QStringLiteral("&Importieren§xm5347§"));
    mnuImportWeb = AddEntry(mnuImport, "mnuImportWeb", QStringLiteral("Vokabeldateien aus dem &Internet§xm5348§"),
                            {"frmImportWeb"});
    AddSeparator(mnuImport, "mnuSepWeb");
    mnuConvert =
        AddEntry(mnuImport, "mnuConvert", QStringLiteral("Vokabeldatei aus Version &1 (.voc)§xm5349§"), {"frmConvert"});
    mnuAdopt =
        AddEntry(mnuImport, "mnuAdopt", QStringLiteral("Vokabeldatei aus Version &2 (.vt2)§xm5350§"), {"frmSaveAs"});
    AddSeparator(mnuImport, "mnuSep4");
    mnuTxtLoad =
        AddEntry(mnuImport, "mnuTxtLoad", QStringLiteral("&Textdatei einlesen (.txt)§xm5351§"), {"frmTextSave"});
    mnuImportArchive = AddEntry(mnuImport, "mnuImportArchive", QStringLiteral("&Archivdatei auspacken (.var)§xm5352§"));
    mnuImportArchive->setVisible(false);
    mnuExport = AddMenu(bar, mnuFile, "mnuExport", QStringLiteral("&Exportieren§xm5353§"));
    mnuExportDB =
        AddEntry(mnuExport, "mnuExportDB", QStringLiteral("In andere &Vokabeldatei (.vt2)§xm5354§"), {"frmExportDB"});
    mnuTxtSave =
        AddEntry(mnuExport, "mnuTxtSave", QStringLiteral("&Textdatei herstellen (.txt)§xm5355§"), {"frmTextSave"});
    mnuExportArchive =
        AddEntry(mnuExport, "mnuExportArchive", QStringLiteral("&Archivdatei herstellen (.var)§xm5356§"));
    mnuExportArchive->setVisible(false);
    CreateLoadLastMenu(*this);
    AddSeparator(mnuFile, "mnuSepEnd");
    mnuChangeUser = AddEntry(mnuFile, "mnuChangeUser", QStringLiteral("Anderer An&wender§xm5357§"), {"frmAskUser"});
    mnuExit = AddEntry(mnuFile, "mnuExit", QStringLiteral("&Beenden§xm5358§"));

    mnuEdit = AddMenu(bar, nullptr, "mnuEdit", QStringLiteral("&Bearbeiten§xm5359§"));
    mnuEditVoc = AddEntry(mnuEdit, "mnuEditVoc", QStringLiteral("&Vokabelliste und Kapitel§xm5360§"), {"frmDBEdit"});
    mnuFontPref = AddEntry(mnuEdit, "mnuFontPref", QStringLiteral("&Schriftstile§xm5361§"), {"frmStyle"});
    mnuFileInfo = AddEntry(mnuEdit, "mnuFileInfo", QStringLiteral("&Einstellungen§xm5362§"), {"frmFileInfo"});

    mnuUnit = AddMenu(bar, nullptr, "mnuUnit", QStringLiteral("&Trainieren§xm5363§"));
    mnuLektion = AddEntry(mnuUnit, "mnuLektion", QStringLiteral("&Einzelne Lektion§xm5364§"), {"frmFilter", "frmUnit"});
    mnuUnitContinue =
        AddEntry(mnuUnit, "mnuUnitContinue", QStringLiteral("Einzelne Lektion f&ortsetzen§xm5365§"), {"frmContUnit"});
    AddSeparator(mnuUnit, "mnuSep7");
    mnuTutNew = AddEntry(mnuUnit, "mnuTutNew", QStringLiteral("Tutorium &beginnen§xm5366§"), {"frmTutStart"});
    mnuTutUnit = AddEntry(mnuUnit, "mnuTutUnit", QStringLiteral("Tutorium &fortsetzen§xm5367§"), {"frmTutUnit"});

    mnuPref = AddMenu(bar, nullptr, "mnuPref", QStringLiteral("&Einstellungen§xm5368§"));
    mnuOptions = AddEntry(mnuPref, "mnuOptions", QStringLiteral("&Optionen§xm5369§"), {"frmOptions"});
    mnuPrinter = AddEntry(mnuPref, "mnuPrinter", QStringLiteral("&Drucker§xm5370§"), {"frmPrinter"});
    AddSeparator(mnuPref, "mnuSep8");
    mnuOutput = AddEntry(mnuPref, "mnuOutput", QStringLiteral("&Ausgabeformate§xm5371§"));
    mnuOutput->setVisible(false);
    mnuTemplates = AddEntry(mnuPref, "mnuTemplates", QStringLiteral("Tastatur-&Schablonen§xm5372§"));
    mnuTemplates->setVisible(false);
    AddSeparator(mnuPref, "mnuSep9", false);
    mnuLearn = AddEntry(mnuPref, "mnuLearn", QStringLiteral("&Lernsysteme§xm5373§"), {"frmSys"});
    mnuTutorials = AddEntry(mnuPref, "mnuTutorials", QStringLiteral("&Tutorsysteme§xm5374§"), {"frmSys"});
    AddSeparator(mnuPref, "mnuSep16");
    mnuStatusShow = AddEntry(mnuPref, "mnuStatusShow", QStringLiteral("Status&zeile anzeigen§xm5375§"));
    mnuStatusShow->setCheckable(true);

    mnuExtra = AddMenu(bar, nullptr, "mnuExtra", QStringLiteral("E&xtras§xm5376§"));
    mnuDict = AddEntry(mnuExtra, "mnuDict", QStringLiteral("&Wörterbuch§xm5377§"), {"frmDict"});
    AddSeparator(mnuExtra, "mnuSepDict");
    mnuUserInfo =
        AddEntry(mnuExtra, "mnuUserInfo", QStringLiteral("Persönliche &Lernstatistik§xm5378§"), {"frmInfoUser"});
    mnuHallOfFame =
        AddEntry(mnuExtra, "mnuHallOfFame", QStringLiteral("&Bestenliste aller Anwender§xm5379§"), {"frmHallOfFame"});
    mnuAccount = AddEntry(mnuExtra, "mnuAccount", QStringLiteral("Benutzer&konto§xm5380§"), {"frmAccount"});
    AddSeparator(mnuExtra, "mnuSep14");
    mnuFiTabClear = AddEntry(mnuExtra, "mnuFiTabClear", QStringLiteral("Lernergebnisse l&öschen§xm5381§"));

    mnuInfo = AddMenu(bar, nullptr, "mnuInfo", QStringLiteral("&?§xm5382§"));
    mnuHelpContext = AddEntry(mnuInfo, "mnuHelpContext", QStringLiteral("Kontextbezogene &Hilfe§xm5383§"));
    mnuHelpContext->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelpContents = AddEntry(mnuInfo, "mnuHelpContents", QStringLiteral("&Inhalt§xm5384§"));
    mnuHelpIndex = AddEntry(mnuInfo, "mnuHelpIndex", QStringLiteral("Index und &Suchen§xm5385§"));
    mnuSepInfoFile = AddSeparator(mnuInfo, "mnuSepInfoFile", false);
    mnuInfoFile = AddEntry(mnuInfo, "mnuInfoFile", QStringLiteral("Vokabeldatei - I&nfo§xm5386§"), {"frmMedShow"});
    mnuInfoFile->setVisible(false);
    mnuInfoAbbrev =
        AddEntry(mnuInfo, "mnuInfoAbbrev", QStringLiteral("Vokabeldatei - &Abkürzungen§xm5387§"), {"frmMedShow"});
    mnuInfoAbbrev->setVisible(false);
    mnuInfoMusic = AddEntry(mnuInfo, "mnuInfoMusic", QStringLiteral("&Musikstück§xm5388§"), {"frmMedShow"});
    mnuInfoMusic->setVisible(false);
    AddSeparator(mnuInfo, "mnuSep13");
    mnuInternet =
        AddEntry(mnuInfo, "mnuInternet", QStringLiteral("&Glossamarunder im Internet§xm5389§"), {"frmInternet"});
    mnuProgramInfo =
        AddEntry(mnuInfo, "mnuProgramInfo", QStringLiteral("Inf&o zum Glossamarunder§xm5390§"), {"frmPrgInfo"});
    mnuGap = bar->addAction(QStringLiteral(" "));
    mnuGap->setObjectName("mnuGap");
    mnuGap->setEnabled(false);

    // Commands that show one window, in one place.
    const std::pair<QAction*, const char*> shows[] = {{mnuImportWeb, "frmImportWeb"}, {mnuOptions, "frmOptions"},
                                                      {mnuPrinter, "frmPrinter"},     {mnuHallOfFame, "frmHallOfFame"},
                                                      {mnuInternet, "frmInternet"},   {mnuProgramInfo, "frmPrgInfo"}};
    for (auto [action, form] : shows) {
        const QString name = QString::fromLatin1(form);
        connect(action, &QAction::triggered, this, [this, name] { ShowFormByName(name); });
    }
    // The system editor for learning systems (kind 0) or tutor systems (kind 1).
    connect(mnuLearn, &QAction::triggered, this, [] { ShowSysEditor(0); });
    connect(mnuTutorials, &QAction::triggered, this, [] { ShowSysEditor(1); });
    connect(mnuClose, &QAction::triggered, this, &mdiFrame::mnuClose_Click);
    // A new file: the open file is closed first; its language folder stays as the proposal.
    connect(mnuFileNew, &QAction::triggered, this, [this] {
        {
            // The language step is only passed: its short information does not show.
            const ShortInfoHold hold;
            mnuClose_Click();
        }
        state_.file.File.Name.clear();
        OpenFileInfo(1);
    });
    connect(mnuFileInfo, &QAction::triggered, this, [this] {
        if (!state_.file.File.Name.isEmpty()) OpenFileInfo(0);
    });
    connect(mnuPrintCards, &QAction::triggered, this, &mdiFrame::mnuPrintCards_Click);
    connect(mnuPrintList, &QAction::triggered, this, &mdiFrame::mnuPrintList_Click);
    connect(mnuTxtSave, &QAction::triggered, this, &mdiFrame::mnuTxtSave_Click);
    connect(mnuTxtLoad, &QAction::triggered, this, &mdiFrame::mnuTxtLoad_Click);
    // The export into other vocabulary files takes the last selection.
    connect(mnuExportDB, &QAction::triggered, this, [this] {
        if (CheckVocFileReady(state_.file)) return;
        RunThroughSelection(QStringLiteral("ExportDB"), QStringLiteral("frmExportDB"));
    });
    // The import of version-1 data: the open file is closed first.
    connect(mnuConvert, &QAction::triggered, this, [this] {
        mnuClose_Click();
        frmConvert::Default().SetFromMenu(true);
        ShowFormByName(QStringLiteral("frmConvert"));
    });
    connect(mnuChangeUser, &QAction::triggered, this, &mdiFrame::mnuChangeUser_Click);
    connect(mnuExit, &QAction::triggered, this, &mdiFrame::mnuExit_Click);
    connect(mnuEditVoc, &QAction::triggered, this, &mdiFrame::mnuEditVoc_Click);
    connect(mnuFontPref, &QAction::triggered, this, &mdiFrame::mnuFontPref_Click);
    connect(mnuTutNew, &QAction::triggered, this, &mdiFrame::mnuTutNew_Click);
    connect(mnuTutUnit, &QAction::triggered, this, &mdiFrame::mnuTutUnit_Click);
    connect(mnuLektion, &QAction::triggered, this, &mdiFrame::mnuLektion_Click);
    connect(mnuUnitContinue, &QAction::triggered, this, &mdiFrame::mnuUnitContinue_Click);
    connect(mnuInfoAbbrev, &QAction::triggered, this, &mdiFrame::mnuInfoAbbrev_Click);
    connect(mnuStatusShow, &QAction::triggered, this, &mdiFrame::mnuStatusShow_Click);
    connect(mnuDict, &QAction::triggered, this, &mdiFrame::mnuDict_Click);
    connect(mnuFiTabClear, &QAction::triggered, this, &mdiFrame::mnuFiTabClear_Click);
    connect(mnuHelpContext, &QAction::triggered, this, &mdiFrame::mnuHelpContext_Click);
    connect(mnuHelpContents, &QAction::triggered, this, &mdiFrame::mnuHelpContents_Click);
    connect(mnuHelpIndex, &QAction::triggered, this, &mdiFrame::mnuHelpIndex_Click);
    connect(mnuAccount, &QAction::triggered, this, &mdiFrame::mnuAccount_Click);
    connect(mnuUserInfo, &QAction::triggered, this, [this] {
        SaveUserHook(state_.session);
        ShowFormByName("frmInfoUser");
    });
    for (int n = 1; n <= 10; ++n)
        connect(mnuLoadLast[n], &QAction::triggered, this, [this, n] { mnuLoadLast_Click(n); });
    connect(mnuInfoMusic, &QAction::triggered, this, [] { ShowMusicInfo(); });
    connect(mnuInfoFile, &QAction::triggered, this, [this] {
        const OptTable& fileOpts = state_.file.Opts();
        ShowVFileInfo(state_.file.File.Name, state_.file.File.Folder, fileOpts.Str(Opt_LangName1),
                      fileOpts.Str(Opt_LangName2), fileOpts.Long(Opt_EntryCount), fileOpts.Str(Opt_Author),
                      fileOpts.Long(Opt_CreateDate), fileOpts.Long(Opt_CreateTime), fileOpts.Str(Opt_Copyright),
                      fileOpts.Str(Opt_Content), fileOpts.Str(Opt_Comment));
    });
}

bool mdiFrame::CommandAvailable(QAction* action) const {
    const QStringList forms = action->property("forms").toStringList();
    for (const QString& form : forms)
        if (!FormAvailable(form)) return false;
    return true;
}

void mdiFrame::DisableMissingCommands() {
    // The menu states of the step, the active window and the open file (this also
    // ends the hourglass of the start); on top of them a command whose window this
    // build does not have stays disabled. Entries the states leave alone follow
    // only whether their window exists.
    const QHash<QString, EntryState> states = UpdateMdiMenus();
    for (QAction* action : findChildren<QAction*>()) {
        if (!action->property("forms").isValid()) continue;
        const bool available = CommandAvailable(action);
        if (!states.contains(action->objectName())) action->setEnabled(available);
        else if (!available) action->setEnabled(false);
    }
    // A tool image whose window this build does not have is not offered at all.
    if (!FormAvailable("frmDict")) {
        imgDict->setEnabled(false);
        imgDict->hide();
    }
    if (!FormAvailable("frmDBEdit")) {
        imgEdit->setEnabled(false);
        imgEdit->hide();
    }
}

void mdiFrame::mnuClose_Click() {
    MainSpy("mnuClose_Click");
    CloseStdWindows("frmTitle");
    CloseVocFile(state_.file, state_.selection);
    ShowMenu(1, 2);
}

void mdiFrame::mnuLoadLast_Click(int Index) {
    MainSpy(QStringLiteral("mnuLoadLast_Click %1").arg(Index));
    bool isPrivate = false;
    QString language, name;
    GetLoadLastItem(state_.session.User, int16_t(Index), isPrivate, language, name);
    if (name.endsWith(kVocExt, Qt::CaseInsensitive)) name.chop(kVocExt.size());
    if (name.isEmpty()) return;
    const QString folder = (isPrivate ? state_.session.User.VocPath : Program().Paths.Voc) + language + "/";
    if (LeaveActiveWindow(MakeRequest('3', -Index))) return;
    OpenVFileHook(Browser(), folder, language, name, isPrivate);
}

void mdiFrame::RunThroughSelection(const QString& caller, const QString& window) {
    // The window's "last selection" option is switched on; the selection itself
    // is made by the selection window's OK, which hands it to the caller.
    if (QWidget* w = LoadedForm(window))
        if (auto* apply = w->findChild<QAbstractButton*>(QStringLiteral("optApplyFilter"))) apply->setChecked(true);
    if (state_.main.MenuStep == 3) {
        if (QWidget* filter = LoadedForm("frmFilter")) {
            CallFormMember(filter, "SetCaller", caller);
            CallFormMember(filter, "cmdOK_Click");
        }
    } else if (state_.main.MenuStep == 4) {
        ShowFormByName(window);
    }
}

void mdiFrame::mnuPrintCards_Click() {
    MainSpy("mnuPrintCards_Click");
    if (CheckVocFileReady(state_.file)) return;
    RunThroughSelection(QStringLiteral("PrintCard"), QStringLiteral("frmPrintCard"));
}

void mdiFrame::mnuPrintList_Click() {
    MainSpy("mnuPrintList_Click");
    if (CheckVocFileReady(state_.file)) return;
    if (QWidget* list = LoadedForm("frmPrintList")) {
        if (QWidget* calc = list->findChild<QWidget*>(QStringLiteral("cmdCalcPages"))) {
            calc->setVisible(true);
            calc->setEnabled(true);
        }
        if (QWidget* preview = list->findChild<QWidget*>(QStringLiteral("cmdPreview"))) preview->setEnabled(true);
    }
    RunThroughSelection(QStringLiteral("PrintList"), QStringLiteral("frmPrintList"));
}

void mdiFrame::mnuTxtSave_Click() {
    MainSpy("mnuTxtSave_Click");
    if (CheckVocFileReady(state_.file)) return;
    frmTextSave::Default().SetImport(false);
    RunThroughSelection(QStringLiteral("TextSave"), QStringLiteral("frmTextSave"));
}

void mdiFrame::mnuTxtLoad_Click() {
    MainSpy("mnuTxtLoad_Click");
    if (state_.file.File.Name.isEmpty()) return;
    frmTextSave::Default().SetImport(true);
    RunThroughSelection(QStringLiteral("TextLoad"), QStringLiteral("frmTextSave"));
}

void mdiFrame::mnuEditVoc_Click() {
    if (state_.file.File.Name.isEmpty()) return;
    SetMouseBusy();
    gSkipEditActivate = false;
    ShowFormByName("frmDBEdit");
}

void mdiFrame::mnuFontPref_Click() {
    MainSpy("mnuFontPref_Click");
    if (state_.file.File.Name.isEmpty()) return;
    OpenStyleEditor(state_.styles, QStringLiteral("MenuStep"));
}

void mdiFrame::mnuTutNew_Click() {
    if (CheckVocFileReady(state_.file)) return;
    if (state_.file.Count < 1) {
        MsgBox(LocText(QStringLiteral("Zu wenige Vokabeln für ein Tutorium!§xm5391§")) + "\n\n" +
                   LocText(QStringLiteral("Bitte laden Sie zuerst eine Vokabeldatei.§xm5392§")),
               vbOKOnly);
        return;
    }
    if (state_.file.Opts().Bool(Opt_FiTutRunning)) {
        MsgBox(LocText(QStringLiteral("Sie haben bereits ein Tutorium zu dieser Vokabeldatei laufen, das Sie mit "
                                      "der Funktion 'Trainieren / Tutorium fortsetzen' fortsetzen können.§xm5393§")) +
                   " " +
                   LocText(QStringLiteral(
                       "Ein weiteres Tutorium können Sie nur unter einem anderen Anwendernamen beginnen!§xm5394§")),
               vbOKOnly);
        return;
    }
    BeginNewTutorium(state_.course);
    if (QWidget* start = LoadedForm("frmTutStart"))
        if (auto* all = start->findChild<QAbstractButton*>(QStringLiteral("optAllVocs"))) all->setChecked(true);
    if (state_.main.MenuStep == 3) {
        if (QWidget* filter = LoadedForm("frmFilter")) {
            CallFormMember(filter, "SetCaller", QStringLiteral("TutStart"));
            CallFormMember(filter, "cmdOK_Click");
        }
    } else if (state_.main.MenuStep == 4) {
        if (ShowFormByName("frmTutStart")) CallFormMember("frmTutStart", "Refresh");
    }
}

void mdiFrame::mnuLektion_Click() {
    // Leads on from the active window as the command bar's Next does: the
    // selection window's OK at step 3, the start of the lesson at step 4.
    MainSpy("mnuLektion_Click");
    if (CheckVocFileReady(state_.file)) return;
    if (ActiveIs({"frmFilter"})) CallFormMember(ActiveForm(), "cmdOK_Click");
    else if (ActiveIs({"frmUnit"})) CallFormMember(ActiveForm(), "cmdStart_Click");
    // The Tutorium window leaves for choosing entries oneself, in the file's last view.
    else if (ActiveIs({"frmTutUnit"}))
        CallFormMember(ActiveForm(), (state_.file.Opts().Int(Opt_FiVal) & 1) ? "cmdCrit_Click" : "cmdChapDir_Click");
}

void mdiFrame::mnuTutUnit_Click() {
    if (CheckVocFileReady(state_.file)) return;
    // An unfinished Tutorium lesson is taken up where it was left.
    const QString saved = state_.file.Opts().Str(Opt_FileId) + QStringLiteral(".tut");
    TutCourse& course = state_.course;
    if (FileExists(state_.session.User.TrainingPath + saved) &&
        LoadTutorium(course, state_.lesson, state_.file, state_.sysChart) &&
        ResumeUnit(state_.session.User.TrainingPath, saved, true)) {
        DisableMissingCommands();
        return;
    }
    // The lesson window composes the course's next lesson on showing.
    course.ComposePending = true;
    if (QWidget* tut = FormByName("frmTutUnit")) {
        auto* unit = qobject_cast<frmTutUnit*>(tut);
        if (unit) unit->Activated = false;
        ShowWithCmdGen(tut, "frmTutUnit");
        if (!unit || !unit->Activated) CallFormMember(tut, "Form_Activate");
        DisableMissingCommands();
    }
}

void mdiFrame::mnuInfoAbbrev_Click() {
    // The abbreviation list of the open file, a rich text, in the media window.
    frmMedShow& w = frmMedShow::Default();
    w.imgBitmap->hide();
    w.picAvi->hide();
    w.txtPreview->hide();
    w.setProperty("Tag", QString());
    w.rtfDisplay->setTextRTF(state_.file.Opts().Str(Opt_Abbrev));
    w.rtfDisplay->show();
    ShowFormTracked(&w, 0);
}

void mdiFrame::mnuStatusShow_Click() {
    // The action has already inverted its check mark.
    PlaceStatusLine();
    UpdateStatusLine();
}

void mdiFrame::mnuDict_Click() {
    imgDict->SetPicture(BarPictures::Get().imgDictDown);
    imgDict_MouseUp();
}

void mdiFrame::mnuAccount_Click() {
    if (!state_.file.File.Name.isEmpty()) {
        const int answer = MsgBox(
            LocText(QStringLiteral("Diese Funktion kann nicht aufgerufen werden, während eine Vokabeldatei geöffnet "
                                   "ist. Möchten Sie die Vokabeldatei jetzt schließen?§xm5395§")),
            vbYesNoCancel, LocText(QStringLiteral("Benutzerkonto exportieren und importieren§xm5396§")));
        if (answer != vbYes) return;
        CloseVocFile(state_.file, state_.selection);
        ShowMenu(1, 2);
    }
    ShowFormByName("frmAccount");
}

void mdiFrame::mnuFiTabClear_Click() {
    if (state_.file.File.Name.isEmpty()) return;
    const QString question =
        LocText(QStringLiteral("ACHTUNG: Mit dieser Funktion werden alle persönlichen Lernergebnisse der geladenen "
                               "Vokabeldatei auf 0 zurückgesetzt (z.B. Wertung und Alter der Vokabeln).§xm5397§")) +
        "\n\n" +
        FormatMsg(LocText(QStringLiteral("Sind Sie sicher, dass Sie alle Ihre Lernergebnisse zur Vokabeldatei '~1' "
                                         "unwiderruflich löschen möchten?§xm5398§")),
                  {state_.file.File.LangFolder + " / " + state_.file.File.Name});
    if (MsgBox(question, vbYesNoCancel | vbDefaultButton2 | vbExclamation,
               LocText(QStringLiteral("Lernergebnisse löschen§xm5399§"))) != vbYes)
        return;
    state_.file.List.ResetResults(state_.file.MaxVocNr);
    SaveVocList(state_.file);
    state_.selection.dirReady = false;
    RecountShownChapDir();
}

void mdiFrame::RecountShownChapDir() {
    if (state_.main.MenuStep != 3) return;
    QWidget* filter = LoadedForm("frmFilter");
    if (!filter || !filter->isVisible() || !IsControlVisible(filter, "f3dChapDir")) return;
    MouseBusyScope busy;
    CallFormMember(filter, "ChapDirCallCreate");
    CallFormMember(filter, "RefreshVsb");
    CallFormMember(filter, "ChapDirShow");
}

void mdiFrame::mnuHelpContext_Click() {
    // The active child window's page; without one the contents.
    try {
        if (ShowHelpContext(ActiveForm() ? HelpContextOf(ActiveForm()) : 0)) CountHelpCall();
    } catch (...) {
        MsgBox(LocText(QStringLiteral("Fehler beim Anzeigen des Hilfetextes!§xm5400§")), vbOKOnly);
    }
}

void mdiFrame::mnuHelpContents_Click() {
    try {
        if (ShowHelpContext(0)) CountHelpCall();
    } catch (...) {
        MsgBox(LocText(QStringLiteral("Fehler beim Anzeigen des Hilfetextes!§xm5400§")), vbOKOnly);
    }
}

void mdiFrame::mnuHelpIndex_Click() {
    // The HTML form of the help file has its index on its first page.
    mnuHelpContents_Click();
}

void mdiFrame::imgInfo_MouseUp() {
    ShowShortInfoHook();
    imgInfo->SetPicture(BarPictures::Get().imgInfoUp);
}

void mdiFrame::imgDict_MouseUp() {
    const bool fromEditor = GetActiveFormName() == "frmDBEdit";
    if (fromEditor) CallFormMember(ActiveForm(), "DictPre");
    ShowFormByName("frmDict");
    imgDict->SetPicture(BarPictures::Get().imgDictUp);
    // A take-over added entries: the chapters on show count them at once.
    if (!state_.selection.dirReady) RecountShownChapDir();
    if (fromEditor && GetActiveFormName() == "frmDBEdit") CallFormMember(ActiveForm(), "DictPost");
}

void mdiFrame::imgEdit_MouseUp() {
    imgEdit->SetPicture(BarPictures::Get().imgEditUp);
    if (ActiveIs({"frmFilter", "frmPrintCard", "frmPrintList", "frmTitle", "frmTutUnit", "frmUnit"}) &&
        mnuEditVoc->isVisible() && mnuEditVoc->isEnabled())
        mnuEditVoc_Click();
}

void mdiFrame::imgCorrect_MouseUp() {
    imgCorrect->SetPicture(BarPictures::Get().imgCorrectUp);
    const int32_t n = CorrectEntryNr;
    if (n < 1 || n > state_.file.MaxVocNr) {
        SoundHook(1);
        return;
    }
    state_.file.Opts().SetLong(Opt_FiEdLastNr, n);
    state_.main.NavRequest = "CorrectEntry";
    const QString name = GetActiveFormName().mid(3);
    if (name == "Abfrage" || name == "Connect" || name == "Crossword" || name == "Memory") {
        CallFormMember(ActiveForm(), "mnuCancel_Click");
    } else if (name == "Filter" || name == "PrintCard" || name == "PrintList" || name == "Title" || name == "TutUnit" ||
               name == "Unit") {
        if (mnuEditVoc->isVisible() && mnuEditVoc->isEnabled()) mnuEditVoc_Click();
    } else {
        state_.main.NavRequest.clear();
    }
}

void mdiFrame::imgBook_Click() {
    const int32_t n = BookEntryNr;
    if (n < 1 || n > state_.file.MaxVocNr) {
        SoundHook(1);
        return;
    }
    state_.file.List.SetBook(n, 1 - state_.file.List.Book(n));
    ShowBookmarkHook(n);
    if (GetActiveFormName() == "frmDBEdit") SaveUserDataRow(state_.file, n);
}
