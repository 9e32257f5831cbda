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

CurRunState CurRun;
CompState gComp;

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

void FillCommon(RunRec& r) {
    r.kind = CurRun.kind;
    r.lineNo = CurRun.lineNo;
    r.partGroup = CurRun.partGroup;
    r.partNo = CurRun.partNo;
    r.resultKind = CurRun.resultKind;
    r.resultNo = CurRun.resultNo;
    r.mediaSet = CurRun.mediaSet;
    r.style = CurRun.style;
    r.charset = CurRun.charset;
    r.textKind1 = CurRun.textKind1;
    r.textKind2 = CurRun.textKind2;
    r.textKind3 = CurRun.textKind3;
    r.showMode = CurRun.showMode;
    r.gapIndex = CurRun.gapIndex;
    r.paraNo = CurRun.paraNo;
    r.tabCol = CurRun.tabCol;
    r.tabGroup = 0;
    r.visible = CurRun.showDigit == 4 ? int16_t(0) : CurRun.visible;
}

// The next `n` mark characters while marks are on.
QString TakeMarks(qsizetype n) {
    if (!CurRun.marksOn) return QString();
    QString m = CurRun.marksLeft.left(n);
    CurRun.marksLeft.remove(0, n);
    return m;
}

void ApplySrtMarks(RunRec& r) {
    const TemplateOptions& o = gTplOptions;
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

QString MediaRunText(const QString& path, int16_t kind) {
    switch (gTplOptions.medDisplay) {
        case 2: {
            const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
            return path.mid(cut + 1);
        }
        case 3: return path;
        case 4: return GetMedFullPath(path, kind);
        default: return QString();
    }
}

int16_t MediaKindOf(const QString& selector) {
    static const char* tags[] = {"<aud>", "<pic>", "<vid>", "<txt>", "<pho>"};
    for (int16_t k = 0; k < 5; ++k)
        if (selector == QLatin1String(tags[k])) return k;
    return -1;
}

// Section 4 of the template for media set `set`: the texts and media-link runs of
// the set's files.
void EmitMediaSection(int32_t set) {
    const TemplateSection& sec = gTplSections[4];
    const int32_t slot = gComp.slot;
    const int32_t headStart = gComp.runCount;
    if (!sec.textA.isEmpty()) {
        CurRun.itemText = sec.textA;
        AddPlainRun();
    }
    const int32_t headEnd = gComp.runCount + 1;
    int32_t betweenStart = headStart, betweenEnd = headEnd;
    if (sec.firstItem > 0) {
        for (int32_t i = sec.firstItem; i <= sec.lastItem; ++i) {
            const TemplateItem& it = gTplItems[size_t(i)];
            if (gComp.runCount >= betweenEnd) {
                betweenStart = gComp.runCount;
                if (!sec.textB.isEmpty()) {
                    CurRun.itemText = sec.textB;
                    AddPlainRun();
                    gComp.work->Runs[size_t(slot)][size_t(gComp.runCount)].mediaSet = -1;
                }
                betweenEnd = gComp.runCount + 1;
            }
            const int16_t kind = MediaKindOf(it.selector);
            if (kind < 0) continue;
            const QString& path = gComp.work->SlotMedia[size_t(slot)][size_t(kind)][size_t(set)];
            const int32_t itemStart = gComp.runCount;
            if (!it.textA.isEmpty() && (!path.isEmpty() || it.digit1 == 1)) {
                CurRun.itemText = it.textA;
                AddPartRun(kind);
            }
            if (!path.isEmpty()) {
                RunRec& r = AddRun();
                r.kind = 3;
                r.text = MediaRunText(path, kind);
                r.marks.clear();
                r.lineNo = CurRun.lineNo;
                r.partGroup = CurRun.partGroup;
                r.partNo = CurRun.partNo;
                r.resultKind = CurRun.resultKind;
                r.resultNo = CurRun.resultNo;
                r.mediaSet = CurRun.mediaSet;
                r.mediaKind = kind;
                r.style = 1;
                r.charset = 0;
                r.textKind1 = CurRun.textKind1;
                r.textKind2 = CurRun.textKind2;
                r.textKind3 = gTplOptions.medTextKind == 0 ? int16_t(-1) : int16_t(9);
                r.showMode = gTplOptions.medDisplay;
                r.gapIndex = 0;
                r.paraNo = CurRun.paraNo;
                r.tabCol = CurRun.tabCol;
                r.tabGroup = 0;
                r.visible = CurRun.showDigit == 4 ? int16_t(0) : CurRun.visible;
            }
            if (gComp.runCount > itemStart || it.digit1 != 0) {
                if (!it.textC.isEmpty()) {
                    CurRun.itemText = it.textC;
                    AddPartRun(kind);
                }
            } else {
                gComp.runCount = itemStart;
            }
        }
    }
    if (gComp.runCount >= headEnd || sec.digit != 0) {
        if (betweenStart > headStart && gComp.runCount < betweenEnd) gComp.runCount = betweenStart;
        if (!sec.textC.isEmpty()) {
            CurRun.itemText = sec.textC;
            AddPlainRun();
        }
    } else {
        gComp.runCount = headStart;
    }
}

// A new media set from link n of the part-media table (box 0).
int32_t NewMediaSet(int32_t n) {
    const int32_t set = ++gComp.mediaSetCount;
    GrowSlotMedia(*gComp.work, set);
    const MediaBox& box = gMediaBoxes[0];
    for (int k = 0; k < kSlotMediaKinds; ++k) {
        QString path;
        if (k < kMediaKinds && n >= 1 && n <= box.LayerCount && size_t(n) < box.File[size_t(k)].size())
            path = box.File[size_t(k)][size_t(n)];
        gComp.work->SlotMedia[size_t(gComp.slot)][size_t(k)][size_t(set)] = path;
    }
    return set;
}

void EmitSegment(QStringView seg) {
    const TemplateOptions& o = gTplOptions;
    const int32_t slot = gComp.slot;
    qsizetype pos = 0;  // the segment goes on from here
    for (;;) {
        RunRec* r = &AddRun();
        bool foundTag = false, setMade = false, skipFill = false;
        const qsizetype start = pos;
        if (CurRun.kind == 1) {
            const qsizetype q = seg.indexOf(QLatin1String("</med"), pos);
            if (q >= 0) {
                foundTag = true;
                r->text = seg.mid(pos, q - pos).toString();
                r->marks = TakeMarks(q - pos);
                if (!(o.srtMode == 1 && o.unescape == 0)) ApplySrtMarks(*r);
                const qsizetype gt = seg.indexOf(QLatin1Char('>'), q + 5);
                const qsizetype numEnd = gt < 0 ? seg.size() : gt;
                const int32_t n = NumberIn(seg.mid(q + 5, numEnd - q - 5).toString());
                pos = gt < 0 ? seg.size() : gt + 1;
                const int32_t c = gMediaBoxes[0].LayerCount;
                if (n <= c) {
                    CurRun.mediaSet = int16_t(NewMediaSet(n));
                    setMade = true;
                } else if (!(n == c + 1 && o.medFirst)) {
                    CurRun.mediaSet = -2;
                }
                if (o.medFirst && q == start) {
                    --gComp.runCount;
                    skipFill = true;
                } else if (!o.medFirst) {
                    // The text before a media tag is linked to it, across earlier style changes.
                    auto& runs = gComp.work->Runs[size_t(slot)];
                    for (int32_t j = 1; j < gComp.runCount; ++j) {
                        RunRec& e = runs[size_t(j)];
                        if (e.kind == 1 && e.mediaSet == -1 && e.partGroup == CurRun.partGroup &&
                            e.partNo == CurRun.partNo && e.resultKind == CurRun.resultKind &&
                            e.resultNo == CurRun.resultNo)
                            e.mediaSet = CurRun.mediaSet;
                    }
                }
            } else {
                r->text = seg.mid(pos).toString();
                r->marks = TakeMarks(r->text.size());
                if (o.unescape == 1 || o.srtMode != 1) ApplySrtMarks(*r);
                pos = seg.size();
            }
        } else {
            r->text = seg.mid(pos).toString();
            r->marks = TakeMarks(r->text.size());
            pos = seg.size();
        }
        if (!skipFill) {
            FillCommon(*r);
            r->mediaKind = -1;
            CurRun.runEmitted = true;
            if (CurRun.gapIndex > 0 && CurRun.mediaSet >= 0 && size_t(CurRun.gapIndex) < (*gComp.gaps).Recs.size())
                (*gComp.gaps).Recs[size_t(CurRun.gapIndex)].mediaSet = CurRun.mediaSet;
        }
        if (setMade && o.medSection == 1) EmitMediaSection(CurRun.mediaSet);
        if (pos >= seg.size() || !foundTag) break;
    }
}

}  // namespace

