#include "lesson/UnitList.h"

#include "core/settings/OptStore.h"
#include "core/settings/TrainTypes.h"
#include "core/text/MarkupUtils.h"
#include "core/text/Random.h"
#include "core/text/ValueHelpers.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbRowView.h"
#include "platform/db/DbValue.h"
#include "training/services/Lesson.h"
#include "vocdb/EntryParser.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocListSelected.h"
#include "vocdb/VocListStore.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace {

// The next line tag ("<lin", any kind) at or after from, or -1: a plain walk over
// the characters, which is much quicker on markup than a search for the whole word
// or a library search for each "<".
qsizetype NextLineTag(QStringView text, qsizetype from) {
    const char16_t* d = text.utf16();
    const qsizetype last = text.size() - 3;  // a tag needs four characters
    for (qsizetype p = std::max<qsizetype>(from, 0); p < last; ++p)
        if (d[p] == u'<' && d[p + 1] == u'l' && d[p + 2] == u'i' && d[p + 3] == u'n') return p;
    return -1;
}

// Every "f" becomes "2" when the string holds a "3" (and the condition holds),
// else "3"; returns the value the "f"s took.
QChar ResolveF(QString& s, bool condition = true) {
    const QChar r = s.contains(QLatin1Char('3')) && condition ? QLatin1Char('2') : QLatin1Char('3');
    s.replace(QLatin1Char('f'), r);
    return r;
}

// The "other part" rule: part j shows the other part only when asked to.
QString OtherPartMask(const std::vector<TextLine>& lines, bool showOther, bool showOtherF) {
    QString s;
    for (const TextLine& l : lines) {
        if (!showOther) s += QLatin1Char('0');
        else if (showOtherF) s += QLatin1Char('2');
        else s += l.form ? QLatin1Char('0') : QLatin1Char('2');
    }
    return s;
}

// The limit: of the asked lines ("3") only the first `limit` stay asked (in a
// random choice unless `first`); the surplus positions get `rest`. Returns them.
std::vector<int32_t> ApplyLimit(QString& s, std::vector<int32_t>& pos, bool first, int32_t limit, QChar rest) {
    int32_t n = 0;
    for (qsizetype k = 0; k < s.size(); ++k)
        if (s.at(k) == QLatin1Char('3')) {
            if (size_t(n) >= pos.size()) pos.resize(size_t(n) + 1);
            pos[size_t(n++)] = int32_t(k);
        }
    if (n >= 2 && !first) {
        for (int32_t k = 0; k < n; ++k) {
            const int32_t r = std::clamp(int32_t(float(n) * Rnd() + 1), 1, n) - 1;
            std::swap(pos[size_t(k)], pos[size_t(r)]);
        }
    }
    std::vector<int32_t> surplus;
    for (int32_t k = std::max(limit, 0); k < n; ++k) {
        s[pos[size_t(k)]] = rest;
        surplus.push_back(pos[size_t(k)]);
    }
    return surplus;
}

// The masks of many rows are the same few texts: each row keeps a shared copy, so
// that a long list does not hold a text of its own for every mask.
const QString& SharedMask(const QString& mask) {
    thread_local QSet<QString> masks;
    if (mask.isEmpty()) return mask;  // kept as it is, null or not
    auto it = masks.constFind(mask);
    if (it != masks.constEnd()) return *it;
    if (masks.size() >= 4096) masks.clear();
    return *masks.insert(mask);
}

QString Mirror(const QString& s) {
    QString out = s;
    for (QChar& ch : out)
        if (ch != QLatin1Char('0')) ch = QLatin1Char('2');
    return out;
}

}  // namespace

QString CutToEntry(const QString& text) {
    const qsizetype e = text.indexOf(QLatin1String("<ent>"));
    return e < 0 ? QString() : text.mid(e);
}

int32_t LineTextLen(qsizetype p, const QString& text) {
    const qsizetype end = text.indexOf(QLatin1String("</lin>"), p);
    if (end < 0) return 0;
    QString s = text.mid(p, end - p);
    s.replace(QLatin1String("<par>"), QLatin1String(" "));
    s = RemoveAddTags(s);
    s = RemoveMedParts(s);
    s = RemoveEnclosed(s, QStringLiteral("<"), QStringLiteral(">"));
    return int32_t(s.size());
}

