#include "training/services/UnitFile.h"

#include "core/files/SeqFile.h"
#include "core/hooks/TrainPanel.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "core/text/LessonClock.h"
#include "core/text/PatternMatch.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "render/RunRec.h"
#include "render/composer/GrowGapTable.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFileName.h"
#include "vocdb/PersonalData.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace {

// Versions from which a part of the file exists.
constexpr int32_t kConItemText3Version = 20028;  // above: third text of a matching item
constexpr int32_t kSysTextVersion = 20029;       // above: the learning system's full text
constexpr int32_t kViewModeVersion = 20030;      // above: the view mode of type 1

// Values each record takes in the file, for the size check of the counts.
constexpr int64_t kEntryValues = 24;
constexpr int64_t kGapValues = 42;
constexpr int64_t kConItemValues = 10;
constexpr int64_t kConLinkValues = 6;
// The shortest value in the file: one digit and a line end.
constexpr int64_t kMinValueBytes = 2;

bool IsGameType(int16_t type) { return type >= 7 && type <= 9; }
bool HasExamPart(const OptTable& lessonOpts, int16_t type) { return type == 1 || lessonOpts.Int(Opt_UnitMode) == 1; }

// --- writing ---

void WriteLine(SeqWriter& out, int32_t v) {
    out.Int(v);
    out.EndRecord();
}
void WriteSng(SeqWriter& out, float v) {
    out.Sng(v);
    out.EndRecord();
}
void WriteText(SeqWriter& out, const QString& v) {
    out.Str(EncodeDatText(v));
    out.EndRecord();
}
void WriteBool(SeqWriter& out, bool v) {
    out.BoolWord(v);
    out.EndRecord();
}

void WriteEntry(SeqWriter& out, const UnitEntry& e) {
    for (int32_t v : {e.VocNr, int32_t(e.Box), e.ErrSum, e.AskCount, e.TimeSum, e.SelRow, int32_t(e.Direction),
                      int32_t(e.IsForms), int32_t(e.PartKind)})
        WriteLine(out, v);
    for (const QString* s : {&e.QuWordMask, &e.AnWordMask, &e.QuSentMask, &e.AnSentMask}) WriteText(out, *s);
    for (int32_t v : {e.QuReadLen, e.AnReadLen, e.GapStart, int32_t(e.GapCount), int32_t(e.FocusGap)})
        WriteLine(out, v);
    for (size_t k = 1; k <= 3; ++k) {
        WriteLine(out, e.ShowSent[k]);
        WriteLine(out, e.ScrollPos[k]);
    }
}

void WriteCardBoxes(SeqWriter& out, const Lesson& lesson) {
    const SysRec& sys = lesson.UnitSys[0];
    const int32_t b = std::clamp<int32_t>(sys.BoxCount, 0, kSysMaxBoxes);
    WriteLine(out, b);
    for (int32_t box = 1; box <= b; ++box) WriteSng(out, GetSysOldDelay(sys, 0, box));
    for (size_t box = 1; box <= size_t(b) + 1; ++box) {
        out.Int(lesson.BoxCount[0][box]);
        out.Int(lesson.BoxCount2[0][box]);
        out.EndRecord();
    }
    const int32_t q = std::clamp<int32_t>(lesson.Opts().Long(Opt_UnitQueueLen), 0, UnitQueueCapacity(lesson));
    WriteLine(out, q);
    for (int32_t slot = 1; slot <= q; ++slot) WriteLine(out, lesson.UnitQueue[size_t(slot)]);
}

