#include "lesson/UnitSettings.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/TrainTypes.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "core/text/NumberRules.h"
#include "platform/RunTimeError.h"
#include "users/UserFile.h"
#include "vocdb/VocDb.h"

#include <algorithm>
#include <cmath>

double FieldValue(const QString& text) { return LeadingNumber(text); }

int32_t FieldWhole(const QString& text) { return CLng(LeadingNumber(text)); }

QString FieldText(double value) { return SngToText(float(value)).trimmed(); }

namespace {

bool Blank(const QString& s) { return s.trimmed().isEmpty(); }

int16_t Whole16(const QString& text) { return CInt(LeadingNumber(text)); }

int16_t Clamp16(int v, int lo, int hi) { return int16_t(std::clamp(v, lo, hi)); }

}  // namespace

void TypeFormToOpt(UnitForm& f, OptTable& lessonOpts) {
    const int t = f.TrainType;
    const int c = f.UnitContent;
    try {
        if (t >= kTrainingView && t <= kTrainingCrossword) lessonOpts.SetInt(52001 + t, int16_t(c));
        lessonOpts.SetInt(52022, f.optUKUS[0] ? 0 : (f.optUKUS[1] ? 1 : -1));
        switch (t) {
            case kTrainingView: lessonOpts.SetInt(52023, Whole16(f.txtViewPairs)); break;
            case kTrainingSuper:
                lessonOpts.SetBool(51001, f.chkSuperKeepQu);
                for (int k = 0; k < 5; ++k)
                    lessonOpts.SetInt(52024 + k, CInt(FieldValue(f.txtSuperTime[size_t(k)]) * 100));
                break;
            case kTrainingQuery:
                lessonOpts.SetBool(51002, f.chkGapFixAltNumUse);
                lessonOpts.SetBool(51003, f.chkGapAddWrongUse);
                lessonOpts.SetBool(51004, f.chkGapMisGenUse);
                lessonOpts.SetBool(51005, f.chkGapMisGenIfNec);
                for (int k = 0; k < 3; ++k) lessonOpts.SetInt(52029 + k, f.hsbGapPerc[size_t(k)]);
                lessonOpts.SetInt(52032, Whole16(f.txtGapFixAltNum));
                lessonOpts.SetInt(52033, Whole16(f.txtGapAddWrong));
                break;
            case kTrainingMatch:
                lessonOpts.SetBool(51006 + c, f.chkConOnlyOne);
                lessonOpts.SetBool(51008, f.chkAltWrong);
                lessonOpts.SetBool(51009, f.optAltMisGen);
                lessonOpts.SetBool(51010, f.optAltOtherEntries);
                lessonOpts.SetBool(51011, f.chkAltThisUnit);
                lessonOpts.SetInt(52034 + c, Whole16(f.txtConPairs));
                lessonOpts.SetInt(52036 + c, Whole16(f.txtConWrongL));
                lessonOpts.SetInt(52038 + c, Whole16(f.txtConWrongR));
                break;
            case kTrainingChoice: {
                lessonOpts.SetBool(51012, f.chkAltWrong);
                lessonOpts.SetBool(51013, f.optAltMisGen);
                lessonOpts.SetBool(51014, f.optAltOtherEntries);
                lessonOpts.SetBool(51015, f.chkAltThisUnit);
                lessonOpts.SetInt(52040 + c, Whole16(f.txtMCnAlt));
                // Categories of other files, which are not in the list, stay in the text.
                QString s = QStringLiteral("/") + lessonOpts.Str(55001);
                if (!s.endsWith(QLatin1Char('/'))) s += QLatin1Char('/');
                for (int r = 0; r < f.lstCatMatch.size(); ++r) {
                    const QString x = f.lstCatMatch[r];
                    const QString item = QStringLiteral("/") + x + QStringLiteral("/");
                    const bool sel = size_t(r) < f.lstCatSel.size() && f.lstCatSel[size_t(r)];
                    if (sel) {
                        if (!s.contains(item)) s += x + QStringLiteral("/");
                    } else {
                        s.replace(item, QStringLiteral("/"));
                    }
                }
                if (s.startsWith(QLatin1Char('/'))) s.remove(0, 1);
                lessonOpts.SetStr(55001, s);
                break;
            }
            default: break;
        }
    } catch (const RunTimeError&) {
        // A value that does not fit ends the storing; what was written stays.
    }
}

