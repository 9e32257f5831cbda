#include "dict/IndexBuild.h"

#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "core/text/MarkupUtils.h"
#include "core/text/TextHelpers.h"
#include "core/window/DoEvents.h"
#include "dict/IndexFile.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/SaveWorkFile.h"
#include "platform/Win1252.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbRowView.h"
#include "platform/fonts/FontResolver.h"
#include "render/styles/Styles.h"
#include "render/styles/StylesDb.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/KeyText.h"
#include "vocdb/VocSchema.h"

#include <QFile>
#include <QLabel>
#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace {

// What IndexDictLine puts around a line so that the key builder reads it as an entry.
// The tags are searched as views of 16-bit text throughout: a tag given as 8-bit
// text would be converted into a new string at every search of every line.
constexpr QStringView kLineHead = u"\r\n<ent>\r\n <wrd>\r\n  <lin>";
constexpr QStringView kLineTail = u"</lin>\r\n </wrd>\r\n</ent>";

int WidthFor(int64_t value) {
    if (value < 256) return 1;
    if (value < 65536) return 2;
    if (value < 16777216) return 3;
    return 4;
}

void ShowProgress(QLabel* progress, const QString& text) {
    if (!progress) return;
    progress->setText(text);
    progress->repaint();
}

// The content of every part from opener to the next closer, in order; the search
// ends at an opener without its closer.
QStringList EnclosedParts(const QString& text, QStringView opener, QStringView closer) {
    QStringList parts;
    qsizetype from = 0;
    for (;;) {
        const qsizetype a = text.indexOf(opener, from);
        if (a < 0) break;
        const qsizetype b = text.indexOf(closer, a + opener.size());
        if (b < 0) break;
        parts << text.mid(a + opener.size(), b - a - opener.size());
        from = b + closer.size();
    }
    return parts;
}

// The language column named name when table Voc has it; "" otherwise.
QString PartColumn(DbDatabase& db, const QString& name) {
    for (const QString& f : db.FieldNames(kVocTable))
        if (f.compare(name, Qt::CaseInsensitive) == 0) return f;
    return {};
}

}  // namespace

void AddIdxKey(const QString& key, int32_t entryNr, IdxPartBuild& build) {
    QString k = key;
    k.remove(QChar(0));
    qsizetype a = 0, b = k.size();
    while (a < b && k[a] == ' ') ++a;
    while (b > a && k[b - 1] == ' ') --b;
    k = k.mid(a, std::min<qsizetype>(b - a, kIdxKeyMax));
    if (k.isEmpty()) return;
    const QByteArray bytes = EncodeCp1252(k);
    if (std::find(build.RowKeys.begin(), build.RowKeys.end(), bytes) != build.RowKeys.end()) return;
    build.RowKeys.push_back(bytes);
    IdxKeyRec rec;
    rec.EntryNr = entryNr;
    rec.KeyLen = uint8_t(bytes.size());
    const qsizetype p = build.RowWritten.indexOf(bytes);
    if (p >= 0) {
        rec.KeyOffset = int32_t(build.KeyArea.size() - build.RowWritten.size() + p);
    } else {
        rec.KeyOffset = int32_t(build.KeyArea.size());
        build.KeyArea += bytes;
        build.RowWritten += bytes;
    }
    build.Keys.push_back(rec);
}

void IndexDictLine(QString line, int16_t charSet, int32_t entryNr, int part, IdxPartBuild& build,
                   const StyleSource& styles) {
    const qsizetype sep = line.indexOf(u"</sep>");
    if (sep >= 0) line = line.mid(sep + 6);
    // The line as an entry of its own, for the key builder.
    QString wrapped;
    wrapped.reserve(kLineHead.size() + line.size() + kLineTail.size());
    wrapped += kLineHead;
    wrapped += line;
    wrapped += kLineTail;
    int16_t cs = charSet, restart = 0;
    AddIdxKey(MakeKeyText(wrapped, part, cs, restart, styles), entryNr, build);
    if (wrapped.contains(u"<srt>")) {
        cs = charSet;
        restart = -1;
        AddIdxKey(MakeKeyText(wrapped, part, cs, restart, styles), entryNr, build);
    }
}