int32_t CountReadChars(const QString& text, const QString& vocStat, const QString& sentStat) {
    int32_t sum = 0;
    auto walk = [&](qsizetype from, const QString& stat) {
        if (from < 0) return;
        qsizetype p = from;
        qsizetype k = 0;
        while (k < stat.size()) {
            p = NextLineTag(text, p);
            if (p < 0) return;
            const qsizetype close = text.indexOf(QLatin1Char('>'), p);
            if (close < 0) return;
            const QStringView tag = QStringView(text).mid(p, close - p + 1);
            const bool learnable = tag == QLatin1String("<lin>") || tag == QLatin1String("<lin.f>");
            if (learnable) {
                if (stat.at(k) == QLatin1Char('3')) sum += LineTextLen(p, text);
                ++k;
            }
            p += 1;
        }
    };
    walk(text.indexOf(QLatin1String("<ent>")), vocStat);
    const qsizetype phr = text.indexOf(QLatin1String("<phr>"));
    walk(phr < 0 ? text.size() : phr, sentStat);
    return sum;
}

void AddUnitEntry(Lesson& lesson, const UnitForm& f, UnitListBuild& b, QString vocQ, QString vocA, QString sentQ, QString sentA,
                  const QString& textQ, const QString& textA, int32_t i, int16_t d, int j) {
    if (!b.TwoSided) {
        vocA = Mirror(vocQ);
        sentA = Mirror(sentQ);
    }
    b.ItemCount += 1;
    if (b.ItemCount > UnitListCapacity(lesson)) GrowUnitList(lesson, b.ItemCount + 100);
    UnitEntry& e = lesson.UnitList[size_t(b.ItemCount)];
    e = gEmptyEntry;
    e.VocNr = lesson.Results[size_t(i)].VocNr;
    e.SelRow = i;
    e.Direction = d;
    e.IsForms = f.UnitContent;
    e.PartKind = int16_t(j + 1);
    e.QuWordMask = SharedMask(vocQ);
    e.AnWordMask = SharedMask(vocA);
    e.QuSentMask = SharedMask(sentQ);
    e.AnSentMask = SharedMask(sentA);
    b.AskedWords += int32_t(vocQ.count(QLatin1Char('3')));
    b.AskedSents += int32_t(sentQ.count(QLatin1Char('3')));
    if (b.TrainType == kTrainingSuper) {
        e.QuReadLen = CountReadChars(textQ, vocQ, sentQ);
        e.AnReadLen = CountReadChars(textA, vocA, sentA);
    }
}

void GatherEntryTexts(Lesson& lesson, const UnitForm& f, UnitListBuild& b, int32_t i, int16_t d, int j, const QString& lang1Text,
                      const QString& lang2Text) {
    // The start asks the words and the sentences of an entry, in one or both
    // directions, one after the other from the same two texts: each text is read
    // once, and the lines found are used again for every part and direction.
    struct Side {
        QString text;
        TextLines lines;
        QString fromEntry;        // the text from its <ent> on, made when needed
        bool fromEntryMade = false;
    };
    thread_local std::array<Side, 2> sides;
    const auto read = [](Side& s, const QString& text) {
        // A text that shares the read one's characters is that text: nothing to compare.
        const bool same =
            text.size() == s.text.size() && (text.constData() == s.text.constData() || text == s.text);
        if (same) return;
        s.text = text;
        s.fromEntryMade = false;
        ContentFlags unused;
        ReadTextLines(QStringView(s.text), s.lines, unused);
    };
    read(sides[0], lang1Text);
    read(sides[1], lang2Text);
    Side& q = sides[d == 0 ? 0 : 1];
    Side& a = sides[d == 0 ? 1 : 0];
    // The texts themselves, which only the reading time of type Super counts in.
    if (b.TrainType == kTrainingSuper) {
        for (Side* s : {&q, &a})
            if (!s->fromEntryMade) {
                s->fromEntry = CutToEntry(s->text);
                s->fromEntryMade = true;
            }
        GatherEntryItems(lesson, f, b, i, d, j, q.lines, a.lines, &q.fromEntry, &a.fromEntry);
    } else {
        GatherEntryItems(lesson, f, b, i, d, j, q.lines, a.lines, nullptr, nullptr);
    }
}

