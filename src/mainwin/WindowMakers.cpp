#include "mainwin/WindowMakers.h"

#include "core/hooks/MainWindow.h"
#include "core/settings/Session.h"
#include "core/window/DefaultWindows.h"
#include "core/window/frmHint.h"
#include "dict/frmDict.h"
#include "editor/frmDBEdit.h"
#include "editor/frmDBTwins.h"
#include "editor/frmDBView.h"
#include "files/convert/frmAskConvert.h"
#include "files/convert/frmConvert.h"
#include "files/frmExportDB.h"
#include "files/frmFileInfo.h"
#include "files/frmTextSave.h"
#include "files/web/frmImportWeb.h"
#include "lesson/frmContUnit.h"
#include "lesson/frmSys.h"
#include "lesson/frmUnit.h"
#include "mainwin/frmPrgInfo.h"
#include "mainwin/frmSaveAs.h"
#include "mainwin/mdiFrame.h"
#include "media/frmMedNotFound.h"
#include "media/frmMedShow.h"
#include "media/medlink/frmMedia.h"
#include "print/frmPreview.h"
#include "print/frmPrintCard.h"
#include "print/frmPrintCardInfo.h"
#include "print/frmPrintList.h"
#include "print/frmPrintListInfo.h"
#include "print/frmPrinter.h"
#include "render/styleedit/frmStyle.h"
#include "selection/frmFilter.h"
#include "selection/frmSort.h"
#include "training/connect/frmConnect.h"
#include "training/evaluate/frmEvaluate.h"
#include "training/evaluate/frmExamResult.h"
#include "training/memory/frmMemory.h"
#include "training/puzzle/frmCrossword.h"
#include "training/query/frmAbfrage.h"
#include "training/query/frmBreak.h"
#include "training/services/Lesson.h"
#include "training/services/frmHallOfFame.h"
#include "training/userinfo/frmInfoUser.h"
#include "tutorium/frmCalendar.h"
#include "tutorium/frmTutEnd.h"
#include "tutorium/frmTutRemark.h"
#include "tutorium/frmTutStart.h"
#include "tutorium/frmTutUnit.h"
#include "users/frmAccount.h"
#include "users/frmAskUser.h"
#include "users/frmNewUser.h"
#include "users/frmOptions.h"

