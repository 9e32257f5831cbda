#include "vocdb/EntryParser.h"

#include "core/text/MarkupUtils.h"
#include "vocdb/EntryMarkup.h"

#include <algorithm>
#include <vector>

namespace {

bool ValidSlot(int32_t s) { return s >= 0 && s < kParsedSlots; }

// Appends the decimal digits of a number of 0 or more.
void AppendNumber(QString& out, int32_t n) {
    char digits[12];
    int k = 12;
    do {
        digits[--k] = char('0' + n % 10);
        n /= 10;
    } while (n > 0 && k > 0);
    out += QLatin1String(digits + k, 12 - k);
}

// Makes lists 0..n empty, keeping what they hold in memory.
void ClearLists(std::vector<std::vector<int32_t>>& lists, int32_t n) {
    if (lists.size() < size_t(n) + 1) lists.resize(size_t(n) + 1);
    for (int32_t i = 0; i <= n; ++i) lists[size_t(i)].clear();
}

// dst = v. A text that holds its buffer alone and has room keeps it, so that parsing
// entry after entry does not allocate a buffer per line and gap.
void SetText(QString& dst, QStringView v) {
    if (dst.isDetached() && dst.capacity() >= v.size()) {
        dst.resize(v.size());
        std::copy(v.begin(), v.end(), dst.data());
    } else {
        dst = v.toString();
    }
}

// A new line at the end of the slot, all fields cleared (tables grow when full).
// Its media text is always set when its gaps are read.
ParsedLine& AppendLine(ParsedEntry& e, ParsedSlot& slot) {
    ++slot.LineCount;
    if (slot.LineCount > e.LineCapacity) GrowLineTables(e, slot.LineCount + 10);
    ParsedLine& line = slot.Lines[slot.LineCount];
    SetText(line.Text, QStringView());
    line.Kind = 0;
    line.PartNo = 0;
    line.OwnGap = 0;
    return line;
}

// A new gap at the end of the slot, all fields cleared; its additional text is
// always set by the caller.
ParsedGap& AppendGap(ParsedEntry& e, ParsedSlot& slot) {
    ++slot.GapCount;
    if (slot.GapCount > e.GapCapacity) GrowGapTables(e, slot.GapCount + 10);
    ParsedGap& gap = slot.Gaps[slot.GapCount];
    gap.Line = 0;
    gap.GapNo = 0;
    gap.InfState = QString();
    gap.OrderNo = 0;
    return gap;
}

void AppendLink(ParsedEntry& e, ParsedSlot& slot, const MediaLink& link) {
    ++slot.MediaLinkCount;
    if (slot.MediaLinkCount > e.MedLinkCapacity) GrowMedLinks(e, slot.MediaLinkCount + 10);
    slot.MediaLinks[slot.MediaLinkCount] = link;
}

// "<sep>" + the text between the first "<sep>" and the next "</sep>" + "</sep>",
// or "" when the text has no complete separator.
QString CopySep(const QString& text) {
    const qsizetype a = MarkupFind(text, MarkupTag::Sep);
    if (a < 0) return QString();
    const qsizetype from = a + MarkupTag::Sep.size();
    const qsizetype b = MarkupFind(text, MarkupTag::SepEnd, from);
    if (b < 0) return QString();
    return MarkupTag::Sep + text.mid(from, b - from) + MarkupTag::SepEnd;
}

// The editor's empty input line of the word part (phrasePart false) or of the
// phrase part, appended to the slot.
void AppendEmptyInputLine(ParsedEntry& e, int32_t s, bool phrasePart) {
    ParsedSlot& slot = e[s];
    const QString text = GetLineSep(e, s, phrasePart, slot.LineCount + 1) + GetColStyleTag(s);
    ParsedLine& line = AppendLine(e, slot);
    line.Text = text;
    line.Kind = 0;
}

// A part of an indexed text: tag searches in the part go through the index.
struct IndexedPart {
    IndexedPart(const MarkupIndex* index, qsizetype offset, qsizetype size)
        : index(index), offset(offset), size(size), first(index->FirstAt(offset)) {}
    const MarkupIndex* index;
    qsizetype offset;
    qsizetype size;
    size_t first;  // the number of the part's first "<" in the index

