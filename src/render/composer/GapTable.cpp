#include "render/composer/GapTable.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/NumberRules.h"
#include "core/text/Random.h"
#include "core/text/ValueHelpers.h"
#include "render/RunRec.h"
#include "render/composer/ComposeState.h"
#include "render/composer/GrowGapTable.h"
#include "render/composer/Template.h"
#include "vocdb/EntryParser.h"

#include <QString>

#include <cmath>
#include <vector>

namespace {

GapRec& AddGapRecord(CompState& comp, int32_t& count) {
    ++count;
    const int32_t n = comp.gaps.Base + count;
    if (size_t(n) >= comp.gaps.Recs.size()) GrowGapTable(comp.gaps, n + 10);
    GapRec& g = comp.gaps.Recs[size_t(n)];
    g = GapRec();
    g.side = comp.side;
    return g;
}

bool HasWrong(const ParsedSlot& p, int32_t part) {
    return part >= 1 && part <= p.GapCount && p.Gaps[size_t(part)].AddText.contains(QLatin1String("<wro>"));
}

void SetState(GapRec& g, int16_t d, bool hasWrong) {
    if (d == 3) g.state = hasWrong ? 2 : 0;
    else if (d == 1) g.state = -1;
    else if (d == 2 || d == 4) g.state = -2;
}

// A random position 0..n-1 of a list (Int(n × r) + 1, limited to 1..n).
size_t RandomPos(size_t n) { return size_t(ClampLong(int32_t(float(n) * Rnd()) + 1, 1, int32_t(n)) - 1); }

// Picks `times` random entries of the list and gives them the state.
void PickStates(CompState& comp, std::vector<int32_t>& list, int32_t times, int16_t state) {
    for (int32_t t = 0; t < times && !list.empty(); ++t) {
        const size_t pos = RandomPos(list.size());
        comp.gaps.Recs[size_t(list[pos])].state = state;
        list[pos] = list.back();
        list.pop_back();
    }
}

}  // namespace

int16_t ElementDigit(const CompState& comp, int32_t item, int32_t e) {
    const TemplateItem& it = comp.tpl.items[size_t(item)];
    if (!it.masked) return 2;
    return e >= 1 && e <= it.mask.size() ? DigitValue(it.mask[e - 1]) : int16_t(0);
}

void CollectGaps(CompState& comp) {
    const TemplateSection& sec = comp.tpl.sections[0];
    const ParsedSlot& p = comp.parsed[size_t(comp.slot)];
    int32_t count = 0;
    comp.gaps.Count = 0;
    if (sec.firstItem > 0) {
        for (int32_t i = sec.firstItem; i <= sec.lastItem; ++i) {
            const TemplateItem& it = comp.tpl.items[size_t(i)];
            int32_t n, offset = 0;
            if (it.selector == QLatin1String("<wrd>")) {
                n = p.WordLineCount;
            } else if (it.selector == QLatin1String("<phr>")) {
                n = p.LineCount - p.WordLineCount;
                offset = p.WordLineCount;
            } else {
                continue;
            }
            if (n < it.rangeFrom && !it.masked) continue;
            const int32_t first = (it.masked ? 1 : it.rangeFrom) + offset;
            const int32_t last = (it.masked ? n : ClampLong(it.rangeTo, it.rangeFrom, n)) + offset;
            for (int32_t e = std::max(first, 1); e <= last && e <= p.LineCount; ++e) {
                const int16_t d = ElementDigit(comp, i, e);
                const ParsedLine& line = p.Lines[size_t(e)];
                if (d == 0 || line.Kind == 1 || line.Kind == 2) continue;
                bool inline_ = false;
                if (((comp.gapScope == 0 && d != 3) || comp.gapScope == 1) && comp.tpl.trailer.gapActive == 1) {
                    const QString& t = line.Text;
                    qsizetype a = t.indexOf(QLatin1String("<gap"));
                    while (a >= 0) {
                        const qsizetype gt = t.indexOf(QLatin1Char('>'), a);
                        const qsizetype end = gt < 0 ? -1 : t.indexOf(QLatin1String("</gap>"), gt);
                        const int32_t num = end < 0 ? 0 : int32_t(LeadingNumber(t.mid(a + 4, gt - a - 4)));
                        if (num >= 1) {
                            GapRec& g = AddGapRecord(comp, count);
                            const int32_t part = num < int32_t(comp.parsed.GapNumbers.size()) &&
                                                         comp.parsed.GapNumbers[size_t(num)].Slot == comp.slot
                                                     ? comp.parsed.GapNumbers[size_t(num)].Gap
                                                     : 0;
                            SetState(g, d, d == 3 && HasWrong(p, part));
                            inline_ = true;
                            a = t.indexOf(QLatin1String("<gap"), end + 6);
                        } else {
                            a = t.indexOf(QLatin1String("<gap"), a + 1);
                        }
                    }
                }
                if (!inline_ && ((comp.gapScope == 0 && line.Kind == 0 && d == 3) || line.Kind == 3)) {
                    GapRec& g = AddGapRecord(comp, count);
                    SetState(g, d, d == 3 && HasWrong(p, line.OwnGap));
                }
                comp.gaps.Count = count;
            }
        }
    }
    comp.gaps.Count = count;
}

