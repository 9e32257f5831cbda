#include "editor/CatRows.h"

#include "core/text/LocText.h"
#include "core/text/TextHelpers.h"
#include "core/text/ValueHelpers.h"
#include "platform/db/DbCollation.h"
#include "vocdb/VocSchema.h"

#include <algorithm>
#include <cmath>

std::vector<RefPair> ParseRefList(QString refs) {
    std::vector<RefPair> out;
    while (!refs.trimmed().isEmpty()) {
        RefPair p;
        p.Old = PopListLong(refs);
        if (refs.trimmed().isEmpty()) break;  // a number without its count
        p.Count = PopListLong(refs);
        out.push_back(p);
    }
    return out;
}

QString RefListText(const std::vector<RefPair>& pairs) {
    QString s;
    for (const RefPair& p : pairs) s += QString::number(p.Old) + "/" + QString::number(p.Count) + "/";
    return s;
}

int CatColCount(int16_t kind) {
    switch (kind) {
        case kKindLink: return 3;
        case kKindNumber:
        case kKindRange: return 5;
        case kKindKeyword: return 4;
        default: return 3;
    }
}

int ColKind(int col, int16_t kind) {
    if (col == 0) return 0;
    if (col == 1) return 1;
    if (col == CatColCount(kind) - 1) return 7;
    if (col == 2) return kind == kKindNumber ? 2 : kind == kKindRange ? 4 : kind == kKindKeyword ? 6 : -1;
    if (col == 3) return kind == kKindNumber ? 3 : kind == kKindRange ? 5 : -1;
    return -1;
}

QStringList CatHeaders(const QString& name, int16_t kind) {
    QStringList h{QStringLiteral("Nr"), name};
    if (kind == kKindNumber || kind == kKindRange) h << QStringLiteral("Min") << QStringLiteral("Max");
    if (kind == kKindKeyword) h << QStringLiteral("Alias");
    h << QStringLiteral("Anzahl");
    return h;
}

QString SngText(float v) { return QString::number(double(v), 'g', 7); }

QString CatCellText(const CatRow& row, int line, int last, int col, int16_t kind) {
    switch (ColKind(col, kind)) {
        case 0: return line == last ? QStringLiteral("*") : QString::number(line);
        case 1: return row.Text;
        case 2: return SngText(row.Min);
        case 3: return SngText(row.Max);
        case 4: return row.MinText;
        case 5: return row.MaxText;
        case 6: return row.Alias;
        case 7: return QString::number(row.Count);
        default: return QString();
    }
}

void CatRowList::Reset() {
    rows.assign(2, CatRow());
    last = 1;
    changed = false;
    countsStale = false;
    highest = 0;
    pool.clear();
}

void CatRowList::GrowRows(int32_t needed) {
    if (int32_t(rows.size()) <= needed) rows.resize(size_t(needed) + 1);
}

bool CatRowList::GetSelRange(int32_t row, int32_t rowSel, int32_t rowCount, bool allowNew, int32_t& first,
                             int32_t& lastSel) const {
    first = std::min(row, rowSel);
    lastSel = std::max(row, rowSel);
    if (!allowNew && lastSel >= rowCount - 1) {
        lastSel = rowCount - 2;
        first = std::min(first, lastSel);
    }
    if (lastSel > rowCount || first < 1) {
        first = lastSel = -1;
        return false;
    }
    return true;
}

bool CatRowList::SetCell(int32_t line, int col, const QString& text) {
    if (line < 1 || line > last || text.trimmed().isEmpty()) return false;
    CatRow& r = rows[size_t(line)];
    const int ck = ColKind(col, kind);
    switch (ck) {
        case 1: r.Text = text; break;
        case 2: r.Min = ValSng(text, 0); break;
        case 3: r.Max = ValSng(text, 0); break;
        case 4: r.MinText = text; break;
        case 5: r.MaxText = text; break;
        case 6: r.Alias = text; break;
        default: return false;
    }
    if (line == last) {
        // The edited new-row line becomes a row (keeping its reference list) and a
        // fresh new-row line follows it.
        GrowRows(last + 1);
        ++last;
        rows[size_t(last)] = CatRow();
    }
    if (ck >= 2 && ck <= 6) countsStale = true;
    changed = true;
    return true;
}

void CatRowList::Remove(int32_t first, int32_t lastSel) {
    rows.erase(rows.begin() + first, rows.begin() + lastSel + 1);
    last -= lastSel - first + 1;
}

void CatRowList::InsertRows(int32_t at, const std::vector<CatRow>& ins) {
    rows.insert(rows.begin() + at, ins.begin(), ins.end());
    last += int32_t(ins.size());
}

void CatRowList::Copy(int32_t first, int32_t lastSel) {
    clip.assign(rows.begin() + first, rows.begin() + lastSel + 1);
    clipKind = kind;
    clipName = name;
}

void CatRowList::Cut(int32_t first, int32_t lastSel) {
    Copy(first, lastSel);
    Remove(first, lastSel);
    changed = true;
}

bool CatRowList::Paste(int32_t first, int32_t& insFirst, int32_t& insLast) {
    if (clip.empty()) return false;
    if (first < 1) first = 1;
    std::vector<CatRow> ins;
    const bool whole = clipKind == kind && clipName == name;
    for (const CatRow& c : clip) {
        if (whole) {
            ins.push_back(c);
        } else {
            // Rows of another category bring only their texts: their numbers and
            // reference lists name another table's rows.
            CatRow r;
            r.Text = c.Text;
            ins.push_back(r);
        }
    }
    InsertRows(first, ins);
    insFirst = first;
    insLast = first + int32_t(ins.size()) - 1;
    if (kind == kKindLink) clip.clear();  // a reference list is never pasted twice
    if (kind != kKindLink) countsStale = countsStale || !whole;
    changed = true;
    return true;
}

