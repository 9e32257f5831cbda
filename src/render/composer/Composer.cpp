#include "render/composer/Composer.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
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

const ParsedSlot& Parsed() { return (*gComp.parsed)[size_t(gComp.slot)]; }
RunRec& Run(int32_t i) { return gComp.work->Runs[size_t(gComp.slot)][size_t(i)]; }

void EmitSectionHead(int level, int s) {
    LevelState& l = gComp.levels[size_t(level)];
    l.headStart = gComp.runCount;
    const QString& a = gTplSections[size_t(s)].textA;
    if (!a.isEmpty()) {
        CurRun.visible = -1;
        EmitTemplateText(a);
    }
    l.headEnd = gComp.runCount + 1;
    l.betweenStart = l.headStart;
    l.betweenEnd = l.headEnd;
}

void EmitSectionMid(int level, int s) {
    LevelState& l = gComp.levels[size_t(level)];
    l.betweenStart = gComp.runCount;
    const QString& b = gTplSections[size_t(s)].textB;
    if (!b.isEmpty()) {
        CurRun.visible = -1;
        EmitTemplateText(b);
    }
    l.betweenEnd = gComp.runCount + 1;
}

void SectionEnd(int level, int s) {
    const LevelState& l = gComp.levels[size_t(level)];
    const TemplateSection& sec = gTplSections[size_t(s)];
    if (gComp.runCount < l.headEnd && sec.digit == 0) {
        gComp.runCount = l.headStart;
        return;
    }
    if (l.betweenStart > l.headStart && gComp.runCount < l.betweenEnd) gComp.runCount = l.betweenStart;
    if (!sec.textC.isEmpty()) EmitTemplateText(sec.textC);
}

void EmitItemSep(int level, const TemplateItem& item) {
    LevelState& l = gComp.levels[size_t(level)];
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
        if (!t.isEmpty()) EmitTemplateText(t);
    }
    if (first) l.contentStart = gComp.runCount + 1;
}

void EmitItemEnd(int level, const TemplateItem& item) {
    const LevelState& l = gComp.levels[size_t(level)];
    if (gComp.runCount < l.contentStart) {
        if (item.digit1 == 1 && !item.textA.isEmpty()) {
            QString t = item.textA;
            t.remove(QLatin1String("<=>"));  // no element, so no separator
            if (!t.isEmpty()) EmitTemplateText(t);
        }
        return;
    }
    if (!item.textC.isEmpty()) EmitTemplateText(item.textC);
}

// The "</med...>" tags of a text, in order; with medFirst not a tag that ends it.
QString CollectMedTags(const QString& text) {
    QString tags;
    for (qsizetype q = text.indexOf(QLatin1String("</med")); q >= 0; q = text.indexOf(QLatin1String("</med"), q + 1)) {
        const qsizetype gt = text.indexOf(QLatin1Char('>'), q);
        if (gt < 0) break;
        if (gTplOptions.medFirst && gt == text.size() - 1) break;
        tags += QStringView(text).mid(q, gt - q + 1);
        q = gt;
    }
    return tags;
}

QString WithMedia(const QString& shown, const QString& tags) {
    return gTplOptions.medFirst ? tags + shown : shown + tags;
}

QString FirstGiven() {
    const ResultBox& box = gResultBoxes[0];
    return box.Count[0] >= 1 ? box.Parts[0][1].Text : QString();
}

int32_t GapResultPart(int32_t n) {
    if (n >= 1 && size_t(n) < (*gComp.parsed).GapNumbers.size() &&
        (*gComp.parsed).GapNumbers[size_t(n)].Slot == gComp.slot) {
        const int32_t g = (*gComp.parsed).GapNumbers[size_t(n)].Gap;
        if (g >= 1 && g <= Parsed().GapCount) return g;
    }
    return 0;
}

void SetPartRun(int16_t group, int32_t partNo) {
    CurRun.partGroup = group;
    CurRun.partNo = int16_t(partNo);
    CurRun.resultKind = -1;
    CurRun.resultNo = -1;
    CurRun.showMode = -1;
    CurRun.textKind2 = -1;
    CurRun.textKind3 = -1;
    CurRun.gapIndex = 0;
    CurRun.visible = -1;
}