    QStringView View() const { return index->Text().mid(offset, size); }
    qsizetype Find(MarkupIndex::Kind tag, qsizetype from, qsizetype end) const {
        const qsizetype p =
            index->FindFrom(first, tag, offset + std::max<qsizetype>(from, 0), offset + std::min(end, size));
        return p < 0 ? -1 : p - offset;
    }
    qsizetype Find(MarkupIndex::Kind tag, qsizetype from = 0) const { return Find(tag, from, size); }
    qsizetype FindLast(MarkupIndex::Kind tag) const {
        const qsizetype p = index->FindLast(tag, offset, offset + size);
        return p < 0 ? -1 : p - offset;
    }
};

// Steps 2 to 4: the lines of the half. The lines' texts are taken from the half
// only when the editor's empty lines need them now; the gaps step reads them
// through their spans.
void ReadLines(ParsedEntry& e, int32_t s, const QString& text, const MarkupIndex& index, bool addEmptyLines) {
    ParsedSlot& slot = e[s];
    std::vector<LineSpan>& spans = e.Scratch.Spans;
    spans.assign(size_t(slot.LineCount) + 1, LineSpan());
    const qsizetype ent = index.Find(MarkupIndex::Ent, 0);
    if (ent < 0) return;
    qsizetype p = ent + MarkupTag::Ent.size() - 1;  // the ">" of "<ent>"
    qsizetype ph = index.Find(MarkupIndex::Phr, p + 1);
    if (ph < 0) ph = text.size();
    for (;;) {
        const qsizetype q = index.Find(MarkupIndex::LinStart, p + 1);
        if (q < 0) break;
        const bool isPhrase = q > ph;
        if (addEmptyLines && isPhrase && slot.WordLineCount == slot.LineCount) {
            AppendEmptyInputLine(e, s, false);
            ++slot.WordLineCount;
        }
        ParsedLine& line = AppendLine(e, slot);
        spans.resize(size_t(slot.LineCount) + 1);
        // A tag without ">" reads as a comment line, as any unknown line tag does.
        line.Kind = 1;
        qsizetype contentStart = -1, lineEnd = -1;
        const qsizetype gt = text.indexOf(QLatin1Char('>'), q);
        if (gt >= 0) {
            const QStringView tag = QStringView(text).mid(q, gt - q + 1);
            line.Kind = IsTag(tag, MarkupTag::Lin) ? 0 : IsTag(tag, MarkupTag::LinF) ? 3 : 1;
            contentStart = gt + 1;
            // Content that begins with an unclosed "<sty " has no ">" behind it,
            // so it has no "</lin>" either.
            lineEnd = index.Find(MarkupIndex::LinEnd, contentStart);
        }
        if (!isPhrase) slot.WordLineCount = slot.LineCount;
        if (lineEnd < 0) {
            // No "</lin>": the line keeps no text; the search goes on behind its tag.
            p = q;
            continue;
        }
        spans[size_t(slot.LineCount)] = LineSpan{contentStart, lineEnd};
        if (addEmptyLines) line.Text = text.mid(contentStart, lineEnd - contentStart);
        p = lineEnd + MarkupTag::LinEnd.size() - 1;
    }
}

// SplitMedTags on an indexed part of a text, into out and media.
void SplitMedTagsOf(const IndexedPart& part, QString& out, QString& media, QString& split) {
    // A literal: copying it costs no count of its users.
    static const QString kEmptyBlock = QStringLiteral("<med></med>");
    media.clear();
    const QStringView text = part.View();
    if (text.isEmpty()) {
        out = QString();
        return;
    }
    qsizetype b = part.Find(MarkupIndex::Med);
    if (b < 0) {
        media = kEmptyBlock;
        const bool endMark = part.Find(MarkupIndex::MedEnd, text.size() - MarkupTag::MedEnd.size()) >= 0;
        SetText(out, endMark ? text.chopped(MarkupTag::MedEnd.size()) : text);
        return;
    }
    split.resize(0);
    qsizetype pos = 0;
    for (;;) {
        if (b < 0) {
            media += kEmptyBlock;
            split += text.mid(pos);
            break;
        }
        const qsizetype e = part.Find(MarkupIndex::MedEnd, b + MarkupTag::Med.size());
        if (e < 0) {
            // An unclosed block takes the rest of the text.
            media += text.mid(b);
            media += MarkupTag::MedEnd;
            split += text.mid(pos, b - pos);
            break;
        }
        const qsizetype blockEnd = e + MarkupTag::MedEnd.size();
        media += text.mid(b, blockEnd - b);
        split += text.mid(pos, b - pos);
        pos = e;  // the "</med>" stays as a mark
        if (blockEnd == text.size()) {
            split += text.mid(pos);
            break;
        }
        b = part.Find(MarkupIndex::Med, blockEnd);
    }
    if (split.endsWith(MarkupTag::MedEnd)) split.chop(MarkupTag::MedEnd.size());
    SetText(out, split);
}

// Step 8 for one line: numbers its gaps, splits off additional texts and media.
// The line is read once from left to right: done holds the finished front of the
// line, the search goes on in rest from pos. rest is the line itself, searched
// through the half's index, until a gap whose content holds another gap tag (which
// is then read as a gap of its own) makes rest anew.
void ReadLineGaps(ParsedEntry& e, int32_t s, int32_t i, const IndexedPart& lineText) {
    ParsedSlot& slot = e[s];
    MarkupIndex& restIndex = e.Scratch.RestIndex;
    MarkupIndex& lineIndex = e.Scratch.LineIndex;
    QString& done = e.Scratch.Done;
    QString& content = e.Scratch.Content;
    QString restText;  // rest when made anew
    IndexedPart rest = lineText;
    done.resize(0);
    qsizetype pos = 0;
    for (;;) {
        const qsizetype g0 = rest.Find(MarkupIndex::Gap, pos);
        if (g0 < 0) break;
        const QStringView r = rest.View();
        const qsizetype ge = rest.Find(MarkupIndex::GapEnd, g0);
        if (ge < 0) {
            // A gap without its end loses its tag and stays text of the line; no
            // later gap has an end either, so all of them go at once.
            done += r.mid(pos, g0 - pos);
            done += r.mid(g0).toString().remove(MarkupTag::Gap);
            restText.clear();
            restIndex.Build(restText);
            rest = IndexedPart{&restIndex, 0, 0};
            pos = 0;
            break;
        }
        QStringView addText;
        qsizetype contentEnd = ge;
        const qsizetype a = rest.Find(MarkupIndex::Add, g0, ge);
        if (a >= 0) {
            contentEnd = a;
            const qsizetype ae = rest.Find(MarkupIndex::AddEnd, a, ge);
            if (ae >= 0) addText = r.mid(a + MarkupTag::Add.size(), ae - a - MarkupTag::Add.size());
        }
        const qsizetype contentStart = g0 + MarkupTag::Gap.size();
        QString media;
        SplitMedTagsOf(IndexedPart{rest.index, rest.offset + contentStart, contentEnd - contentStart}, content, media, e.Scratch.Split);

        ParsedGap& gap = AppendGap(e, slot);
        if (e.GapCounter < 0) e.GapCounter = 0;
        const int32_t g = ++e.GapCounter;
        GrowGapNumbers(e, g);
        GapNumberRec& number = e.GapNumbers[g];
        number.Gap = slot.GapCount;
        number.Slot = s;
        number.MediaText = std::move(media);
        SetText(gap.AddText, addText);
        gap.Line = i;
        gap.GapNo = g;

        done += r.mid(pos, g0 - pos);
        done += MarkupTag::GapStart;
        AppendNumber(done, g);
        done += QLatin1Char('>');
        if (MarkupFind(content, MarkupTag::Gap) < 0) {
            // Nothing in the content starts a gap: the search goes on behind it.
            done += content;
            pos = ge;
        } else {
            QString next = content;
            next += r.mid(ge);
            restText = std::move(next);
            restIndex.Build(restText);
            rest = IndexedPart{&restIndex, 0, restText.size()};
            pos = 0;
        }
    }
    // The line with its gaps numbered.
    IndexedPart t = rest;
    if (!(done.isEmpty() && pos == 0)) {
        done += rest.View().mid(pos);
        lineIndex.Build(done);
        t = IndexedPart{&lineIndex, 0, done.size()};
    }

    // The line's own additional text: behind the last gap; it runs to its
    // "</add>" (or the end) and nothing of the line follows it.
    QStringView own;
    const qsizetype lastGapEnd = t.FindLast(MarkupIndex::GapEnd);
    const qsizetype a = t.Find(MarkupIndex::Add, lastGapEnd < 0 ? 0 : lastGapEnd + 1);
    if (a >= 0) {
        const QStringView v = t.View();
        const qsizetype from2 = a + MarkupTag::Add.size();
        const qsizetype ae = t.Find(MarkupIndex::AddEnd, from2);
        own = ae >= 0 ? v.mid(from2, ae - from2) : v.mid(from2);
        t.size = a;
    }
    ParsedGap& ownGap = AppendGap(e, slot);
    SetText(ownGap.AddText, own);
    ownGap.Line = i;
    ownGap.GapNo = 0;

    ParsedLine& line = slot.Lines[i];
    line.OwnGap = slot.GapCount;
    SplitMedTagsOf(t, line.Text, line.MediaText, e.Scratch.Split);
}

// The links of the result parts of gap entry k whose content holds a media block:
// per result kind in order, each such part named by its page number within its
// kind, so that the editor reads and shows the media of the page that holds them.
void AppendResultLinks(ParsedEntry& e, ParsedSlot& slot, int32_t k) {
    const QString& t = slot.Gaps[k].AddText;
    // Only a "<med>" tag counts a part; most additional texts have none.
    if (MarkupFind(t, MarkupTag::Med) < 0) return;
    int32_t pages[kResultKinds] = {};
    std::vector<int32_t> withMedia[kResultKinds];
    int current = -1;
    qsizetype i = 0;
    for (;;) {
        const qsizetype a = t.indexOf(QLatin1Char('<'), i);
        if (a < 0) break;
        const qsizetype b = t.indexOf(QLatin1Char('>'), a + 1);
        if (b < 0) break;
        const QStringView tag = QStringView(t).mid(a, b - a + 1);
        if (IsTag(tag, MarkupTag::Med)) {
            if (current >= 0) withMedia[current].push_back(pages[current]);
            current = -1;
        } else {
            for (int r = 0; r < kResultKinds; ++r)
                if (IsTag(tag, MarkupTag::Result[r])) {
                    current = r;
                    ++pages[r];
                }
        }
        i = b + 1;
    }
    for (int r = 0; r < kResultKinds; ++r)
        for (int32_t page : withMedia[r]) AppendLink(e, slot, MediaLink{1, k, r, page});
}

}  // namespace

