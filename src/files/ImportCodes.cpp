#include "files/ImportCodes.h"

#include "core/text/MarkupUtils.h"
#include "platform/fonts/TypedCodes.h"

namespace {

bool AllAscii(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

}  // namespace

QString MarkupTextToCodes(const QString& markup, const FontSpec& font, QString& refused) {
    if (AllAscii(markup)) return markup;  // ASCII is the same code in every font
    QString out;
    out.reserve(markup.size());
    qsizetype pos = 0;
    // Inside a part whose text is not the side's: the tag that ends it.
    QString skipUntil;
    while (pos < markup.size()) {
        const qsizetype lt = markup.indexOf(QLatin1Char('<'), pos);
        const qsizetype end = lt < 0 ? markup.size() : lt;
        const QStringView text = QStringView(markup).mid(pos, end - pos);
        if (!skipUntil.isEmpty() || AllAscii(text)) {
            out += text;
        } else {
            const UnicodeCodes u = CodesForText(font, text.toString(), CodeOrder::Reading);
            // A code that is "<" or ">" (a point or an accent of a glyph font) is
            // escaped as the file's own were, so it never reads as a tag.
            QString codes = u.codes;
            EscapeTags(codes);
            out += codes;
            refused += u.unencodable;
        }
        if (lt < 0) break;
        const qsizetype gt = markup.indexOf(QLatin1Char('>'), lt);
        const qsizetype tagEnd = gt < 0 ? markup.size() : gt + 1;
        const QStringView tag = QStringView(markup).mid(lt, tagEnd - lt);
        out += tag;
        if (skipUntil.isEmpty()) {
            if (tag == u"<sep>") skipUntil = QStringLiteral("</sep>");
            else if (tag == u"<med>") skipUntil = QStringLiteral("</med>");
        } else if (tag == skipUntil) {
            skipUntil.clear();
        }
        pos = tagEnd;
    }
    return out;
}
