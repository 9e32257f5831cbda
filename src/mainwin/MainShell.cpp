// The main window's shell. Each call does what the lower windows did with the
// main window themselves: nothing while it has not been made, except where they
// made it on first use.
#include "mainwin/MainShell.h"

#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/FormRegistry.h"
#include "files/convert/frmAskConvert.h"
#include "mainwin/RecentMenu.h"
#include "mainwin/StatusLine.h"
#include "mainwin/TrainPanel.h"
#include "mainwin/VocBrowser.h"
#include "mainwin/mdiFrame.h"
#include "platform/ImageControl.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <map>

namespace {

// The two bookmark pictures: a ribbon outline (no bookmark) and a filled ribbon.
QPixmap BookmarkPicture(int state) {
    QPixmap pm(20, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ribbon;
    ribbon.moveTo(5, 2);
    ribbon.lineTo(15, 2);
    ribbon.lineTo(15, 21);
    ribbon.lineTo(10, 16);
    ribbon.lineTo(5, 21);
    ribbon.closeSubpath();
    p.setPen(QPen(QColor(120, 20, 20), 1.5));
    p.setBrush(state == 1 ? QBrush(QColor(200, 30, 30)) : QBrush(Qt::NoBrush));
    p.drawPath(ribbon);
    return pm;
}

QString BookmarkToolTip(int state) {
    return state == 1 ? LocText(QStringLiteral("Lesezeichen für Vokabeleintrag Nr. ~1 (Klick = entfernen)"))
                      : LocText(QStringLiteral("Lesezeichen für Vokabeleintrag Nr. ~1 (Klick = setzen)"));
}

void ShowBookmarkImage(int32_t vocNr) {
    if (!mdiFrame::Exists()) return;
    mdiFrame& frame = mdiFrame::Default();
    frame.BookEntryNr = vocNr;
    ImageControl* button = frame.imgBook;
    if (!button) return;
    if (vocNr <= 0) {
        button->hide();
        return;
    }
    button->show();
    const int state = std::clamp(int(frame.State().file.List.Book(vocNr) & 0xFF), 0, 1);
    if (button->Tag.isEmpty() || int(LeadingNumber(button->Tag)) != state) {
        button->SetPicture(BookmarkPicture(state));
        button->Tag = QString::number(state);
    }
    button->setToolTip(FormatMsg(BookmarkToolTip(state), {LocaleThousands(vocNr)}));
}

void ShowCorrectImage(int32_t vocNr) {
    if (!mdiFrame::Exists()) return;
    mdiFrame& frame = mdiFrame::Default();
    frame.CorrectEntryNr = vocNr;
    if (!frame.imgCorrect) return;
    // The button's request opens the entry editor on the entry.
    frame.imgCorrect->setVisible(vocNr > 0 && FormAvailable(QStringLiteral("frmDBEdit")));
    frame.imgCorrect->setToolTip(
        FormatMsg(LocText(QStringLiteral("Vokabeleintrag Nr. ~1 bearbeiten / korrigieren")), {LocaleThousands(vocNr)}));
}

// The menu commands that lower windows carry out, by name.
void RunMenuCommand(const QString& name, int arg) {
    if (!mdiFrame::Exists()) return;
    mdiFrame& frame = mdiFrame::Default();
    using Command = void (*)(mdiFrame&, int);
    static const std::map<QString, Command> kCommands = {
        {QStringLiteral("mnuExit"), [](mdiFrame& f, int) { f.mnuExit_Click(); }},
        {QStringLiteral("mnuEditVoc"), [](mdiFrame& f, int) { f.mnuEditVoc_Click(); }},
        {QStringLiteral("mnuDict"), [](mdiFrame& f, int) { f.mnuDict_Click(); }},
        {QStringLiteral("mnuTutNew"), [](mdiFrame& f, int) { f.mnuTutNew_Click(); }},
        {QStringLiteral("mnuHelpContext"), [](mdiFrame& f, int) { f.mnuHelpContext_Click(); }},
        {QStringLiteral("mnuHelpContents"), [](mdiFrame& f, int) { f.mnuHelpContents_Click(); }},
        {QStringLiteral("mnuHelpIndex"), [](mdiFrame& f, int) { f.mnuHelpIndex_Click(); }},
        {QStringLiteral("mnuInfoAbbrev"), [](mdiFrame& f, int) { f.mnuInfoAbbrev_Click(); }},
        {QStringLiteral("mnuInfoFile"),
         [](mdiFrame& f, int) {
             if (f.mnuInfoFile) f.mnuInfoFile->trigger();
         }},
        {QStringLiteral("mnuInfoMusic"),
         [](mdiFrame& f, int) {
             if (f.mnuInfoMusic) f.mnuInfoMusic->trigger();
         }},
        {QStringLiteral("imgUserLevel"), [](mdiFrame& f, int level) { f.imgUserLevel_Click(level); }},
        {QStringLiteral("OptionsSet"), [](mdiFrame& f, int) { f.OptionsSet(); }},
        {QStringLiteral("OptionsGet"), [](mdiFrame& f, int) { f.OptionsGet(); }},
        {QStringLiteral("CreateFileList"),
         [](mdiFrame& f, int) { CreateFileList(f.Browser(), f.State().file.File.LangFolder); }},
    };
    const auto it = kCommands.find(name);
    if (it != kCommands.end()) it->second(frame, arg);
}

// The menu items that lower windows read, by name.
QAction* FindMenuItem(const QString& name) {
    if (!mdiFrame::Exists()) return nullptr;
    const mdiFrame& f = mdiFrame::Default();
    if (name == QLatin1String("mnuInfoFile")) return f.mnuInfoFile;
    if (name == QLatin1String("mnuInfoAbbrev")) return f.mnuInfoAbbrev;
    if (name == QLatin1String("mnuInfoMusic")) return f.mnuInfoMusic;
    if (name == QLatin1String("mnuTutUnit")) return f.mnuTutUnit;
    if (name == QLatin1String("mnuTutNew")) return f.mnuTutNew;
    return nullptr;
}

}  // namespace

QMainWindow* MainShell::ExistingWindow() { return mdiFrame::Exists() ? &mdiFrame::Default() : nullptr; }

QMainWindow* MainShell::MadeWindow() { return &mdiFrame::Default(); }

QMdiArea* MainShell::ClientArea() { return mdiFrame::Default().mdiClient(); }

void MainShell::ShowSidePanels() {
    if (mdiFrame::Exists()) mdiFrame::Default().ShowSidePanels();
}

void MainShell::ShowWithCmdGen(QWidget* form, const QString& name) {
    if (mdiFrame::Exists()) mdiFrame::Default().ShowWithCmdGen(form, name);
}

void MainShell::HideTracked(QWidget* form) {
    if (mdiFrame::Exists()) mdiFrame::Default().HideTracked(form);
}

void MainShell::ShowMenu(int16_t minStep, int16_t maxStep) {
    if (mdiFrame::Exists()) mdiFrame::Default().ShowMenu(minStep, maxStep);
}

void MainShell::ShowCmdGen(const QString& genVis) {
    if (mdiFrame::Exists()) mdiFrame::Default().ShowCmdGen(genVis);
}

void MainShell::GenKey(int& key, bool onlyEsc) {
    if (mdiFrame::Exists()) mdiFrame::Default().GenKey(key, onlyEsc);
}

void MainShell::ShowBookmark(int32_t vocNr) { ShowBookmarkImage(vocNr); }

void MainShell::ShowCorrectButton(int32_t vocNr) { ShowCorrectImage(vocNr); }

void MainShell::SetMenuStep(bool doEventsFirst, int step) {
    if (mdiFrame::Exists()) mdiFrame::Default().SetMenuStep(doEventsFirst, step);
}

void MainShell::RunCommand(const QString& name, int arg) { RunMenuCommand(name, arg); }

QAction* MainShell::MenuItem(const QString& name) { return FindMenuItem(name); }

void MainShell::RefreshStatusLine() { ::RefreshStatusLine(); }

void MainShell::RefreshLoadLastMenu() { ::RefreshLoadLastMenu(); }

bool MainShell::AskConvertAtStart(const UserRec& user, const OptTable& userOpts) {
    return frmAskConvert::ShowWhenDue(user, userOpts);
}

QString MainShell::TrainName(int type) {
    return mdiFrame::Exists() ? mdiFrame::Default().Panel().Name(type) : BuiltInTrainName(type);
}

void MainShell::SetShpTrain(int type) {
    if (mdiFrame::Exists()) mdiFrame::Default().Panel().SetMarker(type);
}

void MainShell::SetTrainTag(int type, const QString& tag) {
    if (mdiFrame::Exists()) mdiFrame::Default().Panel().SetTag(type, tag);
}

void MainShell::TrainMove(bool onTrainMain, int type) {
    if (mdiFrame::Exists()) mdiFrame::Default().Panel().Move(onTrainMain, type);
}
