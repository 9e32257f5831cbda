#include "training/evaluate/EvalDir.h"

#include "core/text/NumberRules.h"
#include "core/text/TextHelpers.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorScheme.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbCollation.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "selection/ChapDirView.h"
#include "selection/ChapterDirectory.h"
#include "render/draw/ShownOrder.h"
#include "training/evaluate/EvalRowText.h"
#include "training/evaluate/EvalValues.h"
#include "training/services/Lesson.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {
int32_t Round(double v) { return int32_t(std::nearbyint(v)); }

// The sort key of a row as a number (every column but the texts).
int64_t NumKey(const EvalDirRow& r, int16_t column) {
    switch (column) {
        case kColErr: return r.ErrQuot;
        case kColTime: return r.Time;
        case kColLesson: return r.LessonValue;
        case kColOld: return r.OldValue;
        case kColNew: return r.NewValue;
        case kColTut: return int64_t(r.TutBefore) * 65536 + r.TutAfter;
        case kColBook: return r.Bookmark;
        default: return r.VocNr;
    }
}
}  // namespace

QString EvalEntryBeginning(const QString& field) {
    const qsizetype at = field.indexOf(QLatin1String("\r\n<ent>"));
    return at < 0 ? QStringLiteral("-----") : field.left(at);
}

void SizeEvalDir(EvalDirTable& t, int32_t n) {
    if (n > t.Capacity) {
        t.Rows.assign(size_t(n) + 1, EvalDirRow{});
        t.Order.assign(size_t(n) + 1, 0);
        t.Recorded.assign(size_t(n) + 1, 0);
        t.Capacity = n;
    }
    t.Count = std::max(0, n);
}

