// The system simulation: queries are asked position by position from a schedule;
// an entry answered moves to its target box and is scheduled again after its
// delay, with a little jitter so that entries do not pile up on one position.
// After the first half of the run, samples count how many entries wait per box.
#include "lesson/SysSim.h"

#include "core/settings/SysRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/Random.h"
#include "platform/PictureBox.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAnswers = 100;
constexpr int kJitters = 83;

// Tables made once per share, so that the same system gives the same result again.
struct SimTables {
    std::array<bool, kAnswers + 1> answer{};
    std::array<float, kJitters + 1> jitter{};
    std::array<bool, kJitters + 1> later{};
    float share = 0;
    bool made = false;
};
SimTables gTables;
SimSchedule gSchedule;

void MakeTables(float share) {
    Randomize();
    for (int i = 1; i <= kAnswers; ++i) gTables.answer[i] = share < float(i);
    for (int i = 1; i <= kAnswers; ++i) {
        const int r = std::clamp(int(Rnd() * kAnswers) + 1, 1, kAnswers);
        std::swap(gTables.answer[i], gTables.answer[r]);
    }
    for (int j = 1; j <= kJitters; ++j) {
        gTables.jitter[j] = Rnd();
        gTables.later[j] = Rnd() > 0.5f;
    }
    gTables.share = share;
    gTables.made = true;
}

// A delay in queries; a value that is no number or too large for a Long waits nothing.
int32_t DelayInQueries(float factor, float delay) {
    const double d = double(factor) * double(delay);
    if (!std::isfinite(d) || d <= 0 || d > 1e8) return 0;
    return CLng(d);
}

}  // namespace

const std::array<bool, 101>& SimAnswerTable() { return gTables.answer; }

int32_t SimScheduleEntry(SimSchedule& s, int32_t p, int32_t d, float jitter, bool later, int32_t b) {
    const float range = float(d) / 5.0f + 1.0f;
    const int32_t j = int32_t(std::floor(jitter * range));
    const int32_t earliest = p + std::max(CLng(double(float(d) - range)), int32_t(1));
    d = std::max(later ? d + j : d - j, int32_t(1));
    const int32_t q = p + d;
    int32_t pos = q;
    for (int32_t o = 0;; ++o) {
        if (q + o > s.Last || s.Cells[size_t(q + o)] == 0) {
            pos = q + o;
            break;
        }
        if (q - o >= earliest && s.Cells[size_t(q - o)] == 0) {
            pos = q - o;
            break;
        }
    }
    if (size_t(pos) >= s.Cells.size()) s.Cells.resize(size_t(pos) + 101, 0);
    if (pos > s.Last) {
        std::fill(s.Cells.begin() + s.Last + 1, s.Cells.begin() + pos + 1, 0);
        s.Last = pos;
    }
    s.Cells[size_t(pos)] = b;
    return pos;
}

SysSimResult SimulateSys(const SysRec& sys, int kind, float share, float lessonSize) {
    if (kind != 0 && kind != 1) return {};
    if (!gTables.made || share != gTables.share) MakeTables(share);

    // The system as it may come from a file: boxes and targets are kept inside
    // the arrays, so no value of it indexes a table unchecked.
    const int32_t n = std::clamp<int32_t>(sys.BoxCount, 0, kSysMaxBoxes);
    const float f = kind == 0 ? 1.0f : lessonSize;
    std::array<int32_t, kSysMaxBoxes + 1> rt{}, wt{}, rd{}, wd{};
    std::array<int64_t, kSysMaxBoxes + 1> counter{};
    int64_t sum = 0;
    int32_t most = 0;
    for (int32_t b = 1; b <= n; ++b) {
        rt[b] = std::clamp<int32_t>(sys.RightTarget[b], 1, n + 1);
        wt[b] = std::clamp<int32_t>(sys.WrongTarget[b], 1, n + 1);
        rd[b] = DelayInQueries(f, sys.RightDelay[b]);
        wd[b] = DelayInQueries(f, sys.WrongDelay[b]);
        if (rt[b] <= n) {
            sum += rd[b];
            most = std::max(most, rd[b]);
        }
        if (wt[b] <= n) {
            sum += wd[b];
            most = std::max(most, wd[b]);
        }
    }
    const int32_t window = std::max(200, most);
    const size_t room = size_t(2) * size_t(most) + size_t(window) + 100;
    if (gSchedule.Cells.size() < room + 1) gSchedule.Cells.assign(room + 1, 0);
    const int64_t steps = sum + 2000;
    const int64_t interval = std::max<int64_t>(CLng(double(steps) / 200.0), 1);

    SimSchedule& s = gSchedule;
    int64_t samples = 0;
    int32_t p = 0;
    s.Last = 0;
    s.Cells[1] = 0;
    int answerIndex = 0, jitterIndex = 0;
    for (int64_t t = 1; t <= steps; ++t) {
        if (p == window) {
            // Move the schedule forward so that its length stays bounded.
            if (s.Last > window)
                std::copy(s.Cells.begin() + window + 1, s.Cells.begin() + s.Last + 1, s.Cells.begin() + 1);
            p = 0;
            s.Last = std::max(s.Last - window, 0);
        }
        ++p;
        int32_t b = p <= s.Last ? s.Cells[size_t(p)] : 0;
        if (b == 0) b = 1;  // a new entry from the stock
        answerIndex = answerIndex % kAnswers + 1;
        int32_t d;
        if (gTables.answer[answerIndex]) {
            d = rd[b];
            b = rt[b];
        } else {
            d = wd[b];
            b = wt[b];
        }
        if (b <= n && d > 0) {
            jitterIndex = jitterIndex % kJitters + 1;
            SimScheduleEntry(s, p, d, gTables.jitter[jitterIndex], gTables.later[jitterIndex], b);
        }
        if (t % interval == 0 && t * 2 >= steps) {
            ++samples;
            for (int32_t k = p + 1; k <= s.Last; ++k) {
                const int32_t box = s.Cells[size_t(k)];
                if (box >= 1 && box <= n) ++counter[box];
            }
        }
    }

    SysSimResult result;
    result.steps = int32_t(std::min<int64_t>(steps, INT32_MAX));
    for (int32_t b = 1; b <= n; ++b)
        result.boxAvg[b] = samples > 0 ? float(double(counter[b]) / double(samples)) : 0.0f;
    return result;
}

void ShowSimTip(int kind, PictureBox* pic, float share, float lessonSize) {
    if (!pic) return;
    QString tip;
    if (kind == 0) {
        tip = FormatMsg(
            LocText(QStringLiteral("Diese Grafik zeigt eine typische Situation im Verlauf einer Trainingslektion mit "
                                   "dem eingestellten Lernsystem (Simulation bei ~1% falschen Antworten).")),
            {SngToText(share)});
    } else {
        tip = FormatMsg(
            LocText(QStringLiteral("Diese Grafik zeigt eine typische Situation im Verlauf eines Tutoriums mit dem "
                                   "eingestellten Tutorsystem (Simulation bei ~1 Vokabeln pro Lektion, von denen ~2% "
                                   "zurückgestuft werden)")),
            {SngToText(lessonSize), SngToText(share)});
    }
    pic->SetToolTipText(tip);
}
