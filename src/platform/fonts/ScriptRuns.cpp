#include "platform/fonts/ScriptRuns.h"

#include "platform/fonts/FontResolver.h"
#include "platform/fonts/ScriptRanges.h"
#include "platform/fonts/TypedCodes.h"

Script ScriptOf(QChar c) {
    const char16_t u = c.unicode();
    if (IsHebrewChar(u)) return Script::Hebrew;
    if (IsGreekChar(u)) return Script::Greek;
    return c.isLetter() ? Script::Other : Script::Neutral;
}

QList<ScriptRun> ScriptRunsOf(const QString& text) {
    QList<ScriptRun> runs;
    for (const QChar c : text) {
        const Script s = ScriptOf(c);
        if (runs.isEmpty()) {
            runs.append({s, QString(c)});
            continue;
        }
        ScriptRun& last = runs.last();
        if (s == Script::Neutral || s == last.script) {
            last.text += c;
        } else if (last.script == Script::Neutral) {
            // What came before the first letter goes with it.
            last.script = s;
            last.text += c;
        } else {
            runs.append({s, QString(c)});
        }
    }
    return runs;
}

bool FontShowsChar(const FontSpec& font, QChar c) {
    if (CodesForTypedChar(font, c).isEmpty()) return false;
    // A glyph font has a code for every Latin key, but shows its own letters there.
    return ScriptOf(c) != Script::Other || ResolveFace(font.Name, font.Charset).kind != FaceKind::Legacy;
}