void CatRowList::Delete(int32_t first, int32_t lastSel) {
    Remove(first, lastSel);
    changed = true;
}

void CatRowList::InsertEmpty(int32_t first, int32_t n) {
    if (n <= 0) return;
    if (first < 1) first = 1;
    InsertRows(first, std::vector<CatRow>(size_t(n)));
    changed = true;
}

bool CatRowList::SortAlpha(int32_t first, int32_t lastSel, bool descending) {
    const int32_t count = lastSel - first + 1;
    if (count < 2) return false;
    const int dir = descending ? -1 : 1;
    std::vector<int32_t> out(size_t(count) + 1);
    for (int32_t i = 1; i <= count; ++i) out[size_t(i)] = first + i - 1;
    auto cmp = [&](int32_t a, int32_t b) {
        const int c = DbCollationCompare(rows[size_t(a)].Text, rows[size_t(b)].Text);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    };
    // The compare-exchange network: blocks of doubling size, gaps halving.
    int32_t d = 1;
    do {
        d *= 2;
        int32_t g = d;
        do {
            g /= 2;
            for (int32_t e = 1; e <= count; e += d) {
                const int32_t kEnd = e + d > count ? count - g : e + d - g - 1;
                for (int32_t k = e; k <= kEnd; ++k) {
                    if (cmp(out[size_t(k)], out[size_t(k + g)]) == dir) std::swap(out[size_t(k)], out[size_t(k + g)]);
                }
            }
        } while (g != 1);
    } while (d < count);
    std::vector<CatRow> sorted;
    sorted.reserve(size_t(count));
    for (int32_t i = 1; i <= count; ++i) sorted.push_back(rows[size_t(out[size_t(i)])]);
    std::copy(sorted.begin(), sorted.end(), rows.begin() + first);
    changed = true;
    return true;
}

void CatRowList::MoveDown(int32_t first, int32_t lastSel, int32_t k) {
    if (k <= 0) return;
    std::rotate(rows.begin() + first, rows.begin() + lastSel + 1, rows.begin() + lastSel + 1 + k);
    changed = true;
}

void CatRowList::MoveUp(int32_t first, int32_t lastSel, int32_t k) {
    if (k <= 0) return;
    std::rotate(rows.begin() + first - k, rows.begin() + first, rows.begin() + lastSel + 1);
    changed = true;
}

int32_t CatRowList::SumRefs(int32_t first, int32_t lastSel) {
    pool.clear();
    int32_t total = 0;
    for (int32_t i = first; i <= lastSel; ++i) {
        for (const RefPair& p : ParseRefList(rows[size_t(i)].Refs)) {
            if (p.Old > highest) break;
            pool[p.Old] += p.Count;
            total += p.Count;
        }
    }
    return total;
}

bool CatRowList::Merge(int32_t first, int32_t lastSel, const QString& label) {
    if (kind != kKindLink || lastSel - first + 1 < 2) return false;
    const int32_t total = SumRefs(first, lastSel);
    std::vector<RefPair> pairs;
    for (const auto& [old, n] : pool)
        if (n > 0) pairs.push_back({old, n});
    CatRow r;
    r.Text = label.trimmed().isEmpty() ? rows[size_t(first)].Text : label;
    r.Refs = RefListText(pairs);
    r.Count = total;
    Remove(first + 1, lastSel);
    rows[size_t(first)] = r;
    changed = true;
    return true;
}

bool CatRowList::Split(int32_t first, int32_t lastSel, int32_t n, const QString& label) {
    if (kind != kKindLink || label.isEmpty() || n < 2) return false;
    const int32_t c = SumRefs(first, lastSel);
    Remove(first, lastSel);
    std::vector<CatRow> ins;
    const float step = float(c) / float(n);
    float acc = 0;
    int32_t prev = 0;
    auto cursor = pool.begin();
    for (int32_t k = 1; k <= n; ++k) {
        acc = float(acc + step);
        const int32_t target = int32_t(std::floor(double(acc) + 0.5));
        int32_t need = target - prev;
        std::vector<RefPair> pairs;
        int32_t count = 0;
        while (need > 0) {
            while (cursor != pool.end() && cursor->second == 0) ++cursor;
            if (cursor == pool.end()) break;
            if (cursor->second < need) {
                pairs.push_back({cursor->first, cursor->second});
                count += cursor->second;
                need -= cursor->second;
                cursor->second = 0;
            } else {
                pairs.push_back({cursor->first, need});
                cursor->second -= need;
                count += need;
                need = 0;
            }
        }
        prev = target;
        CatRow r;
        r.Text = label;
        r.Refs = RefListText(pairs);
        r.Count = count;
        ins.push_back(r);
    }
    InsertRows(first, ins);
    changed = true;
    return true;
}

QString ClipboardText(int32_t count) {
    if (count <= 0) return QStringLiteral("Zwischenspeicher: leer");
    if (count == 1) return QStringLiteral("Zwischenspeicher: 1 Vokabel");
    return FormatMsg(QStringLiteral("Zwischenspeicher: ~1 Vokabeln"), {count});
}

QString PositionsText(int32_t k) {
    if (k == 1) return QStringLiteral("1 Position");
    return FormatMsg(QStringLiteral("~1 Positionen"), {k});
}
