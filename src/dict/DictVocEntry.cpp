#include "dict/DictVocEntry.h"

#include "core/text/MarkupUtils.h"
#include "dict/DictSearch.h"
#include "platform/db/DbDatabase.h"
#include "platform/fonts/FontResolver.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RtfWriter.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryParser.h"
#include "vocdb/VocSchema.h"

#include <algorithm>

namespace {

// True when every stretch of the markup's text is in a right-to-left (Backwards)
// style of the table; text before the first style tag is in style 1.
bool WrittenRightToLeft(const QString& markup, StyleTable& styles) {
    const auto backwards = [&styles](int32_t style) {
        style = std::clamp<int32_t>(style, 1, std::max<int32_t>(1, styles.Count));
        return size_t(style) < styles.Styles.size() && styles.Styles[size_t(style)].Backwards;
    };
    bool rightToLeft = backwards(1), any = false;
    for (qsizetype at = 0; at < markup.size();) {
        const qsizetype tag = markup.indexOf(QLatin1Char('<'), at);
        const qsizetype textEnd = tag < 0 ? markup.size() : tag;
        if (textEnd > at) {
            if (!rightToLeft) return false;
            any = true;
        }
        if (tag < 0) break;
        const qsizetype close = markup.indexOf(QLatin1Char('>'), tag);
        if (close < 0) break;
        const QString name = markup.mid(tag, close + 1 - tag);
        if (name.startsWith(QLatin1String("<sty ")) && name.size() > 6)
            rightToLeft = backwards(FindStyleByShortcut(styles, name.mid(5, name.size() - 6)));
        at = close + 1;
    }
    return any;
}

// One line (item 0, or -1 for the first line) or one extra-information item (from
// 1); closeItems turns false when an item opens a paragraph of its own.
VocEntryChunk ComposeLine(QString text, int16_t steps, int box, int item, bool& closeItems, StyleTable& styles) {
    VocEntryChunk chunk;
    QString sep;
    if (text.startsWith(QLatin1String("<sep>")) && text.indexOf(QLatin1String("</sep>")) > 0) {
        const qsizetype end = text.indexOf(QLatin1String("</sep>"));
        sep = text.mid(5, end - 5);
        text = text.mid(end + 6);
    }
    if (item > 0) {
        // Extra information: " (" before the first item, "; " before the others; an
        // item that opens a paragraph of its own is not closed with ")".
        if (sep.isEmpty()) sep = item == 1 ? QStringLiteral(" (") : QStringLiteral("; ");
        if (sep.contains(QLatin1String("<par>"))) closeItems = false;
    } else if (sep.isEmpty() && item == 0) {
        sep = QStringLiteral("\r\n");  // a line after the first starts a line of its own
    }
    sep.replace(QLatin1String("<par>"), QStringLiteral("\r\n\n"));
    sep.replace(QLatin1String("<tab>"), QStringLiteral(" - "));
    chunk.Sep = sep;
    chunk.Markup = text;
    QString shownSep;
    chunk.Rtf = MarkupToRtf(RemoveMedParts(text), 0, steps, true, box, true, shownSep, styles);
    chunk.RightToLeft = WrittenRightToLeft(RemoveMedParts(text), styles);
    return chunk;
}

}  // namespace

bool ReadVocHalves(DbDatabase& db, const DictResultRec& r, QString halves[2]) {
    const QStringList cols = db.FieldNames(kVocTable);
    bool found = false;
    db.ReadRows("SELECT * FROM " + QString(kVocTable) + " WHERE Nr = ?", {DbValue(int64_t(r.EntryNr))},
                [&](const std::vector<DbValue>& row) {
                    found = true;
                    for (int p = 0; p < 2; ++p) {
                        const QString name = p == 0 ? r.Part == 1 ? r.Lang1 : r.Lang2 : r.Part == 1 ? r.Lang2 : r.Lang1;
                        const qsizetype c = cols.indexOf(name);
                        if (c >= 0 && size_t(c) < row.size() && row[size_t(c)].isText())
                            halves[p] = row[size_t(c)].asText();
                    }
                });
    return found;
}