void ComposeSection(int s, int32_t resultPart) {
    const TemplateSection& sec = gTplSections[size_t(s)];
    if (sec.digit != 1 && sec.firstItem < 0) return;
    LevelState& lv = gComp.levels[2];
    bool anyShown = false;
    auto headRun = [&] {
        CurRun.partGroup = 1;
        CurRun.partNo = CurRun.resultKind = CurRun.resultNo = CurRun.showMode = -1;
        CurRun.textKind3 = 8;
    };
    headRun();
    EmitSectionHead(2, s);
    const ResultBox& box = gResultBoxes[0];
    const QString status =
        resultPart >= 1 && resultPart <= Parsed().GapCount ? Parsed().Gaps[size_t(resultPart)].InfState : QString();
    if (sec.firstItem > 0) {
        for (int32_t i = sec.firstItem; i <= sec.lastItem; ++i) {
            const TemplateItem& it = gTplItems[size_t(i)];
            if (gComp.runCount >= lv.betweenEnd) {
                headRun();
                EmitSectionMid(2, s);
            }
            static const char* sel[] = {"<giv>", "<rig>", "<wro>", "<inf>", "<puz>"};
            int k = -1;
            for (int j = 0; j < kResultKinds; ++j)
                if (it.selector == QLatin1String(sel[j])) k = j;
            if (k < 0) continue;
            const int16_t code = it.digit2 == 0 ? int16_t(-1) : int16_t(k + 3);
            const int32_t c = box.Count[size_t(k)];
            lv.contentStart = gComp.runCount + 1;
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
                    if (!lv.text.isEmpty()) lv.text = NumberMedTags(lv.text, 2, gTplOptions.medFirst);
                    CurRun.partGroup = 1;
                    CurRun.partNo = int16_t(resultPart);
                    CurRun.resultKind = int16_t(k);
                    CurRun.resultNo = int16_t(n);
                    CurRun.showMode = -1;
                    CurRun.textKind3 = 8;
                    CurRun.visible = C != 2 ? -1 : 0;
                    EmitItemSep(2, it);
                    if (C == 1) {
                        RunRec& r = AddRun();
                        r.kind = 4;
                        r.text.clear();
                        r.lineNo = CurRun.lineNo;
                        r.partGroup = 1;
                        r.partNo = int16_t(resultPart);
                        r.resultKind = int16_t(k);
                        r.resultNo = int16_t(n);
                        r.mediaSet = r.mediaKind = -1;
                        r.style = 1;
                        r.charset = 0;
                        r.textKind1 = CurRun.textKind1;
                        r.textKind2 = CurRun.textKind2;
                        r.textKind3 = code;
                        r.showMode = -1;
                        r.gapIndex = 0;
                        r.paraNo = CurRun.paraNo;
                        r.tabCol = CurRun.tabCol;
                        r.tabGroup = 0;
                        r.visible = CurRun.showDigit == 4 ? int16_t(0) : int16_t(-1);
                    } else if (!lv.text.isEmpty()) {
                        CurRun.textKind3 = code;
                        EmitPartText(lv.text);
                    }
                }
            }
            CurRun.partGroup = 1;
            CurRun.partNo = CurRun.resultKind = CurRun.resultNo = CurRun.showMode = -1;
            CurRun.textKind3 = 8;
            CurRun.visible = !looked || itemShown ? -1 : 0;
            EmitItemEnd(2, it);
        }
    }
    if (!anyShown) {
        for (int32_t r = lv.headStart + 1; r <= lv.headEnd - 1; ++r) Run(r).visible = 0;
    }
    headRun();
    CurRun.visible = anyShown ? -1 : 0;
    SectionEnd(2, s);
}

struct ElementCtx {
    int32_t item = 0;
    int32_t e = 0;
    int16_t digit = 0;
    bool wordItem = true;
};

// Completes gap record `rec` (gap mode 1): its typed text, media and choice pieces.
void CompleteRecord(int32_t rec, const QString& source, const QString& prefix, int32_t resultPart, int32_t mediaGroup,
                    int32_t mediaIndex, int32_t element) {
    if (resultPart >= 1) ParseGapResults((*gComp.parsed), gComp.slot, 0, resultPart, false);
    else gResultBoxes[0].Count.fill(0);
    (*gComp.gaps).Recs[size_t(rec)].typedText = resultPart >= 1 ? FirstGiven() : QString();
    ReadPartMedia((*gComp.parsed), gComp.slot, 0, mediaGroup, mediaIndex, -1, -1, false, nullptr);
    ChoiceSource src;
    src.gap = rec;
    src.sourceText = source;
    src.stylePrefix = prefix;
    src.hasResults = resultPart >= 1;
    src.elementNo = element;
    src.side = gComp.side;
    src.language = gComp.language;
    ComposeChoicePieces(gComp.work->Choices, src);
}