void IndexEntryKeys(const QString& text, int16_t charSet, int32_t entryNr, int part, IdxPartBuild& build,
                    const StyleSource& styles) {
    const qsizetype ent = text.indexOf(u"<ent>");
    if (ent < 0) return;
    const qsizetype wrd = text.indexOf(u"<wrd>", ent);
    if (wrd < 0) return;
    const qsizetype wrdEnd = text.indexOf(u"</wrd>", wrd);
    if (wrdEnd < 0) return;
    qsizetype from = wrd + 1;
    for (;;) {
        const qsizetype lin = text.indexOf(u"<lin", from);
        if (lin < 0 || lin > wrdEnd) break;
        const qsizetype linEnd = text.indexOf(u"</lin>", lin);
        if (linEnd < 0 || linEnd > wrdEnd) break;
        from = lin + 1;
        if (QStringView(text).mid(lin, 7) == u"<lin.c>") continue;
        // The line's own text starts behind its opening tag ("<lin>", "<lin.f>").
        const qsizetype open = text.indexOf('>', lin);
        QString line = text.mid(open + 1, linEnd - open - 1);
        line = RemoveEnclosed(line, QStringLiteral("<med>"), QStringLiteral("</med>"));
        QString extra;
        if (line.endsWith(u"</add>")) {
            const qsizetype add = line.lastIndexOf(u"<add>");
            if (add >= 0) {
                extra = line.mid(add);
                line = line.left(add);
            }
        }
        line = RemoveEnclosed(line, QStringLiteral("<add>"), QStringLiteral("</add>"));
        IndexDictLine(line, charSet, entryNr, part, build, styles);
        for (const QString& rig : EnclosedParts(extra, u"<rig>", u"</rig>")) {
            const qsizetype sepEnd = rig.indexOf(u"</sep>");
            if (sepEnd >= 0 && rig.left(sepEnd).contains('~')) continue;
            IndexDictLine(rig, charSet, entryNr, part, build, styles);
        }
        for (const QString& puz : EnclosedParts(extra, u"<puz>", u"</puz>"))
            IndexDictLine(puz, charSet, entryNr, part, build, styles);
    }
}

int64_t BlockSortSteps(int32_t n) {
    int64_t total = 0;
    for (int64_t m = 2;; m *= 2) {
        for (int64_t h = m / 2; h >= 1; h /= 2) {
            const int64_t q = n >= 1 ? (n - 1) / m : 0;
            total += n >= 1 ? (m - h) * q + std::max<int64_t>(0, n - h - m * q) : 0;
        }
        if (m >= n) break;
    }
    return total;
}

bool BlockExchangeSort(std::vector<IdxKeyRec>& keys, int32_t n, const QByteArray& keyArea, int16_t mode,
                       const std::function<bool(int64_t, int64_t)>& afterPass) {
    // The text mode folds as every part of a Western character set does.
    const IndexKeyWeights* weights = mode == kCompareExact ? nullptr : IndexKeyOrderOf(0, QString()).NoCase;
    return BlockExchangeSort(keys, n, keyArea, weights, afterPass);
}

namespace {

// Where the bytes a key sorts by stand in the sort area.
struct SortSpan {
    int32_t offset = 0;
    int32_t length = 0;
};

// Sorts keys 1..n by the bytes of their spans in area (then by entry number) and
// links them in that order.
bool SortBySpans(std::vector<IdxKeyRec>& keys, int32_t n, const QByteArray& area, const std::vector<SortSpan>& spans,
                 const std::function<bool(int64_t, int64_t)>& afterPass) {
    // Every comparison is a plain byte comparison. The network moves small items
    // that carry the first eight sort bytes, so most comparisons need no look at
    // the sort area at all.
    const char* base = area.constData();
    struct Item {
        uint64_t prefix;
        int32_t key;
    };
    std::vector<Item> items(size_t(n) + 1);
    for (int32_t i = 1; i <= n; ++i) {
        const SortSpan& k = spans[size_t(i)];
        uint64_t prefix = 0;
        for (int b = 0; b < 8; ++b) prefix = (prefix << 8) | (b < k.length ? uint8_t(base[k.offset + b]) : 0u);
        items[size_t(i)] = {prefix, i};
    }
    auto greater = [&](const Item& x, const Item& y) {
        if (x.prefix != y.prefix) return x.prefix > y.prefix;
        const SortSpan& p = spans[size_t(x.key)];
        const SortSpan& q = spans[size_t(y.key)];
        const int c = IndexKeyCompare(base + p.offset, p.length, base + q.offset, q.length, kCompareExact);
        return c > 0 || (c == 0 && keys[size_t(x.key)].EntryNr > keys[size_t(y.key)].EntryNr);
    };
    const int64_t total = BlockSortSteps(n);
    int64_t done = 0;
    for (int64_t m = 2;; m *= 2) {
        for (int64_t h = m / 2; h >= 1; h /= 2) {
            for (int64_t l = 1; l <= n; l += m) {
                const int64_t last = std::min<int64_t>(l + m - 1, n) - h;
                for (int64_t i = l; i <= last; ++i) {
                    Item& x = items[size_t(i)];
                    Item& y = items[size_t(i + h)];
                    if (greater(x, y)) std::swap(x, y);
                }
                if (last >= l) done += last - l + 1;
            }
            if (afterPass && !afterPass(done, total)) return false;
        }
        if (m >= n) break;
    }
    for (int32_t i = 1; i <= n; ++i) keys[size_t(i)].Link = items[size_t(i)].key;
    return true;
}

}  // namespace