void WriteGap(SeqWriter& out, const GapRec& g) {
    WriteLine(out, GapKind(g));
    for (const QString* s : {&GapGivenText(g), &GapTypedText(g), &g.markText, &GapSolutionText(g)}) WriteText(out, *s);
    for (int16_t v : {GapFirstChoice(g), GapLastChoice(g), GapChosenItem(g), GapFirstItem(g), GapLastItem(g)})
        WriteLine(out, v);
    // The gap's laid-out stretches per text slot, element by element in turn.
    for (size_t k = 1; k <= 4; ++k)
        for (const auto* a : {&g.SlotFirstGapBox, &g.SlotLastGapBox, &g.SlotGapLine, &g.SlotGapColumn})
            WriteLine(out, (*a)[k]);
    WriteLine(out, g.generated ? -1 : 0);
    WriteLine(out, g.solutionLen);
    WriteLine(out, g.layoutExtent);
    WriteLine(out, GapPart(g));
    WriteLine(out, GapMedPart(g));
    WriteText(out, g.mediaTags);
    WriteLine(out, GapFinished(g) ? -1 : 0);
    WriteLine(out, GapFirstGrade(g));
    WriteBool(out, GapGraded(g) != 0);
    WriteLine(out, GapSide(g));
    WriteLine(out, GapResult(g));
    for (size_t k = 1; k <= 4; ++k) WriteLine(out, g.trainInts3[k]);
    WriteText(out, GapKeptText(g));
}

void WriteExamPart(SeqWriter& out, const Lesson& lesson, int16_t type) {
    if (type == 3 || type == 5) {
        WriteLine(out, lesson.Gaps.Count);
        const int32_t g = std::clamp<int32_t>(lesson.GapUsed, 0, int32_t(lesson.Gaps.Recs.size()) - 1);
        WriteLine(out, g);
        for (int32_t i = 1; i <= g; ++i) WriteGap(out, lesson.Gaps.Recs[size_t(i)]);
    } else if (type == 1 || type == 4 || type == 6) {
        const int32_t items = std::clamp<int32_t>(lesson.ConItemCount, 0, int32_t(lesson.ConItems.size()) - 1);
        WriteLine(out, items);
        for (int32_t i = 1; i <= items; ++i) {
            const ConItemRec& c = lesson.ConItems[size_t(i)];
            for (int16_t v : c.Ints) WriteLine(out, v);
            for (int32_t v : c.Longs) WriteLine(out, v);
            for (const QString& s : c.Texts) WriteText(out, s);
            WriteLine(out, c.Processed);
            WriteLine(out, c.Score);
        }
        WriteLine(out, lesson.ConItemPos);
        const int32_t links = std::clamp<int32_t>(lesson.ConLinkCount, 0, int32_t(lesson.ConLinks.size()) - 1);
        WriteLine(out, links);
        for (int32_t i = 1; i <= links; ++i) {
            const ConLinkRec& l = lesson.ConLinks[size_t(i)];
            WriteLine(out, l.Long1);
            WriteLine(out, l.Int1);
            WriteText(out, l.Text1);
            WriteLine(out, l.Long2);
            WriteText(out, l.Text2);
            WriteLine(out, l.Long3);
        }
    }
}

// --- reading ---

// Reads a count of records that take valuesEach values each: it must be 0 or more
// and the records must fit into the bytes that follow it, else the file is damaged.
// (Checked against the whole file, a large file could claim as many records as its
// size allows at every count and grow every table to that.)
int32_t ReadCount(SeqReader& in, int64_t valuesEach) {
    const int32_t n = in.Long();
    if (n < 0 || int64_t(n) * valuesEach * kMinValueBytes > in.BytesLeft()) RaiseError(errInputPastEnd, "count");
    return n;
}

QString ReadText(SeqReader& in) { return DecodeDatText(in.Str()); }

void ReadEntry(SeqReader& in, UnitEntry& e) {
    e = gEmptyEntry;
    e.VocNr = in.Long();
    e.Box = in.Int();
    e.ErrSum = in.Long();
    e.AskCount = in.Long();
    e.TimeSum = in.Long();
    e.SelRow = in.Long();
    e.Direction = in.Int();
    e.IsForms = in.Int();
    e.PartKind = in.Int();
    e.QuWordMask = ReadText(in);
    e.AnWordMask = ReadText(in);
    e.QuSentMask = ReadText(in);
    e.AnSentMask = ReadText(in);
    e.QuReadLen = in.Long();
    e.AnReadLen = in.Long();
    e.GapStart = in.Long();
    e.GapCount = in.Int();
    e.FocusGap = in.Int();
    for (size_t k = 1; k <= 3; ++k) {
        e.ShowSent[k] = in.Int();
        e.ScrollPos[k] = in.Long();
    }
}

