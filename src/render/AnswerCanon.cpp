#include "render/AnswerCanon.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "platform/fonts/ShownKeys.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"

namespace {

FontSpec StyleSpec(int32_t style, int charset) {
    FontSpec font;
    font.Name = QStringLiteral("Arial");
    if (style >= 1 && style <= gStyleCount && size_t(style) < gStyles.size()) {
        font.Name = gStyles[size_t(style)].FontName;
        font.Backwards = gStyles[size_t(style)].Backwards;
    }
    font.Charset = charset;
    return font;
}

}  // namespace

FontSpec SideAnswerFont(int16_t side) {
    return StyleSpec(GetOptInt(Opt_MainSty0 + side), GetOptInt(Opt_CharSet0 + side));
}

CanonicalText CanonicalPlain(const QString& plain, int16_t side) {
    return CanonicalCodes(SideAnswerFont(side), plain, CodeOrder::Drawn);
}

namespace {

// Markup with each stretch between its tags replaced by what convert makes of
// it in the font of the style in force there; tags stay as they are.
template <typename Convert>
QString ConvertMarkupText(const QString& markup, Convert convert) {
    QString out;
    out.reserve(markup.size());
    FontSpec font = StyleSpec(1, 0);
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
            const int32_t style = FindStyleByShortcut(ProgramStyles(), tagText.mid(5, tagText.size() - 6));
            font = StyleSpec(style, gLastCharset);
        }
        out += tagText;
        i = close + 1;
    }
    return out;
}

}  // namespace

QString CanonicalMarkup(const QString& markup) {
    return ConvertMarkupText(markup, [](const FontSpec& font, const QString& text) {
        return CanonicalCodes(font, text, CodeOrder::Reading).codes;
    });
}

QString CaseFoldedMarkup(const QString& markup) {
    return ConvertMarkupText(markup, [](const FontSpec& font, const QString& text) {
        return HasShownKeys(font.Name) ? ShownKeys(font.Name, text, true) : text.toLower();
    });
}
