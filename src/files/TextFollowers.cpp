#include "files/TextFollowers.h"

#include "core/text/LocText.h"

#include <algorithm>

namespace {
bool IsBrace(const TemplateItemRec& it) { return it.Code == QLatin1String("{") || it.Code == QLatin1String("}"); }

// The last index after j (not beyond bound) of the run of items whose level is at
// least that of j: an optional group is stepped over as a whole.
int32_t SkipDeeper(const std::vector<TemplateItemRec>& items, int32_t j, int32_t bound) {
    const int16_t level = items[size_t(j)].Level;
    while (j + 1 <= bound && items[size_t(j + 1)].Level >= level) ++j;
    return j;
}

// A selection given in the wrapped main part, moved into the main-part box.
void Select(LayoutError& err, int32_t pos, int32_t length, int32_t contLength) {
    err.SelStart = std::clamp(pos - 2, 0, contLength);
    err.SelLength = std::max(length, 0);
}
}  // namespace

void CollectFollowers(const std::vector<TemplateItemRec>& items, int32_t s, std::vector<FollowerRec>& out) {
    out.clear();
    const int32_t count = int32_t(items.size()) - 1;
    auto add = [&](int32_t i, bool newEntry) { out.push_back(FollowerRec{items[size_t(i)].Lead, i, newEntry}); };
    int32_t i = s, b = s;
    int16_t d = items[size_t(s)].Level;
    for (;;) {
        const TemplateItemRec& cur = items[size_t(i)];
        if (cur.Code == QLatin1String("}")) {
            // The group may repeat: the items at its start may follow.
            const int32_t g = cur.GroupStart;
            int16_t r = g + 1 <= count ? items[size_t(g + 1)].Level : cur.Level;
            for (int32_t j = g + 1; j <= b; ++j) {
                r = std::min(r, items[size_t(j)].Level);
                if (items[size_t(j)].Lead.isEmpty()) continue;
                add(j, i == count);
                if (items[size_t(j)].Level <= r) break;
                j = SkipDeeper(items, j, b);
            }
            b = g;
        }
        ++i;
        if (i > count) return;
        d = std::min(d, items[size_t(i)].Level);
        if (!items[size_t(i)].Lead.isEmpty()) {
            add(i, false);
            if (items[size_t(i)].Level <= d) return;
            i = SkipDeeper(items, i, count);
        }
    }
}

void CheckDelimiting(std::vector<TemplateItemRec>& items, LayoutError& err) {
    err = LayoutError{};
    const int32_t count = int32_t(items.size()) - 1;
    int32_t contLength = 0;
    if (count >= 1) contLength = std::max(0, items[size_t(count)].Pos - 2);
    for (auto& it : items) it.Reached = false;
    if (count >= 2 && !IsBrace(items[2])) items[2].Reached = true;
    int32_t limit = count + 1, noDelimiter = 0;
    std::vector<FollowerRec> f;
    for (int32_t i = 2; i <= count - 1; ++i) {
        if (i != 2 && items[size_t(i)].Lead.isEmpty()) continue;
        CollectFollowers(items, i, f);
        if (f.empty()) {
            noDelimiter = i;
            continue;
        }
        for (size_t a = 0; a < f.size(); ++a) {
            if (f[a].NewEntry) limit = std::min(limit, f[a].Item);
            items[size_t(f[a].Item)].Reached = true;
            for (size_t g = a + 1; g < f.size(); ++g) {
                if (f[g].Lead != f[a].Lead) continue;
                const TemplateItemRec& x = items[size_t(f[a].Item)];
                err.Message =
                    FormatMsg(LocText(QStringLiteral("Element Nr. ~1 '~2' und Nr. ~3 '~4' werden mit derselben "
                                                     "Zeichenfolge ~5 eingeleitet!")),
                              {QString::number(f[a].Item), x.Text, QString::number(f[g].Item),
                               items[size_t(f[g].Item)].Text, f[a].Lead});
                Select(err, x.LeadPos, x.Pos - x.LeadPos, contLength);
                return;
            }
        }
    }
    for (int32_t i = 1; i <= count; ++i) {
        const TemplateItemRec& it = items[size_t(i)];
        if (IsBrace(it) || it.Reached || !it.Lead.isEmpty()) continue;
        err.Message = FormatMsg(LocText(QStringLiteral("Das Element Nr. ~1 '~2' ist nicht eindeutig abgegrenzt.")),
                                {QString::number(i), it.Text}) +
                      " " +
                      LocText(QStringLiteral("Bitte geben Sie an, mit welcher Zeichenfolge es eingeleitet wird!"));
        Select(err, it.Pos, 0, contLength);
        return;
    }
    if (noDelimiter > 0) {
        const TemplateItemRec& it = items[size_t(noDelimiter)];
        err.Message =
            FormatMsg(LocText(QStringLiteral("Die Abgrenzung des Elements Nr. ~1 '~2' zum nächsten Element fehlt!")),
                      {QString::number(noDelimiter), it.Text});
        Select(err, it.Pos, it.EndPos - it.Pos + 1, contLength);
        return;
    }
    if (limit <= count) {
        for (int32_t i = 1; i < limit; ++i) {
            if (IsBrace(items[size_t(i)])) continue;
            err.Message =
                LocText(QStringLiteral("Das Ende eines Vokabeleintrags bzw. der Beginn eines neuen Eintrags ist "
                                       "nicht klar bestimmt!")) +
                " " +
                LocText(QStringLiteral("Bitte geben Sie ein, mit welcher Zeichenfolge ein Vokabeleintrag "
                                       "eingeleitet oder beendet wird!"));
            err.SelStart = 0;
            err.SelLength = 0;
            return;
        }
    }
}
