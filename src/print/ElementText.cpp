#include "print/ElementText.h"

#include "core/text/MarkupUtils.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/db/DbRecordset.h"
#include "print/VocSource.h"
#include "render/EntryWork.h"
#include "render/layout/LayoutModel.h"
#include "vocdb/EntryParser.h"
#include "vocdb/FieldNames.h"
#include "vocdb/SortEngine.h"
#include "vocdb/VocSchema.h"

#include <QLocale>

namespace {

double Number(const DbValue& v) { return v.isNumber() ? v.asDouble() : LeadingNumber(NullToStr(v)); }

// The value of a field of the current entry as the list prints it.
// Where the work on an element's text stands, for an error report.
void Mark(int32_t* step, int32_t value) {
    if (step) *step = value;
}

QString FieldText(DbRecordset& rs, int index, int16_t kind, int32_t* step) {
    Mark(step, 22);
    const DbValue v = rs.Value(index);
    if (v.isNull()) return {};
    switch (kind) {
        case kKindKey:
        case kKindFilter:
        case kKindSort:
        case kKindLink:
        case kKindNumber: Mark(step, 23); return DblToText(Number(v));
        case kKindEdited: Mark(step, 24); return QLocale().toString(DayNumberToDate(Number(v)), QLocale::ShortFormat);
        case kKindRange:
        case kKindKeyword: Mark(step, 25); return NullToStr(v);
        default: Mark(step, 26); return {};
    }
}

QString ReferenceText(const QString& name, int32_t startNum, int32_t pos, VocSource* voc, int32_t* step) {
    if (name == QStringLiteral("Num") || name == QStringLiteral("Nummer")) {
        Mark(step, 20);
        return QString::number(int64_t(startNum) + pos - 1);
    }
    Mark(step, 21);
    if (!voc) return {};
    DbRecordset& rs = voc->Rs();
    const QString link = GetLinkFieldName(name);
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const QString field = rs.Field(i).name;
        if (field == name) return FieldText(rs, i, GetFieldType(voc->Db(), field), step);
        if (field == link) {
            Mark(step, 27);
            const DbValue v = rs.Value(i);
            if (v.isNull() || GetFieldType(voc->Db(), field) != kKindLink) return {};
            return GetLinkedText(voc->Db(), name, int32_t(v.asDouble()), name);
        }
    }
    return {};
}

}  // namespace

QString ExpandElementRefs(const QString& cont, int32_t startNum, int32_t pos, VocSource* voc, int32_t* step) {
    QString out;
    int i = 0;
    while (i < cont.size()) {
        const int open = cont.indexOf('[', i);
        if (open < 0) {
            out += cont.mid(i);
            break;
        }
        out += cont.mid(i, open - i);
        const int close = cont.indexOf(']', open + 1);
        if (close < 0) {
            out += cont.mid(open);
            break;
        }
        Mark(step, 19);
        out += ReferenceText(cont.mid(open + 1, close - open - 1), startNum, pos, voc, step);
        i = close + 1;
    }
    return out;
}

const PrintItemRec& ElementFormat(const ListPrintSettings& s, int32_t k) {
    const RowElement& e = s.Row[size_t(k)];
    const bool language = e.Cont == QStringLiteral("[1]") || e.Cont == QStringLiteral("[2]");
    return language ? e.OutSimple : s.Row[0].OutSimple;
}

int16_t BuildElementText(EntryWork& work, const ListPrintSettings& s, int32_t k, int32_t startNum, int32_t pos,
                         VocSource& voc, int32_t* step) {
    Mark(step, 17);
    ParsedEntry& parsed = work.Parsed;
    work.AnswerLineMode = false;
    const RowElement& e = s.Row[size_t(k)];
    parsed.GapCounter = 0;
    if (e.Cont == QStringLiteral("[1]") || e.Cont == QStringLiteral("[2]")) {
        Mark(step, 18);
        const int16_t slot = e.Cont == QStringLiteral("[1]") ? 1 : 2;
        ParseVocText(parsed, slot, voc.Side(slot), false, QStringLiteral("0"));
        return slot;
    }
    QString text;
    if (e.Cont == QStringLiteral("[Unterstrich]")) {
        text = QStringLiteral("_");
        work.AnswerLineMode = true;
    } else {
        text = ExpandElementRefs(e.Cont, startNum, pos, &voc, step);
    }
    EscapeTags(text);
    const QString markup =
        QStringLiteral("\n<ent>\n <wrd>\n  <lin>") + text + QStringLiteral("</lin>\n </wrd>\n</ent>");
    ParseVocText(parsed, 1, markup, false, QStringLiteral("0"));
    return 1;
}
