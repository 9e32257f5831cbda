#include "tutorium/TutSchedule.h"

#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/RunTimeError.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutStore.h"

#include <cmath>

QString TutPercentText(int32_t value) {
    return QString::number(double(value) / 1000.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" %");
}

QString DayMonthText(int32_t day) {
    const QDate d = DayNumberToDate(double(day));
    return QString::number(d.day()) + QStringLiteral(".") + QChar(0xA0) + QString::number(d.month()) +
           QStringLiteral(".");
}

TutScheduleView CalcTutSchedule(const TutRec& r, const Lesson& lesson, int32_t today) {
    TutScheduleView v;
    const int32_t D = r.PlanDays;
    if (D < 1) return v;
    v.HasPlan = true;
    const int64_t t = int64_t(today) - r.StartDay + 1;
    if (t <= 0) return v;
    if (t >= D) {
        v.Message =
            t == D ? LocText(QStringLiteral("Heute ist der letzte Tag des Tutoriums."))
                   : LocText(QStringLiteral("Sie haben den geplanten Zeitrahmen des Tutoriums überschritten. Klicken "
                                            "Sie unter 'Einstellungen' auf 'Zeitplan ändern', um einen neuen Termin "
                                            "zu setzen."));
        v.TodayTarget = v.NextTarget = kTutProgressFull;
        v.NextPlanDay = int32_t(std::min<int64_t>(t, INT32_MAX));
        v.Behind = r.Progress < v.TodayTarget;
        return v;
    }
    const int32_t day = int32_t(t);
    const int32_t b = r.DayTargets[size_t(day)];
    int32_t x = day;
    for (int32_t k = day + 1; k <= D; ++k)
        if (r.DayTargets[size_t(k)] > b) {
            x = k;
            break;
        }
    v.TodayTarget = b;
    v.NextPlanDay = x;
    v.NextTarget = r.DayTargets[size_t(x)];
    if (r.Progress < b) {
        v.Behind = true;
        const int32_t k =
            int32_t(std::nearbyint(double(TutBoxCount(lesson)) * r.EntryCount / 100000.0 * (b - r.Progress)));
        if (k == 1)
            v.Message = LocText(
                QStringLiteral("Um im Zeitplan zu bleiben, müssen Sie heute noch mindestens 1 Vokabel trainieren!"));
        else if (k > 1)
            v.Message =
                FormatMsg(LocText(QStringLiteral(
                              "Um im Zeitplan zu bleiben, müssen Sie heute noch mindestens ~1 Vokabeln trainieren!")),
                          {PlainNumText(k).trimmed()});
        return v;
    }
    v.Message = LocText(QStringLiteral("Sie liegen im Zeitplan."));
    int32_t greatest = b, z = 0;
    for (int32_t y = day + 1; y <= D && r.DayTargets[size_t(y)] < r.Progress; ++y)
        if (r.DayTargets[size_t(y)] > greatest) {
            greatest = r.DayTargets[size_t(y)];
            z = y;
        }
    if (z > 0)
        v.Message += QStringLiteral(" ") +
                     FormatMsg(LocText(QStringLiteral("Sie haben so weit gelernt, wie es für den ~1 vorgesehen war.")),
                               {DayMonthText(r.StartDay + z - 1)});
    return v;
}

QString TutDoNextCaption(int32_t today, int32_t targetDay) {
    const int64_t e = int64_t(targetDay) - today;
    if (e == 0) return LocText(QStringLiteral("Soll für heute:"));
    if (e == 1) return LocText(QStringLiteral("Soll für morgen:"));
    if (e == 2) return LocText(QStringLiteral("Soll für übermorgen:"));
    if (e >= 3 && e <= 6) {
        static const char* const kDays[7] = {
            "Soll für Sonnabend:", "Soll für Sonntag:",    "Soll für Montag:", "Soll für Dienstag:",
            "Soll für Mittwoch:",  "Soll für Donnerstag:", "Soll für Freitag:"};
        return LocText(QString::fromUtf8(kDays[((targetDay % 7) + 7) % 7]));
    }
    try {
        return FormatMsg(LocText(QStringLiteral("Soll für den ~1:")), {DateToText(double(targetDay))});
    } catch (const RunTimeError&) {
        return LocText(QStringLiteral("Soll für den ~1:"));
    }
}