void GatherEntryItems(Lesson& lesson, const UnitForm& f, UnitListBuild& b, int32_t i, int16_t d, int j,
                      const TextLines& q, const TextLines& a, const QString* textQ, const QString* textA) {
    if (!q.hasEntry && !a.hasEntry) return;
    static const QString kNoText;
    const auto add = [&](const QString& wordsQ, const QString& wordsA, const QString& sentsQ, const QString& sentsA) {
        const bool texts = b.TrainType == kTrainingSuper && textQ && textA;
        AddUnitEntry(lesson, f, b, wordsQ, wordsA, sentsQ, sentsA, texts ? *textQ : kNoText, texts ? *textA : kNoText, i,
                     d, j);
    };
    const std::vector<TextLine>& vocLinesQ = q.voc;
    const std::vector<TextLine>& vocLinesA = a.voc;
    const std::vector<TextLine>& sentLinesQ = q.sent;
    const std::vector<TextLine>& sentLinesA = a.sent;
    const int content = f.UnitContent;
    const QChar formFlag = f.chkShowForms[0] ? QLatin1Char('f') : QLatin1Char('0');
    const QChar sentFormFlag = f.chkShowForms[1] ? QLatin1Char('f') : QLatin1Char('0');

    // Words part, asked side.
    QString vocQ;
    if (j == 1) {
        vocQ = OtherPartMask(vocLinesQ, f.chkShowOther[1], f.chkShowOtherF[1]);
    } else {
        for (const TextLine& l : vocLinesQ) {
            if (content == 1) {
                if (l.form || l.gap) vocQ += QLatin1Char('3');
                else vocQ += f.chkShowForms[0] ? QLatin1Char('2') : QLatin1Char('0');
            } else {
                vocQ += l.form ? formFlag : QLatin1Char('3');
            }
        }
    }
    const QChar rQ = ResolveF(vocQ);

    QString vocA;
    if (b.TwoSided) {
        if (j == 1) {
            vocA = OtherPartMask(vocLinesA, f.chkShowOther[1], f.chkShowOtherF[1]);
        } else {
            for (const TextLine& l : vocLinesA) vocA += l.form ? formFlag : QLatin1Char('3');
        }
        ResolveF(vocA, rQ == QLatin1Char('2'));
    } else {
        vocA = vocQ;
    }

    // Sentence part, asked side.
    QString sentQ;
    if (j == 1) {
        for (const TextLine& l : sentLinesQ) {
            if (content == 1) {
                if (l.form) sentQ += QLatin1Char('3');
                else if (l.gap) sentQ += QLatin1Char('3');
                else sentQ += f.chkShowForms[1] ? QLatin1Char('2') : QLatin1Char('0');
            } else {
                sentQ += l.form ? sentFormFlag : QLatin1Char('3');
            }
        }
    } else {
        sentQ = OtherPartMask(sentLinesQ, f.chkShowOther[0], f.chkShowOtherF[0]);
    }
    const QChar rS = ResolveF(sentQ);

    QString sentA;
    if (b.TwoSided) {
        if (j == 1) {
            for (const TextLine& l : sentLinesA) sentA += l.form ? sentFormFlag : QLatin1Char('3');
        } else {
            sentA = OtherPartMask(sentLinesA, f.chkShowOther[0], f.chkShowOtherF[0]);
        }
        ResolveF(sentA, rS == QLatin1Char('2'));
    } else {
        sentA = sentQ;
    }

    const QChar restWords = f.chkShowRest[0] ? QLatin1Char('2') : QLatin1Char('1');
    if (!b.TwoSided && j == 0 && f.chkLimitUse[0])
        ApplyLimit(vocQ, b.Positions, f.chkLimitFirst[0], b.WordLimit, restWords);

    const QChar R = f.chkShowRest[1] ? QLatin1Char('2') : QLatin1Char('0');
    if (j == 1 && b.TwoSided) {
        const qsizetype len = std::max(sentQ.size(), sentA.size());
        for (qsizetype k = 0; k < len; ++k) {
            const bool inQ = k < sentQ.size(), inA = k < sentA.size();
            if (!inQ && sentA.at(k) == QLatin1Char('3')) sentA[k] = R;
            else if (!inA && sentQ.at(k) == QLatin1Char('3')) sentQ[k] = R;
            else if (inQ && inA) {
                if (sentQ.at(k) == QLatin1Char('3') && sentA.at(k) == QLatin1Char('0')) sentA[k] = QLatin1Char('2');
                else if (sentQ.at(k) == QLatin1Char('0') && sentA.at(k) == QLatin1Char('3'))
                    sentQ[k] = QLatin1Char('2');
            }
        }
    }
    if (j == 1 && f.chkLimitUse[1]) {
        for (int32_t p : ApplyLimit(sentQ, b.Positions, f.chkLimitFirst[1], b.SentLimit, R))
            if (b.TwoSided && p < sentA.size()) sentA[p] = R;
    }

    if (j == 1) {
        if (!sentQ.contains(QLatin1Char('3'))) return;
        if (f.chkAskSeply[1]) {
            for (qsizetype p = 0; p < sentQ.size(); ++p) {
                if (sentQ.at(p) != QLatin1Char('3')) continue;
                QString q = sentQ, a = sentA;
                for (qsizetype k = 0; k < q.size(); ++k)
                    if (k != p && q.at(k) == QLatin1Char('3')) q[k] = R;
                if (b.TwoSided)
                    for (qsizetype k = 0; k < a.size(); ++k)
                        if (k != p && a.at(k) == QLatin1Char('3')) a[k] = R;
                add(vocQ, vocA, q, a);
            }
        } else {
            add(vocQ, vocA, sentQ, sentA);
        }
        return;
    }
    if (!vocQ.contains(QLatin1Char('3'))) return;
    if (f.chkAskSeply[0] && !b.TwoSided) {
        for (qsizetype p = 0; p < vocQ.size(); ++p) {
            if (vocQ.at(p) != QLatin1Char('3')) continue;
            QString q = vocQ;
            for (qsizetype k = 0; k < q.size(); ++k)
                if (k != p && q.at(k) == QLatin1Char('3')) q[k] = restWords;
            add(q, vocA, sentQ, sentA);
        }
    } else {
        add(vocQ, vocA, sentQ, sentA);
    }
}

