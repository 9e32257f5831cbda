#include "editor/model/TextWriter.h"

#include "core/text/MarkupUtils.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditView.h"
#include "editor/model/EntryFrame.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"
#include "vocdb/KeyText.h"
#include "vocdb/ResultParts.h"

#include <algorithm>
#include <vector>

namespace {

const QLatin1String kCrLf("\r\n");
const QLatin1String kEmptyLayer("<med></med>");
const QLatin1String kMee("<mee>");
const QLatin1String kMeeEnd("</mee>");

// The text after its first "</sep>", all of it when there is none.
QString AfterSep(const QString& text) {
    const qsizetype s = text.indexOf(MarkupTag::SepEnd);
    return s < 0 ? text : text.mid(s + MarkupTag::SepEnd.size());
}

bool EmptyMedia(const QString& media) { return media.isEmpty() || media == kEmptyLayer; }

// Holds nothing of its own: empty or only the column's default style tag.
bool EmptyContent(const QString& text, const QString& colTag) {
    const QString t = AfterSep(text);
    return t.isEmpty() || t == colTag;
}

// Holds no letter: only style tags and blanks, as the blank that stands in an
// empty line of input mode so that the line can be typed into.
bool BlankContent(const QString& text) {
    const QString t = AfterSep(text);
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char(' ')) continue;
        if (!QStringView(t).mid(i).startsWith(MarkupTag::StyOpen)) return false;
        const qsizetype e = t.indexOf(QLatin1Char('>'), i);
        if (e < 0) return false;
        i = e;
    }
    return true;
}

const ParsedGap* GapEntry(const ParsedEntry& parsed, int16_t part, int32_t e) {
    const ParsedSlot& slot = parsed[size_t(part)];
    if (e < 1 || e > slot.GapCount || size_t(e) >= slot.Gaps.size()) return nullptr;
    return &slot.Gaps[size_t(e)];
}

QString EntryText(const ParsedEntry& parsed, int16_t part, int32_t e) {
    const ParsedGap* g = GapEntry(parsed, part, e);
    return g ? g->AddText : QString();
}

// The last character of the visible text ends a sentence: the keywords of the line
// are not split.
bool EndsSentence(const QString& line) {
    QString t = AfterSep(line);
    t.remove(MarkupTag::Lt);
    t.remove(MarkupTag::Gt);
    QString plain;
    plain.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('<')) {
            const qsizetype e = t.indexOf(QLatin1Char('>'), i);
            if (e < 0) break;
            i = e;
            continue;
        }
        plain += t[i];
    }
    qsizetype a = 0, b = plain.size();
    while (a < b && plain[a] == QLatin1Char(' ')) ++a;
    while (b > a && plain[b - 1] == QLatin1Char(' ')) --b;
    if (a == b) return true;
    const QChar c = plain[b - 1];
    return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?');
}

// The style tag in force at position s: the last whole "<sty " tag before it, else
// the base style's tag.
QString StyleAt(const QString& text, qsizetype s) {
    const qsizetype a = s > 0 ? text.lastIndexOf(MarkupTag::StyOpen, s - 1) : -1;
    if (a < 0) return MarkupTag::StyBase;
    const qsizetype e = text.indexOf(QLatin1Char('>'), a);
    return e < 0 ? text.mid(a) : text.mid(a, e - a + 1);
}

bool InsideGap(const QString& text, qsizetype s) {
    const qsizetype close = text.indexOf(MarkupTag::GapEnd, s);
    if (close < 0) return false;
    const qsizetype open = text.indexOf(MarkupTag::GapStart, s);
    return open < 0 || open > close;
}

bool InsideParens(const QString& text, qsizetype s) {
    const qsizetype open = s > 0 ? text.lastIndexOf(QLatin1Char('('), s - 1) : -1;
    if (open < 0) return false;
    const qsizetype closedBefore = text.indexOf(QLatin1Char(')'), open);
    if (closedBefore >= 0 && closedBefore < s) return false;
    const qsizetype close = text.indexOf(QLatin1Char(')'), s);
    if (close < 0) return false;
    const qsizetype next = text.indexOf(QLatin1Char('('), s);
    return next < 0 || close < next;
}

// Whether a style tag names a style in a legacy glyph font. There "," and ";"
// are codes of accents and vowel points (ἀρχή ψυχή is "avrch, yuch,"), not
// the comma and semicolon that part keywords.
bool GlyphFontTag(const StyleTable& styles, const QString& tag) {
    if (!tag.startsWith(MarkupTag::StyOpen) || !tag.endsWith(QLatin1Char('>'))) return false;
    return StyleInGlyphFont(styles, tag.mid(MarkupTag::StyOpen.size(), tag.size() - MarkupTag::StyOpen.size() - 1));
}

