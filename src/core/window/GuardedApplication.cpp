#include "core/window/GuardedApplication.h"

#include "core/text/ErrorTexts.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"

#include <new>

namespace {

void ShowRunTimeError(int32_t number) { MsgBox(RunTimeErrorMessageText(number), vbCritical); }

}  // namespace

QString RunTimeErrorMessageText(int32_t number) {
    return QStringLiteral("Laufzeitfehler '%1':\r\n\r\n").arg(number) + ErrorDescription(number);
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const RunTimeError& e) {
        ShowRunTimeError(e.number());
    } catch (const std::bad_alloc&) {
        ShowRunTimeError(errOutOfMemory);
    }
    // The event counts as handled: its handler ended at the failure.
    return true;
}
