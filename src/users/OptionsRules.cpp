#include "users/OptionsRules.h"

#include "core/settings/OptTable.h"
#include "core/text/NumberRules.h"
#include <limits>
#include "core/text/TextHelpers.h"
#include "core/text/ValueHelpers.h"
#include "core/window/InputKeys.h"
#include "media/Music.h"
#include "platform/RunTimeError.h"

#include <cmath>

namespace {
constexpr int32_t kOptMCLayout = 72020;
constexpr int32_t kOptMCLayoutFixedCols = 71004;
constexpr int32_t kOptMCMaxPerCol = 73007;
constexpr int32_t kOptMCCols = 73008;

// The text's leading number as a Single; false when it does not fit one.
bool ReadSng(const QString& text, float& value) {
    double read = 0;
    try {
        read = LeadingNumber(text);
    } catch (const RunTimeError&) {
        return false;  // a number beyond a Double
    }
    if (!std::isfinite(read) || std::fabs(read) > double(std::numeric_limits<float>::max())) return false;
    value = float(read);
    return true;
}

QString SizeText(float size) { return OptNumText(size); }
}  // namespace

const std::vector<OptFieldRule>& OptFieldRules() {
    // Values in the field's own unit. txtBreakMin may be stepped to 0 but not left
    // there. txtMCSizeH follows its sister txtMCSizeV, so that no text of it can
    // overflow the Integer option; its fallback is the shipped 30.
    static const std::vector<OptFieldRule> rules = {
        {"txtAutoSaveUnitMin", 0, 60, 1, 5, 0, 60, 5},
        {"txtBoxAnimLen", 5, 300, 1, 10, 5, 300, 50},
        {"txtBreakMin", 0, 999, 1, 10, 1, 999, 5},
        {"txtBreakSec", 1, 999, 1, 10, 1, 999, 20},
        {"txtDeskSizeXAbf", 480, 8000, 10, 100, 480, 8000, 1280},
        {"txtDeskSizeXCon", 480, 8000, 10, 100, 480, 8000, 1280},
        {"txtDeskSizeYAbf", 400, 8000, 10, 100, 400, 8000, 1024},
        {"txtDeskSizeYCon", 400, 8000, 10, 100, 400, 8000, 1024},
        {"txtFrmMedShowSize", 10, 90, 1, 10, 10, 90, 25},
        {"txtMCSizeH", 10, 50, 1, 10, 10, 50, 30},
        {"txtMCSizeV", 10, 50, 1, 10, 10, 50, 20},
        {"txtPlayAudioDelay", 0, 30, 1, 10, 0, 30, 3},
        {"txtPlayAudioDelayClick", 0, 1, 0.1f, 0.1f, 0, 1, 0.3f},
        {"txtRateLimit", 0, 100, 1, 10, 0, 100, 80},
        {"txtSlowScrollTime", 0, 100, 1, 10, 0, 100, 50},
        {"txtSpellMisMin", 1, 20, 1, 5, 1, 20, 1},
        {"txtSpellMisMax", 1, 20, 1, 5, 1, 20, 2},
    };
    return rules;
}

const OptFieldRule* FindOptFieldRule(const QString& name) {
    for (const OptFieldRule& rule : OptFieldRules())
        if (name == QLatin1String(rule.name)) return &rule;
    return nullptr;
}

QString OptNumText(float value) {
    // A zero before the point, as the number boxes write what the learner types.
    const QString text = BoxDecimalText(value);
    return value >= 0 ? QLatin1Char(' ') + text : text;
}

QString SnapFontSizeText(const QString& text, float fallback) {
    float size = 0;
    if (!ReadSng(text, size)) size = fallback;
    return SizeText(gFontSizes[GetFontSizeIndex(size)]);
}

QString StepFontSizeText(const QString& text, bool up, float fallback) {
    float size = 0;
    if (!ReadSng(text, size)) size = fallback;
    const int16_t place = GetFontSizeIndex(size);
    int16_t next = place;
    if (up && place < kFontSizeCount) ++next;
    if (!up && place > 1) --next;
    return SizeText(gFontSizes[next]);
}

QString SysChangeGoalText(const QString& text, int16_t storedGoal) {
    float goal = 0;
    const float shown = ReadSng(text, goal) ? ClampSng(goal, 10, 90) : float(storedGoal);
    return QLatin1Char(' ') + SngToText(shown) + QLatin1Char('%');
}

int16_t OptTextToInt(const QString& text, int16_t fallback) {
    float read = 0;
    if (!ReadSng(text, read)) return fallback;
    const double rounded = std::nearbyint(double(read));  // halves to even
    if (rounded < -32768 || rounded > 32767) return fallback;
    return int16_t(rounded);
}

float OptTextToSng(const QString& text, float fallback) {
    float value = 0;
    return ReadSng(text, value) ? value : fallback;
}

QString SlowScrollToText(float seconds) {
    // In Single arithmetic, as the option is a Single: 0.29 shows 29, 0.257 shows 25.
    const float hundredths = seconds * 100.0f;
    return OptNumText(float(std::floor(hundredths)));
}