void ReadCardBoxes(SeqReader& in, Lesson& lesson) {
    SysRec sys;
    const int32_t b = in.Long();
    if (b < 0 || b > kSysMaxBoxes) RaiseError(errSubscriptOutOfRange, "boxes");
    sys.BoxCount = b;
    for (int32_t box = 1; box <= b; ++box) sys.RightDelay[size_t(box)] = in.Sng();
    ConvertOldSysDelays(sys, 0, false);
    lesson.UnitSys[0] = sys;
    for (size_t box = 1; box <= size_t(b) + 1; ++box) {
        lesson.BoxCount[0][box] = in.Long();
        lesson.BoxCount2[0][box] = in.Long();
    }
    const int32_t q = ReadCount(in, 1);
    lesson.Opts().SetLong(Opt_UnitQueueLen, q);
    if (int64_t(q) + 10 > UnitQueueCapacity(lesson)) GrowUnitQueue(lesson, q + 10);
    std::fill(lesson.UnitQueue.begin(), lesson.UnitQueue.end(), 0);
    for (int32_t slot = 1; slot <= q; ++slot) lesson.UnitQueue[size_t(slot)] = in.Long();
}

void ReadGap(SeqReader& in, GapRec& g) {
    g = GapRec{};
    GapKind(g) = in.Int();
    GapGivenText(g) = ReadText(in);
    GapTypedText(g) = ReadText(in);
    g.markText = ReadText(in);
    GapSolutionText(g) = ReadText(in);
    GapFirstChoice(g) = in.Int();
    GapLastChoice(g) = in.Int();
    GapChosenItem(g) = in.Int();
    GapFirstItem(g) = in.Int();
    GapLastItem(g) = in.Int();
    for (size_t k = 1; k <= 4; ++k)
        for (auto* a : {&g.SlotFirstGapBox, &g.SlotLastGapBox, &g.SlotGapLine, &g.SlotGapColumn}) (*a)[k] = in.Int();
    g.generated = in.Int() != 0;
    g.solutionLen = in.Long();
    g.layoutExtent = in.Long();
    GapPart(g) = in.Int();
    GapMedPart(g) = in.Int();
    g.mediaTags = ReadText(in);
    GapFinished(g) = in.Int() != 0;
    GapFirstGrade(g) = in.Int();
    GapGraded(g) = in.Bool() ? -1 : 0;
    GapSide(g) = in.Int();
    GapResult(g) = in.Int();
    for (size_t k = 1; k <= 4; ++k) g.trainInts3[k] = in.Int();
    GapKeptText(g) = ReadText(in);
}

void ReadExamPart(SeqReader& in, Lesson& lesson, int16_t type, int32_t version) {
    if (type == 3 || type == 5) {
        const int32_t count = in.Long();
        const int32_t g = ReadCount(in, kGapValues);
        GrowGapTable(lesson.Gaps, g);
        for (int32_t i = 1; i <= g; ++i) ReadGap(in, lesson.Gaps.Recs[size_t(i)]);
        lesson.Gaps.Count = std::max<int32_t>(count, 0);
        lesson.GapUsed = g;
    } else if (type == 1 || type == 4 || type == 6) {
        const int32_t items = ReadCount(in, kConItemValues);
        GrowTaskTable(lesson, items);
        for (int32_t i = 1; i <= items; ++i) {
            ConItemRec c;
            for (int16_t& v : c.Ints) v = in.Int();
            for (int32_t& v : c.Longs) v = in.Long();
            c.Texts[0] = ReadText(in);
            c.Texts[1] = ReadText(in);
            if (version > kConItemText3Version) c.Texts[2] = ReadText(in);
            c.Processed = in.Int();
            c.Score = in.Int();
            lesson.ConItems[size_t(i)] = c;
        }
        lesson.ConItemCount = items;
        lesson.ConItemPos = in.Long();
        const int32_t links = ReadCount(in, kConLinkValues);
        GrowLinkTable(lesson, links);
        for (int32_t i = 1; i <= links; ++i) {
            ConLinkRec l;
            l.Long1 = in.Long();
            l.Int1 = in.Int();
            l.Text1 = ReadText(in);
            l.Long2 = in.Long();
            l.Text2 = ReadText(in);
            l.Long3 = in.Long();
            lesson.ConLinks[size_t(i)] = l;
        }
        lesson.ConLinkCount = links;
    }
}

