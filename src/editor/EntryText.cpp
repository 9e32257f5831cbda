#include "editor/EntryText.h"

#include "core/text/MarkupUtils.h"

#include <algorithm>
#include <cmath>

namespace {
// The text from its first <ent> on, or the whole text without one.
QString FromFirstEnt(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1String("<ent>"));
    return at < 0 ? text : text.mid(at);
}
}  // namespace

bool IsPartEmpty(const QString& text) {
    QString t = FromFirstEnt(text);
    t.replace(QLatin1String("<lt>"), QLatin1String("a"));
    t.replace(QLatin1String("<gt>"), QLatin1String("a"));
    t = RemoveEnclosed(t, QStringLiteral("<"), QStringLiteral(">"));
    t.remove(QLatin1String("\r\n"));
    for (QChar c : t)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

int32_t CountLineChars(const QString& text) {
    // The key text before <ent> holds no lines; a text without <ent> is all lines.
    int32_t total = 0;
    qsizetype pos = std::max<qsizetype>(text.indexOf(QLatin1String("<ent>")), 0);
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1String("<lin"), pos);
        if (open < 0) break;
        const qsizetype close = text.indexOf(QLatin1String("</lin>"), open);
        if (close < 0) break;
        const QString stretch = text.mid(open, close + 6 - open);
        total += int32_t(RemoveEnclosed(stretch, QStringLiteral("<"), QStringLiteral(">")).size());
        pos = close + 6;
    }
    return total;
}

InputGain InputPointsFor(int32_t chars, bool countsAsNew) {
    InputGain g;
    const double raw = std::nearbyint(chars * 0.2);  // the default rounding: halves to even
    if (countsAsNew) {
        g.entered = 1;
        g.points = int32_t(std::clamp(raw + 10.0, 10.0, 50.0));
    } else {
        g.points = int32_t(std::clamp(raw, 0.0, 40.0));
    }
    return g;
}
