#include "render/AnswerCanon.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/ShownKeys.h"
#include "platform/fonts/UnicodeCodes.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"

#include <algorithm>

namespace {

FontSpec StyleSpec(const StyleTable& styles, int32_t style, int charset) {
    FontSpec font;
    font.Name = QStringLiteral("Arial");
    if (style >= 1 && style <= styles.Count && size_t(style) < styles.Styles.size()) {
        font.Name = styles.Styles[size_t(style)].FontName;
        font.Backwards = styles.Styles[size_t(style)].Backwards;
    }
    font.Charset = charset;
    return font;
}

}  // namespace

FontSpec StyleAnswerFont(const StyleTable& styles, int32_t style, int charset) {
    return StyleSpec(styles, style, charset);
}

FontSpec SideAnswerFont(const StyleTable& styles, const OptTable& fileOpts, int16_t side) {
    return StyleSpec(styles, fileOpts.Int(Opt_MainSty0 + side), fileOpts.Int(Opt_CharSet0 + side));
}

namespace {

// Markup with each stretch between its tags replaced by what convert makes of
// it in the font of the style in force there; tags stay as they are.
template <typename Convert>
QString ConvertMarkupText(const StyleTable& styles, const QString& markup, Convert convert) {
    QString out;
    out.reserve(markup.size());
    FontSpec font = StyleSpec(styles, 1, 0);
    qsizetype i = 0;
    while (i < markup.size()) {
        const qsizetype tag = markup.indexOf(QLatin1Char('<'), i);
        const qsizetype textEnd = tag < 0 ? markup.size() : tag;
        out += convert(font, markup.mid(i, textEnd - i));
        if (tag < 0) break;
        const qsizetype close = markup.indexOf(QLatin1Char('>'), tag);
        if (close < 0) {  // an unclosed tag stays as it is
            out += markup.mid(tag);
            break;
        }
        const QString tagText = markup.mid(tag, close - tag + 1);
        if (tagText.startsWith(QLatin1String("<sty "))) {
            const StyleTagRef ref = ReadStyleTag(styles, tagText.mid(5, tagText.size() - 6));
            font = StyleSpec(styles, ref.style, ref.charset);
        }
        out += tagText;
        i = close + 1;
    }
    return out;
}

}  // namespace

QString CanonicalMarkup(const StyleTable& styles, const QString& markup) {
    return ConvertMarkupText(styles, markup, [](const FontSpec& font, const QString& text) {
        return CanonicalCodes(font, text, CodeOrder::Reading).codes;
    });
}

QString CaseFoldedMarkup(const StyleTable& styles, const QString& markup) {
    return ConvertMarkupText(styles, markup, [](const FontSpec& font, const QString& text) {
        if (HasShownKeys(font.Name)) return ShownKeys(font.Name, text, true);
        // Code-page text by the letters of its own code page, not as Western text.
        const int page = CodePageOfCharset(font.Charset);
        return page == 0 || page == 1252 ? text.toLower() : CodePageTextToLower(text, page);
    });
}

namespace {

// Whether the codes of a font show something else than their Windows-1252
// characters: a legacy glyph font, or a run in another code page.
bool ShowsOtherThan1252(const FontSpec& font) {
    if (HasShownKeys(font.Name)) return true;
    const int page = CodePageOfCharset(font.Charset);
    return page != 0 && page != 1252;
}

// The Unicode that codes show in a font, line breaks and other control codes kept
// where they stand (they show nothing in a glyph font).
QString ShownRun(const FontSpec& font, const QString& codes) {
    QString out;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= codes.size(); ++i) {
        if (i < codes.size() && codes[i].unicode() >= 32) continue;
        out += UnicodeForCodes(font, codes.mid(from, i - from), CodeOrder::Reading);
        if (i < codes.size()) out += codes[i];
        from = i + 1;
    }
    return out;
}

}  // namespace

QString ShownHalfText(const StyleTable& styles, const QString& stored, bool keepTags, const FontSpec& keyFont) {
    QString out;
    out.reserve(stored.size());
    // The key text before the markup holds codes, no tags.
    const qsizetype ent = stored.indexOf(QLatin1String("<ent>"));
    if (ent > 0) out += ShowsOtherThan1252(keyFont) ? ShownRun(keyFont, stored.left(ent)) : stored.left(ent);
    FontSpec font = StyleSpec(styles, 1, 0);
    bool other = ShowsOtherThan1252(font);
    // The codes of the style in force, turned into what they show together, so that
    // a point stays with its letter across "<lt>" and "<gt>".
    QString codes;
    auto flush = [&] {
        if (codes.isEmpty()) return;
        out += ShownRun(font, codes);
        codes.clear();
    };
    const qsizetype n = stored.size();
    qsizetype i = std::max<qsizetype>(ent, 0);
    while (i < n) {
        const QChar c = stored[i];
        const qsizetype close = c == QLatin1Char('<') ? stored.indexOf(QLatin1Char('>'), i + 1) : -1;
        if (close < 0) {  // text, an unclosed "<" included
            if (other) codes += c;
            else out += c;
            ++i;
            continue;
        }
        const QStringView tag = QStringView(stored).mid(i, close - i + 1);
        i = close + 1;
        if (other && (tag == u"<lt>" || tag == u"<gt>")) {
            codes += tag[1] == QLatin1Char('l') ? QLatin1Char('<') : QLatin1Char('>');
            continue;
        }
        flush();
        if (tag.startsWith(u"<sty ")) {
            const StyleTagRef ref = ReadStyleTag(styles, tag.mid(5, tag.size() - 6).toString());
            font = StyleSpec(styles, ref.style, ref.charset);
            other = ShowsOtherThan1252(font);
        }
        if (keepTags) out += tag;
    }
    flush();
    return out;
}