// The rows a resumed lesson reaches through its keys, queue and gaps must lie in
// its tables; otherwise the file is damaged.
void CheckRows(const Lesson& lesson, int16_t type) {
    const int32_t n = lesson.Opts().Long(Opt_UnitCount);
    auto inList = [n](int32_t row) { return row >= 0 && row <= n; };
    const bool ok = inList(lesson.Opts().Long(Opt_UnitCount2)) && inList(lesson.Opts().Long(Opt_UnitLastPos)) &&
                    inList(lesson.Opts().Long(Opt_UnitExamPos)) && lesson.Opts().Long(Opt_UnitDrawn) >= 0 &&
                    lesson.Opts().Long(Opt_UnitDrawn) <= lesson.Opts().Long(Opt_UnitCount2);
    if (!ok) RaiseError(errSubscriptOutOfRange, "keys");
    if (!IsGameType(type))
        for (int32_t slot = 1; slot <= lesson.Opts().Long(Opt_UnitQueueLen); ++slot)
            if (!inList(lesson.UnitQueue[size_t(slot)])) RaiseError(errSubscriptOutOfRange, "queue");
    QString list = lesson.Opts().Str(Opt_UnitAddedList);
    for (const QString& part : list.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        bool number = false;
        const int32_t row = part.trimmed().toInt(&number);
        if (!number || row < 1 || row > n) RaiseError(errSubscriptOutOfRange, "put-back list");
    }
    if ((type == 3 || type == 5) && lesson.Opts().Int(Opt_UnitMode) == 1)
        for (int32_t i = 1; i <= n; ++i) {
            const UnitEntry& e = lesson.UnitList[size_t(i)];
            if (e.GapStart < 0 || e.GapCount < 0 || int64_t(e.GapStart) + e.GapCount > lesson.GapUsed)
                RaiseError(errSubscriptOutOfRange, "gaps");
        }
    // The booking moves entries along the arrows of the learning system.
    if (!IsGameType(type) && lesson.Opts().Int(Opt_UnitMode) == 0 && !IsSysRecUsable(lesson.UnitSys[0]))
        RaiseError(errSubscriptOutOfRange, "learning system");
}

// The time limit loses what the last training period used up to the save.
void AdjustTimeLimit(OptTable& lessonOpts) {
    const int64_t d = int64_t(lessonOpts.Long(Opt_UnitSaveDate)) - lessonOpts.Long(Opt_UnitSessionDate);
    if (d >= 365) {
        lessonOpts.SetLong(Opt_UnitTimeLimit, 0);
        return;
    }
    const int64_t used =
        d * 86400 + (int64_t(lessonOpts.Long(Opt_UnitSaveTime)) - lessonOpts.Long(Opt_UnitSessionTime));
    const int64_t limit = int64_t(lessonOpts.Long(Opt_UnitTimeLimit)) - used;
    lessonOpts.SetLong(Opt_UnitTimeLimit, int32_t(std::clamp<int64_t>(limit, INT32_MIN, INT32_MAX)));
}

// The first file of the folder whose name matches the pattern, without regard to
// case, in name order; "" when none does.
QString FindMatchingFile(const QString& folder, const QString& pattern) {
    const QStringList names = QDir(ToFsPath(folder)).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    const QString lower = pattern.toLower();
    for (const QString& name : names)
        if (MatchPattern(name.toLower(), lower)) return name;
    return QString();
}