QStringList EntryLines(const QString& half) {
    QStringList lines;
    const qsizetype ent = half.indexOf("<ent>");
    const qsizetype end = half.indexOf("</ent>", ent);
    if (ent < 0 || end < 0) return lines;
    for (qsizetype from = ent;;) {
        const qsizetype a = half.indexOf("<lin", from);
        if (a < 0 || a > end) break;
        const qsizetype b = half.indexOf("</lin>", a);
        if (b < 0 || b > end) break;
        lines << half.mid(a, b + 6 - a);
        from = b + 6;
    }
    return lines;
}

std::vector<VocEntryChunk> ComposeVocHalf(const QString& half, int16_t steps, int box, StyleTable& styles) {
    std::vector<VocEntryChunk> chunks;
    bool first = true;
    for (QString line : EntryLines(half)) {
        // The line's own content: behind its opening tag; an extra part standing
        // at its very end is shown behind it, item by item.
        line = line.mid(line.indexOf('>') + 1);
        line.chop(6);  // "</lin>"
        QString extra;
        if (line.endsWith(QLatin1String("</add>"))) extra = line.mid(line.lastIndexOf(QLatin1String("<add>")));
        bool closeItems = true;
        chunks.push_back(ComposeLine(RemoveAddTags(line), steps, box, first ? -1 : 0, closeItems, styles));
        int item = 0;
        for (qsizetype at = extra.indexOf(QLatin1String("<inf>")); at >= 0;
             at = extra.indexOf(QLatin1String("<inf>"), at + 5)) {
            const qsizetype end = extra.indexOf(QLatin1String("</inf>"), at);
            if (end < 0) break;
            const QString info = extra.mid(at + 5, end - at - 5);
            if (info.isEmpty()) continue;
            chunks.push_back(ComposeLine(info, steps, box, ++item, closeItems, styles));
        }
        if (closeItems && item > 0) {
            VocEntryChunk close;
            close.Sep = QStringLiteral(")");
            close.Closing = true;
            chunks.push_back(close);
        }
        first = false;
    }
    return chunks;
}

namespace {

// Inserts plain text at the caret; in a glyph font's format it takes the Latin font.
void InsertSeparator(RichTextBox& box, const QString& sep) {
    if (sep.isEmpty()) return;
    if (IsLegacyGlyphFont(box.SelFontName().value_or(QString()))) {
        box.setSelFontName(QStringLiteral("Arial"));
        box.setSelCharset(0);
    }
    box.setSelText(sep);
}

}  // namespace

void PutVocChunk(RichTextBox& box, const VocEntryChunk& chunk, bool& rightToLeftLine, bool front,
                 const std::function<void()>& atText) {
    const bool newLine =
        chunk.Sep.isEmpty() || chunk.Sep.contains(QLatin1Char('\r')) || chunk.Sep.contains(QLatin1Char('\n'));
    const QString codes = box.Text();
    if (!chunk.Closing && chunk.RightToLeft && rightToLeftLine && !newLine && front) {
        // Drawn left to right: this chunk, the separator turned round, the line so far.
        const qsizetype lineBreak = codes.lastIndexOf(QLatin1String("\r\n"));
        box.setSelStart(lineBreak < 0 ? 0 : int32_t(lineBreak) + 2);
        box.setSelRTF(chunk.Rtf);
        QString turned = chunk.Sep;
        std::reverse(turned.begin(), turned.end());
        InsertSeparator(box, turned);
        return;
    }
    box.setSelStart(int32_t(codes.size()));
    InsertSeparator(box, chunk.Sep);
    rightToLeftLine = !chunk.Closing && chunk.RightToLeft && (newLine || rightToLeftLine);
    if (chunk.Closing) return;
    box.setSelStart(int32_t(box.Text().size()));
    if (atText) atText();
    box.setSelStart(int32_t(box.Text().size()));
    box.setSelRTF(chunk.Rtf);
}
