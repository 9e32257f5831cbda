#include "editor/model/MedSlots.h"

#include "editor/model/EditModel.h"
#include "editor/model/EditView.h"
#include "editor/model/TextWriter.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/ResultParts.h"

#include <algorithm>

namespace {

// How many layers a full table grows by beyond the one asked for.
constexpr int32_t kLayerGrowBy = 10;

bool ValidMedPart(int16_t part) { return part == 1 || part == 2; }

// The gap entry (index in Gaps) of a link's owner and the line it stands on.
struct OwnerPlace {
    int32_t line = 0;
    int32_t gap = 0;  // index in Gaps; 0 for a line
};

OwnerPlace PlaceOf(const ParsedEntry& parsed, int16_t part, const MediaLink& l) {
    const ParsedSlot& slot = parsed[size_t(part)];
    auto lineOfGap = [&](int32_t e) { return e >= 1 && e <= slot.GapCount ? slot.Gaps[size_t(e)].Line : 0; };
    OwnerPlace p;
    if (l.PartKind == 0) {
        p.line = l.Index;
    } else if (l.PartKind == 1) {
        p.gap = l.Index;
        p.line = lineOfGap(p.gap);
    } else if (l.PartKind == 2 && l.Index >= 1 && size_t(l.Index) < parsed.GapNumbers.size()) {
        p.gap = parsed.GapNumbers[size_t(l.Index)].Gap;
        p.line = lineOfGap(p.gap);
    }
    return p;
}

}  // namespace

MediaLink NoMedLink() { return MediaLink{-1, -1, -1, -1}; }

bool SameLinkFields(const MediaLink& a, const MediaLink& b) {
    return a.PartKind == b.PartKind && a.Index == b.Index && a.ResultKind == b.ResultKind && a.Number == b.Number;
}

MediaLink& MedLinkAt(ParsedEntry& parsed, int16_t part, int32_t n) {
    ParsedSlot& slot = parsed[size_t(part)];
    if (n >= parsed.MedLinkCapacity || size_t(n) >= slot.MediaLinks.size())
        GrowMedLinks(parsed, std::max<int32_t>(n + 10, 10));
    return slot.MediaLinks[size_t(n)];
}

int16_t MedLinkCount(const ParsedEntry& parsed, int16_t part) {
    if (!ValidMedPart(part)) return 0;
    return int16_t(std::clamp<int32_t>(parsed[size_t(part)].MediaLinkCount, 0, 32767));
}

QString& MedSlot(PartBoxes& boxes, int16_t part, int slot, int32_t layer) {
    if (layer >= boxes.LayerCapacity) GrowMedTable(boxes, layer + kLayerGrowBy);
    return boxes.Media[size_t(part)].File[size_t(slot)][size_t(std::max<int32_t>(layer, 0))];
}

int32_t MedLayerCount(const PartBoxes& boxes, int16_t part) {
    return ValidMedPart(part) ? boxes.Media[size_t(part)].LayerCount : 0;
}

void SetMedLayerCount(PartBoxes& boxes, int16_t part, int32_t count) {
    if (!ValidMedPart(part)) return;
    if (count >= boxes.LayerCapacity) GrowMedTable(boxes, count + kLayerGrowBy);
    boxes.Media[size_t(part)].LayerCount = count;
}

void ResetMedLinks(EditView& view) {
    for (int16_t p = 1; p <= 2; ++p) {
        MedLinkAt(view.Parsed, p, 0) = NoMedLink();
        view.ShownMedLink[size_t(p)] = -1;
        view.ShownMedLayer[size_t(p)] = 0;
    }
}

QString BuildMedText(PartBoxes& boxes, int16_t part) {
    QString out;
    for (int32_t layer = 1; layer <= MedLayerCount(boxes, part); ++layer) {
        out += MarkupTag::Med;
        for (int k = 0; k < kMediaKinds; ++k) {
            const QString& v = MedSlot(boxes, part, k, layer);
            if (v.isEmpty()) continue;
            out += MarkupTag::Media[k] + v + MarkupTag::MediaEnd[k];
        }
        out += MarkupTag::MedEnd;
    }
    return out;
}