void FillEvalRows(EvalDirTable& t, const Lesson& lesson, OpenVocFile& file, DbDatabase* db,
                  const QString& lang1, const QString& lang2, bool tutorium,
                  const std::function<int32_t(int, const QString&)>& measure) {
    SizeEvalDir(t, lesson.ResultCount);
    // A new table stands in lesson order and is sorted by nothing: its first sort
    // starts as in a new window, so that a heading clicked once sorts its own way
    // and not against the direction a former lesson's table was left in.
    t.LastSortColumn = kColErr;
    t.Reverse = false;
    for (int32_t i = 1; i <= t.Count; ++i) {
        const ResultRec& res = lesson.Results[size_t(i)];
        EvalDirRow& r = t.Row(i);
        r = EvalDirRow{};
        r.VocNr = res.VocNr;
        r.ErrQuot = res.ErrQuot;
        r.Time = res.Time;
        r.OldValue = file.List.Value(res.VocNr);
        r.NewValue = r.OldValue;
        r.Finished = EvalFinished(lesson, i);
        r.Shown = r.Finished;
        r.Bookmark = file.List.Book(res.VocNr);
        if (tutorium) {
            r.TutBefore = int16_t(file.List.SysPos(res.VocNr) / 100000000);
            r.TutAfter = r.TutBefore;
        }
        t.Order[size_t(i)] = i;
    }
    // The texts: the two fields, checked against the table's columns and quoted,
    // read for the rows' entry numbers in a few bound queries rather than one seek
    // per row. A failure (a missing field, a damaged file) leaves the texts read so far.
    if (db && db->IsOpen()) {
        try {
            const QStringList fields = db->FieldNames(kVocTable);
            if (!fields.contains(lang1) || !fields.contains(lang2))
                RaiseError(errDbItemNotFound, fields.contains(lang1) ? lang2 : lang1);
            const QString head =
                QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %1 IN (")
                    .arg(DbQuoteName(gKeyField), DbQuoteName(lang1), DbQuoteName(lang2), DbQuoteName(kVocTable));
            std::unordered_map<int32_t, std::vector<int32_t>> rowsOf;
            for (int32_t i = 1; i <= t.Count; ++i) rowsOf[t.Row(i).VocNr].push_back(i);
            std::vector<int32_t> numbers;
            numbers.reserve(rowsOf.size());
            for (const auto& [nr, rows] : rowsOf) numbers.push_back(nr);
            std::sort(numbers.begin(), numbers.end());
            constexpr size_t kChunk = 500;
            for (size_t from = 0; from < numbers.size(); from += kChunk) {
                const size_t to = std::min(numbers.size(), from + kChunk);
                QString sql = head;
                std::vector<DbValue> params;
                for (size_t j = from; j < to; ++j) {
                    sql += j == from ? QStringLiteral("?") : QStringLiteral(",?");
                    params.emplace_back(numbers[j]);
                }
                sql += QLatin1Char(')');
                db->ReadRows(sql, params, [&](const std::vector<DbValue>& row) {
                    if (!row[0].isInteger()) return;
                    const auto it = rowsOf.find(int32_t(row[0].asInteger()));
                    if (it == rowsOf.end()) return;
                    const QString f1 = NullToStr(row[1]), f2 = NullToStr(row[2]);
                    const QString a = EvalEntryBeginning(f1), b = EvalEntryBeginning(f2);
                    for (int32_t i : it->second) {
                        t.Row(i).Text[1] = a;
                        t.Row(i).Text[2] = b;
                        t.Row(i).Field[1] = f1;
                        t.Row(i).Field[2] = f2;
                    }
                });
            }
        } catch (const RunTimeError&) {
        }
    }
    for (int32_t i = 1; i <= t.Count; ++i) {
        EvalDirRow& r = t.Row(i);
        for (int k = 1; k <= 2; ++k) {
            r.Width[size_t(k)] = measure ? measure(k, r.Text[size_t(k)]) : 0;
            r.Kept[size_t(k)] = -1;
        }
    }
}

bool LayOutEvalRow(const StyleTable& styles, EvalDirRow& r) {
    if (r.LaidOut) return false;
    for (size_t k = 1; k <= 2; ++k) r.Display[k] = EvalEntryShownText(styles, r.Field[k]);
    r.LaidOut = true;
    return true;
}

void CalcRowOffsets(EvalDirTable& t) {
    int32_t y = 0;
    for (int32_t p = 1; p <= t.Count; ++p) {
        EvalDirRow& r = t.Row(t.Order[size_t(p)]);
        r.Offset = y;
        if (r.Shown) y += t.RowHeight;
    }
    t.TableHeight = y;
}

EvalScrollPlan CalcTableScroll(const EvalDirTable& t, double scaleHeight, int32_t value) {
    EvalScrollPlan plan;
    plan.Value = value;
    const int32_t limit = Round(t.TableHeight - scaleHeight + t.RowHeight);
    int32_t k = 0;
    for (int32_t i = 1; i <= t.Count; ++i)
        if (t.Row(i).Shown && t.Row(i).Offset < limit) ++k;
    if (value == 1 && k <= 1) return plan;
    k = std::max(k, 1);
    plan.Visible = true;
    plan.Changed = true;
    plan.Value = std::min(value, k);
    plan.Max = k;
    return plan;
}

void SortEvalDir(const StyleTable& styles, EvalDirTable& t, int16_t column, int16_t cmpMode1, int16_t cmpMode2) {
    if (t.Count < 1) return;
    bool reverse = false;
    if (column == t.LastSortColumn) {
        reverse = !t.Reverse;
    } else {
        for (int32_t p = 1; p <= t.Count; ++p) t.Recorded[size_t(t.Order[size_t(p)])] = p;
    }
    const Qt::CaseSensitivity cs =
        (column == kColText1 ? cmpMode1 : cmpMode2) == kCompareExact ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool text = column == kColText1 || column == kColText2;
    const size_t side = column == kColText1 ? 1 : 2;
    for (int32_t p = 1; p <= t.Count; ++p) t.Order[size_t(p)] = p;
    // A column with text in a glyph font goes by what its rows show.
    QStringList shown;
    if (text) {
        std::vector<EntryLine> lines;
        for (int32_t r = 1; r <= t.Count; ++r) lines.push_back(EvalEntryShownText(styles, t.Row(r).Field[side]));
        shown = ShownSortTexts(lines);
    }

    auto exchange = [&](int32_t r1, int32_t r2) {
        bool swap = t.Recorded[size_t(r2)] < t.Recorded[size_t(r1)];
        int c = 0;
        if (text && !shown.isEmpty()) c = DbCollationCompare(shown[r1 - 1], shown[r2 - 1]);
        else if (text) c = QString::compare(t.Row(r1).Text[side], t.Row(r2).Text[side], cs);
        else {
            const int64_t a = NumKey(t.Row(r1), column), b = NumKey(t.Row(r2), column);
            c = a < b ? -1 : a > b ? 1 : 0;
        }
        if (c < 0) swap = false;
        else if (c > 0) swap = true;
        return reverse ? !swap : swap;
    };
    const int32_t count = t.Count;
    int32_t b = 1;
    do {
        b *= 2;
        int32_t g = b;
        do {
            g /= 2;
            for (int32_t e = 1; e <= count; e += b) {
                const int32_t last = e + b > count ? count - g : e + b - g - 1;
                for (int32_t m = e; m <= last; ++m) {
                    int32_t& p1 = t.Order[size_t(m)];
                    int32_t& p2 = t.Order[size_t(m + g)];
                    if (exchange(p1, p2)) std::swap(p1, p2);
                }
            }
        } while (g != 1);
    } while (b < count);
    t.LastSortColumn = column;
    t.Reverse = reverse;
}

EvalDirLayout CalcEvalDirLayout(double sw, int n, bool statsLeft) {
    EvalDirLayout l;
    if (statsLeft) {
        l.StatLeft = 66;
        l.TextLeft = 66 + kEvalStatWidth * n + 5;
        l.TextWidth = Round(sw) - l.TextLeft;
    } else {
        l.StatLeft = Round(sw - kEvalStatWidth * n);
        l.TextLeft = 66;
        l.TextWidth = l.StatLeft - 71;
    }
    l.ColWidth = Round((l.TextWidth - 15) / 2.0);
    return l;
}

int16_t EvalFitLen(const QString& text, int32_t textWidth, int32_t colWidth, int32_t ellipsisWidth,
                   const std::function<int32_t(int)>& widthOfLast) {
    const int32_t length = int32_t(text.size());
    // A text that measures nothing cannot be shortened by measuring: it is kept whole.
    if (textWidth <= 0) return int16_t(std::min<int32_t>(length, 32767));
    const int32_t excess = ellipsisWidth + textWidth - colWidth;
    if (textWidth < excess) return 0;
    int32_t lo = 0, loW = 0, hi = length, hiW = textWidth;
    while (hi - lo > 1) {
        int32_t m = hiW == loW ? lo + 1 : Round(double(hi - lo) * (excess - loW) / double(hiW - loW) + lo);
        m = std::clamp(m, lo + 1, hi - 1);
        const int32_t w = widthOfLast(m);
        if (w < excess) {
            lo = m;
            loW = w;
        } else {
            hi = m;
            hiW = w;
            if (w == excess) break;
        }
    }
    return int16_t(std::clamp<int32_t>(length - hi, 0, 32767));
}

QString EvalTimeText(int32_t hundredths) {
    // One decimal, halves away from zero as the display format rounds.
    const int64_t tenths = int64_t(std::floor(std::abs(double(hundredths)) / 10.0 + 0.5));
    const QString sign = hundredths < 0 && tenths > 0 ? QStringLiteral("-") : QString();
    return sign + LocaleThousands(tenths / 10) + QLatin1Char(',') + QString::number(tenths % 10);
}

EvalCell EvalCellOf(const EvalDirRow& r, int column, int32_t tutLast, const ChapterDirectory& chapters) {
    auto rated = [&chapters](int32_t v) {
        return EvalCell{QString::number(v) + QLatin1Char('%'), GradeColorSlot(ChapGradeOfPercent(chapters, v))};
    };
    switch (column) {
        case kColErr: return {QString::number(r.ErrQuot) + QLatin1Char('%'), 0};
        case kColTime: return {EvalTimeText(r.Time), 0};
        case kColLesson: return rated(r.LessonValue);
        case kColNew: return rated(r.NewValue);
        case kColOld:
            if (r.OldValue == 0) return {QStringLiteral("--"), 0};
            return rated(r.OldValue);
        default: {
            if (r.TutAfter == -1) return {QStringLiteral("--"), 0};
            auto box = [&](int32_t b) {
                if (b == 0) return QStringLiteral("V");
                if (b > tutLast) return QStringLiteral("G");
                return QString::number(b);
            };
            const int32_t before = r.TutBefore == 0 ? 1 : r.TutBefore, after = r.TutAfter;
            int grade = 3;
            if (after < before) grade = 5;
            else if (after > before) grade = after > tutLast ? 1 : 2;
            return {box(r.TutBefore) + QStringLiteral(" -> ") + box(r.TutAfter), GradeColorSlot(grade)};
        }
    }
}

int32_t EvalRowAt(const EvalDirTable& t, double y) {
    for (int32_t r : t.Drawn) {
        const int32_t d = Round(y - t.Row(r).Y);
        if (d > -2 && d < t.RowHeight) return r;
    }
    return 0;
}