// The text a gap record shows by its state and the trailer's choice.
QString RecordText(const GapRec& g) {
    if (g.state == -2) return g.solution;
    if (g.state == -1) return QString();
    switch (gTplTrailer.gapShow) {
        case 1: return g.displayText;
        case 2: return g.solution;
        default: return QString();
    }
}

void ComposeElement(const ElementCtx& ctx) {
    LevelState& l1 = gComp.levels[1];
    const ParsedSlot& p = Parsed();
    const ParsedLine& line = p.Lines[size_t(ctx.e)];
    const TemplateItem& item = gTplItems[size_t(ctx.item)];
    const int32_t lineKind = line.Kind;
    const TemplateOptions& o = gTplOptions;
    const GapTrailer& tr = gTplTrailer;
    const bool haveTable = gComp.gapMode > 0 && (*gComp.gaps).Count > 0;
    const int32_t lastGap = (*gComp.gaps).Base + (*gComp.gaps).Count;
    l1.text = NumberMedTags(line.Text, 1, o.medFirst);

    SetPartRun(0, ctx.e);
    CurRun.textKind3 = 8;
    EmitItemSep(1, item);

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
        const bool scopeOk = (gComp.gapScope == 0 && ctx.digit != 3) || gComp.gapScope == 1;
        if (end < 0 || n < 1 || tr.gapActive != 1 || !scopeOk) {
            // Not a gap: its tags go, its content stays.
            if (end < 0) t.remove(a, gt - a + 1);
            else t = t.left(a) + t.mid(gt + 1, end - gt - 1) + t.mid(end + 6);
            continue;
        }
        const QString content = t.mid(gt + 1, end - gt - 1);
        const QString before = t.left(a);
        const QString prefix = QLatin1String("<sty ") + GetStyAt(t, a + 1, QStringLiteral("0")) + QLatin1Char('>');
        const QString tags = CollectMedTags(content);
        const int32_t resultPart = GapResultPart(n);
        QString shown;
        int32_t rec = 0;
        if (!haveTable || lineKind == 1 || lineKind == 2) {
            if (tr.gapShow == 2) {
                shown = NumberMedTags(prefix + content, 3, o.medFirst);
            } else {
                if (tr.gapShow == 1 && resultPart >= 1) {
                    ParseGapResults((*gComp.parsed), gComp.slot, 0, resultPart, false);
                    shown = FirstGiven();
                }
                shown = WithMedia(shown, tags);
            }
        } else {
            ++gComp.gapCursor;
            inlineUsed = true;
            if (gComp.gapCursor > lastGap) {
                shown = NumberMedTags(prefix + content, 3, o.medFirst);
            } else {
                rec = gComp.gapCursor;
                if (gComp.gapMode == 1) CompleteRecord(rec, content, prefix, resultPart, 2, n, ctx.e);
                shown = WithMedia(RecordText((*gComp.gaps).Recs[size_t(rec)]), tags);
            }
        }
        const QString after = t.mid(end + 6);
        const QString styleAtEnd =
            QLatin1String("<sty ") + GetStyAt(t, end + 1, QStringLiteral("0")) + QLatin1Char('>');

        if (!before.isEmpty()) {
            SetPartRun(0, ctx.e);
            EmitPartText(before);
        }
        if (!tr.textA.isEmpty()) {
            SetPartRun(2, n);
            CurRun.textKind3 = 8;
            EmitTemplateText(tr.textA);
        }
        SetPartRun(2, n);
        CurRun.showMode = tr.gapShowMode;
        CurRun.gapIndex = rec;
        EmitPartText(shown);
        if (gTplSections[3].firstItem > 0) {
            ParseGapResults((*gComp.parsed), gComp.slot, 0, resultPart, false);
            CurRun.textKind2 = tr.gapKindCode;
            CurRun.gapIndex = 0;
            ComposeSection(3, resultPart);
        }
        if (!tr.textB.isEmpty()) {
            SetPartRun(2, n);
            CurRun.textKind3 = 8;
            EmitTemplateText(tr.textB);
        }
        l1.text = styleAtEnd + after;
    }

    int32_t wholeRec = 0;
    if (((gComp.gapScope == 0 && lineKind == 0 && ctx.digit == 3) || lineKind == 3) && haveTable && !inlineUsed) {
        ++gComp.gapCursor;
        if (gComp.gapCursor <= lastGap) {
            wholeRec = gComp.gapCursor;
            if (gComp.gapMode == 1) CompleteRecord(wholeRec, l1.text, QString(), line.OwnGap, 0, ctx.e, ctx.e);
            const QString tags = CollectMedTags(l1.text);
            GapRec& g = (*gComp.gaps).Recs[size_t(wholeRec)];
            QString shown = RecordText(g);
            if (g.state != -2 && g.state != -1 && tr.gapShow == 1 && g.marksValid) {
                QString marks = g.markText;
                if (gHasBackStyles && !marks.trimmed().isEmpty()) ReverseBackText(g.displayText, marks);
                CurRun.marksOn = true;
                CurRun.marksLeft = marks;
            }
            if (shown.isEmpty()) shown = QStringLiteral(" ");
            l1.text = WithMedia(shown, tags);
        }
    }
    if (!l1.text.isEmpty()) {
        SetPartRun(0, ctx.e);
        CurRun.gapIndex = wholeRec;
        EmitPartText(l1.text);
    }
    CurRun.marksOn = false;
    CurRun.marksLeft.clear();

    const int s = ctx.wordItem ? 1 : 2;
    if (gTplSections[size_t(s)].firstItem > 0 || gTplSections[size_t(s)].digit == 1) {
        ParseGapResults((*gComp.parsed), gComp.slot, 0, line.OwnGap, false);
        CurRun.textKind2 = -1;
        CurRun.gapIndex = 0;
        ComposeSection(s, line.OwnGap);
    }
}

