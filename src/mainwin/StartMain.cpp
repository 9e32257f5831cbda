#include "mainwin/StartMain.h"

#include "core/ConfigTables.h"
#include "core/ControlHelpers.h"
#include "core/DataPacks.h"
#include "core/HelpTopics.h"
#include "core/LocText.h"
#include "core/NewVocFiles.h"
#include "core/OptStore.h"
#include "core/PathConfig.h"
#include "core/PrinterHelpers.h"
#include "core/SettingsFileLoaders.h"
#include "core/SysFiles.h"
#include "mainwin/FormRegistry.h"
#include "mainwin/MainGlobals.h"
#include "mainwin/NeighbourCalls.h"
#include "mainwin/StartPaths.h"
#include "mainwin/StartTables.h"
#include "mainwin/mdiFrame.h"
#include "platform/help/HelpFile.h"
#include "print/PrintGlobals.h"
#include "render/ColorScheme.h"
#include "render/FontMaps.h"
#include "render/StyleFiles.h"
#include "users/UserRec.h"
#include "vocdb/EntryMarkup.h"

namespace {
// Reports the step to the observer, then runs it.
template <class F>
void Step(const char* name, F&& f) {
    MainSpy(QString::fromLatin1(name));
    f();
}
}  // namespace

void StartPrepareFolders(const QString& prgPath) {
    Step("InitSortNames", [] { InitSortNames(); });
    Step("SetMouseBusy", [] { SetMouseBusy(); });
    Step("InitFolderGlobals", [&] { InitFolderGlobals(prgPath); });
    Step("LoadUserPath", [] { LoadUserPath(); });
    Step("CreateDataFolders", [] { CreateDataFolders(); });
    Step("InstallDataPacks", [] { InstallDataPacks(); });
    Step("AdoptNewVocFiles", [] { AdoptNewVocFiles(gVocPath); });
}

void StartSetTables() {
    Step("OptStore", [] { OptStore(); });
    Step("LoadColors", [] { LoadColors(); });
    Step("InitStartTables", [] {
        InitStartTables();
        InitEntryModel();
        gUser = gUserTemplate;
        FillHelpIds();
        gHelpStateReaders.menuStep = [] { return int(gMenuStep); };
    });
    Step("SetHelpFile", [] { gHelpFile = gPrgPath + LocText(QStringLiteral("Marnoxe-V2-A.hlp")); });
}

void StartLoadSettings() {
    Step("LoadStrings", [] { LoadStrings(); });
    Step("LoadStylesDat", [] { LoadStylesDat(false); });
    Step("LoadSys 0", [] { LoadSys(false, 0); });
    Step("LoadSys 1", [] { LoadSys(false, 1); });
    Step("LoadTutor", [] { LoadTutor(); });
    Step("LoadOptTrain", [] { LoadOptTrain(false); });
    Step("LoadOptWin", [] { LoadOptWin(false); });
    Step("LoadPrinter", [] { LoadPrinter(false); });
    Step("LoadDirStyle", [] { LoadDirStyle(); });
    Step("LoadFontInst", [] { LoadFontInst(); });
    Step("LoadLangInfo", [] { LoadLangInfo(); });
    Step("LoadTrain", [] { LoadTrain(); });
    Step("LoadPuzzleChar", [] { LoadPuzzleChar(); });
    Step("LoadInstallPath", [] { LoadInstallPath(); });
    Step("LoadFontMapList", [] { LoadFontMapList(); });
    Step("SetPrinterOrient", [] { SetPrinterOrient(1); });
    Step("EnableDict", [] { EnableDict(); });
    Step("PrintOrientation", [] { gPrintOrientation = 1; });
}

void StartOpenFirstWindow() {
    RegisterProgramForms();
    mdiFrame& frame = mdiFrame::Default();
    if (!AutoUserName().isEmpty()) {
        ResetSignInModes();
        Step("FirstWindow SignIn", [&] { frame.SetMenuStep(true, 0); });
    } else {
        Step("FirstWindow NewUser", [&] {
            if (!frame.isVisible()) frame.show();
            frame.ShowFormByName("frmNewUser");
        });
    }
}

void Main(const QString& prgPath) {
    StartPrepareFolders(prgPath);
    StartSetTables();
    StartLoadSettings();
    StartOpenFirstWindow();
}
