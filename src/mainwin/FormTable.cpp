// The windows of this program by name (see FormRegistry.h). Each subsystem adds
// its windows here as it comes, and binds the members that the main window calls
// by name and that are no slots.
#include "core/window/FormRegistry.h"
#include "dict/frmDict.h"
#include "editor/frmDBEdit.h"
#include "files/frmExportDB.h"
#include "files/convert/frmAskConvert.h"
#include "files/convert/frmConvert.h"
#include "files/frmFileInfo.h"
#include "files/frmTextSave.h"
#include "files/web/frmImportWeb.h"
#include "files/web/frmInternet.h"
#include "lesson/TrainAvail.h"
#include "lesson/frmContUnit.h"
#include "lesson/frmPause.h"
#include "lesson/frmSys.h"
#include "lesson/frmUnit.h"
#include "mainwin/frmPrgInfo.h"
#include "mainwin/frmSaveAs.h"
#include "mainwin/frmThanks.h"
#include "mainwin/frmTitle.h"
#include "media/frmMedNotFound.h"
#include "media/frmMedShow.h"
#include "media/medlink/frmMedia.h"
#include "render/styleedit/frmStyle.h"
#include "selection/frmFilter.h"
#include "print/frmPreview.h"
#include "print/frmPrintCard.h"
#include "print/frmPrintCardInfo.h"
#include "print/frmPrintList.h"
#include "print/frmPrintListInfo.h"
#include "print/frmPrinter.h"
#include "selection/frmOutSimple.h"
#include "selection/frmSort.h"
#include "training/connect/frmConnect.h"
#include "training/evaluate/frmEvaluate.h"
#include "training/puzzle/frmCrossword.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFile.h"
#include "training/evaluate/frmExamResult.h"
#include "training/memory/MemoFile.h"
#include "training/memory/frmMemory.h"
#include "training/query/QueryLessonEnd.h"
#include "training/query/frmAbfrage.h"
#include "training/query/frmBreak.h"
#include "training/userinfo/frmInfoUser.h"
#include "tutorium/frmCalendar.h"
#include "tutorium/frmTutEnd.h"
#include "tutorium/frmTutRemark.h"
#include "tutorium/frmTutStart.h"
#include "tutorium/frmTutUnit.h"
#include "training/services/frmHallOfFame.h"
#include "users/frmAskUser.h"
#include "users/frmAccount.h"
#include "users/frmNewUser.h"
#include "users/frmOptions.h"

namespace {
// Binds a plain member of window class W under its name.
template <class W>
void Bind(const char* form, const char* member, void (W::*call)()) {
    RegisterFormMember(QString::fromLatin1(form), QString::fromLatin1(member), [call](QWidget* w) {
        auto* window = qobject_cast<W*>(w);
        if (window) (window->*call)();
        return window != nullptr;
    });
}
}  // namespace

