#include "lesson/UnitStart.h"

#include "core/hooks/MainState.h"
#include "core/hooks/StatusLine.h"
#include "core/hooks/TrainPanel.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LessonClock.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/Random.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ErrorReport.h"
#include "lesson/SysChart.h"
#include "lesson/SysEdit.h"
#include "lesson/ScannedLines.h"
#include "lesson/TrainAvail.h"
#include "lesson/UnitList.h"
#include "lesson/UnitSettings.h"
#include "media/Music.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbRowView.h"
#include "training/services/Lesson.h"
#include "training/services/UnitFileName.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("Vokabel-Training");
constexpr int32_t Opt_MixAbf = 71046;  // shuffle the entries before the query
constexpr int32_t kMemoMaxItems = 1000;

void CloseVocRs(Lesson& lesson) {
    if (lesson.VocRs.IsOpen()) lesson.VocRs.Close();
}

int32_t Whole(const QString& text) { return FieldWhole(text); }

// The start refuses a type or mode this build cannot run, in the panel's words.
bool RefuseUnavailable(const UnitForm& f, const OpenVocFile& file) {
    const bool exam = f.LearnMode == 1 && f.TrainType >= kTrainingQuery && f.TrainType <= kTrainingChoice;
    if (TrainTypeAvailable(f.TrainType) && !(exam && !TrainModeAvailable(QLatin1String(kTrainModeExam)))) return false;
    MsgBox(FormatMsg(LocText(QStringLiteral("Der Trainingstyp '~1' steht für die Vokabeldatei ~2 nicht zur Auswahl!")),
                     {TrainName(f.TrainType), file.File.Name}) +
               QStringLiteral("\n\n") +
               LocText(QStringLiteral(
                   "Ändern Sie ggf. die Einstellungen unter Bearbeiten / Einstellungen / Trainingstypen!")),
           vbExclamation, kTitle);
    return true;
}

void SetMatchingKeys(const UnitForm& f, OptTable& lessonOpts) {
    const int t = f.TrainType;
    int16_t pairs = 0, wrongL = 0, wrongR = 0;
    if (t == kTrainingView) {
        pairs = int16_t(std::clamp(Whole(f.txtViewPairs), 1, 20));
    } else if (t == kTrainingMatch) {
        pairs = int16_t(std::clamp(Whole(f.txtConPairs), 2, 20));
        wrongL = int16_t(std::clamp(Whole(f.txtConWrongL), 0, 20 - pairs));
    } else {
        pairs = 1;
    }
    lessonOpts.SetInt(Opt_ConPairs, pairs);
    lessonOpts.SetInt(Opt_ConWrongL, wrongL);
    lessonOpts.SetInt(Opt_ConPairsR, pairs);
    if (t == kTrainingMatch) wrongR = int16_t(std::clamp(Whole(f.txtConWrongR), 0, 20 - pairs));
    else if (t == kTrainingChoice) wrongR = int16_t(std::clamp(Whole(f.txtMCnAlt), 0, 19));
    lessonOpts.SetInt(Opt_ConWrongR, wrongR);
    QString cats;
    if (t == kTrainingChoice)
        for (int r = 0; r < f.lstCatMatch.size(); ++r)
            if (size_t(r) < f.lstCatSel.size() && f.lstCatSel[size_t(r)]) cats += f.lstCatMatch[r] + QLatin1Char('/');
    lessonOpts.SetStr(Opt_CatMatch, cats);
    if (t == kTrainingMatch || t == kTrainingChoice) {
        lessonOpts.SetInt(Opt_GapPercTyping, 0);
        lessonOpts.SetInt(Opt_GapPercMC, 100);
        lessonOpts.SetInt(Opt_GapPercCross, 0);
    }
    lessonOpts.SetInt(Opt_ConFieldsLeft, int16_t(pairs + wrongL));
    lessonOpts.SetInt(Opt_ConFieldsRight, int16_t(pairs + wrongR));
    lessonOpts.SetInt(Opt_ConFieldsTotal, int16_t(pairs + wrongL + pairs + wrongR));
    lessonOpts.SetBool(Opt_AltWrong, f.chkAltWrong);
    lessonOpts.SetInt(Opt_AltMisGen, f.optAltMisGen ? -1 : 0);
}

