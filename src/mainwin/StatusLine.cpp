#include "mainwin/StatusLine.h"

#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "mainwin/mdiFrame.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocCount.h"

#include "mainwin/VocBrowser.h"

#include <QLabel>

QString StatusCountText(int32_t total, int32_t inUse) {
    const QString n = QString::number(total);
    const QString k = QString::number(inUse);
    if (total < 1) return QString();
    if (total == 1) {
        if (inUse <= 0) return QStringLiteral("(1 Vokabel)");
        if (inUse == 1) return QStringLiteral("(1 von 1 Vokabel)");
        return FormatMsg(QStringLiteral("(~1 von 1 Vokabel)"), {k});
    }
    if (inUse <= 0) return FormatMsg(QStringLiteral("(~1 Vokabeln)"), {n});
    if (inUse == total) return FormatMsg(QStringLiteral("(alle ~1 Vokabeln)"), {n});
    return FormatMsg(QStringLiteral("(~1 von ~2 Vokabeln)"), {k, n});
}

QString StatusLineText(bool oneLangFolder) {
    QString t;
    if (!CurrentSession().User.ShortName.isEmpty()) t = "[" + CurrentSession().User.FullName + "]  ";
    const MainState& state = CurrentMainState();
    if (!oneLangFolder) t += state.CurLangRec;
    const QString tutMark =
        !state.StatusTrain.isEmpty() && state.StatusTut ? " - " + LocText(QStringLiteral("Tutorium")) + " " : QString();
    if (!state.StatusFile.isEmpty()) {
        if (!t.isEmpty()) t += " / ";
        t += state.StatusFile + tutMark + "  " +
             StatusCountText(CurrentVocFile().Count - (CurrentVocFile().BlankNew > 0 ? 1 : 0), CurrentSelection().shownCount);
    }
    if (!state.StatusTrain.isEmpty()) t += " / " + state.StatusTrain;
    if (!CurrentSelection().chapText.isEmpty()) t += " / " + CurrentSelection().chapText;
    return t;
}

QString MainCaptionText() {
    const MainState& state = CurrentMainState();
    QString caption = GetPrgTitle(false, 0) + " " + state.CurLangRec;
    if (!state.StatusFile.isEmpty()) caption += " / " + state.StatusFile;
    return caption;
}

void RefreshStatusLine() {
    if (!mdiFrame::Exists()) return;
    mdiFrame& frame = mdiFrame::Default();
    frame.lblStatus->setText(StatusLineText(frame.Browser().Lists.OneLangFolder));
    frame.FitStatusLine();
    frame.setWindowTitle(MainCaptionText());
    ShowLangLabel(frame.Browser());
}

void CreateStatusLine(mdiFrame& frame) {
    // The line stands in the bottom panel above the command bar's band.
    frame.lblStatus = new QLabel(frame.picBottom);
    frame.lblStatus->setObjectName("lblStatus");
    frame.lblStatus->setTextFormat(Qt::PlainText);
    frame.lblStatus->setAutoFillBackground(true);
    frame.lblStatus->setGeometry(8, 2, 600, 18);
    frame.lblStatus->hide();
}
