#include "lesson/UnitContentScan.h"

#include "core/text/ValueHelpers.h"
#include "lesson/ScannedLines.h"
#include "lesson/UnitList.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbRowView.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

#include <string_view>

namespace {

// The lines and flags of a column of the row: from its stored bytes when it is a
// text, else from its value as text.
void ReadColumn(const DbRowView& row, int col, TextLines& lines, ContentFlags& flags) {
    QByteArrayView bytes;
    if (row.TextUtf8View(col, bytes)) ReadTextLines(std::string_view(bytes.data(), size_t(bytes.size())), lines, flags);
    else ReadTextLines(QStringView(NullToStr(row.Value(col))), lines, flags);
}

}  // namespace

void ScanEntryContent(ContentFlags& flags, const QString& lang1Text, const QString& lang2Text) {
    TextLines lines;
    ReadTextLines(QStringView(lang1Text), lines, flags);
    ReadTextLines(QStringView(lang2Text), lines, flags);
}

ContentFlags ScanSelectedContent(OpenVocFile& file, ScannedLines* keep) {
    ContentFlags flags;
    try {
        LoadMaxVocNr(file);
        const std::vector<int32_t> selected = SelectedVocNumbers(file);
        if (keep) keep->Begin(file, selected, EntryTextsQuery(file));
        TextLines lang1, lang2;
        int64_t last = 0;
        bool stopped = false;
        // The selected entries in key order; the scan ends soon after all six flags are found.
        ScanSelectedEntries(file, selected, [&](const DbRowView& row) {
            ReadColumn(row, 1, lang1, flags);
            ReadColumn(row, 2, lang2, flags);
            last = row.Value(0).asInteger();
            if (keep) keep->Add(int32_t(last), lang1, lang2);
            stopped = flags.All();
            return !stopped;
        });
        if (keep) keep->Finish(stopped || selected.empty() ? last : selected.back());
    } catch (const RunTimeError&) {
        // The flags found so far stand; the lines kept are not finished, so no start uses them.
    }
    return flags;
}
