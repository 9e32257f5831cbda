#include "mainwin/mdiFrame.h"

#include "core/settings/ProgramData.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainState.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormRegistry.h"
#include "core/window/WindowPlacement.h"
#include "mainwin/BrowserWiring.h"
#include "mainwin/MainPlaceWindow.h"
#include "mainwin/MainWindowHooks.h"
#include "mainwin/RecentMenu.h"
#include "mainwin/StatusLine.h"
#include "mainwin/TrainPanel.h"
#include "mainwin/TutBlink.h"
#include "mainwin/VocBrowse.h"
#include "mainwin/VocBrowser.h"
#include "mainwin/WindowTable.h"
#include "mainwin/frmTitle.h"
#include "platform/ImageControl.h"
#include "platform/ImageFile.h"
#include "platform/RunTimeError.h"
#include "vocdb/VocDb.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScrollBar>

std::function<void(const QString&)> gMainSpy;
void MainSpy(const QString& step) {
    if (gMainSpy) gMainSpy(step);
}

namespace {
// Design sizes of the panels, in pixels (twips / 15).
constexpr int kBottomHeight = 64;                // 960
constexpr int kLeftWidth = 149;                  // 2235
constexpr int kRightWidth = 171;                 // 2565
constexpr int kStripHeights[4] = {39, 2, 1, 1};  // 585, 30, 15, 15

QLabel* MakeLabel(const QString& name, QWidget* parent, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAutoFillBackground(true);
    return label;
}

QFrame* MakeFrame(const QString& name, QWidget* parent, const QRect& place) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    frame->setAutoFillBackground(true);
    return frame;
}

QScrollBar* MakeScrollBar(const QString& name, QWidget* parent, const QRect& place) {
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(name);
    bar->setGeometry(place);
    return bar;
}
}  // namespace

// The layers below reach this window through their hooks from the program's start on.
[[maybe_unused]] static const bool kMainWindowHooked = (InstallMainWindowHooks(), true);

mdiFrame& mdiFrame::Default() {
    // Made on the program's objects (by the maker the start set), which the window hands on.
    return DefaultWindow<mdiFrame>(&mdiFrame::MDIForm_Load);
}

bool mdiFrame::Exists() { return WindowExists<mdiFrame>(); }

mdiFrame::mdiFrame(const ProgramState& state, QWidget* parent)
    : QMainWindow(parent), state_(state),
      browser_(std::make_unique<VocBrowser>(state.session, state.file, state.main, state.course, state.selection,
                                            state.styles)),
      blink_(std::make_unique<TutBlink>(*browser_, state.course, state.main)),
      panel_(std::make_unique<TrainPanel>(state.file)) {
    setObjectName("mdiFrame");
    setAttribute(Qt::WA_DeleteOnClose, false);
    client_ = new QWidget(this);
    client_->setObjectName("mdiClientArea");
    setCentralWidget(client_);
    client_->installEventFilter(this);
    mdiClient_ = new QMdiArea(client_);
    mdiClient_->setObjectName("mdiClient");
    mdiClient_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mdiClient_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BuildPanels();
    BuildCommandBar();
    BuildMenus();
    WireBrowser(*this);
    CreateStatusLine(*this);
    resize(800, 600);
}

mdiFrame::~mdiFrame() {
    if (IsDefaultWindow(this)) {
        UnwireBrowser(*this);
        ForgetWindow(this);
    }
}

