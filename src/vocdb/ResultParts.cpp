#include "vocdb/ResultParts.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/MarkupUtils.h"
#include "vocdb/EntryParser.h"

#include <QLabel>

namespace {

// The room a new set of boxes starts with.
constexpr int32_t kStartParts = 10;
constexpr int32_t kStartLayers = 5;
// How many places a full table grows by beyond the one asked for.
constexpr int32_t kGrowBy = 10;

int ResultKindOfTag(QStringView tag) {
    for (int k = 0; k < kResultKinds; ++k)
        if (tag == MarkupTag::Result[k]) return k;
    return -1;
}

// A new part at the end of kind k of the box (the tables of boxes grow when full).
ResultPart& AppendPart(PartBoxes& boxes, ResultBox& box, int k) {
    const int32_t n = ++box.Count[k];
    if (n > boxes.PartCapacity) GrowBoxTables(boxes, n + kGrowBy);
    ResultPart& part = box.Parts[k][n];
    part = ResultPart();
    return part;
}

// The style parameter of the column's default style ("0" when it has none).
QString ColStyleParam(int32_t slot) {
    const QString tag = GetColStyleTag(slot);
    if (tag.isEmpty()) return QStringLiteral("0");
    return tag.mid(MarkupTag::StyOpen.size(), tag.size() - MarkupTag::StyOpen.size() - 1);
}

// The caption of a line: its kind in the word or phrase part and its main-line
// number ("Wort 2", "S-Anm 1", "Übung").
QString LineCaption(const ParsedSlot& slot, int32_t line) {
    const ParsedLine& l = slot.Lines[line];
    const bool word = line <= slot.WordLineCount;
    QString name;
    if (l.Kind == 1) name = word ? QStringLiteral("W-Anm§xm100D§") : QStringLiteral("S-Anm§xm1011§");
    else if (l.Kind == 3) name = word ? QStringLiteral("Form§xm100F§") : QStringLiteral("Übung§xm1013§");
    else name = word ? QStringLiteral("Wort§xm100C§") : QStringLiteral("Satz§xm1010§");
    QString caption = LocText(name);
    if (!(l.Kind == 3 && !word)) caption += QLatin1Char(' ') + QString::number(l.PartNo);
    return caption;
}

// Reads the media text into layers of the box: one layer per media block.
void ReadLayers(PartBoxes& boxes, MediaBox& box, const QString& m) {
    const qsizetype lastMark = m.lastIndexOf(MarkupTag::MedEnd);
    bool pending = true;
    qsizetype i = 0;
    for (;;) {
        if (pending) {
            const int32_t layer = ++box.LayerCount;
            if (layer > boxes.LayerCapacity) GrowMedTable(boxes, layer + kGrowBy);
            for (int k = 0; k < kMediaKinds; ++k) box.File[k][layer].clear();
            pending = false;
        }
        const qsizetype a = m.indexOf(QLatin1Char('<'), i);
        if (a < 0) break;
        const qsizetype b = m.indexOf(QLatin1Char('>'), a + 1);
        if (b < 0) break;
        const QStringView tag = QStringView(m).mid(a, b - a + 1);
        i = b + 1;
        if (tag == MarkupTag::MedEnd) {
            pending = a < lastMark;  // another block follows
            continue;
        }
        for (int k = 0; k < kMediaKinds; ++k) {
            if (tag != MarkupTag::Media[k]) continue;
            const qsizetype e = m.indexOf(MarkupTag::MediaEnd[k], i);
            if (e >= 0) {
                box.File[k][box.LayerCount] = m.mid(i, e - i);
                i = e + MarkupTag::MediaEnd[k].size();
            }
            break;
        }
    }
}

}  // namespace

