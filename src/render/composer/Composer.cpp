#include "render/composer/Composer.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/MarkupUtils.h"
#include "core/text/NumberRules.h"
#include "render/EntryWork.h"
#include "core/text/ValueHelpers.h"
#include "render/composer/ChoicePieces.h"
#include "render/composer/ComposeState.h"
#include "render/composer/GapTable.h"
#include "render/composer/Template.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryParser.h"
#include "vocdb/ResultParts.h"

#include <algorithm>

namespace {

const ParsedSlot& Parsed(const CompState& comp) { return comp.parsed[size_t(comp.slot)]; }
RunRec& Run(CompState& comp, int32_t i) { return comp.work.Runs[size_t(comp.slot)][size_t(i)]; }

void EmitSectionHead(CompState& comp, int level, int s) {
    LevelState& l = comp.levels[size_t(level)];
    l.headStart = comp.runCount;
    const QString& a = comp.tpl.sections[size_t(s)].textA;
    if (!a.isEmpty()) {
        comp.run.visible = -1;
        EmitTemplateText(comp, a);
    }
    l.headEnd = comp.runCount + 1;
    l.betweenStart = l.headStart;
    l.betweenEnd = l.headEnd;
}

void EmitSectionMid(CompState& comp, int level, int s) {
    LevelState& l = comp.levels[size_t(level)];
    l.betweenStart = comp.runCount;
    const QString& b = comp.tpl.sections[size_t(s)].textB;
    if (!b.isEmpty()) {
        comp.run.visible = -1;
        EmitTemplateText(comp, b);
    }
    l.betweenEnd = comp.runCount + 1;
}

void SectionEnd(CompState& comp, int level, int s) {
    const LevelState& l = comp.levels[size_t(level)];
    const TemplateSection& sec = comp.tpl.sections[size_t(s)];
    if (comp.runCount < l.headEnd && sec.digit == 0) {
        comp.runCount = l.headStart;
        return;
    }
    if (l.betweenStart > l.headStart && comp.runCount < l.betweenEnd) comp.runCount = l.betweenStart;
    if (!sec.textC.isEmpty()) EmitTemplateText(comp, sec.textC);
}

void EmitItemSep(CompState& comp, int level, const TemplateItem& item) {
    LevelState& l = comp.levels[size_t(level)];
    QString sep;
    const qsizetype a = l.text.indexOf(QLatin1String("<sep>"));
    const qsizetype b = a < 0 ? -1 : l.text.indexOf(QLatin1String("</sep>"), a + 5);
    if (b >= 0) {
        sep = l.text.mid(a + 5, b - a - 5);
        l.text = l.text.mid(b + 6);
    }
    const bool first = l.curEl == l.firstEl;
    QString t = first ? item.textA : item.textB;
    if (!t.isEmpty()) {
        const qsizetype p = t.indexOf(QLatin1String("<=>"));
        if (p >= 0) t.replace(p, 3, sep);
        if (!t.isEmpty()) EmitTemplateText(comp, t);
    }
    if (first) l.contentStart = comp.runCount + 1;
}

void EmitItemEnd(CompState& comp, int level, const TemplateItem& item) {
    const LevelState& l = comp.levels[size_t(level)];
    if (comp.runCount < l.contentStart) {
        if (item.digit1 == 1 && !item.textA.isEmpty()) {
            QString t = item.textA;
            t.remove(QLatin1String("<=>"));  // no element, so no separator
            if (!t.isEmpty()) EmitTemplateText(comp, t);
        }
        return;
    }
    if (!item.textC.isEmpty()) EmitTemplateText(comp, item.textC);
}

// The "</med...>" tags of a text, in order; with medFirst not a tag that ends it.
QString CollectMedTags(const CompState& comp, const QString& text) {
    QString tags;
    for (qsizetype q = text.indexOf(QLatin1String("</med")); q >= 0; q = text.indexOf(QLatin1String("</med"), q + 1)) {
        const qsizetype gt = text.indexOf(QLatin1Char('>'), q);
        if (gt < 0) break;
        if (comp.tpl.options.medFirst && gt == text.size() - 1) break;
        tags += QStringView(text).mid(q, gt - q + 1);
        q = gt;
    }
    return tags;
}

QString WithMedia(const CompState& comp, const QString& shown, const QString& tags) {
    return comp.tpl.options.medFirst ? tags + shown : shown + tags;
}

QString FirstGiven(const CompState& comp) {
    const ResultBox& box = comp.work.Boxes.Results[0];
    return box.Count[0] >= 1 ? box.Parts[0][1].Text : QString();
}

int32_t GapResultPart(const CompState& comp, int32_t n) {
    if (n >= 1 && size_t(n) < comp.parsed.GapNumbers.size() && comp.parsed.GapNumbers[size_t(n)].Slot == comp.slot) {
        const int32_t g = comp.parsed.GapNumbers[size_t(n)].Gap;
        if (g >= 1 && g <= Parsed(comp).GapCount) return g;
    }
    return 0;
}

void SetPartRun(CompState& comp, int16_t group, int32_t partNo) {
    comp.run.partGroup = group;
    comp.run.partNo = int16_t(partNo);
    comp.run.resultKind = -1;
    comp.run.resultNo = -1;
    comp.run.showMode = -1;
    comp.run.textKind2 = -1;
    comp.run.textKind3 = -1;
    comp.run.gapIndex = 0;
    comp.run.visible = -1;
}

void ComposeSection(CompState& comp, int s, int32_t resultPart) {
    const TemplateSection& sec = comp.tpl.sections[size_t(s)];
    if (sec.digit != 1 && sec.firstItem < 0) return;
    LevelState& lv = comp.levels[2];
    bool anyShown = false;
    auto headRun = [&] {
        comp.run.partGroup = 1;
        comp.run.partNo = comp.run.resultKind = comp.run.resultNo = comp.run.showMode = -1;
        comp.run.textKind3 = 8;
    };
    headRun();
    EmitSectionHead(comp, 2, s);
    const ResultBox& box = comp.work.Boxes.Results[0];
    const QString status = resultPart >= 1 && resultPart <= Parsed(comp).GapCount
                               ? Parsed(comp).Gaps[size_t(resultPart)].InfState
                               : QString();
    if (sec.firstItem > 0) {
        for (int32_t i = sec.firstItem; i <= sec.lastItem; ++i) {
            const TemplateItem& it = comp.tpl.items[size_t(i)];
            if (comp.runCount >= lv.betweenEnd) {
                headRun();
                EmitSectionMid(comp, 2, s);
            }
            static const char* const sel[] = {"<giv>", "<rig>", "<wro>", "<inf>", "<puz>"};
            int k = -1;
            for (int j = 0; j < kResultKinds; ++j)
                if (it.selector == QLatin1String(sel[j])) k = j;
            if (k < 0) continue;
            const int16_t code = it.digit2 == 0 ? int16_t(-1) : int16_t(k + 3);
            const int32_t c = box.Count[size_t(k)];
            lv.contentStart = comp.runCount + 1;
            bool itemShown = true, looked = false;
            if (c >= it.rangeFrom || (k == 3 && it.masked && c > 0)) {
                const int32_t first = it.masked ? 1 : it.rangeFrom;
                const int32_t last = it.masked ? c : ClampLong(it.rangeTo, it.rangeFrom, c);
                if (first < 1) throw ComposeFailure("a result range selects results that do not exist");
                lv.firstEl = first;
                for (int32_t n = first; n <= last; ++n) {
                    lv.curEl = n;
                    looked = true;
                    const int16_t C =
                        it.masked ? (n <= status.size() ? DigitValue(status[n - 1]) : int16_t(0)) : int16_t(3);
                    itemShown = C != 2;
                    if (itemShown) anyShown = true;
                    lv.text = C == 0 || C == 1 ? QString() : box.Parts[size_t(k)][size_t(n)].Text;
                    if (!lv.text.isEmpty()) lv.text = NumberMedTags(lv.text, 2, comp.tpl.options.medFirst);
                    comp.run.partGroup = 1;
                    comp.run.partNo = int16_t(resultPart);
                    comp.run.resultKind = int16_t(k);
                    comp.run.resultNo = int16_t(n);
                    comp.run.showMode = -1;
                    comp.run.textKind3 = 8;
                    comp.run.visible = C != 2 ? -1 : 0;
                    EmitItemSep(comp, 2, it);
                    if (C == 1) {
                        RunRec& r = AddRun(comp);
                        r.kind = 4;
                        r.text.clear();
                        r.lineNo = comp.run.lineNo;
                        r.partGroup = 1;
                        r.partNo = int16_t(resultPart);
                        r.resultKind = int16_t(k);
                        r.resultNo = int16_t(n);
                        r.mediaSet = r.mediaKind = -1;
                        r.style = 1;
                        r.charset = 0;
                        r.textKind1 = comp.run.textKind1;
                        r.textKind2 = comp.run.textKind2;
                        r.textKind3 = code;
                        r.showMode = -1;
                        r.gapIndex = 0;
                        r.paraNo = comp.run.paraNo;
                        r.tabCol = comp.run.tabCol;
                        r.tabGroup = 0;
                        r.visible = comp.run.showDigit == 4 ? int16_t(0) : int16_t(-1);
                    } else if (!lv.text.isEmpty()) {
                        comp.run.textKind3 = code;
                        EmitPartText(comp, lv.text);
                    }
                }
            }
            comp.run.partGroup = 1;
            comp.run.partNo = comp.run.resultKind = comp.run.resultNo = comp.run.showMode = -1;
            comp.run.textKind3 = 8;
            comp.run.visible = !looked || itemShown ? -1 : 0;
            EmitItemEnd(comp, 2, it);
        }
    }
    if (!anyShown) {
        for (int32_t r = lv.headStart + 1; r <= lv.headEnd - 1; ++r) Run(comp, r).visible = 0;
    }
    headRun();
    comp.run.visible = anyShown ? -1 : 0;
    SectionEnd(comp, 2, s);
}

struct ElementCtx {
    int32_t item = 0;
    int32_t e = 0;
    int16_t digit = 0;
    bool wordItem = true;
};

// Completes gap record `rec` (gap mode 1): its typed text, media and choice pieces.
void CompleteRecord(CompState& comp, int32_t rec, const QString& source, const QString& prefix, int32_t resultPart,
                    int32_t mediaGroup, int32_t mediaIndex, int32_t element) {
    if (resultPart >= 1) ParseGapResults(comp.work.Boxes, comp.parsed, comp.slot, 0, resultPart, false);
    else comp.work.Boxes.Results[0].Count.fill(0);
    comp.gaps.Recs[size_t(rec)].typedText = resultPart >= 1 ? FirstGiven(comp) : QString();
    ReadPartMedia(comp.work.Boxes, comp.parsed, comp.slot, 0, mediaGroup, mediaIndex, -1, -1, false, nullptr);
    ChoiceSource src;
    src.gap = rec;
    src.sourceText = source;
    src.stylePrefix = prefix;
    src.hasResults = resultPart >= 1;
    src.elementNo = element;
    src.side = comp.side;
    src.language = comp.language;
    ComposeChoicePieces(comp.styles, comp.lessonOpts, comp.userOpts, comp.work.Choices, comp.gaps, comp.work.Boxes,
                        src);
}

// The text a gap record shows by its state and the trailer's choice.
QString RecordText(const CompState& comp, const GapRec& g) {
    if (g.state == -2) return g.solution;
    if (g.state == -1) return QString();
    switch (comp.tpl.trailer.gapShow) {
        case 1: return g.displayText;
        case 2: return g.solution;
        default: return QString();
    }
}

void ComposeElement(CompState& comp, const ElementCtx& ctx) {
    LevelState& l1 = comp.levels[1];
    const ParsedSlot& p = Parsed(comp);
    const ParsedLine& line = p.Lines[size_t(ctx.e)];
    const TemplateItem& item = comp.tpl.items[size_t(ctx.item)];
    const int32_t lineKind = line.Kind;
    const TemplateOptions& o = comp.tpl.options;
    const GapTrailer& tr = comp.tpl.trailer;
    const bool haveTable = comp.gapMode > 0 && comp.gaps.Count > 0;
    const int32_t lastGap = comp.gaps.Base + comp.gaps.Count;
    l1.text = NumberMedTags(line.Text, 1, o.medFirst);

    SetPartRun(comp, 0, ctx.e);
    comp.run.textKind3 = 8;
    EmitItemSep(comp, 1, item);

    bool inlineUsed = false;
    for (;;) {
        QString& t = l1.text;
        const qsizetype a = t.indexOf(QLatin1String("<gap"));
        if (a < 0) break;
        const qsizetype gt = t.indexOf(QLatin1Char('>'), a);
        if (gt < 0) {
            t.remove(a, 4);
            continue;
        }
        const qsizetype end = t.indexOf(QLatin1String("</gap>"), gt);
        const int32_t n = int32_t(std::clamp(LeadingNumber(t.mid(a + 4, gt - a - 4)), -1.0, 2e9));
        const bool scopeOk = (comp.gapScope == 0 && ctx.digit != 3) || comp.gapScope == 1;
        if (end < 0 || n < 1 || tr.gapActive != 1 || !scopeOk) {
            // Not a gap: its tags go, its content stays.
            if (end < 0) t.remove(a, gt - a + 1);
            else t = t.left(a) + t.mid(gt + 1, end - gt - 1) + t.mid(end + 6);
            continue;
        }
        const QString content = t.mid(gt + 1, end - gt - 1);
        const QString before = t.left(a);
        const QString prefix = QLatin1String("<sty ") + GetStyAt(t, a + 1, QStringLiteral("0")) + QLatin1Char('>');
        const QString tags = CollectMedTags(comp, content);
        const int32_t resultPart = GapResultPart(comp, n);
        QString shown;
        int32_t rec = 0;
        if (!haveTable || lineKind == 1 || lineKind == 2) {
            if (tr.gapShow == 2) {
                shown = NumberMedTags(prefix + content, 3, o.medFirst);
            } else {
                if (tr.gapShow == 1 && resultPart >= 1) {
                    ParseGapResults(comp.work.Boxes, comp.parsed, comp.slot, 0, resultPart, false);
                    shown = FirstGiven(comp);
                }
                shown = WithMedia(comp, shown, tags);
            }
        } else {
            ++comp.gapCursor;
            inlineUsed = true;
            if (comp.gapCursor > lastGap) {
                shown = NumberMedTags(prefix + content, 3, o.medFirst);
            } else {
                rec = comp.gapCursor;
                if (comp.gapMode == 1) CompleteRecord(comp, rec, content, prefix, resultPart, 2, n, ctx.e);
                shown = WithMedia(comp, RecordText(comp, comp.gaps.Recs[size_t(rec)]), tags);
            }
        }
        const QString after = t.mid(end + 6);
        const QString styleAtEnd =
            QLatin1String("<sty ") + GetStyAt(t, end + 1, QStringLiteral("0")) + QLatin1Char('>');

        if (!before.isEmpty()) {
            SetPartRun(comp, 0, ctx.e);
            EmitPartText(comp, before);
        }
        if (!tr.textA.isEmpty()) {
            SetPartRun(comp, 2, n);
            comp.run.textKind3 = 8;
            EmitTemplateText(comp, tr.textA);
        }
        SetPartRun(comp, 2, n);
        comp.run.showMode = tr.gapShowMode;
        comp.run.gapIndex = rec;
        EmitPartText(comp, shown);
        if (comp.tpl.sections[3].firstItem > 0) {
            ParseGapResults(comp.work.Boxes, comp.parsed, comp.slot, 0, resultPart, false);
            comp.run.textKind2 = tr.gapKindCode;
            comp.run.gapIndex = 0;
            ComposeSection(comp, 3, resultPart);
        }
        if (!tr.textB.isEmpty()) {
            SetPartRun(comp, 2, n);
            comp.run.textKind3 = 8;
            EmitTemplateText(comp, tr.textB);
        }
        l1.text = styleAtEnd + after;
    }

    int32_t wholeRec = 0;
    if (((comp.gapScope == 0 && lineKind == 0 && ctx.digit == 3) || lineKind == 3) && haveTable && !inlineUsed) {
        ++comp.gapCursor;
        if (comp.gapCursor <= lastGap) {
            wholeRec = comp.gapCursor;
            if (comp.gapMode == 1) CompleteRecord(comp, wholeRec, l1.text, QString(), line.OwnGap, 0, ctx.e, ctx.e);
            const QString tags = CollectMedTags(comp, l1.text);
            GapRec& g = comp.gaps.Recs[size_t(wholeRec)];
            QString shown = RecordText(comp, g);
            if (g.state != -2 && g.state != -1 && tr.gapShow == 1 && g.marksValid) {
                QString marks = g.markText;
                if (comp.styles.Back && !marks.trimmed().isEmpty()) ReverseBackText(comp.styles, g.displayText, marks);
                comp.run.marksOn = true;
                comp.run.marksLeft = marks;
            }
            if (shown.isEmpty()) shown = QStringLiteral(" ");
            l1.text = WithMedia(comp, shown, tags);
        }
    }
    if (!l1.text.isEmpty()) {
        SetPartRun(comp, 0, ctx.e);
        comp.run.gapIndex = wholeRec;
        EmitPartText(comp, l1.text);
    }
    comp.run.marksOn = false;
    comp.run.marksLeft.clear();

    const int s = ctx.wordItem ? 1 : 2;
    if (comp.tpl.sections[size_t(s)].firstItem > 0 || comp.tpl.sections[size_t(s)].digit == 1) {
        ParseGapResults(comp.work.Boxes, comp.parsed, comp.slot, 0, line.OwnGap, false);
        comp.run.textKind2 = -1;
        comp.run.gapIndex = 0;
        ComposeSection(comp, s, line.OwnGap);
    }
}

void ResetSection0Run(CompState& comp) {
    comp.run.lineNo = 0;
    comp.run.partGroup = 0;
    comp.run.partNo = comp.run.resultKind = comp.run.resultNo = comp.run.showMode = -1;
    comp.run.textKind1 = comp.run.textKind2 = -1;
    comp.run.textKind3 = 8;
    comp.run.gapIndex = 0;
    comp.run.visible = -1;
}

void ComposeSection0(CompState& comp) {
    const TemplateSection& sec = comp.tpl.sections[0];
    const ParsedSlot& p = Parsed(comp);
    LevelState& l1 = comp.levels[1];
    comp.gapCursor = comp.gaps.Base;
    comp.run.paraNo = 1;
    comp.run.tabCol = 0;
    comp.run.showDigit = 0;
    comp.run.marksOn = false;
    ResetSection0Run(comp);
    EmitSectionHead(comp, 1, 0);
    if (sec.firstItem > 0) {
        for (int32_t i = sec.firstItem; i <= sec.lastItem; ++i) {
            const TemplateItem& it = comp.tpl.items[size_t(i)];
            if (comp.runCount >= l1.betweenEnd) {
                ResetSection0Run(comp);
                EmitSectionMid(comp, 1, 0);
            }
            int32_t count, offset = 0;
            const bool word = it.selector == QLatin1String("<wrd>");
            if (word) {
                count = p.WordLineCount;
                comp.run.textKind1 = 0;
            } else if (it.selector == QLatin1String("<phr>")) {
                count = p.LineCount - p.WordLineCount;
                offset = p.WordLineCount;
                comp.run.textKind1 = 1;
            } else {
                continue;
            }
            if (it.digit2 == 0) comp.run.textKind1 = -1;
            l1.contentStart = comp.runCount + 1;
            if (count >= it.rangeFrom || it.masked) {
                const int32_t first = (it.masked ? 1 : it.rangeFrom) + offset;
                const int32_t last = (it.masked ? count : ClampLong(it.rangeTo, it.rangeFrom, count)) + offset;
                if (first <= offset) throw ComposeFailure("an element range selects lines that do not exist");
                l1.firstEl = first;
                for (int32_t e = first; e <= last; ++e) {
                    comp.run.lineNo = int16_t(e);
                    const int16_t d = ElementDigit(comp, i, e);
                    comp.run.showDigit = d;
                    if (d == 0) continue;
                    l1.curEl = e;
                    ComposeElement(comp, ElementCtx{i, e, d, word});
                }
            }
            SetPartRun(comp, 0, -1);
            EmitItemEnd(comp, 1, it);
        }
    }
    ResetSection0Run(comp);
    comp.run.showDigit = 0;
    SectionEnd(comp, 1, 0);
}

bool IsBlank(const QString& t) {
    for (QChar c : t)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

bool StyleItalic(const StyleTable& styles, int16_t s) {
    return s >= 1 && s <= styles.Count && size_t(s) < styles.Styles.size() && styles.Styles[size_t(s)].Italic;
}

void ClosingPasses(CompState& comp) {
    const int32_t n = comp.runCount;
    // 1. Tab groups.
    int16_t group = 0;
    for (int32_t i = 1; i <= n; ++i) {
        RunRec& r = Run(comp, i);
        if (r.tabCol >= 1) {
            if (i == 1 || Run(comp, i - 1).tabCol < 1) ++group;
            r.tabGroup = group;
        } else {
            r.tabGroup = 0;
        }
    }
    // 2. Media in front.
    if (comp.tpl.options.medFirst) {
        for (int32_t i = 1; i <= n; ++i) {
            const RunRec& m = Run(comp, i);
            if (m.kind != 3) continue;
            for (int32_t j = i; j <= n; ++j) {
                RunRec& r = Run(comp, j);
                if (r.kind == 1 && r.mediaSet == -1 && r.partGroup == m.partGroup && r.partNo == m.partNo &&
                    r.resultKind == m.resultKind && r.resultNo == m.resultNo)
                    r.mediaSet = m.mediaSet;
            }
        }
    }
    // 3. Empty brackets around hidden results.
    if (n > 2) {
        for (int32_t i = 1; i <= n - 2; ++i) {
            RunRec& r = Run(comp, i);
            if (r.kind != 2 || r.text != QLatin1String(" (")) continue;
            int32_t j = i + 1;
            while (j <= n && Run(comp, j).kind == 4) ++j;
            if (j <= n && Run(comp, j).kind == 2 && Run(comp, j).text == QLatin1String(")")) {
                r.kind = -2;
                r.text = QStringLiteral(" ");
                r.marks.clear();
                Run(comp, j).text.clear();
            }
        }
    }
    // 4. Opening brackets at a break go with the text they open.
    if (n > 1) {
        for (int32_t i = 1; i <= n - 1; ++i) {
            RunRec& a = Run(comp, i);
            const RunRec& b = Run(comp, i + 1);
            if (a.kind != 2 || a.partGroup != 1 || b.kind == 2 || b.partGroup != 1) continue;
            if (!(b.paraNo > a.paraNo || b.tabCol != a.tabCol)) continue;
            const QString& t = a.text;
            if (t == QLatin1String("(") || t == QLatin1String("[") || t == QLatin1String("{")) {
                a.paraNo = b.paraNo;
                a.tabCol = b.tabCol;
            } else if (t == QLatin1String(" (") || t == QLatin1String(" [") || t == QLatin1String(" {")) {
                a.paraNo = b.paraNo;
                a.tabCol = b.tabCol;
                a.text.remove(0, 1);
                if (!a.marks.isEmpty()) a.marks.remove(0, 1);
            }
        }
    }
    // 5. Fixed spaces between upright and italic text of one part.
    if (n > 1) {
        const QChar nbsp(0xA0);
        for (int32_t i = 1; i <= n - 1; ++i) {
            RunRec& a = Run(comp, i);
            RunRec& b = Run(comp, i + 1);
            if (a.kind != 1 || b.kind != 1 || a.partNo != b.partNo || a.charset == 2 || b.charset == 2) continue;
            if (a.paraNo != b.paraNo || a.tabCol != b.tabCol || a.tabGroup != b.tabGroup) continue;
            if (a.visible != -1 || b.visible != -1 || a.style < 1 || b.style < 1) continue;
            if (a.partGroup == 0 && b.partGroup == 0 && !StyleItalic(comp.styles, a.style) &&
                StyleItalic(comp.styles, b.style)) {
                if (a.text.endsWith(QLatin1Char(' '))) a.text[a.text.size() - 1] = nbsp;
                else if (b.text.startsWith(QLatin1Char(' '))) b.text[0] = nbsp;
            } else if (a.partGroup == 1 && b.partGroup == 1 && StyleItalic(comp.styles, a.style) &&
                       !StyleItalic(comp.styles, b.style) &&
                       (a.text == QLatin1String("syn:") || a.text == QLatin1String("opp:")) &&
                       b.text.startsWith(QLatin1Char(' '))) {
                b.text[0] = nbsp;
            }
        }
    }
    // 6. End mark.
    if (comp.endMark > 0) {
        auto addMark = [&](int16_t kind, const QString& text) {
            RunRec& r = AddRun(comp);
            r.kind = kind;
            r.text = text;
            r.marks = kind == -2 ? text : QString();
            r.lineNo = 0;
            r.partGroup = 0;
            r.partNo = r.resultKind = r.resultNo = r.mediaSet = r.mediaKind = -1;
            r.textKind1 = r.textKind2 = r.textKind3 = r.showMode = -1;
            r.style = 1;
            r.charset = 0;
            r.gapIndex = 0;
            r.paraNo = comp.run.paraNo;
            r.tabCol = comp.run.tabCol;
            r.tabGroup = 0;
            r.visible = -1;
        };
        const bool lastHidden = comp.runCount > 0 && Run(comp, comp.runCount).visible == 0;
        if (comp.run.tabCol > 0 || lastHidden) {
            ++comp.run.paraNo;
            comp.run.tabCol = 0;
        } else if (comp.runCount > 0 && !Run(comp, comp.runCount).text.isEmpty() &&
                   !Run(comp, comp.runCount).text.endsWith(QLatin1Char(' '))) {
            addMark(-2, QStringLiteral(" "));
        }
        addMark(5, QString());
    }
    // 7. Blank runs take their attributes from a neighbour.
    const int32_t total = comp.runCount;
    auto iconLike = [](const RunRec& r) { return (r.kind == 3 && r.showMode < 2) || r.kind == 4 || r.kind == 5; };
    int32_t prev = 0;
    int32_t next = 0;  // first later run that is not icon-like and is visible, searched lazily
    for (int32_t i = 1; i <= total; ++i) {
        RunRec& r = Run(comp, i);
        if (!(r.kind == -2 || iconLike(r) || IsBlank(r.text))) {
            prev = i;
            continue;
        }
        if (next <= i) {
            next = i + 1;
            while (next <= total && (iconLike(Run(comp, next)) || Run(comp, next).visible == 0)) ++next;
        }
        const int32_t nx = next <= total ? next : 0;
        bool usePrev = prev > 0, useNext = nx > 0;
        if (usePrev && useNext) {
            if (Run(comp, prev).paraNo == r.paraNo) useNext = Run(comp, nx).paraNo == r.paraNo;
            else usePrev = false;
            if (usePrev && useNext) {
                if (!Run(comp, prev).text.endsWith(QLatin1Char(' ')))
                    useNext = !Run(comp, nx).text.startsWith(QLatin1Char(' '));
                else usePrev = false;
            }
        }
        int32_t src = 0;
        if (r.kind == 3 && r.mediaKind == 0) src = useNext ? nx : usePrev ? prev : 0;
        else src = usePrev ? prev : useNext ? nx : 0;
        if (src > 0) {
            const RunRec& s = Run(comp, src);
            r.style = s.style;
            r.charset = s.charset;
            r.textKind1 = s.textKind1;
            r.textKind2 = s.textKind2;
            r.textKind3 = s.textKind3;
        }
        if (r.kind == -2) r.kind = 2;
    }
}

}  // namespace

QString NumberMedTags(const QString& text, int level, bool medFirst) {
    QString withFront;
    if (medFirst) {
        withFront = text;
        const qsizetype s = withFront.indexOf(QLatin1String("</sep>"));
        withFront.insert(s < 0 ? 0 : s + 6, QLatin1String("</med>"));
    }
    const QString& t = medFirst ? withFront : text;
    QString out;
    out.reserve(t.size() + 24);
    auto addTag = [&out](int n) {
        out += QLatin1String("</med");
        if (n < 10) out += QChar(u'0' + n);
        else out += QString::number(n);
        out += QLatin1Char('>');
    };
    int n = 1;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype q = t.indexOf(QLatin1String("</med>"), pos);
        if (level == 1) {
            const qsizetype g = t.indexOf(QLatin1String("<gap"), pos);
            if (g >= 0 && (q < 0 || g < q)) {
                const qsizetype ge = t.indexOf(QLatin1String("</gap>"), g);
                if (ge < 0) {
                    out += QStringView(t).mid(pos);
                    return out;  // a gap without its end ends the numbering
                }
                out += QStringView(t).mid(pos, ge + 6 - pos);
                pos = ge + 6;
                continue;
            }
        }
        if (q < 0) {
            out += QStringView(t).mid(pos);
            addTag(n);
            return out;
        }
        out += QStringView(t).mid(pos, q - pos);
        addTag(n++);
        pos = q + 6;
        if (pos >= t.size()) return out;
    }
}

