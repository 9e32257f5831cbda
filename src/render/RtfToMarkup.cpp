#include "render/RtfToMarkup.h"

#include "core/text/MarkupUtils.h"
#include "platform/Win1252.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryParser.h"

#include <vector>

namespace {

bool IsMarkChar(QChar c) { return c == QLatin1Char('[') || c == QLatin1Char(']') || c == Chr(176) || c == Chr(149); }

int Code(const QString& s, qsizetype i1) { return Asc(s[i1 - 1]); }

void InsertMark(RtfBuf& b, GapRepairs& repairs, qsizetype at, QChar bracket, QChar kind, int code, int style,
                int charset) {
    InsertStyledText(b, int32_t(at), QString(bracket), QString(Chr(style)), QString(Chr(code)), QString(kind),
                     QString(Chr(charset)));
    repairs.completed = true;
}

void ClearStrayMarks(RtfBuf& b, QChar kind) {
    for (qsizetype i = 0; i < b.MarkStr.size() && i < b.Text.size(); ++i) {
        if (b.MarkStr[i] == kind && !IsMarkChar(b.Text[i])) {
            b.CodeStr[i] = Chr(0);
            b.MarkStr[i] = Chr(0);
        }
    }
}

// 0-based position of the first gap mark after i, -1 when none.
qsizetype NextMark(const RtfBuf& b, qsizetype i) {
    for (qsizetype k = i + 1; k < b.MarkStr.size(); ++k)
        if (b.MarkStr[k] == QLatin1Char('B') || b.MarkStr[k] == QLatin1Char('E')) return k;
    return -1;
}

// An opening mark at i (0-based) without its end: the gap ends before the next
// mark after it, or right behind its opening bracket when no mark follows.
void CloseGapAt(RtfBuf& b, GapRepairs& repairs, qsizetype i) {
    const qsizetype next = NextMark(b, i);
    const qsizetype at = next < 0 ? i + 1 : next;  // 0-based place of the new end
    InsertMark(b, repairs, at + 1, QLatin1Char(']'), QLatin1Char('E'), Code(b.CodeStr, i + 1), Code(b.StyleStr, at),
               Code(b.CharsetStr, i + 1));
}

// Pairs the gap brackets of the buffer as the entry nests them: a closing mark
// closes the innermost open gap of its number, so a gap inside a gap keeps both.
// Each round mends the first fault met (an end without a begin gets an empty gap
// before it; a gap left open is closed before the next mark) and looks again.
void CompleteGapBrackets(RtfBuf& b, GapRepairs& repairs) {
    std::vector<qsizetype> open;
    // Every round pairs one more mark, so the rounds are bounded by the marks.
    for (qsizetype round = 2 * b.MarkStr.size() + 2; round > 0; --round) {
        open.clear();
        bool mended = false;
        for (qsizetype i = 0; i < b.MarkStr.size() && !mended; ++i) {
            if (b.MarkStr[i] == QLatin1Char('B')) {
                open.push_back(i);
                continue;
            }
            if (b.MarkStr[i] != QLatin1Char('E')) continue;
            const QChar code = b.CodeStr[i];
            qsizetype j = qsizetype(open.size()) - 1;
            while (j >= 0 && b.CodeStr[open[size_t(j)]] != code) --j;
            if (j < 0) {
                InsertMark(b, repairs, i + 1, QLatin1Char('['), QLatin1Char('B'), Code(b.CodeStr, i + 1),
                           Code(b.StyleStr, i + 1), Code(b.CharsetStr, i + 1));
                mended = true;
            } else if (j + 1 < qsizetype(open.size())) {
                CloseGapAt(b, repairs, open[size_t(j + 1)]);
                mended = true;
            } else {
                open.pop_back();
            }
        }
        if (!mended && !open.empty()) {
            CloseGapAt(b, repairs, open.front());
            mended = true;
        }
        if (!mended) return;
    }
}

// 0-based position of the mark closing the gap opened at i, -1 when none: the
// brackets are paired, so the depth finds it whatever the numbers say.
qsizetype MatchingEnd(const RtfBuf& b, qsizetype i) {
    int depth = 0;
    for (qsizetype k = i; k < b.MarkStr.size(); ++k) {
        if (b.MarkStr[k] == QLatin1Char('B')) ++depth;
        else if (b.MarkStr[k] == QLatin1Char('E') && --depth == 0) return k;
    }
    return -1;
}

// True when the gap tag occurs in a line of part 1 or 2; the line being edited
// (editLine of editPart) is represented by the tags met so far.
bool GapTagUsed(const ParsedEntry& parsed, int16_t editPart, int16_t editLine, const QString& tag,
                const QString& currentTags) {
    for (int slot = 1; slot <= 2; ++slot) {
        const ParsedSlot& s = parsed[size_t(slot)];
        for (int32_t line = 1; line <= s.LineCount && size_t(line) < s.Lines.size(); ++line) {
            const bool current = slot == editPart && line == editLine;
            if ((current ? currentTags : s.Lines[size_t(line)].Text).contains(tag)) return true;
        }
    }
    return false;
}

QString GapTag(int n) { return QStringLiteral("<gap") + QString::number(n) + QLatin1Char('>'); }

void RenumberDuplicateGaps(RtfBuf& b, ParsedEntry& parsed, int16_t editPart, int16_t editLine, GapRepairs& repairs) {
    if (editPart < 0 || editPart >= kParsedSlots) return;
    QString tags;
    for (qsizetype i = 0; i < b.MarkStr.size(); ++i) {
        if (b.MarkStr[i] != QLatin1Char('B')) continue;
        const int u = Asc(b.CodeStr[i]);
        const bool duplicate = u > parsed.GapCounter || GapTagUsed(parsed, editPart, editLine, GapTag(u), tags);
        if (!duplicate) {
            tags += GapTag(u);
            continue;
        }
        if (parsed.GapCounter >= kMaxGapNumber) {
            // No number is left for it: a second gap of the same number would break
            // the entry, so its brackets become plain text.
            const qsizetype end = MatchingEnd(b, i);
            b.MarkStr[i] = QLatin1Char(' ');
            b.CodeStr[i] = QChar(0);
            if (end >= 0) {
                b.MarkStr[end] = QLatin1Char(' ');
                b.CodeStr[end] = QChar(0);
            }
            repairs.completed = true;
            continue;
        }
        ParsedSlot& part = parsed[size_t(editPart)];
        part.GapCount += 1;
        parsed.GapCounter += 1;
        const int fresh = parsed.GapCounter;
        b.CodeStr[i] = Chr(fresh);
        const qsizetype end = MatchingEnd(b, i);
        if (end >= 0) b.CodeStr[end] = Chr(fresh);
        if (parsed.GapCapacity < part.GapCount) GrowGapTables(parsed, part.GapCount + 10);
        GrowGapNumbers(parsed, fresh);
        // The new gap takes over the additional text of the gap whose number it shared.
        QString addText;
        if (u >= 0 && size_t(u) < parsed.GapNumbers.size()) {
            const GapNumberRec& old = parsed.GapNumbers[size_t(u)];
            if (old.Slot >= 0 && old.Slot < kParsedSlots && old.Gap >= 1 &&
                size_t(old.Gap) < parsed[size_t(old.Slot)].Gaps.size())
                addText = parsed[size_t(old.Slot)].Gaps[size_t(old.Gap)].AddText;
        }
        if (part.Gaps.size() <= size_t(part.GapCount)) part.Gaps.resize(size_t(part.GapCount) + 1);
        ParsedGap& gap = part.Gaps[size_t(part.GapCount)];
        gap = ParsedGap{};
        gap.AddText = addText;
        gap.Line = editLine;
        gap.GapNo = fresh;
        parsed.GapNumbers[size_t(fresh)].Gap = part.GapCount;
        parsed.GapNumbers[size_t(fresh)].Slot = editPart;
        ++repairs.renumbered;
        tags += GapTag(fresh);
    }
}

QString StyleTag(const StyleTable& styles, int style, int charset) {
    const QString shortcut =
        style >= 0 && size_t(style) < styles.Styles.size() ? styles.Styles[size_t(style)].Shortcut : QString();
    QString tag = QStringLiteral("<sty ") + shortcut;
    if (charset != 0) tag += QLatin1Char('-') + QString::number(charset);
    return tag + QLatin1Char('>');
}

// The style a text character is written in: a character without a style identity
// (pasted in a colour the program did not write) belongs to the base style, since
// an empty style tag would show as text.
int TextStyle(const RtfBuf& b, qsizetype i) {
    const int s = Asc(b.StyleStr[i]);
    return s == 0 ? 1 : s;
}

QString Convert(const StyleTable& styles, const RtfBuf& b, bool withGaps, bool dropLoneBlank) {
    QString out;
    int style = 1, charset = 0;
    qsizetype i = (b.Text == QLatin1String(" ") && dropLoneBlank) ? 1 : 0;
    const qsizetype n = b.Text.size();
    while (i < n) {
        const int code = Asc(b.CodeStr[i]);
        if (code != 0) {
            if (code == 254) out += QLatin1String("<srt>");
            else if (code == 255) out += QLatin1String("</med>");
            else if (withGaps && b.MarkStr[i] == QLatin1Char('B')) out += GapTag(code);
            else if (withGaps && b.MarkStr[i] == QLatin1Char('E')) out += QLatin1String("</gap>");
            ++i;
            continue;
        }
        const int s = TextStyle(b, i), cs = Asc(b.CharsetStr[i]);
        if (s != style || cs != charset) {
            style = s;
            charset = cs;
            out += StyleTag(styles, style, charset);
        }
        qsizetype j = i + 1;
        while (j < n && Asc(b.CodeStr[j]) == 0 && TextStyle(b, j) == style && Asc(b.CharsetStr[j]) == charset) ++j;
        QString run = b.Text.mid(i, j - i);
        EscapeTags(run);
        out += run;
        i = j;
    }
    return out;
}

}  // namespace

