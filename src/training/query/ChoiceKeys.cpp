// Choice and drag gaps without the window: key letters, the multiple-choice
// field's lines and template, placing alternatives, the next focus, the nearest
// drag gap and the drag image's geometry.
#include "training/query/ChoiceKeys.h"

#include "core/text/LocText.h"
#include "render/RunRec.h"
#include "render/composer/ChoicePieces.h"
#include "render/layout/LayoutModel.h"
#include "training/query/QueryJudge.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"

#include <algorithm>
#include <limits>

QString ChoiceKeyLetters() {
    return LocText(QStringLiteral("1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
}

int32_t ChoiceKeyPos(QChar key) { return int32_t(ChoiceKeyLetters().indexOf(key, 0, Qt::CaseSensitive)) + 1; }

QString ChoiceLineText(int32_t k, const QString& alternative) {
    const QString letters = ChoiceKeyLetters();
    const QString letter = k >= 1 && k <= letters.size() ? QString(letters[k - 1]) : QString();
    return QStringLiteral("<sep>") + letter + QLatin1Char('.') + QChar(0xA0) + QStringLiteral("</sep><gap>") +
           alternative + QStringLiteral("</gap>");
}

QString ChoiceTemplate(bool narrow) {
    const QString separator = narrow ? QStringLiteral("\r\n") : QStringLiteral("   ");
    return QStringLiteral("0<a><b><c><p>01<a><=><b>") + separator +
           QStringLiteral(
               "<=><c><e><wrd>1-999"
               "<+><a><b><c><+><a><b><c><+><a><b><c><+><a><b><c>"
               "<+>1023<a><b><+>000010");
}

int32_t ChoiceTargetGap(GapTable& gaps, int32_t focusGap) {
    int32_t a = focusGap;
    if (a == 0 && gaps.Count == 1) a = gaps.Base + 1;
    const GapRec* g = GapAt(gaps, a);
    if (!g || (GapKind(*g) != 2 && GapKind(*g) != 3)) return 0;
    return a;
}

void TakeAlternative(const StyleTable& styles, const OptTable& fileOpts, const OptTable& sessionOpts, GapTable& gaps,
                     ChoiceTables& choices, int32_t a, int32_t item) {
    GapRec* g = GapAt(gaps, a);
    if (!g) return;
    const int32_t row = GapFirstChoice(*g) + item - 1;
    if (row < 1 || row >= int32_t(choices.TextPieces.size())) return;
    GapTypedText(*g) = choices.TextPieces[size_t(row)].text;
    GapChosenItem(*g) = int16_t(item);
    if (GapResult(*g) == 0) FillInFate(styles, fileOpts, sessionOpts, gaps, choices, a, false);
    // An alternative stands in at most one gap of its list.
    const int16_t list = GapFirstChoice(*g);
    for (int32_t k = gaps.Base + 1; k <= gaps.Base + gaps.Count; ++k) {
        GapRec* other = GapAt(gaps, k);
        if (k == a || !other || GapFirstChoice(*other) != list || GapChosenItem(*other) != item) continue;
        GapTypedText(*other).clear();
        GapChosenItem(*other) = 0;
        if (GapResult(*other) == 0) FillInFate(styles, fileOpts, sessionOpts, gaps, choices, k, false);
    }
}

int32_t NextFocusGap(GapTable& gaps, int32_t a, int32_t stop) {
    if (gaps.Count <= 0) return stop;
    const int32_t first = gaps.Base + 1, last = gaps.Base + gaps.Count;
    int32_t k = a;
    for (int32_t step = 0; step < gaps.Count; ++step) {
        k = k >= last ? first : k + 1;
        if (k == stop) return stop;
        const GapRec* g = GapAt(gaps, k);
        if (g && GapKind(*g) >= 0) return k;
    }
    return stop;
}

int32_t NearestDragGap(const std::vector<DragStretch>& stretches, int32_t x, int32_t y, int32_t focused) {
    int64_t best = std::numeric_limits<int64_t>::max();
    const DragStretch* winner = nullptr;
    for (const DragStretch& s : stretches) {
        const int64_t dx = std::max({int64_t(s.left) - x, int64_t(x) - s.right, int64_t(0)});
        const int64_t dy = std::max({int64_t(s.top) - y, int64_t(y) - s.bottom, int64_t(0)});
        const int64_t distance = dx * dx + dy * dy;
        if (distance < best) {
            best = distance;
            winner = &s;
        }
    }
    if (!winner || winner->gap == focused) return 0;
    const int64_t h = winner->bottom - winner->top;
    return h * h >= best ? winner->gap : 0;
}

DragImagePlan PlanDragImage(const SlotLayout& layout, int32_t item) {
    DragImagePlan plan;
    auto bandOf = [&](int32_t fragment) {
        return fragment >= 1 && fragment <= layout.Fragments.Count() ? layout.Fragments[fragment].Band : int16_t(0);
    };
    int32_t x = 0, line = -1;
    for (const GapBoxRec& s : layout.GapBoxes) {
        if (s.GapNo != item) continue;
        int32_t right = x + (s.Right - s.Left) + 1;
        const int32_t height = s.Bottom - s.Top - 2;
        const int32_t band = bandOf(s.FirstFragment);
        if (line < 0) line = band;
        else if (band != line) {
            right += 6;
            line = band;
        }
        plan.width = std::max(plan.width, right + 1);
        plan.height = std::max(plan.height, height + 1);
        plan.backgrounds.push_back(QRect(QPoint(x, 0), QPoint(right, height)));
        x = right;
    }
    x = 0;
    line = -1;
    for (int32_t n = 1; n <= layout.Fragments.Count(); ++n) {
        const FragmentRec& f = layout.Fragments[n];
        if (f.Kind != 1 || f.ItemNo != item) continue;
        if (line < 0) line = f.Band;
        else if (f.Band != line) {
            x += 6;
            line = f.Band;
        }
        const int32_t lineTop = f.Band >= 1 && f.Band <= layout.Bands.Count() ? layout.Bands[f.Band].Top : f.Y;
        plan.texts.push_back({n, x, f.Y - lineTop});
        x += f.Right - f.X;
    }
    return plan;
}
