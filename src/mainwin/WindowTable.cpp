#include "mainwin/WindowTable.h"

#include "core/settings/TrainTypes.h"

#include <QSet>

const QString kNoChange = QStringLiteral("<no change>");
const QString kUseLastCode = QStringLiteral("<use last genvis>");

bool IsDialogForm(const QString& name) {
    static const QSet<QString> dialogs = {
        "frmAccount",     "frmAskUser",       "frmContUnit",   "frmDBCat", "frmDBTables", "frmDBTwins",
        "frmDBView",      "frmDict",          "frmExamResult", "frmHint",  "frmInternet", "frmMedia",
        "frmMedNotFound", "frmOptions",       "frmOutSimple",  "frmPause", "frmPreview",  "frmPrintCardInfo",
        "frmPrinter",     "frmPrintListInfo", "frmSaveAs",     "frmSort",  "frmSys",      "frmTutRemark"};
    return dialogs.contains(name);
}

bool IsStandardStepForm(const QString& name) {
    static const QSet<QString> standard = {"frmFilter", "frmPrintCard", "frmPrintList",
                                           "frmTitle",  "frmTutUnit",   "frmUnit"};
    return standard.contains(name);
}

WindowTableRow WindowTableRowFor(const QString& name, const WindowTableContext& c) {
    WindowTableRow r;
    r.dialog = IsDialogForm(name);
    r.standard = IsStandardStepForm(name);
    r.code = kNoChange;
    const int sw = c.panelsSwitchShown ? kPanelShow : kPanelHide;
    auto set = [&](int16_t step, int left, int right, const QString& code) {
        r.step = step;
        r.leftMode = left;
        r.rightMode = right;
        r.code = code;
    };
    const int K = kPanelKeep, H = kPanelHide, S = kPanelShow;
    if (name == "frmAbfrage") {
        QString code = "BZS MX";
        if (c.trainingType == kTrainingQuery) code = c.inputOn ? "BZSIWT MX" : "BZSI MX";
        else if (c.trainingType == kTrainingDictation) code = "BZSWT MX";
        set(5, sw, sw, code);
    } else if (name == "frmAskUser") {
        set(-1, K, K, c.coPlayerMode ? kNoChange : QString());
    } else if (name == "frmAskConvert") {
        set(-1, H, H, "");
    } else if (name == "frmBreak") {
        set(-1, K, K, "B");
    } else if (name == "frmCalendar") {
        set(-1, K, K, "NB");
    } else if (name == "frmConnect") {
        set(5, sw, sw, "BZS MX");
    } else if (name == "frmConvert") {
        set(-1, H, H, "O");
    } else if (name == "frmCrossword") {
        const int mode = c.unitLoaded ? sw : S;
        set(5, mode, mode, "NB");
    } else if (name == "frmDBEdit") {
        set(-1, H, H, "O X");
    } else if (name == "frmEvaluate" || name == "frmHallOfFame" || name == "frmImportWeb" || name == "frmInfoUser") {
        set(-1, H, H, "O");
    } else if (name == "frmExportDB" || name == "frmThanks" || name == "frmTutEnd") {
        set(-1, K, K, "O");
    } else if (name == "frmFileInfo" || name == "frmStyle") {
        set(-1, H, S, "OB");
    } else if (name == "frmFilter") {
        const bool byEditor = c.filterCaller == "DBEdit";
        set(3, H, byEditor ? H : S, byEditor ? (c.filterFromChange ? "O" : "OB") : "NB3");
    } else if (name == "frmMemory") {
        set(5, sw, sw, "BZ T MX");
    } else if (name == "frmNewUser") {
        set(-1, H, S, c.autoUserNamed ? "NB" : "N");
    } else if (name == "frmPrgInfo") {
        set(-1, H, H, "NB");
    } else if (name == "frmPrintCard" || name == "frmPrintList") {
        set(4, S, S, "PB");
        r.trainMark = name == "frmPrintCard" ? 10 : 11;
    } else if (name == "frmTextSave") {
        set(-1, H, S, "NB");
    } else if (name == "frmTitle") {
        set(-1, K, K, c.menuStep == 2 ? "B" : "");
    } else if (name == "frmTutStart") {
        set(3, H, S, "NB3");
    } else if (name == "frmTutUnit") {
        set(3, H, S, "NB");
    } else if (name == "frmUnit") {
        set(4, S, S, "NB3");
    }
    // Every other window (frmAccount, frmContUnit, frmDBCat, frmHint, frmMedShow, the
    // printing dialogs ...) keeps the step, the panels and the bar.
    return r;
}
