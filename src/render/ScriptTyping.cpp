#include "render/ScriptTyping.h"

#include "platform/richtext/RichTextBox.h"
#include "render/RtfInput.h"
#include "render/ScriptStyle.h"

int32_t CaretToScriptStyle(RichTextBox& box, QChar letter, int32_t lastStyle, float sizeFactor, int16_t sizeDelta,
                           StyleTable& styles, const OptTable& fileOpts) {
    const StyleOfScript to = StyleShowingLetter(letter, styles, fileOpts);
    if (to.style < 1 || to.style > lastStyle) return 0;
    int16_t code = 0;
    SetRtfSelStyle(box, to.style, code, sizeFactor, sizeDelta, styles);
    box.setSelCharset(to.charset);
    return to.style;
}
