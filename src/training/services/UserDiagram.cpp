#include "training/services/UserDiagram.h"

#include "core/settings/UserRec.h"
#include "core/text/TextHelpers.h"
#include "core/text/ValueHelpers.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace {

int64_t Nearest(double x) { return int64_t(std::nearbyint(x)); }

int Digits(int64_t v) {
    v = v < 0 ? -v : v;
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

int64_t Pow10(int n) {
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// The baseline of the free y axis from the largest total before the period and
// the largest total within it.
int32_t Baseline(int64_t maxBefore, int64_t maxIn) {
    const int a = Digits(maxBefore), b = Digits(maxIn);
    if (b != a) return int32_t(maxBefore / Pow10(a - 1) * Pow10(a - 1));
    const int64_t q = (maxIn - maxBefore) / 10;
    const int k = Digits(q);
    if (k >= a) return 0;
    return int32_t(maxBefore / Pow10(k) * Pow10(k));
}

struct Unit {
    const char* singular;
    const char* plural;
};
const Unit kUnits[6] = {{"Punkt", "Punkte"},
                        {"Minute", "Minuten"},
                        {"Vokabel", "Vokabeln"},
                        {"Vokabel", "Vokabeln"},
                        {"Wertungspunkt", "Wertungspunkte"},
                        {"Vokabel", "Vokabeln"}};

}  // namespace

int64_t UserDiaValue(const UserRec& rec, int statistic, int slot) {
    const size_t k = size_t(slot);
    switch (statistic) {
        case 1: return Nearest(rec.DayTime[k] / 6000.0);
        case 2: return rec.DayEntries[k];
        case 3: return rec.DayLearned[k];
        case 4: return Nearest(rec.DayRating[k] / 100.0);
        case 5: return rec.DayEntered[k];
        default: return rec.DayPoints[k];
    }
}

UserDiagram CalcUserDiagram(const DiaPresets& presets, const UserRec& rec, int width, int height, int period,
                            int graphType, int statistic, bool weekly, int32_t today) {
    UserDiagram d;
    d.width = width;
    d.height = height;
    const int s = statistic < 0 ? 0 : statistic;
    d.x0 = int(Nearest(0.13 * width));
    d.y0 = int(Nearest(0.85 * height));
    DiaAxisRec x = presets.X[kUserDiaKind][size_t(std::clamp(period, 0, 3) + 1)];
    const int lx = std::max<int>(x.length, 0);
    x.scale = lx > 0 ? (x.max - x.min) / float(lx) : 1;
    d.xAxis = x;
    d.series.assign(size_t(lx) + 1, 0);
    d.dayAtPixel.assign(size_t(width) + 2, 0);
    d.valueAtPixel.assign(size_t(width) + 2, 0);
    const double upper = std::floor(x.max), lower = std::floor(x.min);
    auto column = [&](int p) { return size_t(std::clamp(d.x0 + p, 0, width + 1)); };
    auto pixel = [&](double xv) { return Nearest((xv - x.min) / x.scale); };

    int64_t maxIn = 0, maxBefore = 0;
    for (int k = 1; k <= kDaySlots; ++k) {
        const double xv = double(rec.DayDate[size_t(k)]) - today + upper;
        const int64_t v = UserDiaValue(rec, s, k);
        if (xv >= x.min && xv <= x.max) {
            const int64_t p = pixel(xv);
            if (p < 0 || p > lx) continue;
            d.series[size_t(p)] = v;
            maxIn = std::max(maxIn, v);
            d.dayAtPixel[column(int(p))] = rec.DayDate[size_t(k)];
            d.valueAtPixel[column(int(p))] = int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
        } else if (xv < x.min) {
            maxBefore = std::max(maxBefore, v);
        }
    }
    if (graphType == 1 && maxBefore > 0) d.baseline = Baseline(maxBefore, maxIn);

    if (graphType == 0) {
        int64_t e = maxBefore;
        for (int p = 0; p <= lx; ++p) {
            if (d.series[size_t(p)] == 0) continue;
            const int64_t a = d.series[size_t(p)];
            d.series[size_t(p)] = a - e;
            d.valueAtPixel[column(p)] = int32_t(std::clamp<int64_t>(a - e, INT32_MIN, INT32_MAX));
            e = a;
        }
        if (weekly) {
            for (double o = upper; o >= lower; o -= 7) {
                int64_t sum = 0;
                for (int i = 0; i < 7; ++i) {
                    const int64_t p = pixel(o - i);
                    if (p >= 0 && p <= lx) sum += d.series[size_t(p)];
                }
                for (int i = 0; i < 7; ++i) {
                    const int64_t p = pixel(o - i);
                    if (p < 0 || p > lx) continue;
                    d.series[size_t(p)] = sum;
                    d.dayAtPixel[column(int(p))] = int32_t(today + o - upper - 6);
                    d.valueAtPixel[column(int(p))] = int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
                }
            }
        }
    } else {
        if (d.series[0] == 0) d.series[0] = maxBefore;
        for (int64_t& v : d.series) v -= d.baseline;
    }

    // The smallest y preset that holds every value, from the range 0 to 8 on.
    const int rows = presets.YCount[kUserDiaKind];
    int chosen = std::min(2, rows);
    for (int r = 2; r <= rows; ++r) {
        const DiaAxisRec& y = presets.Y[kUserDiaKind][size_t(r)];
        const bool fits = std::none_of(d.series.begin(), d.series.end(), [&](int64_t v) { return v > y.max; });
        chosen = r;
        if (fits) break;
    }
    DiaAxisRec y = presets.Y[kUserDiaKind][size_t(std::max(chosen, 0))];
    y.scale = y.length > 0 ? (y.max - y.min) / float(y.length) : 1;
    d.yAxis = y;

    // The shapes: bars of daily results, or the line of the totals.
    const int wn = x.left, we = x.right;
    auto row = [&](int64_t v) { return int(Nearest(d.y0 - (double(v) - y.min) / y.scale)); };
    bool first = true;
    int32_t c = 0;
    int dcol = 0;
    int b = d.x0, a = row(d.series[0]);
    for (int p = 0; p <= lx; ++p) {
        const int64_t v = d.series[size_t(p)];
        int m = 0;
        if (v < 1) {
            if (first && graphType != 0) b = d.x0 + p;
            if (!(graphType != 0 && p == lx && !first)) continue;
            m = a;
        } else {
            m = row(v);
            first = false;
        }
        const int32_t day = d.dayAtPixel[column(p)];
        const int32_t value = d.valueAtPixel[column(p)];
        if (!(graphType != 1 && day == c && weekly)) dcol = std::clamp(d.x0 + p + wn, 0, width);
        const int ecol = std::clamp(d.x0 + p + we, 0, width);
        for (int col = dcol; col <= ecol; ++col) {
            d.dayAtPixel[size_t(col)] = day;
            d.valueAtPixel[size_t(col)] = value;
        }
        if (graphType == 0) {
            d.shapes.push_back({true, std::max(dcol, d.x0), d.y0, ecol, m});
        } else if (p >= 1) {
            d.shapes.push_back({false, b, a, d.x0 + p, m});
            b = d.x0 + p;
            a = m;
        }
        if (day > 0) c = day;
    }

    // Columns without a point of their own name the point to their left.
    int32_t lastDay = 0, lastValue = 0;
    for (int p = 0; p <= lx; ++p) {
        const size_t col = column(p);
        if (d.dayAtPixel[col] != 0) {
            lastDay = d.dayAtPixel[col];
            lastValue = d.valueAtPixel[col];
        } else {
            d.dayAtPixel[col] = lastDay;
            d.valueAtPixel[col] = lastValue;
        }
    }
    return d;
}

QString UserDiaTooltip(const UserDiagram& dia, int x, int graphType, int statistic, bool weekly) {
    if (x < 0 || size_t(x) >= dia.dayAtPixel.size()) return QString();
    const int32_t day = dia.dayAtPixel[size_t(x)];
    if (day < 1) return QString();
    const int32_t value = dia.valueAtPixel[size_t(x)];
    QString unit;
    if (statistic >= 0 && statistic <= 5)
        unit = PickSgPl(QString::fromUtf8(kUnits[statistic].singular), QString::fromUtf8(kUnits[statistic].plural),
                        float(value));
    try {
        QString text = DateToText(day);
        if (graphType == 0 && weekly) text += QStringLiteral(" - ") + DateToText(day + 6);
        return text + QStringLiteral(": ") + FormatThousands(value) + QLatin1Char(' ') + unit;
    } catch (...) {
        // A day outside the calendar gets no caption; the learner's data are only read here.
        return QString();
    }
}