void ParseVocText(ParsedEntry& e, int32_t s, const QString& text, bool addEmptyLines, const QString& infFill) {
    if (!ValidSlot(s)) return;
    ParsedSlot& slot = e[s];
    slot.LineCount = 0;
    slot.WordLineCount = 0;
    // Every "<" of the half, found once; the steps below look for tags through it.
    MarkupIndex& index = e.Scratch.Index;
    index.Build(text);
    ReadLines(e, s, text, index, addEmptyLines);
    // The editor's empty input lines; a text without "<ent>" gets them as well.
    if (addEmptyLines) {
        if (slot.WordLineCount == slot.LineCount) {
            AppendEmptyInputLine(e, s, false);
            ++slot.WordLineCount;
        }
        AppendEmptyInputLine(e, s, true);
    }
    if (slot.LineCount == 0) slot.WordLineCount = 0;
    NumberEntryParts(e, s);

    slot.GapCount = 0;
    std::vector<LineSpan>& spans = e.Scratch.Spans;
    spans.resize(size_t(slot.LineCount) + 1);
    MarkupIndex& added = e.Scratch.Added;
    for (int32_t i = 1; i <= slot.LineCount; ++i) {
        const LineSpan span = spans[size_t(i)];
        if (span.start >= 0) {
            ReadLineGaps(e, s, i, IndexedPart{&index, span.start, span.end - span.start});
        } else {
            // A line the editor added, or one without text: read from its own text.
            const QString own = slot.Lines[i].Text;
            added.Build(own);
            ReadLineGaps(e, s, i, IndexedPart{&added, 0, own.size()});
        }
    }

    if (!infFill.isEmpty()) {
        const QChar state = infFill[0];
        for (int32_t k = 1; k <= slot.GapCount; ++k) {
            ParsedGap& gap = slot.Gaps[k];
            gap.InfState = QString(gap.AddText.count(MarkupTag::Result[3]), state);
        }
    }
    NumberVocGaps(e, s, addEmptyLines);
    CollectMedLinks(e, s);
}

