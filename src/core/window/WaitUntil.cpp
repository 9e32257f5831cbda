#include "core/window/WaitUntil.h"

#include "core/text/NumberRules.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

struct Now {
    double day;      // today's day number
    double seconds;  // seconds since midnight
};

Now TakeNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return {DateToDayNumber(now.date()), now.time().msecsSinceStartOfDay() / 1000.0};
}

// Seconds from now until the target moment (negative when it has passed).
double Remaining(const Now& now, float targetSeconds, int32_t targetDay) {
    return (targetDay - now.day) * 86400.0 + targetSeconds - now.seconds;
}

bool HasPassed(const Now& now, float targetSeconds, int32_t targetDay) {
    return now.day > targetDay || (now.day == targetDay && now.seconds > targetSeconds);
}

}  // namespace

void WaitUntil(float targetSeconds, int32_t targetDay, float maxWait) {
    Now now = TakeNow();
    if (targetDay - now.day > 365) return;
    if (Remaining(now, targetSeconds, targetDay) > maxWait) return;
    for (;;) {
        const double remaining = Remaining(now, targetSeconds, targetDay);
        if (remaining < 0 || !QCoreApplication::instance()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        } else {
            // A local event loop sleeps until the moment (one millisecond past it,
            // since reaching it is not enough) while other events are handled.
            QEventLoop loop;
            QTimer timer;
            timer.setSingleShot(true);
            timer.setTimerType(Qt::PreciseTimer);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            // Long waits are slept in slices of at most an hour.
            timer.start(int(std::min(std::ceil(remaining * 1000.0) + 1, 3600000.0)));
            // exec refuses to run while the application is quitting: stop waiting then.
            if (loop.exec() != 0) return;
        }
        now = TakeNow();
        if (HasPassed(now, targetSeconds, targetDay)) return;
    }
}
