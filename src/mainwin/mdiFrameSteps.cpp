// The step machine of the main window: SetMenuStep with its element table and
// status resets, the pending navigation requests, ShowMenu, the gate for
// navigation from the panels, closing the standard step windows and placing the
// status line (resuming a saved lesson is in mdiFrameResume.cpp).
#include "core/files/PathHelpers.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/TrainTypes.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/TextHelpers.h"
#include "core/text/Units.h"
#include "core/window/ControlHelpers.h"
#include "core/window/FormRegistry.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "mainwin/FileList.h"
#include "mainwin/NeighbourCalls.h"
#include "mainwin/StatusLine.h"
#include "mainwin/TrainPanel.h"
#include "mainwin/VocBrowse.h"
#include "mainwin/VocBrowser.h"
#include "mainwin/frmTitle.h"
#include "mainwin/mdiFrame.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"
#include "vocdb/LoadFile.h"
#include "training/services/Lesson.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <algorithm>

namespace {

QColor ButtonFaceColor() {
    const int32_t c = GetRgbColor(MapSysColor(kSysButtonFace, false));
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

bool IsTrainingWindow(const QString& name) {
    return name == "frmAbfrage" || name == "frmConnect" || name == "frmMemory" || name == "frmCrossword";
}

}  // namespace

void mdiFrame::SetMenuStep(bool blnDoEventsFirst, int step) {
    int16_t newStep = int16_t(step);
    SetMenuStep(blnDoEventsFirst, newStep);
}

void mdiFrame::SetMenuStep(bool blnDoEventsFirst, int16_t& NewStep) {
    MainSpy(QStringLiteral("SetMenuStep %1").arg(NewStep));
    if (blnDoEventsFirst) QApplication::processEvents();
    state_.main.MenuStep = NewStep;
    // A request waits for the chapter selection (step 3). A training type picked in
    // the panel ("4 t") also reaches the lesson settings directly, as when a puzzle
    // is left from its creation panel; any other request is dropped.
    const bool trainTypeAtSettings = state_.main.MenuStep == 4 && state_.main.NavRequest.startsWith('4');
    if (state_.main.MenuStep != 3 && state_.main.NavRequest != "CorrectEntry" && !trainTypeAtSettings)
        state_.main.NavRequest.clear();

    if (!state_.main.NavRequest.isEmpty()) {
        if (state_.main.NavRequest == "CorrectEntry") {
            state_.main.NavRequest.clear();
            QString folder = GetPathFolder(state_.main.CorrectUnitPath);
            AddBackslash(folder);
            ResumeUnit(folder, GetPathFileName(state_.main.CorrectUnitPath), state_.main.CorrectUnitIsTut);
            return;
        }
        const QChar kind = state_.main.NavRequest.at(0);
        if (kind == '1') {
            state_.main.NavRequest.clear();
            state_.main.MenuStep = 1;
            if (!state_.file.File.Name.isEmpty()) CloseVocFile(state_.file, state_.selection);
            state_.file.File = OpenFileRec{};
        } else if (kind == '3') {
            const int32_t n = RequestNumber(state_.main.NavRequest);
            state_.main.NavRequest.clear();
            if (n >= 0) OpenFileAt(n);
            else mnuLoadLast_Click(-n);
            return;
        } else if (kind == '4') {
            state_.main.MenuStep = 4;
        }
    }

    if (!isVisible()) {
        show();
        QApplication::processEvents();
    }
    DisableMissingCommands();
    if (state_.main.MenuStep != 5 || PanelsSwitchShown()) picRight->show();

    // What the new step does to the shared elements.
    const int16_t s = state_.main.MenuStep;
    f3dVPath->setVisible(s == 1);
    vsbVPath->setVisible(s == 1 && vsbVPath->maximum() > 0);
    if (s != 1) lblShpVPath->hide();
    f3dVFile->setVisible(s >= 2);
    if (s < 2) {
        vsbVFile->hide();
        lblShpVFile->hide();
    }
    f3dTopic->hide();
    if (s < 3)
        if (QWidget* filter = LoadedForm("frmFilter")) HideTracked(filter);
    if (s < 4) {
        picLeft->hide();
        vsbTopic->hide();
        if (QWidget* unit = LoadedForm("frmUnit")) HideTracked(unit);
    }
    LayoutDocked();
    if (s < 2) state_.main.CurLangRec.clear();
    if (s < 3) state_.main.StatusFile.clear();
    // The heading over the panel names the open file from step 4 on: it goes with
    // the file below step 3, and never names a file other than the open one.
    if (s < 3 || lblVFileLoaded->text() != state_.file.File.Name) lblVFileLoaded->clear();
    if (s < 4) {
        state_.selection.chapText.clear();
        state_.selection.shownCount = 0;
        state_.selection.made = false;
    }
    if (s < 5) {
        state_.main.StatusTrain.clear();
        state_.main.StatusTut = false;
        state_.lesson.Opts().SetInt(Opt_TrainingType, -1);
    }

    // A file opened from the recent files or the file menu may lie in another
    // language folder than the one listed.
    if (state_.main.MenuStep > 1 && !state_.file.File.Folder.isEmpty() &&
        state_.file.File.LangFolder.compare(Browser().Lists.ListedFolder, Qt::CaseInsensitive) != 0) {
        SetLanguageFolder(state_.file.File.Folder);
        CreateFileList(Browser(), state_.file.File.LangFolder);
    }

    if (state_.main.MenuStep > 3 && frmTitle::Exists()) HideTracked(&frmTitle::Default());

    if (state_.main.NavRequest.startsWith('4')) {
        const int32_t t = RequestNumber(state_.main.NavRequest);
        if (t == 10 || t == 11) {
            state_.main.NavRequest.clear();
            Panel().SetMarker(int(t));
            Panel().Move(false, int(t));
            if (t == 10) mnuPrintCards_Click();
            else mnuPrintList_Click();
            return;
        }
    }

    switch (NewStep) {
        case 0:
            mdiClient_->setBackground(ButtonFaceColor());
            UpdateStatusLine();
            ShowTitle();
            QApplication::processEvents();
            // The sign-in dialog returns when it closes; it switches to step 1 meanwhile.
            ShowFormByName("frmAskUser");
            break;
        case 1:
            mdiClient_->setBackground(ButtonFaceColor());
            CreatePathList(Browser(), true);
            state_.selection.filterSlide = true;
            ShowTitle();
            if (QWidget* filter = LoadedForm("frmFilter")) PlaceOffRightOuter(filter);
            break;
        case 2:
            mdiClient_->setBackground(ButtonFaceColor());
            Browser().State.VFileHover = -1;
            ShowVFileMark(Browser());
            ShowTitle();
            break;
        case 3:
            mdiClient_->setBackground(ButtonFaceColor());
            ShowVFileMark(Browser());
            if (state_.file.Opts().Bool(Opt_FiTutRunning) && (state_.file.Opts().Int(Opt_FiVal) & 2) &&
                FormAvailable("frmTutUnit")) {
                mnuTutUnit_Click();
            } else if (QWidget* filter = FormByName("frmFilter")) {
                // The selection's OK leads to the lesson settings, its Back closes the file.
                CallFormMember(filter, "CallForLesson");
                MoveTwips(filter, TwipsLeft(filter), TwipsTop(filter), TwipsWidth(filter),
                          std::max(TwipsHeight(lblShpYellow), 2000));
                ShowWithCmdGen(filter, "frmFilter");
                CallFormMember(filter, "ActivateUnlessDone");
                state_.selection.filterSlide = false;
            } else {
                // No window of this step in this build: the bar of the step before
                // would offer commands that do nothing here.
                ShowCmdGen(QString());
            }
            break;
        case 4:
            lblVFileLoaded->setText(state_.file.File.Name);
            picLeft->show();
            LayoutDocked();
            lblShpTrain->hide();
            if (QWidget* unit = FormByName("frmUnit")) {
                MoveTwips(unit, TwipsLeft(unit), TwipsTop(unit), TwipsWidth(unit), ScaleHeight());
                ShowWithCmdGen(unit, "frmUnit");
                // The sub-window takes the window's preferred size when it is first
                // shown; the window keeps to the height of the client area.
                MoveTwips(unit, TwipsLeft(unit), TwipsTop(unit), TwipsWidth(unit), ScaleHeight());
            } else {
                ShowCmdGen(QString());
            }
            if (!state_.main.NavRequest.isEmpty()) {
                // Only a request "4 t" reaches this point: the lesson settings take type t.
                const int32_t t = RequestNumber(state_.main.NavRequest);
                MainSpy(QStringLiteral("SetTrain %1").arg(t));
                CallFormMember(QStringLiteral("frmUnit"), "SetTrain", int(t));
                TrainMove(false, int(t));
                state_.main.NavRequest.clear();
            }
            mdiClient_->setBackground(ButtonFaceColor());
            break;
        case 5: {
            mdiClient_->setBackground(ButtonFaceColor());
            QApplication::processEvents();
            const int16_t type = state_.lesson.Opts().Int(Opt_TrainingType);
            if (type == kTrainingMemo) {
                picLeft->hide();
                picRight->hide();
            } else if (type != kTrainingWordSearch && type != kTrainingCrossword) {
                picLeft->setVisible(PanelsSwitchShown());
                picRight->setVisible(PanelsSwitchShown());
                if (state_.session.Opts.Int(Opt_WindowMaximize) > 0) showMaximized();
            }
            LayoutDocked();
            break;
        }
        default: break;
    }
    PlaceStatusLine();
    UpdateStatusLine();
}

void mdiFrame::ShowMenu(int16_t MinMenuStep, int16_t MaxMenuStep) {
    state_.main.MenuStep = std::min(std::max(state_.main.MenuStep, MinMenuStep), MaxMenuStep);
    if (state_.file.File.LangFolder.isEmpty()) state_.main.MenuStep = 1;
    if (state_.file.File.Name.isEmpty()) state_.main.MenuStep = std::min<int16_t>(state_.main.MenuStep, 2);
    SetMenuStep(true, state_.main.MenuStep);
}

bool mdiFrame::LeaveActiveWindow(const QString& request) {
    state_.main.NavRequest = request;
    const QString active = GetActiveFormName();
    if (IsTrainingWindow(active)) {
        CallFormMember(ActiveForm(), "mnuCancel_Click");
        return true;
    }
    state_.main.NavRequest.clear();
    if (active == "frmTitle" || active == "frmFilter" || active == "frmTutUnit" || active == "frmUnit" ||
        active == "frmPrintCard" || active == "frmPrintList") {
        CloseStdWindows(QString());
        return false;
    }
    return !active.isEmpty();
}

void mdiFrame::OpenFileAt(int32_t n) {
    MainSpy(QStringLiteral("OpenFileAt %1").arg(n));
    const FileList& files = Browser().Lists.Files;
    if (n < 1 || n > files.Count) return;
    if (LeaveActiveWindow(MakeRequest('3', n))) return;
    const FileListEntry& row = files.Entries[size_t(n)];
    OpenVFileHook(Browser(), row.Path, state_.file.File.LangFolder, row.Name, row.Private != 0);
}

void mdiFrame::CloseStdWindows(const QString& name) {
    auto onTrail = [](const QString& form) { return OpenFormsTrail().contains(form + "/"); };
    if (onTrail("frmTitle") && name != "frmAskUser" && name != "frmFilter" && frmTitle::Exists())
        frmTitle::Default().CloseForm();
    if (onTrail("frmFilter")) CallFormMember(QStringLiteral("frmFilter"), "CloseForm");
    // A window shown again is not closed first: closing the lesson window of a
    // Tutorium drops the new lesson its caller asked for and leaves it empty.
    for (const QString& form : {QStringLiteral("frmTutUnit"), QStringLiteral("frmUnit"), QStringLiteral("frmPrintCard"),
                                QStringLiteral("frmPrintList")})
        if (onTrail(form) && name != form) CallFormMember(form, "CloseForm");
}

void mdiFrame::PlaceStatusLine() {
    if (FitStatusLine() > 16) {
        lblStatus->setVisible(mnuStatusShow->isChecked());
        lblStatus->raise();
    } else {
        lblStatus->hide();
    }
}

int mdiFrame::FitStatusLine() {
    int left = 8 + (picLeft->isHidden() ? 0 : picLeft->width());
    const int side = (picLeft->isHidden() ? 0 : picLeft->width()) + (picRight->isHidden() ? 0 : picRight->width());
    int width = client_->width() - 16 - side;
    if (width <= 16) return width;
    // The line stands between the side panels. The side panels end above the bar,
    // so a text too long for that room takes the bar's whole row; one too long even
    // for that row is drawn smaller rather than cut.
    const QString text = lblStatus->text();
    QFont f = font();  // the main window's font, which the line inherits
    constexpr int kPad = 4;
    const auto needed = [&](const QFont& font) { return QFontMetrics(font).horizontalAdvance(text) + kPad; };
    if (needed(f) > width) {
        left = 8;
        width = std::max(width, client_->width() - 16);
    }
    while (needed(f) > width && f.pointSizeF() > 6) f.setPointSizeF(std::max(f.pointSizeF() - 0.5, 6.0));
    lblStatus->setFont(f);
    lblStatus->setGeometry(left, lblStatus->y(), width, lblStatus->height());
    return width;
}