std::pair<qsizetype, qsizetype> ParsedLineSpan(const ParsedEntry& e, int32_t i) {
    const std::vector<LineSpan>& spans = e.Scratch.Spans;
    if (i < 1 || size_t(i) >= spans.size()) return {-1, -1};
    return {spans[size_t(i)].start, spans[size_t(i)].end};
}

QString GetLineSep(const ParsedEntry& e, int32_t s, bool phrasePart, int32_t n) {
    if (!ValidSlot(s)) return QString();
    const ParsedSlot& slot = e[s];
    if (!phrasePart) {
        if (n <= 1) return QString();
        if (n == 2) return QStringLiteral("<sep>, </sep>");
    } else if (n - slot.WordLineCount <= 2) {
        return QStringLiteral("<sep><par></sep>");
    }
    if (n - 1 < 1 || n - 1 > slot.LineCount) return QString();
    return CopySep(slot.Lines[n - 1].Text);
}

QString SplitMedTags(const QString& text, QString& media) {
    static const QString kEmptyBlock = MarkupTag::Med + MarkupTag::MedEnd;
    media.clear();
    if (text.isEmpty()) return QString();
    // Every block found leaves its "</med>" as a mark in the text; the text is read
    // once, the part before pos is finished in out.
    qsizetype b = MarkupFind(text, MarkupTag::Med);
    if (b < 0) {
        media = kEmptyBlock;
        return text.endsWith(MarkupTag::MedEnd) ? text.chopped(MarkupTag::MedEnd.size()) : text;
    }
    QString out;
    qsizetype pos = 0;
    for (;;) {
        if (b < 0) {
            media += kEmptyBlock;
            out += QStringView(text).mid(pos);
            break;
        }
        const qsizetype e = MarkupFind(text, MarkupTag::MedEnd, b + MarkupTag::Med.size());
        if (e < 0) {
            // An unclosed block takes the rest of the text.
            media += QStringView(text).mid(b);
            media += MarkupTag::MedEnd;
            out += QStringView(text).mid(pos, b - pos);
            break;
        }
        const qsizetype blockEnd = e + MarkupTag::MedEnd.size();
        media += QStringView(text).mid(b, blockEnd - b);
        out += QStringView(text).mid(pos, b - pos);
        pos = e;  // the "</med>" stays as a mark
        if (blockEnd == text.size()) {
            out += QStringView(text).mid(pos);
            break;
        }
        b = MarkupFind(text, MarkupTag::Med, blockEnd);
    }
    if (out.endsWith(MarkupTag::MedEnd)) out.chop(MarkupTag::MedEnd.size());
    return out;
}

