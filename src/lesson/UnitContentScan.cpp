#include "lesson/UnitContentScan.h"

#include "core/text/ValueHelpers.h"
#include "lesson/UnitList.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbRowView.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// The flags of one text, for a text as UTF-16 (QStringView) or as its stored UTF-8
// bytes (std::string_view): the tags are ASCII, so they stand in the same order in
// both and the bytes need no conversion. Each search stays inside its part (the
// words part from the first <ent> to the first <phr> after it, the sentence part
// from there to the end), so that a kind of tag the words lack does not send the
// search through the sentences as well.
template <class View>
void ScanText(ContentFlags& k, View text) {
    const auto size = qsizetype(text.size());
    // Where the tag first stands wholly inside [from, to), or -1.
    auto find = [&](std::string_view tag, qsizetype from, qsizetype to) -> qsizetype {
        if (to < from + qsizetype(tag.size())) return -1;
        if constexpr (std::is_same_v<View, QStringView>) {
            const qsizetype p = text.mid(from, to - from).indexOf(QLatin1String(tag.data(), qsizetype(tag.size())));
            return p < 0 ? -1 : from + p;
        } else {
            const void* hit = memmem(text.data() + from, size_t(to - from), tag.data(), tag.size());
            return hit ? qsizetype(static_cast<const char*>(hit) - text.data()) : -1;
        }
    };
    qsizetype e = find("<ent>", 0, size);
    if (e < 0) e = size;
    qsizetype h = find("<phr>", e, size);
    if (h < 0) h = size;
    // A tag that starts in a part may run on past its end, as the part's last tag.
    auto tagIn = [&](std::string_view tag, qsizetype from, qsizetype to) {
        return find(tag, from, std::min(size, to + qsizetype(tag.size()) - 1)) >= 0;
    };
    if (!k.HasVocLines) k.HasVocLines = tagIn("<lin>", e, h);
    if (!k.HasVocForms) k.HasVocForms = tagIn("<lin.f>", e, h);
    if (!k.HasVocGaps) k.HasVocGaps = tagIn("<gap>", e, h);
    if (!k.HasSentLines) k.HasSentLines = tagIn("<lin>", h, size);
    if (!k.HasSentForms) k.HasSentForms = tagIn("<lin.f>", h, size);
    if (!k.HasSentGaps) k.HasSentGaps = tagIn("<gap>", h, size);
}

// A column of the row: its stored bytes when it is a text, else its value as text.
void ScanColumn(ContentFlags& k, const DbRowView& row, int col) {
    QByteArrayView bytes;
    if (row.TextUtf8View(col, bytes)) ScanText(k, std::string_view(bytes.data(), size_t(bytes.size())));
    else ScanText(k, QStringView(NullToStr(row.Value(col))));
}

}  // namespace

void ScanEntryContent(ContentFlags& flags, const QString& lang1Text, const QString& lang2Text) {
    ScanText(flags, QStringView(lang1Text));
    ScanText(flags, QStringView(lang2Text));
}

ContentFlags ScanSelectedContent(OpenVocFile& file) {
    ContentFlags flags;
    try {
        LoadMaxVocNr(file);
        // The selected entries in key order; the scan ends soon after all six flags are found.
        ScanSelectedEntries(file, [&](const DbRowView& row) {
            ScanColumn(flags, row, 1);
            ScanColumn(flags, row, 2);
            return !flags.All();
        });
    } catch (const RunTimeError&) {
        // The flags found so far stand.
    }
    return flags;
}
