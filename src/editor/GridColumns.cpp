#include "editor/GridColumns.h"

#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/settings/OptKeys.h"
#include "platform/Twips.h"
#include "platform/db/DbDatabase.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocSchema.h"

#include <cmath>

namespace {
constexpr int32_t kNumWidth = 53 * kTwipsPerPixel;
constexpr int32_t kPersWidth = 33 * kTwipsPerPixel;
constexpr int32_t kMargin = 44 * kTwipsPerPixel;

int32_t RoundEven(double v) { return int32_t(std::nearbyint(v)); }

// The numbers of a remembered entry: the total, then one width per column.
std::vector<int32_t> EntryNumbers(const QString& memory, const QString& signature) {
    std::vector<int32_t> nums;
    const QString head = "[" + signature + "]";
    const qsizetype at = memory.indexOf(head);
    if (at < 0) return nums;
    const qsizetype start = at + head.size();
    qsizetype end = memory.indexOf(QLatin1Char('['), start);
    if (end < 0) end = memory.size();
    for (const QString& part : memory.mid(start, end - start).split(QLatin1Char('/'))) {
        bool ok = false;
        const int32_t n = part.toInt(&ok);
        nums.push_back(ok ? n : 0);
    }
    return nums;
}
}  // namespace

QString GetColKinds(const QStringList& fields) {
    QString k;
    for (const QString& f : fields) {
        if (f == QLatin1String("Edited")) k += 'd';
        else if (f == QLatin1String("Filter") || f == QLatin1String("Sort")) k += 'n';
        else if (f == gUserDataValueCol || f == gUserDataAgeCol || f == gUserDataBookCol) k += 'f';
        else if (IsIdFieldName(f) || IsLinkFieldName(f)) k += 'n';
        else k += 't';
    }
    return k;
}

bool IsColLocked(const DbDatabase& db, const OptTable& fileOpts, const QString& caption) {
    try {
        if (caption == gKeyField) return true;
        if (caption == fileOpts.Str(Opt_LangName1) || caption == fileOpts.Str(Opt_LangName2)) return true;
        if (caption == gUserDataValueCol || caption == gUserDataAgeCol) return true;
        if (IsLinkFieldName(caption)) return false;
        const QString link = GetLinkFieldName(caption);
        if (db.FieldNames(kVocTable).contains(link)) return GetFieldType(db, link) == kKindLink;
        return false;
    } catch (...) {
        return false;  // only read: the column is shown unlocked; the engine still refuses a bad write
    }
}

GridColumnLayout LayoutGridColumns(const GridLayoutIn& in) {
    GridColumnLayout out;
    const int n = int(in.kinds.size());
    out.widths = in.widths;
    out.widths.resize(size_t(n), 0);
    out.visible.assign(size_t(n), true);
    int32_t fixedWidth = 0, fixedCount = 0, textCount = 0, dateCount = 0, total = 0;
    for (int i = 0; i < n; ++i) {
        const QChar k = in.kinds[i];
        if (k == 'n' && in.keyColAdded && i < in.fields.size() && in.fields[i] == gKeyField) {
            out.visible[size_t(i)] = false;
        } else if (k == 'n' || k == 'f') {
            out.widths[size_t(i)] = k == 'n' ? kNumWidth : kPersWidth;
            fixedWidth += out.widths[size_t(i)];
            ++fixedCount;
        } else if (k == 't') {
            ++textCount;
        } else {
            ++dateCount;
        }
        total += out.widths[size_t(i)];
    }
    QString sig;
    for (int i = 0; i < n; ++i)
        if (out.visible[size_t(i)]) sig += in.kinds[i];
    const std::vector<int32_t> nums = EntryNumbers(in.memory, sig);
    bool restored = false;
    if (!nums.empty()) {
        int32_t remFixed = 0;
        for (int j = 0; j < sig.size() && j + 1 < int(nums.size()); ++j)
            if (sig[j] != 't') remFixed += nums[size_t(j + 1)];
        const double div = double(nums[0] - remFixed);
        const double factor = div >= 1 ? (in.gridWidth - kMargin - remFixed) / div : 1.0;
        size_t next = 1;
        restored = true;
        for (int i = 0; i < n; ++i) {
            if (!out.visible[size_t(i)]) continue;
            const int32_t w = next < nums.size() ? nums[next++] : 0;
            if (w < 1) {
                restored = false;
                break;
            }
            out.widths[size_t(i)] = in.kinds[i] == 't' ? RoundEven(factor * w) : w;
        }
    }
    if (!restored) {
        const double units = textCount + dateCount / 2.0;
        const int32_t spare = units > 0 ? RoundEven((in.gridWidth - kMargin - total) / units) : 0;
        if (in.adapt) {
            int32_t textWidth = 1;
            if (units > 0) textWidth = RoundEven((in.gridWidth - kMargin - fixedWidth) / units);
            else if (fixedCount >= 1) textWidth = RoundEven(double(in.gridWidth - kMargin) / fixedCount);
            if (textWidth <= 800) {
                const int32_t each = n > 0 ? RoundEven(double(in.gridWidth - kMargin) / n) : 0;
                for (int i = 0; i < n; ++i)
                    if (out.visible[size_t(i)]) out.widths[size_t(i)] = each;
            } else {
                for (int i = 0; i < n; ++i) {
                    if (in.kinds[i] == 't') out.widths[size_t(i)] = textWidth;
                    else if (in.kinds[i] == 'd') out.widths[size_t(i)] = textWidth / 2;
                }
            }
        } else if (spare > 0) {
            for (int i = 0; i < n; ++i) {
                if (in.kinds[i] == 't') out.widths[size_t(i)] += spare;
                else if (in.kinds[i] == 'd') out.widths[size_t(i)] += spare / 2;
            }
        }
    }
    for (int i = 0; i < n; ++i)
        if (!out.visible[size_t(i)]) out.widths[size_t(i)] = 0;
    return out;
}

QString StoreColWidths(const QString& memory, const QString& signature, const std::vector<int32_t>& widths) {
    int64_t sum = 0;
    for (int32_t w : widths) sum += w;
    QString entry = "[" + signature + "]" + QString::number(sum) + "/";
    for (int32_t w : widths) entry += QString::number(w) + "/";
    QString rest = memory;
    const QString head = "[" + signature + "]";
    const qsizetype at = rest.indexOf(head);
    if (at >= 0) {
        qsizetype end = rest.indexOf(QLatin1Char('['), at + head.size());
        if (end < 0) end = rest.size();
        rest.remove(at, end - at);
    }
    QString text = entry + rest;
    while (text.size() > 1024) {
        const qsizetype last = text.lastIndexOf(QLatin1Char('['));
        if (last <= 0) break;
        text.truncate(last);
    }
    return text;
}

QString ItemToName(const OptTable& fileOpts, const QString& placeholder) {
    const QString t = ColRefsToNames(fileOpts, placeholder);
    const qsizetype open = t.indexOf(QLatin1Char('['));
    const qsizetype close = open < 0 ? -1 : t.indexOf(QLatin1Char(']'), open + 1);
    const QString name = close < 0 ? t : t.mid(open + 1, close - open - 1);
    return name == QLatin1String("Edited") ? gEditedColName : name;
}

QString NameToItem(const DbDatabase& db, const OptTable& fileOpts, const QString& name) {
    const QString field = name == gEditedColName ? QStringLiteral("Edited") : name;
    const QString table = VocFieldExists(field, db) ? kVocTable : field;
    return NamesToColRefs(fileOpts, "{" + table + ".[" + field + "]}");
}
