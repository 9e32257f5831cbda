#include "editor/model/EditOptions.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "core/window/InputKeys.h"
#include "editor/model/EditOptKeys.h"
#include "editor/model/InputLayout.h"
#include "platform/RunTimeError.h"
#include "render/styles/Styles.h"

#include <cmath>

namespace {

// Str of a number: a blank before a value that is not negative.
QString StrNum(float v) { return (v >= 0 ? QStringLiteral(" ") : QString()) + SngToText(v); }

int16_t ClampIndex(int16_t index, int16_t count) { return ClampInt(index, -1, int16_t(count - 1)); }

// The list place of a size box's leading number.
int16_t SizePlace(const QString& text) {
    float size = 0;
    try {
        size = CSng(LeadingNumber(text));
    } catch (const RunTimeError&) {
        size = 16;
    }
    return GetFontSizeIndex(size);
}

float StyleOneSize(const StyleTable& styles) {
    return styles.Count >= 1 && styles.Styles.size() > 1 ? styles.Styles[1].Size : 10.0f;
}

// Runs one storing step; a failing step leaves its value and the next step follows.
template <typename F>
void Step(F&& f) {
    try {
        f();
    } catch (const RunTimeError&) {
        try {
            SetOptLong(Opt_FiEdLastNr, 1);
        } catch (const RunTimeError&) {
        }
    }
}

}  // namespace

void LoadEditOpt(EditOptions& o, bool onLoad, int16_t& eventLock, const StyleTable& styles,
                 const std::function<void()>& arrange) {
    o.PreviewArg1 = 0;
    o.PreviewArg2 = 0;
    o.PreviewMarginX = 14;
    o.PreviewMarginY = 14;
    ++eventLock;
    o.chkPlayBackRecording = GetOptBool(Opt_EdPlayBackRec);
    o.chkNoOverwriteCheck = GetOptBool(Opt_EdNoOverwriteCheck);
    o.chkShowImmediately = GetOptBool(Opt_EdShowImmediately);
    o.cboLayoutVok = ClampIndex(GetOptInt(Opt_EdLayoutVok), kLayoutVokItems);
    o.chkInsertFont = GetOptBool(Opt_EdInsertFont);
    o.chkCorrectSGreek = GetOptBool(Opt_EdCorrectSGreek);
    o.chkCorrectSHebrew = GetOptBool(Opt_EdCorrectSHebrew);
    o.chkCompressSave = GetOptBool(Opt_EdCompressSave);
    o.chkDelEmptyEntries = GetOptBool(Opt_EdDelEmptyEntries);
    o.chkViewWithRigWro = GetOptBool(Opt_EdViewWithRigWro);
    o.chkViewWithPuz = GetOptBool(Opt_EdViewWithPuz);
    o.chkViewWithInf = GetOptBool(Opt_EdViewWithInf);
    o.chkViewWithMed = GetOptBool(Opt_EdViewWithMed);
    o.chkViewRefreshPerm = GetOptBool(Opt_EdViewRefreshPerm);
    if (!onLoad) {
        o.txtExpMin = StrNum(GetOptSng(Opt_EdExpMin));
        o.txtExpMax = StrNum(GetOptSng(Opt_EdExpMax));
        CalcPreviewSizes(o, styles);
    }
    o.cboDbgFontSize = ClampIndex(GetOptInt(Opt_EdGridFontSize), kDbgFontSizeItems);
    o.chkApplyFilter = GetOptBool(Opt_FiEdApplyFilter);
    o.chkEmpty = GetOptBool(Opt_FiEdEmpty);
    for (int i = 0; i < 10; ++i) o.Panels[size_t(i)] = GetOptBool(Opt_FiEdVok1 + i);
    o.chkAutoComma = GetOptBool(Opt_FiEdAutoComma);
    if (!onLoad) {
        o.txtVokLines = QString::number(ClampInt(GetOptInt(Opt_FiEdVokLines), 1, 9));
        o.txtAddLines = QString::number(ClampInt(GetOptInt(Opt_FiEdAddLines), 1, 9));
        o.txtTabLines = QString::number(ClampInt(GetOptInt(Opt_FiEdTabLines), 1, 9));
        // The factors come from the learner's file: a damaged one is kept in its range.
        o.FontSizeFactor = BoundedFactor(GetOptSng(Opt_FiEdFontFactor), kFontFactorMin, kFontFactorMax);
        o.LineHeightFactor = BoundedFactor(GetOptSng(Opt_FiEdLineFactor), kLineFactorMin, kLineFactorMax);
        if (arrange) arrange();
    }
    --eventLock;
}

