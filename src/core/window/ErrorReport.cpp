#include "core/window/ErrorReport.h"

#include "core/text/ErrorTexts.h"
#include "core/text/LocText.h"
#include "platform/Dialogs.h"

namespace {
ErrorReportSeam::Listener gListener = nullptr;
}  // namespace

QString ErrorMessageText(int32_t number, const QString& routine, const QString& detail) {
    QString message = ErrorDescription(number);
    if (!detail.isEmpty()) message += " (" + detail + ")";
    if (!routine.isEmpty()) message += "\r\n" + FormatMsg(LocText(QStringLiteral("[Routine ~1]§xm101F§")), {routine});
    return message;
}

void ReportError(int16_t level, int32_t number, const QString& routine, const QString& detail) {
    if (gListener) gListener(level, number, routine, detail);
    const QString message = ErrorMessageText(number, routine, detail);
    if (level >= 2) return;
    MsgBox(message, vbExclamation + vbOKOnly + vbApplicationModal, LocText(QStringLiteral("Fehler§xm1020§")));
}

void ErrorReportSeam::SetListener(Listener listener) { gListener = listener; }
