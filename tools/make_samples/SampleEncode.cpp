// Language-1 text of the sample sources into the codes of its legacy font, through
// the font module's display tables: a Backwards style stores its codes in reading
// order, as the entry markup keeps them.
#include "SampleBuild.h"

#include "platform/fonts/UnicodeCodes.h"

bool EncodeSampleText(const SampleScript& script, const QString& text, QString& codes, QString& error) {
    FontSpec font;
    font.Name = script.FontName;
    font.Backwards = script.Backwards;
    const UnicodeCodes result = CodesForUnicode(font, text, CodeOrder::Reading);
    codes = result.codes;
    error = result.unencodable;
    return result.ok();
}
