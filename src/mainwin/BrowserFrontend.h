#pragma once
// What the folder and file browser asks of the window that holds it: the main window's step
// machine, its close command, its file opening by list position, its windows
// and the context menus of the rows. The main window implements it and hands
// itself over with its controls.
#include <QString>
#include <cstdint>

class BrowserFrontend {
public:
    virtual ~BrowserFrontend() = default;
    // The menu step (the step machine's MenuStep).
    virtual int MenuStep() const = 0;
    virtual void SetMenuStep(bool doEventsFirst, int step) = 0;
    // The step machine's ShowMenu: the step limited to a range and to what the open
    // file and language allow.
    virtual void ShowMenu(int16_t minStep, int16_t maxStep) = 0;
    // The gate for navigation from the panel: true when the caller must not act now.
    virtual bool LeaveActiveWindow(const QString& request) = 0;
    virtual void CloseFile() = 0;
    // Opens the file of entry n of the file list.
    virtual void OpenFileAt(int32_t n) = 0;
    virtual void NewPersonalFile() = 0;
    virtual void OfferUnitContinue() = 0;
    // Opens the context menu of a right click on a file row (onFile) or a folder row.
    virtual void PopupBrowserMenu(bool onFile, bool privateEntry) = 0;
};
