#include "mainwin/StatusLine.h"

#include "core/hooks/MainState.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "mainwin/mdiFrame.h"
#include "vocdb/OpenVocFile.h"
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

QString StatusLineText(const UserRec& user, const MainState& state, const OpenVocFile& file, const Selection& selection,
                       bool oneLangFolder) {
    QString t;
    if (!user.ShortName.isEmpty()) t = "[" + user.FullName + "]  ";
    if (!oneLangFolder) t += state.CurLangRec;
    const QString tutMark =
        !state.StatusTrain.isEmpty() && state.StatusTut ? " - " + LocText(QStringLiteral("Tutorium")) + " " : QString();
    if (!state.StatusFile.isEmpty()) {
        if (!t.isEmpty()) t += " / ";
        t += state.StatusFile + tutMark + "  " +
             StatusCountText(file.Count - (file.BlankNew > 0 ? 1 : 0), selection.shownCount);
    }
    if (!state.StatusTrain.isEmpty()) t += " / " + state.StatusTrain;
    if (!selection.chapText.isEmpty()) t += " / " + selection.chapText;
    return t;
}

QString MainCaptionText(const MainState& state) {
    QString caption = GetPrgTitle(false, 0) + " " + state.CurLangRec;
    if (!state.StatusFile.isEmpty()) caption += " / " + state.StatusFile;
    return caption;
}

void RefreshStatusLine() {
    if (!mdiFrame::Exists()) return;
    mdiFrame& frame = mdiFrame::Default();
    const ProgramState& state = frame.State();
    frame.lblStatus->setText(StatusLineText(state.session.User, state.main, state.file, state.selection,
                                            frame.Browser().Lists.OneLangFolder));
    frame.FitStatusLine();
    frame.setWindowTitle(MainCaptionText(state.main));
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