void NumberEntryParts(ParsedEntry& e, int32_t s) {
    if (!ValidSlot(s)) return;
    ParsedSlot& slot = e[s];
    int32_t counter = 0;
    for (int32_t i = 1; i <= slot.LineCount; ++i) {
        ParsedLine& line = slot.Lines[i];
        if (line.Kind == 0 || line.Kind == 3) ++counter;
        line.PartNo = counter;
        if (i == slot.WordLineCount) counter = 0;
    }
}

void NumberVocGaps(ParsedEntry& e, int32_t s, bool includeEmpty) {
    if (!ValidSlot(s)) return;
    ParsedSlot& slot = e[s];
    slot.GapOrderCount = 0;
    // Per line its own entry (the first) and its real gaps in index order.
    // Work lists kept with the entry, so that parsing an entry allocates nothing here.
    std::vector<int32_t>& own = e.Scratch.Own;
    std::vector<std::vector<int32_t>>& real = e.Scratch.Real;
    own.assign(size_t(slot.LineCount) + 1, 0);
    ClearLists(real, slot.LineCount);
    for (int32_t k = 1; k <= slot.GapCount; ++k) {
        ParsedGap& gap = slot.Gaps[k];
        gap.OrderNo = 0;
        if (gap.Line < 1 || gap.Line > slot.LineCount) continue;
        if (gap.GapNo == 0) {
            if (own[gap.Line] == 0) own[gap.Line] = k;
        } else if (gap.GapNo > 0) {
            real[gap.Line].push_back(k);
        }
    }
    auto visit = [&](int32_t k) {
        ParsedGap& gap = slot.Gaps[k];
        if (gap.AddText.isEmpty() && !includeEmpty) return;
        ++slot.GapOrderCount;
        slot.GapOrder[slot.GapOrderCount] = k;
        gap.OrderNo = slot.GapOrderCount;
    };
    for (int32_t i = 1; i <= slot.LineCount; ++i) {
        if (own[i] == 0) continue;  // a line without its own entry is skipped with its gaps
        visit(own[i]);
        for (int32_t k : real[i]) visit(k);
    }
    // A reader asking for gap 0 finds no order number.
    for (int32_t other : {1, 2})
        if (!e[other].Gaps.empty()) e[other].Gaps[0].OrderNo = 0;
}

