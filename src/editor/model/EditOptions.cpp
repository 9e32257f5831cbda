#include "editor/model/EditOptions.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/OptTable.h"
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
void Step(OptTable& fileOpts, F&& f) {
    try {
        f();
    } catch (const RunTimeError&) {
        try {
            fileOpts.SetLong(Opt_FiEdLastNr, 1);
        } catch (const RunTimeError&) {
        }
    }
}

}  // namespace

void LoadEditOpt(EditOptions& o, const OptTable& userOpts, const OptTable& fileOpts, bool onLoad, int16_t& eventLock,
                 const StyleTable& styles, const std::function<void()>& arrange) {
    o.PreviewArg1 = 0;
    o.PreviewArg2 = 0;
    o.PreviewMarginX = 14;
    o.PreviewMarginY = 14;
    ++eventLock;
    o.chkPlayBackRecording = userOpts.Bool(Opt_EdPlayBackRec);
    o.chkNoOverwriteCheck = userOpts.Bool(Opt_EdNoOverwriteCheck);
    o.chkShowImmediately = userOpts.Bool(Opt_EdShowImmediately);
    o.cboLayoutVok = ClampIndex(userOpts.Int(Opt_EdLayoutVok), kLayoutVokItems);
    o.chkInsertFont = userOpts.Bool(Opt_EdInsertFont);
    o.chkCorrectSGreek = userOpts.Bool(Opt_EdCorrectSGreek);
    o.chkCorrectSHebrew = userOpts.Bool(Opt_EdCorrectSHebrew);
    o.chkCompressSave = userOpts.Bool(Opt_EdCompressSave);
    o.chkDelEmptyEntries = userOpts.Bool(Opt_EdDelEmptyEntries);
    o.chkViewWithRigWro = userOpts.Bool(Opt_EdViewWithRigWro);
    o.chkViewWithPuz = userOpts.Bool(Opt_EdViewWithPuz);
    o.chkViewWithInf = userOpts.Bool(Opt_EdViewWithInf);
    o.chkViewWithMed = userOpts.Bool(Opt_EdViewWithMed);
    o.chkViewRefreshPerm = userOpts.Bool(Opt_EdViewRefreshPerm);
    if (!onLoad) {
        o.txtExpMin = StrNum(userOpts.Sng(Opt_EdExpMin));
        o.txtExpMax = StrNum(userOpts.Sng(Opt_EdExpMax));
        CalcPreviewSizes(o, styles);
    }
    o.cboDbgFontSize = ClampIndex(userOpts.Int(Opt_EdGridFontSize), kDbgFontSizeItems);
    o.chkApplyFilter = fileOpts.Bool(Opt_FiEdApplyFilter);
    o.chkEmpty = fileOpts.Bool(Opt_FiEdEmpty);
    for (int i = 0; i < 10; ++i) o.Panels[size_t(i)] = fileOpts.Bool(Opt_FiEdVok1 + i);
    o.chkAutoComma = fileOpts.Bool(Opt_FiEdAutoComma);
    if (!onLoad) {
        o.txtVokLines = QString::number(ClampInt(fileOpts.Int(Opt_FiEdVokLines), 1, 9));
        o.txtAddLines = QString::number(ClampInt(fileOpts.Int(Opt_FiEdAddLines), 1, 9));
        o.txtTabLines = QString::number(ClampInt(fileOpts.Int(Opt_FiEdTabLines), 1, 9));
        // The factors come from the learner's file: a damaged one is kept in its range.
        o.FontSizeFactor = BoundedFactor(fileOpts.Sng(Opt_FiEdFontFactor), kFontFactorMin, kFontFactorMax);
        o.LineHeightFactor = BoundedFactor(fileOpts.Sng(Opt_FiEdLineFactor), kLineFactorMin, kLineFactorMax);
        if (arrange) arrange();
    }
    --eventLock;
}