// Splits the line at its keyword separators ", " and "; " into lines of kind 0;
// in a glyph font's text they are letters' marks before a blank and stay.
void SplitKeywords(const StyleTable& styles, QString& line) {
    if (EndsSentence(line)) return;
    const qsizetype sep = line.indexOf(MarkupTag::SepEnd);
    qsizetype from = sep < 0 ? 0 : sep + MarkupTag::SepEnd.size();
    static const QString kNoSplit = QStringLiteral("<sty k>");
    for (;;) {
        const qsizetype c = line.indexOf(QLatin1String(", "), from);
        const qsizetype sc = line.indexOf(QLatin1String("; "), from);
        const qsizetype s = c < 0 ? sc : sc < 0 ? c : std::min(c, sc);
        if (s < 0) return;
        // A separator inside a tag is no keyword separator: the style copied behind
        // it would hold it again and the split would never end.
        const qsizetype lt = line.lastIndexOf(QLatin1Char('<'), s);
        const bool inTag = lt >= 0 && line.lastIndexOf(QLatin1Char('>'), s) < lt;
        const QString style = inTag ? QString() : StyleAt(line, s);
        if (inTag || InsideGap(line, s) || InsideParens(line, s) || style == kNoSplit || GlyphFontTag(styles, style)) {
            from = s + 2;
            continue;
        }
        QString head = line.left(s);
        head += MarkupTag::LinEnd;
        head += kCrLf;
        head += QLatin1String("  ");
        head += MarkupTag::Lin;
        head += MarkupTag::Sep;
        head += QStringView(line).mid(s, 2);
        head += MarkupTag::SepEnd;
        from = head.size();
        head += style;
        head += QStringView(line).mid(s + 2);
        line = std::move(head);
    }
}

// Writes the numbered gaps of a line out: "<gapN>" text "</gap>" becomes "<gap>",
// the text with its media layers (as "<mee>" so that the line's own layers are not
// put at them) and its additional information, and "</gap>". A gap inside a gap
// is written the same way; as the reader ends a gap at its first "</gap>", the
// outer gap's information stands before that. A gap opening without its end loses
// its tag and keeps its text.
void WriteGaps(const ParsedEntry& parsed, int16_t part, QString& line) {
    // Each number is written once: a copy of a gap tag inside the text written for
    // it stays text, so that every step either passes a tag or writes a number not
    // written before, and the loop ends on any text.
    std::vector<bool> written(size_t(std::max<int32_t>(parsed.GapCounter, 0)) + 1, false);
    qsizetype pos = 0;
    for (;;) {
        const qsizetype g0 = line.indexOf(MarkupTag::GapStart, pos);
        if (g0 < 0) return;
        qsizetype d = g0 + MarkupTag::GapStart.size();
        int32_t g = 0;
        bool digits = false;
        while (d < line.size() && line[d].isDigit() && line[d].unicode() < 128) {
            g = std::min<int32_t>(g * 10 + (line[d].unicode() - '0'), 1000000);
            digits = true;
            ++d;
        }
        if (!digits || d >= line.size() || line[d] != QLatin1Char('>') || g < 1 || g > parsed.GapCounter ||
            size_t(g) >= parsed.GapNumbers.size() || written[size_t(g)]) {
            pos = g0 + MarkupTag::GapStart.size();
            continue;
        }
        written[size_t(g)] = true;
        const qsizetype textStart = d + 1;
        const qsizetype ge = line.indexOf(MarkupTag::GapEnd, textStart);
        if (ge < 0) {
            line.remove(g0, textStart - g0);
            pos = g0;
            continue;
        }
        QString inner = MergeMedTags(line.mid(textStart, ge - textStart), parsed.GapNumbers[size_t(g)].MediaText);
        inner.replace(MarkupTag::Med, kMee);
        inner.replace(MarkupTag::MedEnd, kMeeEnd);
        QString out = MarkupTag::Gap + inner;
        const QString add = parsed.GapNumbers[size_t(g)].Slot == part
                                ? EntryText(parsed, part, parsed.GapNumbers[size_t(g)].Gap)
                                : QString();
        if (!add.isEmpty()) {
            // The layers of the gap's info pages stay on those pages: the line's own
            // layers go only to the line's marks.
            QString kept = add;
            kept.replace(MarkupTag::Med, kMee);
            kept.replace(MarkupTag::MedEnd, kMeeEnd);
            out += MarkupTag::Add + kept + MarkupTag::AddEnd;
        }
        line.replace(g0, ge - g0, out);
        // A gap inside this one is written next: its tag lies in the text just written.
        pos = g0 + MarkupTag::Gap.size();
    }
}