std::vector<ResultSpan> FindResultParts(const QString& t) {
    std::vector<ResultSpan> spans;
    qsizetype i = 0;
    for (;;) {
        const qsizetype a = t.indexOf(QLatin1Char('<'), i);
        if (a < 0) break;
        const qsizetype gt = t.indexOf(QLatin1Char('>'), a + 1);
        if (gt < 0) break;
        const int k = ResultKindOfTag(QStringView(t).mid(a, gt - a + 1));
        if (k < 0) {
            i = gt + 1;
            continue;
        }
        const qsizetype e = t.indexOf(MarkupTag::ResultEnd[k], gt + 1);
        if (e < 0) {
            i = a + 1;  // without its closing tag it is no part
            continue;
        }
        i = e + MarkupTag::ResultEnd[k].size();
        spans.push_back({k, a, i});
    }
    return spans;
}

PartBoxes::PartBoxes() {
    GrowBoxTables(*this, kStartParts);
    GrowMedTable(*this, kStartLayers);
}

void ParseGapResults(PartBoxes& boxes, const ParsedEntry& parsed, int32_t s, int32_t b, int32_t g, bool addEmpty) {
    if (b < 0 || b >= kResultBoxes) return;
    ResultBox& box = boxes.Results[b];
    box.Count.fill(0);
    box.Total = 0;
    QString t;
    if (s >= 0 && s < kParsedSlots && g >= 1 && g <= parsed[s].GapCount) t = parsed[s].Gaps[g].AddText;

    for (const ResultSpan& r : FindResultParts(t)) {
        ++box.Total;
        const qsizetype from = r.Start + MarkupTag::Result[r.Kind].size();
        QString media;
        const QString text = SplitMedTags(t.mid(from, r.End - MarkupTag::ResultEnd[r.Kind].size() - from), media);
        ResultPart& part = AppendPart(boxes, box, r.Kind);
        part.Text = text;
        part.MediaText = media;
    }

    if (!addEmpty) return;
    for (int k = 0; k < kResultKinds; ++k) {
        if (k == 0 && box.Count[0] > 0) continue;  // a given text is never doubled
        ++box.Total;
        const int32_t n = box.Count[k];
        const QString sp =
            n > 0 ? GetStyAt(box.Parts[k][n].Text, box.Parts[k][n].Text.size(), QStringLiteral("0")) : ColStyleParam(s);
        ResultPart& part = AppendPart(boxes, box, k);
        part.Text = GetResultSep(boxes, b, k, n + 1);
        if (sp != QLatin1String("0")) part.Text += MarkupTag::StyOpen + sp + QLatin1Char('>');
    }
}

QString GetResultSep(const PartBoxes& boxes, int32_t b, int32_t kind, int32_t n) {
    if (n == 1) return QStringLiteral("<sep></sep>");
    if (n == 2) {
        if (kind == 0) return QStringLiteral("<sep></sep>");
        if (kind == 3) return QStringLiteral("<sep>; </sep>");
        return QStringLiteral("<sep>, </sep>");
    }
    if (n < 3 || b < 0 || b >= kResultBoxes || kind < 0 || kind >= kResultKinds) return QString();
    const ResultBox& box = boxes.Results[b];
    if (n - 1 > box.Count[kind] || n - 1 > boxes.PartCapacity) return QString();
    const QString& prev = box.Parts[kind][n - 1].Text;
    const qsizetype a = prev.indexOf(MarkupTag::Sep);
    if (a < 0) return QString();
    const qsizetype from = a + MarkupTag::Sep.size();
    const qsizetype e = prev.indexOf(MarkupTag::SepEnd, from);
    if (e < 0) return QString();
    return MarkupTag::Sep + prev.mid(from, e - from) + MarkupTag::SepEnd;
}