void ReverseBackText(const StyleTable& styles, const QString& markup, QString& marks) {
    if (!markup.contains(QLatin1String("<sty "))) return;
    bool on = false;
    int32_t count = 0, onAt = 0;
    auto reverse = [&](int32_t from, int32_t to) {  // marks from+1..to (1-based)
        to = std::min<int32_t>(to, int32_t(marks.size()));
        for (int32_t a = from, b = to - 1; a < b; ++a, --b) std::swap(marks[a], marks[b]);
    };
    qsizetype i = 0;
    while (i < markup.size()) {
        if (markup[i] != QLatin1Char('<')) {
            ++count;
            ++i;
            continue;
        }
        const qsizetype gt = markup.indexOf(QLatin1Char('>'), i);
        if (gt < 0) {
            count += int32_t(markup.size() - i);
            break;
        }
        const QStringView tag = QStringView(markup).mid(i, gt - i + 1);
        if (tag == QLatin1String("<lt>") || tag == QLatin1String("<gt>")) {
            ++count;
        } else if (tag.startsWith(QLatin1String("<sty "))) {
            const int32_t s = FindStyleByShortcut(styles, tag.mid(5, tag.size() - 6).toString());
            if (s >= 1 && s <= styles.Count && size_t(s) < styles.Styles.size() &&
                styles.Styles[size_t(s)].Backwards != on) {
                if (on && count > onAt) reverse(onAt, count);
                on = !on;
                onAt = count;
            }
        }
        i = gt + 1;
    }
    if (on && count > onAt) reverse(onAt, count);
}