void StoreMedRefs(EditView& view, int16_t part) {
    if (!ValidMedPart(part) || view.ShownMedLink[size_t(part)] < 0) return;
    const MediaLink l = MedLinkAt(view.Parsed, part, view.ShownMedLink[size_t(part)]);
    if (l.PartKind < 0) {
        SetMedLayerCount(view.Boxes, part, 1);
        return;
    }
    const QString text = BuildMedText(view.Boxes, part);
    ParsedSlot& slot = view.Parsed[size_t(part)];
    if (l.PartKind == 0) {
        if (l.Index >= 1 && l.Index <= slot.LineCount) slot.Lines[size_t(l.Index)].MediaText = text;
    } else if (l.PartKind == 1) {
        ResultBox& box = view.Boxes.Results[size_t(part)];
        if (l.ResultKind >= 0 && l.ResultKind < kResultKinds && l.Number >= 1 &&
            l.Number <= box.Count[size_t(l.ResultKind)] && size_t(l.Number) < box.Parts[size_t(l.ResultKind)].size()) {
            box.Parts[size_t(l.ResultKind)][size_t(l.Number)].MediaText = text;
            StoreAddText(view, part);
        }
    } else if (l.PartKind == 2) {
        if (l.Index >= 1 && size_t(l.Index) < view.Parsed.GapNumbers.size())
            view.Parsed.GapNumbers[size_t(l.Index)].MediaText = text;
    }
}

void ReadMedLink(PartBoxes& boxes, ParsedEntry& parsed, int16_t part, int32_t n, bool inputMode, QLabel* caption,
                 const OptTable* fileOpts) {
    if (!ValidMedPart(part)) return;
    const MediaLink l = MedLinkAt(parsed, part, n);
    if (l.PartKind == 1) {
        // The block goes into the information tables, so a later store goes there.
        ParsedSlot& slot = parsed[size_t(part)];
        if (l.Index >= 1 && l.Index <= slot.GapCount) {
            if (slot.GapOrder.empty()) slot.GapOrder.resize(1);
            slot.GapOrder[0] = l.Index;
            ParseGapResults(boxes, parsed, part, part, l.Index, inputMode);
        }
    }
    ReadPartMedia(boxes, parsed, part, part, l.PartKind, l.Index, l.ResultKind, l.Number, true, caption, fileOpts);
}

int16_t FindNewMedLink(ParsedEntry& parsed, int16_t part) {
    if (!ValidMedPart(part)) return 0;
    CollectMedLinks(parsed, part);
    const MediaLink wanted = MedLinkAt(parsed, part, 0);
    for (int16_t n = 1; n <= MedLinkCount(parsed, part); ++n)
        if (SameLinkFields(MedLinkAt(parsed, part, n), wanted)) return n;
    return 0;
}

MedOwner OwnerOfLink(const ParsedEntry& parsed, int16_t part, const MediaLink& l) {
    if (!ValidMedPart(part) || l.PartKind < 0 || l.PartKind > 2) return MedOwner(0);
    const OwnerPlace p = PlaceOf(parsed, part, l);
    const bool sentence = p.line > WordLineCount(parsed, part);
    const int base = sentence ? int(MedOwner::SentenceLine) : int(MedOwner::WordLine);
    if (l.PartKind == 0) return MedOwner(base);
    if (l.PartKind == 2) return MedOwner(base + 2);
    // A page of additional information: of a gap's block or of the line's own.
    const ParsedSlot& slot = parsed[size_t(part)];
    const bool ofGap = p.gap >= 1 && p.gap <= slot.GapCount && slot.Gaps[size_t(p.gap)].GapNo > 0;
    return MedOwner(base + (ofGap ? 3 : 1));
}

QString MedBaseNameOfLink(EditView& view, int16_t part, int32_t entryNr) {
    const int16_t n = ValidMedPart(part) ? view.ShownMedLink[size_t(part)] : -1;
    const MediaLink l = n >= 0 ? MedLinkAt(view.Parsed, part, n) : NoMedLink();
    return MedBaseName(entryNr, part, OwnerOfLink(view.Parsed, part, l));
}

int MedSlotToPlay(const EditView& view, int16_t part, int16_t boxKind, int focusedSlot) {
    if (!ValidMedPart(part) || view.ShownMedLayer[size_t(part)] <= 0) return -1;
    const int32_t layer = view.ShownMedLayer[size_t(part)];
    if (boxKind == 3) return focusedSlot >= 0 && focusedSlot < kMediaKinds ? focusedSlot : -1;
    if (MedLayerCount(view.Boxes, part) < layer) return -1;
    const MediaBox& box = view.Boxes.Media[size_t(part)];
    for (int k = 0; k < kMediaKinds; ++k) {
        const std::vector<QString>& files = box.File[size_t(k)];
        if (size_t(layer) < files.size() && !files[size_t(layer)].isEmpty()) return k;
    }
    return -1;
}