bool BlockExchangeSort(std::vector<IdxKeyRec>& keys, int32_t n, const QByteArray& keyArea,
                       const IndexKeyWeights* weights, const std::function<bool(int64_t, int64_t)>& afterPass) {
    // The keys stay in memory: they are weighed once, in place.
    std::vector<SortSpan> spans(size_t(n) + 1);
    for (int32_t i = 1; i <= n; ++i) spans[size_t(i)] = {keys[size_t(i)].KeyOffset, keys[size_t(i)].KeyLen};
    return SortBySpans(keys, n, IndexKeyWeigh(keyArea, weights), spans, afterPass);
}

bool BlockExchangeSort(std::vector<IdxKeyRec>& keys, int32_t n, const QByteArray& keyArea, const IndexKeyOrder& order,
                       const std::function<bool(int64_t, int64_t)>& afterPass) {
    if (order.Shown.Name.isEmpty()) return BlockExchangeSort(keys, n, keyArea, order.Sort, afterPass);
    // Each key's sort bytes (the collation key of the text its codes show) are made
    // once, into an area of their own.
    QByteArray area;
    std::vector<SortSpan> spans(size_t(n) + 1);
    for (int32_t i = 1; i <= n; ++i) {
        const IdxKeyRec& k = keys[size_t(i)];
        const QByteArray form = IndexKeySortForm(order, keyArea.constData() + k.KeyOffset, k.KeyLen);
        spans[size_t(i)] = {int32_t(area.size()), int32_t(form.size())};
        area += form;
    }
    return SortBySpans(keys, n, area, spans, afterPass);
}