void FormToOpt(UnitForm& f, OptTable& lessonOpts) {
    try {
        lessonOpts.SetBool(61001, f.chkHAPIUse);
        lessonOpts.SetInt(62001, f.LearnMode);
        lessonOpts.SetInt(62002, int16_t(f.cboLearnSys));
        for (int i = 0; i < 2; ++i) {
            const size_t u = size_t(i);
            lessonOpts.SetBool(61002 + i, f.chkModusUse[u]);
            lessonOpts.SetBool(61004 + i, f.chkLimitUse[u]);
            lessonOpts.SetBool(61006 + i, f.chkLimitFirst[u]);
            lessonOpts.SetBool(61008 + i, f.chkAskSeply[u]);
            lessonOpts.SetBool(61010 + i, f.chkShowRest[u]);
            lessonOpts.SetBool(61012 + i, f.chkShowForms[u]);
            lessonOpts.SetBool(61014 + i, f.chkShowOther[u]);
            lessonOpts.SetBool(61016 + i, f.chkShowOtherF[u]);
            lessonOpts.SetInt(62003 + i, Whole16(f.cmdDirecTag[u].left(1)));
            lessonOpts.SetInt(62005 + i, Whole16(f.txtLimit[u]));
        }
        for (int i = 0; i < 2; ++i) {
            const size_t u = size_t(i);
            lessonOpts.SetBool(61018 + i, f.chkTimeUse[u]);
            lessonOpts.SetBool(61020 + i, f.optTimeAllUse[u]);
            lessonOpts.SetBool(61022 + i, f.optTimePartUse[u]);
            lessonOpts.SetInt(62007 + i, Whole16(f.txtTimeAll[u]));
            lessonOpts.SetInt(62009 + i, Whole16(f.txtTimeVoc[u]));
            lessonOpts.SetInt(62011 + i, Whole16(f.txtTimeSent[u]));
        }
    } catch (const RunTimeError&) {
        // The fields are kept within their ranges by their validation; a value that
        // still does not fit leaves the rest of group 6 as it was.
    }
    if (f.TrainType >= kTrainingView && f.TrainType <= kTrainingCrossword)
        f.SetupTexts[size_t(SetupTextNo(f.TrainType, f.UnitContent))] = GroupToStr(lessonOpts, kOptGroupTypeSetup);
    StrToGroup(lessonOpts, kOptGroupSetup, f.SetupTexts[0]);
    TypeFormToOpt(f, lessonOpts);
    f.SetupTexts[0] = GroupToStr(lessonOpts, kOptGroupSetup);
}

