#include "lesson/UnitSettings.h"
#include "core/settings/OptTable.h"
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

void TypeFormToOpt(UnitForm& f) {
    const int t = f.TrainType;
    const int c = f.UnitContent;
    try {
        if (t >= kTrainingView && t <= kTrainingCrossword) SetOptInt(52001 + t, int16_t(c));
        SetOptInt(52022, f.optUKUS[0] ? 0 : (f.optUKUS[1] ? 1 : -1));
        switch (t) {
            case kTrainingView: SetOptInt(52023, Whole16(f.txtViewPairs)); break;
            case kTrainingSuper:
                SetOptBool(51001, f.chkSuperKeepQu);
                for (int k = 0; k < 5; ++k) SetOptInt(52024 + k, CInt(FieldValue(f.txtSuperTime[size_t(k)]) * 100));
                break;
            case kTrainingQuery:
                SetOptBool(51002, f.chkGapFixAltNumUse);
                SetOptBool(51003, f.chkGapAddWrongUse);
                SetOptBool(51004, f.chkGapMisGenUse);
                SetOptBool(51005, f.chkGapMisGenIfNec);
                for (int k = 0; k < 3; ++k) SetOptInt(52029 + k, f.hsbGapPerc[size_t(k)]);
                SetOptInt(52032, Whole16(f.txtGapFixAltNum));
                SetOptInt(52033, Whole16(f.txtGapAddWrong));
                break;
            case kTrainingMatch:
                SetOptBool(51006 + c, f.chkConOnlyOne);
                SetOptBool(51008, f.chkAltWrong);
                SetOptBool(51009, f.optAltMisGen);
                SetOptBool(51010, f.optAltOtherEntries);
                SetOptBool(51011, f.chkAltThisUnit);
                SetOptInt(52034 + c, Whole16(f.txtConPairs));
                SetOptInt(52036 + c, Whole16(f.txtConWrongL));
                SetOptInt(52038 + c, Whole16(f.txtConWrongR));
                break;
            case kTrainingChoice: {
                SetOptBool(51012, f.chkAltWrong);
                SetOptBool(51013, f.optAltMisGen);
                SetOptBool(51014, f.optAltOtherEntries);
                SetOptBool(51015, f.chkAltThisUnit);
                SetOptInt(52040 + c, Whole16(f.txtMCnAlt));
                // Categories of other files, which are not in the list, stay in the text.
                QString s = QStringLiteral("/") + GetOptStr(55001);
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
                SetOptStr(55001, s);
                break;
            }
            default: break;
        }
    } catch (const RunTimeError&) {
        // A value that does not fit ends the storing; what was written stays.
    }
}

void FormToOpt(UnitForm& f, OptTable& opts) {
    try {
        SetOptBool(61001, f.chkHAPIUse);
        SetOptInt(62001, f.LearnMode);
        SetOptInt(62002, int16_t(f.cboLearnSys));
        for (int i = 0; i < 2; ++i) {
            const size_t u = size_t(i);
            SetOptBool(61002 + i, f.chkModusUse[u]);
            SetOptBool(61004 + i, f.chkLimitUse[u]);
            SetOptBool(61006 + i, f.chkLimitFirst[u]);
            SetOptBool(61008 + i, f.chkAskSeply[u]);
            SetOptBool(61010 + i, f.chkShowRest[u]);
            SetOptBool(61012 + i, f.chkShowForms[u]);
            SetOptBool(61014 + i, f.chkShowOther[u]);
            SetOptBool(61016 + i, f.chkShowOtherF[u]);
            SetOptInt(62003 + i, Whole16(f.cmdDirecTag[u].left(1)));
            SetOptInt(62005 + i, Whole16(f.txtLimit[u]));
        }
        for (int i = 0; i < 2; ++i) {
            const size_t u = size_t(i);
            SetOptBool(61018 + i, f.chkTimeUse[u]);
            SetOptBool(61020 + i, f.optTimeAllUse[u]);
            SetOptBool(61022 + i, f.optTimePartUse[u]);
            SetOptInt(62007 + i, Whole16(f.txtTimeAll[u]));
            SetOptInt(62009 + i, Whole16(f.txtTimeVoc[u]));
            SetOptInt(62011 + i, Whole16(f.txtTimeSent[u]));
        }
    } catch (const RunTimeError&) {
        // The fields are kept within their ranges by their validation; a value that
        // still does not fit leaves the rest of group 6 as it was.
    }
    if (f.TrainType >= kTrainingView && f.TrainType <= kTrainingCrossword)
        f.SetupTexts[size_t(SetupTextNo(f.TrainType, f.UnitContent))] = GroupToStr(opts, kOptGroupTypeSetup);
    StrToGroup(opts, kOptGroupSetup, f.SetupTexts[0]);
    TypeFormToOpt(f);
    f.SetupTexts[0] = GroupToStr(opts, kOptGroupSetup);
}

