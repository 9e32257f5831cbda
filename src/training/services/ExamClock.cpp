#include "training/services/ExamClock.h"

#include "core/settings/OptStore.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LessonClock.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "core/window/SysColors.h"
#include "media/Sound.h"
#include "training/services/Lesson.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace {

constexpr int32_t kRed = RgbColor(255, 0, 0);

QLabel* InfoRow(QWidget* window, int row) {
    if (row <= 0) return nullptr;
    return window->findChild<QLabel*>(QStringLiteral("lblInfo(%1)").arg(row));
}

void SetRowBack(QLabel* label, int32_t colour) {
    const int32_t rgb = GetRgbColor(colour);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
    label->setPalette(p);
    label->setAutoFillBackground(true);
}

// Estimated seconds a Superlearning lesson still needs: every entry passes the
// boxes still ahead of it, each step one presentation.
int32_t SuperRemaining(const Lesson& lesson) {
    const OptTable& lessonOpts = lesson.Opts();
    const int32_t n = lesson.UnitSys[0].BoxCount;
    const double perChars = lessonOpts.Sng(Opt_SuperTime5);
    const double fixed =
        double(lessonOpts.Sng(Opt_SuperTime1)) + lessonOpts.Sng(Opt_SuperTime2) + lessonOpts.Sng(Opt_SuperTime3);
    const int32_t count = std::min<int32_t>(lessonOpts.Long(Opt_UnitCount), UnitListCapacity(lesson));
    double r = 0;
    for (int32_t i = 1; i <= count; ++i) {
        const UnitEntry& e = lesson.UnitList[size_t(i)];
        int32_t steps = 0;
        if (e.Box < 1) steps = n;
        else if (e.Box > n) steps = 0;
        else steps = n + 1 - e.Box;
        const double t = perChars * (double(e.QuReadLen) + e.AnReadLen) / 100.0 + fixed;
        r = std::nearbyint(r + t * steps);
    }
    return int32_t(r);
}

}  // namespace

QString ExamClockText(int32_t seconds) {
    const int32_t hours = seconds / 3600;
    const int32_t minutes = (seconds - hours * 3600) / 60;
    const int32_t secs = seconds - hours * 3600 - minutes * 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'));
}

bool ShowExamClock(Lesson& lesson, const OptTable& userOpts, QWidget* window, ExamClockRows& rows) {
    OptTable& lessonOpts = lesson.Opts();
    if (!window) return false;
    auto* tmrExam = window->findChild<QTimer*>(QStringLiteral("tmrExam"));
    const int16_t type = lessonOpts.Int(Opt_TrainingType);
    const bool test = lessonOpts.Bool(Opt_UnitIsTest);
    if (!test && type != kTrainingSuper) {
        if (tmrExam) tmrExam->stop();
        if (QLabel* stop = InfoRow(window, rows.stop)) {
            stop->setText(type != kTrainingView && lessonOpts.Int(Opt_UnitMode) == 1 ? QString()
                                                                                     : QStringLiteral("0:00:00"));
            stop->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            SetRowBack(stop, MapSysColor(kSysButtonFace, false));
        }
        return false;
    }
    const bool super = type == kTrainingSuper;
    int32_t remaining = 0;
    const int32_t limit = lessonOpts.Long(Opt_UnitTimeLimit);
    if (super) {
        remaining = SuperRemaining(lesson);
    } else {
        const LessonInstant now = LessonClockNow();
        const int32_t d = now.day - lessonOpts.Long(Opt_UnitSessionDate);
        int32_t elapsed = 0;
        if (d < 31) elapsed = (int32_t(now.secondsOfDay) - lessonOpts.Long(Opt_UnitSessionTime)) + d * 86400;
        remaining = limit - elapsed;
    }
    QLabel* rest = InfoRow(window, rows.rest);
    if (remaining < 1) {
        if (super) {
            if (rest) rest->setText(QStringLiteral("00:00:00"));
            return false;
        }
        if (rest) {
            rest->setAlignment(Qt::AlignCenter);
            SetRowBack(rest, kRed);
            rest->setText(QStringLiteral("Stop!"));
        }
        rows.stop = rows.rest;
        Sound(2);
        lessonOpts.SetBool(Opt_UnitIsTest, false);
        if (tmrExam) tmrExam->setInterval(3000);
        return lessonOpts.Int(Opt_UnitMode) == 1;
    }
    if (!super) {
        const double q = limit != 0 ? double(remaining) / limit : 1.0;
        QString tempo;
        if (q >= 0.999) {
            tempo = QStringLiteral(" 0%");
        } else {
            double v = std::nearbyint(double(lessonOpts.Sng(Opt_UnitRating)) / (1.0 - q));
            v = std::clamp(v, 0.0, 999.0);
            tempo = QString::number(int32_t(v)) + QLatin1Char('%');
        }
        if (QLabel* t = InfoRow(window, rows.tempo); t && t->text() != tempo) t->setText(tempo);
    }
    const QString text = ExamClockText(remaining);
    if (rest && rest->text() != text) {
        if (!super && remaining < 60) {
            SetRowBack(rest, remaining % 2 == 1 ? kRed : GetTrainBackColor(userOpts));
        }
        rest->setText(text);
    }
    rows.stop = 0;
    return false;
}