namespace {

// The buffer in the entry markup; with parsed, gaps too (their numbers checked
// against the entry's, the buffer being line editLine of part editPart).
QString BufToVocText(RtfBuf& b, const StyleTable& styles, ParsedEntry* parsed, int16_t editPart, int16_t editLine,
                     bool dropLoneBlank, GapRepairs& repairs) {
    const bool withGaps = parsed != nullptr;
    if (styles.Back) ReverseBackRuns(b, true, styles);
    ClearStrayMarks(b, QLatin1Char('B'));
    ClearStrayMarks(b, QLatin1Char('E'));
    repairs = GapRepairs();
    if (withGaps) {
        CompleteGapBrackets(b, repairs);
        RenumberDuplicateGaps(b, *parsed, editPart, editLine, repairs);
    }
    const QString out = Convert(styles, b, withGaps, dropLoneBlank);
    if (styles.Back) ReverseBackRuns(b, true, styles);
    return out;
}

}  // namespace

QString RtfBufToVocText(RtfBuf& buf, const StyleTable& styles, ParsedEntry& parsed, int16_t editPart, int16_t editLine,
                        bool dropLoneBlank, GapRepairs* repairs) {
    GapRepairs made;
    return BufToVocText(buf, styles, &parsed, editPart, editLine, dropLoneBlank, repairs ? *repairs : made);
}

QString RtfBufToVocText(RtfBuf& buf, const StyleTable& styles, bool dropLoneBlank) {
    GapRepairs none;
    return BufToVocText(buf, styles, nullptr, 0, 0, dropLoneBlank, none);
}
