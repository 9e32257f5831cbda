#include "editor/model/EntryLoad.h"

#include "editor/model/EditModel.h"
#include "editor/model/EntryFrame.h"
#include "editor/model/TextWriter.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"

#include <QStringView>
#include <algorithm>
#include <utility>

namespace {

const QLatin1String kMee("<mee>");
const QLatin1String kMeeEnd("</mee>");

// A whole tag in one of the editor's own forms: a gap tag other than "<gap>" (the
// numbered form, and anything a box would read as one) or a writer's gap layer mark.
bool EditorForm(QStringView tag) {
    if (tag.startsWith(MarkupTag::GapStart)) return tag != MarkupTag::Gap;
    return tag == kMee || tag == kMeeEnd;
}

// Where each line read from a stored part stands in it, [start, end); start -1 for
// a line the parser added.
using Spans = std::vector<std::pair<qsizetype, qsizetype>>;

// The spans of the lines of the part just parsed from the escaped text, taken back
// to the stored text: "<lt>" was put in at the positions inserted.
Spans StoredSpans(const ParsedEntry& parsed, int16_t part, const std::vector<qsizetype>& inserted) {
    const auto original = [&](qsizetype p) {
        const auto before = std::lower_bound(inserted.begin(), inserted.end(), p) - inserted.begin();
        return p - before * (MarkupTag::Lt.size() - 1);
    };
    Spans spans(size_t(parsed[size_t(part)].LineCount) + 1, {-1, -1});
    for (int32_t i = 1; i < int32_t(spans.size()); ++i) {
        const auto [start, end] = ParsedLineSpan(parsed, i);
        if (start >= 0) spans[size_t(i)] = {original(start), original(end)};
    }
    return spans;
}

// Names the lines of the part that would not come back as stored: a line whose
// text the writer would change, and a line without its "</lin>" (the stored text
// behind its tag stays unread).
void CheckPart(const ParsedEntry& parsed, int16_t part, bool inputMode, const QString& stored, const Spans& spans,
               std::vector<KeptLine>& kept) {
    const ParsedSlot& slot = parsed[size_t(part)];
    for (int32_t i = 1; i < int32_t(spans.size()); ++i) {
        const auto [a, b] = spans[size_t(i)];
        const bool inputLine = inputMode && (i == slot.WordLineCount || i == slot.LineCount);
        if (a < 0 ? !inputLine : WriteLineContent(parsed, part, i) != QStringView(stored).mid(a, b - a))
            kept.push_back({part, i, KeptWhy::NotReadBack});
    }
}

// The frame of the stored text around the lines of the part, and the number of
// the stored line each model line was read from.
PartFrame FramePart(const ParsedEntry& parsed, int16_t part, const QString& stored, const Spans& spans) {
    const ParsedSlot& slot = parsed[size_t(part)];
    std::vector<StoredLine> lines;
    std::vector<int32_t> readNo(spans.size(), 0);
    for (int32_t i = 1; i < int32_t(spans.size()); ++i) {
        const auto [a, b] = spans[size_t(i)];
        if (a < 0) continue;
        // No "<" stands inside a line tag: its "<" is the last one before the content.
        lines.push_back({stored.lastIndexOf(QLatin1Char('<'), a - 1), a, b, i > slot.WordLineCount});
        readNo[size_t(i)] = int32_t(lines.size());
    }
    PartFrame frame = ReadPartFrame(stored, lines);
    frame.ReadNo = std::move(readNo);
    return frame;
}

}  // namespace

QString EscapeLooseMarkup(const QString& stored, std::vector<qsizetype>* at) {
    QString out;
    qsizetype done = 0;  // stored up to here is in out
    for (qsizetype p = stored.indexOf(QLatin1Char('<')); p >= 0;) {
        const qsizetype gt = stored.indexOf(QLatin1Char('>'), p + 1);
        const qsizetype next = stored.indexOf(QLatin1Char('<'), p + 1);
        const bool whole = gt >= 0 && (next < 0 || gt < next);
        if (!whole || EditorForm(QStringView(stored).mid(p, gt - p + 1))) {
            if (out.isEmpty()) out.reserve(stored.size() + 16);
            out += QStringView(stored).mid(done, p - done);
            if (at) at->push_back(out.size());
            out += MarkupTag::Lt;
            done = p + 1;
        }
        p = whole ? stored.indexOf(QLatin1Char('<'), gt + 1) : next;
    }
    if (done == 0) return stored;
    out += QStringView(stored).mid(done);
    return out;
}

std::vector<KeptLine> ParseEntryForEdit(ParsedEntry& parsed, const QString& part1, const QString& part2, bool inputMode,
                                        EntryFrames* frames) {
    parsed.GapCounter = 0;
    const QString* stored[3] = {nullptr, &part1, &part2};
    Spans spans[3];
    for (int16_t part = 1; part <= 2; ++part) {
        std::vector<qsizetype> inserted;
        ParseVocText(parsed, part, EscapeLooseMarkup(*stored[part], &inserted), inputMode, QString());
        spans[part] = StoredSpans(parsed, part, inserted);
    }
    std::vector<KeptLine> kept;
    if (parsed.GapCounter > kMaxGapNumber) kept.push_back({0, 0, KeptWhy::TooManyGaps});
    for (int16_t part = 1; part <= 2; ++part) {
        const PartFrame frame = FramePart(parsed, part, *stored[part], spans[part]);
        if (frames) (*frames)[size_t(part)] = frame;
        // A part too long for the boxes is kept whole; its lines are not read
        // through the writer.
        if (stored[part]->size() > kMaxEditPartChars) kept.push_back({part, 0, KeptWhy::TooLong});
        else if (kept.empty() || kept.front().Why != KeptWhy::TooManyGaps)
            CheckPart(parsed, part, inputMode, *stored[part], spans[part], kept);
    }
    return kept;
}

bool HoldsUnshownText(const ParsedEntry& parsed, const EntryFrames& frames) {
    for (int16_t part = 1; part <= 2; ++part) {
        if (FrameHoldsText(frames[size_t(part)])) return true;
        const ParsedSlot& slot = parsed[size_t(part)];
        for (int32_t e = 1; e <= slot.GapCount && size_t(e) < slot.Gaps.size(); ++e)
            if (HoldsTextOutsideResults(slot.Gaps[size_t(e)].AddText)) return true;
    }
    return false;
}

QString ShownCut(const QString& text) {
    if (text.size() <= kShownCutChars) return text;
    qsizetype cut = kShownCutChars;
    const qsizetype lt = text.lastIndexOf(QLatin1Char('<'), cut - 1);
    if (lt >= 0 && text.indexOf(QLatin1Char('>'), lt) >= cut) cut = lt;
    return text.left(cut);
}
