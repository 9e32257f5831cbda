#include "render/draw/EntryLine.h"

#include "core/text/MarkupUtils.h"
#include "platform/fonts/TextDraw.h"
#include "platform/fonts/UnicodeCodes.h"
#include "render/PlainText.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryMarkup.h"

#include <QPainter>

#include <algorithm>

namespace {

bool IsStyle(const StyleTable& styles, int32_t style) { return style >= 1 && size_t(style) < styles.Styles.size(); }

FontSpec StyleFont(const StyleTable& styles, int32_t style, int32_t fallbackStyle, int charset) {
    if (!IsStyle(styles, style)) style = fallbackStyle;
    FontSpec f;
    if (IsStyle(styles, style)) {
        const StyleRec& s = styles.Styles[size_t(style)];
        f.Name = s.FontName;
        f.Bold = s.Bold;
        f.Italic = s.Italic;
        f.Backwards = s.Backwards;
    }
    if (f.Name.isEmpty()) f.Name = QStringLiteral("Arial");
    f.Charset = charset;
    f.Size = 0;
    return f;
}

// Calls f(font at size, codes) for each run piece of a stretch.
template <typename F>
void ForEachPiece(const EntryLine& line, LineStretch stretch, double size, F f) {
    const int end = stretch.first + stretch.second;
    for (const EntryLine::Run& r : line.runs) {
        const int a = std::max(stretch.first, r.start), b = std::min(end, r.start + r.length);
        if (a >= b) continue;
        FontSpec font = r.font;
        font.Size = size;
        f(font, line.codes.mid(a, b - a));
    }
}

// The line of codes in drawn order with a style and a character-set number per
// code; fontOf gives the font of a pair.
template <typename FontOf>
EntryLine BuildLine(const QString& codes, const QString& styles, const QString& charsets, FontOf fontOf) {
    EntryLine line;
    line.codes = codes;
    int32_t lastStyle = -1, lastSet = -1;
    for (qsizetype i = 0; i < line.codes.size(); ++i) {
        if (line.codes.at(i) == QLatin1Char('\r') || line.codes.at(i) == QLatin1Char('\n'))
            line.codes[i] = QLatin1Char(' ');
        const int32_t st = i < styles.size() ? styles.at(i).unicode() : 0;
        const int32_t cs = i < charsets.size() ? charsets.at(i).unicode() : 0;
        if (line.runs.empty() || st != lastStyle || cs != lastSet) {
            line.runs.push_back({int(i), 0, fontOf(st, cs)});
            lastStyle = st;
            lastSet = cs;
        }
        ++line.runs.back().length;
    }
    line.backwards = !line.runs.empty() && std::all_of(line.runs.begin(), line.runs.end(),
                                                       [](const EntryLine::Run& r) { return r.font.Backwards; });
    return line;
}

}  // namespace

EntryLine MakeEntryLine(const StyleTable& styles, const QString& markup, int32_t fallbackStyle) {
    const StyledPlainText plain = MakeStyledPlainText(styles, markup);
    return BuildLine(plain.text, plain.styles, plain.charsets,
                     [&](int32_t st, int32_t cs) { return StyleFont(styles, st, fallbackStyle, cs); });
}

