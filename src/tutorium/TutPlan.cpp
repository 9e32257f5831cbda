#include "tutorium/TutPlan.h"

#include "core/text/ValueHelpers.h"
#include "training/services/Lesson.h"
#include "tutorium/TutRecord.h"

#include <cmath>
#include <vector>

int32_t EstimateTutPlanDays(const Lesson& lesson) {
    const int32_t n = TutBoxCount(lesson);
    double a = 0;
    for (int32_t i = 0; i <= n; ++i) {
        const int32_t k = i == 0 ? 0 : 1;
        a = std::nearbyint(
            double(lesson.BoxCount[1][size_t(i)]) / 25.0 * (std::sqrt(double(n)) - std::sqrt(double(i - k))) + a);
    }
    return int32_t(std::clamp(a, 2.0, 1097.0));
}

bool CalcTutDayTargets(TutRec& t, int32_t past) {
    const int32_t b = std::max(past, 0) + 1, c = std::min<int32_t>(t.PlanDays, int32_t(t.DayMarks.size()) - 1);
    if (b > c) return false;
    const float e = float(b + c) / 2.0f;
    const float fb = float(b), fc = float(c);
    const float y0 = t.Curve[0], y1 = t.Curve[1], y2 = t.Curve[2];
    float h = 0, g = 0, l = 0.5f;
    if (std::fabs(e - fb) >= 1 && std::fabs(fc - e) >= 1) {
        h = ((y0 - y1) / (fb - e) - (y1 - y2) / (e - fc)) /
            ((fb * fb - e * e) / (fb - e) - (e * e - fc * fc) / (e - fc));
        g = ((y0 - y1) - (fb * fb - e * e) * h) / (fb - e);
        l = y0 - h * fb * fb - g * fb;
    }
    std::vector<float> cum(size_t(c) + 1, 0.0f);
    float total = 0;
    for (int32_t i = b; i <= c; ++i) {
        const int32_t m = t.DayMarks[size_t(i)];
        const float x = float(i);
        if (m > 0) total += (h * x * x + g * x + l + 0.5f) * float(m + 4);
        cum[size_t(i)] = total;
    }
    if (total <= 0) return false;
    const int32_t G = t.Progress;
    for (int32_t i = b; i <= c; ++i)
        t.DayTargets[size_t(i)] = ClampLong(
            int32_t(std::nearbyint(float(kTutProgressFull - G) * (cum[size_t(i)] / total))) + G, 0, kTutProgressFull);
    return true;
}