void RegisterProgramForms(UnitFileParts& parts, const OptTable& lessonOpts) {
    RegisterForm("frmTitle", [] { return &frmTitle::Default(); });
    RegisterForm("frmAskUser", [] { return &frmAskUser::Default(); });
    RegisterForm("frmNewUser", [] { return &frmNewUser::Default(); });
    RegisterForm("frmMedShow", [] { return &frmMedShow::Default(); });
    RegisterForm("frmMedNotFound", [] { return &frmMedNotFound::Default(); });
    RegisterForm("frmSaveAs", [] { return &frmSaveAs::Default(); });
    RegisterForm("frmSort", [] { return &frmSort::Default(); });
    RegisterForm("frmOutSimple", [] { return &frmOutSimple::Default(); });
    // Printing: the card and list settings windows, their run windows, the preview
    // and the printer settings.
    RegisterForm("frmPrintCard", [] { return &frmPrintCard::Default(); });
    RegisterForm("frmPrintCardInfo", [] { return &frmPrintCardInfo::Default(); });
    RegisterForm("frmPrintList", [] { return &frmPrintList::Default(); });
    RegisterForm("frmPrintListInfo", [] { return &frmPrintListInfo::Default(); });
    RegisterForm("frmPreview", [] { return &frmPreview::Default(); });
    RegisterForm("frmPrinter", [] { return &frmPrinter::Default(); });
    // The text transfer window, export and import.
    RegisterForm("frmTextSave", [] { return &frmTextSave::Default(); });
    RegisterForm("frmHallOfFame", [] { return &frmHallOfFame::Default(); });
    RegisterForm("frmPause", [] { return &frmPause::Default(); });
    RegisterForm("frmBreak", [] { return &frmBreak::Default(); });
    RegisterForm("frmUnit", [] { return &frmUnit::Default(); });
    RegisterForm("frmAbfrage", [] { return &frmAbfrage::Default(); });
    // The query window runs Superlearning and exams.
    RegisterTrainMode(QLatin1String(kTrainModeSuper));
    RegisterTrainMode(QLatin1String(kTrainModeExam));
    RegisterForm("frmExamResult", [] { return &frmExamResult::Default(); });
    // The matching and multiple-choice window and its command-bar members.
    RegisterForm("frmConnect", [] { return &frmConnect::Default(); });
    Bind("frmConnect", "mnuCancel_Click", &frmConnect::mnuCancel_Click);
    Bind("frmConnect", "Pause", &frmConnect::Pause);
    Bind("frmConnect", "SwitchBoxStat", &frmConnect::SwitchBoxStat);
    // The memory game, its command-bar members and its part of the lesson file.
    RegisterForm("frmMemory", [] { return &frmMemory::Default(); });
    Bind("frmMemory", "mnuCancel_Click", &frmMemory::mnuCancel_Click);
    Bind("frmMemory", "Pause", &frmMemory::Pause);
    Bind("frmMemory", "cmdCheat_Click", &frmMemory::cmdCheat_Click);
    Bind("frmMemory", "cmdWmfOK_Click", &frmMemory::cmdWmfOK_Click);
    Bind("frmMemory", "cmdWmfCancel_Click", &frmMemory::cmdWmfCancel_Click);
    // The lesson's file parts of the games reach the windows' games.
    RegisterMemoFilePart(parts, lessonOpts, []() -> MemoGame& { return frmMemory::Default().Game; });
    // The crossword and word search, its command-bar members and its lesson file part.
    RegisterForm("frmCrossword", [] { return &frmCrossword::Default(); });
    Bind("frmCrossword", "mnuCancel_Click", &frmCrossword::mnuCancel_Click);
    Bind("frmCrossword", "Pause", &frmCrossword::Pause);
    Bind("frmCrossword", "cmdCalcIt_Click", &frmCrossword::cmdCalcIt_Click);
    Bind("frmCrossword", "cmdStart_Click", &frmCrossword::cmdStart_Click);
    Bind("frmCrossword", "cmdSolveChar_Click", &frmCrossword::cmdSolveChar_Click);
    Bind("frmCrossword", "cmdSolveWord_Click", &frmCrossword::cmdSolveWord_Click);
    Bind("frmCrossword", "cmdSolveAll_Click", &frmCrossword::cmdSolveAll_Click);
    Bind("frmCrossword", "cmdAutoFind_Click", &frmCrossword::cmdAutoFind_Click);
    Bind("frmCrossword", "cmdPrint_Click", &frmCrossword::cmdPrint_Click);
    Bind("frmCrossword", "cmdPrint2_Click", &frmCrossword::cmdPrint2_Click);
    parts.savePuzzle = [](SeqWriter& out) { return frmCrossword::Default().SaveUnitCrwd(out); };
    parts.loadPuzzle = [](SeqReader& in, int32_t maxCount) {
        return frmCrossword::Default().LoadUnitCrwd(in, maxCount);
    };
    Bind("frmNewUser", "cmdOK_Click", &frmNewUser::cmdOK_Click);
    Bind("frmNewUser", "cmdBack_Click", &frmNewUser::cmdBack_Click);
    Bind("frmAskUser", "Form_Load", &frmAskUser::Form_Load);
    // The training options dialog, with the OK and Back of the command bar.
    RegisterForm("frmOptions", [] { return &frmOptions::Default(); });
    Bind("frmOptions", "cmdOK_Click", &frmOptions::cmdOK_Click);
    Bind("frmOptions", "cmdCancel_Click", &frmOptions::cmdCancel_Click);
    RegisterForm("frmAccount", [] { return &frmAccount::Default(); });
    // The about window and the thanks window it leads to.
    RegisterForm("frmPrgInfo", [] { return &frmPrgInfo::Default(); });
    Bind("frmPrgInfo", "cmdOK_Click", &frmPrgInfo::cmdOK_Click);
    Bind("frmPrgInfo", "cmdThanks_Click", &frmPrgInfo::cmdThanks_Click);
    RegisterForm("frmThanks", [] { return &frmThanks::Default(); });
    // The user's own statistics.
    RegisterForm("frmInfoUser", [] { return &frmInfoUser::Default(); });
    Bind("frmInfoUser", "cmdOK_Click", &frmInfoUser::cmdOK_Click);
    Bind("frmThanks", "cmdOK_Click", &frmThanks::cmdOK_Click);
    RegisterForm("frmSys", [] { return &frmSys::Default(); });
    RegisterForm("frmFilter", [] { return &frmFilter::Default(); });
    RegisterForm("frmContUnit", [] { return &frmContUnit::Default(); });
    // The evaluation window, and the lesson ends of the training windows that open it.
    RegisterForm("frmEvaluate", [] { return &frmEvaluate::Default(); });
    gShowEvaluation = ShowEvaluation;
    // The vocabulary editor and the members the main window calls by name.
    RegisterForm("frmDBEdit", [] { return &frmDBEdit::Default(); });
    Bind("frmDBEdit", "cmdOK_Click", &frmDBEdit::cmdOK_Click);
    Bind("frmDBEdit", "DictPre", &frmDBEdit::DictPre);
    Bind("frmDBEdit", "DictPost", &frmDBEdit::DictPost);
    // The style editor and the media linking dialog.
    RegisterForm("frmStyle", [] { return frmStyle::Make(); });
    // The file settings window, also for new files.
    RegisterForm("frmFileInfo", [] { return &frmFileInfo::Default(); });
    // The download list and the program's web page.
    RegisterForm("frmImportWeb", [] { return &frmImportWeb::Default(); });
    RegisterForm("frmInternet", [] { return &frmInternet::Default(); });
    RegisterForm("frmMedia", [] { return &frmMedia::Default(); });
    // The export of entries into other vocabulary files.
    RegisterForm("frmExportDB", [] { return &frmExportDB::Default(); });
    // The import of version-1 data and the question about it at the start.
    RegisterForm("frmConvert", [] { return &frmConvert::Default(); });
    Bind("frmConvert", "cmdCancel_Click", &frmConvert::cmdCancel_Click);
    RegisterForm("frmAskConvert", [] { return &frmAskConvert::Default(); });
    // The Tutorium: creating a course, its calendar, the lesson window, the
    // tutor's remark and the end of a course.
    RegisterForm("frmTutStart", [] { return &frmTutStart::Default(); });
    RegisterForm("frmDict", [] { return &frmDict::Default(); });
    RegisterForm("frmCalendar", [] { return &frmCalendar::Default(); });
    RegisterForm("frmTutUnit", [] { return &frmTutUnit::Default(); });
    RegisterForm("frmTutRemark", [] { return &frmTutRemark::Default(); });
    RegisterForm("frmTutEnd", [] { return &frmTutEnd::Default(); });
    Bind("frmTutEnd", "cmdOK_Click", &frmTutEnd::cmdOK_Click);
}