RunRec& AddRun() {
    const int32_t n = ++gComp.runCount;
    GrowRuns(*gComp.work, n);
    RunRec& r = gComp.work->Runs[size_t(gComp.slot)][size_t(n)];
    r.marks.clear();
    r.lay1 = r.lay2 = r.lay3 = r.lay4 = 0;
    return r;
}

void EmitStyledText() {
    CurRun.style = 1;
    CurRun.charset = 0;
    CurRun.mediaSet = -1;
    const QString text = CurRun.text;
    qsizetype pos = 0;  // the text goes on from here
    for (;;) {
        const qsizetype h = text.indexOf(QLatin1String("<sty "), pos);
        if (h != pos) EmitSegment(QStringView(text).mid(pos, (h < 0 ? text.size() : h) - pos));
        if (h < 0) break;
        const qsizetype e = text.indexOf(QLatin1Char('>'), h);
        if (e < 0) break;  // an unclosed style tag drops the rest
        CurRun.style = int16_t(FindStyleByShortcut(ProgramStyles(), text.mid(h + 5, e - h - 5)));
        CurRun.charset = gLastCharset;
        pos = e + 1;
        if (pos >= text.size() && !(CurRun.gapIndex != 0 && !CurRun.runEmitted)) break;
    }
    CurRun.marksOn = false;
    CurRun.marksLeft.clear();
}