void SelectGapTasks(CompState& comp) {
    if (comp.gaps.Count <= 0) return;
    const int32_t from = comp.gaps.Base + 1, to = comp.gaps.Base + comp.gaps.Count;
    const int16_t percMC = comp.lessonOpts.Int(Opt_GapPercMC);
    if (percMC != 0) {
        std::vector<int32_t> forced, candidates;
        for (int32_t g = from; g <= to; ++g) {
            if (comp.gaps.Recs[size_t(g)].state == 2) forced.push_back(g);
            if (comp.gaps.Recs[size_t(g)].state == 0) candidates.push_back(g);
        }
        const int32_t wanted = int32_t(std::floor(percMC / 100.0 * comp.gaps.Count + 0.5));
        const int32_t nForced = int32_t(forced.size());
        if (wanted < nForced) PickStates(comp, forced, nForced - wanted, 0);
        else if (comp.lessonOpts.Int(Opt_AltMisGen) != 0 && nForced < wanted)
            PickStates(comp, candidates, ClampLong(wanted - nForced, 0, int32_t(candidates.size())), 2);
    } else {
        for (int32_t g = from; g <= to; ++g)
            if (comp.gaps.Recs[size_t(g)].state > 0) comp.gaps.Recs[size_t(g)].state = 0;
    }

    const int16_t typing = comp.lessonOpts.Int(Opt_GapPercTyping), cross = comp.lessonOpts.Int(Opt_GapPercCross);
    auto undecided = [&] {
        std::vector<int32_t> list;
        for (int32_t g = from; g <= to; ++g)
            if (comp.gaps.Recs[size_t(g)].state >= 0 && comp.gaps.Recs[size_t(g)].state != 2) list.push_back(g);
        return list;
    };
    if (cross != 0 && typing != 0) {
        std::vector<int32_t> list = undecided();
        if (!list.empty()) {
            const int32_t wanted = int32_t(std::floor(double(cross) / (cross + typing) * list.size() + 0.5));
            if (wanted >= 2) PickStates(comp, list, wanted, 3);  // a single cross-off gap is never made
        }
        for (int32_t g = from; g <= to; ++g)
            if (comp.gaps.Recs[size_t(g)].state == 0) comp.gaps.Recs[size_t(g)].state = 1;
        return;
    }
    if (typing == 0) {
        // All undecided gaps become cross-off gaps, but never a single one.
        const std::vector<int32_t> list = undecided();
        for (int32_t g : list) comp.gaps.Recs[size_t(g)].state = list.size() >= 2 ? 3 : 1;
    }
    if (cross == 0)
        for (int32_t g : undecided()) comp.gaps.Recs[size_t(g)].state = 1;
}