void RegisterWindowMakers(const ProgramState& program) {
    // Each maker keeps its own copy of the references (cheap, and it outlives the
    // caller's); the main window, the owner of some windows, is asked for at the
    // moment the window is made, as before.
    const ProgramState p = program;
    SetWindowMaker<frmAbfrage>(
        [p] { return new frmAbfrage(p.lesson, p.session, p.selection, p.file, p.sysChart, p.main, p.styles); });
    SetWindowMaker<frmAccount>([p] { return new frmAccount(p.session, p.file, p.styles); });
    SetWindowMaker<frmBreak>([p] { return new frmBreak(p.session); });
    SetWindowMaker<frmAskConvert>([p] { return new frmAskConvert(p.session); });
    SetWindowMaker<frmAskUser>([p] { return new frmAskUser(p.session, p.file, p.styles, p.main, MainWindow()); });
    SetWindowMaker<frmCalendar>([p] { return new frmCalendar(p.course, p.lesson, p.file, p.sysChart, p.session); });
    SetWindowMaker<frmConnect>(
        [p] { return new frmConnect(p.lesson, p.session, p.selection, p.main, p.sysChart, p.file, p.styles); });
    SetWindowMaker<frmContUnit>([p] { return new frmContUnit(p.session.User, MainWindow()); });
    SetWindowMaker<frmConvert>([p] { return new frmConvert(p.session, p.file, p.selection, p.main, p.styles); });
    SetWindowMaker<frmCrossword>(
        [p] { return new frmCrossword(p.lesson, p.session, p.selection, p.file, p.main, p.styles, p.printer); });
    SetWindowMaker<frmDBEdit>([p] { return new frmDBEdit(p.file, p.session, p.selection, p.lesson, p.styles); });
    SetWindowMaker<frmDBTwins>([p] { return new frmDBTwins(p.file, p.styles, static_cast<QWidget*>(MainWindow())); });
    SetWindowMaker<frmDBView>([p] { return new frmDBView(p.file, p.session, static_cast<QWidget*>(MainWindow())); });
    SetWindowMaker<frmDict>([p] { return new frmDict(p.session.User, p.session.Opts, p.file, p.selection, p.styles); });
    SetWindowMaker<frmEvaluate>(
        [p] { return new frmEvaluate(p.lesson, p.session, p.selection, p.file, p.chapters, p.styles); });
    SetWindowMaker<frmExamResult>([p] { return new frmExamResult(p.lesson, MainWindow()); });
    SetWindowMaker<frmExportDB>([p] { return new frmExportDB(p.file, p.selection, p.session, p.styles, p.main); });
    SetWindowMaker<frmFileInfo>([p] { return new frmFileInfo(p.file, p.session, p.selection, p.main, p.styles); });
    SetWindowMaker<frmFilter>(
        [p] { return new frmFilter(p.chapters, p.selection, p.file, p.session, p.lesson.Opts(), p.styles); });
    SetWindowMaker<frmHallOfFame>([p] { return new frmHallOfFame(p.session.Opts); });
    SetWindowMaker<frmHint>([p] { return new frmHint(p.session.User, p.session.Opts); });
    SetWindowMaker<frmImportWeb>([p] { return new frmImportWeb(p.session); });
    SetWindowMaker<frmInfoUser>([p] { return new frmInfoUser(p.session, p.file, p.selection); });
    SetWindowMaker<frmMedia>(
        [p] { return new frmMedia(p.session.User, p.session.Opts, p.file, p.styles, MainWindow()); });
    SetWindowMaker<frmMedNotFound>([p] { return new frmMedNotFound(p.file, p.session.User, MainWindow()); });
    SetWindowMaker<frmMedShow>([p] { return new frmMedShow(p.session.Opts, p.lesson.Opts(), MainWindow()); });
    SetWindowMaker<frmMemory>(
        [p] { return new frmMemory(p.lesson, p.session, p.selection, p.file, p.main, p.styles); });
    SetWindowMaker<frmNewUser>([p] { return new frmNewUser(p.session, p.file, p.styles); });
    SetWindowMaker<frmOptions>([p] { return new frmOptions(p.session); });
    SetWindowMaker<frmPreview>([p] {
        return new frmPreview(p.file, p.lesson.Opts(), p.session.Opts, p.selection, p.styles, p.session.Printer,
                              p.printRun, p.printer);
    });
    SetWindowMaker<frmPrgInfo>([p] { return new frmPrgInfo(p.session); });
    SetWindowMaker<frmPrintCard>([p] { return new frmPrintCard(p.session, p.file, p.selection, p.printRun); });
    SetWindowMaker<frmPrintCardInfo>([p] {
        return new frmPrintCardInfo(p.session, p.file, p.lesson.Opts(), p.selection, p.styles, p.printRun, p.printer,
                                    MainWindow());
    });
    SetWindowMaker<frmPrinter>([p] { return new frmPrinter(p.session.Printer, p.printer, MainWindow()); });
    SetWindowMaker<frmPrintList>([p] {
        return new frmPrintList(p.session, p.file, p.lesson.Opts(), p.selection, p.styles, p.printRun, p.printer);
    });
    SetWindowMaker<frmPrintListInfo>([p] {
        return new frmPrintListInfo(p.file, p.lesson.Opts(), p.session.Opts, p.selection, p.styles, p.session.Printer,
                                    p.printRun, p.printer, MainWindow());
    });
    SetWindowMaker<frmSaveAs>([p] { return new frmSaveAs(p.file, p.session.User); });
    SetWindowMaker<frmSort>([p] { return new frmSort(p.file, MainWindow()); });
    SetWindowMaker<frmStyle>([p] { return new frmStyle(p.session, p.file, p.selection); });
    SetWindowMaker<frmSys>([p] { return new frmSys(p.sysEdit, p.sysChart, p.session, p.lesson); });
    SetWindowMaker<frmTextSave>(
        [p] { return new frmTextSave(p.session, p.file, p.lesson.Opts(), p.selection, p.styles); });
    SetWindowMaker<frmTutEnd>([p] { return new frmTutEnd(p.course, p.lesson, p.file, p.session); });
    SetWindowMaker<frmTutRemark>([p] { return new frmTutRemark(p.session.User, p.file); });
    SetWindowMaker<frmTutStart>(
        [p] { return new frmTutStart(p.course, p.lesson, p.selection, p.sysEdit, p.sysChart, p.session, p.file); });
    SetWindowMaker<frmTutUnit>(
        [p] { return new frmTutUnit(p.course, p.lesson, p.selection, p.sysChart, p.session, p.file, p.chapters); });
    SetWindowMaker<frmUnit>([p] {
        return new frmUnit(p.lesson, {p.sysEdit, p.sysChart, p.main, p.file, p.session}, p.selection);
    });
    SetWindowMaker<mdiFrame>([p] { return new mdiFrame(p); });
}
