// The browser, the training-type panel and the browser's context menus inside the
// main window; see BrowserWiring.h.
#include "mainwin/BrowserWiring.h"
#include "files/FileInfoOpen.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/ProgramData.h"
#include "core/window/FormRegistry.h"
#include "mainwin/MenuStates.h"
#include "mainwin/StatusLine.h"
#include "mainwin/TrainPanel.h"
#include "mainwin/VFileOps.h"
#include "mainwin/VocBrowser.h"
#include "mainwin/VocImport.h"
#include "mainwin/frmTitle.h"
#include "mainwin/mdiFrame.h"
#include "platform/ImageControl.h"

#include <QAction>

void WireBrowser(mdiFrame& frame) {
    BrowserControls c;
    c.picRight = frame.picRight;
    c.lblLang = frame.lblLang;
    c.lblShpLang = frame.lblShpLang;
    c.f3dVPath = frame.f3dVPath;
    c.f3dVFile = frame.f3dVFile;
    c.vsbVPath = frame.vsbVPath;
    c.vsbVFile = frame.vsbVFile;
    c.lblShpVPath = frame.lblShpVPath;
    c.lblShpVFile = frame.lblShpVFile;
    c.lblLinLogoVert = frame.lblLinLogoVert;
    c.imgLogo = frame.imgLogo;
    c.lblVPath = &frame.lblVPath;
    c.lblVFile = &frame.lblVFile;
    VocBrowser& browser = frame.Browser();
    browser.Attach(c, frame);
    frame.BrowserMenus = CreateBrowserMenus(&frame, browser);
    frame.Panel().Create(frame.f3dTrain, frame.lblShpTrain);

    frame.DictOffered = Program().DictEnabled;

    TrainPanelCalls& t = frame.Panel().calls;
    MainState& main = browser.Main;
    t.setNavRequest = [&main](const QString& request) { main.NavRequest = request; };
    t.cancelTraining = [] {
        if (QWidget* active = mdiFrame::Default().ActiveForm()) CallFormMember(active, "mnuCancel_Click");
    };
    t.formVisible = [](const QString& name) {
        QWidget* form = LoadedForm(name);
        return form && form->isVisible();
    };
    t.closeForm = [](const QString& name) { CallFormMember(name, "CloseForm"); };
    t.printCards = [] { mdiFrame::Default().mnuPrintCards_Click(); };
    t.printList = [] { mdiFrame::Default().mnuPrintList_Click(); };
    t.setMenuStep = [](int step) { mdiFrame::Default().SetMenuStep(true, step); };
    t.unitSetTrain = [](int type) { CallFormMember(QStringLiteral("frmUnit"), "SetTrain", type); };
    t.imgGenClick = [](int image) { mdiFrame::Default().imgGen_Click(image); };

    QObject::connect(frame.mnuAdopt, &QAction::triggered, &frame, [&browser] { mnuAdopt_Click(browser); });
    QObject::connect(frame.mnuSaveAs, &QAction::triggered, &frame, [&browser] { mnuSaveAs_Click(browser); });
}

void UnwireBrowser(mdiFrame& frame) {
    frame.Browser().Detach();
    frame.Panel().Forget();
}

// The step is read from the main state the window handed its browser.
int mdiFrame::MenuStep() const { return int(browser_->Main.MenuStep); }

void mdiFrame::CloseFile() { mnuClose_Click(); }

void mdiFrame::NewPersonalFile() {
    // A new personal file is made in the file-settings window.
    if (frmTitle::Exists()) HideTracked(&frmTitle::Default());
    OpenFileInfo(2);
}

void mdiFrame::PopupBrowserMenu(bool onFile, bool privateEntry) {
    if (BrowserMenus) BrowserMenus(onFile, privateEntry);
}