// A "<gap" followed by a digit that is still in a written line is none of the
// editor's gaps (those are written out by now): text of a damaged entry that only
// looks like the editor's numbered form, as "<ga" before a gap tag without end,
// whose tag goes. Its "<" is written escaped, so that no reader of the stored text
// takes it for a numbered gap.
void EscapeStrayGapNumbers(QString& line) {
    for (qsizetype at = line.indexOf(MarkupTag::GapStart); at >= 0; at = line.indexOf(MarkupTag::GapStart, at + 1)) {
        const qsizetype d = at + MarkupTag::GapStart.size();
        if (d < line.size() && line[d].unicode() >= '0' && line[d].unicode() <= '9') line.replace(at, 1, MarkupTag::Lt);
    }
}

// The line's text (with its tag in front) finished for storing: gaps written out,
// media layers put back, its own additional information appended.
QString FinishLine(const ParsedEntry& parsed, int16_t part, const ParsedLine& src, QString line) {
    WriteGaps(parsed, part, line);
    // A damaged layer that never closes runs to the line's end and takes the
    // gaps behind it along, numbered: they are written out the same way.
    QString media = src.MediaText;
    WriteGaps(parsed, part, media);
    line = MergeMedTags(line, media);
    const QString own = EntryText(parsed, part, src.OwnGap);
    if (!own.isEmpty()) line += MarkupTag::Add + own + MarkupTag::AddEnd;
    line.replace(kMee, MarkupTag::Med);
    line.replace(kMeeEnd, MarkupTag::MedEnd);
    EscapeStrayGapNumbers(line);
    return line;
}

}  // namespace

QString WriteLineContent(const ParsedEntry& parsed, int16_t part, int32_t i) {
    if (part < 1 || part > 2) return QString();
    const ParsedSlot& slot = parsed[size_t(part)];
    if (i < 1 || i > slot.LineCount || size_t(i) >= slot.Lines.size()) return QString();
    return FinishLine(parsed, part, slot.Lines[size_t(i)], slot.Lines[size_t(i)].Text);
}

QString MergeMedTags(const QString& text, const QString& media) {
    QString out = text;
    qsizetype pos = 0;   // where the next mark is looked for
    qsizetype mpos = 0;  // where the next layer is looked for
    bool marksLeft = true;
    for (;;) {
        bool layer = false;
        QString x;
        const qsizetype a = mpos < media.size() ? media.indexOf(MarkupTag::Med, mpos) : -1;
        if (a >= 0) {
            layer = true;
            const qsizetype from = a + MarkupTag::Med.size();
            const qsizetype e = media.indexOf(MarkupTag::MedEnd, from);
            if (e < 0) {
                mpos = media.size();  // an unclosed layer counts as empty and is the last
            } else {
                x = media.mid(from, e - from);
                mpos = e + MarkupTag::MedEnd.size();
            }
        } else {
            mpos = media.size();
        }
        const qsizetype m = marksLeft ? out.indexOf(MarkupTag::MedEnd, pos) : -1;
        if (m < 0) marksLeft = false;
        if (!layer && m < 0) break;
        const QString block = MarkupTag::Med + x + MarkupTag::MedEnd;
        if (m >= 0) {
            out.replace(m, MarkupTag::MedEnd.size(), block);
            pos = m + block.size();
        } else if (!x.isEmpty()) {
            out += block;
            pos = out.size();
        }
    }
    while (out.endsWith(kEmptyLayer)) out.chop(kEmptyLayer.size());
    return out;
}