bool OptToForm(UnitForm& f, OptTable& lessonOpts, bool takeContent, int32_t tutLessonSys) {
    ++f.BusyDepth;
    const int t = f.TrainType;
    StrToGroup(lessonOpts, kOptGroupSetup, f.SetupTexts[0]);
    if (takeContent && t >= kTrainingView && t <= kTrainingCrossword)
        f.UnitContent = Clamp16(lessonOpts.Int(52001 + t), 0, 1);
    f.optCont = {f.UnitContent == 0, f.UnitContent == 1};
    const int uk = std::clamp(std::abs(int(lessonOpts.Int(52022))), 0, 1);
    f.optUKUS = {uk == 0, uk == 1};
    const int c = f.UnitContent;
    switch (t) {
        case kTrainingView: f.txtViewPairs = FieldText(lessonOpts.Int(52023)); break;
        case kTrainingSuper:
            f.chkSuperKeepQu = lessonOpts.Bool(51001);
            for (int k = 0; k < 5; ++k) f.txtSuperTime[size_t(k)] = FieldText(lessonOpts.Int(52024 + k) / 100.0);
            break;
        case kTrainingQuery:
            for (int k = 0; k < 3; ++k) f.hsbGapPerc[size_t(k)] = Clamp16(lessonOpts.Int(52029 + k), 0, kGapPercMax);
            f.chkGapFixAltNumUse = lessonOpts.Bool(51002);
            f.txtGapFixAltNum = FieldText(lessonOpts.Int(52032));
            f.chkGapAddWrongUse = lessonOpts.Bool(51003);
            f.txtGapAddWrong = FieldText(lessonOpts.Int(52033));
            f.chkGapMisGenUse = lessonOpts.Bool(51004);
            f.chkGapMisGenIfNec = lessonOpts.Bool(51005);
            break;
        case kTrainingMatch:
            f.txtConPairs = FieldText(lessonOpts.Int(52034 + c));
            f.txtConWrongL = FieldText(lessonOpts.Int(52036 + c));
            f.txtConWrongR = FieldText(lessonOpts.Int(52038 + c));
            f.chkConOnlyOne = lessonOpts.Bool(51006 + c);
            f.chkAltWrong = lessonOpts.Bool(51008);
            f.optAltMisGen = lessonOpts.Bool(51009);
            f.optAltOtherEntries = lessonOpts.Bool(51010);
            f.chkAltThisUnit = lessonOpts.Bool(51011);
            break;
        case kTrainingChoice: {
            f.txtMCnAlt = FieldText(lessonOpts.Int(52040 + c));
            f.chkAltWrong = lessonOpts.Bool(51012);
            f.optAltMisGen = lessonOpts.Bool(51013);
            f.optAltOtherEntries = lessonOpts.Bool(51014);
            f.chkAltThisUnit = lessonOpts.Bool(51015);
            const QString all = QStringLiteral("/") + lessonOpts.Str(55001) + QStringLiteral("/");
            f.lstCatSel.assign(size_t(f.lstCatMatch.size()), false);
            for (int r = 0; r < f.lstCatMatch.size(); ++r)
                f.lstCatSel[size_t(r)] = all.contains(QStringLiteral("/") + f.lstCatMatch[r] + QStringLiteral("/"));
            break;
        }
        default: break;
    }
    if (t >= kTrainingView && t <= kTrainingCrossword)
        StrToGroup(lessonOpts, kOptGroupTypeSetup, f.SetupTexts[size_t(SetupTextNo(t, c))]);
    f.LearnMode = lessonOpts.Int(62001);
    const int mode = std::clamp(int(f.LearnMode), 0, 1);
    f.optLearnMode = {mode == 0, mode == 1};
    int row = lessonOpts.Int(62002);
    if (lessonOpts.Bool(Opt_UnitIsTut)) row = SysNoToList(0, int16_t(tutLessonSys));
    row = std::clamp(row, -1, f.cboLearnSysCount - 1);
    const bool sysChanged = row != f.cboLearnSys;
    f.cboLearnSys = row;
    f.chkHAPIUse = lessonOpts.Bool(61001);
    for (int i = 0; i < 2; ++i) {
        const size_t u = size_t(i);
        f.chkModusUse[u] = lessonOpts.Bool(61002 + i);
        f.cmdDirecTag[u] = QString::number(lessonOpts.Int(62003 + i)) + f.cmdDirecTag[u].mid(1);
        f.chkLimitUse[u] = lessonOpts.Bool(61004 + i);
        f.txtLimit[u] = FieldText(lessonOpts.Int(62005 + i));
        f.chkLimitFirst[u] = lessonOpts.Bool(61006 + i);
        f.chkAskSeply[u] = lessonOpts.Bool(61008 + i);
        f.chkShowRest[u] = lessonOpts.Bool(61010 + i);
        f.chkShowForms[u] = lessonOpts.Bool(61012 + i);
        f.chkShowOther[u] = lessonOpts.Bool(61014 + i);
        f.chkShowOtherF[u] = lessonOpts.Bool(61016 + i);
    }
    for (int i = 0; i < 2; ++i) {
        const size_t u = size_t(i);
        f.chkTimeUse[u] = lessonOpts.Bool(61018 + i);
        f.optTimeAllUse[u] = lessonOpts.Bool(61020 + i);
        f.txtTimeAll[u] = FieldText(lessonOpts.Int(62007 + i));
        f.optTimePartUse[u] = lessonOpts.Bool(61022 + i);
        f.txtTimeVoc[u] = FieldText(lessonOpts.Int(62009 + i));
        f.txtTimeSent[u] = FieldText(lessonOpts.Int(62011 + i));
    }
    --f.BusyDepth;
    return sysChanged;
}