void ComposeVocText(const StyleTable& styles, const OptTable& fileOpts, const OptTable& lessonOpts,
                    const OptTable& userOpts, EntryWork& work, const ParsedEntry& parsed, GapTable& gaps, int32_t slot,
                    const QString& tpl, int16_t gapMode, int16_t side, int16_t endMark, int16_t gapScope) {
    if (slot < 0 || slot >= kTextSlots) return;
    CompState comp(work, parsed, gaps, work.Template, styles, fileOpts, lessonOpts, userOpts);
    comp.slot = slot;
    comp.gapMode = gapMode;
    comp.side = side;
    comp.endMark = endMark;
    comp.gapScope = gapScope;
    comp.language = fileOpts.Str(side == 1 ? Opt_LangName1 : Opt_LangName2);
    try {
        // Windows compose entry after entry with one template: a parse without
        // masks (which depend on the entry) is reused while the text is the same.
        if (!(work.TemplateReusable && tpl == work.TemplateText)) {
            work.TemplateReusable = false;
            if (!ParseTemplate(work.Template, parsed, tpl, slot)) throw ComposeFailure("malformed template");
            work.TemplateText = tpl;
            work.TemplateReusable = true;
            for (int32_t i = 1; i <= work.Template.itemCount; ++i)
                if (work.Template.items[size_t(i)].masked) work.TemplateReusable = false;
        }
        if (gapMode == 1) {
            ResetChoiceTables(work.Choices);
            CollectGaps(comp);
            SelectGapTasks(comp);
        }
        ComposeSection0(comp);
        if (gapMode == 1 && comp.gaps.Count > 0)
            BuildCrossOffList(styles, lessonOpts, userOpts, work.Choices, gaps, comp.language);
        ClosingPasses(comp);
        work.RunCount[size_t(slot)] = int16_t(std::min(comp.runCount, 32767));
        work.SlotMediaCount[size_t(slot)] = int16_t(std::min(comp.mediaSetCount, 32767));
    } catch (const std::exception&) {
        work.RunCount[size_t(slot)] = 0;
        work.SlotMediaCount[size_t(slot)] = 0;
    }
}
