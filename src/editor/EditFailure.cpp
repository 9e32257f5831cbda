#include "editor/EditFailure.h"

#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"

#include <exception>

int32_t CaughtErrorNumber() {
    try {
        if (std::exception_ptr p = std::current_exception()) std::rethrow_exception(p);
    } catch (const RunTimeError& e) {
        return e.number();
    } catch (...) {
        return 0;  // only the number is wanted here; the caller reports the failure
    }
    return 0;
}

void ReportCaught(const QString& routine, const QString& detail) {
    ReportError(1, CaughtErrorNumber(), routine, detail);
}
