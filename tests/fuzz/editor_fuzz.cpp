// Feeds arbitrary entry text to the editor's model: the writer of both parts in
// and outside input mode (with the keyword split), the rebuilt additional
// information, the range finders, the caret ranges of a box buffer made from the
// same bytes, and the entry search's scan. The first two bytes choose the options
// and positions; the rest is the entry text, read as Windows-1252, split at the
// first byte 0x01 into part 1 and part 2 (the search pattern follows a 0x02).
// Besides crashes it checks that every operation ends and stays in range, that
// every line and info page the input boxes can hold comes back from its box as it
// went in, that an entry the editor takes in comes back whole when it is written
// unedited, and that storing info pages keeps the text around their result parts.
#include "../support/ProgramOptions.h"
#include "core/settings/OptStore.h"
#include "editor/model/CaretNav.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditView.h"
#include "render/styles/Styles.h"
#include "editor/model/EntryFrame.h"
#include "editor/model/EntryLoad.h"
#include "editor/model/EntrySearch.h"
#include "editor/model/SearchRanges.h"
#include "editor/model/TextWriter.h"
#include "editor/model/CellText.h"
#include "platform/Win1252.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "render/RtfToMarkup.h"
#include "render/RtfWriter.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/ResultParts.h"
#include "../support/NoWindowFrontend.h"
#include "FuzzProgram.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

void CheckRange(int32_t s, int32_t e, int32_t len, const char* what) {
    Check(s >= 0 && e >= 0 && s <= len + 1 && e <= len + 1, what);
}

// The line holds only what a line box holds: text, numbered gaps (also a gap
// inside a gap), media and sort marks, the escaped "<" and ">", and a lead
// separator (style tags are left to the tests with the shipped styles).
bool BoxesHold(const QString& line) {
    if (line.isEmpty() || line == QLatin1String(" ")) return false;
    qsizetype i = 0;
    if (line.startsWith(MarkupTag::Sep)) {
        const qsizetype e = line.indexOf(MarkupTag::SepEnd);
        if (e < 0) return false;
        QString inner = line.mid(5, e - 5);
        inner.remove(MarkupTag::Par);
        inner.remove(MarkupTag::Tab);
        if (inner.contains(QLatin1Char('<')) || inner.contains(QLatin1Char('>'))) return false;
        i = e + MarkupTag::SepEnd.size();
        // A box holding one blank is an empty line (the blank an empty input line
        // shows), with a separator as without.
        if (i == line.size() || line.mid(i) == QLatin1String(" ")) return false;
    }
    int depth = 0;
    for (; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c.unicode() < 32 || c.unicode() == 0x7F || c == QLatin1Char('>')) return false;
        if (c != QLatin1Char('<')) continue;
        const qsizetype e = line.indexOf(QLatin1Char('>'), i);
        if (e < 0) return false;
        const QString tag = line.mid(i, e - i + 1);
        bool numbered = false;
        if (tag.startsWith(MarkupTag::GapStart) && tag.size() > 5) {
            const int n = tag.mid(4, tag.size() - 5).toInt(&numbered);
            numbered = numbered && n >= 1 && n <= kMaxGapNumber && QString::number(n) == tag.mid(4, tag.size() - 5);
        }
        if (!numbered && tag != MarkupTag::GapEnd && tag != MarkupTag::MedEnd && tag != MarkupTag::Srt &&
            tag != MarkupTag::Lt && tag != MarkupTag::Gt)
            return false;
        if (numbered) ++depth;
        if (tag == MarkupTag::GapEnd && --depth < 0) return false;
        i = e;
    }
    return depth == 0;
}

// The text of an additional text outside its result parts.
QString OutsideResults(const QString& add) {
    QString out;
    qsizetype from = 0;
    for (const ResultSpan& r : FindResultParts(add)) {
        out += QStringView(add).mid(from, r.Start - from);
        from = r.End;
    }
    return out + add.mid(from);
}

