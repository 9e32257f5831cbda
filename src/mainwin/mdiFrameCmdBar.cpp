// The command bar and the showing of child windows: ShowWithCmdGen with its window
// table, the layout of the bar, the full-screen switch, the program level, the
// main window's options and the placement of the active child window.
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/Units.h"
#include "mainwin/BarPictures.h"
#include "core/window/ControlHelpers.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/WindowPlacement.h"
#include "mainwin/CmdBarLayout.h"
#include "mainwin/MedShowTiling.h"
#include "mainwin/NeighbourCalls.h"
#include "mainwin/StatusLine.h"
#include "mainwin/TrainPanel.h"
#include "mainwin/WindowTable.h"
#include "mainwin/frmTitle.h"
#include "mainwin/mdiFrame.h"
#include "mainwin/MainPlace.h"
#include "media/frmMedShow.h"
#include "platform/ImageControl.h"
#include "vocdb/EditorStamp.h"
#include "vocdb/PersonalData.h"
#include "training/services/Lesson.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "core/settings/UserRec.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <cmath>

namespace {

// Centres an image vertically in the band of the bottom strip 0.
void CentreInBand(const mdiFrame& f, QWidget* image, int left) {
    const QLabel* band = f.lblShpBottom[0];
    image->move(left, band->y() + (band->height() - image->height()) / 2);
}

int Px(int twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }

WinRect RectOf(const QWidget* w) { return {TwipsLeft(w), TwipsTop(w), TwipsWidth(w), TwipsHeight(w)}; }

}  // namespace

void mdiFrame::BuildCommandBar() {
    const BarPictures& pics = BarPictures::Get();
    // Pictures are read when an image is first shown or right after the first paint.
    auto* filler = new BarPictureFiller(this);
    auto make = [&](const QString& name, const BarPicture* picture, const QString& tip) {
        auto* image = new ImageControl(name, picBottom);
        image->resize(32, 32);
        image->setToolTip(LocText(tip));
        image->hide();
        if (picture) filler->Add(image, *picture);
        return image;
    };
    for (int k = 1; k <= 10; ++k) {
        imgGen[k] = make(QStringLiteral("imgGen(%1)").arg(k), &pics.imgGenUp[k], kCmdTooltips[k]);
        connect(imgGen[k], &ImageControl::MouseDown, this, [this, k] { imgGen_MouseDown(k); });
        connect(imgGen[k], &ImageControl::MouseUp, this, [this, k] { imgGen_MouseUp(k); });
        connect(imgGen[k], &ImageControl::Click, this, [this, k] { imgGen_Click(k); });
    }
    imgInfo = make("imgInfo", &pics.imgInfoUp, QStringLiteral("Kurzinformation§xm5311§"));
    imgDict = make("imgDict", &pics.imgDictUp, QStringLiteral("Wörterbuch§xm5312§"));
    imgEdit = make("imgEdit", &pics.imgEditUp, QStringLiteral("Vokabeln eingeben / bearbeiten§xm5313§"));
    // The switch and the level images get their pictures from the options (OptionsSet).
    imgFullScreen = make("imgFullScreen", nullptr, QStringLiteral("Arbeitsfläche größer / kleiner§xm5314§"));
    imgFullScreen->Tag = "1";
    imgBook = make("imgBook", nullptr, QStringLiteral("Lesezeichen (Klick = setzen)§xm5315§"));
    imgCorrect =
        make("imgCorrect", &pics.imgCorrectUp, QStringLiteral("Vokabeleintrag bearbeiten / korrigieren§xm5316§"));
    const QString levelTips[4] = {
        "", QStringLiteral("Programmstufe 1 (Einsteigermodus): nur die wichtigsten Funktionen sind sichtbar§xm5317§"),
        QStringLiteral("Programmstufe 2 (Normalmodus)§xm5318§"),
        QStringLiteral("Programmstufe 3 (Expertenmodus): alle Funktionen sind sichtbar§xm5319§")};
    for (int i = 1; i <= 3; ++i) {
        imgUserLevel[i] = make(QStringLiteral("imgUserLevel(%1)").arg(i), nullptr, levelTips[i]);
        connect(imgUserLevel[i], &ImageControl::Click, this, [this, i] { imgUserLevel_Click(i); });
    }
    imgInfo->show();
    imgDict->show();
    connect(imgFullScreen, &ImageControl::Click, this, &mdiFrame::imgFullScreen_Click);
    connect(imgInfo, &ImageControl::MouseDown, this, [this] { imgInfo->SetPicture(BarPictures::Get().imgInfoDown); });
    connect(imgInfo, &ImageControl::MouseUp, this, &mdiFrame::imgInfo_MouseUp);
    connect(imgDict, &ImageControl::MouseDown, this, [this] { imgDict->SetPicture(BarPictures::Get().imgDictDown); });
    connect(imgDict, &ImageControl::MouseUp, this, &mdiFrame::imgDict_MouseUp);
    connect(imgEdit, &ImageControl::MouseDown, this, [this] { imgEdit->SetPicture(BarPictures::Get().imgEditDown); });
    connect(imgEdit, &ImageControl::MouseUp, this, &mdiFrame::imgEdit_MouseUp);
    connect(imgCorrect, &ImageControl::MouseDown, this,
            [this] { imgCorrect->SetPicture(BarPictures::Get().imgCorrectDown); });
    connect(imgCorrect, &ImageControl::MouseUp, this, &mdiFrame::imgCorrect_MouseUp);
    connect(imgBook, &ImageControl::Click, this, &mdiFrame::imgBook_Click);
}

