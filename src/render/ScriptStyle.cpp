#include "render/ScriptStyle.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "platform/fonts/ScriptRuns.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryMarkup.h"

#include <algorithm>

StyleOfScript StyleShowingLetter(QChar c, const StyleTable& styles, const OptTable& fileOpts) {
    const auto shows = [c, &styles](int32_t style, int16_t charset) {
        if (style < 1 || style >= int32_t(styles.Styles.size()) || style > styles.Count) return false;
        return FontShowsChar(FontOfScriptStyle({style, charset}, styles), c);
    };
    // The languages' own styles first: a letter of a language's script is written
    // as that language's text is.
    for (int32_t k = 1; k <= 2; ++k) {
        const int32_t style = fileOpts.Int(Opt_MainSty0 + k);
        const auto charset = int16_t(fileOpts.Int(Opt_CharSet0 + k));
        if (shows(style, charset)) return {style, charset};
    }
    const int32_t users = std::min<int32_t>(styles.Add1 - 1, styles.Count);
    for (int32_t style = 1; style <= users; ++style)
        if (shows(style, 0)) return {style, 0};
    return {};
}

FontSpec FontOfScriptStyle(const StyleOfScript& s, const StyleTable& styles) {
    FontSpec font;
    font.Charset = s.charset;
    if (s.style < 1 || s.style >= int32_t(styles.Styles.size())) return font;
    font.Name = styles.Styles[size_t(s.style)].FontName;
    font.Backwards = styles.Styles[size_t(s.style)].Backwards;
    return font;
}

QString ScriptStyleTag(const StyleOfScript& s, const StyleTable& styles) {
    if (s.style < 1 || s.style >= int32_t(styles.Styles.size())) return {};
    QString tag = MarkupTag::StyOpen + styles.Styles[size_t(s.style)].Shortcut;
    if (s.charset != 0) tag += QLatin1Char('-') + QString::number(s.charset);
    return tag + QLatin1Char('>');
}
