#include "mainwin/RecentMenu.h"

#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "mainwin/mdiFrame.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

const QString gPrivateMark = QStringLiteral("*") + QChar(160);

void GetLoadLastItem(const UserRec& user, int16_t n, bool& isPrivate, QString& language, QString& fileName) {
    isPrivate = false;
    language.clear();
    fileName.clear();
    if (n < 1 || n > kRecentFiles) return;
    const QString& entry = user.RecentFiles[n];
    const qsizetype first = entry.indexOf('$');
    if (entry.isEmpty() || first < 0) return;
    isPrivate = entry.left(first) == "1";
    const QString rest = entry.mid(first + 1);
    const qsizetype second = rest.indexOf('$');
    if (second < 0) return;
    language = rest.left(second);
    fileName = rest.mid(second + 1);
}

QString LoadLastCaption(const UserRec& user, int16_t n) {
    bool isPrivate = false;
    QString language, name;
    GetLoadLastItem(user, n, isPrivate, language, name);
    if (name.endsWith(".vt2", Qt::CaseInsensitive)) name.chop(4);
    if (name.isEmpty()) return QString();
    if (isPrivate) name = gPrivateMark + name;
    return QStringLiteral("&") + QStringLiteral("1234567890").at(n - 1) + " " + language + ": " + name;
}

void RefreshLoadLastMenu() {
    if (!mdiFrame::Exists()) return;
    mdiFrame& frame = mdiFrame::Default();
    const UserRec& user = frame.State().session.User;
    bool anyShown = false;
    for (int16_t n = 1; n <= kRecentFiles; ++n) {
        const QString caption = LoadLastCaption(user, n);
        QAction* entry = frame.mnuLoadLast[n];
        if (!caption.isEmpty()) entry->setText(caption);
        entry->setVisible(!caption.isEmpty());
        anyShown = anyShown || !caption.isEmpty();
    }
    frame.mnuSepLoadLast->setVisible(anyShown);
}

void CreateLoadLastMenu(mdiFrame& frame) {
    if (!frame.mnuFile) {
        frame.mnuFile = frame.menuBar()->addMenu(QStringLiteral("Vokabel&datei"));
        frame.mnuFile->setObjectName("mnuFile");
    }
    frame.mnuSepLoadLast = frame.mnuFile->addSeparator();
    frame.mnuSepLoadLast->setObjectName("mnuSepLoadLast");
    frame.mnuSepLoadLast->setVisible(false);
    for (int16_t n = 1; n <= kRecentFiles; ++n) {
        QAction* entry = frame.mnuFile->addAction(QString());
        entry->setObjectName(QStringLiteral("mnuLoadLast(%1)").arg(n));
        entry->setVisible(false);
        frame.mnuLoadLast[n] = entry;
    }
}