void ReadUnit(Lesson& lesson, const QString& fsPath, const UnitFileState& state) {
    SeqReader in;
    in.Open(fsPath);
    int32_t format = 0, version = 0;
    in.Header(format, version);
    // Every settings file starts with the format number; anything else is no lesson file.
    if (format != kFileFormat) RaiseError(errTypeMismatch, "header");
    for (int i = 0; i < 4; ++i) in.Long();  // fields 2 to 5: the summary of the list of saved lessons
    in.Int();
    in.Bool();
    in.Long();
    in.Long();
    in.Sng();
    const QString group = ReadText(in);
    GroupReset(lesson.Opts(), kOptGroupUnit);
    StrToGroup(lesson.Opts(), kOptGroupUnit, group);

    const int32_t n = ReadCount(in, kEntryValues);
    lesson.Opts().SetLong(Opt_UnitCount, n);
    if (UnitListCapacity(lesson) < n + 10) lesson.UnitList.assign(size_t(n) + 11, gEmptyEntry);
    for (int32_t i = 1; i <= n; ++i) ReadEntry(in, lesson.UnitList[size_t(i)]);

    const int16_t type = lesson.Opts().Int(Opt_TrainingType);
    const int32_t maxCount = int32_t(std::min<int64_t>(in.BytesLeft() / kMinValueBytes, INT32_MAX));
    if (IsGameType(type)) {
        const UnitFileParts& parts = lesson.FileParts;
        const auto& reader = type == kTrainingMemo ? parts.loadMemo : parts.loadPuzzle;
        if (!reader) RaiseError(errBadFileMode, "game part");
        if (!reader(in, maxCount)) throw RunTimeError(0);  // reported by the reader
    } else {
        ReadCardBoxes(in, lesson);
    }
    if (HasExamPart(lesson.Opts(), type)) ReadExamPart(in, lesson, type, version);
    if (lesson.Opts().Bool(Opt_UnitIsTut)) {
        if (lesson.FileParts.loadTutPos) {
            if (!lesson.FileParts.loadTutPos(in, maxCount)) throw RunTimeError(0);
        } else {
            const int32_t m = ReadCount(in, 2);
            for (int32_t i = 0; i < m; ++i) {
                in.Long();
                in.Int();
            }
        }
    }
    if (version > kSysTextVersion && !IsGameType(type)) {
        SysRec sys;
        ParseSys(sys, ReadText(in));
        lesson.UnitSys[0] = sys;
    }
    if (type == kTrainingView) lesson.ViewShowMode = version > kViewModeVersion ? in.Int() : int16_t(3);
    // The chosen chapters, for the status line of the resumed lesson; files of
    // earlier builds end before it.
    state.selection.chapText = in.ValuesOnLine() > 0 ? ReadText(in) : QString();
    CheckRows(lesson, type);
}

}  // namespace

namespace {
// The marks of a saved lesson; they are put back when the lesson is not written.
struct SavedMarks {
    explicit SavedMarks(OptTable& lessonOpts)
        : opts(lessonOpts), saved(lessonOpts.Int(Opt_UnitSaved)), date(lessonOpts.Long(Opt_UnitSaveDate)),
          time(lessonOpts.Long(Opt_UnitSaveTime)) {}
    OptTable& opts;
    int16_t saved;
    int32_t date;
    int32_t time;
    void Restore() const {
        opts.SetInt(Opt_UnitSaved, saved);
        opts.SetLong(Opt_UnitSaveDate, date);
        opts.SetLong(Opt_UnitSaveTime, time);
    }
};
}  // namespace

