#include "mainwin/DispatchTable.h"

#include "mainwin/CmdBarLayout.h"

const std::vector<DispatchRow>& DispatchRows() {
    // Rows whose action needs more than one call (Crossword Next, Tipps, Print; Title
    // Back, " Back") are carried out by the main window by their key; their member is "".
    static const std::vector<DispatchRow> rows = {
        {"Abfrage Back", "frmAbfrage", "mnuCancel_Click"},
        {"Abfrage Input", "frmAbfrage", "SwitchInputOn"},
        {"Abfrage Pause", "frmAbfrage", "Pause"},
        {"Abfrage Stat", "frmAbfrage", "SwitchBoxStat"},
        {"Abfrage Tipp", "frmAbfrage", "SolveChar", "", "", 0},
        {"Abfrage Tipps", "frmAbfrage", "SolveChar", "", "", 1},
        {"Break Back", "frmBreak", "cmdCancel_Click"},
        {"Calendar Next", "frmCalendar", "cmdOK_Click"},
        {"Calendar Back", "frmCalendar", "cmdCancel_Click"},
        {"Connect Back", "frmConnect", "mnuCancel_Click"},
        {"Connect Pause", "frmConnect", "Pause"},
        {"Connect Stat", "frmConnect", "SwitchBoxStat"},
        {"Convert OK", "frmConvert", "cmdCancel_Click"},
        {"Crossword Next", "frmCrossword", ""},
        {"Crossword Back", "frmCrossword", "mnuCancel_Click"},
        {"Crossword Tipp", "frmCrossword", "cmdSolveChar_Click", "f3dCrossword"},
        {"Crossword Tipps", "frmCrossword", ""},
        {"Crossword Pause", "frmCrossword", "Pause"},
        {"Crossword Print", "frmCrossword", ""},
        {"Crossword Solve", "frmCrossword", "cmdSolveAll_Click"},
        {"DBEdit OK", "frmDBEdit", "cmdOK_Click"},
        {"Evaluate OK", "frmEvaluate", "cmdOK_Click"},
        {"ExportDB OK", "frmExportDB", "cmdOK_Click"},
        {"FileInfo Back", "frmFileInfo", "cmdCancel_Click"},
        {"FileInfo OK", "frmFileInfo", "cmdOK_Click"},
        {"Filter Next", "frmFilter", "cmdOK_Click"},
        {"Filter OK", "frmFilter", "cmdOK_Click"},
        {"Filter Back", "frmFilter", "cmdCancel_Click"},
        {"HallOfFame OK", "frmHallOfFame", "cmdOK_Click"},
        {"ImportWeb OK", "frmImportWeb", "cmdCancel_Click"},
        {"Memory OK", "frmMemory", "cmdWmfOK_Click", "f3dChooseWmfs"},
        {"Memory Back", "frmMemory", "cmdWmfCancel_Click", "f3dChooseWmfs", "mnuCancel_Click"},
        {"Memory Pause", "frmMemory", "Pause"},
        {"Memory Tipp", "frmMemory", "cmdCheat_Click"},
        {"NewUser Next", "frmNewUser", "cmdOK_Click"},
        {"NewUser Back", "frmNewUser", "cmdBack_Click"},
        {"Options OK", "frmOptions", "cmdOK_Click"},
        {"Options Back", "frmOptions", "cmdCancel_Click"},
        {"PrgInfo Next", "frmPrgInfo", "cmdThanks_Click"},
        {"PrgInfo Back", "frmPrgInfo", "cmdOK_Click"},
        {"PrintCard Print", "frmPrintCard", "cmdPrint_Click"},
        {"PrintCard Back", "frmPrintCard", "cmdBack_Click"},
        {"PrintList Print", "frmPrintList", "cmdPrint_Click"},
        {"PrintList Back", "frmPrintList", "cmdCancel_Click"},
        {"Style OK", "frmStyle", "cmdOK_Click"},
        {"Style Back", "frmStyle", "cmdCancel_Click"},
        {"TextSave Next", "frmTextSave", "cmdOK_Click"},
        {"TextSave Back", "frmTextSave", "cmdCancel_Click"},
        {"Thanks OK", "frmThanks", "cmdOK_Click"},
        {"Title Back", "", ""},
        {"TutEnd OK", "frmTutEnd", "cmdOK_Click"},
        {"TutStart Next", "frmTutStart", "cmdCalendar_Click"},
        {"TutStart Back", "frmTutStart", "cmdBack_Click"},
        {"TutUnit Next", "frmTutUnit", "cmdStart_Click"},
        {"TutUnit Back", "frmTutUnit", "cmdBack_Click"},
        {"Unit Next", "frmUnit", "cmdStart_Click"},
        {"Unit Back", "frmUnit", "cmdBack_Click"},
        {"InfoUser OK", "frmInfoUser", "cmdOK_Click"},
        {" Back", "", ""},
    };
    return rows;
}

const DispatchRow* FindDispatchRow(const QString& key) {
    for (const DispatchRow& row : DispatchRows())
        if (row.key == key) return &row;
    return nullptr;
}

QString DispatchKey(const QString& activeFormName, int k) {
    const QString command = k >= 1 && k <= 10 ? " " + kCmdWords[k] : QString();
    return activeFormName.mid(3) + command;
}