void SaveEditOpt(const EditOptions& o, OptTable& userOpts, OptTable& fileOpts, std::optional<int32_t> currentNr) {
    const bool group8[] = {o.chkPlayBackRecording, o.chkNoOverwriteCheck, o.chkShowImmediately};
    for (int i = 0; i < 3; ++i) Step(fileOpts, [&] { userOpts.SetBool(Opt_EdPlayBackRec + i, group8[i]); });
    Step(fileOpts, [&] { userOpts.SetInt(Opt_EdLayoutVok, o.cboLayoutVok); });
    Step(fileOpts, [&] { userOpts.SetBool(Opt_EdInsertFont, o.chkInsertFont); });
    Step(fileOpts, [&] { userOpts.SetBool(Opt_EdCorrectSGreek, o.chkCorrectSGreek); });
    Step(fileOpts, [&] { userOpts.SetBool(Opt_EdCorrectSHebrew, o.chkCorrectSHebrew); });
    Step(fileOpts, [&] { userOpts.SetBool(Opt_EdCompressSave, o.chkCompressSave); });
    Step(fileOpts, [&] { userOpts.SetBool(Opt_EdDelEmptyEntries, o.chkDelEmptyEntries); });
    Step(fileOpts, [&] { userOpts.SetBool(Opt_EdViewWithRigWro, o.chkViewWithRigWro); });
    Step(fileOpts, [&] { userOpts.SetBool(Opt_EdViewWithInf, o.chkViewWithInf); });
    Step(fileOpts, [&] { userOpts.SetBool(Opt_EdViewWithPuz, o.chkViewWithPuz); });
    Step(fileOpts, [&] { userOpts.SetBool(Opt_EdViewWithMed, o.chkViewWithMed); });
    Step(fileOpts, [&] { userOpts.SetBool(Opt_EdViewRefreshPerm, o.chkViewRefreshPerm); });
    Step(fileOpts, [&] { userOpts.SetSng(Opt_EdExpMin, CSng(LeadingNumber(o.txtExpMin))); });
    Step(fileOpts, [&] { userOpts.SetSng(Opt_EdExpMax, CSng(LeadingNumber(o.txtExpMax))); });
    Step(fileOpts, [&] { userOpts.SetInt(Opt_EdGridFontSize, o.cboDbgFontSize); });
    bool group1[13];
    group1[0] = o.chkApplyFilter;
    group1[1] = o.chkEmpty;
    for (int i = 0; i < 10; ++i) group1[2 + i] = o.Panels[size_t(i)];
    group1[12] = o.chkAutoComma;
    for (int i = 0; i < 13; ++i) Step(fileOpts, [&] { fileOpts.SetBool(Opt_FiEdApplyFilter + i, group1[i]); });
    const QString* lines[] = {&o.txtVokLines, &o.txtAddLines, &o.txtTabLines};
    for (int i = 0; i < 3; ++i)
        Step(fileOpts, [&] { fileOpts.SetInt(Opt_FiEdVokLines + i, CInt(LeadingNumber(*lines[i]))); });
    Step(fileOpts, [&] { fileOpts.SetSng(Opt_FiEdFontFactor, o.FontSizeFactor); });
    Step(fileOpts, [&] { fileOpts.SetSng(Opt_FiEdLineFactor, o.LineHeightFactor); });
    for (int i = 0; i < 13; ++i)
        Step(fileOpts, [&] { userOpts.SetBool(Opt_EdDefaultApplyFilter + i, fileOpts.Bool(Opt_FiEdApplyFilter + i)); });
    for (int i = 0; i < 3; ++i)
        Step(fileOpts, [&] { userOpts.SetInt(Opt_EdLinesDefault1 + i, fileOpts.Int(Opt_FiEdVokLines + i)); });
    Step(fileOpts, [&] { userOpts.SetSng(Opt_EdFontFactorDefault, fileOpts.Sng(Opt_FiEdFontFactor)); });
    Step(fileOpts, [&] { userOpts.SetSng(Opt_EdLineFactorDefault, fileOpts.Sng(Opt_FiEdLineFactor)); });
    Step(fileOpts, [&] { fileOpts.SetLong(Opt_FiEdLastNr, currentNr ? *currentNr : 1); });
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