EntryLine FieldEntryLine(const StyleTable& styles, const QString& field, int32_t fallbackStyle) {
    const qsizetype ent = MarkupFind(field, MarkupTag::Ent);
    if (ent < 0) return {};
    qsizetype end = MarkupFind(field, MarkupTag::EntEnd, ent);
    if (end < 0) end = field.size();
    QString markup;
    qsizetype pos = ent + MarkupTag::Ent.size();
    for (;;) {
        const qsizetype lin = MarkupFind(field, MarkupTag::LinStart, pos);
        if (lin < 0 || lin >= end) break;
        const qsizetype gt = field.indexOf(QLatin1Char('>'), lin);
        if (gt < 0) break;
        qsizetype close = MarkupFind(field, MarkupTag::LinEnd, gt);
        if (close < 0 || close > end) close = end;
        QString text = field.mid(gt + 1, close - gt - 1);
        // A paragraph break ends what the list shows once some text was taken.
        const qsizetype par = MarkupFind(text, MarkupTag::Par);
        const bool last = par >= 0 && !StripTags(markup + text.left(par)).trimmed().isEmpty();
        if (par >= 0) text = last ? text.left(par) : text.mid(par + MarkupTag::Par.size());
        text = RemoveMedParts(RemovePartsFromStart(text, MarkupTag::Add, MarkupTag::AddEnd));
        if (!StripTags(text).trimmed().isEmpty()) {
            // A line's own lead separator ("<sep>, </sep>") stands between it and the
            // line before, as in the key text; a line without one is set off by a blank.
            if (!markup.isEmpty() && !text.startsWith(MarkupTag::Sep)) markup += QLatin1Char(' ');
            if (!text.trimmed().startsWith(MarkupTag::StyOpen)) markup += MarkupTag::StyBase;
            markup += text;
        }
        if (last) break;
        pos = close + MarkupTag::LinEnd.size();
    }
    return MakeEntryLine(styles, markup, fallbackStyle);
}

EntryLine MakeEntryLine(const StyleTable& table, const QString& codes, const QString& styles, const QString& charsets,
                        const FontSpec& fallback) {
    return BuildLine(codes, styles, charsets, [&](int32_t st, int32_t cs) {
        if (IsStyle(table, st)) return StyleFont(table, st, 0, cs);
        FontSpec f = fallback;
        f.Size = 0;
        return f;
    });
}

LineStretch ReadingStart(const EntryLine& line, int count) {
    const int n = int(line.codes.size());
    count = std::clamp(count, 0, n);
    return line.backwards ? LineStretch{n - count, count} : LineStretch{0, count};
}

std::vector<LineStretch> EntryLineWords(const EntryLine& line) {
    std::vector<LineStretch> words;
    const int n = int(line.codes.size());
    int i = 0;
    while (i < n) {
        while (i < n && line.codes.at(i).isSpace()) ++i;
        const int s = i;
        while (i < n && !line.codes.at(i).isSpace()) ++i;
        if (i > s) words.push_back({s, i - s});
    }
    if (line.backwards) std::reverse(words.begin(), words.end());
    return words;
}

QString EntryLineUnicode(const EntryLine& line) {
    // Neighbouring right-to-left runs stand in drawn order, the one read first on
    // the right: each such group is read from its last run back.
    QString text;
    size_t i = 0;
    while (i < line.runs.size()) {
        size_t end = i + 1;
        if (line.runs[i].font.Backwards)
            while (end < line.runs.size() && line.runs[end].font.Backwards) ++end;
        for (size_t k = end; k-- > i;) {
            const EntryLine::Run& r = line.runs[k];
            text += UnicodeForCodes(r.font, line.codes.mid(r.start, r.length), CodeOrder::Drawn);
        }
        i = end;
    }
    return text;
}

double EntryLineWidth(const EntryLine& line, LineStretch stretch, double size, const TextDevice& device) {
    double w = 0;
    ForEachPiece(line, stretch, size, [&](const FontSpec& font, const QString& codes) {
        w += TextWidth(font, codes, device, CodeOrder::Drawn);
    });
    return w;
}

double EntryLineHeight(const EntryLine& line, LineStretch stretch, double size, const TextDevice& device) {
    double h = 0;
    ForEachPiece(line, stretch, size,
                 [&](const FontSpec& font, const QString& codes) { h = std::max(h, TextHeight(font, device, codes)); });
    return h;
}

double DrawEntryLine(QPainter& painter, const EntryLine& line, LineStretch stretch, double size, QPointF topLeft) {
    double x = topLeft.x();
    ForEachPiece(line, stretch, size, [&](const FontSpec& font, const QString& codes) {
        x += DrawText(painter, font, codes, QPointF(x, topLeft.y()), {}, CodeOrder::Drawn);
    });
    return x - topLeft.x();
}
