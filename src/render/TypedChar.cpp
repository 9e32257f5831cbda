#include "render/TypedChar.h"

#include "platform/SignalSound.h"
#include "platform/fonts/TypedCodes.h"

int TypedCharCode(const FontSpec& font, QChar typed) {
    const int code = CodeForTyped(font, typed);
    if (code < 0) Sound(1);
    return code;
}

QString PastedCodes(const FontSpec& font, const QString& pasted, bool* ok) {
    bool all = false;
    const QString codes = CodesForTyped(font, pasted, &all);
    if (!all) Sound(1);
    if (ok != nullptr) *ok = all;
    return all ? codes : QString();
}
