#pragma once
// A right panel with the browser's controls laid out as in the main window, for the
// tests of the browser and the file management. It is the window the browser talks
// to: the steps asked for are recorded, a file is closed as the browser alone does
// unless a test says otherwise.
#include "core/hooks/MainState.h"
#include "core/settings/Session.h"
#include "mainwin/FileList.h"
#include "mainwin/VocBrowser.h"
#include "tutorium/TutRecord.h"
#include "vocdb/LoadFile.h"
#include "render/styles/Styles.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

struct BrowserHost : BrowserFrontend {
    // The browser under test on the program's session, file, main state and course; it talks to this host.
    VocBrowser browser{CurrentSession(),  CurrentVocFile(),   CurrentMainState(),
                       CurrentTutorium(), CurrentSelection(), ProgramStyles()};
    std::unique_ptr<QWidget> picRight;
    std::vector<QLabel*> lblVPath, lblVFile;
    std::vector<int> steps;  // every step the browser asked for
    int step = 1;
    static void CloseAlone() {
        CloseVocFile(CurrentVocFile(), CurrentSelection());
        ClearFileRec(CurrentVocFile());
    }
    std::function<void()> closeFile = CloseAlone;

    int MenuStep() const override { return step; }
    void SetMenuStep(bool, int s) override {
        steps.push_back(s);
        step = s;
        browser.Controls().f3dVPath->setVisible(s == 1);
        browser.Controls().f3dVFile->setVisible(s >= 2);
        if (s == 1) CreatePathList(browser, true);
        if (s >= 2) CreateFileList(browser, CurrentVocFile().File.LangFolder);
    }
    // Steps 1 to 4 limited as the step machine does: the file list without an
    // open file, else the file's menu.
    void ShowMenu(int16_t, int16_t) override { SetMenuStep(true, CurrentVocFile().File.Name.isEmpty() ? 2 : 3); }
    bool LeaveActiveWindow(const QString&) override { return false; }
    void CloseFile() override { closeFile(); }
    void OpenFileAt(int32_t n) override {
        const FileListEntry& row = browser.Lists.Files.Entries[size_t(n)];
        OpenVFile(browser, row.Path, row.Folder, row.Name, row.Private != 0);
    }
    void NewPersonalFile() override {}
    void OfferUnitContinue() override {}
    void PopupBrowserMenu(bool, bool) override {}

    BrowserHost() {
        picRight = std::make_unique<QWidget>();
        picRight->setObjectName("picRight");
        picRight->resize(180, 480);
        picRight->setAutoFillBackground(true);
        QPalette pal;
        pal.setColor(QPalette::Window, QColor(45, 96, 189));
        picRight->setPalette(pal);
        BrowserControls c;
        c.picRight = picRight.get();
        c.lblLinLogoVert = Label("lblLinLogoVert", picRight.get(), QRect(14, 0, 1, 480));
        c.lblLang = Label("lblLang", picRight.get(), QRect(26, 8, 140, 18));
        c.lblShpLang = Label("lblShpLang", picRight.get(), QRect(12, 12, 6, 6));
        c.f3dVPath = Frame("f3dVPath", QRect(25, 8, 133, 340));
        c.f3dVFile = Frame("f3dVFile", QRect(25, 48, 133, 300));
        c.vsbVPath = Bar("vsbVPath", QRect(160, 8, 16, 300));
        c.vsbVFile = Bar("vsbVFile", QRect(160, 48, 16, 300));
        c.lblShpVPath = Label("lblShpVPath", picRight.get(), QRect(0, 0, 7, 7));
        c.lblShpVFile = Label("lblShpVFile", picRight.get(), QRect(0, 0, 7, 7));
        for (QLabel* m : {c.lblShpVPath, c.lblShpVFile, c.lblShpLang, c.lblLinLogoVert}) {
            m->setAutoFillBackground(true);
            QPalette p = m->palette();
            p.setColor(QPalette::Window, Qt::white);
            m->setPalette(p);
            m->hide();
        }
        c.lblLinLogoVert->show();
        c.imgLogo = Label("imgLogo", picRight.get(), QRect(20, 370, 100, 100));
        lblVPath.push_back(Label("lblVPath(0)", c.f3dVPath, QRect(6, 4, 119, 18)));
        lblVFile.push_back(Label("lblVFile(0)", c.f3dVFile, QRect(6, 4, 127, 18)));
        c.lblVPath = &lblVPath;
        c.lblVFile = &lblVFile;
        browser.Attach(c, *this);
        picRight->show();
    }
    ~BrowserHost() override { browser.Detach(); }
    QLabel* Label(const char* name, QWidget* parent, QRect r) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        l->setGeometry(r);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(13);
        f.setBold(true);
        l->setFont(f);
        return l;
    }
    QFrame* Frame(const char* name, QRect r) {
        auto* f = new QFrame(picRight.get());
        f->setObjectName(name);
        f->setGeometry(r);
        f->hide();
        return f;
    }
    QScrollBar* Bar(const char* name, QRect r) {
        auto* b = new QScrollBar(Qt::Vertical, picRight.get());
        b->setObjectName(name);
        b->setGeometry(r);
        b->hide();
        return b;
    }
};