bool OptToForm(UnitForm& f, OptTable& opts, bool takeContent, int32_t tutLessonSys) {
    ++f.BusyDepth;
    const int t = f.TrainType;
    StrToGroup(opts, kOptGroupSetup, f.SetupTexts[0]);
    if (takeContent && t >= kTrainingView && t <= kTrainingCrossword)
        f.UnitContent = Clamp16(GetOptInt(52001 + t), 0, 1);
    f.optCont = {f.UnitContent == 0, f.UnitContent == 1};
    const int uk = std::clamp(std::abs(int(GetOptInt(52022))), 0, 1);
    f.optUKUS = {uk == 0, uk == 1};
    const int c = f.UnitContent;
    switch (t) {
        case kTrainingView: f.txtViewPairs = FieldText(GetOptInt(52023)); break;
        case kTrainingSuper:
            f.chkSuperKeepQu = GetOptBool(51001);
            for (int k = 0; k < 5; ++k) f.txtSuperTime[size_t(k)] = FieldText(GetOptInt(52024 + k) / 100.0);
            break;
        case kTrainingQuery:
            for (int k = 0; k < 3; ++k) f.hsbGapPerc[size_t(k)] = Clamp16(GetOptInt(52029 + k), 0, kGapPercMax);
            f.chkGapFixAltNumUse = GetOptBool(51002);
            f.txtGapFixAltNum = FieldText(GetOptInt(52032));
            f.chkGapAddWrongUse = GetOptBool(51003);
            f.txtGapAddWrong = FieldText(GetOptInt(52033));
            f.chkGapMisGenUse = GetOptBool(51004);
            f.chkGapMisGenIfNec = GetOptBool(51005);
            break;
        case kTrainingMatch:
            f.txtConPairs = FieldText(GetOptInt(52034 + c));
            f.txtConWrongL = FieldText(GetOptInt(52036 + c));
            f.txtConWrongR = FieldText(GetOptInt(52038 + c));
            f.chkConOnlyOne = GetOptBool(51006 + c);
            f.chkAltWrong = GetOptBool(51008);
            f.optAltMisGen = GetOptBool(51009);
            f.optAltOtherEntries = GetOptBool(51010);
            f.chkAltThisUnit = GetOptBool(51011);
            break;
        case kTrainingChoice: {
            f.txtMCnAlt = FieldText(GetOptInt(52040 + c));
            f.chkAltWrong = GetOptBool(51012);
            f.optAltMisGen = GetOptBool(51013);
            f.optAltOtherEntries = GetOptBool(51014);
            f.chkAltThisUnit = GetOptBool(51015);
            const QString all = QStringLiteral("/") + GetOptStr(55001) + QStringLiteral("/");
            f.lstCatSel.assign(size_t(f.lstCatMatch.size()), false);
            for (int r = 0; r < f.lstCatMatch.size(); ++r)
                f.lstCatSel[size_t(r)] = all.contains(QStringLiteral("/") + f.lstCatMatch[r] + QStringLiteral("/"));
            break;
        }
        default: break;
    }
    if (t >= kTrainingView && t <= kTrainingCrossword)
        StrToGroup(opts, kOptGroupTypeSetup, f.SetupTexts[size_t(SetupTextNo(t, c))]);
    f.LearnMode = GetOptInt(62001);
    const int mode = std::clamp(int(f.LearnMode), 0, 1);
    f.optLearnMode = {mode == 0, mode == 1};
    int row = GetOptInt(62002);
    if (GetOptBool(Opt_UnitIsTut)) row = SysNoToList(0, int16_t(tutLessonSys));
    row = std::clamp(row, -1, f.cboLearnSysCount - 1);
    const bool sysChanged = row != f.cboLearnSys;
    f.cboLearnSys = row;
    f.chkHAPIUse = GetOptBool(61001);
    for (int i = 0; i < 2; ++i) {
        const size_t u = size_t(i);
        f.chkModusUse[u] = GetOptBool(61002 + i);
        f.cmdDirecTag[u] = QString::number(GetOptInt(62003 + i)) + f.cmdDirecTag[u].mid(1);
        f.chkLimitUse[u] = GetOptBool(61004 + i);
        f.txtLimit[u] = FieldText(GetOptInt(62005 + i));
        f.chkLimitFirst[u] = GetOptBool(61006 + i);
        f.chkAskSeply[u] = GetOptBool(61008 + i);
        f.chkShowRest[u] = GetOptBool(61010 + i);
        f.chkShowForms[u] = GetOptBool(61012 + i);
        f.chkShowOther[u] = GetOptBool(61014 + i);
        f.chkShowOtherF[u] = GetOptBool(61016 + i);
    }
    for (int i = 0; i < 2; ++i) {
        const size_t u = size_t(i);
        f.chkTimeUse[u] = GetOptBool(61018 + i);
        f.optTimeAllUse[u] = GetOptBool(61020 + i);
        f.txtTimeAll[u] = FieldText(GetOptInt(62007 + i));
        f.optTimePartUse[u] = GetOptBool(61022 + i);
        f.txtTimeVoc[u] = FieldText(GetOptInt(62009 + i));
        f.txtTimeSent[u] = FieldText(GetOptInt(62011 + i));
    }
    --f.BusyDepth;
    return sysChanged;
}