bool mdiFrame::ShowFormByName(const QString& name) {
    QWidget* form = FormByName(name);
    if (!form) return false;
    ShowWithCmdGen(form, name);
    return true;
}

// The editor works on the open file for writing, with the user's personal data in
// table User_Data: the file is closed, the user registered as editor when the file
// asks for it and the file reopened for writing; User_Data is built on that
// connection when the editor first shows a personal column. False when the file
// could not be reopened for writing; the step is then limited.
bool mdiFrame::PrepareEditorFile() {
    if (state_.file.File.Name.isEmpty()) return false;
    LoadMaxVocNr(state_.file);
    const QString path = state_.file.File.Folder + state_.file.File.Name + kVocExt;
    CloseVocDB(true, state_.file);
    state_.file.UserDataReady = false;
    if (state_.file.Opts().Bool(Opt_EnterAuthor))
        RegisterEditor(state_.file, state_.selection, state_.session.User.FullName, state_.session.User.ShortName);
    const int16_t r = OpenVocDB(state_.file, path, true, state_.selection);
    if (r == kOpenNoWorkspace || r == kOpenFailed) {
        ShowMenu(1, 2);
        return false;
    }
    if (r == kOpenWriteRefused) {
        ShowMenu(3, 4);
        return false;
    }
    PrepareUserDataTable(state_.file);
    imgEdit->hide();
    return true;
}