float SlowScrollFromText(const QString& text) { return OptTextToSng(text, 50) / 100.0f; }

QString UnitCaptionFor(const QString& field, const QString& text) {
    if (field == QLatin1String("txtBreakSec"))
        return PickSgPl(QStringLiteral("Sekunde"), QStringLiteral("Sekunden"), OptTextToSng(text, 0));
    const float rounded = float(std::nearbyint(double(OptTextToSng(text, 0))));
    if (field == QLatin1String("txtBreakMin"))
        return rounded == 1 ? QStringLiteral("Minute für") : QStringLiteral("Minuten für");
    return rounded == 1 ? QStringLiteral("Minute") : QStringLiteral("Minuten");
}

int16_t MCLayoutIndexToShow(OptTable& userOpts) {
    if (userOpts.Int(kOptMCLayout) < 0) {
        const int32_t rebuilt =
            userOpts.Bool(kOptMCLayoutFixedCols) ? userOpts.Long(kOptMCCols) - 1 : userOpts.Long(kOptMCMaxPerCol) + 2;
        userOpts.SetInt(kOptMCLayout, int16_t(ClampLong(rebuilt, -1, 32767)));
    }
    return userOpts.Int(kOptMCLayout);
}

void MCLayoutToStore(OptTable& userOpts, int16_t index) {
    userOpts.SetInt(kOptMCLayout, index);
    if (index == -1) return;
    if (index < 5) {
        userOpts.SetBool(kOptMCLayoutFixedCols, true);
        userOpts.SetLong(kOptMCCols, index + 1);
    } else {
        userOpts.SetBool(kOptMCLayoutFixedCols, false);
        userOpts.SetLong(kOptMCMaxPerCol, index - 2);
    }
}

QStringList PosRTFItems(int posQA) {
    if (posQA < 0) return {};
    QStringList items = {QStringLiteral("Über Frage / Antwort"), QStringLiteral("Unter Frage / Antwort")};
    if (posQA <= 1) items << QStringLiteral("Zwischen Frage / Antwort");
    return items;
}

QStringList PosBoxItems(int posControl) {
    if (posControl == 2 || posControl == 3)
        return {QStringLiteral("Über Steuerung und Statistik"), QStringLiteral("Oben und vergrößert"),
                QStringLiteral("Zwischen Steuerung und Statistik"), QStringLiteral("Unter Steuerung und Statistik"),
                QStringLiteral("Unten und vergrößert")};
    return {QStringLiteral("Links von Steuerung und Statistik"), QStringLiteral("Links und vergrößert"),
            QStringLiteral("Zwischen Steuerung und Statistik"), QStringLiteral("Rechts von Steuerung und Statistik"),
            QStringLiteral("Rechts und vergrößert")};
}

QStringList PosStatItems(int posControl, int boxIndex) {
    if (posControl == 2 || posControl == 3) {
        if (boxIndex == 1)
            return {QStringLiteral("Über Grafik / Steuerung"), QStringLiteral("Links von Steuerung"),
                    QStringLiteral("Rechts von Steuerung")};
        if (boxIndex == 4)
            return {QStringLiteral("Links von Steuerung"), QStringLiteral("Rechts von Steuerung"),
                    QStringLiteral("Unter Grafik / Steuerung")};
        return {QStringLiteral("Über Grafik / Steuerung"), QStringLiteral("Zwischen Grafik / Steuerung"),
                QStringLiteral("Unter Grafik / Steuerung")};
    }
    if (boxIndex == 1)
        return {QStringLiteral("Links von Grafik / Steuerung"), QStringLiteral("Über Steuerung"),
                QStringLiteral("Unter Steuerung")};
    if (boxIndex == 4)
        return {QStringLiteral("Über Steuerung"), QStringLiteral("Unter Steuerung"),
                QStringLiteral("Rechts von Grafik / Steuerung")};
    return {QStringLiteral("Links von Grafik / Steuerung"), QStringLiteral("Zwischen Grafik / Steuerung"),
            QStringLiteral("Rechts von Grafik / Steuerung")};
}

int PosConflictFix(bool pickedBox, int boxIndex, int statIndex) {
    switch (boxIndex + 10 * statIndex) {
        case 0: return pickedBox ? 1 : 2;
        case 1: return pickedBox ? 1 : 4;
        case 12: return pickedBox ? 2 : 0;
        case 23: return pickedBox ? 1 : 2;
        case 24: return pickedBox ? 1 : 1;
        default: return -1;
    }
}

QString TakeMusicMarks(BackgroundMusic& music, const std::vector<MusicListItem>& items, bool personal) {
    QString key = QStringLiteral("*");
    for (const MusicListItem& item : items) {
        for (int32_t i = 1; i <= music.Count && i < int32_t(music.Tracks.size()); ++i) {
            MusicRec& entry = music.Tracks[size_t(i)];
            if (entry.UserFolder != personal || entry.DisplayName != item.text) continue;
            entry.Selected = item.marked;
            if (!item.marked) key += entry.FileName + QLatin1Char('*');
        }
    }
    return key;
}