void mdiFrame::BuildPanels() {
    picBottom = new QWidget(client_);
    picBottom->setObjectName("picBottom");
    picBottom->setAutoFillBackground(true);
    for (int i = 0; i < 4; ++i)
        lblShpBottom[i] =
            MakeLabel(QStringLiteral("lblShpBottom(%1)").arg(i), picBottom, QRect(0, 0, 800, kStripHeights[i]));

    picLeft = new QWidget(client_);
    picLeft->setObjectName("picLeft");
    picLeft->setAutoFillBackground(true);
    f3dTrain = MakeFrame("f3dTrain", picLeft, QRect(12, 0, 137, 400));
    lblShpTrain = MakeLabel("lblShpTrain", f3dTrain, QRect(0, 0, 4, 20));
    lblShpTrain->hide();

    picRight = new QWidget(client_);
    picRight->setObjectName("picRight");
    picRight->setAutoFillBackground(true);
    lblShpYellow = MakeLabel("lblShpYellow", picRight, QRect(0, 0, 159, 488));
    lblLang = MakeLabel("lblLang", picRight, QRect(26, 24, 133, 24));
    lblLang->setText(QStringLiteral("Sprache"));
    lblShpLang = MakeLabel("lblShpLang", picRight, QRect(20, 48, 139, 1));
    f3dVPath = MakeFrame("f3dVPath", picRight, QRect(25, 64, 125, 303));
    f3dVFile = MakeFrame("f3dVFile", picRight, QRect(25, 64, 133, 303));
    f3dTopic = MakeFrame("f3dTopic", picRight, QRect(25, 64, 125, 303));
    picTopic = new QWidget(f3dTopic);
    picTopic->setObjectName("picTopic");
    picTopic->setAutoFillBackground(true);
    picTopic->setGeometry(0, 0, 125, 303);
    vsbVPath = MakeScrollBar("vsbVPath", picRight, QRect(157, 64, 14, 303));
    vsbVFile = MakeScrollBar("vsbVFile", picRight, QRect(157, 64, 14, 303));
    vsbTopic = MakeScrollBar("vsbTopic", picRight, QRect(157, 64, 14, 303));
    lblShpVPath = MakeLabel("lblShpVPath", f3dVPath, QRect(0, 0, 3, 16));
    lblShpVFile = MakeLabel("lblShpVFile", f3dVFile, QRect(0, 0, 3, 16));
    lblVPath.push_back(MakeLabel("lblVPath(0)", f3dVPath, QRect(6, 4, 119, 16)));
    lblVFile.push_back(MakeLabel("lblVFile(0)", f3dVFile, QRect(6, 4, 127, 16)));
    lblVFileLoaded = MakeLabel("lblVFileLoaded", picRight, QRect(26, 4, 133, 18));
    lblVFileLoaded->setAutoFillBackground(false);
    imgLogo = new ImageControl("imgLogo", picRight);
    imgLogo->setGeometry(20, 368, 102, 102);
    lblLinLogoVert = MakeLabel("lblLinLogoVert", picRight, QRect(20, 0, 1, 369));
    lblLinLogoHor = MakeLabel("lblLinLogoHor", picRight, QRect(0, 368, 20, 1));
    for (QWidget* w :
         {static_cast<QWidget*>(f3dVPath), static_cast<QWidget*>(f3dVFile), static_cast<QWidget*>(f3dTopic),
          static_cast<QWidget*>(vsbVPath), static_cast<QWidget*>(vsbVFile), static_cast<QWidget*>(vsbTopic)})
        w->hide();
    picLeft->hide();
}

