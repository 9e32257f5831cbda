#include "training/evaluate/EvalRowText.h"

#include "vocdb/EntryParser.h"

namespace {
constexpr int kSlot = 0;
}  // namespace

EntryLine EvalEntryShownText(const StyleTable& styles, const QString& field) {
    const qsizetype at = field.indexOf(QLatin1String("\r\n<ent>"));
    if (at < 0) return {};
    const QString markup = field.mid(at + 2);
    ParsedEntry parsed;
    ParseVocText(parsed, kSlot, markup, false, QString());
    const ParsedSlot& p = parsed[size_t(kSlot)];
    for (int32_t i = 1; i <= p.WordLineCount && size_t(i) < p.Lines.size(); ++i) {
        if (p.Lines[size_t(i)].Kind != 0) continue;
        EntryLine line = MakeEntryLine(styles, RemoveAddTags(RemoveMedTags(p.Lines[size_t(i)].Text)));
        if (!line.codes.trimmed().isEmpty()) return line;
    }
    return {};
}

double EvalTextWidth(const EntryLine& text, qsizetype count, double size) {
    return EntryLineWidth(text, ReadingStart(text, int(count)), size);
}

double DrawEvalText(QPainter& painter, const EntryLine& text, qsizetype count, double size, QPointF topLeft) {
    return DrawEntryLine(painter, text, ReadingStart(text, int(count)), size, topLeft);
}