int16_t ActivationTrainType(const OptTable& fileOpts, const UserRec& user) {
    int t = fileOpts.Int(Opt_LastTrainType);
    if (t < 1) t = fileOpts.Int(Opt_FileTrainType);
    if (t < 1) t = (user.LastSetupIndex + 1) / 2;
    if (t < 1) t = Program().Tables.Train.Type;
    return int16_t(std::clamp(t, 1, 9));
}

void LoadSetupTexts(UnitForm& f, const OptTable& fileOpts, const UserRec& user) {
    for (int k = 0; k < kSetupTexts; ++k) {
        const size_t u = size_t(k);
        QString text = fileOpts.Str(Opt_UnitSetupUser0 + k);
        if (Blank(text)) text = fileOpts.Str(Opt_UnitSetup0 + k);
        if (Blank(text) && u < user.LessonSetups.size()) text = user.LessonSetups[u];
        if (Blank(text) && u < Program().Tables.Train.Texts.size()) text = Program().Tables.Train.Texts[u];
        f.SetupTexts[u] = text;
    }
}

void RestoreTypeDefaults(UnitForm& f, OptTable& lessonOpts, const OptTable& fileOpts) {
    const int t = f.TrainType;
    if (t < kTrainingView || t > kTrainingCrossword) return;
    for (int m = 0; m < 2; ++m) {
        const int n = SetupTextNo(t, m);
        const QString file = fileOpts.Str(Opt_UnitSetup0 + n);
        f.SetupTexts[size_t(n)] = !file.isEmpty() ? file : Program().Tables.Train.Texts[size_t(n)];
    }
    const QString fileDefaults = fileOpts.Str(Opt_UnitSetup0);
    StrToGroup(lessonOpts, kOptGroupSetupDefaults,
               !Blank(fileDefaults) ? fileDefaults : Program().Tables.Train.Texts[0]);
    StrToGroup(lessonOpts, kOptGroupSetup, f.SetupTexts[0]);
    // Group 5 takes each key from its default in group 10.
    auto copyInt = [&lessonOpts](int key) { lessonOpts.SetInt(key, lessonOpts.Int(key - 52000 + 102000)); };
    auto copyBool = [&lessonOpts](int key) { lessonOpts.SetBool(key, lessonOpts.Bool(key - 51000 + 101000)); };
    copyInt(52001 + t);
    copyInt(52022);
    auto ints = [&](int from, int to) {
        for (int k = from; k <= to; ++k) copyInt(k);
    };
    auto bools = [&](int from, int to) {
        for (int k = from; k <= to; ++k) copyBool(k);
    };
    switch (t) {
        case kTrainingView: copyInt(52023); break;
        case kTrainingSuper:
            bools(51001, 51001);
            ints(52024, 52028);
            break;
        case kTrainingQuery:
            bools(51002, 51005);
            ints(52029, 52033);
            break;
        case kTrainingMatch:
            bools(51006, 51011);
            ints(52034, 52039);
            break;
        case kTrainingChoice:
            bools(51012, 51015);
            ints(52040, 52041);
            break;
        default: break;
    }
    f.SetupTexts[0] = GroupToStr(lessonOpts, kOptGroupSetup);
}

void StoreStartSettings(UnitForm& f, OptTable& lessonOpts, OptTable& fileOpts, Session& session) {
    UserRec& user = session.User;
    const int n = SetupTextNo(f.TrainType, f.UnitContent);
    StrToGroup(lessonOpts, kOptGroupSetup, fileOpts.Str(Opt_UnitSetupUser0));
    TypeFormToOpt(f, lessonOpts);
    fileOpts.SetStr(Opt_UnitSetupUser0, GroupToStr(lessonOpts, kOptGroupSetup));
    fileOpts.SetStr(Opt_UnitSetupUser0 + n, f.SetupTexts[size_t(n)]);
    fileOpts.SetInt(Opt_LastTrainType, f.TrainType);
    StrToGroup(lessonOpts, kOptGroupSetup, user.LessonSetups[0]);
    TypeFormToOpt(f, lessonOpts);
    user.LessonSetups[0] = GroupToStr(lessonOpts, kOptGroupSetup);
    user.LessonSetups[size_t(n)] = f.SetupTexts[size_t(n)];
    user.LastSetupIndex = int16_t(n);
    SaveUser(user, &session);
}