QString MakeVocText(const EditView& view, int16_t part) {
    if (part < 1 || part > 2) return QString();
    const ParsedSlot& slot = view.Parsed[size_t(part)];
    const int32_t n = std::min<int32_t>(slot.LineCount, int32_t(slot.Lines.size()) - 1);
    const int32_t w = slot.WordLineCount;
    const bool input = view.chkEmpty;
    const QString colTag = GetColStyleTag(part);
    const PartFrame& frame = view.Frames[size_t(part)];
    std::vector<WrittenLine> lines;
    bool written = false;  // a line holds more than blanks
    for (int32_t i = 1; i <= n; ++i) {
        const ParsedLine& src = slot.Lines[size_t(i)];
        const int32_t readNo = size_t(i) < frame.ReadNo.size() ? frame.ReadNo[size_t(i)] : 0;
        WrittenLine& l = lines.emplace_back(WrittenLine{readNo, i > w, src.Kind, QString()});
        const QString own = EntryText(view.Parsed, part, src.OwnGap);
        if (input && (i == w || i == n) && BlankContent(src.Text) && own.isEmpty() && EmptyMedia(src.MediaText))
            continue;
        // A line the learner emptied keeps nothing but its separator: it goes, so
        // that no lesson shows a separator standing alone.
        if (src.Text.startsWith(MarkupTag::Sep) && EmptyContent(src.Text, colTag) && own.isEmpty() &&
            EmptyMedia(src.MediaText))
            continue;
        if (!BlankContent(src.Text) || !own.isEmpty() || !EmptyMedia(src.MediaText)) written = true;
        QString line = src.Text;
        if (input && view.chkAutoComma && i <= w && src.Kind == 0) SplitKeywords(view.Styles, line);
        l.Text = FinishLine(view.Parsed, part, src, std::move(line)) + MarkupTag::LinEnd;
    }
    QString markup;
    if (frame.Kept()) {
        // The stored part holds more than its lines: they go back into it.
        markup = kCrLf + WriteFramedLines(frame, lines);
    } else {
        QString out;
        bool wrdOpen = false, phrOpen = false;
        for (const WrittenLine& l : lines) {
            if (l.Text.isEmpty()) continue;
            if (l.Phrase && !phrOpen) {
                if (wrdOpen) out += kCrLf + QLatin1Char(' ') + MarkupTag::WrdEnd;
                wrdOpen = false;
                out += kCrLf + QLatin1Char(' ') + MarkupTag::Phr;
                phrOpen = true;
            } else if (!l.Phrase && !wrdOpen) {
                out += kCrLf + QLatin1Char(' ') + MarkupTag::Wrd;
                wrdOpen = true;
            }
            out += kCrLf + QLatin1String("  ") + LineTag(l.Kind) + l.Text;
        }
        if (wrdOpen) out += kCrLf + QLatin1Char(' ') + MarkupTag::WrdEnd;
        if (phrOpen) out += kCrLf + QLatin1Char(' ') + MarkupTag::PhrEnd;
        // A part left untouched in input mode keeps none of the blanks that stood in
        // its empty lines: nothing is stored that the learner did not type.
        if (input && !written) out.clear();
        markup = kCrLf + MarkupTag::Ent + out + kCrLf + MarkupTag::EntEnd;
    }
    return MakeKeyText(markup, part) + markup;
}

void StoreAddText(EditView& view, int16_t part) {
    if (part < 1 || part > 2 || size_t(part) >= view.Boxes.Results.size()) return;
    const ResultBox& box = view.Boxes.Results[size_t(part)];
    const bool input = view.chkEmpty;
    const QString colTag = GetColStyleTag(part);
    std::vector<std::vector<QString>> pages(kResultKinds);
    for (int k = 0; k < kResultKinds; ++k) {
        int32_t count = std::min<int32_t>(box.Count[size_t(k)], int32_t(box.Parts[size_t(k)].size()) - 1);
        if (input && k > 0) --count;
        for (int32_t r = 1; r <= count; ++r) {
            const ResultPart& page = box.Parts[size_t(k)][size_t(r)];
            QString& out = pages[size_t(k)].emplace_back();
            if (EmptyContent(page.Text, colTag) && EmptyMedia(page.MediaText)) continue;
            out = MarkupTag::Result[k] + MergeMedTags(page.Text, page.MediaText) + MarkupTag::ResultEnd[k];
        }
    }
    ParsedSlot& slot = view.Parsed[size_t(part)];
    const int32_t e = slot.GapOrder.empty() ? 0 : slot.GapOrder[0];
    if (e < 0 || size_t(e) >= slot.Gaps.size()) return;
    QString& stored = slot.Gaps[size_t(e)].AddText;
    // Text the info boxes do not show, around the result parts, stays where it
    // stood; the pages go back in the places of the parts they were read from.
    if (HoldsTextOutsideResults(stored)) {
        for (auto& kind : pages)
            for (QString& page : kind) page = RemoveRedundantSty(page);
        stored = WriteFramedResults(stored, pages);
        return;
    }
    QString out;
    for (const auto& kind : pages)
        for (const QString& page : kind) out += page;
    stored = RemoveRedundantSty(out);
}
