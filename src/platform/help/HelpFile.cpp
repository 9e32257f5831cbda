#include "platform/help/HelpFile.h"

#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

#include <QDesktopServices>
#include <QFileInfo>

QString gHelpFile;

namespace {
std::function<bool(const QUrl&)> gOpener;

QString LocalText(const QString& text) {
    // The marker of the message is cut off here: this module depends on nothing of ours above it.
    const int at = text.indexOf(QChar(0xA7));
    return at >= 0 ? text.left(at) : text;
}
}  // namespace

QString HelpHtmlPath() {
    if (gHelpFile.isEmpty()) return QString();
    QString html = ToFsPath(gHelpFile);
    const int dot = html.lastIndexOf('.');
    if (dot > html.lastIndexOf('/')) html.truncate(dot);
    html = ToFsPath(html + QStringLiteral(".html"));
    return QFileInfo(html).isFile() ? html : QString();
}

bool ShowHelpContext(int32_t context) {
    const QString html = HelpHtmlPath();
    if (html.isEmpty()) {
        MsgBox(LocalText(QStringLiteral("Es ist keine Hilfedatei installiert.§hp1001§")), vbOKOnly | vbInformation);
        return false;
    }
    QUrl url = QUrl::fromLocalFile(html);
    if (context > 0) url.setFragment(QString::number(context));
    const bool opened = gOpener ? gOpener(url) : QDesktopServices::openUrl(url);
    if (!opened) RaiseError(errFileNotFound, html);
    return true;
}

namespace HelpSeam {
void SetOpener(std::function<bool(const QUrl&)> opener) { gOpener = std::move(opener); }
}  // namespace HelpSeam