void CollectMedLinks(ParsedEntry& e, int32_t s) {
    if (!ValidSlot(s)) return;
    ParsedSlot& slot = e[s];
    slot.MediaLinkCount = 0;
    // The gap numbers of this slot, per line. A number whose gap no longer
    // carries it is left over from an earlier parse and is not read.
    std::vector<std::vector<int32_t>>& numbers = e.Scratch.Numbers;
    ClearLists(numbers, slot.LineCount);
    const int32_t highest = std::min<int32_t>(e.GapCounter, int32_t(e.GapNumbers.size()) - 1);
    for (int32_t g = 1; g <= highest; ++g) {
        const GapNumberRec& rec = e.GapNumbers[g];
        if (rec.Slot != s || rec.Gap < 1 || rec.Gap > slot.GapCount) continue;
        const ParsedGap& gap = slot.Gaps[rec.Gap];
        if (gap.GapNo != g || gap.Line < 1 || gap.Line > slot.LineCount) continue;
        numbers[gap.Line].push_back(g);
    }
    for (int32_t i = 1; i <= slot.LineCount; ++i) {
        if (!slot.Lines[i].MediaText.isEmpty()) AppendLink(e, slot, MediaLink{0, i, 0, 0});
        const int32_t own = slot.Lines[i].OwnGap;
        if (own > 0 && own <= slot.GapCount) AppendResultLinks(e, slot, own);
        for (int32_t g : numbers[i]) {
            if (!e.GapNumbers[g].MediaText.isEmpty()) AppendLink(e, slot, MediaLink{2, g, 0, 0});
            AppendResultLinks(e, slot, e.GapNumbers[g].Gap);
        }
    }
}

void GrowLineTables(ParsedEntry& e, int32_t capacity) {
    if (capacity <= e.LineCapacity) return;
    e.LineCapacity = capacity;
    for (ParsedSlot& slot : e) slot.Lines.resize(size_t(capacity) + 1);
}

void GrowGapTables(ParsedEntry& e, int32_t capacity) {
    if (capacity <= e.GapCapacity) return;
    e.GapCapacity = capacity;
    for (ParsedSlot& slot : e) {
        slot.Gaps.resize(size_t(capacity) + 1);
        slot.GapOrder.resize(size_t(capacity) + 1);
    }
    GrowGapNumbers(e, 2 * capacity);
}

void GrowMedLinks(ParsedEntry& e, int32_t capacity) {
    if (capacity <= e.MedLinkCapacity) return;
    e.MedLinkCapacity = capacity;
    for (ParsedSlot& slot : e) slot.MediaLinks.resize(size_t(capacity) + 1);
}

void GrowGapNumbers(ParsedEntry& e, int32_t highestNumber) {
    if (highestNumber >= 0 && size_t(highestNumber) + 1 > e.GapNumbers.size())
        e.GapNumbers.resize(size_t(highestNumber) + 1);
}

ParsedEntry::ParsedEntry() {
    for (ParsedSlot& slot : Slots) slot.MediaLinks.resize(1);
    GrowLineTables(*this, 10);
    GrowGapTables(*this, 20);
}

void ResetEntryParser(ParsedEntry& e) { e = ParsedEntry(); }

QString RemoveMedTags(const QString& text) {
    QString t = text;
    t.remove(MarkupTag::Med);
    return RemovePartsFromStart(t, QLatin1String("</med"), QLatin1String(">"));
}

QString RemoveGapTags(const QString& text) {
    QString t = RemovePartsFromStart(text, MarkupTag::GapStart, QLatin1String(">"));
    t.remove(MarkupTag::GapEnd);
    return t;
}

QString RemoveLeadSep(const QString& text) {
    if (text.startsWith(MarkupTag::Sep)) {
        const qsizetype e = MarkupFind(text, MarkupTag::SepEnd);
        if (e >= 0) return text.mid(e + MarkupTag::SepEnd.size());
    }
    return text;
}

QString RemoveAddTags(const QString& text) { return RemovePartsFromStart(text, MarkupTag::Add, MarkupTag::AddEnd); }