int16_t ActivationTrainType(const UserRec& user) {
    int t = GetOptInt(Opt_LastTrainType);
    if (t < 1) t = GetOptInt(Opt_FileTrainType);
    if (t < 1) t = (user.LastSetupIndex + 1) / 2;
    if (t < 1) t = Program().Tables.Train.Type;
    return int16_t(std::clamp(t, 1, 9));
}

void LoadSetupTexts(UnitForm& f, const UserRec& user) {
    for (int k = 0; k < kSetupTexts; ++k) {
        const size_t u = size_t(k);
        QString text = GetOptStr(Opt_UnitSetupUser0 + k);
        if (Blank(text)) text = GetOptStr(Opt_UnitSetup0 + k);
        if (Blank(text) && u < user.LessonSetups.size()) text = user.LessonSetups[u];
        if (Blank(text) && u < Program().Tables.Train.Texts.size()) text = Program().Tables.Train.Texts[u];
        f.SetupTexts[u] = text;
    }
}

void RestoreTypeDefaults(UnitForm& f, OptTable& opts) {
    const int t = f.TrainType;
    if (t < kTrainingView || t > kTrainingCrossword) return;
    for (int m = 0; m < 2; ++m) {
        const int n = SetupTextNo(t, m);
        const QString file = GetOptStr(Opt_UnitSetup0 + n);
        f.SetupTexts[size_t(n)] = !file.isEmpty() ? file : Program().Tables.Train.Texts[size_t(n)];
    }
    const QString fileDefaults = GetOptStr(Opt_UnitSetup0);
    StrToGroup(opts, kOptGroupSetupDefaults, !Blank(fileDefaults) ? fileDefaults : Program().Tables.Train.Texts[0]);
    StrToGroup(opts, kOptGroupSetup, f.SetupTexts[0]);
    auto copyInt = [](int key) { SetOptInt(key, GetOptInt(key - 52000 + 102000)); };
    auto copyBool = [](int key) { SetOptBool(key, GetOptBool(key - 51000 + 101000)); };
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
    f.SetupTexts[0] = GroupToStr(opts, kOptGroupSetup);
}

void StoreStartSettings(UnitForm& f, OptTable& opts, UserRec& user) {
    const int n = SetupTextNo(f.TrainType, f.UnitContent);
    StrToGroup(opts, kOptGroupSetup, GetOptStr(Opt_UnitSetupUser0));
    TypeFormToOpt(f);
    SetOptStr(Opt_UnitSetupUser0, GroupToStr(opts, kOptGroupSetup));
    SetOptStr(Opt_UnitSetupUser0 + n, f.SetupTexts[size_t(n)]);
    SetOptInt(Opt_LastTrainType, f.TrainType);
    StrToGroup(opts, kOptGroupSetup, user.LessonSetups[0]);
    TypeFormToOpt(f);
    user.LessonSetups[0] = GroupToStr(opts, kOptGroupSetup);
    user.LessonSetups[size_t(n)] = f.SetupTexts[size_t(n)];
    user.LastSetupIndex = int16_t(n);
    SaveUser(user);
}
