// Emission of composed text into the runs of a slot: cutting at paragraph, tab,
// style and media tags, media sets and the media section, sort marks and escapes.
#include "render/composer/ComposeState.h"

#include "core/text/MarkupUtils.h"
#include "core/text/NumberRules.h"
#include "render/EntryWork.h"
#include "render/composer/Template.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"
#include "vocdb/FileOptions.h"
#include "vocdb/ResultParts.h"

namespace {

// The leading number of a text, kept within the range of a Long.
int32_t NumberIn(const QString& t) {
    // The usual media number is a few plain digits.
    if (!t.isEmpty() && t.size() <= 6) {
        int32_t n = 0;
        bool digits = true;
        for (QChar c : t) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) digits = false;
            n = n * 10 + (c.unicode() - '0');
        }
        if (digits) return n;
    }
    const double v = LeadingNumber(t);
    return v > 2e9 ? 2000000000 : v < -2e9 ? -2000000000 : int32_t(v);
}

void FillCommon(const CompState& comp, RunRec& r) {
    r.kind = comp.run.kind;
    r.lineNo = comp.run.lineNo;
    r.partGroup = comp.run.partGroup;
    r.partNo = comp.run.partNo;
    r.resultKind = comp.run.resultKind;
    r.resultNo = comp.run.resultNo;
    r.mediaSet = comp.run.mediaSet;
    r.style = comp.run.style;
    r.charset = comp.run.charset;
    r.textKind1 = comp.run.textKind1;
    r.textKind2 = comp.run.textKind2;
    r.textKind3 = comp.run.textKind3;
    r.showMode = comp.run.showMode;
    r.gapIndex = comp.run.gapIndex;
    r.paraNo = comp.run.paraNo;
    r.tabCol = comp.run.tabCol;
    r.tabGroup = 0;
    r.visible = comp.run.showDigit == 4 ? int16_t(0) : comp.run.visible;
}

// The next `n` mark characters while marks are on.
QString TakeMarks(CompState& comp, qsizetype n) {
    if (!comp.run.marksOn) return QString();
    QString m = comp.run.marksLeft.left(n);
    comp.run.marksLeft.remove(0, n);
    return m;
}

void ApplySrtMarks(const CompState& comp, RunRec& r) {
    const TemplateOptions& o = comp.tpl.options;
    if (o.srtMode != 1 && r.text.contains(QLatin1String("<srt>"))) {
        QString out;
        qsizetype i = 0;
        for (qsizetype p = r.text.indexOf(QLatin1String("<srt>")); p >= 0;
             p = r.text.indexOf(QLatin1String("<srt>"), i)) {
            out += QStringView(r.text).mid(i, p - i);
            if (o.srtMode == 2) out += o.srtText;
            else if (o.srtMode != 0) out += QLatin1String("<srt>");
            i = p + 5;
        }
        out += QStringView(r.text).mid(i);
        r.text = out;
    }
    if (o.unescape != 0 && r.text.contains(QLatin1Char('<'))) UnescapeTags(r.text);
}

QString MediaRunText(const CompState& comp, const QString& path, int16_t kind) {
    switch (comp.tpl.options.medDisplay) {
        case 2: {
            const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
            return path.mid(cut + 1);
        }
        case 3: return path;
        case 4: return GetMedFullPath(comp.fileOpts, path, kind);
        default: return QString();
    }
}

int16_t MediaKindOf(const QString& selector) {
    static const char* const tags[] = {"<aud>", "<pic>", "<vid>", "<txt>", "<pho>"};
    for (int16_t k = 0; k < 5; ++k)
        if (selector == QLatin1String(tags[k])) return k;
    return -1;
}