void ReadPartMedia(PartBoxes& boxes, const ParsedEntry& parsed, int32_t s, int32_t b, int32_t partKind, int32_t index,
                   int32_t resultKind, int32_t resultNo, bool setCaption, QLabel* label, const OptTable* fileOpts) {
    if (b < 0 || b >= kMediaBoxes) return;
    MediaBox& box = boxes.Media[b];
    box.LayerCount = 0;
    for (int k = 0; k < kMediaKinds; ++k) {
        box.File[k][0].clear();
        box.File[k][1].clear();
    }
    if (partKind < 0) {
        box.LayerCount = 1;
        if (setCaption && label) label->setText(LocText(QStringLiteral("Media§xm100A§")));
        return;
    }

    static const ParsedSlot kNoSlot;
    const ParsedSlot& slot = s >= 0 && s < kParsedSlots ? parsed[s] : kNoSlot;
    auto gapLine = [&](int32_t g) { return g >= 1 && g <= slot.GapCount ? slot.Gaps[g].Line : 0; };
    const bool numberKnown = index >= 1 && index <= parsed.GapCounter && size_t(index) < parsed.GapNumbers.size();
    int32_t line = 0, gap = 0;
    if (partKind == 0) {
        line = index;
    } else if (partKind == 1) {
        gap = index;
        line = gapLine(gap);
    } else if (partKind == 2 && numberKnown) {
        gap = parsed.GapNumbers[index].Gap;
        line = gapLine(gap);
    }
    const bool lineKnown = line >= 1 && line <= slot.LineCount;

    if (setCaption) {
        QString caption = LocText(QStringLiteral("Media:§xm100B§")) + QLatin1Char(' ');
        if (lineKnown) caption += LineCaption(slot, line);
        if ((partKind == 1 || partKind == 2) && gap >= 1 && gap <= slot.GapCount && slot.Gaps[gap].GapNo > 0) {
            int32_t onLine = 0;
            for (int32_t j = 1; j <= gap; ++j)
                if (slot.Gaps[j].Line == line && slot.Gaps[j].GapNo > 0) ++onLine;
            caption += QStringLiteral(", ") + LocText(QStringLiteral("Lücke§xm1014§")) + QLatin1Char(' ') +
                       QString::number(onLine);
        }
        if (partKind == 1) {
            caption += QStringLiteral(": ");
            if (resultKind >= 0 && resultKind < kResultKinds) caption += ResultCaption(resultKind);
            if (resultKind != 0) caption += QLatin1Char(' ') + QString::number(resultNo);
        }
        const QString language = fileOpts ? fileOpts->Str(s == 1 ? Opt_LangName1 : Opt_LangName2) : QString();
        caption += QStringLiteral(" (") + language + QLatin1Char(')');
        if (label) label->setText(caption);
    }

    QString m;
    if (partKind == 0) {
        if (lineKnown) m = slot.Lines[line].MediaText;
    } else if (partKind == 1) {
        if (b < kResultBoxes && resultKind >= 0 && resultKind < kResultKinds && resultNo >= 1 &&
            resultNo <= boxes.Results[b].Count[resultKind] && resultNo <= boxes.PartCapacity)
            m = boxes.Results[b].Parts[resultKind][resultNo].MediaText;
    } else if (partKind == 2 && numberKnown) {
        m = parsed.GapNumbers[index].MediaText;
    }
    if (!m.isEmpty()) ReadLayers(boxes, box, m);
    if (box.LayerCount == 0 && setCaption) box.LayerCount = 1;
}

void GrowBoxTables(PartBoxes& boxes, int32_t capacity) {
    if (capacity <= boxes.PartCapacity) return;
    boxes.PartCapacity = capacity;
    for (ResultBox& box : boxes.Results)
        for (auto& parts : box.Parts) parts.resize(size_t(capacity) + 1);
}

void GrowMedTable(PartBoxes& boxes, int32_t capacity) {
    if (capacity <= boxes.LayerCapacity) return;
    boxes.LayerCapacity = capacity;
    for (MediaBox& box : boxes.Media)
        for (auto& files : box.File) files.resize(size_t(capacity) + 1);
}

const QString& ResultCaption(int kind) {
    static const std::array<QString, kResultKinds> captions = {
        LocText(QStringLiteral("Vorgeben§xm1024§")), LocText(QStringLiteral("Richtig§xm1025§")),
        LocText(QStringLiteral("Falsch§xm1026§")), LocText(QStringLiteral("Info§xm1027§")),
        LocText(QStringLiteral("Rätsel§xm1028§"))};
    return captions[size_t(kind)];
}
