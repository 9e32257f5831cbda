#include "lesson/UnitContentScan.h"

#include "core/text/ValueHelpers.h"
#include "lesson/UnitList.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbRowView.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

#include <string_view>

namespace {

// The flags of one text, for a text as UTF-16 (QStringView) or as its stored UTF-8
// bytes (std::string_view): the tags are ASCII, so they stand in the same order in
// both and the bytes need no conversion.
template <class View>
void ScanText(ContentFlags& k, View text) {
    auto find = [&](std::string_view tag, qsizetype from) -> qsizetype {
        if constexpr (std::is_same_v<View, QStringView>) {
            return text.indexOf(QLatin1String(tag.data(), qsizetype(tag.size())), from);
        } else {
            const size_t p = text.find(tag, size_t(from));
            return p == View::npos ? -1 : qsizetype(p);
        }
    };
    const auto size = qsizetype(text.size());
    // True when the tag occurs at a position in [from, to).
    auto tagIn = [&](std::string_view tag, qsizetype from, qsizetype to) {
        const qsizetype p = find(tag, from);
        return p >= 0 && p < to;
    };
    qsizetype e = find("<ent>", 0);
    if (e < 0) e = size;
    qsizetype h = find("<phr>", e);
    if (h < 0) h = size;
    const qsizetype end = size + 1;
    if (!k.HasVocLines) k.HasVocLines = tagIn("<lin>", e, h);
    if (!k.HasVocForms) k.HasVocForms = tagIn("<lin.f>", e, h);
    if (!k.HasVocGaps) k.HasVocGaps = tagIn("<gap>", e, h);
    if (!k.HasSentLines) k.HasSentLines = tagIn("<lin>", h, end);
    if (!k.HasSentForms) k.HasSentForms = tagIn("<lin.f>", h, end);
    if (!k.HasSentGaps) k.HasSentGaps = tagIn("<gap>", h, end);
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
