#include "render/ScriptBarLetters.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "platform/Win1252.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "render/styles/Styles.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>

namespace {

constexpr int kHebrewCharset = 177;
constexpr int kGreekCharset = 161;

ResolvedFace CodePageFace(int32_t charset) { return ResolveFace(QStringLiteral("Arial"), charset); }

// The language table's characters for a character set: the first language with
// that set and characters of its own.
QString TableChars(int charset) {
    for (int32_t i = 1; i <= Program().Tables.Langs.Count && size_t(i) < Program().Tables.Langs.Rows.size(); ++i)
        if (Program().Tables.Langs.Rows[size_t(i)].Charset == charset &&
            !Program().Tables.Langs.Rows[size_t(i)].SpecialChars.isEmpty())
            return Program().Tables.Langs.Rows[size_t(i)].SpecialChars;
    return {};
}

}  // namespace

SpecCharSets WithScriptLetters(const SpecCharSets& sets, int32_t lineStyle, const StyleTable& styles) {
    if (lineStyle < 1 || lineStyle > styles.Count || size_t(lineStyle) >= styles.Styles.size()) return sets;
    const QString font = styles.Styles[size_t(lineStyle)].FontName;
    if (!IsLegacyGlyphFont(font)) return sets;
    const QString legacy = LegacyNameOf(font);
    const int charset = LegacyCodeOfLetter(legacy, QChar(0x05D0)) >= 0   ? kHebrewCharset
                        : LegacyCodeOfLetter(legacy, QChar(0x03B1)) >= 0 ? kGreekCharset
                                                                         : 0;
    if (charset == 0) return sets;
    SpecCharSets out = sets;
    const bool firstFree = out.chars1.isEmpty();
    if (!firstFree && !out.chars2.isEmpty()) return sets;
    const QString own = firstFree ? out.chars2 : out.chars1;
    // What the glyph font's set already shows, as Unicode.
    QStringList shown;
    for (QChar c : own) shown << LegacyTableEntry(legacy, Asc(c)).display;
    QString added;
    const ResolvedFace face = CodePageFace(charset);
    for (QChar c : TableChars(charset))
        if (!shown.contains(QString(CodeToDisplayChar(face, c))) && !added.contains(c)) added += c;
    if (added.isEmpty()) return sets;
    if (firstFree) {
        out.chars1 = added;
        out.style1 = 0;
        out.charset1 = charset;
    } else {
        out.chars2 = added;
        out.style2 = 0;
        out.charset2 = charset;
    }
    return out;
}

QChar ScriptBarCharTyped(QChar code, int32_t charset) { return CodeToDisplayChar(CodePageFace(charset), code); }

bool TypeBarChar(QWidget& box, const QString& code, int32_t charset, const QString& styleFont) {
    if (code.size() != 1 || !IsLegacyGlyphFont(styleFont)) return false;
    const QString key = charset == 0 ? code : QString(ScriptBarCharTyped(code[0], charset));
    box.setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
    QCoreApplication::sendEvent(&box, &press);
    QCoreApplication::sendEvent(&box, &release);
    return true;
}