// The text without blanks and line breaks.
QString WithoutLayout(QString text) {
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ClearProgramOptions();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t flags = data[0];
    const uint8_t pick = data[1];
    const QString all = DecodeCp1252(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2));
    const qsizetype cut = all.indexOf(QChar(1));
    const QString part1 = cut < 0 ? all : all.left(cut);
    QString part2 = cut < 0 ? QString() : all.mid(cut + 1);
    const qsizetype pat = part2.indexOf(QChar(2));
    const QString pattern = pat < 0 ? QStringLiteral("a^?") : part2.mid(pat + 1);
    if (pat >= 0) part2.truncate(pat);

    const bool input = flags & 1;
    NoWindowFrontend noWindow;
    EditView view(noWindow, ProgramStyles(), CurrentVocFile().Opts());
    view.chkEmpty = input;
    view.chkAutoComma = flags & 2;
    view.ShownAdd = {0, int16_t(pick % 7), int16_t(pick % 5)};
    view.ShownVok = {0, int16_t(pick % 6), 3};
    const std::vector<KeptLine> kept = ParseEntryForEdit(view.Parsed, part1, part2, input, &view.Frames);
    // The whole entry comes back: an editable part, unedited, is written as stored,
    // word for word where the part holds more than its lines, else but for the
    // writer's own layout. (A line holding only its separator is left out.)
    for (int16_t p = 1; p <= 2 && kept.empty(); ++p) {
        const QString& stored = p == 1 ? part1 : part2;
        const qsizetype ent = stored.indexOf(MarkupTag::Ent);
        if (ent < 0) continue;
        const QString markup = stored.mid(ent);
        const QString out = MakeVocText(view, p);
        if (out.count(MarkupTag::LinEnd) != markup.count(MarkupTag::LinEnd)) continue;
        if (view.Frames[size_t(p)].Kept()) Check(out.endsWith(markup), "a part with text outside its lines comes back");
        else Check(WithoutLayout(out).endsWith(WithoutLayout(markup)), "a part comes back but for its layout");
    }
    // Fidelity: a line loaded into its box and read back is the line.
    for (int16_t p = 1; p <= 2; ++p)
        for (int16_t i = 1; i <= LineCount(view.Parsed, p) && i <= 16; ++i) {
            if (!BoxesHold(view.Parsed[size_t(p)].Lines[size_t(i)].Text)) continue;
            view.EditPart = p;
            QString sep;
            RtfBuf lineBuf;
            ReadRTF(lineBuf, MarkupToRtf(view.Parsed[size_t(p)].Lines[size_t(i)].Text, 1.0f, 0, true, p, false, sep,
                                         ProgramStyles()));
            // The box may give a gap a new number; the writer maps numbers, so the
            // text, brackets, marks and separator are what must come back.
            static const QRegularExpression number(QStringLiteral("<gap\\d+>"));
            QString back = StoreCellText(
                RtfBufToVocText(lineBuf, ProgramStyles(), view.Parsed, view.EditPart, view.EditLine, true), sep,
                view.Parsed[size_t(p)].Lines[size_t(i)].Text);
            back.replace(number, QStringLiteral("<gap>"));
            QString line = view.Parsed[size_t(p)].Lines[size_t(i)].Text;
            line.replace(number, QStringLiteral("<gap>"));
            if (back != line)
                std::fprintf(stderr, "line: %s\nback: %s\n", line.toUtf8().constData(), back.toUtf8().constData());
            Check(back == line, "a line comes back from its box as it went in");
        }
    for (int16_t p = 1; p <= 2; ++p) {
        const QString out = MakeVocText(view, p);
        // (What a stored part holds behind its "</ent>" is kept there.)
        Check(out.endsWith(QLatin1String("</ent>")) || view.Frames[size_t(p)].Kept(), "written part ends its entry");
        static const QRegularExpression numberedGap(QStringLiteral("<gap\\d"));
        // Checked in the markup, from "<ent>" on: the key text before it is plain
        // text, where a "<lt>" of the markup reads as "<".
        const QString markup = out.mid(out.indexOf(MarkupTag::Ent));
        // A part kept as stored may hold such text outside its lines already; the
        // editor adds none of its own.
        const QString& stored = p == 1 ? part1 : part2;
        if (view.Frames[size_t(p)].Kept())
            Check(markup.count(numberedGap) <= stored.count(numberedGap),
                  "no gap number of the editor reaches the stored text");
        else Check(!markup.contains(numberedGap), "no gap number of the editor reaches the stored text");
        view.EditPart = p;
        view.hsbAdd[1].Value = int16_t(1 + pick % 3);
        ShowInfoEntry(view, p, 1, int16_t(pick % 5), int16_t(pick % 4) - 1);
        // The shown info entry's pages come back from their boxes as they went in,
        // and storing them keeps the text around their result parts.
        const ResultBox& box = view.Boxes.Results[size_t(p)];
        for (int k = 0; k < kResultKinds; ++k)
            for (int32_t r = 1; r <= box.Count[size_t(k)] && r <= 4; ++r) {
                const QString& page = box.Parts[size_t(k)][size_t(r)].Text;
                if (!BoxesHold(page)) continue;
                QString sep;
                RtfBuf pageBuf;
                ReadRTF(pageBuf, MarkupToRtf(page, 1.0f, 0, true, p, false, sep, ProgramStyles()));
                const QString back = StoreCellText(RtfBufToVocText(pageBuf, ProgramStyles(), true), sep, page);
                if (back != page)
                    std::fprintf(stderr, "page: %s\nback: %s\n", page.toUtf8().constData(), back.toUtf8().constData());
                Check(back == page, "an info page comes back from its box as it went in");
            }
        const int32_t shown = view.Parsed[size_t(p)].GapOrder.empty() ? 0 : view.Parsed[size_t(p)].GapOrder[0];
        const QString before = shown > 0 && shown <= view.Parsed[size_t(p)].GapCount
                                   ? view.Parsed[size_t(p)].Gaps[size_t(shown)].AddText
                                   : QString();
        StoreAddText(view, p);
        if (HoldsTextOutsideResults(before))
            Check(OutsideResults(view.Parsed[size_t(p)].Gaps[size_t(shown)].AddText) == OutsideResults(before),
                  "storing the info pages keeps the text around them");
        if (flags & 4) {
            InsertLine(view, 1, flags & 8, int16_t(1 + pick % 4), 1);
            NewGap(view.Parsed, p, 1);
            MakeVocText(view, p);
        }
        if ((flags & 16) && LineCount(view.Parsed, p) > 0) {
            RemoveLine(view, 1, 0, int16_t(1 + pick % LineCount(view.Parsed, p)), 1);
            MakeVocText(view, p);
        }
        LastEmptyMean(view.Parsed, p);
        for (int16_t i = 1; i <= LineCount(view.Parsed, p) && i <= 8; ++i) LineLabel(view.Parsed, p, i);
    }

    // The finders over the stored text of part 1, and the search scan.
    const auto len = int32_t(part1.size());
    const int32_t a = 1 + pick % (len + 1), b = std::min(len + 1, a + int32_t(flags));
    int16_t gapNo = 0;
    int32_t gs = 0, ge = 0, s = 0, e = 0, pos = 0;
    FindAddRange(view.Parsed, part1, a, b, 1, 1, int16_t(pick % 4), gapNo, gs, ge, s, e);
    CheckRange(s, e, len, "add range");
    FindInfoRange(part1, s, e, int16_t(pick % 6) - 1, int16_t(1 + flags % 3), s, e);
    CheckRange(s, e, len, "info range");
    FindGapRange(view.Parsed, part1, int16_t(1 + pick % 3), a, b, 1, 1, s, e);
    CheckRange(s, e, len, "gap range");
    FindMedBlockRange(part1, a, b, int16_t(pick % 3), s, e);
    CheckRange(s, e, len, "media block range");
    FindMedKindRange(part1, s, e, int16_t(pick % 6) - 1, 1, s, e);
    CheckRange(s, e, len, "media kind range");
    CaretToTextPos(part1, a, b, flags & 32 ? 1 : 0, pick, pos);
    Check(pos >= 0 && pos <= len + 1, "caret position");
    SearchScope scope;
    scope.Case = flags & 64;
    scope.Wrd = !(flags & 128);
    const ScanHit hit = ScanEntryText(part1, a, ParsePattern(pattern), scope, flags & 8, ProgramStyles());
    Check(hit.Start >= 0 && hit.Start <= len, "search hit");
    const int32_t n = CountBoxChars(part1, 1, len + 1);
    Check(n >= 0 && n <= len, "box characters");

    // A box buffer made from the bytes: codes, marks and styles.
    RtfBuf buffer;
    for (qsizetype i = 0; i < part1.size() && i < 512; ++i) {
        const char16_t c = part1[i].unicode();
        buffer.Text += part1[i];
        buffer.CodeStr += QChar(c % 7 == 0 ? 255 : c % 11 == 0 ? c % 5 : 0);
        buffer.MarkStr += QChar(c % 3 == 0 ? u'B' : c % 3 == 1 ? u'E' : u' ');
        buffer.StyleStr += QChar(1 + c % 3);
        buffer.CharsetStr += QChar(0);
    }
    const auto bl = int32_t(buffer.Text.size());
    SegRange(ProgramStyles(), buffer, s, e, 1 + pick % 4);
    CheckRange(s, e, bl, "segment range");
    LineSegRange(ProgramStyles(), buffer, s, e, 1 + pick % 4);
    CheckRange(s, e, bl, "line segment range");
    GapRange(ProgramStyles(), buffer, s, e, pick % 5, flags & 1 ? -1 : 0, 1 + pick % 3);
    CheckRange(s, e, bl, "gap caret range");
    const int32_t m = MapRtlPos(ProgramStyles(), buffer, pick % (bl + 1));
    Check(m >= 0 && m <= bl, "mirrored position");
    SegmentAt(buffer, view, pick);
    return 0;
}