void ResetSection0Run() {
    CurRun.lineNo = 0;
    CurRun.partGroup = 0;
    CurRun.partNo = CurRun.resultKind = CurRun.resultNo = CurRun.showMode = -1;
    CurRun.textKind1 = CurRun.textKind2 = -1;
    CurRun.textKind3 = 8;
    CurRun.gapIndex = 0;
    CurRun.visible = -1;
}

void ComposeSection0() {
    const TemplateSection& sec = gTplSections[0];
    const ParsedSlot& p = Parsed();
    LevelState& l1 = gComp.levels[1];
    gComp.gapCursor = (*gComp.gaps).Base;
    CurRun.paraNo = 1;
    CurRun.tabCol = 0;
    CurRun.showDigit = 0;
    CurRun.marksOn = false;
    ResetSection0Run();
    EmitSectionHead(1, 0);
    if (sec.firstItem > 0) {
        for (int32_t i = sec.firstItem; i <= sec.lastItem; ++i) {
            const TemplateItem& it = gTplItems[size_t(i)];
            if (gComp.runCount >= l1.betweenEnd) {
                ResetSection0Run();
                EmitSectionMid(1, 0);
            }
            int32_t count, offset = 0;
            const bool word = it.selector == QLatin1String("<wrd>");
            if (word) {
                count = p.WordLineCount;
                CurRun.textKind1 = 0;
            } else if (it.selector == QLatin1String("<phr>")) {
                count = p.LineCount - p.WordLineCount;
                offset = p.WordLineCount;
                CurRun.textKind1 = 1;
            } else {
                continue;
            }
            if (it.digit2 == 0) CurRun.textKind1 = -1;
            l1.contentStart = gComp.runCount + 1;
            if (count >= it.rangeFrom || it.masked) {
                const int32_t first = (it.masked ? 1 : it.rangeFrom) + offset;
                const int32_t last = (it.masked ? count : ClampLong(it.rangeTo, it.rangeFrom, count)) + offset;
                if (first <= offset) throw ComposeFailure("an element range selects lines that do not exist");
                l1.firstEl = first;
                for (int32_t e = first; e <= last; ++e) {
                    CurRun.lineNo = int16_t(e);
                    const int16_t d = ElementDigit(i, e);
                    CurRun.showDigit = d;
                    if (d == 0) continue;
                    l1.curEl = e;
                    ComposeElement(ElementCtx{i, e, d, word});
                }
            }
            SetPartRun(0, -1);
            EmitItemEnd(1, it);
        }
    }
    ResetSection0Run();
    CurRun.showDigit = 0;
    SectionEnd(1, 0);
}

