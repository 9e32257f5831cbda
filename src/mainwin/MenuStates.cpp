// The menu states of the main window; see MenuStates.h.
#include "mainwin/MenuStates.h"

#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "core/window/FormRegistry.h"
#include "lesson/SavedUnits.h"
#include "mainwin/VocBrowser.h"
#include "mainwin/mdiFrame.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"

#include <QAction>
#include <QDir>
#include <QMultiHash>
#include <QMdiSubWindow>
#include <QMenu>
#include <QWidget>

namespace {

const char* const kFileSteps1to4[] = {"mnuFileNew",     "mnuLoad",       "mnuImport",    "mnuImportWeb",
                                      "mnuAdopt",       "mnuChangeUser", "mnuExit",      "mnuOptions",
                                      "mnuOutput",      "mnuTemplates",  "mnuLearn",     "mnuTutorials",
                                      "mnuProgramInfo", "mnuUserInfo",   "mnuHallOfFame"};
const char* const kFileSteps3to4[] = {"mnuClose",     "mnuSaveAs",  "mnuTxtLoad",  "mnuExport",   "mnuPrintCards",
                                      "mnuPrintList", "mnuEditVoc", "mnuFontPref", "mnuFileInfo", "mnuFiTabClear"};
const char* const kMenus[] = {"mnuFile", "mnuEdit", "mnuUnit", "mnuPref", "mnuExtra", "mnuInfo"};

void Set(QHash<QString, EntryState>& s, const QString& name, int visible, int enabled) {
    EntryState& e = s[name];
    if (visible >= 0) e.visible = visible;
    if (enabled >= 0) e.enabled = enabled;
}

// The main window's own named entries (menu entries and widgets), found in one walk
// of its children: a child window (the crossword, the word search) may name its own
// entries alike, and those keep their own states, so no child window is entered.
struct OwnEntries {
    QMultiHash<QString, QAction*> actions;
    QMultiHash<QString, QWidget*> widgets;

    explicit OwnEntries(QObject& frame) { Collect(frame); }

private:
    void Collect(QObject& parent) {
        for (QObject* child : parent.children()) {
            const QString name = child->objectName();
            if (!name.isEmpty()) {
                if (auto* action = qobject_cast<QAction*>(child)) actions.insert(name, action);
                else if (auto* widget = qobject_cast<QWidget*>(child)) widgets.insert(name, widget);
            }
            if (!qobject_cast<QMdiSubWindow*>(child)) Collect(*child);
        }
    }
};

}  // namespace

bool IsMenuWindow(const QString& active) {
    return active.isEmpty() || active == "frmFilter" || active == "frmPrintCard" || active == "frmPrintList" ||
           active == "frmTitle" || active == "frmTutUnit" || active == "frmUnit";
}

QHash<QString, EntryState> MenuStates(const MenuStateInput& in) {
    QHash<QString, EntryState> s;
    const int S = in.step;
    if (S == 0) {
        const bool info = in.active == "frmNewUser" || in.active == "frmAskConvert" || in.active == "frmConvert";
        Set(s, "imgInfo", info, -1);
        Set(s, "imgDict", 0, -1);
    } else {
        const bool notBreak = in.active != "frmBreak";
        Set(s, "imgInfo", 1, notBreak);
        Set(s, "imgDict", in.dictAvailable, notBreak);
    }
    if (!IsMenuWindow(in.active)) {
        for (const char* m : {"mnuFile", "mnuEdit", "mnuUnit", "mnuPref", "mnuExtra"}) Set(s, m, -1, 0);
        Set(s, "mnuInfo", -1, in.active != "frmBreak");
        Set(s, "mnuProgramInfo", -1, 0);
        Set(s, "imgEdit", 0, -1);
        return s;
    }
    const bool panelActive = true;  // a menu window is active, so the panel takes clicks
    for (int n = 1; n <= 10; ++n) Set(s, QStringLiteral("mnuLoadLast(%1)").arg(n), -1, panelActive);
    for (const char* m : {"mnuFile", "mnuEdit", "mnuPref", "mnuExtra", "mnuInfo"}) Set(s, m, S != 0, 1);
    Set(s, "mnuUnit", S >= 2, 1);
    Set(s, "mnuGap", S == 0, -1);
    if (S != 1) Set(s, "mnuVPath", 0, -1);
    const bool s1to4 = S >= 1 && S <= 4, s3to4 = S == 3 || S == 4;
    for (const char* e : kFileSteps1to4) Set(s, e, -1, s1to4);
    for (const char* e : kFileSteps3to4) Set(s, e, -1, s3to4);
    // The editor image's visibility follows the steps; its enabled state is its own.
    Set(s, "imgEdit", s3to4, -1);
    Set(s, "mnuLektion", -1, S == 3);
    Set(s, "mnuTutNew", -1, s3to4 && !in.tutRunning);
    Set(s, "mnuTutUnit", -1, s3to4 && in.tutRunning);
    Set(s, "mnuDict", in.dictAvailable, S != 0);
    Set(s, "mnuSepDict", in.dictAvailable, -1);
    Set(s, "mnuUnitContinue", -1, in.fileOpen && in.unitSaved);
    return s;
}