bool SaveUnit(Lesson& lesson, QString& path, const UnitFileState& state) {
    if (path.isEmpty() || path.contains(QLatin1Char('*'))) {
        const QString free = GetUnitFileName(state.file, state.session.User, lesson.Opts());
        // No file name left: nothing is written, and the lesson is not marked saved.
        if (free.isEmpty()) return false;
        path = free;
    }
    const SavedMarks before(lesson.Opts());
    const LessonInstant now = LessonClockNow();
    lesson.Opts().SetInt(Opt_UnitSaved, 1);
    lesson.Opts().SetLong(Opt_UnitSaveDate, now.day);
    lesson.Opts().SetLong(Opt_UnitSaveTime, int32_t(std::floor(now.secondsOfDay)));
    const int16_t type = lesson.Opts().Int(Opt_TrainingType);
    try {
        SeqWriter out;
        out.Open(ToFsPath(path));
        out.Header();
        for (int32_t v : {lesson.Opts().Long(Opt_UnitStartDate), lesson.Opts().Long(Opt_UnitStartTime),
                          lesson.Opts().Long(Opt_UnitSaveDate), lesson.Opts().Long(Opt_UnitSaveTime), int32_t(type)})
            WriteLine(out, v);
        WriteBool(out, lesson.Opts().Bool(Opt_UnitIsTut));
        WriteLine(out, lesson.Opts().Long(Opt_UnitCount2));
        WriteLine(out, lesson.Opts().Long(Opt_UnitGameValue));
        WriteSng(out, lesson.Opts().Sng(Opt_UnitRating));
        WriteText(out, GroupToStr(lesson.Opts(), kOptGroupUnit));
        const int32_t n = std::clamp<int32_t>(lesson.Opts().Long(Opt_UnitCount), 0, UnitListCapacity(lesson));
        WriteLine(out, n);
        for (int32_t i = 1; i <= n; ++i) WriteEntry(out, lesson.UnitList[size_t(i)]);
        if (IsGameType(type)) {
            const UnitFileParts& parts = lesson.FileParts;
            const auto& writer = type == kTrainingMemo ? parts.saveMemo : parts.savePuzzle;
            // Without the game's writer the lesson cannot be kept; the old file stays.
            if (!writer) RaiseError(errBadFileMode, path);
            if (!writer(out)) {  // reported by the writer; the unclosed file is dropped
                before.Restore();
                return false;
            }
        } else {
            WriteCardBoxes(out, lesson);
        }
        if (HasExamPart(lesson.Opts(), type)) WriteExamPart(out, lesson, type);
        if (lesson.Opts().Bool(Opt_UnitIsTut)) {
            if (lesson.FileParts.saveTutPos) lesson.FileParts.saveTutPos(out);
            else WriteLine(out, 0);
        }
        if (!IsGameType(type)) {
            WriteText(out, FormatSys(lesson.UnitSys[0]));
        }
        if (type == kTrainingView) WriteLine(out, lesson.ViewShowMode);
        WriteText(out, state.selection.chapText);
        out.Close();
        return true;
    } catch (const RunTimeError& e) {
        before.Restore();
        ReportError(0, e.number(), QStringLiteral("modMain.SaveUnit"), path);
        return false;
    }
}

bool LoadUnit(Lesson& lesson, const QString& folder, const QString& name, const UnitFileState& state) {
    const QString routine = QStringLiteral("modMain.LoadUnit");
    QString file = name;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..")) {
        ReportError(0, errBadFileNameOrNumber, routine, folder + name);
        return false;
    }
    if (name.contains(QLatin1Char('*'))) {
        file = FindMatchingFile(folder, name);
        if (file.isEmpty()) {
            ReportError(0, errFileNotFound, routine, folder);
            return false;
        }
    }
    try {
        ReadUnit(lesson, ToFsPath(folder + file), state);
    } catch (const RunTimeError& e) {
        // A part reader that failed has reported it already.
        if (e.number() != 0) ReportError(0, e.number(), routine, folder + file);
        return false;
    }
    AdjustTimeLimit(lesson.Opts());
    return true;
}

int AskSaveUnit(const OptTable& lessonOpts) {
    const QString text = lessonOpts.Bool(Opt_UnitIsTut)
                             ? QStringLiteral(
                                   "Möchten Sie diese Tutoriums-Lektion speichern und beim nächsten Aufruf "
                                   "des Tutoriums fortsetzen?")
                             : QStringLiteral(
                                   "Möchten Sie diese Lektion speichern und später an dieser Stelle "
                                   "fortsetzen?");
    return MsgBox(text, vbYesNoCancel | vbDefaultButton3, TrainName(lessonOpts.Int(Opt_TrainingType)));
}

void ShowUnitNotKept(const OpenVocFile& file, const OptTable& lessonOpts) {
    const bool idUsable = IsValidFileId(file.Opts().Str(Opt_FileId)) && !file.FiPath.isEmpty();
    const QString why = idUsable ? QStringLiteral(
                                       "Für diese Vokabeldatei sind bereits 999 Lektionen gespeichert. Bitte "
                                       "setzen Sie eine gespeicherte Lektion fort oder löschen Sie eine.")
                                 : QStringLiteral(
                                       "Die Kennung der Vokabeldatei ist ungültig, daher kann für sie keine "
                                       "Lektionsdatei angelegt werden.");
    MsgBox(QStringLiteral("Diese Lektion kann nicht gespeichert werden. ") + why, vbExclamation,
           TrainName(lessonOpts.Int(Opt_TrainingType)));
}