void mdiFrame::ShowWithCmdGen(QWidget* frm, QString FrmName) {
    if (!frm) return;
    if (FrmName.isEmpty()) FrmName = frm->objectName();
    MainSpy("ShowWithCmdGen " + FrmName);
    if (FrmName == "frmDBEdit" && !PrepareEditorFile()) return;
    const bool dialog = IsDialogForm(FrmName);
    if (!dialog) {
        CloseStdWindows(FrmName);
        if (!IsStandardStepForm(FrmName)) {
            for (QMenu* menu : {mnuFile, mnuEdit, mnuUnit, mnuPref, mnuExtra, mnuInfo})
                menu->menuAction()->setEnabled(false);
            if (frmTitle::Exists()) {
                // Hidden, but its entry stays on the trail.
                if (QMdiSubWindow* sub = ChildOf(&frmTitle::Default())) sub->hide();
            }
        }
    }

    WindowTableContext context;
    context.menuStep = state_.main.MenuStep;
    context.trainingType = state_.lesson.Opts().Int(Opt_TrainingType);
    context.inputOn = state_.session.Opts.Bool(Opt_InputOn);
    context.panelsSwitchShown = PanelsSwitchShown();
    context.autoUserNamed = !AutoUserName().isEmpty();
    const FilterCall filterCall = FilterWindowCall();
    context.filterCaller = filterCall.caller;
    context.filterFromChange = filterCall.changeMode;
    context.coPlayerMode = CoPlayerMode();
    const WindowTableRow row = WindowTableRowFor(FrmName, context);
    if (row.step >= 0) state_.main.MenuStep = row.step;
    if (row.trainMark > 0) Panel().SetAvail(row.trainMark);
    bool relayout = false;
    for (auto [panel, mode] : {std::pair{picLeft, row.leftMode}, std::pair{picRight, row.rightMode}}) {
        if (mode == kPanelKeep) continue;
        relayout = relayout || panel->isHidden() == (mode == kPanelShow);
        panel->setVisible(mode == kPanelShow);
    }
    if (relayout) LayoutDocked();
    if (row.code != kNoChange) ShowCmdGen(row.code);
    PlaceStatusLine();

    if (dialog) {
        ShowTracked(frm, true);
        SetHelpTopicHook(0);
        return;
    }
    if (FrmName == "frmMedShow") {
        ShowMedShow(frm);
        DisableMissingCommands();
        return;
    }
    ShowTracked(frm, false);
    if (FrmName != "frmTitle") QApplication::processEvents();
    SetHelpTopicHook(0);
    DisableMissingCommands();
}

// The media window floats beside the main window, never inside it. While a
// training runs and the automatic arrangement is on, the two windows share the
// area of the main window (with that of the media window when it is shown).
void mdiFrame::ShowMedShow(QWidget* frm) {
    // Outside a lesson the training type is -1 (0 before any step set it): no training, no arrangement.
    if (!state_.session.Opts.Bool(Opt_FrmMedShowMove) || state_.lesson.Opts().Int(Opt_TrainingType) <= 0) {
        ShowFormTracked(frm, 0);
        SetDlgHelpTopic(frm);
        return;
    }
    const bool visible = frm->isVisible();
    WinRect area = RectOf(this);
    if (visible) area = UnionRect(area, RectOf(frm));
    const OptTable& userOpts = state_.session.Opts;
    const MedShowTiling t = TileMedShow(area, userOpts.Int(Opt_FrmMedShowPos), userOpts.Int(Opt_FrmMedShowSize));
    // A window that is not shown has no frame yet, so its outer size cannot be set:
    // it is shown first and moved at once, before the screen is drawn again.
    if (!visible) ShowFormTracked(frm, 0);
    auto* media = qobject_cast<frmMedShow*>(frm);
    if (t.move) {
        MoveFrmIfChanging(frm, t.media.left, t.media.top, t.media.width, t.media.height);
        MoveMdiIfChanging(t.main.left, t.main.top, t.main.width, t.main.height);
        // Its activation restores the stored place: store the new one, so that it stays.
        if (media) {
            media->SaveWinPos();
            media->SharesMainArea = true;
        }
    }
    if (!visible) SetDlgHelpTopic(frm);
    else if (media) media->Form_Activate();
    QMdiSubWindow* child = mdiClient_->currentSubWindow();
    if (child && !child->isMinimized() && !child->isMaximized()) ArrangeActiveChild();
}