namespace {

// The font of a part's main style when the part's keys are the codes of a legacy
// glyph font: its character set is 0, so the key builder leaves the codes as they
// are. Name empty for any other part.
FontSpec PartGlyphFont(const StyleSource& styles, int32_t mainStyle, int16_t charSet) {
    FontSpec font;
    if (charSet != 0 || mainStyle < 1 || mainStyle > styles.StyleCount()) return font;
    const QString name = styles.FontName(mainStyle);
    if (!IsLegacyGlyphFont(name)) return font;
    font.Name = name;
    font.Backwards = styles.Backwards(mainStyle);
    return font;
}

// The keys of both parts, taken in one pass over table Voc.
struct ScanResult {
    IdxPartBuild parts[2];
    int32_t maxNr = 0;
    bool stopped = false;
};

// The keys are made in the file's own styles.
void ScanKeys(DbDatabase& db, const IndexInfo& info, const int16_t charSets[2], const StyleSource& styles,
              const bool* stop, ScanResult& scan) {
    const QString col1 = PartColumn(db, info.LangName1), col2 = PartColumn(db, info.LangName2);
    if (col1.isEmpty() || col2.isEmpty()) throw RunTimeError(errPathFileAccess, "a language column is missing");
    int64_t rows = 0;
    db.ScanRows("SELECT " + DbQuoteName(gKeyField) + ", " + DbQuoteName(col1) + ", " + DbQuoteName(col2) + " FROM " +
                    DbQuoteName(kVocTable) + " ORDER BY " + DbQuoteName(gKeyField),
                {}, [&](const DbRowView& row) {
                    if (scan.stopped) return;
                    const DbValue nrValue = row.Value(0);
                    const int32_t nr = nrValue.isNumber() ? int32_t(nrValue.asInteger()) : 0;
                    for (int part = 1; part <= 2; ++part) {
                        IdxPartBuild& build = scan.parts[part - 1];
                        build.StartRow();
                        const DbValue text = row.Value(part);
                        if (text.isText()) IndexEntryKeys(text.asText(), charSets[part - 1], nr, part, build, styles);
                    }
                    scan.maxNr = std::max(scan.maxNr, nr);
                    if (++rows % 100 == 0) {
                        DoEvents();
                        if (stop && *stop) scan.stopped = true;
                    }
                });
}

// Sorts one part and appends its key and record areas to the file image and its
// head to head. False when stopped.
bool WritePart(int part, int16_t charSet, const FontSpec& glyphFont, IdxPartBuild& build, int32_t maxNr,
               QByteArray& image, QByteArray& head, QLabel* progress, const bool* stop) {
    const IndexKeyOrder order =
        glyphFont.Name.isEmpty() ? IndexKeyOrderOf(charSet, QString()) : IndexShownOrderOf(glyphFont);
    const int32_t keyPos = int32_t(image.size()) + 1;
    const int32_t n = int32_t(build.Keys.size()) - 1;
    const int32_t recPos = keyPos + int32_t(build.KeyArea.size());
    const int wO = WidthFor(build.KeyArea.size()), wL = 1, wN = WidthFor(maxNr);
    const int s = wO + wL + wN;
    head += char(wO);
    head += char(wL);
    head += char(wN);
    head += LongToStr4(n) + LongToStr4(keyPos) + LongToStr4(recPos);
    head += char(std::clamp<int>(charSet, 0, 255));
    head += char(IndexGlyphFontNumber(glyphFont.Name));
    head += char(IndexGlyphOrderByte(glyphFont));
    head += QByteArray(6, '\0');

    const int basePercent = part == 1 ? 0 : 50;
    ShowProgress(progress, QString::number(basePercent) + "%");
    int shown = basePercent;
    const bool sorted = BlockExchangeSort(build.Keys, n, build.KeyArea, order, [&](int64_t done, int64_t total) {
        if (total > 0) {
            const int percent = int(done * 50 / total) + basePercent;
            if (percent != shown) {
                shown = percent;
                ShowProgress(progress, QString::number(percent) + "%");
            }
        }
        DoEvents();
        return !(stop && *stop);
    });
    if (!sorted) return false;

    image += build.KeyArea;
    const qsizetype recStart = image.size();
    image += QByteArray(qsizetype(n + 1) * s, '\0');
    char* out = image.data() + recStart;
    for (int32_t j = 1; j <= n; ++j) {
        const IdxKeyRec& k = build.Keys[size_t(build.Keys[size_t(j)].Link)];
        char* r = out + qsizetype(j) * s;
        const QByteArray off = LongToStr4(k.KeyOffset), nr = LongToStr4(k.EntryNr);
        std::memcpy(r, off.constData(), size_t(wO));
        r[wO] = char(k.KeyLen);
        std::memcpy(r + wO + wL, nr.constData(), size_t(wN));
    }
    return true;
}

// 0 when the index at path is current for the stamp, else kIdxOutOfDate; damaged
// is set when the index cannot be read or its records are damaged.
// The index is read only from a regular file in the index's own place: a link, a
// pipe or a device there counts as a damaged index, which a build replaces.
// An index whose parts name other glyph fonts than the file's sides now have (one
// built before its keys were ordered by what they show, or before a side's font
// changed), or whose glyph part stands by its single codes or was written in the
// other direction, is out of date as well.
int32_t CheckIndexFile(const QString& path, int32_t changeDate, int32_t changeTime, const IndexInfo& info,
                       bool& damaged) {
    damaged = true;
    const IndexReader file = IndexOpen(path);
    IndexHead h1, h2;
    if (!IndexReadHead(file, 1, h1) || !IndexReadHead(file, 2, h2) || h1.Format != kIdxFormat) return kIdxOutOfDate;
    damaged = false;
    if (h1.Version < kIdxOldestVersion || changeDate > h1.ChangeDate ||
        (changeDate == h1.ChangeDate && changeTime > h1.ChangeTime))
        return kIdxOutOfDate;
    for (int k = 0; k < 2; ++k) {
        const IndexHead& h = k == 0 ? h1 : h2;
        const FontSpec& glyph = info.GlyphFont[k];
        if (IndexGlyphFontNumber(h.GlyphFont) != IndexGlyphFontNumber(glyph.Name)) return kIdxOutOfDate;
        if (!h.GlyphFont.isEmpty() && (!h.GlyphShownOrder || h.GlyphBackwards != glyph.Backwards)) return kIdxOutOfDate;
    }
    damaged = !IndexPartIntact(file, h1) || !IndexPartIntact(file, h2);
    return damaged ? kIdxOutOfDate : kIdxOk;
}

}  // namespace