void SetQueryKeys(const UnitForm& f, OptTable& lessonOpts) {
    const int t = f.TrainType;
    if (t == kTrainingSuper) {
        for (int k = 0; k < 5; ++k) lessonOpts.SetSng(Opt_SuperTime1 + k, float(FieldValue(f.txtSuperTime[size_t(k)])));
        lessonOpts.SetBool(Opt_SuperKeepQu, f.chkSuperKeepQu);
    }
    if (t == kTrainingSuper || t == kTrainingDictation) {
        lessonOpts.SetInt(Opt_GapPercTyping, 100);
        lessonOpts.SetInt(Opt_GapPercMC, 0);
        lessonOpts.SetInt(Opt_GapPercCross, 0);
    } else {
        const int s = f.hsbGapPerc[0] + f.hsbGapPerc[1] + f.hsbGapPerc[2];
        for (int k = 0; k < 3; ++k) {
            const int v = s == 0 ? (k == 0 ? 100 : 0) : int(double(f.hsbGapPerc[size_t(k)]) / s * 100 + 0.5);
            lessonOpts.SetInt(Opt_GapPercTyping + k, int16_t(v));
        }
    }
    lessonOpts.SetBool(Opt_GapFixAltNumUse, f.chkGapFixAltNumUse);
    lessonOpts.SetInt(Opt_GapFixAltNum, CInt(FieldValue(f.txtGapFixAltNum)));
    lessonOpts.SetBool(Opt_GapAddWrongUse, f.chkGapAddWrongUse);
    lessonOpts.SetInt(Opt_GapAddWrong, CInt(FieldValue(f.txtGapAddWrong)));
    lessonOpts.SetInt(Opt_AltMisGen, f.chkGapMisGenUse ? -1 : 0);
    lessonOpts.SetInt(Opt_GapMisGenIfNec, f.chkGapMisGenIfNec ? -1 : 0);
}

// The items of row i of Results, for every part and direction the settings ask
// for: gather(d, j) adds those of direction d and part j.
template <class Gather>
void GatherEntry(const UnitForm& f, const UnitListBuild& b, Gather&& gather) {
    for (int j = 0; j < 2; ++j) {
        if (!f.chkModusUse[size_t(j)] || !f.PartAvail[size_t(j)]) continue;
        const QChar code = f.TrainType == kTrainingMemo && f.UnitContent == 0
                               ? QLatin1Char('1')
                               : (f.cmdDirecTag[size_t(j)].isEmpty() ? QChar() : f.cmdDirecTag[size_t(j)].at(0));
        std::vector<int16_t> dirs;
        if (code == QLatin1Char('1')) dirs = {0};
        else if (code == QLatin1Char('2')) dirs = {1};
        else if (code == QLatin1Char('3'))
            dirs = b.TwoSided ? std::vector<int16_t>{int16_t(std::clamp(int(Rnd() * 2), 0, 1))}
                              : std::vector<int16_t>{0, 1};
        else if (code == QLatin1Char('4')) dirs = {0, 1};
        for (int16_t d : dirs) gather(d, j);
    }
}

// The lesson rows an entry usually gives: one for each part asked and each direction.
int32_t ExpectedRowsPerEntry(const UnitForm& f, const UnitListBuild& b) {
    int32_t rows = 0;
    for (size_t j = 0; j < 2; ++j) {
        if (!f.chkModusUse[j] || !f.PartAvail[j]) continue;
        const QString& tag = f.cmdDirecTag[j];
        const QChar code = tag.isEmpty() ? QChar() : tag.at(0);
        const bool both = code == QLatin1Char('4') || (code == QLatin1Char('3') && !b.TwoSided);
        rows += both && !(f.TrainType == kTrainingMemo && f.UnitContent == 0) ? 2 : 1;
    }
    return std::max(rows, 1);
}

// A language text of the row (Null read as "").
QString RowText(const DbRowView& row, int col) {
    QByteArrayView utf8;
    if (row.TextUtf8View(col, utf8)) return QString::fromUtf8(utf8);
    return NullToStr(row.Value(col));
}

