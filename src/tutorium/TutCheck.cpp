#include "tutorium/TutCheck.h"

#include "core/settings/OptGroupLoad.h"
#include "core/settings/OptStore.h"
#include "core/settings/OptTable.h"
#include "core/settings/UserRec.h"
#include "core/files/PathConfig.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/Random.h"
#include "core/text/StartTables.h"
#include "core/text/TextHelpers.h"
#include "core/text/TimeStamps.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutStore.h"
#include "tutorium/TutorCharacters.h"
#include "vocdb/VocDb.h"

#include <QDir>
#include <cmath>

void (*gTutBlinkHook)(bool on) = nullptr;

namespace {

constexpr int32_t Opt_FiLangFolder = 15001;
constexpr int32_t Opt_FiFileName = 15003;
constexpr int32_t kTutCandidates = 200;

// Option group 1 as it was before the check, value for value.
struct GroupSnapshot {
    std::vector<bool> b;
    std::vector<int16_t> i;
    std::vector<int32_t> l;
    std::vector<float> s;
    std::vector<QString> t;
};

template <typename V>
V Slice(const V& all, int type) {
    const auto first = all.begin() + gOptStart[1][type] + 1;
    return V(first, first + gOptCount[1][type]);
}

template <typename V>
void PutBack(V& all, const V& part, int type) {
    std::copy(part.begin(), part.end(), all.begin() + gOptStart[1][type] + 1);
}

GroupSnapshot TakeGroup1(const OptTable& opts) {
    return {Slice(opts.Bools, optBool), Slice(opts.Ints, optInt), Slice(opts.Longs, optLong), Slice(opts.Sngs, optSng),
            Slice(opts.Strs, optStr)};
}

void RestoreGroup1(OptTable& opts, const GroupSnapshot& g) {
    PutBack(opts.Bools, g.b, optBool);
    PutBack(opts.Ints, g.i, optInt);
    PutBack(opts.Longs, g.l, optLong);
    PutBack(opts.Sngs, g.s, optSng);
    PutBack(opts.Strs, g.t, optStr);
}

QString WithoutVt2(const QString& name) {
    return name.endsWith(QStringLiteral(".vt2"), Qt::CaseInsensitive) ? name.left(name.size() - 4) : name;
}

QString LearnerName(const UserRec& user) {
    const QString full = user.FullName.trimmed();
    if (user.ShortName.compare(QStringLiteral("anonym"), Qt::CaseInsensitive) == 0) return QStringLiteral("anonym");
    return full.isEmpty() ? user.ShortName : full;
}

// The remark of the Tutorium in group 1: a text of a chosen character whose
// clauses hold, drawn at random.
QString DrawRemark(const TutCodeValueTable& values, const std::vector<int16_t>& flags) {
    const TutorCharacterTable& table = TutorCharacters();
    std::vector<QString> cands;
    cands.reserve(kTutCandidates);
    for (int32_t j = 1; j < int32_t(flags.size()) && j <= table.CharacterCount; ++j) {
        if (flags[size_t(j)] == 0) continue;
        const TutorCharacter& c = table.Characters[size_t(j)];
        for (int32_t k = c.FirstText; k >= 1 && k <= c.LastText && k <= table.TextCount; ++k) {
            QString remark;
            if (!TutTextQualifies(values, table.Texts[size_t(k)], remark)) continue;
            // The list holds 200; after that a further remark replaces the last.
            if (int32_t(cands.size()) == kTutCandidates) cands.back() = remark;
            else cands.push_back(remark);
        }
    }
    int32_t c = int32_t(cands.size());
    if (c == kTutCandidates) c = kTutCandidates - 1;
    Randomize(uint64_t(std::llround(SecondsOfDay() * 1000.0)));
    if (c <= 0) return QString();
    const int32_t pick = std::clamp(int32_t(std::floor(double(Rnd()) * c)) + 1, 1, c);
    return cands[size_t(pick - 1)];
}

// Reads the file into group 1 of the open file's options, which the Tutorium's
// computations read.
void CheckFile(OptTable& fileOpts, TutStatusTable& table, const QString& path, int32_t today, const QString& learner) {
    GroupReset(fileOpts, 1);
    if (!GroupLoadReported(fileOpts, 1, path, 2)) return;
    // A plan longer than the day tables is read up to their end.
    const int32_t days = std::min<int32_t>(fileOpts.Int(Opt_TutDays), gTutDays - 1);
    if (!fileOpts.Bool(Opt_FiTutRunning) || days <= 0) return;
    ++table.Count;
    if (size_t(table.Count) >= table.Rows.size()) table.Rows.resize(size_t(table.Count) + 1);
    TutStatusEntry& row = table.Rows[size_t(table.Count)];
    const QString fileName = fileOpts.Str(Opt_FiFileName);
    row = {fileOpts.Str(Opt_FiLangFolder), WithoutVt2(fileName), 0, QString()};
    const int32_t due1 = fileOpts.Long(Opt_TutDue1), due2 = fileOpts.Long(Opt_TutDue2);
    if (today >= due1 && due1 > 0) row.Status = 1;
    if (today >= due2 && due2 > 0) row.Status = today == due2 ? 2 : 3;

    const int32_t n = fileOpts.Int(Opt_TutListCount);
    const int32_t characters = TutorCharacters().CharacterCount;
    std::vector<int16_t> flags(size_t(characters) + 1, 0);
    QString list = fileOpts.Str(Opt_TutList);
    int32_t set = 0;
    for (int32_t i = 1; i <= n && i <= characters; ++i) {
        flags[size_t(i)] = PopListInt(list);
        if (flags[size_t(i)] != 0) ++set;
    }
    std::vector<int16_t> marks(size_t(days) + 1, 0);
    std::vector<int32_t> targets(size_t(days) + 1, 0);
    QString markList = fileOpts.Str(Opt_TutDayMarks);
    const QString targetList = fileOpts.Str(Opt_TutDayTargets);
    for (int32_t k = 1; k <= days; ++k) {
        marks[size_t(k)] = PopListInt(markList);
        targets[size_t(k)] = TutDayFieldValue(targetList, k);
    }
    if (set == 0) return;
    const TutCodeValueTable values = CalcTutCodeValues(fileOpts, today, days, marks, targets);
    const QString remark =
        ExpandTutRemark(values, DrawRemark(values, flags), learner, ForceSuffix(fileName, QStringLiteral(".vt2")));
    row.Message =
        FormatMsg(LocText(QStringLiteral("Der Tutor von ~1, ~2:: ~3")), {row.LangFolder, row.FileName, remark});
}

}  // namespace

