// Language-1 text of the sample sources into the codes of its legacy font.
#include "SampleBuild.h"

bool EncodeSampleText(const SampleScript& script, const QString& text, QString& codes, QString& error) {
    codes.clear();
    error = text;
    (void)script;
    return false;
}