void SaveEditOpt(const EditOptions& o, std::optional<int32_t> currentNr) {
    const bool group8[] = {o.chkPlayBackRecording, o.chkNoOverwriteCheck, o.chkShowImmediately};
    for (int i = 0; i < 3; ++i) Step([&] { SetOptBool(Opt_EdPlayBackRec + i, group8[i]); });
    Step([&] { SetOptInt(Opt_EdLayoutVok, o.cboLayoutVok); });
    Step([&] { SetOptBool(Opt_EdInsertFont, o.chkInsertFont); });
    Step([&] { SetOptBool(Opt_EdCorrectSGreek, o.chkCorrectSGreek); });
    Step([&] { SetOptBool(Opt_EdCorrectSHebrew, o.chkCorrectSHebrew); });
    Step([&] { SetOptBool(Opt_EdCompressSave, o.chkCompressSave); });
    Step([&] { SetOptBool(Opt_EdDelEmptyEntries, o.chkDelEmptyEntries); });
    Step([&] { SetOptBool(Opt_EdViewWithRigWro, o.chkViewWithRigWro); });
    Step([&] { SetOptBool(Opt_EdViewWithInf, o.chkViewWithInf); });
    Step([&] { SetOptBool(Opt_EdViewWithPuz, o.chkViewWithPuz); });
    Step([&] { SetOptBool(Opt_EdViewWithMed, o.chkViewWithMed); });
    Step([&] { SetOptBool(Opt_EdViewRefreshPerm, o.chkViewRefreshPerm); });
    Step([&] { SetOptSng(Opt_EdExpMin, CSng(LeadingNumber(o.txtExpMin))); });
    Step([&] { SetOptSng(Opt_EdExpMax, CSng(LeadingNumber(o.txtExpMax))); });
    Step([&] { SetOptInt(Opt_EdGridFontSize, o.cboDbgFontSize); });
    bool group1[13];
    group1[0] = o.chkApplyFilter;
    group1[1] = o.chkEmpty;
    for (int i = 0; i < 10; ++i) group1[2 + i] = o.Panels[size_t(i)];
    group1[12] = o.chkAutoComma;
    for (int i = 0; i < 13; ++i) Step([&] { SetOptBool(Opt_FiEdApplyFilter + i, group1[i]); });
    const QString* lines[] = {&o.txtVokLines, &o.txtAddLines, &o.txtTabLines};
    for (int i = 0; i < 3; ++i) Step([&] { SetOptInt(Opt_FiEdVokLines + i, CInt(LeadingNumber(*lines[i]))); });
    Step([&] { SetOptSng(Opt_FiEdFontFactor, o.FontSizeFactor); });
    Step([&] { SetOptSng(Opt_FiEdLineFactor, o.LineHeightFactor); });
    for (int i = 0; i < 13; ++i)
        Step([&] { SetOptBool(Opt_EdDefaultApplyFilter + i, GetOptBool(Opt_FiEdApplyFilter + i)); });
    for (int i = 0; i < 3; ++i) Step([&] { SetOptInt(Opt_EdLinesDefault1 + i, GetOptInt(Opt_FiEdVokLines + i)); });
    Step([&] { SetOptSng(Opt_EdFontFactorDefault, GetOptSng(Opt_FiEdFontFactor)); });
    Step([&] { SetOptSng(Opt_EdLineFactorDefault, GetOptSng(Opt_FiEdLineFactor)); });
    Step([&] { SetOptLong(Opt_FiEdLastNr, currentNr ? *currentNr : 1); });
}

void CalcPreviewSizes(EditOptions& o, const StyleTable& styles) {
    float base = StyleOneSize(styles);
    const int16_t basePlace = GetFontSizeIndex(base);
    o.PreviewMinStep = int16_t(SizePlace(o.txtExpMin) - basePlace);
    o.PreviewMaxStep = int16_t(SizePlace(o.txtExpMax) - basePlace);
    o.PreviewMidStep = CInt((o.PreviewMinStep + o.PreviewMaxStep) / 2.0);
}

float InputFontSize(float fontSizeFactor, const StyleTable& styles) {
    const float size = StyleOneSize(styles) * BoundedFactor(fontSizeFactor, kFontFactorMin, kFontFactorMax) * 0.9f;
    return std::min(std::max(size, 6.0f), 48.0f);
}

QString ValidateSizeBox(const QString& text) {
    QString t = text;
    for (int pass = 0; pass < 2; ++pass) {
        try {
            float size = CSng(LeadingNumber(t));
            const int16_t place = GetFontSizeIndex(size);
            return StrNum(gFontSizes[size_t(place)]);
        } catch (const RunTimeError&) {
            t = QStringLiteral("16");
        }
    }
    return QStringLiteral(" 16");
}