// Collects the selected entries into Results and builds the lesson list from their
// texts, reading the selected rows alone in key order (each entry read once for
// all its parts and directions); selected numbers without an entry lose their flag and
// learning-system state. The entries whose lines the content scan kept (f.Scanned,
// while the file and the selection are as it read them) are not read again. The
// number of entries collected.
int32_t CollectAndBuild(Lesson& lesson, const UnitForm& f, UnitListBuild& b, OpenVocFile& file) {
    Randomize();
    // The selected numbers, read from the list once for the whole pass.
    const std::vector<int32_t> selected = SelectedVocNumbers(file);
    const auto selectedCount = int32_t(selected.size());
    // Room for the selected entries and their lesson rows made once, so that the
    // tables are not moved again and again while they grow.
    GrowUnitVocs(lesson, selectedCount + 100);
    GrowUnitList(lesson, selectedCount * ExpectedRowsPerEntry(f, b) + 100);
    int32_t count = 0;
    int32_t next = 1;    // the first number the pass has not reached yet
    size_t nextSel = 0;  // the first of the selected numbers at or above next
    auto dropMissing = [&](int64_t upTo) {
        for (; nextSel < selected.size() && selected[nextSel] < upTo; ++nextSel) {
            file.List.SetSel(selected[nextSel], 0);
            file.List.SetSysPos(selected[nextSel], 0);
        }
    };
    // A new row of Results for entry n; false for a number the pass has passed.
    auto take = [&](int64_t n) {
        if (n < next) return false;
        dropMissing(n);
        next = int32_t(n) + 1;
        if (nextSel < selected.size() && selected[nextSel] == n) ++nextSel;
        ++count;
        if (count > ResultsCapacity(lesson)) GrowUnitVocs(lesson, count + 100);
        lesson.Results[size_t(count)] = gEmptyResult;
        lesson.Results[size_t(count)].VocNr = int32_t(n);
        return true;
    };
    // Type Super counts the reading time in the texts themselves, which the scan does not keep.
    const ScannedLines* kept = f.Scanned && b.TrainType != kTrainingSuper &&
                                       f.Scanned->Fits(file, selected, EntryTextsQuery(file))
                                   ? f.Scanned.get()
                                   : nullptr;
    auto toRead = selected.cbegin();
    if (kept) {
        TextLines lang1, lang2;
        for (size_t k = 0; k < kept->Count(); ++k) {
            if (!take(kept->Number(k))) continue;
            kept->Lines(k, lang1, lang2);
            GatherEntry(f, b, [&](int16_t d, int j) {
                GatherEntryItems(lesson, f, b, count, d, j, d == 0 ? lang1 : lang2, d == 0 ? lang2 : lang1, nullptr,
                                 nullptr);
            });
        }
        toRead = std::upper_bound(selected.cbegin(), selected.cend(), kept->CoveredUpTo());
    }
    QString lang1Text, lang2Text;
    ScanSelectedEntries(file, std::vector<int32_t>(toRead, selected.cend()), [&](const DbRowView& row) {
        if (!take(row.Value(0).asInteger())) return true;
        lang1Text = RowText(row, 1);
        lang2Text = RowText(row, 2);
        GatherEntry(f, b, [&](int16_t d, int j) { GatherEntryTexts(lesson, f, b, count, d, j, lang1Text, lang2Text); });
        return true;
    });
    dropMissing(int64_t(file.MaxVocNr) + 1);
    return count;
}

}  // namespace

QString NothingToLearnReason(const UnitForm& f) {
    const bool w = f.chkModusUse[0], s = f.chkModusUse[1];
    if (f.optCont[0]) {
        if (!w && !s) return QStringLiteral("Es müssen Vokabeln oder Beispielsätze als Lerninhalt gewählt sein.");
        if (w && !s) return QStringLiteral("Die für diese Lektion ausgewählten Vokabeln enthalten keine Vokabeln.");
        return QStringLiteral("Die für diese Lektion ausgewählten Vokabeln enthalten keine Beispielsätze.");
    }
    if (w && s)
        return QStringLiteral(
            "Die für diese Lektion ausgewählten Vokabeln enthalten keine Formen oder Lücken in dieser Sprache.");
    if (w)
        return QStringLiteral(
            "Die für diese Lektion ausgewählten Vokabeln enthalten keine Formen im Vokabelteil dieser Sprache.");
    if (s)
        return QStringLiteral(
            "Die für diese Lektion ausgewählten Vokabeln enthalten keine Lücken im Satzteil dieser Sprache.");
    return QStringLiteral("Es müssen Formen oder Lücken als Lerninhalt gewählt sein.");
}

bool IsSysUsable(const SysTables& systems, int16_t no) {
    if (no < 1 || no > systems.Count[0] || size_t(no) >= systems.Rows[0].size()) return false;
    return IsSysRecUsable(systems.Rows[0][size_t(no)]);
}