void mdiFrame::ShowCmdGen(QString GenVis) {
    const bool keepMarks = GenVis == kUseLastCode;
    if (keepMarks) GenVis = LastGenVis;
    if (!keepMarks) {
        imgBook->hide();
        imgCorrect->hide();
    }
    CmdBarInput in;
    in.code = GenVis;
    in.w = imgGen[1]->width() * kTwipsPerPixel;
    in.gap = PixToTwipsX(2);
    in.pixel = kTwipsPerPixel;
    in.infoWidth = imgInfo->width() * kTwipsPerPixel;
    in.dictWidth = imgDict->width() * kTwipsPerPixel;
    in.infoVisible = !imgInfo->isHidden();
    in.dictVisible = !imgDict->isHidden();
    in.fullScreenWidth = imgFullScreen->width() * kTwipsPerPixel;
    in.bookWidth = imgBook->width() * kTwipsPerPixel;
    in.innerWidth = client_->width() * kTwipsPerPixel;
    in.rightPanelVisible = !picRight->isHidden();
    in.rightPanelRest = (picRight->width() - lblShpYellow->x() - lblShpYellow->width()) * kTwipsPerPixel;
    for (int i = 1; i <= 3; ++i) in.levelWidth[i] = imgUserLevel[i]->width() * kTwipsPerPixel;
    const CmdBarLayout out = ComputeCmdBar(in);

    CentreInBand(*this, imgInfo, Px(out.infoLeft));
    CentreInBand(*this, imgDict, Px(out.dictLeft));
    CentreInBand(*this, imgEdit, Px(out.editLeft));
    CentreInBand(*this, imgFullScreen, Px(out.fullScreenLeft));
    imgFullScreen->setVisible(out.fullScreenVisible);
    CentreInBand(*this, imgBook, Px(out.bookLeft));
    CentreInBand(*this, imgCorrect, Px(out.correctLeft));
    const int16_t level = state_.session.Opts.Int(Opt_UserLevel);
    for (int i = 1; i <= 3; ++i) {
        CentreInBand(*this, imgUserLevel[i], Px(out.levelLeft[i]));
        imgUserLevel[i]->setVisible(out.levelVisible);
        imgUserLevel[i]->raise();
        imgUserLevel[i]->SetPicture(i == level ? BarPictures::Get().imgUserLevelOn[i]
                                               : BarPictures::Get().imgUserLevelOff[i]);
    }
    for (int k = 1; k <= 10; ++k) {
        imgGen[k]->setVisible(out.genVisible[k]);
        if (out.genVisible[k]) CentreInBand(*this, imgGen[k], Px(out.genLeft[k]));
    }
    for (int k = 10; k >= 1; --k)
        if (out.genVisible[k]) imgGen[k]->raise();
    PlaceStatusLine();
    UpdateStatusLine();
    LastGenVis = GenVis;
}

void mdiFrame::imgFullScreen_Click() {
    const bool show = imgFullScreen->Tag == "0";
    imgFullScreen->Tag = show ? "1" : "0";
    imgFullScreen->SetPicture(BarPictures::Get().imgFullScreen[show ? 1 : 0]);
    picLeft->setVisible(show);
    picRight->setVisible(show);
    LayoutDocked();
    PlaceStatusLine();
    ArrangeActiveChild();
}

void mdiFrame::imgUserLevel_Click(int Index) {
    try {
        const int level = std::clamp(Index, 1, 3);
        state_.session.Opts.SetInt(Opt_UserLevel, int16_t(level));
        for (int i = 1; i <= 3; ++i)
            imgUserLevel[i]->SetPicture(i == level ? BarPictures::Get().imgUserLevelOn[i]
                                                   : BarPictures::Get().imgUserLevelOff[i]);
        const QString active = GetActiveFormName();
        if (active == "frmFilter") CallFormMember(ActiveForm(), "SetLevel", false);
        else if (active == "frmUnit") CallFormMember(ActiveForm(), "ShowElements");
        else if (active == "frmTutStart") CallFormMember(ActiveForm(), "SetLevel");
    } catch (...) {
        // The level is stored; a window that cannot redraw keeps its elements until its next activation.
    }
}