bool mdiFrame::event(QEvent* event) {
    // Activating the main window brings its menus up to date.
    if (event->type() == QEvent::WindowActivate && loaded_) DisableMissingCommands();
    // The place at start assumed a usual frame, and a window manager gives a
    // maximised window back the place it had before: each time the window comes to
    // stand shown normal with its real frame, it is placed again if that frame is
    // cut. Moves the learner makes after that are left as they are.
    if (event->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(event)->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        frameChecked_ = false;
    if (!frameChecked_ && loaded_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        frameChecked_ = PlaceAgainWithFrame(*this);
    return QMainWindow::event(event);
}

bool mdiFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        LayoutDocked();
        if (loaded_) MDIForm_Resize();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Docks the panels as the original aligned them: the bottom panel over the full
// width, the left and right panels between the menu and the bottom panel, the
// client area in the middle.
void mdiFrame::LayoutDocked() {
    const int w = client_->width(), h = client_->height();
    const int bottom = picBottom->isHidden() ? 0 : kBottomHeight;
    picBottom->setGeometry(0, h - bottom, w, bottom);
    const int left = picLeft->isHidden() ? 0 : kLeftWidth;
    const int right = picRight->isHidden() ? 0 : kRightWidth;
    picLeft->setGeometry(0, 0, kLeftWidth, h - bottom);
    picRight->setGeometry(w - kRightWidth, 0, kRightWidth, h - bottom);
    mdiClient_->setGeometry(left, 0, std::max(0, w - left - right), std::max(0, h - bottom));
}

int mdiFrame::ScaleWidth() const { return mdiClient_->width() * kTwipsPerPixel; }
int mdiFrame::ScaleHeight() const { return mdiClient_->height() * kTwipsPerPixel; }

QString mdiFrame::ActiveFormName() const {
    QWidget* form = ActiveForm();
    if (!form) RaiseError(errObjectVariableNotSet);
    return form->objectName();
}

QWidget* mdiFrame::ActiveForm() const {
    QMdiSubWindow* sub = mdiClient_->activeSubWindow();
    if (!sub || !sub->widget() || sub->isHidden()) return nullptr;
    return sub->widget();
}

QMdiSubWindow* mdiFrame::ChildOf(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()); sub && sub->widget() == form) return sub;
    QMdiSubWindow* sub = mdiClient_->addSubWindow(form, Qt::FramelessWindowHint);
    sub->setObjectName(form->objectName() + "_child");
    // Closing the sub-window only hides it: the windows are single instances.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    return sub;
}

bool mdiFrame::PanelsSwitchShown() const { return imgFullScreen->Tag != "0"; }

void mdiFrame::ShowSidePanels() {
    const bool shown = imgFullScreen->Tag == "1";
    picLeft->setVisible(shown);
    picRight->setVisible(shown);
    LayoutDocked();
}

void mdiFrame::MDIForm_Load() {
    inLoad_ = true;
    PlaceInWorkArea(*this, state_.session.Opts);
    LocForm(this);
    ApplyFrameColors();
    LoadLogo();
    setWindowTitle(GetPrgTitle(false, 0));
    const QString title = GetPrgTitle(false, 0);
    mnuInternet->setText(FormatMsg(LocText(QStringLiteral("&~1 im Internet§xm5320§")), {title}));
    mnuProgramInfo->setText(FormatMsg(LocText(QStringLiteral("Inf&o zum ~1§xm5321§")), {title}));
    OptionsSet();
    if (VPathLoaded == 0) VPathLoaded = VPathShown = 1;
    if (VFileLoaded == 0) VFileLoaded = VFileShown = 1;
    DisableMissingCommands();
    loaded_ = true;
    inLoad_ = false;
}