// Section 4 of the template for media set `set`: the texts and media-link runs of
// the set's files.
void EmitMediaSection(CompState& comp, int32_t set) {
    const TemplateSection& sec = comp.tpl.sections[4];
    const int32_t slot = comp.slot;
    const int32_t headStart = comp.runCount;
    if (!sec.textA.isEmpty()) {
        comp.run.itemText = sec.textA;
        AddPlainRun(comp);
    }
    const int32_t headEnd = comp.runCount + 1;
    int32_t betweenStart = headStart, betweenEnd = headEnd;
    if (sec.firstItem > 0) {
        for (int32_t i = sec.firstItem; i <= sec.lastItem; ++i) {
            const TemplateItem& it = comp.tpl.items[size_t(i)];
            if (comp.runCount >= betweenEnd) {
                betweenStart = comp.runCount;
                if (!sec.textB.isEmpty()) {
                    comp.run.itemText = sec.textB;
                    AddPlainRun(comp);
                    comp.work.Runs[size_t(slot)][size_t(comp.runCount)].mediaSet = -1;
                }
                betweenEnd = comp.runCount + 1;
            }
            const int16_t kind = MediaKindOf(it.selector);
            if (kind < 0) continue;
            const QString& path = comp.work.SlotMedia[size_t(slot)][size_t(kind)][size_t(set)];
            const int32_t itemStart = comp.runCount;
            if (!it.textA.isEmpty() && (!path.isEmpty() || it.digit1 == 1)) {
                comp.run.itemText = it.textA;
                AddPartRun(comp, kind);
            }
            if (!path.isEmpty()) {
                RunRec& r = AddRun(comp);
                r.kind = 3;
                r.text = MediaRunText(comp, path, kind);
                r.marks.clear();
                r.lineNo = comp.run.lineNo;
                r.partGroup = comp.run.partGroup;
                r.partNo = comp.run.partNo;
                r.resultKind = comp.run.resultKind;
                r.resultNo = comp.run.resultNo;
                r.mediaSet = comp.run.mediaSet;
                r.mediaKind = kind;
                r.style = 1;
                r.charset = 0;
                r.textKind1 = comp.run.textKind1;
                r.textKind2 = comp.run.textKind2;
                r.textKind3 = comp.tpl.options.medTextKind == 0 ? int16_t(-1) : int16_t(9);
                r.showMode = comp.tpl.options.medDisplay;
                r.gapIndex = 0;
                r.paraNo = comp.run.paraNo;
                r.tabCol = comp.run.tabCol;
                r.tabGroup = 0;
                r.visible = comp.run.showDigit == 4 ? int16_t(0) : comp.run.visible;
            }
            if (comp.runCount > itemStart || it.digit1 != 0) {
                if (!it.textC.isEmpty()) {
                    comp.run.itemText = it.textC;
                    AddPartRun(comp, kind);
                }
            } else {
                comp.runCount = itemStart;
            }
        }
    }
    if (comp.runCount >= headEnd || sec.digit != 0) {
        if (betweenStart > headStart && comp.runCount < betweenEnd) comp.runCount = betweenStart;
        if (!sec.textC.isEmpty()) {
            comp.run.itemText = sec.textC;
            AddPlainRun(comp);
        }
    } else {
        comp.runCount = headStart;
    }
}

// A new media set from link n of the part-media table (box 0).
int32_t NewMediaSet(CompState& comp, int32_t n) {
    const int32_t set = ++comp.mediaSetCount;
    GrowSlotMedia(comp.work, set);
    const MediaBox& box = comp.work.Boxes.Media[0];
    for (int k = 0; k < kSlotMediaKinds; ++k) {
        QString path;
        if (k < kMediaKinds && n >= 1 && n <= box.LayerCount && size_t(n) < box.File[size_t(k)].size())
            path = box.File[size_t(k)][size_t(n)];
        comp.work.SlotMedia[size_t(comp.slot)][size_t(k)][size_t(set)] = path;
    }
    return set;
}

void EmitSegment(CompState& comp, QStringView seg) {
    const TemplateOptions& o = comp.tpl.options;
    const int32_t slot = comp.slot;
    qsizetype pos = 0;  // the segment goes on from here
    for (;;) {
        RunRec* r = &AddRun(comp);
        bool foundTag = false, setMade = false, skipFill = false;
        const qsizetype start = pos;
        if (comp.run.kind == 1) {
            const qsizetype q = seg.indexOf(QLatin1String("</med"), pos);
            if (q >= 0) {
                foundTag = true;
                r->text = seg.mid(pos, q - pos).toString();
                r->marks = TakeMarks(comp, q - pos);
                if (!(o.srtMode == 1 && o.unescape == 0)) ApplySrtMarks(comp, *r);
                const qsizetype gt = seg.indexOf(QLatin1Char('>'), q + 5);
                const qsizetype numEnd = gt < 0 ? seg.size() : gt;
                const int32_t n = NumberIn(seg.mid(q + 5, numEnd - q - 5).toString());
                pos = gt < 0 ? seg.size() : gt + 1;
                const int32_t c = comp.work.Boxes.Media[0].LayerCount;
                if (n <= c) {
                    comp.run.mediaSet = int16_t(NewMediaSet(comp, n));
                    setMade = true;
                } else if (!(n == c + 1 && o.medFirst)) {
                    comp.run.mediaSet = -2;
                }
                if (o.medFirst && q == start) {
                    --comp.runCount;
                    skipFill = true;
                } else if (!o.medFirst) {
                    // The text before a media tag is linked to it, across earlier style changes.
                    auto& runs = comp.work.Runs[size_t(slot)];
                    for (int32_t j = 1; j < comp.runCount; ++j) {
                        RunRec& e = runs[size_t(j)];
                        if (e.kind == 1 && e.mediaSet == -1 && e.partGroup == comp.run.partGroup &&
                            e.partNo == comp.run.partNo && e.resultKind == comp.run.resultKind &&
                            e.resultNo == comp.run.resultNo)
                            e.mediaSet = comp.run.mediaSet;
                    }
                }
            } else {
                r->text = seg.mid(pos).toString();
                r->marks = TakeMarks(comp, r->text.size());
                if (o.unescape == 1 || o.srtMode != 1) ApplySrtMarks(comp, *r);
                pos = seg.size();
            }
        } else {
            r->text = seg.mid(pos).toString();
            r->marks = TakeMarks(comp, r->text.size());
            pos = seg.size();
        }
        if (!skipFill) {
            FillCommon(comp, *r);
            r->mediaKind = -1;
            comp.run.runEmitted = true;
            if (comp.run.gapIndex > 0 && comp.run.mediaSet >= 0 && size_t(comp.run.gapIndex) < comp.gaps.Recs.size())
                comp.gaps.Recs[size_t(comp.run.gapIndex)].mediaSet = comp.run.mediaSet;
        }
        if (setMade && o.medSection == 1) EmitMediaSection(comp, comp.run.mediaSet);
        if (pos >= seg.size() || !foundTag) break;
    }
}

}  // namespace

