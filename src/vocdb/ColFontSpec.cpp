#include "vocdb/ColFontSpec.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "render/styles/StyleSource.h"

FontSpec GetColFontSpec(const OptTable& fileOpts, int32_t col) {
    FontSpec font;
    if (col < 0 || col > 2) return font;
    const StyleSource& styles = CurrentStyles();
    int32_t s = fileOpts.Int(Opt_MainSty0 + col);
    font.Charset = fileOpts.Int(Opt_CharSet0 + col);
    if (styles.StyleCount() < 1) return font;
    if (s < 1 || s > styles.StyleCount()) s = 1;
    font.Name = styles.FontName(s);
    font.Backwards = styles.Backwards(s);
    return font;
}