bool IsBlank(const QString& t) {
    for (QChar c : t)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

bool StyleItalic(int16_t s) {
    return s >= 1 && s <= gStyleCount && size_t(s) < gStyles.size() && gStyles[size_t(s)].Italic;
}

void ClosingPasses() {
    const int32_t n = gComp.runCount;
    // 1. Tab groups.
    int16_t group = 0;
    for (int32_t i = 1; i <= n; ++i) {
        RunRec& r = Run(i);
        if (r.tabCol >= 1) {
            if (i == 1 || Run(i - 1).tabCol < 1) ++group;
            r.tabGroup = group;
        } else {
            r.tabGroup = 0;
        }
    }
    // 2. Media in front.
    if (gTplOptions.medFirst) {
        for (int32_t i = 1; i <= n; ++i) {
            const RunRec& m = Run(i);
            if (m.kind != 3) continue;
            for (int32_t j = i; j <= n; ++j) {
                RunRec& r = Run(j);
                if (r.kind == 1 && r.mediaSet == -1 && r.partGroup == m.partGroup && r.partNo == m.partNo &&
                    r.resultKind == m.resultKind && r.resultNo == m.resultNo)
                    r.mediaSet = m.mediaSet;
            }
        }
    }
    // 3. Empty brackets around hidden results.
    if (n > 2) {
        for (int32_t i = 1; i <= n - 2; ++i) {
            RunRec& r = Run(i);
            if (r.kind != 2 || r.text != QLatin1String(" (")) continue;
            int32_t j = i + 1;
            while (j <= n && Run(j).kind == 4) ++j;
            if (j <= n && Run(j).kind == 2 && Run(j).text == QLatin1String(")")) {
                r.kind = -2;
                r.text = QStringLiteral(" ");
                r.marks.clear();
                Run(j).text.clear();
            }
        }
    }
    // 4. Opening brackets at a break go with the text they open.
    if (n > 1) {
        for (int32_t i = 1; i <= n - 1; ++i) {
            RunRec& a = Run(i);
            const RunRec& b = Run(i + 1);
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
            RunRec& a = Run(i);
            RunRec& b = Run(i + 1);
            if (a.kind != 1 || b.kind != 1 || a.partNo != b.partNo || a.charset == 2 || b.charset == 2) continue;
            if (a.paraNo != b.paraNo || a.tabCol != b.tabCol || a.tabGroup != b.tabGroup) continue;
            if (a.visible != -1 || b.visible != -1 || a.style < 1 || b.style < 1) continue;
            if (a.partGroup == 0 && b.partGroup == 0 && !StyleItalic(a.style) && StyleItalic(b.style)) {
                if (a.text.endsWith(QLatin1Char(' '))) a.text[a.text.size() - 1] = nbsp;
                else if (b.text.startsWith(QLatin1Char(' '))) b.text[0] = nbsp;
            } else if (a.partGroup == 1 && b.partGroup == 1 && StyleItalic(a.style) && !StyleItalic(b.style) &&
                       (a.text == QLatin1String("syn:") || a.text == QLatin1String("opp:")) &&
                       b.text.startsWith(QLatin1Char(' '))) {
                b.text[0] = nbsp;
            }
        }
    }
    // 6. End mark.
    if (gComp.endMark > 0) {
        auto addMark = [&](int16_t kind, const QString& text) {
            RunRec& r = AddRun();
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
            r.paraNo = CurRun.paraNo;
            r.tabCol = CurRun.tabCol;
            r.tabGroup = 0;
            r.visible = -1;
        };
        const bool lastHidden = gComp.runCount > 0 && Run(gComp.runCount).visible == 0;
        if (CurRun.tabCol > 0 || lastHidden) {
            ++CurRun.paraNo;
            CurRun.tabCol = 0;
        } else if (gComp.runCount > 0 && !Run(gComp.runCount).text.isEmpty() &&
                   !Run(gComp.runCount).text.endsWith(QLatin1Char(' '))) {
            addMark(-2, QStringLiteral(" "));
        }
        addMark(5, QString());
    }
    // 7. Blank runs take their attributes from a neighbour.
    const int32_t total = gComp.runCount;
    auto iconLike = [](const RunRec& r) { return (r.kind == 3 && r.showMode < 2) || r.kind == 4 || r.kind == 5; };
    int32_t prev = 0;
    int32_t next = 0;  // first later run that is not icon-like and is visible, searched lazily
    for (int32_t i = 1; i <= total; ++i) {
        RunRec& r = Run(i);
        if (!(r.kind == -2 || iconLike(r) || IsBlank(r.text))) {
            prev = i;
            continue;
        }
        if (next <= i) {
            next = i + 1;
            while (next <= total && (iconLike(Run(next)) || Run(next).visible == 0)) ++next;
        }
        const int32_t nx = next <= total ? next : 0;
        bool usePrev = prev > 0, useNext = nx > 0;
        if (usePrev && useNext) {
            if (Run(prev).paraNo == r.paraNo) useNext = Run(nx).paraNo == r.paraNo;
            else usePrev = false;
            if (usePrev && useNext) {
                if (!Run(prev).text.endsWith(QLatin1Char(' '))) useNext = !Run(nx).text.startsWith(QLatin1Char(' '));
                else usePrev = false;
            }
        }
        int32_t src = 0;
        if (r.kind == 3 && r.mediaKind == 0) src = useNext ? nx : usePrev ? prev : 0;
        else src = usePrev ? prev : useNext ? nx : 0;
        if (src > 0) {
            const RunRec& s = Run(src);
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

void ReverseBackText(const QString& markup, QString& marks) {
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
            const int32_t s = FindStyleByShortcut(ProgramStyles(), tag.mid(5, tag.size() - 6).toString());
            if (s >= 1 && s <= gStyleCount && size_t(s) < gStyles.size() && gStyles[size_t(s)].Backwards != on) {
                if (on && count > onAt) reverse(onAt, count);
                on = !on;
                onAt = count;
            }
        }
        i = gt + 1;
    }
    if (on && count > onAt) reverse(onAt, count);
}

void ComposeVocText(EntryWork& work, const ParsedEntry& parsed, GapTable& gaps, int32_t slot, const QString& tpl,
                    int16_t gapMode, int16_t side, int16_t endMark, int16_t gapScope) {
    if (slot < 0 || slot >= kTextSlots) return;
    gComp = CompState();
    gComp.slot = slot;
    gComp.work = &work;
    gComp.parsed = &parsed;
    gComp.gaps = &gaps;
    gComp.gapMode = gapMode;
    gComp.side = side;
    gComp.endMark = endMark;
    gComp.gapScope = gapScope;
    gComp.language = GetOptStr(side == 1 ? Opt_LangName1 : Opt_LangName2);
    CurRun = CurRunState();
    try {
        // Windows compose entry after entry with one template: a parse without
        // masks (which depend on the entry) is reused while nothing parsed since.
        static QString lastTpl;
        static uint64_t lastParse = 0;
        static bool reusable = false;
        if (!(reusable && lastParse == gTplParseCount && tpl == lastTpl)) {
            reusable = false;
            if (!ParseTemplate((*gComp.parsed), tpl, slot)) throw ComposeFailure("malformed template");
            lastTpl = tpl;
            lastParse = gTplParseCount;
            reusable = true;
            for (int32_t i = 1; i <= gTplItemCount; ++i)
                if (gTplItems[size_t(i)].masked) reusable = false;
        }
        if (gapMode == 1) {
            ResetChoiceTables(work.Choices);
            CollectGaps();
            SelectGapTasks();
        }
        ComposeSection0();
        if (gapMode == 1 && (*gComp.gaps).Count > 0) BuildCrossOffList(work.Choices, gComp.language);
        ClosingPasses();
        work.RunCount[size_t(slot)] = int16_t(std::min(gComp.runCount, 32767));
        work.SlotMediaCount[size_t(slot)] = int16_t(std::min(gComp.mediaSetCount, 32767));
    } catch (const std::exception&) {
        work.RunCount[size_t(slot)] = 0;
        work.SlotMediaCount[size_t(slot)] = 0;
    }
}
