#include "dict/ChoiceList.h"

#include "dict/ChoiceMarkup.h"

int32_t WholeNumber(const QString& text) {
    bool ok = false;
    const int32_t n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

std::vector<bool> ChoiceTicks(const ChoiceSet& set, int kind, const ChoicePreselect& opt) {
    std::vector<bool> ticks;
    const int32_t total[2] = {WholeNumber(opt.Total[0]), WholeNumber(opt.Total[1])};
    if (kind == 2) {
        ticks.reserve(set.VocChoices.size());
        for (const VocChoiceRec& r : set.VocChoices) {
            const int k = r.Phrase ? 1 : 0;
            ticks.push_back(r.Ordinal > 0 && opt.MeanSent[k] && r.Ordinal <= total[k]);
        }
        return ticks;
    }
    // The headword parts, all ticked, then the separator line.
    ticks.reserve(set.HeadList.size() + 1 + set.ChoiceList.size());
    ticks.assign(set.HeadList.size(), true);
    ticks.push_back(false);
    int32_t sense[2] = {-1, -1}, seen[2] = {0, 0}, ticked[2] = {0, 0};
    for (const ChoiceRec& r : set.ChoiceList) {
        const int k = r.Phrase.isEmpty() ? 0 : 1;
        // An entry that knows no senses (LFG) is one group, the first: with "Aus der
        // ersten Gruppe" its suggestions are preselected too.
        const int32_t senseNr = r.SenseNr > 0 ? r.SenseNr : 1;
        if (senseNr > sense[k]) {
            sense[k] = senseNr;
            seen[k] = 0;
        }
        ++seen[k];
        const bool tick = opt.MeanSent[k] && (sense[k] == 1 || opt.Group[k] == 1) &&
                          (opt.Max[k] == 0 || opt.Max[k] >= seen[k]) && ticked[k] < total[k];
        if (tick) ++ticked[k];
        ticks.push_back(tick);
    }
    return ticks;
}

std::vector<ChoiceLine> ChoiceListLines(const ChoiceSet& set, int kind, const ChoicePreselect& opt) {
    const std::vector<bool> ticks = ChoiceTicks(set, kind, opt);
    std::vector<ChoiceLine> lines;
    lines.reserve(ticks.size());
    if (kind == 2) {
        for (const VocChoiceRec& r : set.VocChoices) lines.push_back({r.Text, ticks[lines.size()]});
        return lines;
    }
    for (const ChoiceHeadRec& h : set.HeadList) lines.push_back({ChoiceListLine(h.Text), ticks[lines.size()]});
    lines.push_back({QString(39, u'='), false});
    for (const ChoiceRec& r : set.ChoiceList) {
        const QString text = r.Phrase.isEmpty()
                                 ? ChoiceListLine(r.Trans)
                                 : QStringLiteral("     ") + ChoiceListLine(r.Phrase + QStringLiteral(" = ") + r.Trans);
        lines.push_back({text, ticks[lines.size()]});
    }
    return lines;
}
