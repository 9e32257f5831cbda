#include "editor/Duplicates.h"

#include "core/text/MarkupUtils.h"
#include "core/text/NumberRules.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "render/AnswerCanon.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocSchema.h"

#include <algorithm>

namespace {
// Every "<med>...</med>" (or add) part from the opener up to the closer, appended.
void CollectParts(const QString& text, const QString& open, const QString& close, QString& out) {
    qsizetype pos = 0;
    for (;;) {
        const qsizetype a = text.indexOf(open, pos);
        if (a < 0) return;
        const qsizetype b = text.indexOf(close, a + open.size());
        if (b < 0) return;
        out += text.mid(a, b - a);
        pos = b + close.size();
    }
}

QString StdNumber(double v) { return (v >= 0 ? QStringLiteral(" ") : QString()) + DblToText(v); }
}  // namespace

QString TwinLangValue(const StyleTable& styles, const QString& text, const TwinOptions& o) {
    QString t = text;
    const qsizetype ent = t.indexOf(QLatin1String("<ent>"));
    if (ent >= 0) {
        t = t.mid(ent + 5);
        const qsizetype end = t.indexOf(QLatin1String("</ent>"));
        if (end >= 0) t = t.left(end);
    }
    if (o.wrd || o.phr) {
        if (!o.wrd) t = RemoveEnclosed(t, QStringLiteral("\r\n <wrd>"), QStringLiteral("\r\n </wrd>"));
        if (!o.phr) t = RemoveEnclosed(t, QStringLiteral("\r\n <phr>"), QStringLiteral("\r\n </phr>"));
        if (!o.sep) t = RemoveEnclosed(t, QStringLiteral("<sep>"), QStringLiteral("</sep>"));
        if (!o.med) t = RemoveEnclosed(t, QStringLiteral("<med>"), QStringLiteral("</med>"));
        if (!o.add) t = RemoveEnclosed(t, QStringLiteral("<add>"), QStringLiteral("</add>"));
        // Capitals fold by the font of each stretch, so the style tags go only after.
        if (!o.caseSensitive) t = CaseFoldedMarkup(styles, t);
        if (!o.sty) t = RemoveEnclosed(t, QStringLiteral("<sty "), QStringLiteral(">"));
        return t;
    }
    QString c;
    if (o.med) {
        // Media links name files: their capitals fold as Western text.
        QString media;
        CollectParts(t, QStringLiteral("<med>"), QStringLiteral("</med>"), media);
        c += o.caseSensitive ? media : media.toLower();
    }
    // Extra information folds by the font of each stretch, with the styles in
    // force before it: דָּבָר and דָבָר stay two words.
    if (o.add)
        CollectParts(o.caseSensitive ? t : CaseFoldedMarkup(styles, t), QStringLiteral("<add>"),
                     QStringLiteral("</add>"), c);
    return c;
}

