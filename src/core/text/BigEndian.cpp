#include "core/text/BigEndian.h"

#include "platform/RunTimeError.h"
#include "platform/Win1252.h"

int32_t Str4ToLongBE(const QString& text) {
    int64_t r = 0;
    for (int i = 0; i < 4; ++i) {
        if (i < text.size()) r += Asc(text.at(i)) & 0xFF;
        if (i < 3) r *= 256;
    }
    if (r >= (int64_t(1) << 31)) RaiseError(errOverflow, QStringLiteral("Str4ToLongBE"));
    return int32_t(r);
}