void mdiFrame::MDIForm_Resize() {
    try {
        if (width() > 4 && height() > 4) DisableMissingCommands();
        const int H = mdiClient_->height();
        const int W = client_->width();
        const int bottomH = picBottom->height();
        int top = bottomH;
        for (int i = 0; i < 4; ++i) {
            top -= lblShpBottom[i]->height();
            lblShpBottom[i]->setGeometry(0, top, W, lblShpBottom[i]->height());
        }
        lblShpYellow->resize(lblShpYellow->width(), H + 1);
        const int logoTop = lblShpYellow->height() - imgLogo->height() - 28;
        imgLogo->move(imgLogo->x(), logoTop);
        lblLinLogoHor->move(lblLinLogoHor->x(), logoTop);
        lblLinLogoVert->resize(lblLinLogoVert->width(), logoTop + 1 - lblLinLogoVert->y());
        // The folder frame ends 13 pixels above the logo; labels that no longer fit are hidden.
        f3dVPath->resize(f3dVPath->width(), std::max(0, logoTop - f3dVPath->y() - 13));
        VPathShown = VPathLoaded;
        const int limit = f3dVPath->height() - lblVPath[0]->y();
        for (int i = 0; i < int(lblVPath.size()) && i < VPathLoaded; ++i) {
            if (lblVPath[i]->y() + lblVPath[i]->height() > limit) {
                lblVPath[i]->hide();
                if (VPathShown == VPathLoaded) VPathShown = i;
            }
        }
        if (VPathShown > 0)
            vsbVPath->setGeometry(vsbVPath->x(), f3dVPath->y() + lblVPath[0]->y(), vsbVPath->width(),
                                  std::max(0, f3dVPath->height() - lblVPath[0]->y()));
        // The lists are built again for the new height: more rows may fit now.
        if (Browser().Lists.Folders.Count > 0 && state_.main.MenuStep == 1) CreatePathList(Browser(), true);
        FitVFileRows(Browser(), true);
        f3dVFile->resize(f3dVFile->width(), std::max(0, logoTop - f3dVFile->y() - 13));
        f3dTopic->resize(f3dTopic->width(), std::max(0, logoTop - f3dTopic->y() - 13));
        picTopic->resize(picTopic->width(), std::max(0, f3dTopic->height() - picTopic->y()));
        vsbTopic->setGeometry(vsbTopic->x(), f3dTopic->y() + picTopic->y(), vsbTopic->width(), picTopic->height());
        f3dTrain->resize(f3dTrain->width(), std::max(0, H - f3dTrain->y() + 1));
        ShowCmdGen(kUseLastCode);
        const QString active = GetActiveFormName();
        if (active != "frmFilter")
            if (QWidget* f = LoadedForm("frmFilter")) PlaceOffRightOuter(f);
        if (active != "frmTutUnit")
            if (QWidget* f = LoadedForm("frmTutUnit")) PlaceOffRightOuter(f);
        if (QMdiSubWindow* sub = mdiClient_->activeSubWindow(); sub && !sub->isMaximized() && !sub->isMinimized())
            ArrangeActiveChild();
        if (frmTitle::Exists()) frmTitle::Default().Form_Resize();
    } catch (...) {
        // A failure ends the layout with what was done so far.
    }
}

void mdiFrame::LoadLogo() {
    try {
        const QDir pic(Program().Paths.Pic);
        QStringList candidates = {"Logo-A.gif", "Logo-A.bmp"};
        for (const QString& pattern : {QStringLiteral("Logo-A.*"), QStringLiteral("Logo*.*")}) {
            const QStringList found = pic.entryList({pattern}, QDir::Files, QDir::Name);
            if (!found.isEmpty()) candidates << found.first();
        }
        for (const QString& name : candidates) {
            if (!QFileInfo::exists(pic.filePath(name))) continue;
            const QPixmap picture = QPixmap::fromImage(ReadImageFile(pic.filePath(name)));
            if (!picture.isNull()) imgLogo->setPixmap(picture);
            return;  // the first existing file decides, even when it cannot be read
        }
    } catch (...) {
        // The logo is decoration: without it the main window works the same.
    }
}

void mdiFrame::ShowTitle() {
    frmTitle& title = frmTitle::Default();
    ShowWithCmdGen(&title, "frmTitle");
    FitToMdi(&title);
    title.lblTitle->setVisible(state_.main.MenuStep < 3);
    title.lblTitleShadow->setVisible(state_.main.MenuStep < 3);
}

void mdiFrame::SetLanguageFolder(const QString& path) {
    QString p = path;
    if (p.endsWith('\\') || p.endsWith('/')) p.chop(1);
    const qsizetype cut = std::max(p.lastIndexOf('\\'), p.lastIndexOf('/'));
    const QString folder = cut >= 0 ? p.mid(cut + 1) : p;
    state_.file.File.LangFolder = folder;
    state_.main.CurLangRec = folder;
    UpdateStatusLine();
}

void mdiFrame::closeEvent(QCloseEvent* event) {
    // The window never closes by itself. A close asked for by the program ends it
    // through the exit command; a close by the user goes to the active training
    // window's cancel first (MDIForm_QueryUnload in mdiFrameExit.cpp).
    event->ignore();
    if (!event->spontaneous()) mnuExit_Click();
    else MDIForm_QueryUnload();
}
