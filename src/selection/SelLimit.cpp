#include "selection/SelLimit.h"

#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/Random.h"
#include "platform/RunTimeError.h"
#include "selection/ChapState.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocList.h"

#include <algorithm>
#include <cmath>

QString LimitListText() {
    QString list = LocText(QStringLiteral(
        "Alle#~1#Die ersten ...#Die letzten ...#Per Zufall ...#~1#Die schlechtesten ...#Die besten ...#~1#"
        "Die ältesten ...#Die frischesten ...#~1#Alle mit Lesezeichen#Alle ohne Lesezeichen"));
    return list.replace(QStringLiteral("~1"), QString(20, QLatin1Char('-')));
}

namespace {

// True when entry a comes before entry b by the row's key.
bool Before(VocList& personal, int32_t a, int32_t b, int16_t row) {
    switch (row) {
        case kLimitFirst: return a < b;
        case kLimitLast: return a > b;
        case kLimitWorst: return personal.Value(a) < personal.Value(b);
        case kLimitBest: return personal.Value(a) > personal.Value(b);
        case kLimitOldest: return personal.LastLearn(a) < personal.LastLearn(b);
        case kLimitFreshest: return personal.LastLearn(a) > personal.LastLearn(b);
        default: return false;
    }
}

}  // namespace

void SortSelNetwork(VocList& personal, SelList& list, int32_t n, int16_t row) {
    // Blocks of size g are merged from their two sorted halves by compare-exchange
    // steps of falling distance d.
    int64_t g = 1;
    do {
        g *= 2;
        int64_t d = g;
        while (d > 1) {
            d /= 2;
            for (int64_t s = 1; s <= n; s += g)
                for (int64_t i = s; i <= std::min<int64_t>(s + g - d - 1, n - d); ++i) {
                    int32_t& x = list[int32_t(i)];
                    int32_t& y = list[int32_t(i + d)];
                    if (Before(personal, y, x, row)) std::swap(x, y);
                }
        }
    } while (g < n);
}

void ApplyLimit(OpenVocFile& file, Selection& sel, const ChapState& state) {
    const int16_t r = state.LimitRow;
    // The number box holds a validated whole number; anything else counts as no limit.
    const double typed = LeadingNumber(state.LimitText);
    const int32_t limit = std::fabs(typed) < 2e9 ? CLng(typed) : 0;
    int32_t n = sel.count;
    if (r == kLimitBookmarked || r == kLimitNotBookmarked) {
        const int32_t want = r == kLimitBookmarked ? 1 : 0;
        int32_t kept = 0;
        for (int32_t i = 1; i <= n; ++i)
            if (file.List.Book(sel.list[i]) == want) sel.list[++kept] = sel.list[i];
        n = kept;
    } else {
        if (limit >= n || r == 0 || n <= 0 || limit <= 0 || r < 2 || r > 10 || r == 5 || r == 8) return;
        if (r == kLimitRandom) {
            Randomize();
            for (int32_t i = 1; i <= n; ++i) {
                const int32_t j = std::clamp(int32_t(double(Rnd()) * n) + 1, 1, n);
                std::swap(sel.list[i], sel.list[j]);
            }
        } else {
            SortSelNetwork(file.List, sel.list, n, r);
        }
        n = std::min(limit, n);
    }
    SortSelNetwork(file.List, sel.list, n, kLimitFirst);
    for (int32_t nr = 1, last = std::max(file.MaxVocNr, file.List.Size()); nr <= last; ++nr) file.List.SetSel(nr, 0);
    for (int32_t i = 1; i <= n; ++i) file.List.SetSel(sel.list[i], 1);
    sel.count = n;
}

QString LimitTextValidate(const QString& text) {
    const double v = std::fabs(LeadingNumber(text));
    if (!(v < 2147483647.5)) return QString();
    return QString::number(CLng(v));
}