TutCodeValueTable CalcTutCodeValues(const OptTable& fileOpts, int32_t d, int32_t days,
                                    const std::vector<int16_t>& marks, const std::vector<int32_t>& targets) {
    TutCodeValueTable v{};
    const float SD = float(fileOpts.Long(Opt_TutStartDate)), ZD = float(fileOpts.Long(Opt_TutState1));
    const float RD = float(fileOpts.Long(Opt_TutDue1)), ND = float(fileOpts.Long(Opt_TutDue2));
    v[0] = SD;
    v[1] = ZD;
    v[2] = ZD - SD + 1;
    v[3] = float(fileOpts.Long(Opt_TutTargetToday)) / 1000.0f;
    v[4] = float(fileOpts.Long(Opt_TutProgressBase)) / 1000.0f;
    v[5] = float(d) - ZD;
    v[6] = RD;
    v[7] = float(d) - RD;
    v[8] = ND;
    v[9] = float(d) - ND;
    v[10] = float(d);
    v[11] = float(d) - SD + 1;
    v[12] = v[4];
    const auto target = [&](float day) {
        const int32_t k = int32_t(std::nearbyint(std::clamp(day, 1.0f, float(days))));
        return float(targets[size_t(k)]) / 1000.0f;
    };
    v[13] = target(v[11]);
    v[14] = float(fileOpts.Long(Opt_TutEndDate));
    v[15] = float(days);
    v[16] = 100;
    v[17] = v[14] - float(d);
    // Study days up to a plan day: a day before plan day 1 has none, a day after
    // the last has all of them, so that no count carries over from another course.
    std::vector<int32_t> upTo(size_t(days) + 1, 0);
    for (int32_t k = 1; k <= days; ++k) upTo[size_t(k)] = upTo[size_t(k - 1)] + (marks[size_t(k)] > 0 ? 1 : 0);
    const auto studyDays = [&](float day) {
        if (day < 1) return 0;
        if (day > float(days)) return upTo[size_t(days)];
        return upTo[size_t(int32_t(day))];
    };
    const int32_t ZV = studyDays(v[2]), HV = studyDays(v[11]), EV = upTo[size_t(days)];
    v[18] = float(ZV);
    v[19] = float(HV - ZV);
    v[20] = float(HV - studyDays(RD - SD + 1));
    v[21] = float(HV - studyDays(ND - SD + 1));
    v[22] = float(HV);
    v[23] = float(EV);
    v[24] = float(EV - HV);
    v[25] = v[13] - v[12] + 1;
    v[26] = target(v[11] - 1) - v[12] + 1;
    v[27] = 1;
    return v;
}

void CheckTuts(TutStatusTable& table, const UserRec& user, OptTable& fileOpts) {
    CheckTutsOn(table, user, fileOpts, int32_t(TodayDayNumber()));
}

void CheckTutsOn(TutStatusTable& table, const UserRec& user, OptTable& fileOpts, int32_t today) {
    if (user.TrainingPath.isEmpty()) return;
    int32_t startDay = 0;
    float startSec = 0;
    GetStampNow(startDay, startSec);
    const GroupSnapshot before = TakeGroup1(fileOpts);
    table.Count = 0;
    const QString learner = LearnerName(user);
    QDir dir(user.TrainingPath);
    const QStringList files = dir.entryList({QStringLiteral("*.tro")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    bool busy = false;
    for (const QString& name : files) {
        int32_t day = 0;
        float sec = 0;
        GetStampNow(day, sec);
        if (!busy && CalcStampDiff(startDay, startSec, day, sec) > 1) {
            SetMouseBusy();
            busy = true;
        }
        const QString path = user.TrainingPath + name;
        // One damaged file is reported silently and skipped; the others are read.
        try {
            CheckFile(fileOpts, table, path, today, learner);
        } catch (const RunTimeError& e) {
            ReportError(2, e.number(), QStringLiteral("modMain.CheckTuts"), path);
        }
    }
    RestoreGroup1(fileOpts, before);
    if (gTutBlinkHook) gTutBlinkHook(table.Count > 0);
    if (busy) SetMouseNormal();
}

int32_t FindTutStatus(const TutStatusTable& table, const QString& langFolder, const QString& fileName) {
    for (int32_t i = 1; i <= table.Count; ++i) {
        const TutStatusEntry& r = table.Rows[size_t(i)];
        if (r.Message.isEmpty()) continue;
        if (r.LangFolder.compare(langFolder, Qt::CaseInsensitive) == 0 &&
            r.FileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}
