#include "training/evaluate/EvalRowText.h"

#include "platform/fonts/TextDraw.h"
#include "render/PlainText.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryParser.h"

#include <functional>

namespace {
constexpr int kSlot = 0;

// Calls f for each stretch of one style and character set among the first count codes.
void ForEachRun(const EvalShownText& t, qsizetype count, double size,
                const std::function<void(const FontSpec&, const QString&)>& f) {
    count = std::min(count, t.Codes.size());
    for (qsizetype from = 0; from < count;) {
        const QChar style = from < t.Styles.size() ? t.Styles[from] : QChar(0);
        const QChar set = from < t.Charsets.size() ? t.Charsets[from] : QChar(0);
        qsizetype to = from + 1;
        while (to < count && (to < t.Styles.size() ? t.Styles[to] : QChar(0)) == style &&
               (to < t.Charsets.size() ? t.Charsets[to] : QChar(0)) == set)
            ++to;
        f(EvalRunFont(style.unicode(), set.unicode(), size), t.Codes.mid(from, to - from));
        from = to;
    }
}
}  // namespace

EvalShownText EvalEntryShownText(const QString& field) {
    EvalShownText shown;
    const qsizetype at = field.indexOf(QLatin1String("\r\n<ent>"));
    if (at < 0) return shown;
    const QString markup = field.mid(at + 2);
    ParseVocText(kSlot, markup, false, QString());
    const ParsedSlot& p = gParsed[size_t(kSlot)];
    for (int32_t i = 1; i <= p.WordLineCount && size_t(i) < p.Lines.size(); ++i) {
        if (p.Lines[size_t(i)].Kind != 0) continue;
        const QString plain = MakePlainText(RemoveAddTags(RemoveMedTags(p.Lines[size_t(i)].Text)), true);
        if (plain.trimmed().isEmpty()) continue;
        shown.Codes = plain;
        shown.Styles = gPlainStyles;
        shown.Charsets = gPlainCharsets;
        break;
    }
    return shown;
}

FontSpec EvalRunFont(int styleNr, int charset, double size) {
    FontSpec f;
    f.Name = QStringLiteral("Arial");
    if (styleNr >= 1 && styleNr <= gStyleCount && size_t(styleNr) < gStyles.size()) {
        const StyleRec& s = gStyles[size_t(styleNr)];
        if (!s.FontName.isEmpty()) f.Name = s.FontName;
        f.Backwards = s.Backwards;
    }
    f.Charset = charset;
    f.Size = size;
    return f;
}

double EvalTextWidth(const EvalShownText& text, qsizetype count, double size) {
    double w = 0;
    ForEachRun(text, count, size, [&](const FontSpec& font, const QString& codes) { w += TextWidth(font, codes); });
    return w;
}

double DrawEvalText(QPainter& painter, const EvalShownText& text, qsizetype count, double size, QPointF topLeft) {
    double x = topLeft.x();
    ForEachRun(text, count, size, [&](const FontSpec& font, const QString& codes) {
        x += DrawText(painter, font, codes, QPointF(x, topLeft.y()), {}, CodeOrder::Reading);
    });
    return x - topLeft.x();
}
