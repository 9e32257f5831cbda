#include "mainwin/StatusLine.h"

#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "mainwin/mdiFrame.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocCount.h"

#include "mainwin/VocBrowse.h"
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

QString StatusLineText() {
    QString t;
    if (!CurrentSession().User.ShortName.isEmpty()) t = "[" + CurrentSession().User.FullName + "]  ";
    // With a single language folder the language is not worth naming.
    if (!gOneLangFolder) t += gCurLangRec;
    const QString tutMark =
        !gStatusTrain.isEmpty() && gStatusTut ? " - " + LocText(QStringLiteral("Tutorium")) + " " : QString();
    if (!gStatusFile.isEmpty()) {
        if (!t.isEmpty()) t += " / ";
        t += gStatusFile + tutMark + "  " +
             StatusCountText(CurrentVocFile().Count - (CurrentVocFile().BlankNew > 0 ? 1 : 0), CurrentSelection().shownCount);
    }
    if (!gStatusTrain.isEmpty()) t += " / " + gStatusTrain;
    if (!CurrentSelection().chapText.isEmpty()) t += " / " + CurrentSelection().chapText;
    return t;
}

QString MainCaptionText() {
    QString caption = GetPrgTitle(false, 0) + " " + gCurLangRec;
    if (!gStatusFile.isEmpty()) caption += " / " + gStatusFile;
    return caption;
}

void RefreshStatusLine() {
    if (!mdiFrame::Exists()) return;
    mdiFrame& frame = mdiFrame::Default();
    frame.lblStatus->setText(StatusLineText());
    frame.FitStatusLine();
    frame.setWindowTitle(MainCaptionText());
    ShowLangLabel();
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
