#include "users/InfoUserStats.h"

#include "core/settings/OptGroupLoad.h"
#include "core/settings/OptStore.h"
#include "core/settings/SettingsFileDetail.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/Random.h"
#include "core/text/ValueHelpers.h"
#include "core/files/PathHelpers.h"
#include "platform/FsPath.h"
#include "vocdb/VocList.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace {
constexpr int32_t kOptFiFolder = 15001;      // String: the file's language folder
constexpr int32_t kOptFiEntryCount = 13018;  // Long: the file's number of entries

double Nearest(double x) { return std::nearbyint(x); }  // halves to even (default rounding)
}  // namespace

QString HoursMinutes(int32_t hundredths) {
    const int64_t t = std::max<int64_t>(hundredths, 0);
    const int64_t hours = t / 360000;
    const int64_t minutes = (t - hours * 360000) / 6000;
    return QString::number(hours) + QLatin1Char(':') + QString::number(minutes).rightJustified(2, QLatin1Char('0'));
}

QString Quotient(double dividend, double divisor, int decimals) {
    if (divisor < 1) return QString();
    QString text = QString::number(dividend / divisor, 'f', decimals);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString AllLanguagesName() {
    return QStringLiteral(" - ") + LocText(QStringLiteral("alle Sprachen")) + QStringLiteral(" - ");
}

std::vector<FolderStat> FolderStats(const QString& trainingPath, int32_t today) {
    std::vector<FolderStat> rows(1);
    if (trainingPath.isEmpty()) return rows;
    QString folder = trainingPath;
    AddBackslash(folder);
    const QDir dir(ToFsPath(folder));
    // Each file's options and list are read into these in turn, not into the open file's.
    OptTable opts{1};
    VocList list;
    for (const QString& name :
         dir.entryList({QStringLiteral("*.tro")}, QDir::Files | QDir::NoSymLinks, QDir::Unsorted)) {
        const QString partner = folder + name.left(name.size() - 4) + QStringLiteral(".trt");
        if (!FileExists(partner)) continue;
        // The options file by the rule of every file the user owns: one that cannot
        // be read whole is named once, kept as it is and counts for nothing here.
        if (!ReadUsersFileWhole(folder + name,
                                [&opts](const QByteArray& bytes, const QString&) { GroupReadWhole(opts, 1, bytes); }))
            continue;
        const QString langFolder = opts.Str(kOptFiFolder);
        size_t row = 0;
        for (size_t r = 1; r < rows.size(); ++r)
            if (rows[r].folder.compare(langFolder, Qt::CaseInsensitive) == 0) row = r;
        if (row == 0) {
            rows.push_back(FolderStat{langFolder});
            row = rows.size() - 1;
        }
        FolderStat& s = rows[row];
        const int32_t entries = opts.Long(kOptFiEntryCount);
        s.available = int32_t(std::min<int64_t>(int64_t(s.available) + entries, INT32_MAX));
        ReadVocListFile(partner, 0, list);
        for (int32_t n = 1; n <= list.Size(); ++n) {
            const int value = list.Value(n);
            if (value == 0) continue;
            ++s.learned;
            s.valueSum += value;
            s.lessonSum += list.RateCount(n);
            s.ageSum += today - list.LastLearn(n) / 8640;
        }
    }
    if (rows.size() > 1) {
        rows[0].folder = AllLanguagesName();
        for (size_t r = 1; r < rows.size(); ++r) {
            rows[0].available += rows[r].available;
            rows[0].learned += rows[r].learned;
            rows[0].valueSum += rows[r].valueSum;
            rows[0].ageSum += rows[r].ageSum;
            rows[0].lessonSum += rows[r].lessonSum;
        }
    }
    return rows;
}

int32_t MilestoneToCongratulate(int32_t sessions, int32_t lastMilestone) {
    static const int32_t kMilestones[] = {25,    50,    75,    100,   150,   200,   250,   300,  400,  500,
                                          600,   700,   800,   900,   1000,  1250,  1500,  1750, 2000, 2500,
                                          3000,  3500,  4000,  4500,  5000,  6000,  7000,  8000, 9000, 10000,
                                          15000, 20000, 25000, 30000, 40000, 50000, 100000};
    int32_t best = 0;
    for (int32_t m : kMilestones)
        if (m <= sessions && m > lastMilestone) best = m;
    return best;
}

QString MilestoneText(int32_t milestone, int32_t sessions) {
    const QString sentence = milestone == sessions ? QStringLiteral("Sie haben jetzt ~1-mal mit dem ~2 trainiert.")
                                                   : QStringLiteral("Sie haben über ~1-mal mit dem ~2 trainiert.");
    return LocText(QStringLiteral("Herzlichen Glückwunsch!")) + QStringLiteral("\n\n") +
           FormatMsg(LocText(sentence), {QString::number(milestone), QStringLiteral("Glossamarunder")}) + " " +
           LocText(QStringLiteral("Wenn Ihnen das Programm gefällt und beim Sprachenlernen eine Hilfe ist, dann "
                                  "empfehlen Sie es bitte weiter!"));
}

QString FailedLoginText(double failedAt, double now) {
    if (failedAt <= 0 || now - failedAt <= 1.0 / 288.0) return QString();
    const double day = std::floor(failedAt);
    QString time;
    try {
        time = DateToText(failedAt - day);
    } catch (...) {
        // A time outside the calendar is left out of the hint; nothing is stored.
        time.clear();
    }
    // The time text of a pure time is the date of day 0 followed by the time.
    time = time.section(QLatin1Char(' '), 1);
    QString first;
    if (day != std::floor(now)) {
        QString date;
        try {
            date = DateToText(day);
        } catch (...) {
            // A date outside the calendar is left out of the hint; nothing is stored.
        }
        first = FormatMsg(LocText(QStringLiteral("Hinweis: Am ~1 um ~2 Uhr")), {date, time});
    } else {
        first = FormatMsg(LocText(QStringLiteral("Hinweis: Heute um ~1 Uhr")), {time});
    }
    return first + " " +
           FormatMsg(
               LocText(QStringLiteral("hat jemand versucht, sich mit Ihrem Kürzel in den ~1 einzuloggen, aber ein "
                                      "falsches Passwort eingegeben.")),
               {QStringLiteral("Glossamarunder")}) +
           " \n\n" +
           LocText(QStringLiteral("Ändern Sie ggf. Ihr Passwort, um Ihre Lernergebnisse vor unerwünschtem Zugriff zu "
                                  "schützen!"));
}

void InventValues(UserRec& rec, int32_t today) {
    Randomize();
    int32_t a = today;
    for (int i = 1; i <= kDaySlots; ++i) {
        rec.DayDate[size_t(i)] = a;
        float r = Rnd();
        if (r < 0.15f) r = 0.15f;
        a -= int32_t(std::floor(1.0 / r));
    }
    int64_t sessions = 0, lessons = 0, time = 0, entries = 0, learned = 0, rating = 0, points = 0, entered = 0,
            bonus = 0;
    auto clampLong = [](int64_t v) { return int32_t(std::min<int64_t>(v, INT32_MAX)); };
    for (int i = kDaySlots; i >= 1; --i) {
        const size_t k = size_t(i);
        rec.DaySessions[k] = int16_t(std::min<int64_t>(sessions, 32767));
        rec.DayLessons[k] = int16_t(std::min<int64_t>(lessons, 32767));
        rec.DayTime[k] = clampLong(time);
        rec.DayEntries[k] = clampLong(entries);
        rec.DayLearned[k] = clampLong(learned);
        rec.DayRating[k] = clampLong(rating);
        rec.DayPoints[k] = clampLong(points);
        rec.DayEntered[k] = clampLong(entered);
        rec.DayBonus[k] = clampLong(bonus);
        const double o = Rnd() * 40.0;
        entries += int64_t(std::floor(o));
        learned += int64_t(std::floor(o * Rnd()));
        rating += int64_t(Nearest(o * (Rnd() * 0.3 + 0.5)));
        points += int64_t(Nearest(o * (Rnd() * 20 + 20)));
        time += int64_t(Nearest(o * (Rnd() * 1200 + 800)));
        lessons += int64_t(std::floor(Rnd() * 2 + 1));
        if (Rnd() < 0.3f) {
            const double w = std::floor(Rnd() * 20.0);
            entered += int64_t(w);
            bonus += int64_t(Nearest(w * (Rnd() * 10 + 10)));
        }
        ++sessions;
    }
    rec.Sessions = clampLong(sessions);
    rec.StatLessons[0] = clampLong(lessons);
    rec.StatTime[0] = clampLong(time);
    rec.StatEntries[0] = clampLong(entries);
    rec.StatRating[0] = clampLong(rating);
    rec.StatPoints[0] = clampLong(points);
    rec.LearnedCount = clampLong(learned);
    rec.EnteredCount = clampLong(entered);
    rec.EntryBonus = clampLong(bonus);
}
