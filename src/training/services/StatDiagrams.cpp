#include "training/services/StatDiagrams.h"

#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "platform/PictureBox.h"

#include <QDate>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Halves to the even neighbour.
int64_t Round(double v) { return static_cast<int64_t>(std::nearbyint(v)); }
int16_t ToInt(double v) { return static_cast<int16_t>(std::clamp<int64_t>(Round(v), -32768, 32767)); }

const char* const kXPresets[kDiaKinds][kDiaXRows] = {
    {"-.5,2.5,000,-10,10,0,1,0,1,0", "-.5,4.5,000,-7,7,0,1,0,1,0", "-.5,7.5,000,-4,4,0,1,0,5,0",
     "-.5,11.5,000,-3,3,0,1,0,5,0", "-.5,23.5,000,-1,1,0,1,0,5,0", "-.5,47.5,000,-1,1,0,2,0,10,0",
     "-.5,95.5,000,-1,1,0,5,0,20,0", "-.5,191.5,000,-1,1,0,10,0,50,0", "-.5,383.5,000,-1,1,0,20,0,100,0",
     "-.5,999.5,000,-1,1,0,50,0,200,0"},
    {"-50,250,000,-4,4,0,100,0,100,0", "-50,450,000,-4,4,0,100,0,100,0", "-50,750,000,-4,4,0,100,0,500,0",
     "-50,1150,000,-4,4,0,100,0,500,0", "-50,2350,000,-4,4,0,100,0,500,0", "-50,4750,000,-4,4,0,200,0,1000,0",
     "-50,9550,000,-4,4,0,500,0,2000,0", "-50,19150,000,-4,4,0,1000,0,5000,0", "-50,38350,000,-4,4,0,2000,0,10000,0",
     "-50,99950,000,-4,4,0,5000,0,20000,0"},
    {"-.5,7.5,000,-50,50,0,1,0,7,0", "-3.5,28.5,000,-10,10,-3,1,0,7,0", "-10.5,84.5,000,-2,2,-7,7,0,28,0",
     "-.5,392.5,000,-1,1,0,7,0,56,0", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

const char* const kYPresets[kDiaYRows] = {
    "0,5,000,0,0,0,1,0,1,0",
    "0,8,000,0,0,0,1,0,5,0",
    "0,16,000,0,0,0,1,0,5,0",
    "0,32,000,0,0,0,1,0,10,0",
    "0,48,000,0,0,0,5,0,20,0",
    "0,80,000,0,0,0,5,0,20,0",
    "0,120,000,0,0,0,5,0,25,0",
    "0,160,000,0,0,0,10,0,50,0",
    "0,320,000,0,0,0,25,0,100,0",
    "0,640,000,0,0,0,50,0,200,0",
    "0,1280,000,0,0,0,100,0,500,0",
    "0,2560,000,0,0,0,250,0,1000,0",
    "0,5000,000,0,0,0,500,0,2000,0",
    "0,10000,000,0,0,0,1000,0,5000,0",
    "0,25000,000,0,0,0,2500,0,10000,0",
    "0,50000,000,0,0,0,5000,0,20000,0",
    "0,100000,000,0,0,0,10000,0,50000,0",
    "0,250000,000,0,0,0,25000,0,100000,0",
    "0,500000,000,0,0,0,50000,0,200000,0",
    "0,1000000,000,0,0,0,100000,0,500000,0",
    "0,2500000,000,0,0,0,250000,0,1000000,0",
    "0,5000000,000,0,0,0,500000,0,2000000,0",
    "0,10000000,000,0,0,0,1000000,0,5000000,0",
    "0,25000000,000,0,0,0,2500000,0,10000000,0",
    "0,50000000,000,0,0,0,5000000,0,20000000,0",
    "0,100000000,000,0,0,0,10000000,0,50000000,0",
    "0,250000000,000,0,0,0,25000000,0,100000000,0",
    "0,500000000,000,0,0,0,50000000,0,200000000,0",
    "0,1000000000,000,0,0,0,100000000,0,500000000,0",
    "0,2500000000,000,0,0,0,250000000,0,1000000000,0",
    "0,5000000000,000,0,0,0,500000000,0,2000000000,0",
    "0,10000000000,000,0,0,0,1000000000,0,5000000000,0",
};

QColor Slot(int slot) { return PictureBox::ToQColor(SchemeColors()[size_t(slot)]); }

// An axis that cannot place a value: no length, no scale or steps that never
// move on would divide by zero or never end.
bool Drawable(const DiaAxisRec& a) { return a.length > 0 && a.scale > 0 && std::isfinite(a.scale); }

// Calls tick(p, v) for the positions from start by step while they lie on the axis.
template <class F>
void WalkTicks(const DiaAxisRec& a, float start, float step, F tick) {
    if (!(step > 0)) return;
    for (float v = start;; v += step) {
        const int64_t p = Round((v - a.min) / a.scale);
        if (p > a.length) break;
        tick(static_cast<int32_t>(p), v);
    }
}

}  // namespace

DiaAxisRec ParseDiaAxisSpec(const QString& text) {
    const QStringList items = text.split(QLatin1Char(','));
    auto item = [&](int i) { return i < items.size() && i < 10 ? LeadingNumber(items[i]) : 0.0; };
    DiaAxisRec a;
    a.min = float(item(0));
    a.max = float(item(1));
    a.length = ToInt(item(2));
    a.left = ToInt(item(3));
    a.right = ToInt(item(4));
    a.minorStart = float(item(5));
    a.minorStep = float(item(6));
    a.labelStart = float(item(7));
    a.labelStep = float(item(8));
    a.counter = static_cast<int32_t>(std::clamp<int64_t>(Round(item(9)), INT32_MIN, INT32_MAX));
    return a;
}

void SetDiaAxes(DiaPresets& presets) {
    for (auto& kind : presets.X) kind.fill(DiaAxisRec{});
    for (auto& kind : presets.Y) kind.fill(DiaAxisRec{});
    presets.XCount = {10, 10, 4};
    presets.YCount = {kDiaYRows, kDiaYRows, kDiaYRows};
    for (int k = 0; k < kDiaKinds; ++k)
        for (int r = 1; r <= presets.XCount[size_t(k)]; ++r) {
            presets.X[size_t(k)][size_t(r)] = ParseDiaAxisSpec(QString::fromLatin1(kXPresets[k][r - 1]));
        }
    for (int r = 1; r <= kDiaYRows; ++r) {
        const DiaAxisRec y = ParseDiaAxisSpec(QString::fromLatin1(kYPresets[r - 1]));
        for (int k = 0; k < kDiaKinds; ++k) presets.Y[size_t(k)][size_t(r)] = y;
    }
}

void FitDiaToPic(DiaPresets& presets, int kind, const PictureBox* pic) {
    if (kind < 0 || kind >= kDiaKinds || !pic) return;
    const double sw = pic->Image().width(), sh = pic->Image().height();
    const double f = kind == 2 ? 0.83 : 0.85;
    const double d = kind == 2 ? 1000 : 100;
    for (int r = 1; r <= presets.XCount[size_t(kind)]; ++r) {
        DiaAxisRec& a = presets.X[size_t(kind)][size_t(r)];
        a.length = ToInt(sw * f);
        a.left = ToInt(a.length * double(a.left) / d);
        a.right = ToInt(a.right * double(a.length) / d);
    }
    for (int r = 1; r <= presets.YCount[size_t(kind)]; ++r) presets.Y[size_t(kind)][size_t(r)].length = ToInt(sh * 0.8);
}

QString DiaXLabel(int kind, double value, double axisMax) {
    switch (kind) {
        case 0: return LongToText(int64_t(std::floor(value))) + QLatin1Char('%');
        case 1: return LongToText(int64_t(std::floor(value / 100)));
        default: {
            // The axis end is today.
            const QDate d = DayNumberToDate(std::floor(TodayDayNumber()) + value - std::floor(axisMax));
            return QStringLiteral("%1.%2.").arg(d.day()).arg(d.month());
        }
    }
}

QString DiaYLabel(int64_t value) {
    QString t = LongToText(value);
    if (t.endsWith(QLatin1String("000000"))) t = t.left(t.size() - 6) + QStringLiteral(" M");
    if (LeadingNumber(t) >= 10000 && t.endsWith(QLatin1String("000"))) t = t.left(t.size() - 3) + QStringLiteral(" T");
    return t;
}

void DrawDiaXAxis(int kind, PictureBox* pic, const DiaAxisRec& xAxis, int32_t x0, int32_t y0) {
    if (!pic || !Drawable(xAxis)) return;
    const DiaAxisRec a = xAxis;
    QPainter p(&pic->Image());
    p.setPen(Slot(clrEvalAxes));
    p.drawLine(x0, y0 + 1, x0 + a.length, y0 + 1);
    WalkTicks(a, a.minorStart, a.minorStep, [&](int32_t x, float) { p.drawLine(x0 + x, y0 + 1, x0 + x, y0 + 5); });
    const QFontMetrics fm(pic->font());
    WalkTicks(a, a.labelStart, a.labelStep, [&](int32_t x, float v) {
        p.setPen(Slot(clrEvalAxes));
        p.drawLine(x0 + x, y0 + 1, x0 + x, y0 + 9);
        const QString label = DiaXLabel(kind, v, a.max);
        p.setPen(PictureBox::ToQColor(pic->ForeColor()));
        p.setFont(pic->font());
        // A label centred under a tick near the picture's edge ("100%" at the end of
        // the axis) is moved inside rather than cut.
        const int w = fm.horizontalAdvance(label);
        const int left = std::max(std::min(x0 + x + 1 - w / 2, pic->Image().width() - w - 1), 1);
        p.drawText(left, y0 + 12 + fm.ascent(), label);
    });
    p.end();
    pic->Refresh();
}

void DrawDiaYAxis(PictureBox* pic, const DiaAxisRec& yAxis, const DiaAxisRec& xAxis, int32_t x0, int32_t y0,
                  int32_t offset) {
    if (!pic || !Drawable(yAxis)) return;
    const DiaAxisRec a = yAxis;
    QPainter p(&pic->Image());
    p.setPen(Slot(clrEvalAxes));
    p.drawLine(x0 - 1, y0 + 1, x0 - 1, y0 - a.length);
    WalkTicks(a, a.minorStart, a.minorStep, [&](int32_t y, float) { p.drawLine(x0 - 1, y0 - y, x0 - 4, y0 - y); });
    const QFontMetrics fm(pic->font());
    WalkTicks(a, a.labelStart, a.labelStep, [&](int32_t y, float v) {
        p.setPen(Slot(clrEvalAxes));
        p.drawLine(x0 - 1, y0 - y, x0 - 9, y0 - y);
        p.setPen(Slot(clrEvalScale));
        if (xAxis.length > 0) p.drawLine(x0, y0 - y, x0 + xAxis.length, y0 - y);
        const QString label = DiaYLabel(Round(double(v)) + offset);
        p.setPen(PictureBox::ToQColor(pic->ForeColor()));
        p.setFont(pic->font());
        p.drawText(x0 - 12 - fm.horizontalAdvance(label), y0 - y - fm.height() / 2 + fm.ascent(), label);
    });
    p.end();
    pic->Refresh();
}

void SmoothDiaSeries(std::vector<int32_t>& s, const DiaAxisRec& xAxis) {
    const int L = xAxis.length, a = xAxis.left, b = xAxis.right;
    if (L <= 0 || b == a) return;
    if (int(s.size()) <= L) s.resize(size_t(L) + 1, 0);
    std::vector<int32_t> t(size_t(L) + 1, 0);
    for (int i = 1; i <= L; ++i) {
        if (s[size_t(i)] == 0) continue;  // adds nothing
        for (int j = i + a; j <= i + b; ++j) {
            if (j < 0 || j > L) continue;
            const float w = (1.0f - std::cos(2.0f * float(M_PI) * float(j - i - a) / float(b - a))) / 2.0f;
            t[size_t(j)] = static_cast<int32_t>(
                std::clamp<int64_t>(Round(double(w) * s[size_t(i)] + t[size_t(j)]), INT32_MIN, INT32_MAX));
        }
    }
    std::copy(t.begin(), t.end(), s.begin());
}