RunRec& AddRun(CompState& comp) {
    const int32_t n = ++comp.runCount;
    GrowRuns(comp.work, n);
    RunRec& r = comp.work.Runs[size_t(comp.slot)][size_t(n)];
    r.marks.clear();
    r.lay1 = r.lay2 = r.lay3 = r.lay4 = 0;
    return r;
}

void EmitStyledText(CompState& comp) {
    comp.run.style = 1;
    comp.run.charset = 0;
    comp.run.mediaSet = -1;
    const QString text = comp.run.text;
    qsizetype pos = 0;  // the text goes on from here
    for (;;) {
        const qsizetype h = text.indexOf(QLatin1String("<sty "), pos);
        if (h != pos) EmitSegment(comp, QStringView(text).mid(pos, (h < 0 ? text.size() : h) - pos));
        if (h < 0) break;
        const qsizetype e = text.indexOf(QLatin1Char('>'), h);
        if (e < 0) break;  // an unclosed style tag drops the rest
        const StyleTagRef tag = ReadStyleTag(comp.styles, text.mid(h + 5, e - h - 5));
        comp.run.style = int16_t(tag.style);
        comp.run.charset = tag.charset;
        pos = e + 1;
        if (pos >= text.size() && !(comp.run.gapIndex != 0 && !comp.run.runEmitted)) break;
    }
    comp.run.marksOn = false;
    comp.run.marksLeft.clear();
}

void EmitTextParas(CompState& comp) {
    comp.run.runEmitted = false;
    if (comp.run.kind == 1)
        ReadPartMedia(comp.work.Boxes, comp.parsed, comp.slot, 0, comp.run.partGroup, comp.run.partNo,
                      comp.run.resultKind, comp.run.resultNo, false, nullptr);
    const QString all = comp.run.text;
    if (!all.contains(QLatin1String("<tab>")) && !all.contains(QLatin1String("<par>"))) {
        EmitStyledText(comp);
        return;
    }
    // Part text does not start a paragraph at "<par>": the tag is dropped and the
    // text after it goes on in the style in force before it (carried as a tag).
    QString carry;
    qsizetype pos = 0;
    auto emitPiece = [&](qsizetype end) {
        if (end <= pos) return;
        comp.run.text = carry;
        comp.run.text += QStringView(all).mid(pos, end - pos);
        EmitStyledText(comp);
    };
    while (pos < all.size()) {
        const qsizetype p = all.indexOf(QLatin1String("<par>"), pos);
        const qsizetype t = comp.run.kind == 2 ? all.indexOf(QLatin1String("<tab>"), pos) : -1;
        if (t >= 0 && (p < 0 || t < p)) {
            emitPiece(t);
            pos = t + 5;
            ++comp.run.tabCol;
        } else if (p >= 0) {
            emitPiece(p);
            if (comp.run.kind == 2) {
                ++comp.run.paraNo;
                comp.run.tabCol = 0;
            } else {
                const QString sty = GetStyAt(all, p + 1, QString());
                if (!sty.isEmpty()) carry = QLatin1String("<sty ") + sty + QLatin1Char('>');
            }
            pos = p + 5;
        } else {
            emitPiece(all.size());
            break;
        }
    }
    comp.run.text = all;
}

void AddPartRun(CompState& comp, int16_t kind) {
    RunRec& r = AddRun(comp);
    FillCommon(comp, r);
    r.kind = 2;
    r.text = comp.run.itemText;
    r.partGroup = -1;
    r.partNo = r.resultKind = r.resultNo = -1;
    r.mediaKind = kind;
    r.style = 1;
    r.charset = 0;
    r.textKind3 = 8;
    r.showMode = -1;
    r.gapIndex = 0;
}

void AddPlainRun(CompState& comp) {
    RunRec& r = AddRun(comp);
    FillCommon(comp, r);
    r.kind = 2;
    r.text = comp.run.itemText;
    r.partGroup = 0;
    r.partNo = r.resultKind = r.resultNo = -1;
    r.mediaKind = -1;
    r.style = 1;
    r.charset = 0;
    r.textKind3 = 8;
    r.showMode = -1;
    r.gapIndex = 0;
}

void EmitTemplateText(CompState& comp, const QString& text) {
    comp.run.kind = 2;
    comp.run.text = text;
    EmitTextParas(comp);
}

void EmitPartText(CompState& comp, const QString& text) {
    comp.run.kind = 1;
    comp.run.text = text;
    EmitTextParas(comp);
}