int CompareTwinKeys(const std::optional<QString>& a, const std::optional<QString>& b) {
    const qsizetype la = a ? a->size() : -1;
    const qsizetype lb = b ? b->size() : -1;
    if (la <= 0) return lb <= 0 ? 0 : -1;
    if (lb <= 0) return 1;
    const int c = QStringView(*a).compare(QStringView(*b), Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int64_t TwinNetworkCount(int32_t n) {
    int64_t total = 0;
    for (int64_t m = 2;; m *= 2) {
        for (int64_t h = m / 2; h >= 1; h /= 2) {
            const int64_t g = (n - 1) / m;
            total += (m - h) * g + std::max<int64_t>(0, n - h - m * g);
        }
        if (m >= n) break;
    }
    return total;
}

TwinRun FindTwins(DbDatabase& db, const StyleTable& styles, const std::vector<TwinField>& fields, const TwinOptions& o,
                  const std::function<bool(int, int)>& progress) {
    TwinRun run;
    auto stop = [&](int stage, int pct) {
        run.stopped = progress && !progress(stage, pct);
        return run.stopped;
    };
    // The keys by entry number (no value: no row).
    std::vector<std::optional<QString>> keys;
    int32_t maxNr = 0;
    QStringList cols;
    for (const TwinField& f : fields) cols << DbQuoteName(kVocTable, f.column);
    const QString sql = "SELECT " + DbQuoteName(kVocTable, gKeyField) + (cols.isEmpty() ? "" : ", " + cols.join(", ")) +
                        " FROM " + DbQuoteName(kVocTable) + " ORDER BY " + DbQuoteName(kVocTable, gKeyField);
    int countdown = 0;
    db.ReadRows(sql, {}, [&](const std::vector<DbValue>& row) {
        if (run.stopped || !row[0].isNumber()) return;
        const int32_t nr = int32_t(row[0].asDouble());
        if (nr < 1) return;
        QString key;
        bool any = false;
        for (size_t i = 0; i < fields.size(); ++i) {
            const DbValue& v = row[i + 1];
            QString part;
            switch (fields[i].kind) {
                case 1: part = TwinLangValue(styles, v.isText() ? v.asText() : QString(), o); break;
                case 11: part = StdNumber(v.isNumber() ? double(int64_t(v.asDouble())) : 0.0); break;
                case 12: part = StdNumber(v.isNumber() ? double(float(v.asDouble())) : 0.0); break;
                default:
                    part = v.isText() ? v.asText() : QString();
                    if (!o.caseSensitive) part = part.toLower();
                    break;
            }
            any = any || !part.isEmpty();
            key += part + QChar(0);
        }
        if (size_t(nr) >= keys.size()) keys.resize(size_t(nr) + 1);
        keys[size_t(nr)] = any ? key : QString();
        maxNr = std::max(maxNr, nr);
        if (--countdown < 0) {
            countdown = 100;
            stop(0, 0);
        }
    });
    if (run.stopped) return run;
    const int32_t n = maxNr;
    if (n < 2) return run;
    keys.resize(size_t(n) + 1);
    std::vector<int32_t> idx(size_t(n) + 1);
    for (int32_t i = 1; i <= n; ++i) idx[size_t(i)] = i;
    // The rank of each key (equal keys share one): the network then compares
    // numbers and decides every comparison exactly as on the keys.
    std::vector<int32_t> rank(size_t(n) + 1, 0);
    {
        std::vector<int32_t> order(idx.begin() + 1, idx.end());
        auto less = [&](int32_t a, int32_t b) { return CompareTwinKeys(keys[size_t(a)], keys[size_t(b)]) < 0; };
        std::sort(order.begin(), order.end(), less);
        int32_t r = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            if (i > 0 && less(order[i - 1], order[i])) ++r;
            rank[size_t(order[i])] = r;
        }
    }
    const int64_t total = std::max<int64_t>(1, TwinNetworkCount(n));
    const bool sorted = TwinSortNetwork(
        idx,
        [&](int32_t a, int32_t b) {
            const int32_t ra = rank[size_t(a)], rb = rank[size_t(b)];
            return ra < rb ? -1 : (ra > rb ? 1 : 0);
        },
        [&](int64_t done) { return !stop(1, int(done * 100 / total)); });
    if (!sorted) return run;
    // Grouping over the entries that exist: numbers without a row never stand
    // between two entries of one group.
    std::vector<int32_t> place;  // sorted position of each existing entry, in order
    for (int32_t o2 = 1; o2 <= n; ++o2)
        if (keys[size_t(idx[size_t(o2)])].has_value()) place.push_back(o2);
    bool prevEqual = false;
    for (size_t i = 0; i < place.size(); ++i) {
        bool equal = false;
        if (i + 1 < place.size())
            equal = rank[size_t(idx[size_t(place[i])])] == rank[size_t(idx[size_t(place[i + 1])])];
        if (equal || prevEqual) run.marks.push_back({idx[size_t(place[i])], place[i]});
        prevEqual = equal;
        if (--countdown < 0) {
            countdown = 100;
            if (stop(2, int(int64_t(i) * 100 / int64_t(place.size())))) {
                run.marks.clear();
                return run;
            }
        }
    }
    return run;
}

void MarkTwins(DbDatabase& db, const TwinRun& run) {
    db.BeginTrans();
    try {
        db.Execute("UPDATE " + DbQuoteName(kVocTable) + " SET " + DbQuoteName(QStringLiteral("Filter")) + " = 0");
        const QString sql = "UPDATE " + DbQuoteName(kVocTable) + " SET " + DbQuoteName(QStringLiteral("Filter")) +
                            " = 1, " + DbQuoteName(QStringLiteral("Sort")) + " = ? WHERE " + DbQuoteName(gKeyField) +
                            " = ?";
        for (const auto& [nr, pos] : run.marks) db.Execute(sql, {DbValue(int64_t(pos)), DbValue(int64_t(nr))});
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}
