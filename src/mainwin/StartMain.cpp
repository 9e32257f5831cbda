#include "mainwin/StartMain.h"

#include "core/files/DataPacks.h"
#include "core/files/NewVocFiles.h"
#include "core/files/PathConfig.h"
#include "core/files/SeqFile.h"
#include "core/files/StartPaths.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/OptStore.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysFiles.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/Random.h"
#include "core/text/StartTables.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/FormRegistry.h"
#include "core/window/HelpTopics.h"
#include "core/window/PrinterHelpers.h"
#include "mainwin/NeighbourCalls.h"
#include "mainwin/ProgramState.h"
#include "vocdb/OpenVocFile.h"
#include "mainwin/TutBlink.h"
#include "mainwin/WindowMakers.h"
#include "mainwin/mdiFrame.h"
#include "media/FontMaps.h"
#include "media/MergeDir.h"
#include "media/Sound.h"
#include "platform/CurrentPrinter.h"
#include "platform/Dialogs.h"
#include "platform/QtTranslations.h"
#include "platform/db/DbCheckedFiles.h"
#include "platform/fonts/ProgramFonts.h"
#include "platform/help/HelpFile.h"
#include "print/PrintGlobals.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "selection/ChapterDirectory.h"
#include "training/services/Lesson.h"
#include "tutorium/TutHooks.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutorCharacters.h"
#include "vocdb/EntryMarkup.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace {
// Reports the step to the observer, then runs it.
template <class F>
void Step(const char* name, F&& f) {
    MainSpy(QString::fromLatin1(name));
    f();
}
}  // namespace

void StartPrepareFolders(const QString& prgPath) {
    InstallSignalPlayer();
    Step("SetMouseBusy", [] { SetMouseBusy(); });
    Step("InitFolderPaths", [&] { SetProgramFolder(prgPath); });
    Step("LoadUserPath", [] { AmendProgramData([](ProgramData& d) { LoadUserPath(d.Paths); }); });
    Step("CreateDataFolders", [] { CreateDataFolders(Program().Paths); });
    Step("InstallDataPacks", [] { InstallDataPacks(); });
    Step("AdoptNewVocFiles", [] {
        ClearStaleWorkFiles(Program().Paths.Voc);
        ClearStaleWorkFiles(Program().Paths.Idx);
        ClearStaleWorkFiles(Program().Paths.Media);
        AdoptNewVocFiles(Program().Paths.Voc);
    });
}

void SetHelpOptionReaders(const ProgramState& program) {
    gHelpStateReaders.lessonOpts = [&lesson = program.lesson]() -> const OptTable& { return lesson.Opts(); };
    gHelpStateReaders.userOpts = [&opts = program.session.Opts]() -> OptTable& { return opts; };
}

void StartSetTables(const ProgramState& program) {
    Step("OptStore", [&] {
        program.session.Opts.Clear();
        program.file.Opts().Clear();
        program.lesson.Opts().Clear();
    });
    Step("LoadColors", [] { LoadProgramTable(LoadColors, &ProgramTables::Colors); });
    Step("InitStartTables", [&] {
        UserRec& user = program.session.User;
        user = gUserTemplate;
        gHelpStateReaders.menuStep = [&main = program.main] { return int(main.MenuStep); };
        gHelpStateReaders.topicUser = [&user]() -> UserRec& { return user; };
        SetHelpOptionReaders(program);
    });
    Step("SetHelpFile", [] { gHelpFile = Program().Paths.Prg + LocText(QStringLiteral("Marnoxe-V2-A.hlp")); });
}