namespace {
// The query of the key and the two language texts of table Voc with a condition
// on the key (%1 in `where`), in key order.
QString EntryTextsWhere(const OpenVocFile& file, const QString& where) {
    const QString table = QStringLiteral("Voc");
    auto column = [&](const QString& field) {
        return !field.isEmpty() && file.Db.HasField(table, field) ? DbQuoteName(field) : QStringLiteral("NULL");
    };
    const QString id = DbQuoteName(GetIdFieldName(table));
    return QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 ORDER BY %1")
        .arg(id, column(file.Opts().Str(Opt_LangName1)), column(file.Opts().Str(Opt_LangName2)), DbQuoteName(table),
             where.arg(id));
}

// Rows read by their keys while the selection is at most this share of the file
// (one in kKeyedShare); above it a pass over the file in blocks reads less.
constexpr int32_t kKeyedShare = 4;
// Keys per query, and rows per block of a pass.
constexpr int kKeysPerQuery = 500;
constexpr int kRowsPerBlock = 512;
}  // namespace

QString EntryTextsQuery(const OpenVocFile& file, int limit) {
    QString sql = EntryTextsWhere(file, QStringLiteral("%1 > ?"));
    if (limit > 0) sql += QStringLiteral(" LIMIT %1").arg(limit);
    return sql;
}

std::vector<int32_t> SelectedVocNumbers(OpenVocFile& file) {
    std::vector<int32_t> selected;
    const int32_t last = file.MaxVocNr;
    if (last < 1) return selected;
    // As reading each number would, the list first grows to cover them all.
    if (last > file.List.Size()) file.List.Grow(last);
    ForEachSelectedRun(file.List, last, [&](int32_t first, int32_t end) {
        for (int32_t n = first; n <= end; ++n) selected.push_back(n);
    });
    return selected;
}

void ScanSelectedEntries(OpenVocFile& file, const std::vector<int32_t>& selected,
                         const std::function<bool(const DbRowView& row)>& visit) {
    if (selected.empty()) return;
    bool going = true;
    // Every visited row is selected and stands in key order across the queries.
    const auto step = [&](const DbRowView& row, int64_t& last) {
        const DbValue key = row.Value(0);
        if (!key.isInteger()) return;
        last = key.asInteger();
        if (!going || last < 1 || last > file.MaxVocNr || file.List.Sel(int32_t(last)) == 0) return;
        going = visit(row);
    };
    // The rows before the first selected number are not needed.
    int64_t last = int64_t(selected.front()) - 1;
    if (int64_t(selected.size()) * kKeyedShare <= file.MaxVocNr) {
        for (size_t from = 0; from < selected.size() && going; from += kKeysPerQuery) {
            const size_t to = std::min(selected.size(), from + kKeysPerQuery);
            QString marks;
            std::vector<DbValue> keys;
            keys.reserve(to - from);
            for (size_t k = from; k < to; ++k) {
                marks += k == from ? QStringLiteral("?") : QStringLiteral(",?");
                keys.emplace_back(int64_t(selected[k]));
            }
            file.Db.ScanRows(EntryTextsWhere(file, QStringLiteral("%1 IN (") + marks + QLatin1Char(')')), keys,
                             [&](const DbRowView& row) { step(row, last); });
        }
        return;
    }
    const QString block = EntryTextsQuery(file, kRowsPerBlock);
    for (bool more = true; more && going && last < selected.back();) {
        const int64_t before = last;
        file.Db.ScanRows(block, {DbValue(last)}, [&](const DbRowView& row) { step(row, last); });
        more = last > before;
    }
}