QString IndexFolder(bool privateIdx, const UserRec& user) { return privateIdx ? user.IdxPath : Program().Paths.Idx; }

int32_t IndexCreate(DbDatabase& db, const QString& idxFolder, bool createIfMissing, bool rebuild, QLabel* progress,
                    IndexInfo& info, const bool* stop, const std::function<void()>& onBuildStart) {
    try {
        const OptTable opts = LoadSecondProp(db);
        info.IdxPath = idxFolder + IndexFileName(opts.Str(Opt_SecFileId), db.Name());
        info.LangName1 = opts.Str(Opt_SecLangName1);
        info.LangName2 = opts.Str(Opt_SecLangName2);
        info.CharSet0 = opts.Int(Opt_SecCharSet0);
        info.CharSet1 = opts.Int(Opt_SecCharSet1);
        info.CharSet2 = opts.Int(Opt_SecCharSet2);
        if (info.CharSet0 != info.CharSet1 && info.CharSet0 != info.CharSet2) info.CharSet1 = info.CharSet0;
        info.MedNameMode = opts.Int(Opt_SecMedNameMode);
        const int32_t changeDate = opts.Long(Opt_SecFileChangeDate);
        const int32_t changeTime = opts.Long(Opt_SecFileChangeTime);
        for (int k = 0; k < 6; ++k) info.MediaFolders[size_t(k)] = opts.Str(Opt_SecMedFolder0 + k);

        // The file's styles are read into a table of their own: the program's stay
        // those of the learner's file, which windows draw with while the build
        // lets them repaint.
        StyleTable styles;
        LoadStylesFromDB(db, db.Name(), styles);
        const int16_t sets[2] = {info.CharSet1, info.CharSet2};
        for (int part = 1; part <= 2; ++part)
            info.GlyphFont[part - 1] =
                PartGlyphFont(StyleTableSource(styles), opts.Int(Opt_SecMainSty0 + part), sets[part - 1]);

        // Whatever stands in the index's place counts, a dangling link too: it is
        // removed itself before a build, so that nothing is written through it.
        const bool exists = PathEntryExists(info.IdxPath);
        info.Damaged = false;
        if (exists && !rebuild) return CheckIndexFile(info.IdxPath, changeDate, changeTime, info, info.Damaged);
        ForgetIndexMap(info.IdxPath);  // the index is written anew
        if (exists) {
            ::unlink(QFile::encodeName(info.IdxPath).constData());
            if (PathEntryExists(info.IdxPath)) return kIdxNotDeleted;
        } else if (!createIfMissing) {
            return kIdxMissing;
        }

        ShowProgress(progress, "0%");
        if (onBuildStart) onBuildStart();
        QByteArray head = LongToStr4(kIdxFormat) + LongToStr4(kIdxVersion) + LongToStr4(changeDate) +
                          LongToStr4(changeTime) + QByteArray(16, '\0');
        QByteArray image(kIdxHeadSize, '\0');
        ScanResult scan;
        ScanKeys(db, info, sets, StyleTableSource(styles, CurrentStyles().FileOptions()), stop, scan);
        bool stopped = scan.stopped;
        for (int part = 1; part <= 2 && !stopped; ++part)
            stopped = !WritePart(part, sets[part - 1], info.GlyphFont[part - 1], scan.parts[part - 1], scan.maxNr,
                                 image, head, progress, stop);
        if (stopped) {
            ShowProgress(progress, "");
            return kIdxStopped;
        }
        ShowProgress(progress, "");
        std::memcpy(image.data(), head.constData(), kIdxHeadSize);
        CreateFolderPath(info.IdxPath, true);
        SaveWorkFile out(info.IdxPath);
        if (!out.open(QIODevice::WriteOnly) || out.write(image) != image.size() || !out.commit()) return kIdxFailed;
        ForgetIndexMap(info.IdxPath);
        return kIdxOk;
    } catch (const RunTimeError&) {
        // The callers turn the code into their own message; the temporary file of an
        // unfinished build is removed by SaveWorkFile, so no half index remains.
        ShowProgress(progress, "");
        return kIdxFailed;
    }
}