void mdiFrame::OptionsSet() {
    const bool shown = state_.session.Opts.Bool(Opt_MainPanelsShown);
    imgFullScreen->Tag = shown ? "1" : "0";
    imgFullScreen->SetPicture(BarPictures::Get().imgFullScreen[shown ? 1 : 0]);
    imgUserLevel_Click(std::clamp<int>(state_.session.Opts.Int(Opt_UserLevel), 1, 3));
    mnuStatusShow->setChecked(state_.session.Opts.Bool(Opt_MainStatusLine));
    // A user who left the program maximised finds it so again.
    if (state_.session.Opts.Bool(Opt_MainMaximized)) setWindowState(windowState() | Qt::WindowMaximized);
}

void mdiFrame::OptionsGet() {
    state_.session.Opts.SetBool(Opt_MainPanelsShown, imgFullScreen->Tag == "1");
    state_.session.Opts.SetBool(Opt_MainStatusLine, mnuStatusShow->isChecked());
    state_.session.Opts.SetBool(Opt_MainMaximized, isMaximized());
}

void mdiFrame::MoveFrmIfChanging(QWidget* frm, int32_t NewL, int32_t NewT, int32_t NewW, int32_t NewH) {
    QWidget* w = frm->parentWidget() && qobject_cast<QMdiSubWindow*>(frm->parentWidget()) ? frm->parentWidget() : frm;
    if (w->isMinimized() || w->isMaximized()) w->showNormal();
    if (TwipsLeft(frm) != NewL || TwipsTop(frm) != NewT || TwipsWidth(frm) != NewW || TwipsHeight(frm) != NewH)
        MoveTwips(frm, NewL, NewT, NewW, NewH);
}

void mdiFrame::MoveMdiIfChanging(int32_t NewL, int32_t NewT, int32_t NewW, int32_t NewH) {
    MoveFrmIfChanging(this, NewL, NewT, NewW, NewH);
}

void mdiFrame::ArrangeActiveChild() {
    try {
        QWidget* form = ActiveForm();
        if (!form) return;
        const QString name = form->objectName();
        const int32_t H = std::max(TwipsHeight(lblShpYellow), PixToTwipsY(133));
        const int32_t inner = ScaleWidth();
        if (name == "frmFilter") {
            if (FilterWindowCall().caller == "DBEdit") MoveTwips(form, (inner - TwipsWidth(form)) / 2.0, 0, TwipsWidth(form), H);
            else PlaceRightPanel(form, PixToTwipsY(133));
        } else if (name == "frmEvaluate" || name == "frmConvert" || name == "frmInfoUser") {
            PlaceCenterFull(form);
        } else if (name == "frmUnit" || name == "frmAbfrage" || name == "frmCrossword" || name == "frmConnect" ||
                   name == "frmImportWeb" || name == "frmMemory" || name == "frmPrgInfo" || name == "frmTitle") {
            MoveTwips(form, 0, 0, inner, H);
        } else if (name == "frmAskUser") {
            if (frmTitle::Exists() && frmTitle::Default().isVisible()) MoveTwips(&frmTitle::Default(), 0, 0, inner, H);
            CallFormMember(form, "Form_Load");
        } else if (name == "frmTutStart") {
            PlaceRightPanel(form, PixToTwipsY(360));
        } else if (name == "frmCalendar") {
            PlaceRightPanel(form, PixToTwipsY(460));
        } else if (name == "frmTutUnit") {
            PlaceRightPanel(form, PixToTwipsY(133));
        } else if (name == "frmDBEdit") {
            FitToMdi(form);
        } else if (name == "frmFileInfo") {
            CallFormMember(form, "FramePos");
        } else if (name == "frmPrintCard" || name == "frmPrintList") {
            MoveTopLeft(form);
        } else {
            CenterInMdi(form);
        }
    } catch (...) {
        // A window that cannot be placed stays where it stands.
    }
}
