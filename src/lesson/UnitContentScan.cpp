#include "lesson/UnitContentScan.h"

#include "core/settings/OptStore.h"
#include "core/text/ValueHelpers.h"
#include "platform/RunTimeError.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

namespace {

// True when the tag occurs at a position in [from, to).
bool TagIn(const QString& text, QLatin1String tag, qsizetype from, qsizetype to) {
    const qsizetype p = text.indexOf(tag, from);
    return p >= 0 && p < to;
}

void ScanText(ContentFlags& k, const QString& text) {
    qsizetype e = text.indexOf(QLatin1String("<ent>"));
    if (e < 0) e = text.size();
    qsizetype h = text.indexOf(QLatin1String("<phr>"), e);
    if (h < 0) h = text.size();
    const qsizetype end = text.size() + 1;
    if (!k.HasVocLines) k.HasVocLines = TagIn(text, QLatin1String("<lin>"), e, h);
    if (!k.HasVocForms) k.HasVocForms = TagIn(text, QLatin1String("<lin.f>"), e, h);
    if (!k.HasVocGaps) k.HasVocGaps = TagIn(text, QLatin1String("<gap>"), e, h);
    if (!k.HasSentLines) k.HasSentLines = TagIn(text, QLatin1String("<lin>"), h, end);
    if (!k.HasSentForms) k.HasSentForms = TagIn(text, QLatin1String("<lin.f>"), h, end);
    if (!k.HasSentGaps) k.HasSentGaps = TagIn(text, QLatin1String("<gap>"), h, end);
}

}  // namespace

void ScanEntryContent(ContentFlags& flags, const QString& lang1Text, const QString& lang2Text) {
    ScanText(flags, lang1Text);
    ScanText(flags, lang2Text);
}

ContentFlags ScanSelectedContent() {
    ContentFlags flags;
    DbRecordset rs;
    try {
        rs = gVocDb.OpenTable(QStringLiteral("Voc"));
        rs.SetIndex(GetIdFieldName(QStringLiteral("Voc")));
        LoadMaxVocNr();
        // The field names come from the file: only names of the table's own fields
        // are read.
        const QString field1 = GetOptStr(Opt_LangName1), field2 = GetOptStr(Opt_LangName2);
        const int col1 = field1.isEmpty() ? -1 : rs.FieldIndex(field1);
        const int col2 = field2.isEmpty() ? -1 : rs.FieldIndex(field2);
        // One read lock over all seeks instead of one per statement.
        const DbReadScope readAll(gVocDb);
        for (int32_t n = 1; n <= gMaxVocNr && !flags.All(); ++n) {
            if (GetVocSel(n) == 0) continue;
            rs.Seek(QStringLiteral("="), DbValue(int64_t(n)));
            if (rs.NoMatch()) continue;
            ScanEntryContent(flags, col1 < 0 ? QString() : NullToStr(rs.Value(col1)),
                             col2 < 0 ? QString() : NullToStr(rs.Value(col2)));
        }
    } catch (const RunTimeError&) {
        // The flags found so far stand.
    }
    if (rs.IsOpen()) rs.Close();
    return flags;
}
