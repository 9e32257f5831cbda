// Feeds arbitrary text to the entry parser, the result parts and media layers,
// the key text and the markup utilities. The first four bytes choose the options
// (flags, slot and box, character set, column style); the rest is the entry text,
// read as Windows-1252. Besides crashes and memory faults it checks a few
// properties that must hold for every input.
#include "../support/ProgramOptions.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/text/MarkupUtils.h"
#include "platform/Win1252.h"
#include "render/styles/StyleSource.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"
#include "vocdb/KeyText.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/ResultParts.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>

namespace {

// Styles with the special fonts, a hidden and a right-to-left one.
class FuzzStyles final : public StyleSource {
public:
    int32_t StyleCount() const override { return 7; }
    QString Shortcut(int32_t s) const override { return Row(s).shortcut; }
    QString FontName(int32_t s) const override { return Row(s).font; }
    bool Hidden(int32_t s) const override { return Row(s).hidden; }
    bool Backwards(int32_t s) const override { return Row(s).backwards; }
    int32_t FindByShortcut(const QString& param) const override {
        const QString shortcut = param.section(QLatin1Char('-'), 0, 0);
        for (int32_t s = 1; s <= 6; ++s)
            if (Row(s).shortcut == shortcut) return s;
        return 1;
    }
    // They are the open file's styles, read with its options.
    const OptTable* FileOptions() const override { return &CurrentVocFile().Opts(); }

private:
    struct R {
        const char* shortcut;
        const char* font;
        bool hidden, backwards;
    };
    static R Row(int32_t s) {
        static const R rows[] = {{"", "", false, false},         {"0", "Arial", false, false},
                                 {"h", "BWHEBB", false, true},   {"g", "bwgrkl", false, false},
                                 {"v", "Arial", true, false},    {"s", "Shalom Old Style", false, true},
                                 {"e", "Publika", false, false}, {"t", "greek", false, false}};
        return s >= 1 && s <= 7 ? rows[s] : rows[0];
    }
};

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

void RunUtilities(const QString& t, int pos, bool flag) {
    QString e = t;
    EscapeTags(e);
    QString u = e;
    UnescapeTags(u);
    Check(u == t, "UnescapeTags(EscapeTags(t)) == t");
    Check(StripTags(e) == t, "StripTags(EscapeTags(t)) == t");
    Check(!RemoveSrtTags(t).contains(QLatin1String("<srt>")), "no <srt> left");
    RemoveEnclosed(t, QStringLiteral("<"), QStringLiteral(">"));
    RemoveEnclosed(t, QStringLiteral("<gap>"), QStringLiteral("</gap>"));
    RemoveMedParts(t);
    GetStyAt(t, pos, QStringLiteral("0"));
    RemoveRedundantSty(t);
    IsInsideTag(t, pos, QStringLiteral("<gap>"), QStringLiteral("</gap>"));
    FindFirstWord(pos, t, QStringLiteral("<&>&<sty &&, "), flag);
    RemoveMedTags(t);
    RemoveGapTags(t);
    RemoveLeadSep(t);
    RemoveAddTags(t);
    QString media;
    SplitMedTags(t, media);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static FuzzStyles styles;
    SetStyleSource(&styles);
    ClearProgramOptions();
    CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Esperanto"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    static const int16_t charsets[] = {0, 161, 162, 177, 178, 186, 238, 204};
    const uint8_t flags = data[0];
    const int32_t slot = data[1] % kParsedSlots;
    const int32_t box = (data[1] / kParsedSlots) % kResultBoxes;
    int16_t charset = charsets[data[2] % 8];
    const int16_t colStyle = int16_t(data[3] % 9);
    const QString text = DecodeCp1252(reinterpret_cast<const char*>(data) + 4, qsizetype(size - 4));

    const bool addEmpty = flags & 1;
    const bool setCaption = flags & 8;
    // The entry and its boxes are kept from input to input, as a window keeps them.
    static ParsedEntry parsed;
    static PartBoxes boxes;
    // Callers reset the counter per entry; now and then let it run on.
    if ((flags & 2) || parsed.GapCounter > 5000) parsed.GapCounter = 0;
    CurrentVocFile().Opts().SetInt(Opt_MainSty0 + slot % 3, colStyle);
    CurrentVocFile().Opts().SetInt(Opt_CharSet0 + slot % 3, charset);

    const int32_t before = parsed.GapCounter;
    ParseVocText(parsed, slot, text, addEmpty, (flags & 4) ? QStringLiteral("1") : QString());
    const ParsedSlot& p = parsed[slot];
    Check(p.LineCount >= 0 && p.LineCount <= parsed.LineCapacity, "line count within capacity");
    Check(p.WordLineCount <= p.LineCount, "word lines within lines");
    Check(p.GapCount == p.LineCount + (parsed.GapCounter - before), "one own entry per line");
    Check(int32_t(parsed.GapNumbers.size()) > parsed.GapCounter, "gap numbers hold the counter");
    for (int32_t i = 1; i <= p.LineCount; ++i) {
        Check(p.Lines[i].OwnGap >= 1 && p.Lines[i].OwnGap <= p.GapCount, "own gap valid");
        RunUtilities(p.Lines[i].Text, i, flags & 16);
        GetLineSep(parsed, slot, flags & 32, i + 1);
    }

    for (int32_t k = 1; k <= p.GapCount && k <= 64; ++k) {
        ParseGapResults(boxes, parsed, slot, box, k, addEmpty);
        const ResultBox& b = boxes.Results[box];
        for (int r = 0; r < kResultKinds; ++r) {
            Check(b.Count[r] <= boxes.PartCapacity, "part count within capacity");
            GetResultSep(boxes, box, r, b.Count[r] + 1);
        }
    }
    for (int32_t n = 1; n <= p.MediaLinkCount && n <= 64; ++n) {
        const MediaLink l = p.MediaLinks[n];
        if (l.PartKind == 1) ParseGapResults(boxes, parsed, slot, box, l.Index, false);
        ReadPartMedia(boxes, parsed, slot, box, l.PartKind, l.Index, l.ResultKind, l.Number, setCaption, nullptr);
        Check(boxes.Media[box].LayerCount <= boxes.LayerCapacity, "layers within capacity");
    }
    // Places that do not exist.
    ReadPartMedia(boxes, parsed, slot, box, data[2] % 4, int32_t(size) - 3, data[3] % 6 - 1, 2, true, nullptr);

    int16_t srt = (flags & 64) ? -2 : 0;
    MakeKeyText(text, slot, charset, srt);
    MakeEmptyVocText(slot % 3);
    RunUtilities(text, int(size % 97) - 3, flags & 128);
    return 0;
}