void EmitTextParas() {
    CurRun.runEmitted = false;
    if (CurRun.kind == 1)
        ReadPartMedia((*gComp.parsed), gComp.slot, 0, CurRun.partGroup, CurRun.partNo, CurRun.resultKind,
                      CurRun.resultNo, false, nullptr);
    const QString all = CurRun.text;
    if (!all.contains(QLatin1String("<tab>")) && !all.contains(QLatin1String("<par>"))) {
        EmitStyledText();
        return;
    }
    // Part text does not start a paragraph at "<par>": the tag is dropped and the
    // text after it goes on in the style in force before it (carried as a tag).
    QString carry;
    qsizetype pos = 0;
    auto emitPiece = [&](qsizetype end) {
        if (end <= pos) return;
        CurRun.text = carry;
        CurRun.text += QStringView(all).mid(pos, end - pos);
        EmitStyledText();
    };
    while (pos < all.size()) {
        const qsizetype p = all.indexOf(QLatin1String("<par>"), pos);
        const qsizetype t = CurRun.kind == 2 ? all.indexOf(QLatin1String("<tab>"), pos) : -1;
        if (t >= 0 && (p < 0 || t < p)) {
            emitPiece(t);
            pos = t + 5;
            ++CurRun.tabCol;
        } else if (p >= 0) {
            emitPiece(p);
            if (CurRun.kind == 2) {
                ++CurRun.paraNo;
                CurRun.tabCol = 0;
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
    CurRun.text = all;
}

void AddPartRun(int16_t kind) {
    RunRec& r = AddRun();
    FillCommon(r);
    r.kind = 2;
    r.text = CurRun.itemText;
    r.partGroup = -1;
    r.partNo = r.resultKind = r.resultNo = -1;
    r.mediaKind = kind;
    r.style = 1;
    r.charset = 0;
    r.textKind3 = 8;
    r.showMode = -1;
    r.gapIndex = 0;
}

void AddPlainRun() {
    RunRec& r = AddRun();
    FillCommon(r);
    r.kind = 2;
    r.text = CurRun.itemText;
    r.partGroup = 0;
    r.partNo = r.resultKind = r.resultNo = -1;
    r.mediaKind = -1;
    r.style = 1;
    r.charset = 0;
    r.textKind3 = 8;
    r.showMode = -1;
    r.gapIndex = 0;
}

void EmitTemplateText(const QString& text) {
    CurRun.kind = 2;
    CurRun.text = text;
    EmitTextParas();
}

void EmitPartText(const QString& text) {
    CurRun.kind = 1;
    CurRun.text = text;
    EmitTextParas();
}
