// The height a line box needs for the fonts of the user styles.
#include "editor/LineBoxFont.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LineRoom.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/Styles.h"

#include <QFontMetricsF>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <set>

int32_t LineBoxFontPx(StyleTable& styles, const OptTable& fileOpts, float fontSizeFactor, const RichTextBox& box) {
    // The character sets of the two languages decide the faces of code-page fonts
    // (a Hebrew or Greek face), so each style is measured in each of them.
    std::set<int> charsets{0};
    for (int32_t k = 1; k <= 2; ++k) charsets.insert(std::clamp<int32_t>(fileOpts.Int(Opt_CharSet0 + k), 0, 255));
    const double factor = std::isfinite(fontSizeFactor) && fontSizeFactor > 0 ? fontSizeFactor : 1.0;
    // A line mixing styles is as high as the largest ascent over the largest descent.
    qreal ascent = 0, descent = 0, leading = 0;
    const int32_t count = std::min<int32_t>(styles.Count, int32_t(styles.Styles.size()) - 1);
    for (int32_t s = 1; s <= count; ++s) {
        const StyleRec& st = styles.Styles[size_t(s)];
        FontSpec font;
        font.Name = st.FontName;
        font.Size = double(GetStyleFontSize(styles, s, 0, false)) * factor;
        font.Bold = st.Bold;
        font.Italic = st.Italic;
        for (const int cs : charsets) {
            font.Charset = cs;
            const QFontMetricsF fm(MakeQFont(font, ResolveFace(font.Name, cs).family));
            // The ink of the font's letters, where it reaches beyond what the font declares.
            const LineRoom room = FontLineRoom(font);
            ascent = std::max(ascent, room.ascent);
            descent = std::max(descent, room.descent);
            leading = std::max(leading, fm.leading());
        }
    }
    if (ascent + descent <= 0) {
        const QFontMetricsF fm(box.font());
        ascent = fm.ascent();
        descent = fm.descent();
    }
    const int line = int(std::ceil(ascent)) + int(std::ceil(descent)) + int(std::ceil(std::max<qreal>(leading, 0)));
    const int margins = 2 * int(std::ceil(box.document()->documentMargin())) + 2 * box.frameWidth();
    return line + margins;
}
