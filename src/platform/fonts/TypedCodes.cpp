#include "platform/fonts/TypedCodes.h"

#include "platform/Dialogs.h"
#include "platform/Notice.h"
#include "platform/SignalSound.h"
#include "platform/Win1252.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/ScriptRanges.h"
#include "platform/fonts/UnicodeCodes.h"

int CodeForTyped(const FontSpec& font, QChar typed) {
    const ResolvedFace face = ResolveFace(font.Name, font.Charset);
    if (face.kind == FaceKind::Legacy) {
        // Latin keyboards type the codes themselves, as with the original fonts;
        // a Hebrew or Greek letter goes through the font's table.
        const int code = DisplayCharToCode(face, typed);
        if (code >= 0) return code;
        return LegacyCodeOfLetter(face.legacyName, typed);
    }
    return DisplayCharToCode(face, typed);
}

QString CodesForTypedChar(const FontSpec& font, QChar typed, QString* leftOut) {
    const int code = CodeForTyped(font, typed);
    if (code >= 0) return QString(Chr(code));
    const UnicodeCodes u = CodesForUnicode(font, QString(typed), CodeOrder::Drawn);
    if (ResolveFace(font.Name, font.Charset).kind == FaceKind::Legacy) return u.ok() ? u.codes : QString();
    // A code page keeps the letter without the marks it lacks.
    if (u.codes.isEmpty()) return {};
    if (leftOut != nullptr) *leftOut = u.unencodable;
    return u.codes;
}

QString CodesForTyped(const FontSpec& font, const QString& typed, bool* ok) {
    QString codes;
    codes.reserve(typed.size());
    for (QChar c : typed) {
        const int code = CodeForTyped(font, c);
        if (code < 0) {
            if (ok != nullptr) *ok = false;
            return codes;
        }
        codes += Chr(code);
    }
    if (ok != nullptr) *ok = true;
    return codes;
}

namespace {

// Letters and marks of the Hebrew and Greek scripts (presentation forms included).
bool HasScriptLetters(const QString& text) {
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (IsHebrewOrGreekChar(u) || IsCombiningAccent(u)) return true;
    }
    return false;
}

}  // namespace

UnicodeCodes CodesForText(const FontSpec& font, const QString& text, CodeOrder order) {
    const ResolvedFace face = ResolveFace(font.Name, font.Charset);
    if (face.kind != FaceKind::Legacy || HasScriptLetters(text)) return CodesForUnicode(face, font, text, order);
    UnicodeCodes out;
    out.codes.reserve(text.size());
    for (const QChar c : text.normalized(QString::NormalizationForm_C)) {
        const int code = CodeForTyped(font, c);
        if (code < 0) out.unencodable += c;
        else out.codes += Chr(code);
    }
    return out;
}

QString NamedCharacters(const QString& chars, int* count) {
    QStringList shown, numbers;
    for (const QChar c : chars) {
        const QString one = c.isMark() ? QString(QChar(0x25CC)) + c : QString(c);
        // A right-to-left character stands isolated, so that it does not carry the
        // quotes and the commas of the message along in its direction.
        const bool rightToLeft = c.direction() == QChar::DirR || c.direction() == QChar::DirAL ||
                                 (c.isMark() && IsHebrewChar(c.unicode()));
        const QString quoted = rightToLeft ? QChar(0x2068) + one + QChar(0x2069) : one;
        if (shown.contains(quoted)) continue;
        shown << quoted;
        numbers << QStringLiteral("U+") +
                       QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    }
    if (count != nullptr) *count = int(shown.size());
    if (shown.isEmpty()) return {};
    const QString quoted = QString(QChar(0x201E)) +
                           shown.join(QString(QChar(0x201C)) + QStringLiteral(", ") + QChar(0x201E)) + QChar(0x201C);
    return quoted + QStringLiteral(" (") + numbers.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void RefuseCharacters(const QString& chars) {
    if (chars.isEmpty()) return;
    Sound(1);
    // One notice for a burst of refused keys: the characters refused while it is
    // open are added to it, and the keys that follow still reach the box.
    static const QString kNotice = QStringLiteral("refused-characters");
    static QString refused;
    if (!NoticeOpen(kNotice)) refused.clear();
    refused += chars;
    int count = 0;
    const QString named = NamedCharacters(refused, &count);
    const QString text = (count == 1 ? QStringLiteral("Das Zeichen %1 gibt es in der Schrift an dieser Stelle nicht; "
                                                      "es wurde nicht eingefügt.")
                                     : QStringLiteral("Die Zeichen %1 gibt es in der Schrift an dieser Stelle nicht; "
                                                      "sie wurden nicht eingefügt."))
                             .arg(named);
    ShowNotice(kNotice, text, vbOKOnly | vbExclamation);
}