bool SetLearnSysOpt(Lesson& lesson, const SysTables& systems, UnitForm& f, SysEditState& edit, SysChartState& chart) {
    const int16_t s = SysListToNo(0, int16_t(f.cboLearnSys));
    if (!IsSysUsable(systems, s)) {
        const QString name = s >= 1 && size_t(s) < systems.Rows[0].size()
                                 ? LocBuiltinName(systems.Rows[0][size_t(s)].Name, 1)
                                 : QString();
        MsgBox(FormatMsg(LocText(QStringLiteral("Das Lernsystem '~1' ist beschädigt und kann nicht verwendet werden. "
                                                "Bitte wählen Sie ein anderes Lernsystem.")),
                         {name}),
               vbExclamation, kTitle);
        return false;
    }
    edit.EditNo[0] = s;
    lesson.Opts().SetInt(Opt_UnitLearnSys, s);
    lesson.UnitSys[0] = systems.Rows[0][size_t(s)];
    for (int box = 1; box < kBoxCountBoxes; ++box) {
        lesson.BoxCount[0][size_t(box)] = 0;
        chart.BoxDrawn[0][size_t(box)] = 0;
    }
    return true;
}

StartResult PrepareLessonStart(Lesson& lesson, UnitForm& f, const LessonStartState& state) {
    StartResult result;
    if (RefuseUnavailable(f, state.file)) {
        result.outcome = StartOutcome::Refused;
        return result;
    }
    try {
        Randomize();
        StoreStartSettings(f, lesson.Opts(), state.file.Opts(), state.session);
        const bool isTut = lesson.Opts().Bool(Opt_UnitIsTut);
        GroupReset(lesson.Opts(), kOptGroupUnit);
        lesson.Opts().SetBool(Opt_UnitIsTut, isTut);
        const int t = f.TrainType;
        const size_t mode = size_t(std::clamp(int(f.LearnMode), 0, 1));
        const bool timeUse = t >= kTrainingMemo ? false : f.chkTimeUse[mode];
        lesson.Opts().SetBool(Opt_UnitTimeUse, timeUse);
        if (f.LearnMode == 1) {
            lesson.Opts().SetInt(Opt_UnitMode, 1);
            lesson.Opts().SetBool(Opt_UnitIsTest, true);
        } else {
            lesson.Opts().SetInt(Opt_UnitMode, 0);
            if (!SetLearnSysOpt(lesson, state.session.Systems, f, state.edit, state.chart)) {
                result.outcome = StartOutcome::Refused;
                return result;
            }
            lesson.Opts().SetBool(Opt_UnitIsTest, timeUse);
        }
        const bool inAll = f.optTimeAllUse[mode];
        const int32_t minutes = Whole(f.txtTimeAll[mode]);
        const int32_t perWord = Whole(f.txtTimeVoc[mode]);
        const int32_t perSent = Whole(f.txtTimeSent[mode]);
        lesson.Opts().SetInt(Opt_TrainingType, int16_t(t));
        state.main.StatusTrain = TrainName(t);
        state.main.StatusTut = isTut;
        UnitListBuild b;
        b.TrainType = int16_t(t);
        b.TwoSided = t != kTrainingDictation && f.UnitContent == 0;
        lesson.Opts().SetBool(Opt_UnitIsForms, f.UnitContent == 1);
        state.file.MedNotFoundOff = false;

        LoadMaxVocNr(state.file);
        CloseVocRs(lesson);
        lesson.VocRs = state.file.Db.OpenTable(QStringLiteral("Voc"));
        lesson.VocRs.SetIndex(GetIdFieldName(QStringLiteral("Voc")));
        lesson.UnitList[0] = gEmptyEntry;
        b.WordLimit = Whole(f.txtLimit[0]);
        b.SentLimit = Whole(f.txtLimit[1]);
        // The pass builds the list while it collects: the settings it asks are set first
        // and given back when nothing was selected.
        const auto askSeply = f.chkAskSeply;
        if (t == kTrainingWordSearch || t == kTrainingCrossword) f.chkAskSeply = {true, true};
        const int32_t count = CollectAndBuild(lesson, f, b, state.file);
        if (count == 0) {
            f.chkAskSeply = askSeply;
            lesson.Opts().SetLong(Opt_UnitCount, count);
            CloseVocRs(lesson);
            MsgBox(LocText(QStringLiteral("Es wurden keine Vokabeln für die Lektion ausgewählt.")), vbExclamation,
                   kTitle);
            result.outcome = StartOutcome::NoSelection;
            return result;
        }
        lesson.ResultCount = count;
        lesson.Opts().SetLong(Opt_UnitCount, b.ItemCount);
        lesson.Opts().SetLong(Opt_UnitCount2, b.ItemCount);
        lesson.Opts().SetLong(Opt_UnitRemoved, 0);
        lesson.Opts().SetLong(Opt_UnitTimeLimit,
                              inAll ? minutes * 60 : perWord * b.AskedWords + perSent * b.AskedSents);
        lesson.Opts().SetBool(Opt_UnitShowRestForms, f.chkShowRest[0]);
        lesson.Opts().SetBool(Opt_UnitShowRestSent, f.chkShowRest[1]);

        if (b.ItemCount == 0) {
            CloseVocRs(lesson);
            const QString msg =
                LocText(QStringLiteral("Zu diesen Einstellungen konnte kein Lernstoff gefunden werden!")) +
                QStringLiteral("\n\n") + LocText(NothingToLearnReason(f)) + QStringLiteral("\n\n") +
                LocText(QStringLiteral("Bitte ändern Sie die Einstellungen im Register 'Lerninhalt'."));
            if (f.Shown(QStringLiteral("tabUnit(0)")) && f.Shown(QStringLiteral("tabUnit"))) f.currentPage = 0;
            MsgBox(msg, vbExclamation, kTitle);
            result.outcome = StartOutcome::NothingToLearn;
            return result;
        }
        if (state.session.Opts.Bool(Opt_MixAbf)) {
            Randomize();
            const int32_t n = b.ItemCount;
            for (int32_t k = 1; k <= n; ++k) {
                const int32_t r = std::clamp(int32_t(Rnd() * float(n)) + 1, 1, n);
                std::swap(lesson.UnitList[size_t(k)], lesson.UnitList[size_t(r)]);
            }
        }
        lesson.UnitNew = true;
        lesson.UnitResumed = false;
        PlayMusic(int16_t(t));
        lesson.Opts().SetBool(Opt_UnitShowPho, false);
        lesson.Opts().SetStr(Opt_UnitText2, QString());
        lesson.UnitFile = GetUnitFileName(state.file, state.session.User, lesson.Opts());
        const LessonInstant now = LessonClockNow();
        lesson.AutoSaveDay = now.day - 2;
        lesson.AutoSaveSeconds = 0;
        lesson.Opts().SetLong(Opt_UnitStartDate, now.day);
        lesson.Opts().SetLong(Opt_UnitStartTime, int32_t(now.secondsOfDay));

        result.window = TrainWindowName(t);
        if (t == kTrainingWordSearch || t == kTrainingCrossword) {
            result.outcome = StartOutcome::OpenWindow;
            return result;
        }
        lesson.Opts().SetInt(Opt_GapPercTyping, 0);
        lesson.Opts().SetInt(Opt_GapPercMC, 0);
        lesson.Opts().SetInt(Opt_GapPercCross, 0);
        if (t == kTrainingMemo) {
            if (b.ItemCount > kMemoMaxItems) {
                bool go = false;
                if (state.session.TesterLevel < 80) {
                    MsgBox(LocText(QStringLiteral("Sie können maximal 1000 Vokabeln für das Memo-Spiel auswählen!")),
                           vbOKOnly);
                } else {
                    go = MsgBox(FormatMsg(
                                    LocText(QStringLiteral("Möchten Sie Memo wirklich mit 2 x ~1 Kärtchen spielen?")),
                                    {b.ItemCount}),
                                vbYesNo | vbDefaultButton2, QStringLiteral("Memo")) == vbYes;
                }
                if (!go) {
                    CloseVocRs(lesson);
                    result.outcome = StartOutcome::Refused;
                    return result;
                }
            }
        } else if (t == kTrainingView || t == kTrainingMatch || t == kTrainingChoice) {
            SetMatchingKeys(f, lesson.Opts());
        } else {
            SetQueryKeys(f, lesson.Opts());
        }
        result.outcome = StartOutcome::OpenWindow;
        return result;
    } catch (const RunTimeError& e) {
        CloseVocRs(lesson);
        ReportError(1, e.number(), QStringLiteral("frmUnit.cmdStart_Click"),
                    QStringLiteral("Fehler bei der Vorbereitung der Lektion"));
        result.outcome = StartOutcome::Failed;
        return result;
    }
}
