#include "lesson/SavedUnits.h"

#include "core/files/SeqFile.h"
#include "core/hooks/TrainPanel.h"
#include "core/settings/TrainTypes.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "vocdb/PersonalData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

const QString kPatternTail = QStringLiteral("*.tru");

// The file id a pattern was made from; "" for anything that is no such pattern.
QString PatternId(const QString& pattern) {
    if (!pattern.endsWith(kPatternTail)) return QString();
    const QString id = pattern.chopped(kPatternTail.size());
    return IsValidFileId(id) && !id.contains(QLatin1Char('*')) ? id : QString();
}

// "Heute", "Gestern", "Vorgestern" (or their list forms), else the date.
QString DayWord(int32_t day, int32_t today, bool inList) {
    static const char* const kDetail[] = {"Heute", "Gestern", "Vorgestern"};
    static const char* const kList[] = {"von heute", "von gestern", "von vorgestern"};
    const int64_t ago = int64_t(today) - day;
    if (ago >= 0 && ago <= 2) return LocText(QString::fromUtf8(inList ? kList[ago] : kDetail[ago]));
    const QString date = DateToText(double(day));
    return inList ? LocText(QStringLiteral("vom")) + QLatin1Char(' ') + date : date;
}

QString ClockText(int64_t seconds) {
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString AtTime(int32_t seconds) {
    return FormatMsg(LocText(QStringLiteral(", ~1 Uhr")), {ClockText(std::clamp(seconds, 0, 86399))});
}

}  // namespace

QString SavedUnitPattern(const QString& fileId) {
    return IsValidFileId(fileId) && !fileId.contains(QLatin1Char('*')) ? fileId + kPatternTail : QString();
}

bool IsSavedUnitName(const QString& name, const QString& pattern) {
    const QString id = PatternId(pattern);
    if (id.isEmpty() || name.size() != id.size() + 8) return false;
    if (!name.startsWith(id + QLatin1Char('_'), Qt::CaseInsensitive)) return false;
    if (!name.endsWith(QStringLiteral(".tru"), Qt::CaseInsensitive)) return false;
    for (qsizetype i = id.size() + 1; i < id.size() + 4; ++i)
        if (name.at(i) < QLatin1Char('0') || name.at(i) > QLatin1Char('9')) return false;
    return true;
}

QStringList SavedUnitFiles(const QString& folder, const QString& pattern, int limit) {
    QStringList found;
    if (folder.isEmpty() || PatternId(pattern).isEmpty()) return found;
    const QFileInfoList files =
        QDir(ToFsPath(folder)).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QFileInfo& f : files) {
        if (limit >= 0 && found.size() >= limit) break;
        if (f.isFile() && !f.isSymLink() && IsSavedUnitName(f.fileName(), pattern)) found << f.fileName();
    }
    return found;
}

bool ReadUnitHeader(const QString& folder, const QString& name, SavedUnitInfo& rec) {
    rec = SavedUnitInfo{};
    rec.FileName = name;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) return false;
    try {
        SeqReader in;
        in.Open(ToFsPath(folder + name));
        // Every settings file starts with the format number; anything else is no lesson file.
        if (in.Header().format != kFileFormat) return false;
        rec.StartDate = in.Long();
        rec.StartTime = in.Long();
        rec.SaveDate = in.Long();
        rec.SaveTime = in.Long();
        rec.TrainType = in.Int();
        rec.IsTut = in.Bool();
        rec.EntryCount = in.Long();
        rec.LearnTime = in.Long();
        rec.Progress = in.Sng();
        // A head whose values cannot be shown is damaged: dates the calendar does
        // not hold, times outside the day, a type no window runs.
        DateToText(double(rec.StartDate));
        DateToText(double(rec.SaveDate));
        const auto inDay = [](int32_t s) { return s >= 0 && s <= 86400; };
        if (!inDay(rec.StartTime) || !inDay(rec.SaveTime) || rec.TrainType < kTrainingView ||
            rec.TrainType > kTrainingCrossword || !std::isfinite(rec.Progress))
            return false;
    } catch (const RunTimeError&) {
        rec.EntryCount = 0;
        return false;
    }
    return rec.EntryCount >= 1;
}

QString SavedUnitListText(const SavedUnitInfo& rec, int no, int32_t today) {
    const int percent = int(std::floor(std::clamp(rec.Progress, 0.0f, 100.0f) + 0.5));
    return QString::number(no) + QStringLiteral(". ") + TrainName(rec.TrainType) + QLatin1Char(' ') +
           FormatMsg(LocText(QStringLiteral("(~1% bearbeitet)")), {QString::number(percent)}) + QLatin1Char(' ') +
           DayWord(rec.SaveDate, today, true) + AtTime(rec.SaveTime);
}

QString SavedUnitTypeText(const SavedUnitInfo& rec) {
    return QLatin1Char(' ') + (rec.IsTut ? LocText(QStringLiteral("Tutorium:")) + QLatin1Char(' ') : QString()) +
           TrainName(rec.TrainType);
}

QString SavedUnitDayText(int32_t day, int32_t seconds, int32_t today) {
    return QLatin1Char(' ') + DayWord(day, today, false) + AtTime(seconds);
}

QString SavedUnitTimeText(const SavedUnitInfo& rec) {
    // Every training type, the memory game too, keeps its learning time in hundredths.
    const int64_t seconds = std::llround(std::max<int32_t>(rec.LearnTime, 0) / 100.0);
    return QLatin1Char(' ') + ClockText(seconds);
}

QString SavedUnitTimeCaption(const SavedUnitInfo& rec) {
    Q_UNUSED(rec);
    return LocText(QStringLiteral("Lernzeit bisher:"));
}

QString SavedUnitProgressText(float progress) {
    QString text = QString::number(double(progress), 'f', 1);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text + QLatin1Char('%');
}

bool DeleteSavedUnit(const QString& folder, const QString& name, const QString& pattern) {
    if (folder.isEmpty() || !IsSavedUnitName(name, pattern)) return false;
    const QFileInfo f(ToFsPath(folder + name));
    if (!f.isFile() || f.isSymLink()) return false;
    return QFile::remove(f.filePath());
}