QString FontPrefCaption(const QString& fileName) {
    return fileName.isEmpty() ? QStringLiteral("&Schriftstile")
                              : FormatMsg(QStringLiteral("&Schriftstile für ~1"), {fileName});
}

QString FileInfoCaption(const QString& fileName) {
    return fileName.isEmpty() ? QStringLiteral("&Einstellungen")
                              : FormatMsg(QStringLiteral("&Einstellungen für ~1"), {fileName});
}

QString TutUnitCaption(const QString& fileName, bool tutRunning) {
    return !fileName.isEmpty() && tutRunning ? FormatMsg(QStringLiteral("Tutorium ~1 &fortsetzen"), {fileName})
                                             : QStringLiteral("Tutorium &fortsetzen");
}

bool UnitSavedFor(const QString& trainingPath, const QString& fileId) {
    return !SavedUnitFiles(trainingPath, SavedUnitPattern(fileId), 1).isEmpty();
}

void SetInfoMenus(const OpenVocFile& file, QAction* separator, QAction* infoItem, QAction* abbrevItem,
                  QAction* musicItem) {
    const bool open = !file.File.Name.isEmpty();
    if (open) {
        if (infoItem) infoItem->setText(FormatMsg(LocText(QStringLiteral("~1 - I&nfo§xm5386§")), {file.File.Name}));
        if (abbrevItem)
            abbrevItem->setText(FormatMsg(LocText(QStringLiteral("~1 - &Abkürzungen§xm5387§")), {file.File.Name}));
    }
    if (abbrevItem) {
        abbrevItem->setEnabled(open && !file.Opts().Str(Opt_Abbrev).isEmpty());
        abbrevItem->setVisible(open);
    }
    if (infoItem) infoItem->setVisible(open);
    if (separator) separator->setVisible(open || (musicItem && musicItem->isVisible()));
}

QHash<QString, EntryState> UpdateMdiMenus() {
    SetMouseNormal();
    if (!mdiFrame::Exists()) return {};
    mdiFrame& frame = mdiFrame::Default();
    OpenVocFile& file = frame.State().file;
    MenuStateInput in;
    in.step = frame.MenuStep();
    in.active = GetActiveFormName();
    in.fileOpen = !file.File.Name.isEmpty();
    if (in.fileOpen) CountVocs(file);
    in.tutRunning = in.fileOpen && file.Opts().Bool(Opt_FiTutRunning);
    in.unitSaved = in.fileOpen && UnitSavedFor(frame.State().session.User.TrainingPath, file.Opts().Str(Opt_FileId));
    in.dictAvailable = frame.DictOffered;
    const QHash<QString, EntryState> states = MenuStates(in);
    const OwnEntries own(frame);
    auto setCaption = [&](const char* name, const QString& caption) {
        for (QAction* a : own.actions.values(QString::fromLatin1(name))) a->setText(caption);
    };
    setCaption("mnuFontPref", FontPrefCaption(file.File.Name));
    setCaption("mnuFileInfo", FileInfoCaption(file.File.Name));
    setCaption("mnuTutUnit", TutUnitCaption(file.File.Name, in.tutRunning));
    for (auto it = states.begin(); it != states.end(); ++it) {
        const EntryState& st = it.value();
        for (QAction* a : own.actions.values(it.key())) {
            if (st.visible >= 0) a->setVisible(st.visible != 0);
            if (st.enabled >= 0) a->setEnabled(st.enabled != 0);
        }
        if (it.key().startsWith("img"))
            for (QWidget* w : own.widgets.values(it.key())) {
                if (st.visible >= 0) w->setVisible(st.visible != 0);
                if (st.enabled >= 0) w->setEnabled(st.enabled != 0);
            }
    }
    // A tool image whose window this build does not have would do nothing: it is not shown.
    for (auto [image, form] : {std::pair{"imgEdit", "frmDBEdit"}, std::pair{"imgDict", "frmDict"}})
        if (!FormAvailable(QString::fromLatin1(form)))
            for (QWidget* w : frame.findChildren<QWidget*>(QString::fromLatin1(image))) w->hide();
    SetInfoMenus(file, frame.mnuSepInfoFile, frame.mnuInfoFile, frame.mnuInfoAbbrev, frame.mnuInfoMusic);
    // The recent files answer only while the panel takes clicks.
    if (IsMenuWindow(in.active))
        for (int n = 1; n <= 10; ++n)
            for (QAction* a : own.actions.values(QStringLiteral("mnuLoadLast(%1)").arg(n)))
                a->setEnabled(PicRightIsActive());
    return states;
}