void StartLoadSettings(const ProgramState& program) {
    Step("LoadStrings", [] { LoadProgramTable(LoadStrings, &ProgramTables::Strings); });
    Step("LoadStylesDat", [&] { LoadStylesDat(false, program.styles); });
    Step("LoadSys 0", [&] { LoadSys(program.session.Systems, false, 0); });
    Step("LoadSys 1", [&] { LoadSys(program.session.Systems, false, 1); });
    Step("LoadTutor", [] { LoadProgramTable(LoadTutor, &ProgramTables::Tutor); });
    Step("LoadCharacter", [&] { LoadCharacter(program.course); });
    Step("InstallTutoriumHooks",
         [&] { InstallTutoriumHooks(program.course, program.lesson, program.file, program.sysChart); });
    Step("InstallTutBlink", [] { InstallTutBlink(); });
    Step("LoadOptTrain", [&] { LoadOptTrain(program.session.Opts, program.session.Systems.Change, false); });
    Step("LoadOptWin", [&] { LoadOptWin(program.session.Opts, false); });
    Step("LoadPrinter", [&] { LoadPrinter(program.session.Printer, false); });
    Step("LoadDirStyle", [&] { LoadDirStyle(program.chapters.Styles); });
    Step("LoadFontInst", [] { LoadProgramTable(LoadFontInst, &ProgramTables::FontInst); });
    Step("LoadLangInfo", [] { LoadProgramTable(LoadLangInfo, &ProgramTables::Langs); });
    Step("LoadTrain", [] { LoadProgramTable(LoadTrain, &ProgramTables::Train); });
    Step("LoadMergeDir", [] { LoadMergeDir(); });
    Step("LoadPuzzleChar", [] { LoadProgramTable(LoadPuzzleChar, &ProgramTables::PuzzleChars); });
    Step("LoadInstallPath", [] { AmendProgramData([](ProgramData& d) { LoadInstallPath(d.Paths); }); });
    Step("LoadFontMapList", [] { LoadProgramTable(LoadFontMapList, &ProgramTables::FontMapList); });
    // Portrait and the page size are set when the printer is first needed: asking
    // the print system at start would load it for every start.
    Step("SetPrinterOrient", [] { SetPrinterFirstUse([](QPrinter& printer) { SetPrinterOrient(printer, 1); }); });
    Step("EnableDict", [] { EnableDict(); });
    Step("PrintOrientation", [&] { program.printRun.Orientation = 1; });
}

void StartOpenFirstWindow(const ProgramState& program) {
    Step("RegisterProgramForms", [&] { RegisterProgramForms(program.lesson.FileParts, program.lesson.Opts()); });
    MainSpy(QStringLiteral("MainWindow"));
    mdiFrame& frame = mdiFrame::Default();
    if (!AutoUserName().isEmpty()) {
        ResetSignInModes(frame.State().session);
        Step("FirstWindow SignIn", [&] { frame.SetMenuStep(true, 0); });
    } else {
        Step("FirstWindow NewUser", [&] {
            if (!frame.isVisible()) frame.show();
            frame.ShowFormByName("frmNewUser");
        });
    }
}

void StartProgram(QApplication& app, const QString& prgPath) {
    Step("Translations", [&] { InstallQtGermanTranslations(app); });
    Randomize();
    DbSetCheckedFilesStore(DbUserCheckedFilesStore());
    NoteProgramFonts(prgPath);
    DialogSeam::SetDefaultTitle(GetPrgTitle(false, 0));
    Main(prgPath);
    QTimer::singleShot(0, &app, [] {
        Step("LoadNotedProgramFonts", [] { LoadNotedProgramFonts(); });
        StartClearSystemTemp();
    });
}

void StartClearSystemTemp() {
    Step("ClearSystemTemp", [] { ClearStaleTempWorkFiles(QDir::tempPath()); });
}

void Main(const QString& prgPath) {
    // The start creates the program: it fetches the program's objects once and
    // hands each step the ones it loads. The makers of the windows, the main window's
    // among them, get the same ones before any window can be made.
    const ProgramState program = ProgramState::Make();
    RegisterWindowMakers(program);
    StartPrepareFolders(prgPath);
    StartSetTables(program);
    StartLoadSettings(program);
    StartOpenFirstWindow(program);
}
