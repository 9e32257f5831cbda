// The entry parser and key text as they were before they were rewritten to read a
// half in one pass, kept unchanged as the reference that the differential test holds
// the rewritten code to. Everything lives in namespace ref, with its own tables.
#include "EntryParserReference.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/text/MarkupUtils.h"
#include "core/text/NumberRules.h"
#include "platform/RunTimeError.h"
#include "render/styles/SpecialFontConv.h"
#include "render/styles/StyleSource.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/OpenVocFile.h"

#include <algorithm>

namespace ref {

// clang-format off
std::array<ParsedSlot, kParsedSlots> gParsed;
int32_t gGapCounter = 0;
std::vector<GapNumberRec> gGapNumbers;
QString gMedText;
int32_t gLineCapacity = 0;
int32_t gGapCapacity = 0;
int32_t gMedLinkCapacity = 0;

namespace {

bool ValidSlot(int32_t s) { return s >= 0 && s < kParsedSlots; }

// The last place where the tag stands in text, or -1.
qsizetype FindLast(QStringView text, QLatin1String tag) {
    const char16_t last = uchar(tag.data()[tag.size() - 1]);
    for (qsizetype end = text.size(); end >= tag.size(); --end) {
        if (text[end - 1].unicode() != last) continue;
        if (text.mid(end - tag.size(), tag.size()) == tag) return end - tag.size();
    }
    return -1;
}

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

// A new line at the end of the slot, all fields cleared (tables grow when full).
ParsedLine& AppendLine(ParsedSlot& slot) {
    ++slot.LineCount;
    if (slot.LineCount > gLineCapacity) GrowLineTables(slot.LineCount + 10);
    ParsedLine& line = slot.Lines[slot.LineCount];
    line = ParsedLine();
    return line;
}

ParsedGap& AppendGap(ParsedSlot& slot) {
    ++slot.GapCount;
    if (slot.GapCount > gGapCapacity) GrowGapTables(slot.GapCount + 10);
    ParsedGap& gap = slot.Gaps[slot.GapCount];
    gap = ParsedGap();
    return gap;
}

void AppendLink(ParsedSlot& slot, const MediaLink& link) {
    ++slot.MediaLinkCount;
    if (slot.MediaLinkCount > gMedLinkCapacity) GrowMedLinks(slot.MediaLinkCount + 10);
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
void AppendEmptyInputLine(int32_t s, bool phrasePart) {
    ParsedSlot& slot = gParsed[s];
    const QString text = GetLineSep(s, phrasePart, slot.LineCount + 1) + GetColStyleTag(s);
    ParsedLine& line = AppendLine(slot);
    line.Text = text;
    line.Kind = 0;
}

// Steps 2 to 4: the lines of the half.
void ReadLines(int32_t s, const QString& text, bool addEmptyLines) {
    ParsedSlot& slot = gParsed[s];
    const qsizetype ent = MarkupFind(text, MarkupTag::Ent);
    if (ent < 0) return;
    qsizetype p = ent + MarkupTag::Ent.size() - 1;  // the ">" of "<ent>"
    qsizetype ph = MarkupFind(text, MarkupTag::Phr, p + 1);
    if (ph < 0) ph = text.size();
    for (;;) {
        const qsizetype q = MarkupFind(text, MarkupTag::LinStart, p + 1);
        if (q < 0) break;
        const bool isPhrase = q > ph;
        if (addEmptyLines && isPhrase && slot.WordLineCount == slot.LineCount) {
            AppendEmptyInputLine(s, false);
            ++slot.WordLineCount;
        }
        ParsedLine& line = AppendLine(slot);
        // A tag without ">" reads as a comment line, as any unknown line tag does.
        line.Kind = 1;
        qsizetype contentStart = -1, lineEnd = -1;
        const qsizetype gt = text.indexOf(QLatin1Char('>'), q);
        if (gt >= 0) {
            const QStringView tag = QStringView(text).mid(q, gt - q + 1);
            line.Kind = tag == MarkupTag::Lin ? 0 : tag == MarkupTag::LinF ? 3 : 1;
            contentStart = gt + 1;
            // Content that begins with an unclosed "<sty " has no ">" behind it,
            // so it has no "</lin>" either.
            lineEnd = MarkupFind(text, MarkupTag::LinEnd, contentStart);
        }
        if (!isPhrase) slot.WordLineCount = slot.LineCount;
        if (lineEnd < 0) {
            // No "</lin>": the line keeps no text; the search goes on behind its tag.
            p = q;
            continue;
        }
        line.Text = text.mid(contentStart, lineEnd - contentStart);
        p = lineEnd + MarkupTag::LinEnd.size() - 1;
    }
}

// Step 8 for one line: numbers its gaps, splits off additional texts and media.
// The line is read once from left to right: done holds the finished front of the
// line, the search goes on in rest from pos. Only a gap whose content holds
// another gap tag (which is then read as a gap of its own) makes rest anew.
void ReadLineGaps(int32_t s, int32_t i) {
    ParsedSlot& slot = gParsed[s];
    QString rest = slot.Lines[i].Text;
    QString done;
    done.reserve(rest.size() + 16);
    qsizetype pos = 0;
    for (;;) {
        const qsizetype g0 = MarkupFind(rest, MarkupTag::Gap, pos);
        if (g0 < 0) break;
        const qsizetype ge = MarkupFind(rest, MarkupTag::GapEnd, g0);
        if (ge < 0) {
            // A gap without its end loses its tag and stays text of the line; no
            // later gap has an end either, so all of them go at once.
            done += QStringView(rest).mid(pos, g0 - pos);
            done += QStringView(rest).mid(g0).toString().remove(MarkupTag::Gap);
            rest.clear();
            pos = 0;
            break;
        }
        const QStringView inGap = QStringView(rest).left(ge);
        QString addText;
        qsizetype contentEnd = ge;
        const qsizetype a = MarkupFind(inGap, MarkupTag::Add, g0);
        if (a >= 0) {
            contentEnd = a;
            const qsizetype ae = MarkupFind(inGap, MarkupTag::AddEnd, a);
            if (ae >= 0) addText = rest.mid(a + MarkupTag::Add.size(), ae - a - MarkupTag::Add.size());
        }
        const qsizetype contentStart = g0 + MarkupTag::Gap.size();
        const QString content = ref::SplitMedTags(rest.mid(contentStart, contentEnd - contentStart));

        ParsedGap& gap = AppendGap(slot);
        if (gGapCounter < 0) gGapCounter = 0;
        const int32_t g = ++gGapCounter;
        GrowGapNumbers(g);
        gGapNumbers[g] = GapNumberRec{slot.GapCount, s, gMedText};
        gap.AddText = addText;
        gap.Line = i;
        gap.GapNo = g;

        done += QStringView(rest).mid(pos, g0 - pos);
        done += MarkupTag::GapStart;
        AppendNumber(done, g);
        done += QLatin1Char('>');
        if (MarkupFind(content, MarkupTag::Gap) < 0) {
            // Nothing in the content starts a gap: the search goes on behind it.
            done += content;
            pos = ge;
        } else {
            rest = content + rest.mid(ge);
            pos = 0;
        }
    }
    QString t;
    if (done.isEmpty() && pos == 0) {
        t = rest;
    } else {
        done += QStringView(rest).mid(pos);
        t = std::move(done);
    }

    // The line's own additional text: behind the last gap; it runs to its
    // "</add>" (or the end) and nothing of the line follows it.
    QString own;
    const qsizetype lastGapEnd = FindLast(t, MarkupTag::GapEnd);
    const qsizetype a = MarkupFind(t, MarkupTag::Add, lastGapEnd < 0 ? 0 : lastGapEnd + 1);
    if (a >= 0) {
        const qsizetype from2 = a + MarkupTag::Add.size();
        const qsizetype ae = MarkupFind(t, MarkupTag::AddEnd, from2);
        own = ae >= 0 ? t.mid(from2, ae - from2) : t.mid(from2);
        t.truncate(a);
    }
    ParsedGap& ownGap = AppendGap(slot);
    ownGap.AddText = own;
    ownGap.Line = i;
    ownGap.GapNo = 0;

    ParsedLine& line = slot.Lines[i];
    line.OwnGap = slot.GapCount;
    line.Text = ref::SplitMedTags(t);
    line.MediaText = gMedText;
}

// Links to the media-bearing result parts of a gap entry: per result kind, the
// parts whose content holds a media block, each named by its page number.
void AppendResultLinks(ParsedSlot& slot, int32_t k) {
    const QString& t = slot.Gaps[k].AddText;
    int32_t pages[kResultKinds] = {};
    QList<int32_t> withMedia[kResultKinds];
    int current = -1;
    qsizetype i = 0;
    for (;;) {
        const qsizetype a = t.indexOf(QLatin1Char('<'), i);
        if (a < 0) break;
        const qsizetype b = t.indexOf(QLatin1Char('>'), a + 1);
        if (b < 0) break;
        const QStringView tag = QStringView(t).mid(a, b - a + 1);
        if (tag == MarkupTag::Med) {
            if (current >= 0) withMedia[current].append(pages[current]);
            current = -1;
        } else {
            for (int r = 0; r < kResultKinds; ++r)
                if (tag == MarkupTag::Result[r]) {
                    current = r;
                    ++pages[r];
                }
        }
        i = b + 1;
    }
    for (int r = 0; r < kResultKinds; ++r)
        for (int32_t page : withMedia[r]) AppendLink(slot, MediaLink{1, k, r, page});
}

}  // namespace

void ParseVocText(int32_t s, const QString& text, bool addEmptyLines, const QString& infFill) {
    if (!ValidSlot(s)) return;
    ParsedSlot& slot = gParsed[s];
    slot.LineCount = 0;
    slot.WordLineCount = 0;
    ReadLines(s, text, addEmptyLines);
    // The editor's empty input lines; a text without "<ent>" gets them as well.
    if (addEmptyLines) {
        if (slot.WordLineCount == slot.LineCount) {
            AppendEmptyInputLine(s, false);
            ++slot.WordLineCount;
        }
        AppendEmptyInputLine(s, true);
    }
    if (slot.LineCount == 0) slot.WordLineCount = 0;
    NumberEntryParts(s);

    slot.GapCount = 0;
    for (int32_t i = 1; i <= slot.LineCount; ++i) ReadLineGaps(s, i);

    if (!infFill.isEmpty()) {
        const QChar state = infFill[0];
        for (int32_t k = 1; k <= slot.GapCount; ++k) {
            ParsedGap& gap = slot.Gaps[k];
            gap.InfState = QString(gap.AddText.count(MarkupTag::Result[3]), state);
        }
    }
    NumberVocGaps(s, addEmptyLines);
    CollectMedLinks(s);
}

QString GetLineSep(int32_t s, bool phrasePart, int32_t n) {
    if (!ValidSlot(s)) return QString();
    const ParsedSlot& slot = gParsed[s];
    if (!phrasePart) {
        if (n <= 1) return QString();
        if (n == 2) return QStringLiteral("<sep>, </sep>");
    } else if (n - slot.WordLineCount <= 2) {
        return QStringLiteral("<sep><par></sep>");
    }
    if (n - 1 < 1 || n - 1 > slot.LineCount) return QString();
    return CopySep(slot.Lines[n - 1].Text);
}

QString SplitMedTags(const QString& text) {
    static const QString kEmptyBlock = MarkupTag::Med + MarkupTag::MedEnd;
    gMedText.clear();
    if (text.isEmpty()) return QString();
    // Every block found leaves its "</med>" as a mark in the text; the text is read
    // once, the part before pos is finished in out.
    qsizetype b = MarkupFind(text, MarkupTag::Med);
    if (b < 0) {
        gMedText = kEmptyBlock;
        return text.endsWith(MarkupTag::MedEnd) ? text.chopped(MarkupTag::MedEnd.size()) : text;
    }
    QString out;
    qsizetype pos = 0;
    for (;;) {
        if (b < 0) {
            gMedText += kEmptyBlock;
            out += QStringView(text).mid(pos);
            break;
        }
        const qsizetype e = MarkupFind(text, MarkupTag::MedEnd, b + MarkupTag::Med.size());
        if (e < 0) {
            // An unclosed block takes the rest of the text.
            gMedText += QStringView(text).mid(b);
            gMedText += MarkupTag::MedEnd;
            out += QStringView(text).mid(pos, b - pos);
            break;
        }
        const qsizetype blockEnd = e + MarkupTag::MedEnd.size();
        gMedText += QStringView(text).mid(b, blockEnd - b);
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

void NumberEntryParts(int32_t s) {
    if (!ValidSlot(s)) return;
    ParsedSlot& slot = gParsed[s];
    int32_t counter = 0;
    for (int32_t i = 1; i <= slot.LineCount; ++i) {
        ParsedLine& line = slot.Lines[i];
        if (line.Kind == 0 || line.Kind == 3) ++counter;
        line.PartNo = counter;
        if (i == slot.WordLineCount) counter = 0;
    }
}

void NumberVocGaps(int32_t s, bool includeEmpty) {
    if (!ValidSlot(s)) return;
    ParsedSlot& slot = gParsed[s];
    slot.GapOrderCount = 0;
    // Per line its own entry (the first) and its real gaps in index order.
    // Work lists kept between calls, so that parsing an entry allocates nothing here.
    static std::vector<int32_t> own;
    static std::vector<std::vector<int32_t>> real;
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
        if (!gParsed[other].Gaps.empty()) gParsed[other].Gaps[0].OrderNo = 0;
}

void CollectMedLinks(int32_t s) {
    if (!ValidSlot(s)) return;
    ParsedSlot& slot = gParsed[s];
    slot.MediaLinkCount = 0;
    // The gap numbers of this slot, per line. A number whose gap no longer
    // carries it is left over from an earlier parse and is not read.
    static std::vector<std::vector<int32_t>> numbers;
    ClearLists(numbers, slot.LineCount);
    const int32_t highest = std::min<int32_t>(gGapCounter, int32_t(gGapNumbers.size()) - 1);
    for (int32_t g = 1; g <= highest; ++g) {
        const GapNumberRec& rec = gGapNumbers[g];
        if (rec.Slot != s || rec.Gap < 1 || rec.Gap > slot.GapCount) continue;
        const ParsedGap& gap = slot.Gaps[rec.Gap];
        if (gap.GapNo != g || gap.Line < 1 || gap.Line > slot.LineCount) continue;
        numbers[gap.Line].push_back(g);
    }
    for (int32_t i = 1; i <= slot.LineCount; ++i) {
        if (!slot.Lines[i].MediaText.isEmpty()) AppendLink(slot, MediaLink{0, i, 0, 0});
        const int32_t own = slot.Lines[i].OwnGap;
        if (own > 0 && own <= slot.GapCount) AppendResultLinks(slot, own);
        for (int32_t g : numbers[i]) {
            if (!gGapNumbers[g].MediaText.isEmpty()) AppendLink(slot, MediaLink{2, g, 0, 0});
            AppendResultLinks(slot, gGapNumbers[g].Gap);
        }
    }
}

void GrowLineTables(int32_t capacity) {
    if (capacity <= gLineCapacity) return;
    gLineCapacity = capacity;
    for (ParsedSlot& slot : gParsed) slot.Lines.resize(size_t(capacity) + 1);
}

void GrowGapTables(int32_t capacity) {
    if (capacity <= gGapCapacity) return;
    gGapCapacity = capacity;
    for (ParsedSlot& slot : gParsed) {
        slot.Gaps.resize(size_t(capacity) + 1);
        slot.GapOrder.resize(size_t(capacity) + 1);
    }
    GrowGapNumbers(2 * capacity);
}

void GrowMedLinks(int32_t capacity) {
    if (capacity <= gMedLinkCapacity) return;
    gMedLinkCapacity = capacity;
    for (ParsedSlot& slot : gParsed) slot.MediaLinks.resize(size_t(capacity) + 1);
}

void GrowGapNumbers(int32_t highestNumber) {
    if (highestNumber >= 0 && size_t(highestNumber) + 1 > gGapNumbers.size())
        gGapNumbers.resize(size_t(highestNumber) + 1);
}

void ResetEntryParser() {
    for (ParsedSlot& slot : gParsed) {
        slot = ParsedSlot();
        slot.MediaLinks.resize(1);
    }
    gGapNumbers.clear();
    gLineCapacity = gGapCapacity = gMedLinkCapacity = 0;
    GrowLineTables(10);
    GrowGapTables(20);
    gGapCounter = 0;
    gMedText.clear();
}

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

namespace {

// The character-set number behind the "-" of a style tag's parameter, 0 when
// there is none. Only whether it is 0 matters; a number too large to read
// still names a character set.
int32_t TagCharset(const QString& param) {
    const qsizetype dash = param.indexOf(QLatin1Char('-'));
    if (dash < 0) return 0;
    try {
        const double v = LeadingNumber(param.mid(dash + 1));
        return int32_t(std::clamp(v, -32768.0, 32767.0));
    } catch (const RunTimeError&) {
        return 32767;
    }
}

}  // namespace

FoldLists FoldListsFor(int32_t charset) {
    const QString accentFrom161 =
        QStringLiteral("áàâãåçðéèêëíìîïñóòôõøúùûýÿÁÀÂÃÅÇÐÉÈÊËÍÌÎÏÑÓÒÔÕØÚÙÛÝ");
    const QString accentTo161 =
        QStringLiteral("aaaaacdeeeeiiiinooooouuuyyAAAAACDEEEEIIIINOOOOOUUUY");
    switch (charset) {
    case 0: return {};
    case 161:
        return {accentFrom161, accentTo161, QStringLiteral("ä æ ö ü ß Ä Æ Ö Ü "),
                QStringLiteral("aeaeoeuessAeAeOeUe")};
    case 162: return {QStringLiteral("ðýÐÝ"), QStringLiteral("dyDY"), {}, {}};
    case 178:
        return {QStringLiteral("áãåðíìñóòõøúÁÂÃÅÇÐÉÈÊËÍÌÎÏÑÓÒÔÕØÚÙÛÝ"),
                QStringLiteral("aaadiinoooouAAAACDEEEEIIIINOOOOOUUUY"),
                QStringLiteral("ä æ ö ß Ä Æ Ö Ü "), QStringLiteral("aeaeoessAeAeOeUe")};
    case 186:
        return {QStringLiteral("áàâãçðèêëíìîïñòôøúùûýÿÁÀÂÃÇÐÈÊËÍÌÎÏÑÒÔØÚÙÛÝ"),
                QStringLiteral("aaaacdeeeiiiinooouuuyyAAAACDEEEIIIINOOOUUUY"),
                QStringLiteral("æ œ Æ Œ "), QStringLiteral("aeoeAeOe")};
    case 238:
        return {QStringLiteral("àãåðèêìïñòøùûÿÀÃÅÈÊÌÏÑÒØÙÛ"),
                QStringLiteral("aaadeeiinoouuyAAAEEIINOOUU"), QStringLiteral("æ œ Æ Œ "),
                QStringLiteral("aeoeAeOe")};
    default:
        return {accentFrom161, accentTo161, QStringLiteral("ä æ ö œ ü ß Ä Æ Ö Œ Ü "),
                QStringLiteral("aeaeoeoeuessAeAeOeOeUe")};
    }
}

QString MakeKeyText(const QString& text, int32_t column, int16_t& charset, int16_t& srtRestart) {
    Q_UNUSED(column);
    if (charset < 0) charset = CurrentVocFile().Opts().Int(Opt_CharSet0);
    const bool restart = srtRestart != 0;  // True is -1; below -1 is the default, True
    const FoldLists lists = FoldListsFor(charset);
    const StyleSource& styles = CurrentStyles();

    static const QString kLineEndMark(QChar(0));
    static const QString kTabText = QStringLiteral(" - ");
    QString key;
    QString mask;  // the conversion's companion text; not returned
    int32_t style = 1;
    int32_t tagCharset = 0;
    bool srtSeen = false;

    // One buffer for the runs, so that a run costs no allocation of its own.
    QString run;
    auto convert = [&](QStringView text) {
        run.truncate(0);
        run.append(text);
        FoldSpecFontText(run, styles.Backwards(style), key, mask, style, tagCharset != 0, charset,
                         lists.AccentFrom, lists.AccentTo, lists.PairFrom, lists.PairTo);
    };
    // Behind the ">" of the next line tag at or after from, or -1.
    auto enterLine = [&](qsizetype from) -> qsizetype {
        const qsizetype lin = MarkupFind(text, MarkupTag::LinStart, from);
        if (lin < 0) return -1;
        const qsizetype gt = text.indexOf(QLatin1Char('>'), lin + 1);
        return gt < 0 ? -1 : gt + 1;
    };

    const qsizetype ent = MarkupFind(text, MarkupTag::Ent);
    if (ent < 0) return QString();
    qsizetype pos = enterLine(ent + MarkupTag::Ent.size());
    if (pos < 0) return QString();

    const qsizetype len = text.size();
    while (pos < len) {
        qsizetype nxt = text.indexOf(QLatin1Char('<'), pos);
        if (nxt < 0) nxt = len;
        if (nxt > pos) {
            if (!styles.Hidden(style)) convert(QStringView(text).mid(pos, nxt - pos));
            pos = nxt;
        }
        if (pos >= len) break;
        const qsizetype gt = text.indexOf(QLatin1Char('>'), pos + 1);
        if (gt < 0) break;
        const QStringView tag = QStringView(text).mid(pos, gt - pos + 1);
        pos = gt + 1;

        if (tag == MarkupTag::Add) {
            const qsizetype e = MarkupFind(text, MarkupTag::AddEnd, pos);
            pos = e < 0 ? len : e;
        } else if (tag == MarkupTag::Med) {
            const qsizetype e = MarkupFind(text, MarkupTag::MedEnd, pos);
            pos = e < 0 ? len : e;
        } else if (tag == MarkupTag::LinEnd) {
            pos = enterLine(pos);
            if (pos < 0) break;
            style = 1;
            tagCharset = 0;
            AppendFoldedRun(kLineEndMark, false, key, mask);
        } else if (tag == MarkupTag::Par) {
            if (!key.isEmpty()) break;
        } else if (tag == MarkupTag::Tab) {
            if (!key.isEmpty()) AppendFoldedRun(kTabText, false, key, mask);
        } else if (tag == MarkupTag::Lt) {
            convert(u"<");
        } else if (tag == MarkupTag::Gt) {
            convert(u">");
        } else if (tag == MarkupTag::Srt) {
            if (!srtSeen) {
                srtSeen = true;
                if (restart) {
                    key.clear();
                    mask.clear();
                }
            }
        } else if (tag == MarkupTag::EntEnd) {
            break;
        } else if (tag.startsWith(MarkupTag::StyOpen)) {
            const QString param =
                tag.mid(MarkupTag::StyOpen.size(), tag.size() - MarkupTag::StyOpen.size() - 1).toString();
            style = styles.FindByShortcut(param);
            tagCharset = TagCharset(param);
        }
    }

    key.remove(QChar(0));
    key.remove(MarkupTag::Ent);
    if (key.isEmpty()) key = QStringLiteral("----------");
    return key;
}

QString MakeKeyText(const QString& text, int32_t column) {
    int16_t charset = -2;
    int16_t srtRestart = -2;
    return ref::MakeKeyText(text, column, charset, srtRestart);
}
// clang-format on

}  // namespace ref
